#pragma once
// A fight in a crowd, shared by the monster-turn benchmarks and the tests that check what a turn
// does and what a fight frame draws: about 60 hostile creatures, one in every other cell within 5 of the player, in an
// open 35 x 35 cave at 800x600.
#include <string>

#include "app/feldmar2.h"
#include "bench/sample_world_start.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"
#include "support/map_fixture.h"

namespace crowd_fight {

constexpr ScreenMode kLargeScreenMode = ScreenMode::k800x600;
constexpr int kMiddle = 17;
constexpr int kReach = 5;  // an 11 x 11 block round the player, less the player's cell: 120 places

// Walls round an open 35 x 35 cave with the start in its middle.
inline std::string CaveLevel() {
    std::string level =
        "floor base_stone\ncell # centre=base_brick\ncell . floor=base_stone\n"
        "cell S floor=base_stone centre=base_position centre-id=1 centre-extra=2\ncells 0 0\n";
    for (int y = 0; y < SGridWorld::kGridSize; ++y) {
        for (int x = 0; x < SGridWorld::kGridSize; ++x) {
            const bool edge = x == 0 || y == 0 || x == SGridWorld::kGridSize - 1 || y == SGridWorld::kGridSize - 1;
            level += edge ? '#' : (x == kMiddle && y == kMiddle ? 'S' : '.');
        }
        level += '\n';
    }
    return level + "end\nobject 1 base_start\n";
}

// The crowd placed afresh round the player, every creature aggressive.
inline void FillCrowd(PlayDriver& driver) {
    SGameData& game = driver.Game();
    SStateGame& play = driver.Play();
    if (game.Tables().monsters.FindMonster("base_brute") == nullptr)
        game.Tables().monsters.Add(MakeMapMonster("base_brute", 500));
    SMonster* brute = game.Tables().monsters.FindMonster("base_brute");
    SMap& map = *play.GridWorld().CurrentMap();
    while (map.Creatures().Count() > 0) {
        SCreature& creature = *map.Creatures()[0];
        play.RemoveCreatureFromCell(map, creature);
        map.RemoveCreature(creature.id);
    }
    play.MonsterTurns().Clear(true);
    for (int y = kMiddle - kReach; y <= kMiddle + kReach; ++y)
        for (int x = kMiddle - kReach; x <= kMiddle + kReach; ++x) {
            if ((x + y) % 2 != 0 || (x == kMiddle && y == kMiddle)) continue;
            SCreature* creature = map.AddCreature(brute, uint8_t(x), uint8_t(y));
            if (creature == nullptr) continue;
            creature->state = SCreature::kAggressive;
            play.GridWorld().PlaceCreatureNear(map, *creature, x, y);
        }
    play.GridWorld().RenumberGrid();
    play.MonsterTurns().PlaceCreaturesInReach();
}

// The play driver in the crowded cave, in a home folder of its own.
class CrowdedCave {
public:
    bool Start(std::string& error) {
        if (!m_driver.Start(kLargeScreenMode, error) ||
            !m_driver.OpenWorld("BrimvaleCrowd", {{"base_room", "The crowded cave", CaveLevel()}}, error))
            return false;
        m_driver.Game().Player().SetFullHp(false);
        FillCrowd(m_driver);
        return true;
    }
    PlayDriver& Driver() { return m_driver; }

private:
    SBenchHome m_home;
    PlayDriver m_driver;  // made after the home, and gone before it
};

// Whether the crowd has finished its turn, and a new one is to be asked for.
inline bool TurnOver(SStateGame& play) {
    return play.MonsterTurns().Acting().empty() && !play.MonsterTurns().PassRequested();
}

// The crowd ready for a new turn: none acting, none asked for, every creature's sprite at rest.
inline void ReadyTurn(SStateGame& play) {
    play.MonsterTurns().Clear(true);
    play.MonsterTurns().RequestPass(false);
    for (int i = 0; i < play.GridWorld().CurrentMap()->Creatures().Count(); ++i)
        play.GridWorld().CurrentMap()->Creatures()[i]->displayTimer = 0;
}

// The turn's start: the creatures collected, their actions decided, the steps chosen and the walks
// started.
inline void StartTurn(SStateGame& play) { play.MonsterTurns().StartTurn(false, play.Place().X(), play.Place().Y()); }

// A new turn of the crowd placed afresh, for the ticks of a turn once the last one is over.
inline void StartFreshTurn(PlayDriver& driver) {
    FillCrowd(driver);
    driver.Play().MonsterTurns().RequestPass(false);
    StartTurn(driver.Play());
}

// One play-screen frame of the fight, a new turn asked for when the last is over. The player is
// healed before every frame: the crowd's blows kill within a few turns, and the game-over screen
// that follows does next to nothing in a frame.
inline void FightFrame(PlayDriver& driver) {
    if (TurnOver(driver.Play())) driver.Play().MonsterTurns().RequestPass();
    driver.Game().Player().SetFullHp(false);
    driver.Frame();
}

}  // namespace crowd_fight
