/*
 * Small shared helpers: hex digits to a byte, a 16-bit bit count and a direct process exit.
 */
#include "engine/base/small_services.h"

#include <bit>
#include <cstring>

#include "platform/clock.h"
#include "platform/device.h"

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Any other character counts as 0, so "7g" reads as 0x70 = 112.
    return 0;
}
}  // namespace

uint8_t HexToByte(const char* digits) { return uint8_t(hexDigit(digits[0]) * 16 + hexDigit(digits[1])); }

int PopCount16(uint32_t value) { return std::popcount(value & 0xFFFFu); }

void QuitWithoutAutoSave() { platform::ExitProcess(0); }
