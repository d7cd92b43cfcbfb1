// A monster turn in a crowd (setups/crowd_fight.h): about 60 hostile creatures within 7 cells of
// the player in an open cave at 800x600. BM_MonsterTurnStart measures the turn's start (collecting,
// deciding, choosing the steps and starting the walks), BM_MonsterTurnTick one frame of the turn,
// and BM_PlayFrameFight a whole play-screen frame while the crowd walks and strikes. Read the first
// two against the frame interval of 30 ms, the third against the full-screen memset baseline in
// the same run (BM_MemsetPlayScreen): within 20 times.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/crowd_fight.h"

namespace {

using namespace crowd_fight;

template <typename Body>
void inCave(benchmark::State& state, Body body) {
    CrowdedCave cave;
    std::string error;
    if (!cave.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    PlayDriver& driver = cave.Driver();
    state.counters["creatures"] = double(driver.Play().GridWorld().CurrentMap()->Creatures().Count());
    body(driver);
}

void BM_MonsterTurnStart(benchmark::State& state) {
    inCave(state, [&](PlayDriver& driver) {
        SStateGame& play = driver.Play();
        for (auto _ : state) {
            state.PauseTiming();
            ReadyTurn(play);
            state.ResumeTiming();
            StartTurn(play);
            benchmark::DoNotOptimize(play.MonsterTurns().Acting().size());
        }
    });
}

void BM_MonsterTurnTick(benchmark::State& state) {
    inCave(state, [&](PlayDriver& driver) {
        SStateGame& play = driver.Play();
        for (auto _ : state) {
            if (play.MonsterTurns().Acting().empty()) {
                state.PauseTiming();
                StartFreshTurn(driver);
                state.ResumeTiming();
            }
            play.MonsterTurns().Tick();
        }
    });
}

void BM_PlayFrameFight(benchmark::State& state) {
    inCave(state, [&](PlayDriver& driver) {
        for (auto _ : state) FightFrame(driver);
    });
}

}  // namespace

BENCHMARK(BM_MonsterTurnStart);
BENCHMARK(BM_MonsterTurnTick);
BENCHMARK(BM_PlayFrameFight);
