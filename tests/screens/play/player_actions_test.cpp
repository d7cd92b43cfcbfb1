// The player's own actions on the play screen: what refuses them, resting, the door question's
// disarm, potions with permanent effects, talking by the opening hours, containers handed to the
// inventory, and the prison sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_list.h"
#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "data/rules/character_ids.h"
#include "data/world/interior.h"
#include "screens/play/play_world_fixture.h"
#include "support/item_records.h"
#include "support/text_ctrl_lines.h"

namespace player_actions_test {

namespace {

// The heading every test gives Stand; the hostile goblin is put three cells east of the player's
// cell in the same row.
constexpr uint32_t kNorth = 0;

class PlayerActionsTest : public PlayWorldTest {
protected:
    // With messages on, the fixture gives the game a small screen in memory, a text service and
    // the block font, so refusals are written into events whose text controls lastMessage can read
    // back.
    PlayerActionsTest() : PlayWorldTest(true) {}

    // Each test calls this first: it makes the map drawn by the header lines current and puts the
    // player at (17, 17) facing north.
    void Open(const std::string& header) {
        ASSERT_NE(Enter(header), nullptr);
        Stand(17, 17, kNorth);
    }
    // Walks the events newest first and returns the lines of the most recent one that has a text
    // control; an empty string when no event has one.
    std::string lastMessage() const {
        for (auto it = play.Events().All().rbegin(); it != play.Events().All().rend(); ++it)
            if ((*it)->textCtrl) return TextCtrlLines(*(*it)->textCtrl);
        return "";
    }
    // A loaf and a flask: what resting eats.
    void giveProvisions() {
        // Static, so each type is made once and shared by every test that calls this helper.
        static auto bread = MakeItemType("base_bread", kItemComestible, kComestibleFood, "Bread");
        static auto water = MakeItemType("base_water", kItemComestible, kComestibleWater, "Water");
        give(*bread);
        give(*water);
    }
    // The player takes ownership of the new item; the reference returned points at the item the
    // player now holds.
    SItem& give(SItemType& type) {
        auto item = std::make_unique<SItem>(type);
        SItem& given = *item;
        game.Player().AddOwnedItem(std::move(item));
        return given;
    }
};

// One row per refusal: the map's header lines, the race, whether provisions are given, which
// action is tried, and the exact text expected.
struct RefusalCase {
    const char* name;
    const char* header;  // the map's level lines before its cells
    bool undead;
    bool food;
    bool restNotSpellBook;
    const char* message;
};

class ActionRefusalTest : public PlayerActionsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ActionRefusalTest, saysWhyAndLetsNoTimePass) {
    const RefusalCase& row = GetParam();
    Open(row.header);
    // Race 1 is the one whose refusal speaks of the undead (the noProvisionsUndead row); every
    // other row uses race 2.
    game.Player().SetRace(row.undead ? 1 : 2);
    if (row.food) giveProvisions();
    // Read before the action so the test can show that a refused action lets no minutes pass.
    const uint32_t before = play.ClockWeather().Minutes();
    if (row.restNotSpellBook)
        play.Actions().TryRest();
    else
        play.Actions().OpenSpellBook();
    EXPECT_EQ(lastMessage(), row.message);
    EXPECT_EQ(play.ClockWeather().Minutes(), before);
    EXPECT_NE(play.SubMode(), SPlaySubMode::kSpellBook);
}

// The name lambda turns each row's name into the test's name; the "\r" separates the message's two
// lines as TextCtrlLines returns them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionRefusalTest,
    ::testing::Values(
        RefusalCase{"restForbidden", "flags 0x10\n", false, true, true, "You cannot rest here."},
        RefusalCase{"noProvisions", "", false, false, true,
                    "You need food and water to rest.\rRotten food and contaminated water don't apply."},
        RefusalCase{"noProvisionsUndead", "", true, false, true,
                    "You need food and water to rest.\rAs an undead, you can eat rotten food and drink even "
                    "contaminated water."},
        RefusalCase{"magicForbidden", "flags 0x2\n", false, true, false, "Magic is forbidden on this map."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerActionsTest, aHostileCreatureNearForbidsRest) {
    SMonster* goblin = AddMonster("base_goblin", 10);
    Open("");
    SCreature* creature = play.GridWorld().CurrentMap()->AddCreature(goblin, 20, 17);
    ASSERT_NE(creature, nullptr);
    // Puts the goblin's id in slot 0 of its grid cell and gives it a sprite record, so the cell
    // holds it where the rest check can find it.
    PutCreature(20, 17, 0, creature->id);
    creature->state |= 4;
    play.Actions().TryRest();
    EXPECT_EQ(lastMessage(), "There are monsters around - you cannot rest here.");
}

struct DisarmCase {
    int skill;
    int trapLevel;
    bool disarmed;
};

class TrapDisarmTest : public PlayerActionsTest, public ::testing::WithParamInterface<DisarmCase> {};

// Success when skill x 9/10 + a roll below skill/5 beats ten times the trap's level; either way the
// skill is used once.
TEST_P(TrapDisarmTest, clearsTheTrapOnlyOnSuccess) {
    const DisarmCase& row = GetParam();
    Open("");
    SMapObjectType type;
    SPlacedObject door;
    // The trap level goes in bits 10 and up (read back with the mask 15), and 0x3 fills the low
    // ten bits that must come through unchanged.
    door.state = uint16_t(row.trapLevel << 10 | 0x3);
    play.Doors().SetDoorChoice({play.GridWorld().CurrentMap(), &door, &type, &type, 20});
    game.Player().SetBaseSkill(kSkillDisarm, uint16_t(row.skill));
    const uint32_t uses = game.Player().UseCount(kSkillDisarm);
    play.Doors().DisarmTrap();
    // A level-0 trap counts as clear either way, so the first row expects a clear trap even though
    // its message says the disarm failed.
    EXPECT_EQ((door.state >> 10 & 15) == 0, row.disarmed || row.trapLevel == 0);
    EXPECT_EQ(door.state & 0x3FF, 0x3) << "the other bits stay";
    EXPECT_EQ(lastMessage(), row.disarmed ? "You have disarmed the door." : "You have failed to disarm the trap.");
    EXPECT_EQ(game.Player().UseCount(kSkillDisarm), uses + 1);
}

// Worked through the rule above: skill 50 gives 45 plus a roll of 0 to 9, 45 to 54, always above
// 40 but never up to 60; skill 10 gives 9 plus 0 or 1, never above 10. The names read like
// "skill50trap4".
INSTANTIATE_TEST_SUITE_P(Cases, TrapDisarmTest,
                         ::testing::Values(DisarmCase{0, 0, false}, DisarmCase{50, 4, true}, DisarmCase{50, 6, false},
                                           DisarmCase{100, 9, true}, DisarmCase{10, 1, false}),
                         [](const auto& info) {
                             return "skill" + std::to_string(info.param.skill) + "trap" +
                                    std::to_string(info.param.trapLevel);
                         });

// Both weathers run in one test; Open enters a fresh map each pass, and "flags 0x80" is the header
// under which rain is set.
TEST_F(PlayerActionsTest, restHealsFullyBelowGroundAndHalfTheMissingInTheRain) {
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain ? "rain" : "below ground");
        Open(rain ? "flags 0x80\n" : "");
        giveProvisions();
        SPlayer& player = game.Player();
        player.SetHp(2, false);
        const int32_t maxHp = player.GetMaxHp();
        if (rain) {
            SRainWeather wet = play.ClockWeather().Rain();
            wet.intensity = 10;
            play.ClockWeather().SetRain(wet);
        }
        const uint32_t before = play.ClockWeather().Minutes();
        play.Actions().StartRest();
        // Resting always passes eight hours, 480 minutes, in both passes.
        EXPECT_EQ(play.ClockWeather().Minutes(), before + 8 * 60);
        // With HP 2 and a maximum of 30, for example, rain gives 2 + 28 / 2 = 16, while below
        // ground the player rests to the full 30.
        EXPECT_EQ(player.Hp(), rain ? 2 + (maxHp - 2) / 2 : maxHp);
        EXPECT_EQ(play.SubMode(), SPlaySubMode::kResting);
        // Ends the resting sub-mode so that the next pass starts from the free screen.
        play.OnCommand(SStateGame::kRestOver);
    }
}

// Mana starts 40 above its maximum, so in the rain the missing half is negative; the bounds check
// that the result stays between 0 and the maximum.
TEST_F(PlayerActionsTest, restNeverWrapsManaAboveItsMaximum) {
    Open("flags 0x80\n");
    giveProvisions();
    SRainWeather rain = play.ClockWeather().Rain();
    rain.intensity = 10;
    play.ClockWeather().SetRain(rain);
    game.Player().SetMana(game.Player().GetMaxMana() + 40, false);
    play.Actions().StartRest();
    EXPECT_GE(game.Player().Mana(), 0);
    EXPECT_LE(game.Player().Mana(), std::max(game.Player().GetMaxMana(), 0));
}

// The inn's bonus of a quarter above the maxima lasts until the next sleep, not for good.
TEST_F(PlayerActionsTest, aNightInTheStreetEndsTheInnsBonus) {
    Open("");
    giveProvisions();
    SPlayer& player = game.Player();
    // A quarter above both maxima, as the inn leaves them; one rest brings both back to exactly
    // the maxima.
    player.SetHp(player.GetMaxHp() * 5 / 4, false);
    player.SetMana(player.GetMaxMana() * 5 / 4, false);
    play.Actions().StartRest();
    EXPECT_EQ(player.Hp(), player.GetMaxHp());
    EXPECT_EQ(player.Mana(), player.GetMaxMana());
}

// Two potions of the same type: the first drink raises attribute 1 by one and uses up one item,
// the second is refused and the count stays at one.
TEST_F(PlayerActionsTest, aSecondPermanentPotionInOneLevelIsRefused) {
    Open("");
    auto potion = MakeItemType("base_potstrength", kItemPotion, 1, "Potion of Strength");
    potion->m_effects = EffectListOf([] {
        std::vector<std::unique_ptr<SEffect>> effects;
        effects.push_back(ItemEffect(kEffectPermanentAttribute, 1, 1));
        return effects;
    }());
    give(*potion);
    give(*potion);
    const uint32_t strength = game.Player().BaseAttribute(1);
    play.Actions().OpenPotions();
    ASSERT_EQ(play.SubMode(), SPlaySubMode::kPotions);
    play.OnCommand(SStateGame::kDrink);
    EXPECT_EQ(game.Player().BaseAttribute(1), strength + 1);
    EXPECT_EQ(game.Player().ItemCount(), 1);
    // Clears the events so that lastMessage can only return the refusal of the second drink.
    play.Events().Clear();
    play.Actions().OpenPotions();
    play.OnCommand(SStateGame::kDrink);
    EXPECT_EQ(lastMessage(), "You cannot drink more potions with permanent effects until your level advances.");
    EXPECT_EQ(game.Player().ItemCount(), 1);
}

TEST_F(PlayerActionsTest, withoutPotionsTheListNeverOpens) {
    Open("");
    play.Actions().OpenPotions();
    EXPECT_EQ(lastMessage(), "You don't have any potions.");
    // With nothing to list, the sub-mode stays free rather than opening an empty potion list.
    EXPECT_EQ(play.SubMode(), SPlaySubMode::kFree);
}

// One row per visit: the hour, the keeper's opening value, and the refusal expected, or an empty
// text when the keeper answers.
struct HoursCase {
    uint32_t hour;
    uint8_t opening;
    const char* message;  // empty: the person answers
};

class BuildingHoursTest : public PlayerActionsTest, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(BuildingHoursTest, aBuildingLetsThePlayerInOnlyInItsHours) {
    const HoursCase& row = GetParam();
    Open("");
    auto inn = std::make_unique<SInterior>();
    inn->m_name.Set("base_inn");
    game.Tables().interiors.Add(std::move(inn));
    auto keeper = std::make_unique<SNpcType>();
    keeper->name.Set("base_innkeeper");
    // The keeper's third text names the interior added just above, which ties the person to the
    // building whose hours are checked.
    keeper->texts[2].Assign("base_inn");
    keeper->lateValues[0] = row.opening;
    SNpcType& person = *keeper;
    game.Tables().npcTypes.Add(std::move(keeper));
    SPlacedObject object;
    // The object's use text names the person type to talk to, which is looked up among the tables'
    // NPC types.
    object.useText.Assign("base_innkeeper");
    SMapObjectType type;
    play.ClockWeather().SetMinutes(row.hour * 60);
    bool silent = true;
    play.TalkAndContainers().TalkToObjectNpc(play.GridWorld().CurrentMap(), &object, type, silent);
    // A refusal keeps the talk silent and asks for no screen; an answer asks for the interior
    // screen with the person in word 1 and the object in word 2, and keeps the play screen on the
    // stack.
    if (row.message[0] != '\0') {
        EXPECT_EQ(lastMessage(), row.message);
        EXPECT_TRUE(silent);
        EXPECT_EQ(play.ObjectEvents().PendingScreen(), 0u);
    } else {
        EXPECT_FALSE(silent);
        EXPECT_EQ(play.ObjectEvents().PendingScreen(), uint32_t(kInteriorScreen));
        EXPECT_EQ(play.Words()[1], reinterpret_cast<uintptr_t>(&person));
        EXPECT_EQ(play.Words()[2], reinterpret_cast<uintptr_t>(&object));
        EXPECT_TRUE(play.KeptOnStack());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingHoursTest,
    // A closed house says when it opens: at the first hour of the day, or at the first of the night.
    ::testing::Values(HoursCase{12, 1, ""}, HoursCase{23, 1, "It's closed in the night-time. It opens at 6:00 am."},
                      HoursCase{3, 1, "It's closed in the night-time. It opens at 6:00 am."}, HoursCase{23, 2, ""},
                      HoursCase{5, 3, ""}, HoursCase{6, 2, "It's closed in the day-time. It opens at 10:00 pm."},
                      HoursCase{21, 0, "It's closed in the day-time. It opens at 10:00 pm."}),
    [](const auto& info) {
        return "hour" + std::to_string(info.param.hour) + "open" + std::to_string(info.param.opening);
    });

TEST_F(PlayerActionsTest, aPersonTypeTheWorldLacksGivesNoAnswer) {
    Open("");
    SPlacedObject object;
    object.useText.Assign("base_nobody");
    SMapObjectType type;
    // Starts as false, so the test shows that an unknown person still gives the "No answer"
    // message and asks for no screen.
    bool silent = false;
    play.TalkAndContainers().TalkToObjectNpc(play.GridWorld().CurrentMap(), &object, type, silent);
    EXPECT_EQ(lastMessage(), "No answer");
    EXPECT_EQ(play.ObjectEvents().PendingScreen(), 0u);
}

TEST_F(PlayerActionsTest, aContainerGoesToTheInventoryWithItsObjectAndMap) {
    Open("");
    SItemList* chest = play.GridWorld().CurrentMap()->AddItemList();
    ASSERT_NE(chest, nullptr);
    SPlacedObject object;
    object.containerId = uint8_t(chest->m_id);
    EXPECT_EQ(play.TalkAndContainers().OpenContainer(*play.GridWorld().CurrentMap(), object),
              uint32_t(kInventoryScreen));
    // The words handed to the inventory: 0 in word 0 for a container, then the list, the object
    // and the map; the floor pile below puts 1 in word 0 instead.
    EXPECT_EQ(play.Words()[0], 0u);
    EXPECT_EQ(play.Words()[1], reinterpret_cast<uintptr_t>(chest));
    EXPECT_EQ(play.Words()[2], reinterpret_cast<uintptr_t>(&object));
    EXPECT_EQ(play.Words()[3], reinterpret_cast<uintptr_t>(play.GridWorld().CurrentMap()));
    EXPECT_TRUE(play.KeptOnStack());

    // An id the map does not hold opens nothing.
    play.KeepOnStack(false);
    // Clears the flag and the pending screen left by the first open, so that the second call's
    // results are its own.
    play.ObjectEvents().TakePendingScreen();
    // Only one list was added to the map, so this id names none.
    object.containerId = 200;
    EXPECT_EQ(play.TalkAndContainers().OpenContainer(*play.GridWorld().CurrentMap(), object), 0u);
    EXPECT_FALSE(play.KeptOnStack());
}

TEST_F(PlayerActionsTest, theFloorPileOpensWithTheBagAndANewPileWhereNoneLay) {
    Open("");
    EXPECT_EQ(play.TalkAndContainers().OpenFloorPile(), uint32_t(kInventoryScreen));
    EXPECT_EQ(play.Words()[0], 1u);
    EXPECT_NE(play.Words()[1], 0u) << "a new pile in the player's cell";
    EXPECT_EQ(play.Words()[3], reinterpret_cast<uintptr_t>(play.GridWorld().CurrentMap()));
}

// Crime 250: 25 days in prison, three attributes and three skills down by one, the crime cleared.
TEST_F(PlayerActionsTest, aLongSentenceLowersThreeAttributesAndThreeSkills) {
    Open("");
    SPlayer& player = game.Player();
    // All attributes at 10 and all skills at 5, so each point lowered counts once and the sums
    // below come to exactly three of each.
    for (uint32_t a = 1; a <= 5; ++a) player.SetBaseAttribute(a, 10);
    for (uint32_t s = 1; s <= 20; ++s) player.SetBaseSkill(s, 5);
    player.AddCrime(250);
    play.Prison().SetPrison();
    // Read after SetPrison and before the sentence, so the difference is what serving alone takes
    // away.
    int32_t skillsBefore[21] = {};
    for (uint32_t s = 1; s <= 20; ++s) skillsBefore[s] = player.SkillValue(s);
    const uint32_t before = play.ClockWeather().Minutes();
    play.Prison().ServeSentence();
    EXPECT_FALSE(play.Prison().IsInPrison());
    // Twenty-five days is 600 hours, 36,000 minutes.
    EXPECT_EQ(play.ClockWeather().Minutes(), before + 600 * 60);
    int attributes = 0, skills = 0;
    for (uint32_t a = 1; a <= 5; ++a) attributes += 10 - int(player.BaseAttribute(a));
    for (uint32_t s = 1; s <= 20; ++s) skills += skillsBefore[s] - player.SkillValue(s);
    EXPECT_EQ(attributes, 3);
    EXPECT_EQ(skills, 3);
    EXPECT_EQ(player.Crime(), 0u);
    // rfind at position 0 checks only that the message begins with this text; the rest of it names
    // what was lowered.
    EXPECT_EQ(lastMessage().rfind("You have served your sentence. Your ", 0), 0u) << lastMessage();
}

// The regression: a sentence that lowers Endurance and Intelligence left the points above the
// maxima those hold up ("Hp 60/56"), the inn's bonus included.
TEST_F(PlayerActionsTest, aSentenceLeavesThePointsWithinTheLoweredMaxima) {
    Open("");
    SPlayer& player = game.Player();
    // Only Endurance and Intelligence can drop, and a long sentence lowers three attributes.
    for (uint32_t a = 1; a <= 5; ++a) player.SetBaseAttribute(a, 1);
    // Raised so that these two can be lowered by one each; the assertions below check that they
    // were, before checking HP and mana against the new maxima.
    player.SetBaseAttribute(kEndurance, 15);
    player.SetBaseAttribute(kIntelligence, 16);
    player.SetHp(player.GetMaxHp() * 5 / 4, false);
    player.SetMana(player.GetMaxMana() * 5 / 4, false);
    player.AddCrime(250);
    play.Prison().SetPrison();
    play.Prison().ServeSentence();
    ASSERT_EQ(player.BaseAttribute(kEndurance), 14u);
    ASSERT_EQ(player.BaseAttribute(kIntelligence), 15u);
    EXPECT_EQ(player.Hp(), player.GetMaxHp());
    EXPECT_EQ(player.Mana(), player.GetMaxMana());
}

// The regression: with a single skill left to lower, the sentence ends all the same.
TEST_F(PlayerActionsTest, aSentenceEndsWhenLittleIsLeftToLower) {
    Open("");
    SPlayer& player = game.Player();
    // Every attribute at 1 and only skill 3 above 0: the sentence lowers only that skill, leaves
    // every attribute as it was, and still ends.
    for (uint32_t a = 1; a <= 5; ++a) player.SetBaseAttribute(a, 1);
    for (uint32_t s = 1; s <= 20; ++s) player.SetBaseSkill(s, 0);
    player.SetBaseSkill(3, 1);
    player.AddCrime(300);
    play.Prison().ServeSentence();
    EXPECT_EQ(player.SkillValue(3), 0);
    for (uint32_t a = 1; a <= 5; ++a) EXPECT_EQ(player.BaseAttribute(a), 1u);
}

TEST_F(PlayerActionsTest, noPrisonNearbyLeavesThePlayerFree) {
    Open("");
    // With no prison nearby the player is told so and never counts as being in prison.
    play.Prison().SendToPrison("");
    EXPECT_EQ(lastMessage(), "There's no prison nearby - you're free - at least for a while.");
    EXPECT_FALSE(play.Prison().IsInPrison());
}

}  // namespace

}  // namespace player_actions_test
