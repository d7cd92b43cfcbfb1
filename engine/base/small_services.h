#pragma once
// Little helpers the engine and the screens share.
#include <cstddef>
#include <cstdint>

// Two hexadecimal digits ('0'-'9', 'A'-'F', 'a'-'f') as a byte.
uint8_t HexToByte(const char* digits);
// Set bits among bits 0 to 15.
int PopCount16(uint32_t value);

// The main menu's exit, once the game is saved or the player has been told that the save failed
// and asked to go anyway: ends the process with status 0.
void QuitWithoutAutoSave();
