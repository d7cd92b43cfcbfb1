// Saving and loading as a player does it, through the game object's input entries: the inventory's
// main-menu button, the menu's rows, the slot list; and dying, through the death screen, to a menu
// that offers neither Continue nor Save.
#include <gtest/gtest.h>

#include <set>

#include "engine/files/key_actions.h"
#include "screens/death/state_death.h"
#include "screens/inventory/state_inventory.h"
#include "screens/loadsave/load_save_fixture.h"
#include "screens/menu/state_main.h"

namespace load_save_game_test {

namespace {

using Screen = SStateLoadSave;

// Drives the sample world by pressed actions and taps: walking, reaching the menu through the
// inventory, choosing menu rows, and taking a snapshot to compare after a load.
class LoadSaveGameTest : public LoadSaveTest {
protected:
    void Walk(std::initializer_list<uint32_t> actions) {
        for (uint32_t action : actions) {
            // Each action is run until idle, with 20 as the limit, before the next starts; a run
            // that does not settle fails.
            m_driver->Press(action);
            ASSERT_TRUE(m_driver->RunUntilIdle(20));
        }
    }
    // The bag opened from the play screen, then its main-menu button.
    void OpenMenuThroughTheInventory() {
        // The play screen is kept and handed a bag-view entry before the switch, so the inventory
        // opens on the bag over it.
        Play().KeepOnStack(true);
        Play().HandOn({SContainerEntry::kBagView, 0, 0, 0});
        Game().SwitchState(kInventoryScreen);
        m_driver->Frame();
        auto& inventory = static_cast<SStateInventory&>(*Game().Screen(kInventoryScreen));
        ASSERT_EQ(Game().CurrentScreen(), &inventory);
        TapOn(inventory.m_mainMenu);
        ASSERT_EQ(Game().CurrentScreen(), &Menu());
    }
    SStateMain& Menu() { return static_cast<SStateMain&>(*Game().Screen(kMainMenuScreen)); }
    std::set<uint32_t> MenuRows() {
        std::set<uint32_t> ids;
        for (int i = 0; i < Menu().m_list.RowCount(); ++i) ids.insert(Menu().m_list.Row(i).id);
        return ids;
    }
    // Down the menu's list to the row, then the choose key.
    void Choose(uint32_t id) {
        SDialogListCtrl& list = Menu().m_list;
        // Each Back key moves the selection on; the loop stops at the row or after RowCount keys,
        // so a missing row fails the assertion instead of looping for ever.
        for (int i = 0; i < list.RowCount() && list.GetSelectedId() != id; ++i) m_driver->Rig().Key(kActionBack);
        ASSERT_EQ(list.GetSelectedId(), id);
        m_driver->Rig().Key(kActionUse);
    }

    // What a load must bring back: position, heading, clock minutes, gold and the item type names
    // as a multiset, so duplicates count and order does not; the defaulted == compares every
    // field.
    struct SPlace {
        int32_t x, y;
        uint32_t heading, minutes, gold;
        std::multiset<std::string> items;
        bool operator==(const SPlace&) const = default;
    };
    SPlace Now() {
        std::multiset<std::string> items;
        const SPlayer& player = Game().Player();
        for (int i = 0; i < player.ItemCount(); ++i) items.insert(player.Item(i)->m_type->m_name.Text());
        return {Play().Place().X(),
                Play().Place().Y(),
                Play().Place().Heading(),
                Play().ClockWeather().Minutes(),
                player.Gold(),
                items};
    }
};

TEST_F(LoadSaveGameTest, aGameSavedToSlot2ThroughTheMenusComesBackWhereItWas) {
    StartSampleWorld();
    Walk({kActionTurnLeft, kActionForward, kActionForward});
    OpenMenuThroughTheInventory();
    Choose(SStateMain::kSaveGame);
    SStateLoadSave& screen = Screen();
    ASSERT_EQ(Game().CurrentScreen(), &screen);
    EXPECT_FALSE(screen.LoadMode());
    TapRow(1);
    TapOn(screen.m_action);
    ASSERT_EQ(MessageText(), "Game saved.");
    m_driver->Rig().Shot("load_save_after_save");
    AnswerYes();
    ASSERT_EQ(Game().CurrentScreen(), &Menu());
    Choose(SStateMain::kContinue);
    ASSERT_EQ(Game().CurrentScreen(), &Play());
    const SPlace saved = Now();

    // Walking on and receiving 250 gold make the game differ from the save, so equality after the
    // load shows the state came from the file.
    Walk({kActionTurnRight, kActionForward});
    ASSERT_NE(Play().Place().X() * 100 + Play().Place().Y(), saved.x * 100 + saved.y) << "walked on";
    Game().Player().ReceiveGold(250, false, false);
    OpenMenuThroughTheInventory();
    Choose(SStateMain::kLoadGame);
    // A load over a running game is asked about first; Yes leads on to the slot list in load mode.
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kAskLoad);
    AnswerYes();
    ASSERT_EQ(Game().CurrentScreen(), &screen);
    EXPECT_TRUE(screen.LoadMode());
    TapRow(1);
    TapOn(screen.m_action);
    ASSERT_EQ(Game().CurrentScreen(), &Play());
    // The load empties the stack: neither the menu nor the inventory stays under the play screen.
    EXPECT_EQ(Game().StackDepth(), 0);
    EXPECT_TRUE(Now() == saved);
    EXPECT_TRUE(m_driver->RunUntilIdle(20)) << "the loaded game plays on";
}

TEST_F(LoadSaveGameTest, atZeroHitPointsTheDeathScreenLeadsToAMenuWithoutContinueOrSave) {
    StartSampleWorld();
    // With hit points at 0, the next frame goes to the death screen.
    Game().Player().SetHp(0, false);
    EXPECT_EQ(m_driver->Frame(), kDeathScreen);
    auto& death = static_cast<SStateDeath&>(*Game().Screen(kDeathScreen));
    ASSERT_EQ(Game().CurrentScreen(), &death);
    EXPECT_EQ(Game().StackDepth(), 0) << "the play screen is left, not kept";
    EXPECT_STREQ(death.m_epitaph.m_words.Text(), SStateDeath::kEpitaph);
    m_driver->Rig().Shot("death_screen");

    // Keys and taps away from the button leave the screen as it is.
    for (uint32_t key : {kActionForward, kActionBack, kActionRefuse}) m_driver->Rig().Key(key);
    m_driver->Rig().Tap(2, 2);
    TapOn(death.m_pictures[1]);
    EXPECT_EQ(Game().CurrentScreen(), &death);

    TapOn(death.m_toMenu);
    ASSERT_EQ(Game().CurrentScreen(), &Menu());
    // After death the menu offers Load, but neither Continue nor Save.
    const std::set<uint32_t> rows = MenuRows();
    EXPECT_EQ(rows.count(SStateMain::kContinue), 0u);
    EXPECT_EQ(rows.count(SStateMain::kSaveGame), 0u);
    EXPECT_EQ(rows.count(SStateMain::kLoadGame), 1u);
}

}  // namespace

}  // namespace load_save_game_test
