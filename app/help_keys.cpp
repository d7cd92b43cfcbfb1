/*
 * Builds the key list that --help prints from a fixed table of the default bindings. Each row
 * pairs an action with its device button and up to two keyboard keys. keyCapName turns each key
 * code into the word printed for it, and HelpKeysText lays the rows out in padded columns under a
 * heading, then adds notes on focus and text entry.
 */
#include "app/help_keys.h"

#include <cstdio>

#include "engine/files/key_actions.h"
#include "platform/messages.h"

namespace {

// Rows print in this order; a second keyboard entry of 0 means the row has only one keyboard key.
constexpr SHelpKey kHelpKeys[] = {
    {"forward", kActionForward, platform::kVkUp, {'W', platform::kVkUp}},
    {"back", kActionBack, platform::kVkDown, {'S', platform::kVkDown}},
    {"turn left", kActionTurnLeft, platform::kVkLeft, {'Q', platform::kVkLeft}},
    {"turn right", kActionTurnRight, platform::kVkRight, {'E', platform::kVkRight}},
    {"strafe left", kActionStrafeLeft, platform::kVkApp2, {'A', 0}},
    {"strafe right", kActionStrafeRight, platform::kVkApp3, {'D', 0}},
    {"use, choose, OK", kActionUse, platform::kVkReturn, {platform::kVkSpace, 0}},
    {"hit", kActionAttack, platform::kVkApp4, {platform::kVkReturn, 0}},
    {"spell book", kActionSpellBook, platform::kVkApp1, {'C', 0}},
    {"cancel, back, menu", kActionRefuse, platform::kVkEscape, {platform::kVkEscape, 0}},
    {"next control", kActionNextFocus, platform::kVkTab, {platform::kVkTab, 0}},
    // Letters on every device: the device reached these by tapping the panel.
    {"pack (inventory)", kActionPack, 'I', {'I', 0}},
    {"map", kActionMap, 'M', {'M', 0}},
    {"rest", kActionRest, 'R', {'R', 0}},
    {"potions", kActionPotions, 'O', {'O', 0}},
};

// Named keys get a word; any other code prints as its own character, so 'I' prints as I.
std::string keyCapName(uint32_t virtualKey) {
    switch (virtualKey) {
        case platform::kVkUp: return "Up";
        case platform::kVkDown: return "Down";
        case platform::kVkLeft: return "Left";
        case platform::kVkRight: return "Right";
        case platform::kVkReturn: return "Return";
        case platform::kVkSpace: return "Space";
        case platform::kVkEscape: return "Escape";
        case platform::kVkTab: return "Tab";
        // F1 to F4 stand for the device's four application buttons.
        case platform::kVkApp1: return "F1";
        case platform::kVkApp2: return "F2";
        case platform::kVkApp3: return "F3";
        case platform::kVkApp4: return "F4";
        default: return std::string(1, char(virtualKey));
    }
}

}  // namespace

std::span<const SHelpKey> HelpKeys() { return kHelpKeys; }

std::string HelpKeysText() {
    std::string text =
        "Keys, until Settings binds others (keyboard: 800x480, 800x600 and 640x240;\n"
        "buttons: the others; the arrows keep their moves when Settings turns the display):\n"
        "                      buttons   keyboard\n";
    // Two leading spaces plus the 20-column action field put the button name at column 22, under
    // "buttons" in the heading; the 10-column button field then lines the keyboard keys up under
    // "keyboard". snprintf cuts a longer line to 79 characters.
    char line[80];
    for (const SHelpKey& key : HelpKeys()) {
        std::string keyboard = keyCapName(key.keyboard[0]);
        // The forward row, for example, gives "W or Up".
        if (key.keyboard[1] != 0) keyboard += " or " + keyCapName(key.keyboard[1]);
        std::snprintf(line, sizeof line, "  %-20s%-10s%s\n", key.what, keyCapName(key.button).c_str(),
                      keyboard.c_str());
        text += line;
    }
    return text +
           "In play Escape opens the main menu. Where a name is asked for, the keyboard types\n"
           "it and Return takes it. On the menus, creation, conversations, the cards, Settings\n"
           "and the pack a yellow ring marks the control the use key presses; the arrows move\n"
           "it, and Tab and Shift+Tab step through. In Settings Left and Right change the lit\n"
           "row: a volume, the orientation, a key's binding.\n";
}
