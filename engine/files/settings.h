#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "platform/registry.h"

// The player's settings, mirrored in the registry: read once at start-up, written back whole.
struct SSettings {
    static constexpr int kKeyCount = 12;
    // Entry 12 of the portrait and right tables marks a stored table.
    static constexpr int kMarkerEntry = kKeyCount - 1;
    // View sizes run from 0 (the whole view) to this, the smallest; the viewport arithmetic knows
    // no others, and a larger one would shrink the 3-D view past nothing.
    static constexpr uint32_t kSmallestViewSize = 2;
    // The play keys: the pack, the map, rest and the potions, by letter on every device.
    static constexpr int kPlayKeyCount = 4;
    static constexpr uint32_t kPlayKeyActions[kPlayKeyCount] = {kActionPack, kActionMap, kActionRest, kActionPotions};
    static constexpr uint32_t kDefaultPlayKeys[kPlayKeyCount] = {'i', 'm', 'r', 'o'};

    uint32_t startMode;             // the display orientation: 0 normal, 1 left landscape, 2 right landscape
    uint32_t keys[kKeyCount];       // portrait: action per hardware key, or on keyboards a letter per action
    uint32_t leftKeys[kKeyCount];   // left landscape
    uint32_t rightKeys[kKeyCount];  // right landscape
    uint32_t soundVolume;           // 0 .. 10
    uint32_t musicVolume;           // 0 .. 10
    uint32_t viewSize;              // 0 .. kSmallestViewSize, per orientation
    uint32_t leftViewSize;
    uint32_t rightViewSize;
    // The play keys' lower-case letters, 0 for none; the same in every orientation, since letters
    // do not turn with the display.
    uint32_t playKeys[kPlayKeyCount];

    SSettings() { SetDefaults(); }
    void SetDefaults();
};

// The display orientation a screen mode runs in with the stored orientation: a device that cannot
// be turned draws upright.
uint32_t DisplayOrientationFor(const SSettings& settings, ScreenMode screenMode);

// The first nine words of a binding table as a new player gets them: on keyboards the letters of
// the nine actions, whatever the orientation; on other devices the action of each button, turned
// with the orientation (0 portrait, 1 left landscape, 2 right landscape; others read as 0).
std::span<const uint32_t, 9> DefaultBindings(uint32_t orientation, bool keyboard);

// The name of the desktop key that sends the use action with the bindings of the orientation
// (0 portrait, 1 left landscape, 2 right landscape) as they stand, for the hints the game shows:
// "Return", "Space", "F1"; empty when no key sends it.
std::string UseKeyName(const SSettings& settings, bool keyboard, uint32_t orientation);

// The play key action of a desktop key: a letter bound to the pack, the map, rest or the potions;
// 0 otherwise.
uint32_t PlayKeyAction(const SSettings& settings, uint32_t virtualKey);

// Reads the settings for a screen mode over the defaults and writes the whole record back, so that
// the markers and defaults are stored from the first run on. A value outside its range is never
// kept: volumes above 10 read as 10, an orientation above 2 and a view size above the smallest
// read as 0. A portrait table that another kind of device stored (key letters on a device with
// buttons, action codes on a keyboard) reads as this device's defaults, and so does any binding out
// of range. A registry file that cannot be read or is damaged is moved aside first; the answer then
// says so for the player, and is empty otherwise.
std::string LoadSettings(SSettings& settings, ScreenMode screenMode);
// Every value by its registry name, in the registry's order.
std::vector<platform::RegistryValue> SettingsValues(const SSettings& settings);
// Writes every value in one write of the registry, so that a save cut off at any moment leaves
// either all the old values or all the new ones. Empty when written, else what failed, naming the
// file and the cause (a full disk, a read-only folder).
std::string SaveSettings(const SSettings& settings);
