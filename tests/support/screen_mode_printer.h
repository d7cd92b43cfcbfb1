#pragma once
// How the tests print a screen mode, in their messages and in GoogleTest's: as its number. Every
// test file sees it (tests/CMakeLists.txt), so that every unit prints a mode the same way.
#include <ostream>

#include "engine/draw/screen_mode.h"

inline std::ostream& operator<<(std::ostream& out, ScreenMode mode) { return out << ScreenModeNumber(mode); }
