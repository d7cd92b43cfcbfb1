// The cellar's pile taken from through the inventory as a player does it, standing on it and
// tapping the floor, the last script event having gone to a cell without an object (as after a
// fight, to the dead monster's cell where its loot lies): seen at the player's feet once the bag
// is closed, and from the cell south of it, a pile emptied is gone from the floor and a pile with
// an item left is still drawn.
#include <gtest/gtest.h>

#include <string>

#include "data/items/item_list.h"
#include "data/maps/map_cell.h"
#include "engine/files/key_actions.h"
#include "game/save_names.h"
#include "game/script/script_context.h"
#include "screens/inventory/state_inventory.h"
#include "screens/loadsave/state_load_save.h"
#include "screens/menu/state_main.h"
#include "screens/play/village_play.h"
#include "support/view_probe.h"

namespace pile_taken_drawn_test {

namespace {

constexpr uint32_t kNorth = 0;
// The cellar's pile, on a floor cell that holds no object.
constexpr int kPileX = 17, kPileY = 18;

struct Taking {
    const char* name;
    int itemsLeft;
    bool drawn;
};
constexpr Taking kTakings[] = {{"everything", 0, false}, {"all_but_one", 1, true}};

class PileTakenDrawnTest : public VillageTest, public ::testing::WithParamInterface<Taking> {
protected:
    SMapCell& PileCell() { return *Play().GridWorld().GetCell(kPileX, kPileY); }
    SItemList& Pile() { return *Play().GridWorld().CurrentMap()->FindContainer(uint8_t(PileCell().containerId)); }
    void StandAt(int x, int y) {
        Play().Place().SetCell(x, y);
        Play().Place().SetFraction(kCellMidPosition, kCellMidPosition);
        Play().Place().SetHeading(kNorth);
    }
    // The view from `stepsBack` cells south of the pile.
    ViewShot PileSeenFrom(int stepsBack) {
        StandAt(kPileX, kPileY + stepsBack);
        return RedrawView(*m_driver);
    }
    // The same view with no pile on that floor: its cell built as if none lay there.
    ViewShot BareFloorSeenFrom(int stepsBack) {
        const uint16_t pile = PileCell().containerId;
        PileCell().containerId = 0;
        Play().CellViews().BuildCellView(kPileX, kPileY);
        const ViewShot bare = PileSeenFrom(stepsBack);
        PileCell().containerId = pile;
        Play().CellViews().BuildCellView(kPileX, kPileY);
        return bare;
    }
    // On the pile, the floor tapped, the first item taken until `left` remain, the bag closed.
    void TakeUntil(int left) {
        StandAt(kPileX, kPileY);
        // The last event went to the pile's own cell, where no object hears that its items changed.
        Game().Services().scriptContext->SetupForObjectNpc(0, nullptr, Play().GridWorld().CurrentMap(), &PileCell(),
                                                           nullptr, SGridPlace{kPileX, kPileY},
                                                           SScriptOutputMode::PlayScreen);
        SwitchTo(Play().TalkAndContainers().OpenPile(*Play().GridWorld().CurrentMap(), Pile()));
        ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kInventoryScreen));
        auto& inventory = static_cast<SStateInventory&>(*Game().CurrentScreen());
        while (Pile().Count() > left) {
            const int before = Pile().Count();
            inventory.m_grid.Select(0);
            Command(SStateInventory::kTake);
            ASSERT_EQ(Pile().Count(), before - 1) << "an item taken";
        }
        Command(SStateInventory::kClose);
        ASSERT_EQ(Game().CurrentScreen(), &Play());
    }
};

TEST_P(PileTakenDrawnTest, theFloorShowsWhatIsLeftOfThePile) {
    StartSampleWorld();
    ASSERT_NE(PileCell().containerId, 0) << "the cellar's pile";
    ASSERT_EQ(PileCell().centreType, nullptr) << "no object whose script would build the cell again";
    ASSERT_EQ(Pile().Count(), 3) << "three items lie there";
    constexpr int kOnIt = 0, kFromSouth = 1;
    const ViewShot bare[] = {BareFloorSeenFrom(kOnIt), BareFloorSeenFrom(kFromSouth)};
    ViewArea places[2];
    for (int back : {kOnIt, kFromSouth}) {
        const ViewDifference pile = Difference(bare[back], PileSeenFrom(back));
        ASSERT_GT(pile.count, 0) << "the full pile is drawn " << back << " cells ahead";
        places[back] = pile.bounds;
    }

    TakeUntil(GetParam().itemsLeft);
    // Seen first where the bag was closed, before any step could build the cell again.
    for (int back : {kOnIt, kFromSouth}) {
        SCOPED_TRACE(back == kOnIt ? "on the pile" : "from the cell south of it");
        const ViewShot after = PileSeenFrom(back);
        after.Keep(std::string("pile_taken_") + GetParam().name + "_" + std::to_string(back));
        // Only the pile's place is looked at: nothing else on the floor has reason to change.
        const ViewArea& place = places[back];
        int drawn = 0;
        for (int y = place.top; y < place.bottom; ++y)
            for (int x = place.left; x < place.right; ++x) drawn += bare[back].At(x, y) != after.At(x, y);
        if (GetParam().drawn)
            EXPECT_GT(drawn, 0) << "the item left lies there";
        else
            EXPECT_EQ(drawn, 0) << "the taken items are still drawn";
    }
}

// The potion at the start's feet taken, the game saved, then played on (the menu's Continue) or
// loaded: the floor the player stands on is drawn bare, as the pile now lies in the saved world.
class StartPileAfterSaveTest : public VillageTest {
protected:
    static constexpr int kStartX = 18, kStartY = 19;
    void StandAt(int x, int y) {
        Play().Place().SetCell(x, y);
        Play().Place().SetFraction(kCellMidPosition, kCellMidPosition);
        Play().Place().SetHeading(kNorth);
    }
    SMapCell& StartCell() { return *Play().GridWorld().GetCell(kStartX, kStartY); }
    SItemList* StartPile() { return Play().GridWorld().CurrentMap()->FindContainer(uint8_t(StartCell().containerId)); }
    ViewShot SeenOnTheStart() {
        StandAt(kStartX, kStartY);
        return RedrawView(*m_driver);
    }
    // The start seen with its floor built bare, and the potion's place where the two differ.
    ViewShot BareStart() {
        const uint16_t pile = StartCell().containerId;
        StartCell().containerId = 0;
        Play().CellViews().BuildCellView(kStartX, kStartY);
        const ViewShot bare = SeenOnTheStart();
        StartCell().containerId = pile;
        Play().CellViews().BuildCellView(kStartX, kStartY);
        const ViewDifference potion = Difference(bare, SeenOnTheStart());
        EXPECT_GT(potion.count, 0) << "the potion is drawn at the feet";
        m_place = potion.bounds;
        return bare;
    }
    // The pixels of the potion's place that differ from the bare floor: the cave goblin ahead may
    // stand in another pose after a load, so only the place is looked at.
    int DrawnOnThePlace(const ViewShot& bare, const ViewShot& after) const {
        int drawn = 0;
        for (int y = m_place.top; y < m_place.bottom; ++y)
            for (int x = m_place.left; x < m_place.right; ++x) drawn += bare.At(x, y) != after.At(x, y);
        return drawn;
    }
    ViewArea m_place;
};

TEST_F(StartPileAfterSaveTest, theTakenPotionIsNotDrawnAfterASaveOrALoad) {
    StartSampleWorld();
    ASSERT_NE(StartPile(), nullptr) << "the potion at the start's feet";
    ASSERT_EQ(StartPile()->Count(), 1);
    const ViewShot bare = BareStart();
    ASSERT_FALSE(HasFailure());

    StandAt(kStartX, kStartY);
    SwitchTo(Play().TalkAndContainers().OpenPile(*Play().GridWorld().CurrentMap(), *StartPile()));
    ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kInventoryScreen));
    auto& inventory = static_cast<SStateInventory&>(*Game().CurrentScreen());
    inventory.m_grid.Select(0);
    Command(SStateInventory::kTake);
    Command(SStateInventory::kClose);
    ASSERT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_EQ(DrawnOnThePlace(bare, SeenOnTheStart()), 0) << "taken";

    std::string error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    Play().Resume();
    m_driver->Frame();
    const ViewShot saved = SeenOnTheStart();
    saved.Keep("start_pile_after_save");
    EXPECT_EQ(DrawnOnThePlace(bare, saved), 0) << "played on after the save";

    StepCounter loading;
    SReadError fault;
    ASSERT_TRUE(Game().SaveNames().LoadGame(1, loading, fault)) << fault.Told();
    Play().Enter(0, 0, 0, 0);
    m_driver->Frame();
    ASSERT_EQ(Play().Place().X(), kStartX);
    const ViewShot loaded = SeenOnTheStart();
    loaded.Keep("start_pile_after_load");
    EXPECT_EQ(DrawnOnThePlace(bare, loaded), 0) << "loaded";
}

// The player's own route, by keys and taps as the window gets them: the pack key, Take to the
// floor, the use key on the potion, Escape out of the pack and again to the menu, Save Game in the
// first slot, back, Continue. The view as the frames left it, not drawn afresh, shows a bare floor.
TEST_F(StartPileAfterSaveTest, theTakenPotionIsNotDrawnAfterTheMenusSaveAndContinue) {
    StartSampleWorld();
    ASSERT_NE(StartPile(), nullptr);
    const ViewShot bare = BareStart();
    ASSERT_FALSE(HasFailure());

    PlayDriver& driver = *m_driver;
    const auto frames = [&] { driver.Frames(20); };
    driver.Press(kActionPack);
    frames();
    ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kInventoryScreen));
    auto& inventory = static_cast<SStateInventory&>(*Game().CurrentScreen());
    for (int i = 0; i < 40 && inventory.m_focus.Focused() != &inventory.m_take; ++i) driver.Press(kActionNextFocus);
    driver.Press(kActionUse);
    ASSERT_TRUE(inventory.ContainerView());
    driver.Press(kActionUse);
    EXPECT_EQ(StartPile() ? StartPile()->Count() : 0, 0) << "the potion taken";
    driver.Press(kActionRefuse);
    frames();
    ASSERT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_EQ(DrawnOnThePlace(bare, ShootView(driver)), 0) << "taken";
    driver.Press(kActionRefuse);
    frames();
    auto& menu = static_cast<SStateMain&>(*Game().Screen(kMainMenuScreen));
    ASSERT_EQ(Game().CurrentScreen(), &menu);
    const auto tapRow = [&](const char* text) {
        const SDialogListCtrl& list = menu.m_list;
        for (int i = 0; i < list.RowCount(); ++i)
            if (std::string(list.Row(i).text.Text()) == text) {
                const int rowHeight = int(list.m_rowHeight);
                driver.Tap(list.m_x + 10, list.m_y + rowHeight * (i - list.m_top) + rowHeight / 2);
                frames();
                return;
            }
        ADD_FAILURE() << "no row " << text;
    };
    const auto tapOn = [&](const SCtrl& ctrl) {
        driver.Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2);
        frames();
    };
    tapRow("Save Game");
    auto& saves = static_cast<SStateLoadSave&>(*Game().Screen(kLoadSaveScreen));
    ASSERT_EQ(Game().CurrentScreen(), &saves);
    tapOn(saves.m_rows[0].text);
    tapOn(saves.m_action);
    EXPECT_EQ(saves.CurrentSubMode(), SStateLoadSave::kSaved) << "the game saved in the first slot";
    for (int i = 0; i < 5 && Game().CurrentScreen() == &saves; ++i) {
        driver.Press(kActionRefuse);
        frames();
    }
    ASSERT_EQ(Game().CurrentScreen(), &menu);
    tapRow("Continue game");
    ASSERT_EQ(Game().CurrentScreen(), &Play());
    const ViewShot continued = ShootView(driver);
    continued.Keep("start_pile_after_menu_save");
    EXPECT_EQ(DrawnOnThePlace(bare, continued), 0) << "played on after the menu's save";
}

INSTANTIATE_TEST_SUITE_P(Takings, PileTakenDrawnTest, ::testing::ValuesIn(kTakings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace pile_taken_drawn_test
