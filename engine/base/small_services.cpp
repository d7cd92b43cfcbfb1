#include "engine/base/small_services.h"

#include <bit>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"

namespace {
ExitFunction g_exit = &std::exit;

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}
}  // namespace

uint8_t HexToByte(const char* digits) { return uint8_t(hexDigit(digits[0]) * 16 + hexDigit(digits[1])); }

int PopCount16(uint32_t value) { return std::popcount(value & 0xFFFFu); }

void QuitWithoutAutoSave() { g_exit(0); }

void SetExitFunction(ExitFunction exitFunction) { g_exit = exitFunction ? exitFunction : &std::exit; }
