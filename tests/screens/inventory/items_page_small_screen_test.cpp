// The items page at 240x320 on a new game of the sample world, as a player first opens it: the page
// tabs and the category tabs hold their captions clear of their rims ("Quests", "Spells" and "Wpn"
// ran over them), and in the details of the short sword no number stands alone on a line (the
// "3.0" of "Weight: 3.0" wrapped away from its word). Read from the frame: the text lines of the
// details panel, each a band of rows with light ink, and how wide each band's ink runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screen_id.h"
#include "screens/inventory/state_inventory.h"
#include "screens/new_game_rig.h"
#include "support/screen_fit.h"

namespace items_page_small_screen_test {

namespace {

// Light grey ink on the dark stone of the panel.
bool isInk(uint16_t pixel) { return (pixel >> 11) >= 20 && ((pixel >> 5) & 63) >= 40 && (pixel & 31) >= 20; }

struct LineBand {
    int top = 0, bottom = 0, left = 0, right = 0;
};

// The bands of rows that hold ink within the rectangle, with the columns their ink spans.
std::vector<LineBand> lineBands(const UiRig& rig, int x, int y, int w, int h) {
    std::vector<LineBand> bands;
    bool inBand = false;
    for (int row = y; row < y + h; ++row) {
        int left = -1, right = -1;
        for (int column = x; column < x + w; ++column)
            if (isInk(rig.Pixel(column, row))) {
                if (left < 0) left = column;
                right = column + 1;
            }
        if (left < 0) {
            inBand = false;
            continue;
        }
        if (!inBand) bands.push_back({row, row, left, right});
        LineBand& band = bands.back();
        band.bottom = row + 1;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        inBand = true;
    }
    return bands;
}

class ItemsPageSmallScreenTest : public NewGameRigTest {
protected:
    SStateInventory& Inventory() { return static_cast<SStateInventory&>(*m_rig->Game().Screen(kInventoryScreen)); }
};

TEST_F(ItemsPageSmallScreenTest, theTabsHoldTheirCaptionsAndNoNumberStandsAloneInTheDetails) {
    StartNewGame(ScreenMode::k240x320);
    Current()->m_keep = 1;
    m_rig->Game().SwitchState(kInventoryScreen);
    m_rig->Frame();
    ASSERT_EQ(Current(), &Inventory());
    SStateInventory& inventory = Inventory();
    inventory.OnCommand(SStateInventory::kDescriptionView);
    inventory.m_grid.Select(0);
    inventory.RefreshItems();
    m_rig->Frame();
    m_rig->Shot("items_page_details_240x320");
    ASSERT_NE(inventory.SelectedEntry(), nullptr);

    std::string faults;
    for (const std::string& fault : ControlsThatDoNotFit(inventory, m_rig->Width(), m_rig->Height()))
        faults += "  " + fault + "\n";
    EXPECT_EQ(faults, "");

    const STitleTextCtrl& info = inventory.m_info;
    const std::vector<LineBand> bands = lineBands(*m_rig, info.m_x, info.m_y, info.m_w, info.m_h);
    ASSERT_GE(bands.size(), 4u) << "the name and the details";
    // The narrowest word of the details, "Unenchantable" aside, is wider than a lone "3.0".
    constexpr int kLoneNumber = 24;
    for (const LineBand& band : bands)
        EXPECT_GT(band.right - band.left, kLoneNumber)
            << "rows " << band.top << " to " << band.bottom << " hold only " << band.right - band.left << " columns";
}

}  // namespace

}  // namespace items_page_small_screen_test
