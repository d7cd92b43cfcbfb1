/*
 * Builds the inventory's gold and pack-weight status text in the layout of each screen mode, picks
 * the warning for an overloaded pack, and gives the carry capacity clamped at zero.
 */
#include "screens/inventory/inventory_status.h"

#include <algorithm>

#include "data/player/player.h"
#include "engine/base/format_count.h"
#include "engine/base/string.h"

namespace {

constexpr char kGoldGlyph = 9;

}  // namespace

void FormatInventoryStatus(ScreenMode screenType, uint32_t gold, uint32_t weight, uint32_t capacity, SString& out) {
    SString goldText;
    FormatGoldShort(gold, goldText);
    // Weights are in hundredths; the hundredths digit is dropped, so 1234 shows as "12.3".
    const unsigned whole = weight / 100, tenth = weight % 100 / 10;
    const unsigned wholeCap = capacity / 100, tenthCap = capacity % 100 / 10;
    // The narrowest screens leave the gold glyph out; each layout gets exactly its own arguments.
    switch (screenType) {
        case ScreenMode::kUnpicked2:
        case ScreenMode::kUnpicked3:
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x320:
        case ScreenMode::k240x240:
            out.Format("Gold: %s%c\rPack: %u.%u/%u.%u", goldText.Text(), kGoldGlyph, whole, tenth, wholeCap, tenthCap);
            break;
        case ScreenMode::k320x240:
        case ScreenMode::kUnpicked12:
        case ScreenMode::kUnpicked13:
            out.Format("Gold:\r%s\rPack:\r%u.%u/\r%u.%u", goldText.Text(), whole, tenth, wholeCap, tenthCap);
            break;
        case ScreenMode::k640x240:
            out.Format("Gold:\r%s%c\r\rPack:\r%u.%u/\r%u.%u", goldText.Text(), kGoldGlyph, whole, tenth, wholeCap,
                       tenthCap);
            break;
        default:
            out.Format("Gold:\r%s%c\rPack:\r%u.%u/\r%u.%u", goldText.Text(), kGoldGlyph, whole, tenth, wholeCap,
                       tenthCap);
            break;
    }
}

SLoadWarning LoadWarningFor(uint32_t weight, uint32_t capacity) {
    if (weight <= capacity) return SLoadWarning::kNone;
    // 64-bit math keeps capacity*3 from overflowing; with a capacity of 1000, a weight of 1500 is
    // too much and 1501 is way too much, and a capacity of 0 makes any weight way too much.
    return uint64_t(weight) > uint64_t(capacity) * 3 / 2 ? SLoadWarning::kWayTooMuch : SLoadWarning::kTooMuch;
}

const char* LoadWarningText(SLoadWarning warning) {
    switch (warning) {
        case SLoadWarning::kTooMuch: return "You carry too much - your attack capabilities are decreased.";
        case SLoadWarning::kWayTooMuch: return "You carry way too much - you can't move.";
        case SLoadWarning::kNone: break;
    }
    return "";
}

// A negative maximum carry weight gives 0.
uint32_t CarryCapacity(const SPlayer& player) { return uint32_t(std::max<int32_t>(player.GetMaxCarryWeight(), 0)); }
