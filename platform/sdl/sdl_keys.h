#pragma once
// Keyboard keys of the desktop as the device's virtual keys.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

// The device's virtual-key code for a desktop key, or 0 when the device has no such key.
uint32_t VirtualKeyFor(SDL_Keycode key);
// The desktop key that stands for a device key, or SDL_SCANCODE_UNKNOWN.
SDL_Scancode ScancodeFor(uint32_t virtualKey);
// The code points of typed text in UTF-8; a byte that starts no character, or a character cut
// short, is left out.
std::vector<uint32_t> CodePointsOf(const char* utf8);

}  // namespace platform::sdl
