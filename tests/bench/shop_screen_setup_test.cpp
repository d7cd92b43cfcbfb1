// The shop benchmark's set-up redraws what it claims: a full redraw paints every pixel of the
// screen, with the merchant's portrait and the pictures of his wares filling the grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/setups/shop_screen.h"
#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace shop_screen_setup_test {

namespace {

using namespace shop_screen;

TEST(ShopScreenBenchSetupTest, aFullRedrawPaintsTheWholeScreen) {
    large_screen::LargeScreen screen;
    std::string error;
    ASSERT_TRUE(screen.Start(error)) << error;
    ShopOfWares wares;
    SState& shop = wares.Open(screen.Rig());
    ASSERT_EQ(screen.Game().CurrentScreen(), screen.Game().Screen(kShopScreen));
    const std::span<uint16_t> pixels = BackBufferPixels(*screen.Game().Services().display);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(CountWrittenPixels(pixels, [&] { large_screen::FullRedraw(shop); }), pixels.size());
    auto shows = [&](uint16_t colour) { return std::find(pixels.begin(), pixels.end(), colour) != pixels.end(); };
    EXPECT_TRUE(shows(FaceColour()));
    // The first forty wares' pictures tell them apart; the grid's 56 cells leave four wares over.
    int waresShown = 0;
    for (int ware = 0; ware < 40; ++ware) waresShown += shows(DiscItemColour(ware));
    EXPECT_GE(waresShown, 36);
    screen.Game().SwitchState(kGoBack);
}

}  // namespace

}  // namespace shop_screen_setup_test
