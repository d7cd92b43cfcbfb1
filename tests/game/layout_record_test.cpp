/*
 * Checks the layout record that SLayoutRecord::Build writes and SLayoutRecord reads: looking up a
 * dialog's position and control rows for a screen mode, and reading nothing on empty, cut or
 * damaged bytes. It also checks two text helpers. One turns number text into small digit codes in
 * a low and a high range. The other shortens large counts and gold amounts into K, M and B forms.
 */
#include "game/layout_record.h"

#include <gtest/gtest.h>

#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/world_tables.h"

namespace layout_record_test {

namespace {

// Dialog 43 has one block with position (10, 20) and two rows; FindCtrl's results show that a
// row's second field is x and its last is height. Dialog 50 has two entries, so a lookup must go
// on to the next entry when the first lacks the mode.
std::vector<SLayoutDialog> sampleDialogs() {
    return {
        {43, {{ScreenMode::k240x320, 10, 20, {{550, 0, 0, 240, 180}, {551, 5, 6, 7, 8}}}}},
        {50, {{ScreenMode::k640x480, 1, 2, {}}}},                   // dialog 50 has no block for mode 7 here...
        {50, {{ScreenMode::k240x320, 30, 40, {{1, 2, 3, 4, 5}}}}},  // ...but this second entry does
    };
}

TEST(LayoutRecordTest, findsPositionsAndRowsOfTheScreenMode) {
    const std::vector<uint8_t> bytes = SLayoutRecord::Build(sampleDialogs());
    SLayoutRecord layout(bytes);
    // Seeding x and y with 99 shows that a successful lookup really wrote them.
    uint32_t x = 99, y = 99;
    EXPECT_TRUE(layout.FindSize(ScreenMode::k240x320, 43, x, y));
    EXPECT_EQ(x, 10u);
    EXPECT_EQ(y, 20u);
    auto row = layout.FindCtrl(ScreenMode::k240x320, 43, 551);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->x, 5);
    EXPECT_EQ(row->height, 8);
    EXPECT_FALSE(layout.FindCtrl(ScreenMode::k240x320, 43, 552));
    // No dialog has a block for this mode, so even control 550, which exists under another mode,
    // is not found.
    EXPECT_FALSE(layout.FindCtrl(ScreenMode::k320x240, 43, 550));

    EXPECT_TRUE(layout.FindSize(ScreenMode::k240x320, 50, x, y));
    EXPECT_EQ(x, 30u) << "the second entry of a dialog serves when the first lacks the mode";
    EXPECT_TRUE(layout.FindSize(ScreenMode::k640x480, 50, x, y));
    EXPECT_FALSE(layout.FindCtrl(ScreenMode::k640x480, 50, 1)) << "a block without rows has a position but no control";
}

TEST(LayoutRecordTest, anEmptyOrDamagedRecordFindsNothingAndReadsNothingOutside) {
    // Two bytes and no dialog. A failed lookup must leave its out parameters alone, so x keeps 5
    // in the check below.
    const std::vector<uint8_t> empty{0, 0};
    uint32_t x = 5, y = 6;
    EXPECT_FALSE(SLayoutRecord(empty).FindSize(ScreenMode::k240x320, 43, x, y));
    EXPECT_EQ(x, 5u);

    std::vector<uint8_t> bytes = SLayoutRecord::Build(sampleDialogs());
    // Every prefix from 0 bytes to one short of the full record is read. The results are ignored;
    // only reading inside the bytes matters here.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // Each cut copy lives in a block of exactly its size, so a read past it would be caught.
        std::vector<uint8_t> shortened(bytes.begin(), bytes.begin() + cut);
        SLayoutRecord layout(shortened);
        layout.FindSize(ScreenMode::k240x320, 50, x, y);
        layout.FindCtrl(ScreenMode::k240x320, 43, 551);
    }
    std::vector<uint8_t> wild = bytes;
    wild[2] = 0xFF;  // the first dialog block's offset points far outside
    wild[3] = 0xFF;
    EXPECT_FALSE(SLayoutRecord(wild).FindCtrl(ScreenMode::k240x320, 43, 550));
}

// From the rows, a digit d becomes 14 + d in the low range and 160 + d in the high one. '+', '-',
// 'K' and '%' become codes only next to a digit: a leading "K" and the '+' in "a+b" stay as they
// are, and so do brackets.
TEST(DigitGlyphsTest, numbersBecomeSmallDigitCodes) {
    struct Row {
        const char* text;
        std::vector<uint8_t> low, high;
    };
    const Row rows[] = {
        {"+12K", {29, 15, 16, 24}, {135, 161, 162, 130}},   {"-5", {28, 19}, {134, 165}},
        {"(5)%", {'(', 19, ')', 27}, {'(', 165, ')', 133}}, {"K5", {'K', 19}, {'K', 165}},
        {"a+b", {'a', '+', 'b'}, {'a', '+', 'b'}},
    };
    for (const Row& row : rows) {
        SString low(row.text), high(row.text);
        ToDigitGlyphs(low);
        ToDigitGlyphsHigh(high);
        EXPECT_EQ(std::vector<uint8_t>(low.Text(), low.Text() + low.Length()), row.low) << row.text;
        EXPECT_EQ(std::vector<uint8_t>(high.Text(), high.Text() + high.Length()), row.high) << row.text;
    }
}

// Counts below 10000 stay whole. Larger ones are cut down, not rounded, to thousands or millions:
// 999999 gives "999K", not "1M".
TEST(FormatCountTest, shortensLargeCounts) {
    struct Row {
        uint32_t value;
        const char* expected;
    };
    for (Row row : {Row{9999, "9999"}, Row{10000, "10K"}, Row{999999, "999K"}, Row{1000000, "1M"}, Row{0, "0"}}) {
        SString out;
        FormatCount(row.value, out);
        EXPECT_STREQ(out.Text(), row.expected);
    }
}

// Gold also cuts down to billions: 2,500,000,000 gives "2B". 4,000,000,000 is near the top of
// uint32_t and still formats.
TEST(FormatCountTest, goldGoesOnToBillions) {
    struct Row {
        uint32_t value;
        const char* expected;
    };
    for (Row row : {Row{9999, "9999"}, Row{999'999'999, "999M"}, Row{1'000'000'000, "1B"}, Row{2'500'000'000u, "2B"},
                    Row{4'000'000'000u, "4B"}}) {
        SString out;
        FormatGoldShort(row.value, out);
        EXPECT_STREQ(out.Text(), row.expected);
    }
}

}  // namespace

}  // namespace layout_record_test
