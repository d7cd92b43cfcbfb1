#pragma once
// The actions the keys are bound to, which the screens answer.
#include <cstdint>

enum Action : uint16_t {
    kActionForward = 1000,
    kActionBack = 1002,
    kActionTurnLeft = 1004,
    kActionTurnRight = 1006,
    kActionAttack = 3000,
    kActionSpellBook = 3001,
    kActionStrafeLeft = 3004,
    kActionStrafeRight = 3005,
    kActionUse = 3006,
    // The dialogs' refuse key (Cancel, No); no device button sends it, Escape does on a desktop.
    kActionRefuse = 3007,
    // The desktop's Tab and Shift+Tab, while no binding takes Tab: the key focus ring's next and
    // previous control in reading order. No device button sends them either.
    kActionNextFocus = 3008,
    kActionPreviousFocus = 3009,
    // A desktop key that no binding names, Shift and Ctrl apart: the splash, which any key leaves,
    // takes it; the other screens leave it alone.
    kActionUnboundKey = 3010,
    // The play screen's pack (the inventory), map, rest and potion chooser, which the device reached
    // by tapping their buttons: desktop letters that Settings binds, no device button.
    kActionPack = 3011,
    kActionMap = 3012,
    kActionRest = 3013,
    kActionPotions = 3014,
};
