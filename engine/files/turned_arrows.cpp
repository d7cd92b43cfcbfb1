#include "engine/files/turned_arrows.h"

#include "platform/messages.h"

namespace {

// Up, down, left and right as the player sees them, and the device button that points that way.
constexpr uint32_t kArrows[4] = {platform::kVkUp, platform::kVkDown, platform::kVkLeft, platform::kVkRight};
// Turned left, the device's right side is its top; turned right, its left side.
constexpr uint32_t kLeftTurned[4] = {platform::kVkRight, platform::kVkLeft, platform::kVkUp, platform::kVkDown};
constexpr uint32_t kRightTurned[4] = {platform::kVkLeft, platform::kVkRight, platform::kVkDown, platform::kVkUp};

}  // namespace

uint32_t TurnedArrow(uint32_t virtualKey, uint32_t orientation) {
    if (orientation != 1 && orientation != 2) return virtualKey;
    const uint32_t* turned = orientation == 1 ? kLeftTurned : kRightTurned;
    for (int i = 0; i < 4; ++i)
        if (kArrows[i] == virtualKey) return turned[i];
    return virtualKey;
}
