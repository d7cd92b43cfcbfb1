// The player's actions in the sample world through the driver: the chest's pile beside the start
// opens in the inventory, which hands the play screen back when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/feldmar2.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "data/player/equipment_slot.h"
#include "engine/audio/sound_names.h"
#include "render/view_descriptor.h"
#include "screens/play/sample_world_play.h"
#include "screens/play/village_play.h"
#include "ui/dialogs/dialog_message.h"

namespace sample_world_actions_test {

namespace {

// The tap lands in the view's middle column, nine tenths of the way down: for a view at y 40 that
// is 200 high, it falls at y 40 + 180 = 220.
TEST_F(SampleWorldPlayTest, aTapOnThePileUnderfootOpensItInTheInventoryAndPlayResumesAfter) {
    PlayDriver& driver = StartSampleWorld();
    // The chest's pile lies west of the start.
    Play().Place().SetCell(16, 19);
    const SMapCell* cell = Play().GridWorld().GetCell(16, 19);
    ASSERT_NE(cell, nullptr);
    // The pile is looked up by the cell's containerId narrowed to a byte, and that pointer is what
    // the inventory must receive.
    SItemList* pile = Play().GridWorld().FindItemListAt(16, 19, uint8_t(cell->containerId));
    ASSERT_NE(pile, nullptr);

    const SViewDescriptor& view = Game().PlayView();
    driver.Tap(view.m_viewX + view.m_viewWidth / 2, view.m_viewY + view.m_viewHeight * 9 / 10);
    // The inventory's four parameters hold plain numbers, so the pile and the current map are
    // compared by their addresses cast to uintptr_t.
    SState* inventory = StateOf(Game(), kInventoryScreen);
    ASSERT_EQ(Game().CurrentScreen(), inventory);
    EXPECT_EQ(inventory->m_param[0], 0u);
    EXPECT_EQ(inventory->m_param[1], reinterpret_cast<uintptr_t>(pile));
    EXPECT_EQ(inventory->m_param[2], 0u);
    EXPECT_EQ(inventory->m_param[3], reinterpret_cast<uintptr_t>(Play().GridWorld().CurrentMap()));
    // Exactly one bag-open line is logged, so opening the pile plays its sound once and not again
    // on the screen switch.
    EXPECT_EQ(LinesOf(kBagOpenSound).size(), 1u);

    // Going back must land on the play screen itself, and the driver must then go idle within its
    // limit of 20.
    Game().SwitchState(kGoBack);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_TRUE(driver.RunUntilIdle(20));
}

// A new character walks the cellar in boots: the stone names its two footsteps, and the sound
// package holds them, so each step is heard twice, the second fainter, by the parity of the cell.
TEST_F(SampleWorldPlayTest, shodStepsOnTheCellarStoneAreHeard) {
    PlayDriver& driver = StartSampleWorld();
    ASSERT_NE(Game().Player().EquippedItem(kSlotBoots), nullptr);
    // Clearing the log first keeps the start's own sounds out of the lines compared below.
    Sounds().Clear();
    for (int step = 0; step < 2; ++step) {
        // Each press is run until idle, so one step's sounds are logged before the next step
        // begins.
        driver.Press(kActionForward);
        ASSERT_TRUE(driver.RunUntilIdle(20));
    }
    EXPECT_EQ(LinesOf("bsnd_stepstone-2"), (std::vector<std::string>{"bsnd_stepstone-2 10", "bsnd_stepstone-2 6"}));
    EXPECT_EQ(LinesOf("bsnd_stepstone-1"), (std::vector<std::string>{"bsnd_stepstone-1 10", "bsnd_stepstone-1 6"}));
}

// In the cave a goblin is too near for the player to rest.
TEST_F(SampleWorldPlayTest, restIsRefusedInTheCaveWhileItsGoblinIsNear) {
    PlayDriver& driver = StartSampleWorld();
    Play().Travel().TravelToPosition("base_cave", 0);
    driver.RunUntilIdle(50);
    ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_cave");
    // The minutes are read before the try, so an unchanged clock afterwards shows that the refused
    // rest spent no time.
    const uint32_t before = Play().ClockWeather().Minutes();
    Play().Actions().TryRest();
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "There are monsters around - you cannot rest here.");
    EXPECT_EQ(Play().ClockWeather().Minutes(), before);
}

TEST_F(VillageTest, theTownsfolkWanderTheStreetsAndThePedlarCanBeRobbed) {
    PlayDriver& driver = StartInTown();
    StandInTown(8, 7, 0);
    // At least two persons must be in view from this spot before the pedlar is sought among them.
    EXPECT_GE(Play().Persons().All().size(), 2u);
    SCreature* pedlar = nullptr;
    for (const auto& person : Play().Persons().All()) {
        SCreature* creature = SPersonsInView::CreatureOf(*person);
        // A person may have no creature or no monster, so both are checked before the display name
        // is compared.
        if (creature != nullptr && creature->monster != nullptr &&
            creature->monster->m_displayName.Text() == std::string("Pedlar"))
            pedlar = creature;
    }
    ASSERT_NE(pedlar, nullptr);
    driver.Frames(30);
    driver.Rig().Shot("village-street");
    Play().Stealing().Ask(*Play().GridWorld().CurrentMap(), *pedlar);
    driver.Frame();
    EXPECT_NE(driver.OpenMessageText().find("Do you try to steal (chance: "), std::string::npos)
        << driver.OpenMessageText();
    driver.Rig().Shot("village-steal-question");
    // Declining the first question leaves the pack as it was, so the count taken next is the one
    // to compare against.
    Play().OnCommand(SDialogMessage::kNo);
    // Skill 20 is set to 40; the loop then asks again until the item count moves or 30 tries have
    // passed, clearing the events before each ask.
    Game().Player().SetBaseSkill(20, 40);
    const int before = Game().Player().ItemCount();
    for (int tries = 0; tries < 30 && Game().Player().ItemCount() == before; ++tries) {
        Play().Events().Clear();
        Play().Stealing().Ask(*Play().GridWorld().CurrentMap(), *pedlar);
        Play().OnCommand(SDialogMessage::kYes);
    }
    EXPECT_EQ(Game().Player().ItemCount(), before + 1) << "the pedlar's goods reach the pack";
    Play().Events().Clear();
    driver.Frames(40);
}

TEST_F(VillageTest, theLockedHouseDoorAsksToDisarmOrPick) {
    PlayDriver& driver = StartInTown();
    // Skill 19 at 20 and a beginner's lockpick give the door question both of its ways in.
    Game().Player().SetBaseSkill(19, 20);
    Game().Player().ReceiveItems("base_key_lockpickbeginner", 1, false);
    // North of the door, facing south onto it.
    StandInTown(3, 14, 180);
    Play().Actions().Interact(-1, 0);
    driver.Frames(2);
    EXPECT_EQ(Play().SubMode(), SPlaySubMode::kDoorQuestion);
    driver.Rig().Shot("village-door-question");
    EXPECT_NE(driver.OpenMessageText().find("locked"), std::string::npos) << driver.OpenMessageText();
}

TEST_F(VillageTest, theGuardPostTakesThePlayerToJailAndTheSentenceEndsInTheStreet) {
    PlayDriver& driver = StartInTown();
    Game().Player().AddCrime(20);
    // The crime of 20 makes the guard post of base_s0303 jail the player; its jail map takes that
    // section's name with _jail appended.
    Play().Prison().SendToPrison("base_s0303");
    EXPECT_TRUE(Play().Prison().IsInPrison());
    PlayOnThroughMessages(driver);
    EXPECT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303_jail");
    // Eleven ticked minutes are enough to end the sentence, which puts the player back in the
    // street with the crime cleared to zero.
    for (int minute = 0; minute < 11; ++minute) Play().Time().TickMinute();
    PlayOnThroughMessages(driver);
    EXPECT_FALSE(Play().Prison().IsInPrison());
    EXPECT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303");
    EXPECT_EQ(Game().Player().Crime(), 0u);
}

}  // namespace

}  // namespace sample_world_actions_test
