/*
 * Tests that a global table saves its values and reads them back into a table whose declared
 * globals differ from the saved ones. savedValues writes three globals through SaveValues. The
 * first test reads them into a table that lacks one of them and declares one more. The second
 * feeds LoadValues every shorter prefix of the same bytes and expects a "cut short" refusal in the
 * SReadError with no value changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/world/global_table.h"
#include "engine/base/read_error.h"
#include "support/record_bytes.h"

namespace global_values_test {

namespace {

// The table takes the global over through the unique_ptr; the value is set before Add.
void declare(SGlobalTable& table, const char* name, const SScriptValue& value) {
    auto global = std::make_unique<SGlobalVar>();
    global->m_name.Set(name);
    global->m_value = value;
    table.Add(std::move(global));
}

// One number, one text and one negative number; base_oldquest is the one the reading table will
// not declare.
std::vector<uint8_t> savedValues() {
    SGlobalTable saved;
    declare(saved, "base_bridgeopen", SScriptValue(int32_t{1}));
    declare(saved, "base_innkeeper", SScriptValue("Maren"));
    declare(saved, "base_oldquest", SScriptValue(int32_t{-40}));
    return WrittenBytes([&](SArchive& a) { saved.SaveValues(a); });
}

TEST(GlobalValuesTest, valuesComeBackByNameAndAGlobalTheWorldDroppedIsPassedOver) {
    std::vector<uint8_t> bytes = savedValues();
    // These pin two bytes of the written layout, so a change to SaveValues's format shows here
    // first.
    EXPECT_EQ(bytes[0], 16);
    EXPECT_EQ(bytes[2], 3);

    // The world no longer declares base_oldquest, and has a new global the save knows nothing of.
    SGlobalTable current;
    declare(current, "base_bridgeopen", SScriptValue());
    declare(current, "base_innkeeper", SScriptValue());
    declare(current, "base_newquest", SScriptValue(int32_t{9}));
    SReadError fault;
    // The count must equal the whole record, so the dropped global's value is read past and not
    // left unread.
    EXPECT_EQ(ReadBytes(bytes, [&](SArchive& a) { EXPECT_TRUE(current.LoadValues(a, fault)); }), int(bytes.size()));
    EXPECT_EQ(current.Find("base_bridgeopen")->m_value.Number(), 1);
    EXPECT_STREQ(current.Find("base_bridgeopen")->m_value.Text(), "1");
    EXPECT_TRUE(current.Find("base_innkeeper")->m_value.IsText());
    EXPECT_STREQ(current.Find("base_innkeeper")->m_value.Text(), "Maren");
    // The save holds nothing for base_newquest, so its declared 9 stays.
    EXPECT_EQ(current.Find("base_newquest")->m_value.Number(), 9);
    EXPECT_EQ(current.Find("base_oldquest"), nullptr);
    // Loading adds no global: base_oldquest is skipped, and the count stays at the three declared.
    EXPECT_EQ(current.Count(), 3);
}

TEST(GlobalValuesTest, aCutRecordChangesNoValue) {
    std::vector<uint8_t> bytes = savedValues();
    // Every length from 0 up to one byte short, the empty record included.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SGlobalTable current;
        declare(current, "base_bridgeopen", SScriptValue(int32_t{7}));
        declare(current, "base_innkeeper", SScriptValue("Tobin"));
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + size);
        bool loaded = true;
        SReadError fault;
        ReadBytes(cut, [&](SArchive& a) { loaded = current.LoadValues(a, fault); });
        EXPECT_FALSE(loaded) << "cut to " << size;
        EXPECT_EQ(fault.what, "cut short") << "cut to " << size;
        // The declared 7 and "Tobin" must survive any refused load.
        EXPECT_EQ(current.Find("base_bridgeopen")->m_value.Number(), 7) << "cut to " << size;
        EXPECT_STREQ(current.Find("base_innkeeper")->m_value.Text(), "Tobin") << "cut to " << size;
    }
}

}  // namespace

}  // namespace global_values_test
