#pragma once
// Start-up: the game object goes from freshly built to running, the splash screen current.
#include <cstdint>

#include "engine/base/read_error.h"
#include "engine/draw/screen_mode.h"

class SGameData;
namespace platform {
struct Window;
}

// The whole start-up for a screen mode: opens the interface package, reads the settings, makes
// the display, sound and fonts, shows the "Starting" frame, creates every screen and makes the
// splash screen current. False, with the refusal naming the file or record, when the interface
// package or one of its records is missing.
bool StartGame(SGameData& game, ScreenMode screenMode, platform::Window* window, uint32_t screenWidth,
               uint32_t screenHeight, SReadError& fault);
