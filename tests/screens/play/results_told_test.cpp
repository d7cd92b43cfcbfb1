// Every result of the player's acts is told in words the moment it happens: a touch spell with
// nothing in reach, a potion drunk from the chooser, a teleport with the place it leads to, a key
// a lock keeps, and a blow from an attacker out of the view with the side it came from. Each row
// plays its event in the sample world's dungeon through the real play screen and reads what the
// screen then tells: the words at the top of the view, or the message box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "data/player/player.h"
#include "data/spells/spell_table.h"
#include "screens/play/sample_world_play.h"
#include "screens/play/travel_fade.h"
#include "tools/sampledata/sample_afflictions.h"

namespace results_told_test {

namespace {

constexpr uint32_t kNorth = 0, kSouth = 180, kEast = 270;

class ResultsToldTest : public SampleWorldPlayTest {
public:
    // What the screen tells now: the view's words, then the open box's text.
    std::string ToldNow() { return Play().View().FightNotice().Text() + "\n" + m_driver->OpenMessageText(); }
    SCreature* Archer() {
        SMap& map = *Play().GridWorld().CurrentMap();
        for (int i = 0; i < map.Creatures().Count(); ++i)
            if (std::string(map.Creatures()[i]->monster->m_name.Text()) == "base_dungeonarcher")
                return map.Creatures()[i];
        return nullptr;
    }
    void Stand(int x, int y, uint32_t heading) {
        Play().Place().SetCell(x, y);
        Play().Place().SetHeading(heading);
    }
    void Give(const char* type) {
        const SItemType* item = Game().Tables().items.FindItemType(type);
        ASSERT_NE(item, nullptr) << type;
        Game().Player().AddOwnedItem(std::make_unique<SItem>(*item));
    }

    // The events.
    void Cast(const char* name) {
        // The hall runs on east for more cells than a spell flies, once the brute is out of it.
        SMap& map = *Play().GridWorld().CurrentMap();
        while (map.Creatures().Count() > 0) {
            SCreature& creature = *map.Creatures()[0];
            Play().RemoveCreatureFromCell(map, creature);
            map.RemoveCreature(creature.id);
        }
        Stand(10, 14, kEast);
        const SSpellType* spell = Game().Tables().spells.FindSpell(name);
        ASSERT_NE(spell, nullptr) << name;
        Play().Combat().QueueSpellMissile(*spell, 20);
        m_driver->RunUntilIdle(400);
    }
    void CastBurningHandAlongTheHall() { Cast("base_spellburninghand"); }
    void TouchTheEmptyHall() { Cast("base_spelldrainhealth"); }
    void Drink(const char* type) {
        // The chooser opens on its first row: the potion drunk is the only one carried.
        SPlayer& player = Game().Player();
        for (int i = player.Pack().Count() - 1; i >= 0; --i)
            if (player.Pack().At(i)->m_type->m_class == kItemPotion) player.RemoveOwnedItem(player.Pack().At(i));
        Give(type);
        Play().Actions().OpenPotions();
        Play().OnCommand(SStateGame::kDrink);
        m_driver->Frame();
    }
    void DrinkFromTheChooser() { Drink("base_phealsmall"); }
    void DrinkHealingWhenHurt() {
        Game().Player().SetHp(2, false);
        Drink("base_phealsmall");
    }
    void DrinkPurityWithNothingToCure() { Drink(kPurityPotion); }
    void TeleportToEastbrook() {
        Play().Travel().TravelToPosition("base_eastbrookarrival", STravelFade::kTeleport);
        m_driver->RunUntilIdle(600);
        m_driver->Frame();
    }
    void OpenTheIronDoorWithItsKey() {
        Give("base_key_irondoor");
        Stand(27, 15, kSouth);  // the iron door is the cell south of the archer's room
        m_driver->Press(kActionUse);
        m_driver->Frames(3);
    }
    void StruckFrom(uint32_t heading) {
        SCreature* archer = Archer();
        ASSERT_NE(archer, nullptr);
        Stand(29, 15, heading);  // the archer stands one cell north
        Play().Combat().TellMonsterBlow(*archer, 3);
    }
    void StruckFromTheLeft() { StruckFrom(kEast); }
    void StruckFromBehind() { StruckFrom(kSouth); }
    void StruckInSight() { StruckFrom(kNorth); }
};

struct ToldRow {
    const char* name;
    void (ResultsToldTest::*event)();
    std::vector<std::string> words;  // each in what the screen tells, in this order
};

const ToldRow kTold[] = {
    {"aSpellThatFliesOutOfReach",
     &ResultsToldTest::CastBurningHandAlongTheHall,
     {"You cast Burning hand.", "Your Burning hand flies out of reach."}},
    {"aTouchSpellWithNothingInReach",
     &ResultsToldTest::TouchTheEmptyHall,
     {"You cast Drain health.", "Nothing stands close enough for Drain health to touch."}},
    {"aPotionFromTheChooser", &ResultsToldTest::DrinkFromTheChooser, {"You drink the Healing potion."}},
    {"aPotionThatHeals", &ResultsToldTest::DrinkHealingWhenHurt, {"You drink the Healing potion.", "You feel better."}},
    {"aPotionThatFindsNothingToDo",
     &ResultsToldTest::DrinkPurityWithNothingToCure,
     {"You drink the Purity potion.", "Nothing happens."}},
    {"aTeleport", &ResultsToldTest::TeleportToEastbrook, {"The magic carries you to Eastbrook."}},
    {"aKeyTheLockKeeps",
     &ResultsToldTest::OpenTheIronDoorWithItsKey,
     {"You unlock the door with an Iron key; it stays in the lock."}},
    {"aBlowFromTheLeftOutOfView", &ResultsToldTest::StruckFromTheLeft, {"Something hits you from the left for 3!"}},
    {"aBlowFromBehind", &ResultsToldTest::StruckFromBehind, {"Something hits you from behind for 3!"}},
    {"aBlowInSight", &ResultsToldTest::StruckInSight, {"The Goblin archer hits you for 3."}},
};

class ResultsToldCase : public ResultsToldTest, public ::testing::WithParamInterface<ToldRow> {};

TEST_P(ResultsToldCase, theResultIsToldTheMomentItHappens) {
    ASSERT_TRUE(GoDownToTheDungeon());
    m_driver->RunUntilIdle(200);
    (this->*GetParam().event)();
    const std::string told = ToldNow();
    size_t from = 0;
    for (const std::string& words : GetParam().words) {
        const size_t at = told.find(words, from);
        EXPECT_NE(at, std::string::npos) << "\"" << words << "\" in \"" << told << "\"";
        if (at != std::string::npos) from = at + words.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Play, ResultsToldCase, ::testing::ValuesIn(kTold),
                         [](const ::testing::TestParamInfo<ToldRow>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace results_told_test
