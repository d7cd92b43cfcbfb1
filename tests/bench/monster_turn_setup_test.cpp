// The monster-turn benchmarks' set-ups do the work they claim: a turn's start sets the crowd
// acting with walks begun, and every tick of the turns that follow moves the turn on, rather than
// waiting on something only a frame would finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "bench/setups/crowd_fight.h"

namespace monster_turn_setup_test {

namespace {

using namespace crowd_fight;

class MonsterTurnBenchSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_cave.Start(error)) << error;
    }
    CrowdedCave m_cave;
};

// What a tick may change of the turn: each acting creature's action, walk and place.
using TurnState = std::vector<std::tuple<SCreature*, int, int32_t, int, int, int32_t, int32_t, uint32_t>>;

TurnState StateOf(const SStateGame& play) {
    TurnState state;
    for (const auto& record : play.MonsterTurns().Acting())
        state.emplace_back(record->creature, record->action, record->remaining, record->currentX, record->currentY,
                           record->stepX, record->stepY, record->creature->state);
    return state;
}

TEST_F(MonsterTurnBenchSetupTest, aTurnsStartSetsTheCrowdActingWithWalksBegun) {
    SStateGame& play = m_cave.Driver().Play();
    const int creatures = play.GridWorld().CurrentMap()->Creatures().Count();
    ASSERT_GE(creatures, 50);
    ReadyTurn(play);
    StartTurn(play);
    const auto& acting = play.MonsterTurns().Acting();
    EXPECT_GE(int(acting.size()), creatures / 2);
    EXPECT_GT(std::count_if(acting.begin(), acting.end(),
                            [](const auto& record) { return SActingMonster::Walks(record->action); }),
              0);
}

TEST_F(MonsterTurnBenchSetupTest, everyTickMovesTheTurnOn) {
    PlayDriver& driver = m_cave.Driver();
    SStateGame& play = driver.Play();
    int idleTicks = 0, turns = 0;
    for (int tick = 0; tick < 300; ++tick) {
        if (play.MonsterTurns().Acting().empty()) {
            StartFreshTurn(driver);
            ++turns;
        }
        const TurnState before = StateOf(play);
        play.MonsterTurns().Tick();
        idleTicks += StateOf(play) == before;
    }
    EXPECT_GE(turns, 3);
    EXPECT_EQ(idleTicks, 0);
}

}  // namespace

}  // namespace monster_turn_setup_test
