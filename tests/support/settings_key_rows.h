#pragma once
// How many of the settings screen's key rows a screen mode lays out: the small screens have no room
// for the play keys' rows, and 640x480's column of keys none for the last (the potions), where the
// view size's label is too long to stand beside its choice.
#include "engine/draw/screen_mode.h"
#include "screens/settings/key_choices.h"

inline int KeyRowsLaidOut(ScreenMode mode) {
    if (IsSmallScreen(mode)) return kBindingRows;
    return mode == ScreenMode::k640x480 ? kKeyRows - 1 : kKeyRows;
}
