/*
 * Reads and writes 32-bit values under the game's one registry key, passing each call to the
 * platform registry and turning a failed read into the caller's default.
 */
#include "engine/files/game_registry.h"

#include "platform/registry.h"

namespace {
constexpr const char* kGameKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Brimvale";
}

uint32_t RegGetDword(const char* valueName, uint32_t defaultValue) {
    uint32_t value = 0;
    return platform::RegistryGetDword(kGameKey, valueName, value) ? value : defaultValue;
}

bool RegSetDwords(const std::vector<platform::RegistryValue>& values) {
    return platform::RegistrySetDwords(kGameKey, values);
}
