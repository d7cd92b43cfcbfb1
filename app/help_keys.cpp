#include "app/help_keys.h"

#include <cstdio>

#include "engine/files/key_actions.h"
#include "platform/messages.h"

namespace {

using namespace platform;

constexpr SHelpKey kHelpKeys[] = {
    {"forward", kActionForward, kVkUp, {'W', kVkUp}},
    {"back", kActionBack, kVkDown, {'S', kVkDown}},
    {"turn left", kActionTurnLeft, kVkLeft, {'Q', kVkLeft}},
    {"turn right", kActionTurnRight, kVkRight, {'E', kVkRight}},
    {"strafe left", kActionStrafeLeft, kVkApp2, {'A', 0}},
    {"strafe right", kActionStrafeRight, kVkApp3, {'D', 0}},
    {"use, choose, OK", kActionUse, kVkReturn, {kVkSpace, 0}},
    {"hit", kActionAttack, kVkApp4, {kVkReturn, 0}},
    {"spell book", kActionSpellBook, kVkApp1, {'C', 0}},
    {"cancel, back, menu", kActionRefuse, kVkEscape, {kVkEscape, 0}},
};

std::string keyName(uint32_t virtualKey) {
    switch (virtualKey) {
        case kVkUp: return "Up";
        case kVkDown: return "Down";
        case kVkLeft: return "Left";
        case kVkRight: return "Right";
        case kVkReturn: return "Return";
        case kVkSpace: return "Space";
        case kVkEscape: return "Escape";
        // F1 to F4 stand for the device's four application buttons.
        case kVkApp1: return "F1";
        case kVkApp2: return "F2";
        case kVkApp3: return "F3";
        case kVkApp4: return "F4";
        default: return std::string(1, char(virtualKey));
    }
}

}  // namespace

std::span<const SHelpKey> HelpKeys() { return kHelpKeys; }

std::string HelpKeysText() {
    std::string text =
        "Keys, until Settings binds others (keyboard: 800x480, 800x600 and 640x240;\n"
        "buttons: the others, where turning the display in Settings turns the arrows too):\n"
        "                      buttons   keyboard\n";
    char line[80];
    for (const SHelpKey& key : HelpKeys()) {
        std::string keyboard = keyName(key.keyboard[0]);
        if (key.keyboard[1] != 0) keyboard += " or " + keyName(key.keyboard[1]);
        std::snprintf(line, sizeof line, "  %-20s%-10s%s\n", key.what, keyName(key.button).c_str(), keyboard.c_str());
        text += line;
    }
    return text +
           "In play Escape opens the main menu. Where a name is asked for, the keyboard types\n"
           "it and Return takes it. On character creation a yellow ring marks the control\n"
           "the use key presses; the arrows move it.\n";
}
