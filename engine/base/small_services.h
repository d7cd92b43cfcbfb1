#pragma once
// Little helpers the engine and the screens share.
#include <cstddef>
#include <cstdint>

void MemZero(void* destination, size_t n);
// Copies n bytes between ranges that do not overlap; answers destination + n.
void* MemCopy(void* destination, const void* source, size_t n);
// Sleeps n x 10 ms.
void SleepTicks(uint32_t n);
// Two hexadecimal digits ('0'-'9', 'A'-'F', 'a'-'f') as a byte.
uint8_t HexToByte(const char* digits);
// Set bits among bits 0 to 15.
int PopCount16(uint32_t value);
// Rescales numerator/denominator to a fraction of n: numerator := numerator x n / denominator,
// denominator := n; answers the new numerator. A zero denominator gives 0.
int32_t ScaleFraction(int32_t& denominator, int32_t& numerator, int32_t n);

// The main menu's exit, once the game is saved or the player has been told that the save failed
// and asked to go anyway: ends the process with status 0.
void QuitWithoutAutoSave();
// Tests replace the process exit so that the exit can be observed.
using ExitFunction = void (*)(int status);
void SetExitFunction(ExitFunction exitFunction);
