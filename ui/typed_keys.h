#pragma once
// Typing on a desktop keyboard. The device typed only through its on-screen keyboard; at a desktop
// the real keyboard types into an open text field: its letters, digits and space as the characters
// the desktop makes of them (in their case, whatever the keyboard's layout), backspace and Return
// as keys.
#include <cstdint>

#include "platform/device.h"

class SGameData;

// The character a key types that no character of its own brings: '\b' for backspace and '\r' for
// Return; 0 for any other key, and for a key pressed as a shortcut.
char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held);
// Whether the key types text that arrives as characters after it (a letter, a digit, the space),
// rather than being pressed as a shortcut (Ctrl+A selects on a desktop, it does not type an "a").
bool KeyTypesText(uint32_t virtualKey, platform::HeldModifiers held);
// The byte of the game's text for a character the keyboard typed, where every font of the game
// draws it: a letter (the accented letters of Latin-1 too, "\xC5" for Å), a digit, the space, the
// hyphen and the apostrophe; 0 for any other, which a name cannot hold.
char NameCharacter(uint32_t codePoint);
// What the player is told at once of a character a name cannot hold.
inline constexpr const char* kNameCharactersNotice =
    "A name can hold letters A-Z and a-z, accented letters such as \xC5, \xE9 or \xF8, digits, spaces, ' and -.";
// Whether the current screen's innermost dialog is a text field.
bool TextFieldOpen(SGameData& game);
// Types the character into the text field open on the current screen, its innermost dialog; '\r'
// takes the text as the use key does. False, and nothing done, when none is open.
bool TypeIntoOpenField(SGameData& game, char c);
// What the keyboard typed into the open text field: the character, or, for one a name cannot
// hold, the notice in a box over the field. False, and nothing done, when none is open.
bool TypeCodePointIntoOpenField(SGameData& game, uint32_t codePoint);
