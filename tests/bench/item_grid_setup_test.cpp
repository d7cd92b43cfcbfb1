// The item grid's benchmark set-ups draw what they claim: the page paints the whole grid of thirty
// cells, and a tap repaints the cell it leaves and the cell it selects, nothing else.
#include <gtest/gtest.h>

#include "bench/setups/item_grid.h"
#include "support/written_pixels.h"

namespace item_grid_setup_test {

namespace {

using namespace item_grid;

constexpr size_t kCellPixels = size_t(kCell) * kCell;

TEST(ItemGridBenchSetupTest, thePagePaintsEveryCellOfTheGrid) {
    ShopGrid shop;
    EXPECT_EQ(shop.grid.EntryCount(), kColumns * kRows);
    EXPECT_EQ(CountWrittenPixels(shop.pixels, [&] { shop.grid.Draw(); }), kColumns * kRows * kCellPixels);
}

TEST(ItemGridBenchSetupTest, aTapRepaintsTheCellItLeavesAndTheCellItSelects) {
    ShopGrid shop;
    shop.TapNextColumn();  // the top row's second cell selected, as before every later tap
    // Two taps, as the count draws twice: the second, third and fourth cells of the top row.
    EXPECT_EQ(CountWrittenPixels(shop.pixels, [&] { shop.TapNextColumn(); }), 3 * kCellPixels);
    EXPECT_EQ(shop.grid.m_selected, 3);
    // The next tap leaves the fourth cell for the fifth: nothing outside them changes.
    std::fill(shop.pixels.begin(), shop.pixels.end(), uint16_t(0x3333));
    shop.TapNextColumn();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool tapped = y < kCell && x >= 3 * kCell && x < 5 * kCell;
            if (!tapped) {
                ASSERT_EQ(shop.pixels[size_t(y) * kWidth + size_t(x)], 0x3333) << x << "," << y;
            }
        }
}

}  // namespace

}  // namespace item_grid_setup_test
