/*
 * Tests SString, a growable text that owns its bytes. Its capacity grows in multiples of ten, and
 * a null input is treated as empty or ignored. Format and AppendFormat pass through fixed-size
 * scratch limits, and copies get their own buffers.
 */
#include "engine/base/string.h"

#include <gtest/gtest.h>

#include <string>

namespace string_test {

namespace {

struct CapacityCase {
    const char* name;
    const char* text;
    uint32_t capacity;
};

void PrintTo(const CapacityCase& c, std::ostream* out) { *out << c.name; }

class StringCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(StringCapacityTest, growsInStepsOfTen) {
    const SString text(GetParam().text);
    EXPECT_EQ(text.Capacity(), GetParam().capacity);
    EXPECT_STREQ(text.Text(), GetParam().text ? GetParam().text : "");
}

// From these cases, the text plus its NUL must be strictly smaller than the capacity. 8 characters
// need 9 bytes, which fit in 10. 9 characters need 10 bytes, which do not, so the capacity becomes
// 20. 19 characters become 30.
INSTANTIATE_TEST_SUITE_P(Cases, StringCapacityTest,
                         ::testing::Values(CapacityCase{"null", nullptr, 10}, CapacityCase{"empty", "", 10},
                                           CapacityCase{"eightCharacters", "abcdefgh", 10},
                                           CapacityCase{"nineCharacters", "abcdefghi", 20},
                                           CapacityCase{"nineteenCharacters", "abcdefghijklmnopqrs", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SString, assignOfNullKeepsTheText) {
    SString text("keep");
    // A null Assign is ignored rather than clearing the text.
    text.Assign(nullptr);
    EXPECT_STREQ(text.Text(), "keep");
}

TEST(SString, assignGrowsByStepsUntilTheTextFits) {
    SString text;
    text.Assign("0123456789");  // length 10 needs more than 10 bytes
    EXPECT_EQ(text.Capacity(), 20u);
    // A shorter text keeps the larger buffer, and the capacity stays 20.
    text.Assign("ab");
    EXPECT_EQ(text.Capacity(), 20u);
    EXPECT_STREQ(text.Text(), "ab");
}

TEST(SString, appendReservesRoundedToTheStep) {
    SString text("abc");
    text.Append("defgh");  // 3 + 6 + 1 = 10 does not fit in 10: ((10 / 10) + 1) x 10
    EXPECT_EQ(text.Capacity(), 20u);
    EXPECT_STREQ(text.Text(), "abcdefgh");
}

TEST(SString, appendingItsOwnTextSurvivesTheNewBuffer) {
    SString text("abcdefgh");
    // The source points into the buffer that Append replaces when it grows, so it must be read
    // before the old buffer goes away.
    text.Append(text.Text());
    EXPECT_STREQ(text.Text(), "abcdefghabcdefgh");
}

TEST(SString, appendVariants) {
    SString text;
    text.AppendN("xyz", 2);
    // AppendN takes at most n characters but stops at the source's NUL, so "q" with 5 adds only
    // 'q'. Append(nullptr) adds nothing.
    text.AppendN("q", 5);
    text.AppendChar('!');
    text.Append(nullptr);
    EXPECT_STREQ(text.Text(), "xyq!");
}

TEST(SString, formatReplacesAndAppendFormatAppends) {
    SString text("old");
    text.Format("%s has %d gold", "Brim", 42);
    EXPECT_STREQ(text.Text(), "Brim has 42 gold");
    text.AppendFormat(" (%u)", 7u);
    EXPECT_STREQ(text.Text(), "Brim has 42 gold (7)");
    // The capacity stays above the length, which leaves room for the NUL.
    EXPECT_GT(text.Capacity(), static_cast<uint32_t>(text.Length()));
}

TEST(SString, formatCutsAnOverlongTextToItsScratchSize) {
    const std::string longText(SString::kFormatLimit * 2, 'x');
    SString text;
    text.Format("%s", longText.c_str());
    // Format keeps at most kFormatLimit - 1 characters. AppendFormat adds at most
    // kAppendFormatLimit - 1 more.
    EXPECT_EQ(text.Length(), SString::kFormatLimit - 1);
    text.AppendFormat("%s", longText.c_str());
    EXPECT_EQ(text.Length(), SString::kFormatLimit - 1 + SString::kAppendFormatLimit - 1);
}

TEST(SString, replaceAllGrowsForLongerText) {
    SString text("a.a.a.a.a");
    text.ReplaceAll(".", "<->");
    EXPECT_STREQ(text.Text(), "a<->a<->a<->a<->a");
    EXPECT_GT(text.Capacity(), static_cast<uint32_t>(text.Length()));
}

TEST(SString, atIsZeroOutsideTheText) {
    SString text("abc");
    EXPECT_EQ(text.At(0), 'a');
    EXPECT_EQ(text.At(3), '\0');
    EXPECT_EQ(text.At(-1), '\0');
    // SetAt returns the length, 3, both when it ignores the index -1 and when it sets index 1.
    EXPECT_EQ(text.SetAt(-1, 'x'), 3);
    EXPECT_EQ(text.SetAt(1, 'B'), 3);
    EXPECT_STREQ(text.Text(), "aBc");
}

TEST(SString, copiesAreIndependent) {
    SString original("abcdefghijk");
    SString copy(original);
    SString assigned;
    assigned = original;
    original.SetAt(0, 'X');
    EXPECT_STREQ(copy.Text(), "abcdefghijk");
    EXPECT_STREQ(assigned.Text(), "abcdefghijk");
    // The copy has its own 20-byte buffer (11 characters round up to 20), so changing the original
    // leaves it as it was.
    EXPECT_EQ(assigned.Capacity(), original.Capacity());
}

TEST(SString, comparisonsTreatNullAsNeverEqual) {
    const SString text("Abc");
    EXPECT_TRUE(text.Equals("Abc"));
    EXPECT_FALSE(text.Equals(nullptr));
    EXPECT_EQ(text.ICompare("aBC"), 0);
    // Null is never equal. ICompare puts the text before null and returns -1.
    EXPECT_EQ(text.ICompare(nullptr), -1);
}

}  // namespace

}  // namespace string_test
