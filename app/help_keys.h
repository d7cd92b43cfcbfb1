#pragma once
// The keys that --help lists: for each thing a new player does, the key that does it on the devices
// with buttons and on those with a keyboard (800x480, 800x600, 640x240), as the default bindings
// have them.
#include <cstdint>
#include <span>
#include <string>

struct SHelpKey {
    const char* what;
    uint32_t action;  // what the keys send to the screens
    uint32_t button;  // the virtual key on the devices with buttons
    // On the keyboard devices: the bound key, and the arrow that does the same there (or 0).
    uint32_t keyboard[2];
};

std::span<const SHelpKey> HelpKeys();
// The table as --help prints it, a heading and a line per key.
std::string HelpKeysText();
