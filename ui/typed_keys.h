#pragma once
// Typing on a desktop keyboard. The device typed only through its on-screen keyboard; at a desktop
// the real keyboard types into an open text field: its letters, digits and space as the characters
// the desktop makes of them (in their case, whatever the keyboard's layout), backspace and Return
// as keys.
#include <cstdint>
#include <string>

#include "platform/device.h"

class SGameData;

// The character a key types that no character of its own brings: '\b' for backspace and '\r' for
// Return; 0 for any other key, and for a key pressed as a shortcut.
char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held);
// Whether the key types text that arrives as characters after it (a letter, a digit, the space),
// rather than being pressed as a shortcut (Ctrl+A selects on a desktop, it does not type an "a").
bool KeyTypesText(uint32_t virtualKey, platform::HeldModifiers held);
// The characters of the game's text for a character the keyboard typed, as the on-screen keyboard
// has them: a letter, a digit or the space as it is, a Latin letter with a mark as its plain letter
// or letters (Å as A, ß as ss), which every font of the game draws; nothing for any other.
std::string TypedText(uint32_t codePoint);
// Whether the current screen's innermost dialog is a text field.
bool TextFieldOpen(SGameData& game);
// Types the character into the text field open on the current screen, its innermost dialog; '\r'
// takes the text as the use key does. False, and nothing done, when none is open.
bool TypeIntoOpenField(SGameData& game, char c);
