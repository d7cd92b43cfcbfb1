// The townspeople in view: how they are found, walked about inside their zones, turned to the
// player, and robbed.
#include <gtest/gtest.h>

#include <string>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/map.h"
#include "data/monsters/creature_pose.h"
#include "data/world/direction_letter.h"
#include "screens/play/play_world_fixture.h"
#include "screens/play/travel_words.h"
#include "support/item_records.h"
#include "support/text_ctrl_lines.h"
#include "ui/dialogs/dialog_message.h"

namespace persons_test {

namespace {

constexpr uint32_t kNorth = 0;

// Open ground round the grid's middle; the player stands at (17, 17).
class PersonsTest : public PlayWorldTest {
protected:
    PersonsTest() : PlayWorldTest(true) {}
    void SetUp() override {
        // The townsman is the monster AddPerson uses by default; the goblin gives a creature that
        // the view scan must not take for a person, as the first test shows.
        townsman = AddMonster("base_townsman", 10, 4);
        goblin = AddMonster("base_goblin", 10);
        ASSERT_NE(Enter(""), nullptr);
        Stand(17, 17, kNorth);
    }
    // A townsman of the current map in the grid cell, with a sprite in the middle of the cell.
    SCreature& AddPerson(int x, int y, SMonster* monster = nullptr) {
        // The cell coordinates are cast to uint8_t, so tests keep them inside the grid and below
        // 256.
        SCreature* creature =
            play.GridWorld().CurrentMap()->AddCreature(monster ? monster : townsman, uint8_t(x), uint8_t(y));
        EXPECT_NE(creature, nullptr);
        SMapCell& cell = grid.Cell(x, y);
        // A cell has two creature places: the id goes into the first when it reads 0, otherwise
        // into the second, so the tests put at most two creatures on one cell.
        cell.creatures[cell.creatures[0] == 0 ? 0 : 1] = creature->id;
        // The sprite table is indexed through displaySlot, so making it the creature's id lets the
        // next line set that creature's own sprite record.
        creature->displaySlot = creature->id;
        grid.sprites[creature->id] = SItemPileRecord{0, 0, 0x8000, 0x8000};
        return *creature;
    }
    // Answers the text of the last queued event, or an empty string when none is queued; the tests
    // clear the events before each try, so the last event is the one that try raised.
    std::string openMessage() {
        return play.Events().All().empty() ? std::string() : TextCtrlLines(*play.Events().All().back()->textCtrl);
    }

    SMonster* townsman = nullptr;
    SMonster* goblin = nullptr;
};

// The scan keeps a person within seven cells on each axis: (24, 10) is seven across and seven up
// from (17, 17) and is kept, while (25, 17) is eight across and is not. The goblin is near but is
// not a person, so two records remain.
TEST_F(PersonsTest, theViewScanKeepsARecordForEachPersonWithinSevenCells) {
    SCreature& near = AddPerson(18, 17);
    SCreature& far = AddPerson(24, 10);
    AddPerson(25, 17);  // eight cells away
    AddPerson(16, 16, goblin);
    play.Persons().UpdateInView();
    ASSERT_EQ(play.Persons().All().size(), 2u);
    EXPECT_NE(play.Persons().Find(near), nullptr);
    EXPECT_NE(play.Persons().Find(far), nullptr);

    // Out of sight, the record goes.
    Stand(11, 17, kNorth);
    play.Persons().UpdateInView();
    ASSERT_EQ(play.Persons().All().size(), 1u);
    EXPECT_EQ(SPersonsInView::CreatureOf(*play.Persons().All()[0]), &near);
}

TEST_F(PersonsTest, removingPersonsTakesOnlyPersonsOffTheGridAndRestoringPutsThemBack) {
    SCreature& first = AddPerson(18, 17);
    // The goblin shares the first person's cell and takes its second place, so removal must shift
    // it into the first place rather than clear the cell.
    AddPerson(18, 17, goblin);
    SCreature& second = AddPerson(20, 20);
    play.Persons().UpdateInView();
    play.Persons().RemoveFromGrid(true);
    EXPECT_TRUE(play.Persons().All().empty());
    EXPECT_NE(grid.Cell(18, 17).creatures[0], first.id) << "the goblin moved up into the first place";
    EXPECT_EQ(grid.Cell(18, 17).creatures[1], 0);
    EXPECT_EQ(grid.Cell(20, 20).creatures[0], 0);
    play.Persons().RestorePlaces();
    // Either check passes, since the map may put the person back through its placed list or
    // straight into the cell's first place.
    EXPECT_TRUE(std::find(grid.placed.begin(), grid.placed.end(), TestGrid::Placed{second.id, 20, 20}) !=
                    grid.placed.end() ||
                grid.Cell(20, 20).creatures[0] == second.id)
        << "the map puts its people back on their cells";
}

// A world package once gave a person id 0, which a cell's place holds when it is empty: taking the
// persons off the grid then looped for ever on the empty place.
TEST_F(PersonsTest, removingPersonsEndsWhateverIdsTheCellHolds) {
    SCreature& nobody = AddPerson(18, 17);
    // The person's id is 0 and so is its cell place, and the other cell holds one id in both
    // places; the test passes only if RemoveFromGrid returns and both cells end empty.
    nobody.id = 0;
    grid.Cell(18, 17).creatures[0] = 0;
    SCreature& twice = AddPerson(20, 20);
    grid.Cell(20, 20).creatures[1] = twice.id;
    play.Persons().RemoveFromGrid(true);
    EXPECT_EQ(grid.Cell(18, 17).creatures[0], 0);
    EXPECT_EQ(grid.Cell(20, 20).creatures[0], 0);
    EXPECT_EQ(grid.Cell(20, 20).creatures[1], 0);
}

// Over many seeded ticks a person walks, waits and turns, but never leaves its 7 x 7 zone, never
// enters the player's cell and never shares a cell.
TEST_F(PersonsTest, aWanderingPersonNeverLeavesItsZoneNorStepsOnThePlayer) {
    // The player stands inside the wanderer's zone so that the no-step check can fail; the second
    // person in the same zone checks that two never share a cell.
    Stand(15, 15, kNorth);
    SCreature& wanderer = AddPerson(16, 16);
    AddPerson(18, 18);
    play.Persons().UpdateInView();
    int moves = 0, lastX = 16, lastY = 16;
    for (int tick = 0; tick < 10000; ++tick) {
        play.Persons().Tick();
        const SPerson* person = play.Persons().Find(wanderer);
        ASSERT_NE(person, nullptr);
        // The zone is the 7 x 7 block of cells from 14 to 20 on each axis, the one whose index
        // cellX / 7 is 2.
        ASSERT_EQ(person->cellX / 7, 2) << tick;
        ASSERT_EQ(person->cellY / 7, 2) << tick;
        ASSERT_FALSE(person->cellX == 15 && person->cellY == 15) << tick;
        ASSERT_EQ(grid.Cell(person->cellX, person->cellY).creatures[0], wanderer.id) << tick;
        ASSERT_EQ(grid.Cell(person->cellX, person->cellY).creatures[1], 0) << tick;
        EXPECT_EQ(wanderer.x, person->cellX) << "the creature's own place follows";
        if (person->cellX != lastX || person->cellY != lastY) {
            ++moves;
            // It walks face first: north 0, east 1, south 2, west 3.
            const int side = person->cellY < lastY ? 0 : person->cellX > lastX ? 1 : person->cellY > lastY ? 2 : 3;
            EXPECT_EQ(FacingSideOf(wanderer), side) << tick;
        }
        lastX = person->cellX, lastY = person->cellY;
    }
    EXPECT_GT(moves, 20) << "it does wander";
}

TEST_F(PersonsTest, aPersonTurnedToThePlayerFacesThePlayerAndWaits) {
    const struct {
        uint32_t heading;
        int facing;
    } rows[] = {{0, 2}, {270, 3}, {180, 0}, {90, 1}};
    SCreature& person = AddPerson(17, 16);
    play.Persons().UpdateInView();
    for (const auto& row : rows) {
        Stand(17, 17, row.heading);
        // A pose in the bits under 0xE0 and a running display timer are set first, so the checks
        // below show that TurnToPlayer clears both.
        person.state = 0x60 | 0x80;
        person.displayTimer = 4;
        play.Persons().TurnToPlayer(person);
        const SPerson* record = play.Persons().Find(person);
        EXPECT_EQ(record->state, SPerson::kWaiting);
        EXPECT_EQ(record->facing, row.facing) << "heading " << row.heading;
        EXPECT_EQ(person.displayTimer, 0);
        EXPECT_EQ(person.state & 0xE0, 0) << "no pose left";
        for (int i = 0; i < 4; ++i) play.Persons().Tick();
        EXPECT_EQ(FacingSideOf(person), row.facing) << "after any turn between";
        // The creature's own facing is what its picture and a use read: the player sees its face,
        // so a use talks instead of asking to steal.
        EXPECT_EQ((FacingOf(person) - HeadingQuarter(int(row.heading)) + 4) % 4, 2) << "heading " << row.heading;
    }
}

TEST_F(PersonsTest, theStealChanceFollowsTheSkillAgainstTheDifficultyAndThoseAround) {
    // The test below writes each row's difficulty into m_copied[1], so 30 is the townsman's
    // difficulty here.
    townsman->m_copied[1] = 30;
    SCreature& target = AddPerson(17, 16);
    const struct {
        int skill;
        int around;
        int chance;
    } rows[] = {{30, 1, 95}, {29, 1, 55}, {30, 3, 85}, {0, 2, 50}};
    for (const auto& row : rows) {
        // Adding the difference from the current skill sets stealth to the row's value exactly,
        // which the assert then checks.
        game.Player().AddSkillValue(kSkillStealth, row.skill - game.Player().SkillValue(kSkillStealth), false);
        ASSERT_EQ(game.Player().SkillValue(kSkillStealth), row.skill);
        play.Stealing().Ask(*play.GridWorld().CurrentMap(), target);
        EXPECT_EQ(play.Stealing().Chance(row.around), row.chance) << row.skill << "/" << row.around;
        play.Events().Clear();
    }
}

// The chance in words at 95, 85, 55 and 35, with the warning once anyone else is within 2 cells.
TEST_F(PersonsTest, theQuestionSaysTheChanceInWordsAndWarnsOfPeopleAround) {
    SCreature& target = AddPerson(17, 16);
    play.Persons().UpdateInView();
    const struct {
        int difficulty;
        int others;
        const char* text;
    } rows[] = {
        {0, 0, "Do you try to steal (chance: very good)?"},
        {0, 2, "There are people around.\rDo you try to steal (chance: good)?"},
        {50, 0, "Do you try to steal (chance: average)?"},
        {50, 4, "There are people around.\rDo you try to steal (chance: slight)?"},
    };
    std::vector<SCreature*> others;
    for (const auto& row : rows) {
        townsman->m_copied[1] = uint8_t(row.difficulty);
        // The previous row's others are taken off their cells first, so each row counts only its
        // own.
        for (SCreature* other : others) play.RemoveCreatureFromCell(*play.GridWorld().CurrentMap(), *other);
        others.clear();
        // Row 18 from x 15 lies within two cells of the target at (17, 16) on both axes, so each
        // of these people counts as around.
        for (int i = 0; i < row.others; ++i) others.push_back(&AddPerson(15 + i, 18));
        play.Stealing().Ask(*play.GridWorld().CurrentMap(), target);
        EXPECT_EQ(play.SubMode(), SPlaySubMode::kStealQuestion);
        const auto* box = dynamic_cast<const SDialogMessage*>(play.Child());
        ASSERT_TRUE(box != nullptr && box->m_textCtrl != nullptr);
        EXPECT_EQ(TextCtrlLines(*box->m_textCtrl), row.text) << row.difficulty << "/" << row.others;
        // No lets the person go on, turned to the player.
        play.OnCommand(SDialogMessage::kNo);
        EXPECT_EQ(play.SubMode(), SPlaySubMode::kFree);
        EXPECT_EQ(play.Persons().Find(target)->state, SPerson::kWaiting);
    }
}

TEST_F(PersonsTest, aSuccessfulTryTakesAPieceOfThePersonsGoods) {
    auto bread = MakeItemType("base_bread", kItemComestible, kComestibleFood, "Bread roll");
    SCreature& target = AddPerson(17, 16);
    SItemList* goods = play.GridWorld().CurrentMap()->AddItemList();
    ASSERT_NE(goods, nullptr);
    target.containerId = goods->m_id;
    goods->Add(std::make_unique<SItem>(*bread));
    play.Persons().UpdateInView();
    // The use count taken before the tries must grow, showing that a try uses the stealth skill.
    const uint32_t uses = game.Player().UseCount(kSkillStealth);
    // Alone with the person and skilled enough, the chance is 95: a handful of tries succeeds.
    for (int tries = 0; tries < 20 && goods->Count() > 0; ++tries) {
        play.Events().Clear();
        play.Stealing().Ask(*play.GridWorld().CurrentMap(), target);
        play.OnCommand(SDialogMessage::kYes);
    }
    EXPECT_EQ(goods->Count(), 0);
    EXPECT_EQ(openMessage(), "You have stolen a Bread roll.");
    EXPECT_EQ(game.Player().Pack().Count(), 1);
    EXPECT_GT(game.Player().UseCount(kSkillStealth), uses);

    play.Events().Clear();
    // The goods are now empty, so the tries run until the empty-goods message appears; the loop is
    // capped at 20 in case it never does.
    for (int tries = 0; tries < 20 && openMessage() != "There's nothing to steal!"; ++tries) {
        play.Events().Clear();
        play.Stealing().Ask(*play.GridWorld().CurrentMap(), target);
        play.OnCommand(SDialogMessage::kYes);
    }
    EXPECT_EQ(openMessage(), "There's nothing to steal!");
}

// Caught: a message, crime up by 2, fame down by 2 but never past -1000, and the person looks.
TEST_F(PersonsTest, aCaughtThiefLosesFameDownToTheFloorAndGainsCrime) {
    // Difficulty 100 and eight people around keep the chance low, so a failure comes within the 50
    // tries.
    townsman->m_copied[1] = 100;
    SCreature& target = AddPerson(17, 16);
    for (int i = 0; i < 8; ++i) AddPerson(15 + i % 5, 18 + i / 5);
    play.Persons().UpdateInView();
    // Fame lowered by 999 puts it close enough to the floor that the 2 lost on being caught meets
    // -1000, where the check expects it to stop.
    game.Player().AddFame(-999);
    for (int tries = 0; tries < 50 && openMessage() != "You failed!"; ++tries) {
        play.Events().Clear();
        play.Stealing().Ask(*play.GridWorld().CurrentMap(), target);
        play.OnCommand(SDialogMessage::kYes);
    }
    ASSERT_EQ(openMessage(), "You failed!");
    EXPECT_EQ(game.Player().Fame(), -1000);
    EXPECT_EQ(game.Player().Crime(), 2u);
    EXPECT_EQ(play.Persons().Find(target)->state, SPerson::kWaiting) << "the person turns to the player";
}

TEST_F(PersonsTest, onlyAPersonInViewIsAskedAbout) {
    SCreature& near = AddPerson(17, 16);
    SCreature& away = AddPerson(30, 30);
    play.Persons().UpdateInView();
    // The person at (30, 30) is thirteen cells from the player and not in view, so nothing is
    // queued for it.
    play.PlayEvents().QueueStealQuestion(*play.GridWorld().CurrentMap(), away);
    EXPECT_TRUE(play.Events().All().empty());
    play.PlayEvents().QueueStealQuestion(*play.GridWorld().CurrentMap(), near);
    ASSERT_EQ(play.Events().All().size(), 1u);
    EXPECT_EQ(play.Events().All().back()->type, SGameEvent::kStealQuestion);
    // A steal question is queued as an event but does not count as a pending message; only the
    // plain message queued next does.
    EXPECT_FALSE(play.Events().HasPendingMessage());
    play.PlayEvents().QueueMessage("Hello", 0, nullptr);
    EXPECT_TRUE(play.Events().HasPendingMessage());
}

// Twenty townspeople in view are all kept and keep walking about; what their tick costs is
// measured in bench/persons_bench.cpp.
TEST_F(PersonsTest, twentyPersonsInViewAreAllKeptWhileTheyTick) {
    // The people stand every three cells from 11 to 23 across and 11 to 20 down, all within six
    // cells of the player at (17, 17), so the view scan keeps all twenty.
    for (int i = 0; i < 20; ++i) AddPerson(11 + (i % 5) * 3, 11 + (i / 5) * 3);
    play.Persons().UpdateInView();
    ASSERT_EQ(play.Persons().All().size(), 20u);
    for (int i = 0; i < 2000; ++i) play.Persons().Tick();
    EXPECT_EQ(play.Persons().All().size(), 20u);
}

TEST(TravelWordsTest, transitionKindsAreWholeWordsInAnyCase) {
    const struct {
        const char* text;
        int kind;
    } rows[] = {{"teleport", 1}, {"HOLE", 2},      {"Fall", 3},      {"ladderdown", 4}, {"ladder down", 4},
                {"LadderUp", 5}, {"ladder up", 5}, {"stairdown", 6}, {"stair down", 6}, {"stairup", 7},
                {"STAIR UP", 7}, {"stairs", 0},    {"", 0},          {nullptr, 0},      {"teleport ", 0}};
    // The rows show the words are matched in any case and the two-word forms may have a space
    // inside; a trailing space, "stairs", empty text and null all give 0.
    for (const auto& row : rows) EXPECT_EQ(ParseTransitionKind(row.text), row.kind) << (row.text ? row.text : "null");
}

TEST(TravelWordsTest, directionLettersGiveTheQuarter) {
    const struct {
        const char* text;
        int quarter;
    } rows[] = {{"north", 0}, {"W", 1}, {"south", 2}, {"East", 3}, {"x", 0}, {"", 0}, {nullptr, 0}};
    // Both "W" and "x" are single letters, yet only "W" gives a quarter of its own; unknown, empty
    // and null text give 0, the same quarter as "north".
    for (const auto& row : rows)
        EXPECT_EQ(ParseDirectionLetter(row.text), row.quarter) << (row.text ? row.text : "null");
}

}  // namespace

}  // namespace persons_test
