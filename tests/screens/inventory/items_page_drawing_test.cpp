// The items page as it looks: every control the layout gives is on the screen, nothing is drawn
// that a full repaint would not draw, and with BRIMVALE_SHOTS set the page is written as a PNG.
#include <gtest/gtest.h>

#include <string>

#include "support/ui_rig.h"
#include "tests/screens/inventory/inventory_fixture.h"

namespace items_page_drawing_test {

namespace {

class ItemsPageDrawingTest : public InventoryTest, public ::testing::WithParamInterface<ScreenMode> {
protected:
    void FillPack() {
        const SItemType& sword = Type("sword", kItemWeapon, kWeaponShortSword, "Short sword");
        const SItemType& shield = Type("shield", kItemLightArmour, kArmourShield, "Round shield");
        const SItemType& ring = Type("ring", kItemAccessory, kAccessoryRing, "Copper ring");
        const SItemType& book = Type("book", kItemBook, kBookSubtypeBook, "Old tome");
        const SItemType& potion = Type("potion", kItemPotion, 1, "Healing");
        Give(sword, 1000);
        Give(shield, 1000);
        Give(ring);
        Give(ring);
        Give(book);
        for (int i = 0; i < 3; ++i) Give(potion);
        Player().EquipItem(Player().Item(0), false);
    }
};

TEST_P(ItemsPageDrawingTest, packViewEqualsAFullRepaint) {
    StartInventory(GetParam());
    FillPack();
    const SItemType& gem = Type("gem", kItemGem, 1, "Garnet");
    Put(m_pile, gem);
    SStateInventory& inventory = OpenBag(&m_pile);
    // The screen opens in the description view, which the compact view's button leaves.
    for (const SCtrl* ctrl :
         std::initializer_list<const SCtrl*>{&inventory.m_grid, &inventory.m_info, &inventory.m_compactView,
                                             &inventory.m_close, &inventory.m_take, &inventory.m_drop})
        EXPECT_TRUE(ctrl->IsShown()) << "control " << ctrl->m_id;
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("inventory_items_description_mode" + std::to_string(ScreenModeNumber(GetParam())));
    TapOn(inventory.m_compactView);
    m_rig->Frame();
    EXPECT_TRUE(inventory.m_doll.IsShown());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("inventory_items_mode" + std::to_string(ScreenModeNumber(GetParam())));
    Command(SStateInventory::kTake);
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("inventory_pile_mode" + std::to_string(ScreenModeNumber(GetParam())));
}

bool Overlap(const SCtrl& a, const SCtrl& b) {
    return a.m_x < b.m_x + b.m_w && b.m_x < a.m_x + a.m_w && a.m_y < b.m_y + b.m_h && b.m_y < a.m_y + a.m_h;
}

// A description longer than the panel: its text arrows lie on neither its lines nor the doll's
// slots, and the next page replaces the first where it is drawn.
TEST_P(ItemsPageDrawingTest, aLongDescriptionsArrowsCoverNothingAndItsNextPageReplacesTheFirst) {
    StartInventory(GetParam());
    FillPack();
    SStateInventory& inventory = OpenBag(&m_pile);
    std::string words;
    for (int i = 0; i < 60; ++i) words += "A notched blade. ";
    inventory.m_info.SetText("Notes", words.c_str(), 0, 0);
    inventory.UpdateTextArrows();
    ASSERT_TRUE(inventory.m_textDown.IsShown());
    for (const SCtrl* arrow : {&inventory.m_textUp, &inventory.m_textDown}) {
        EXPECT_FALSE(Overlap(*arrow, inventory.m_info)) << "arrow " << arrow->m_id << " on the text";
        EXPECT_FALSE(inventory.m_doll.IsShown() && Overlap(*arrow, inventory.m_doll))
            << "arrow " << arrow->m_id << " on the doll";
    }
    m_rig->Frame();
    TapOn(inventory.m_textDown);
    m_rig->Frame();
    EXPECT_EQ(inventory.m_info.m_page, 1u);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

INSTANTIATE_TEST_SUITE_P(Modes, ItemsPageDrawingTest,
                         ::testing::Values(ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k320x240,
                                           ScreenMode::k240x240, ScreenMode::k640x480, ScreenMode::k480x480,
                                           ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240));

}  // namespace

}  // namespace items_page_drawing_test
