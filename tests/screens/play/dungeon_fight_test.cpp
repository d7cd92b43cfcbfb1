// A fight in the sample world's dungeon, played through the driver: down the cellar's stairs, the
// brute walks up and strikes, the player's held attack strikes back until the brute dies and
// leaves its loot; and a brute too strong for the player ends the game on the death screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/feldmar2.h"
#include "data/effects/effect_list.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "data/player/player.h"
#include "data/spells/spell_table.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace dungeon_fight_test {

namespace {

constexpr uint32_t kEast = 270;

// The shot without its top `rows` rows, where the fight's words stand.
ViewShot Below(const ViewShot& shot, int rows) {
    ViewShot below = shot;
    below.height = shot.height - rows;
    below.pixels.erase(below.pixels.begin(), below.pixels.begin() + std::ptrdiff_t(rows) * shot.width);
    return below;
}

class DungeonFightTest : public SampleWorldPlayTest {
protected:
    // Only the brute is left in the dungeon, standing two cells east of the player.
    SCreature* BruteAlone() {
        SMap& map = *Play().GridWorld().CurrentMap();
        SCreature* brute = nullptr;
        for (int i = map.Creatures().Count() - 1; i >= 0; --i) {
            SCreature* creature = map.Creatures()[i];
            if (std::string(creature->monster->m_name.Text()) == "base_dungeonbrute") {
                brute = creature;
                continue;
            }
            Play().RemoveCreatureFromCell(map, *creature);
            map.RemoveCreature(creature->id);
        }
        return brute;
    }
    // Where the creature stands on the grid; false when it is gone.
    bool Locate(uint8_t id, int& x, int& y) {
        for (y = 0; y < SGridWorld::kGridSize; ++y)
            for (x = 0; x < SGridWorld::kGridSize; ++x)
                if (const SMapCell* cell = Play().GridWorld().GetCell(x, y);
                    cell && (cell->creatures[0] == id || cell->creatures[1] == id))
                    return true;
        return false;
    }

    // The dungeon with the brute alone in it, come up to the player; null when it does not.
    SCreature* BruteWalkedUp() {
        if (!GoDownToTheDungeon()) return nullptr;
        SCreature* brute = BruteAlone();
        return brute != nullptr && WalksUp(brute->id) ? brute : nullptr;
    }
    // The creature comes up to the player, who faces it, before the player strikes; false when
    // it does not.
    bool WalksUp(uint8_t id) {
        Play().Place().SetHeading(kEast);
        for (int frame = 0; frame < 400; ++frame) {
            m_driver->Frame();
            int x = 0, y = 0;
            if (Locate(id, x, y) && x == Play().Place().X() + 1 && y == Play().Place().Y()) return true;
            if (!Play().IsBusy()) Play().MonsterTurns().RequestPass();
        }
        return false;
    }
};

TEST_F(DungeonFightTest, theHeldAttackKillsTheBruteWhichLeavesItsLoot) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr) << "the brute walked up";
    const uint8_t id = brute->id;
    PlayDriver& driver = *m_driver;
    int x = 0, y = 0;
    driver.Hold(kActionAttack);
    int frames = 0;
    for (; frames < 6000 && Locate(id, x, y); ++frames) {
        Game().Player().ChangeHp(100, false);
        // A blow that infects the player says so in a box, which the player closes to fight on.
        if (driver.OpenDialogKind() == "message") driver.Press(kActionUse);
        driver.Frame();
    }
    driver.Release();
    EXPECT_FALSE(Locate(id, x, y)) << "the brute died after " << frames << " frames";
    const SMapCell* cell = Play().GridWorld().GetCell(Play().Place().X() + 1, Play().Place().Y());
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->containerId, 0) << "its loot lies where it died";
}

// The regression: a fight showed no words, and a monster that died just vanished. Each blow
// that lands says what it did at the top of the view in the frame it lands, a kill says so with
// the experience it earned, and the words go after a few seconds.
TEST_F(DungeonFightTest, eachBlowSaysWhatItDidInTheViewTheMomentItLands) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr) << "the brute walked up";
    const uint8_t id = brute->id;
    PlayDriver& driver = *m_driver;
    driver.RunUntilIdle(200);
    ASSERT_FALSE(Play().View().FightNotice().Shown());
    const int rows = 12;
    ViewShot before = ShootView(driver).Top(rows);
    driver.Press(kActionAttack);
    int frames = 0;
    for (; frames < 200 && !Play().View().FightNotice().Shown(); ++frames) {
        before = ShootView(driver).Top(rows);
        driver.Frame();
    }
    ASSERT_TRUE(Play().View().FightNotice().Shown()) << "no words after " << frames << " frames";
    const std::string& words = Play().View().FightNotice().Text();
    EXPECT_TRUE(words.rfind("You hit the Cave brute for ", 0) == 0 || words == "You miss the Cave brute.") << words;
    const ViewShot landed = ShootView(driver).Top(rows);
    landed.Keep("blow_lands");
    EXPECT_GT(Difference(before, landed).count, 50) << "the words show in the frame of the blow";
    // The words go once they have stood their time.
    for (int i = 0; i < 400 && Play().View().FightNotice().Shown(); ++i) driver.Frame();
    EXPECT_FALSE(Play().View().FightNotice().Shown());

    const uint32_t xp = Game().Player().Xp();
    brute->hp = 1;
    std::string last;
    int x = 0, y = 0;
    for (int blow = 0; blow < 20 && Locate(id, x, y); ++blow) {
        Game().Player().ChangeHp(100, false);
        if (driver.OpenDialogKind() == "message") driver.Press(kActionUse);
        driver.Press(kActionAttack);
        driver.RunUntilIdle(200);
        last = Play().View().FightNotice().Text();
    }
    EXPECT_NE(last.find("The Cave brute is dead."), std::string::npos) << last;
    EXPECT_NE(last.find("You have received " + std::to_string(Game().Player().Xp() - xp) + " xp."), std::string::npos)
        << last;
}

// The regression: Stone skin, a spell on the caster with no effect to show, passed unseen.
TEST_F(DungeonFightTest, castingStoneSkinSaysSoInTheView) {
    ASSERT_TRUE(GoDownToTheDungeon());
    BruteAlone();
    ASSERT_TRUE(m_driver->RunUntilIdle(200));
    const SSpellType* stoneSkin = Game().Tables().spells.FindSpell("base_spellstoneskin");
    ASSERT_NE(stoneSkin, nullptr);
    const ViewShot before = RedrawView(*m_driver).Top(12);
    Play().Combat().CastSpell(*stoneSkin, 10, false, 0, 0, 0);
    m_driver->Frame();
    EXPECT_EQ(Play().View().FightNotice().Text(), "You cast Stone skin.");
    const ViewShot after = ShootView(*m_driver).Top(12);
    EXPECT_GT(Difference(before, after).count, 50) << "the words show at the top of the view";
}

// The regression: the brute's blows took hit points with nothing to say who struck or how hard.
// Each blow strikes a little harder than the last, so that every one shows words of its own.
TEST_F(DungeonFightTest, theBrutesBlowsOnThePlayerAreToldTheMomentTheyLand) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr) << "the brute walked up";
    brute->monster->m_effects.Assign(SEffectList());
    PlayDriver& driver = *m_driver;
    SPlayer& player = Game().Player();
    const int rows = 12;
    int told = 0;
    for (int frame = 0; frame < 3000 && told < 3; ++frame) {
        brute->monster->m_stats[kStatDamageMin] = brute->monster->m_stats[kStatDamageMax] = uint16_t(20 + told);
        player.ChangeHp(100, false);
        const int32_t hpBefore = player.Hp();
        const ViewShot before = ShootView(driver).Top(rows);
        driver.Frame();
        if (!Play().IsBusy()) Play().MonsterTurns().RequestPass();
        if (player.Hp() >= hpBefore) continue;
        ++told;
        // Blows in quick succession stand as lines below each other: the newest is the last.
        const std::string& words = Play().View().FightNotice().Text();
        const std::string blow = "The Cave brute hits you for " + std::to_string(hpBefore - player.Hp()) + ".";
        EXPECT_EQ(words.substr(words.rfind('\r') + 1), blow) << words;
        const ViewShot landed = ShootView(driver).Top(rows);
        if (told == 1) landed.Keep("monster_blow_lands");
        EXPECT_GT(Difference(before, landed).count, 50) << "the words show in the frame of blow " << told;
    }
    EXPECT_EQ(told, 3) << "the brute struck";
}

TEST_F(DungeonFightTest, aMonstersMissIsToldInTheView) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr);
    m_driver->RunUntilIdle(200);
    const ViewShot before = RedrawView(*m_driver).Top(12);
    Play().Combat().TellMonsterBlow(*brute, 0);
    m_driver->Frame();
    EXPECT_EQ(Play().View().FightNotice().Text(), "The Cave brute misses you.");
    EXPECT_GT(Difference(before, ShootView(*m_driver).Top(12)).count, 50);
}

// The regression: a swing with nothing ahead to strike showed no sign that it had struck nothing.
TEST_F(DungeonFightTest, aSwingAtNothingSaysSoInTheViewTheMomentItLands) {
    ASSERT_TRUE(GoDownToTheDungeon());
    SMap& map = *Play().GridWorld().CurrentMap();
    for (int i = map.Creatures().Count() - 1; i >= 0; --i) {
        SCreature* creature = map.Creatures()[i];
        Play().RemoveCreatureFromCell(map, *creature);
        map.RemoveCreature(creature->id);
    }
    PlayDriver& driver = *m_driver;
    driver.RunUntilIdle(200);
    ASSERT_FALSE(Play().View().FightNotice().Shown());
    ViewShot before = ShootView(driver).Top(12);
    driver.Press(kActionAttack);
    for (int frames = 0; frames < 200 && !Play().View().FightNotice().Shown(); ++frames) {
        before = ShootView(driver).Top(12);
        driver.Frame();
    }
    EXPECT_EQ(Play().View().FightNotice().Text(), "There is nothing to hit.");
    const ViewShot landed = ShootView(driver).Top(12);
    landed.Keep("swing_at_nothing");
    EXPECT_GT(Difference(before, landed).count, 50) << "the words show in the frame of the blow";
}

// The regression: the kill's words were wiped by "There is nothing to hit." when the player swung
// again a moment after, before they had been read. A swing at nothing joins the words still shown.
TEST_F(DungeonFightTest, aSwingAtNothingRightAfterAKillLeavesTheKillToRead) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr) << "the brute walked up";
    PlayDriver& driver = *m_driver;
    driver.RunUntilIdle(200);
    brute->hp = 1;
    driver.Press(kActionAttack);
    const auto words = [&] { return Play().View().FightNotice().Text(); };
    for (int frame = 0; frame < 400 && words().find("is dead.") == std::string::npos; ++frame) driver.Frame();
    ASSERT_NE(words().find("The Cave brute is dead."), std::string::npos) << words();
    // Past the moment in which words join of themselves, yet well before the kill's words go.
    const uint32_t killed = platform::TickCount();
    for (int frame = 0; frame < 2000 && platform::TickCount() - killed < SFightNotice::kFreshTicks + 100; ++frame)
        driver.Frame();
    ASSERT_TRUE(Play().View().FightNotice().Shown());
    for (int swing = 0; swing < 2; ++swing) {
        driver.Press(kActionAttack);
        for (int frame = 0; frame < 400 && words().find("nothing to hit") == std::string::npos; ++frame) driver.Frame();
    }
    EXPECT_EQ(words().find("The Cave brute is dead."), 0u) << words();
    const std::string nothing = "There is nothing to hit.";
    EXPECT_EQ(words().rfind(nothing), words().size() - nothing.size()) << words();
    EXPECT_EQ(words().find(nothing), words().rfind(nothing)) << "a second swing adds no second line: " << words();
}

// The regression: a spell that struck a monster said nothing, and a kill by Burning hand passed
// with no word of the death or the experience it earned. A spell's blow is told as a weapon's is.
TEST_F(DungeonFightTest, aSpellsBlowAndTheKillItMakesAreToldInTheView) {
    SCreature* brute = BruteWalkedUp();
    ASSERT_NE(brute, nullptr) << "the brute walked up";
    const SSpellType* burningHand = Game().Tables().spells.FindSpell("base_spellburninghand");
    ASSERT_NE(burningHand, nullptr);
    const uint8_t id = brute->id;
    PlayDriver& driver = *m_driver;
    driver.RunUntilIdle(200);
    const uint32_t xp = Game().Player().Xp();
    brute->monster->m_stats[kStatMaxHitPoints] = 1000;
    for (bool kills : {false, true}) {
        // The words of the last cast gone first.
        for (int frame = 0; frame < 200 && Play().View().FightNotice().Shown(); ++frame) driver.Frame();
        brute->hp = kills ? 1 : 1000;
        const int32_t hpBefore = brute->hp;
        const ViewShot before = RedrawView(driver).Top(12);
        Play().Combat().CastSpell(*burningHand, 10, false, 0, 0, 0);
        std::string words;
        int x = 0, y = 0;
        for (int frame = 0; frame < 200 && words.find("Your Burning hand hits") == std::string::npos; ++frame) {
            driver.Frame();
            words = Play().View().FightNotice().Text();
        }
        const std::string hit = kills ? "Your Burning hand hits the Cave brute for "
                                      : "Your Burning hand hits the Cave brute for " +
                                            std::to_string(hpBefore - brute->hp) + ".";
        EXPECT_NE(words.find(hit), std::string::npos) << words;
        EXPECT_GT(Difference(before, ShootView(driver).Top(12)).count, 50) << "the words show in the frame they come";
        if (!kills) continue;
        EXPECT_FALSE(Locate(id, x, y));
        EXPECT_NE(words.find("The Cave brute is dead."), std::string::npos) << words;
        EXPECT_NE(words.find("You have received " + std::to_string(Game().Player().Xp() - xp) + " xp."),
                  std::string::npos)
            << words;
    }
}

// The regression: a monster killed vanished in the frame of the blow. It stays on show where it
// stood, in its dying pose, for a moment after the kill has taken it from the map, and then it goes.
TEST_F(DungeonFightTest, aKilledMonsterIsSeenToFallBeforeItIsGone) {
    const SSpellType* burningHand = nullptr;
    for (bool bySpell : {false, true}) {
        SCreature* brute = BruteWalkedUp();
        ASSERT_NE(brute, nullptr) << "the brute walked up";
        burningHand = Game().Tables().spells.FindSpell("base_spellburninghand");
        ASSERT_NE(burningHand, nullptr);
        PlayDriver& driver = *m_driver;
        driver.RunUntilIdle(200);
        const uint8_t id = brute->id;
        brute->hp = 1;
        if (bySpell)
            Play().Combat().CastSpell(*burningHand, 10, false, 0, 0, 0);
        else
            driver.Press(kActionAttack);
        int x = 0, y = 0;
        for (int frame = 0; frame < 200 && Locate(id, x, y); ++frame) driver.Frame();
        ASSERT_FALSE(Locate(id, x, y)) << "the brute died";
        // A few frames on, the blow's own pictures (the swing, the flame) are done.
        driver.Frames(4);
        const ViewShot dying = ShootView(driver);
        dying.Keep(bySpell ? "dying_by_spell" : "dying_by_blow");
        driver.RunUntilIdle(200);
        driver.Frames(4);
        const ViewShot gone = ShootView(driver);
        // Below the fight's words, only the brute is left to tell the two apart.
        const int words = dying.height / 4;
        EXPECT_GT(Difference(Below(dying, words), Below(gone, words)).count, 200) << (bySpell ? "by spell" : "by blow");
    }
}

// The regression: a monster walking between cells was put back in its slot at the cell's edge
// whenever the creatures near the player were placed again (the player's own step does that); the
// rest of its walk then carried it across a cell at every frame, out of sight and back. A turn takes
// a monster one cell on, whatever else places the creatures meanwhile.
TEST_F(DungeonFightTest, aMonsterWalksOneCellATurnWhileTheCreaturesArePlacedAgain) {
    ASSERT_TRUE(GoDownToTheDungeon());
    SCreature* brute = BruteAlone();
    ASSERT_NE(brute, nullptr);
    PlayDriver& driver = *m_driver;
    driver.RunUntilIdle(200);
    int x = 0, y = 0;
    ASSERT_TRUE(Locate(brute->id, x, y));
    ASSERT_GT(std::abs(x - Play().Place().X()), 2) << "the brute starts a few cells off";
    int walked = 0;
    for (int turn = 0; turn < 3; ++turn) {
        Play().MonsterTurns().RequestPass();
        driver.Frame();
        for (int frame = 0; frame < 200 && Play().IsBusy(); ++frame) {
            Play().MonsterTurns().PlaceCreaturesInReach();
            driver.Frame();
        }
        int nx = 0, ny = 0;
        ASSERT_TRUE(Locate(brute->id, nx, ny));
        EXPECT_LE(std::max(std::abs(nx - x), std::abs(ny - y)), 1) << "turn " << turn << " from " << x << "," << y;
        walked += nx != x || ny != y ? 1 : 0;
        x = nx;
        y = ny;
    }
    EXPECT_GT(walked, 0) << "the brute walked";
}

TEST_F(DungeonFightTest, aBruteTooStrongEndsTheGameOnTheDeathScreen) {
    ASSERT_TRUE(GoDownToTheDungeon());
    SCreature* brute = BruteAlone();
    ASSERT_NE(brute, nullptr);
    brute->monster->m_stats[kStatDamageMin] = brute->monster->m_stats[kStatDamageMax] = 400;
    uint32_t next = 0;
    for (int frame = 0; frame < 3000 && next == 0; ++frame) {
        next = m_driver->Frame();
        if (!Play().IsBusy()) Play().MonsterTurns().RequestPass();
    }
    EXPECT_EQ(next, uint32_t(kDeathScreen));
}

}  // namespace

}  // namespace dungeon_fight_test
