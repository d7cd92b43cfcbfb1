/*
 * Answers the screen-mode groupings declared in the header with plain membership tests, some of
 * them built on others. The large screens extend the largest-font set with 480x480, and the
 * one-column screens extend the narrow set with 240x320. Turning looks a mode up in a fixed table
 * of portrait and landscape pairs, and whether a mode has an orientation choice follows from
 * whether turning it changes it.
 */
#include "engine/draw/screen_mode.h"

namespace {

// One turnable device: its upright mode and its landscape mode.
struct TurnablePair {
    ScreenMode portrait, landscape;
};
// Each mode appears in at most one pair, so the first match in ScreenModeTurned is the only one.
constexpr TurnablePair kTurnablePairs[] = {{ScreenMode::kUnpicked3, ScreenMode::kUnpicked4},
                                           {ScreenMode::k240x320, ScreenMode::k320x240},
                                           {ScreenMode::k480x640, ScreenMode::k640x480}};

}  // namespace

bool IsSmallScreen(ScreenMode mode) {
    using enum ScreenMode;
    switch (mode) {
        case kUnpicked2:
        case kUnpicked5:
        case k320x240:
        case k240x320:
        case k240x240:
        case kUnpicked12:
        case kUnpicked13:
        case k640x240: return true;
        default: return false;
    }
}

bool IsLargeScreen(ScreenMode mode) {
    using enum ScreenMode;
    return DrawsLargestFont(mode) || mode == k480x480;
}

// The small and large groups share no mode, so testing large first does not hide any small mode.
int AutomapCellSize(ScreenMode mode) { return IsLargeScreen(mode) ? 16 : IsSmallScreen(mode) ? 8 : 10; }

bool DrawsLargestFont(ScreenMode mode) {
    using enum ScreenMode;
    return mode == k640x480 || mode == k480x640 || mode == k800x480 || mode == k800x600;
}

bool IsNarrowScreen(ScreenMode mode) {
    using enum ScreenMode;
    return mode == kUnpicked5 || mode == k240x240;
}

bool IsOneColumnScreen(ScreenMode mode) {
    using enum ScreenMode;
    return IsNarrowScreen(mode) || mode == k240x320;
}

bool IsKeyboardScreen(ScreenMode mode) {
    using enum ScreenMode;
    return mode == k800x480 || mode == k800x600 || mode == k640x240;
}

bool UsesSquareLayouts(ScreenMode mode) {
    using enum ScreenMode;
    return mode == k240x240 || mode == k480x480 || mode == k800x480 || mode == k800x600 || mode == k640x240;
}

bool HasOrientationChoice(ScreenMode mode) {
    using enum ScreenMode;
    // A mode outside every pair comes back unchanged for both values, so the answer is false;
    // k240x320 gives k240x320 and k320x240, so the answer is true.
    return ScreenModeTurned(mode, false) != ScreenModeTurned(mode, true);
}

ScreenMode ScreenModeTurned(ScreenMode mode, bool turned) {
    using enum ScreenMode;
    for (const TurnablePair& pair : kTurnablePairs)
        if (mode == pair.portrait || mode == pair.landscape) return turned ? pair.landscape : pair.portrait;
    return mode;
}
