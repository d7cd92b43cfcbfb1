#pragma once
// The buttons of a message box, by bit: the world's rules, the scripts and the play screen ask for
// them by these bits, and the box sends the bit of the button pressed as its command.
#include <cstdint>

namespace message_buttons {

enum Button : uint32_t {
    kOk = 1,
    kCancel = 2,
    kYes = 4,
    kNo = 8,
    kContinue = 16,
    kLeft = 32,
    kRight = 64,
    kOpen = 128,
    kDisarm = 256,
    kPick = 512,
};

// The pairs a question offers.
constexpr uint32_t kYesNo = kYes | kNo;
constexpr uint32_t kOkCancel = kOk | kCancel;

}  // namespace message_buttons
