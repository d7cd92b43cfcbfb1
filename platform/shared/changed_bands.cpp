/*
 * Brings the kept frame up to date row by row while it measures the change: each row's differing
 * span is found from both ends, copied over, and merged into the band above or begun as a new one.
 */
#include "platform/shared/changed_bands.h"

#include <algorithm>

namespace platform {

void TakeChangedBands(const uint16_t* pixels, int pitchBytes, uint16_t* shown, int shownWidth, const Rect& update,
                      std::vector<Rect>& bands) {
    bands.clear();
    for (int y = update.top; y < update.bottom; ++y) {
        auto row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitchBytes);
        uint16_t* kept = shown + size_t(y) * shownWidth;
        const auto first = std::mismatch(row + update.left, row + update.right, kept + update.left).first;
        if (first == row + update.right) continue;
        // Searched from the right as well, so a band is only as wide as what moved in it.
        const auto last = std::mismatch(std::make_reverse_iterator(row + update.right),
                                        std::make_reverse_iterator(first),
                                        std::make_reverse_iterator(kept + update.right))
                              .first.base();
        const int left = int(first - row), right = int(last - row);
        std::copy(row + left, row + right, kept + left);
        // y minus the last band's bottom counts the unchanged rows between them: a band whose last
        // changed row is 9 (bottom 10) takes a change at row 26, sixteen rows later, but a change
        // at row 27 starts a new band.
        if (!bands.empty() && y - bands.back().bottom <= kBandJoinGap) {
            Rect& band = bands.back();
            band.left = std::min(band.left, left);
            band.right = std::max(band.right, right);
            band.bottom = y + 1;
        } else {
            bands.push_back({left, y, right, y + 1});
        }
    }
}

}  // namespace platform
