// Each inventory page's benchmark set-up redraws what it claims: a full redraw paints every pixel
// of the inventory screen, the items page with the picture of every item in the pack, a journal
// page with more rows than its list shows and a description of the first.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/setups/inventory_pages.h"
#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace inventory_pages_setup_test {

namespace {

using namespace inventory_pages;

TEST(InventoryPagesBenchSetupTest, aFullRedrawPaintsTheWholeScreen) {
    for (const InventoryPage& page : InventoryPages()) {
        large_screen::LargeScreen screen;
        std::string error;
        ASSERT_TRUE(screen.Start(error)) << error;
        SStateInventory& inventory = OpenPage(screen.Rig(), page);
        ASSERT_EQ(screen.Game().CurrentScreen(), &inventory) << page.name;
        const std::span<uint16_t> pixels = BackBufferPixels(*screen.Game().Services().display);
        ASSERT_FALSE(pixels.empty());
        EXPECT_EQ(CountWrittenPixels(pixels, [&] { large_screen::FullRedraw(inventory); }),
                  size_t(inventory.m_w) * size_t(inventory.m_h))
            << page.name;
        EXPECT_EQ(size_t(inventory.m_w) * size_t(inventory.m_h), pixels.size()) << page.name;
        if (page.list != nullptr) {
            const SJournalList& list = *page.list(inventory);
            EXPECT_TRUE(list.m_pageDown.IsEnabled()) << page.name;
            EXPECT_STRNE(list.SelectedKey(), "") << page.name;
        }
        for (int item = 0; item < page.pictured; ++item)
            EXPECT_NE(std::find(pixels.begin(), pixels.end(), DiscItemColour(item)), pixels.end())
                << page.name << " item " << item;
    }
}

}  // namespace

}  // namespace inventory_pages_setup_test
