#pragma once
// What a new frame changed against the frame last shown, as a few rectangles. A turn redraws the
// 3-D view at the top and the compass at the bottom of the panel; sent as one band, every row
// between them would be widened and copied to the desktop again for nothing.
#include <cstdint>
#include <vector>

#include "platform/window.h"

namespace platform {

// Changed rows with no more unchanged rows than this between them are sent in one band: each
// band costs the desktop a request of its own, and a few unchanged rows cost less than that.
constexpr int kBandJoinGap = 16;

// Copies the rows of `update` that differ from `shown` (both RGB565, `shown` packed at
// `shownWidth` pixels a row) into it, and fills `bands` with the rectangles that changed, top
// to bottom: runs of changed rows with at most kBandJoinGap unchanged rows between them, each as
// wide as its changes.
void TakeChangedBands(const uint16_t* pixels, int pitchBytes, uint16_t* shown, int shownWidth, const Rect& update,
                      std::vector<Rect>& bands);

}  // namespace platform
