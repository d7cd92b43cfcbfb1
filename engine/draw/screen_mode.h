#pragma once
// The screen modes: which device screen the game lays itself out for. Start-up picks one from the
// screen's size (6 to 11 and 14 to 16); the others belong to devices this program never runs on,
// but the layout rules still place them in their groups, so they keep a name for those rules.
// Every grouping of modes that more than one place asks about lives here.
#include <cstdint>

enum class ScreenMode : uint32_t {
    kUnpicked1 = 1,
    kUnpicked2 = 2,
    kUnpicked3 = 3,  // turnable with 4, as 240x320 is with 320x240
    kUnpicked4 = 4,
    kUnpicked5 = 5,
    k320x240 = 6,  // a 240x320 or 320x240 screen drawn in landscape
    k240x320 = 7,
    k240x240 = 8,
    k640x480 = 9,  // a 480x640 or 640x480 screen drawn in landscape
    k480x640 = 10,
    k480x480 = 11,
    kUnpicked12 = 12,
    kUnpicked13 = 13,
    k800x480 = 14,
    k800x600 = 15,  // drawn 800x584
    k640x240 = 16,
};

// The mode's number, as layout records and saved settings store it.
constexpr uint16_t ScreenModeNumber(ScreenMode mode) { return uint16_t(mode); }

// The small screens (2, 5 to 8, 12, 13, 16): compact texts, small cells and narrow indents.
bool IsSmallScreen(ScreenMode mode);
// The large screens (640x480 and up, and 480x480): their own interface pictures, a shrinkable 3-D
// view, bigger fonts. The modes in neither group (1, 3, 4) lie in between.
bool IsLargeScreen(ScreenMode mode);
// The side of one cell of the automap in pixels: 16 on the large screens, 8 on the small, 10
// between.
int AutomapCellSize(ScreenMode mode);
// The large screens but 480x480, which draw every text in their largest font.
bool DrawsLargestFont(ScreenMode mode);
// The narrowest screens (240x240 and 5), which shorten labels and leave out what does not fit.
bool IsNarrowScreen(ScreenMode mode);
// The screens too narrow to set two panels side by side (the narrow ones and 240x320): they stack
// them, hide the second, or shorten its texts most.
bool IsOneColumnScreen(ScreenMode mode);
// Screens whose devices have a keyboard: the keys are bound to letters there.
bool IsKeyboardScreen(ScreenMode mode);
// Screens square or wide enough to take the second layout record.
bool UsesSquareLayouts(ScreenMode mode);

// The devices that can be turned have a portrait mode and a landscape mode (3 and 4, 240x320 and
// 320x240, 480x640 and 640x480); only there does the display take the stored orientation.
bool HasOrientationChoice(ScreenMode mode);
// The mode of the same device upright (turned false) or in landscape (turned true); a device that
// cannot be turned keeps its mode.
ScreenMode ScreenModeTurned(ScreenMode mode, bool turned);
