#pragma once
// Typing on a desktop keyboard. The device typed only through its on-screen keyboard; at a desktop
// the letters, digits, space and backspace of the real keyboard type into an open text field.
#include <cstdint>

#include "platform/device.h"

class SGameData;

// The character a key types: a letter (upper case only with Shift held), a digit, a space, '\b'
// for backspace or '\r' for Return; 0 for a key that types nothing, and for any key pressed as a shortcut (Ctrl+A
// selects on a desktop, it does not type an "a").
char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held);
// Types the character into the text field open on the current screen, its innermost dialog; '\r'
// takes the text as the use key does. False, and nothing done, when none is open.
bool TypeIntoOpenField(SGameData& game, char c);
