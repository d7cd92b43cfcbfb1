// The inventory in a game of the sample world, as far as the play screen takes it: a new game,
// the chest's contents beside the start taken into the pack, a save and a load.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/player/character_choice.h"
#include "game/screen_id.h"
#include "screens/inventory/state_inventory.h"
#include "screens/new_game_rig.h"
#include "ui/colour_word.h"

namespace inventory_new_game_test {

namespace {

// Runs each test in a screen mode given as the parameter, on a new game of the sample world. The
// helpers drive the inventory the way the play screen does: the words are handed over, the state
// is switched, and a frame is drawn.
class InventoryNewGameTest : public NewGameRigTest, public ::testing::WithParamInterface<ScreenMode> {
protected:
    // What the play screen will hand over when the portrait opens the bag on the cellar's chest.
    void OpenBagOnChest() {
        // The current map's container number 2 is the cellar's chest. A failed ASSERT here returns
        // only from this helper, so the caller goes on running.
        SMap* map = Game().Packages().Current()->CurrentMap();
        ASSERT_NE(map, nullptr);
        SItemList* chest = map->FindContainer(2);
        ASSERT_NE(chest, nullptr);
        SState& play = *Current();
        // The play screen is kept on the stack so that closing the inventory can return to it. The
        // map goes in the entry's fourth field, next to the chest it holds.
        play.KeepOnStack(true);
        play.HandOn(SContainerEntry{SContainerEntry::kBagView, chest, nullptr, map}.Words());
        Game().SwitchState(kInventoryScreen);
        m_rig->Frame();
        ASSERT_EQ(Current(), &Inventory());
    }
    // A frame is drawn after every command, so the controls and the grid already reflect its
    // result before the test reads them.
    uint32_t Command(uint32_t id) {
        const uint32_t answer = Inventory().OnCommand(id);
        if (answer != kStay) Game().SwitchState(ScreenId(answer));
        m_rig->Frame();
        return answer;
    }
    // A multiset of type names: order does not matter and duplicates are counted, so the pack
    // before a save and after a load compare as equal contents.
    std::multiset<std::string> Pack() {
        std::multiset<std::string> names;
        for (int i = 0; i < Game().Player().ItemCount(); ++i)
            names.insert(Game().Player().Item(i)->m_type->m_name.Text());
        return names;
    }
    SGameData& Game() { return m_rig->Game(); }
    SStateInventory& Inventory() { return static_cast<SStateInventory&>(*Game().Screen(kInventoryScreen)); }
};

TEST_P(InventoryNewGameTest, theChestsItemsTakenIntoThePackSurviveASaveAndALoad) {
    StartNewGame(GetParam());
    const uint32_t goldBefore = Game().Player().Gold();
    OpenBagOnChest();
    SStateInventory& inventory = Inventory();
    EXPECT_FALSE(inventory.ContainerView()) << "the bag shows the pack first";
    // Taking while the pack is shown switches to the container view rather than moving an item.
    Command(SStateInventory::kTake);
    ASSERT_TRUE(inventory.ContainerView());
    const int chestItems = inventory.m_container->Count();
    EXPECT_EQ(chestItems, 18) << "one item of every class a new character can use or read";
    m_rig->Shot("inventory_sample_chest_mode" + std::to_string(ScreenModeNumber(GetParam())));
    // Always takes the first entry. The loop ends only because each take removes that entry from
    // the grid.
    while (inventory.m_grid.EntryCount() > 0) {
        inventory.m_grid.Select(0);
        Command(SStateInventory::kTake);
    }
    // One of the chest's entries arrives as 100 gold, not as an item in the pack.
    EXPECT_EQ(Game().Player().Gold(), goldBefore + 100);
    std::multiset<std::string> taken = Pack();
    for (const char* name : {"base_ring_copper", "base_ring_silver", "base_book_blocking", "base_wand_sparks",
                             "base_letter_welcome", "base_map_cellar", "base_repair_hammerapprentice"})
        EXPECT_EQ(taken.count(name), 1u) << name;
    for (int i = 0; i < Game().Player().ItemCount(); ++i)
        if (const SItem* item = Game().Player().Item(i);
            item->m_type->m_name.Text() == std::string("base_wand_sparks")) {
            EXPECT_GT(item->m_amount, 0u) << "the wand comes charged";
        }
    Command(SStateInventory::kDrop);  // back to the pack
    Command(SStateInventory::kCompactView);
    m_rig->Shot("inventory_sample_pack_mode" + std::to_string(ScreenModeNumber(GetParam())));
    EXPECT_EQ(Command(SStateInventory::kClose), kGoBack);
    EXPECT_EQ(Current(), Game().Screen(kPlayScreen));

    std::string error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    // After the save, the gold and the description view are changed. The load must bring back the
    // saved gold and the view the screen was left in, or the checks below fail.
    Game().Player().RemoveGold(Game().Player().Gold(), false);
    inventory.m_pages.descriptionView = 1;
    SReadError fault;
    ASSERT_TRUE(Game().SaveNames().LoadGame(1, m_steps, fault)) << fault.Told();
    EXPECT_EQ(Pack(), taken);
    EXPECT_EQ(Game().Player().Gold(), goldBefore + 100);
    SMap* map = Game().Packages().Current()->CurrentMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->FindContainer(2), nullptr);
    EXPECT_EQ(map->FindContainer(2)->Count(), 0) << "the chest stays empty";

    // The play screen's first parameter is cleared before switching to it and reopening the bag on
    // the now empty chest.
    Game().CurrentScreen()->m_param[0] = 0;
    Game().SwitchState(kPlayScreen);
    m_rig->Frame();
    OpenBagOnChest();
    EXPECT_EQ(Inventory().m_pages.page, SInventoryPages::kItems);
    EXPECT_EQ(Inventory().m_pages.descriptionView, 0u) << "the view it was left in";
}

// The square screen, where the chest's descriptions page on: every page the arrows offer shows text.
class InventorySquareScreenTest : public InventoryNewGameTest {
protected:
    // The pixels in the body's colour a later page of the description panel shows.
    int PageInk(const STitleTextCtrl& info) {
        // Counts the pixels inside the panel's rectangle that exactly match the body colour
        // converted to a 565 word. Any drawn body text gives a count above zero.
        int ink = 0;
        const uint16_t body = ColourWord565(info.m_bodyColor);
        for (int y = info.m_y; y < info.m_y + info.m_h; ++y)
            for (int x = info.m_x; x < info.m_x + info.m_w; ++x) ink += m_rig->Pixel(x, y) == body ? 1 : 0;
        return ink;
    }
};

TEST_F(InventorySquareScreenTest, everyDescriptionPageTheArrowsOfferShowsText) {
    StartNewGame(ScreenMode::k240x240);
    OpenBagOnChest();
    SStateInventory& inventory = Inventory();
    Command(SStateInventory::kTake);
    ASSERT_TRUE(inventory.ContainerView());
    int paged = 0;
    for (int entry = 0; entry < inventory.m_grid.EntryCount(); ++entry) {
        inventory.m_grid.Select(entry);
        // RefreshItems rebuilds the description panel for the newly selected entry, so PageCount
        // belongs to that entry and not to the one before.
        inventory.RefreshItems();
        const std::string name = inventory.m_grid.Entry(entry)->type->m_name.Text();
        paged += inventory.m_info.PageCount() > 1 ? 1 : 0;
        m_rig->Frame();
        // Starts at page 2, because page 1 is already showing. It stops early if the down arrow
        // disappears before the last page.
        for (int page = 2; page <= inventory.m_info.PageCount() && inventory.m_textDown.IsShown(); ++page) {
            TapOn(inventory.m_textDown);
            m_rig->Frame();
            EXPECT_GT(PageInk(inventory.m_info), 0) << name << " page " << page;
        }
    }
    EXPECT_GT(paged, 0) << "some description pages on";
}

// The doll's pictures are shared by the screens of a class: on every screen the doll draws within
// its own place, leaving the status and the buttons beside it alone.
class InventoryDollTest : public InventoryNewGameTest {};

TEST_P(InventoryDollTest, theDollDrawsNothingOutsideItsPlace) {
    StartNewGame(GetParam());
    OpenBagOnChest();
    SStateInventory& inventory = Inventory();
    // In a view that hides the doll, the compact view button shows it.
    if (!inventory.m_doll.IsShown()) TapOn(inventory.m_compactView);
    SPlayerEquipCtrl& doll = inventory.m_doll;
    ASSERT_TRUE(doll.IsShown());
    // SetDirty forces a full redraw, so each capture holds the whole screen and not only the parts
    // that changed.
    const auto redrawn = [&] {
        inventory.SetDirty();
        m_rig->Frame();
        return m_rig->Capture();
    };
    const std::vector<uint16_t> withDoll = redrawn();
    m_rig->Shot("inventory_doll_mode" + std::to_string(ScreenModeNumber(GetParam())));
    doll.Hide();
    const std::vector<uint16_t> withoutDoll = redrawn();
    const int width = m_rig->Width();
    int outside = 0, inside = 0, firstX = -1, firstY = -1;
    // Compares the two captures pixel by pixel. Any difference is drawn by the doll, and is sorted
    // into inside or outside the doll's rectangle by the row-major index: x is the index modulo
    // the width, y the index divided by it.
    for (size_t i = 0; i < withDoll.size(); ++i) {
        if (withDoll[i] == withoutDoll[i]) continue;
        const int x = int(i) % width, y = int(i) / width;
        const bool within = x >= doll.m_x && x < doll.m_x + doll.m_w && y >= doll.m_y && y < doll.m_y + doll.m_h;
        if (within) {
            ++inside;
        } else if (outside++ == 0) {
            firstX = x, firstY = y;
        }
    }
    // More than half of the rectangle's area must change, so a doll that drew nothing cannot pass
    // the check for zero pixels outside.
    EXPECT_GT(inside, doll.m_w * doll.m_h / 2) << "the doll fills most of its place";
    EXPECT_EQ(outside, 0) << "first at " << firstX << "," << firstY << " of the place " << doll.m_x << "," << doll.m_y
                          << " " << doll.m_w << "x" << doll.m_h;
}

INSTANTIATE_TEST_SUITE_P(Modes, InventoryDollTest,
                         ::testing::Values(ScreenMode::k480x640, ScreenMode::k240x320, ScreenMode::k240x240));

// A tall large screen and the small handheld one.
INSTANTIATE_TEST_SUITE_P(Modes, InventoryNewGameTest, ::testing::Values(ScreenMode::k480x640, ScreenMode::k240x320));

}  // namespace

}  // namespace inventory_new_game_test
