/*
 * Tests the text of the inventory's status line and the warning shown on closing with too heavy a
 * pack. The status helper runs FormatInventoryStatus into a fresh SString and hands back its text,
 * so each case compares plain std::string values. The gold, weight and layout cases each fix one
 * part of that text: how gold is shortened, how weights in hundredths print, and which separators
 * each screen mode uses. LoadWarningFor and LoadWarningText are checked at the capacity, at half
 * again as much, and at the top of the 32-bit range.
 */
#include "screens/inventory/inventory_status.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/string.h"

namespace inventory_status_test {

namespace {

// The formatter writes into an SString passed by reference; copying its text out lets EXPECT_EQ
// print both sides as strings.
std::string status(ScreenMode type, uint32_t gold, uint32_t weight, uint32_t capacity) {
    SString text;
    FormatInventoryStatus(type, gold, weight, capacity, text);
    return text.Text();
}

struct GoldCase {
    uint32_t gold;
    const char* shown;
};

TEST(InventoryStatus, goldIsShortenedAtTenThousandAMillionAndABillion) {
    // The numbers are cut off, not rounded: 999'999 stays "999K" rather than becoming "1000K" or
    // "1M", and 9999 is still shown in full because shortening starts at 10'000.
    const GoldCase cases[] = {{0, "0"},          {9999, "9999"},        {10'000, "10K"},      {999'999, "999K"},
                              {1'000'000, "1M"}, {999'999'999, "999M"}, {1'000'000'000, "1B"}};
    for (const GoldCase& c : cases)
        EXPECT_EQ(status(ScreenMode::k240x320, c.gold, 0, 0), std::string("Gold: ") + c.shown + "\t\rPack: 0.0/0.0")
            << c.gold;
}

TEST(InventoryStatus, weightsInHundredthsShowOneDecimal) {
    // Weights are in hundredths and keep one decimal by dropping the second: 1234 prints as 12.3,
    // and 20'099 prints as 200.9, not 201.0.
    EXPECT_EQ(status(ScreenMode::k240x320, 5, 1234, 20'099), "Gold: 5\t\rPack: 12.3/200.9");
}

struct LayoutCase {
    ScreenMode type;
    const char* text;
};

// Each screen type's layout gets its own arguments: where the gold glyph is left out, the pack's
// numbers are not shifted by one.
TEST(InventoryStatus, eachScreenTypeHasItsLayoutWithTheNumbersInPlace) {
    // Every mode gets the same gold of 12'345 ("12K"), weight 1234 and capacity 4567, so only the
    // tabs and line breaks differ; the 640x240 layout alone has an extra empty line before
    // "Pack:".
    const LayoutCase cases[] = {
        {ScreenMode::kUnpicked2, "Gold: 12K\t\rPack: 12.3/45.6"},
        {ScreenMode::kUnpicked3, "Gold: 12K\t\rPack: 12.3/45.6"},
        {ScreenMode::kUnpicked5, "Gold: 12K\t\rPack: 12.3/45.6"},
        {ScreenMode::k240x240, "Gold: 12K\t\rPack: 12.3/45.6"},
        {ScreenMode::k320x240, "Gold:\r12K\rPack:\r12.3/\r45.6"},
        {ScreenMode::kUnpicked12, "Gold:\r12K\rPack:\r12.3/\r45.6"},
        {ScreenMode::kUnpicked13, "Gold:\r12K\rPack:\r12.3/\r45.6"},
        {ScreenMode::k640x240, "Gold:\r12K\t\r\rPack:\r12.3/\r45.6"},
        {ScreenMode::k640x480, "Gold:\r12K\t\rPack:\r12.3/\r45.6"},
        {ScreenMode::k480x640, "Gold:\r12K\t\rPack:\r12.3/\r45.6"},
        {ScreenMode::k800x600, "Gold:\r12K\t\rPack:\r12.3/\r45.6"},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(status(c.type, 12'345, 1234, 4567), c.text) << "type " << c.type;
}

struct LoadCase {
    uint32_t weight;
    SLoadWarning warning;
};

TEST(InventoryStatus, closingWarnsAboveTheCapacityAndAboveHalfAgainAsMuch) {
    constexpr uint32_t capacity = 1000;
    // With capacity 1000, 1000 gives no warning, 1001 through 1500 give kTooMuch, and 1501 upward
    // gives kWayTooMuch.
    const LoadCase cases[] = {{0, SLoadWarning::kNone},
                              {capacity, SLoadWarning::kNone},
                              {capacity + 1, SLoadWarning::kTooMuch},
                              {capacity * 3 / 2, SLoadWarning::kTooMuch},
                              {capacity * 3 / 2 + 1, SLoadWarning::kWayTooMuch},
                              {UINT32_MAX, SLoadWarning::kWayTooMuch}};
    for (const LoadCase& c : cases) EXPECT_EQ(LoadWarningFor(c.weight, capacity), c.warning) << c.weight;
    // A weight equal to its capacity must give no warning even at UINT32_MAX, whatever half-again
    // bound is worked out from that capacity.
    EXPECT_EQ(LoadWarningFor(UINT32_MAX, UINT32_MAX), SLoadWarning::kNone) << "no overflow at the top";
    EXPECT_STREQ(LoadWarningText(SLoadWarning::kTooMuch),
                 "You carry too much - your attack capabilities are decreased.");
    EXPECT_STREQ(LoadWarningText(SLoadWarning::kWayTooMuch), "You carry way too much - you can't move.");
}

}  // namespace

}  // namespace inventory_status_test
