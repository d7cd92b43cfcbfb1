// The rain benchmark's view holds falling streaks: a frame's drawing writes tens of thousands of
// pixels scattered over the view, none outside it, and a frame's update moves the streaks on.
#include "bench/setups/rain_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/written_pixels.h"

namespace rain_view_test {

namespace {

using namespace rain_view;

// The view with the frame's streaks drawn over a blank ground.
std::vector<uint16_t> DrawnStreaks(View& view) {
    std::fill(view.pixels.begin(), view.pixels.end(), uint16_t(0));
    DrawRain(view);
    return view.pixels;
}

TEST(RainViewBenchSetupTest, streaksCoverAboutThirtyPixelsEach) {
    View view;
    const size_t written = CountWrittenPixels(view.pixels, [&] { DrawRain(view); });
    EXPECT_GE(written, size_t(SRain::kMaxStreaks) * 20);
    EXPECT_LE(written, size_t(SRain::kMaxStreaks) * 40);
}

TEST(RainViewBenchSetupTest, anUpdateMovesTheStreaksOn) {
    View view;
    const std::vector<uint16_t> before = DrawnStreaks(view);
    view.rain->Update(kFrame, view.random);
    const std::vector<uint16_t> after = DrawnStreaks(view);
    size_t moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += before[i] != after[i];
    EXPECT_GE(moved, size_t(SRain::kMaxStreaks) * 20);
}

}  // namespace

}  // namespace rain_view_test
