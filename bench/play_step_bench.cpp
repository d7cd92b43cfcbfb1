// One whole step of the player at 800x600 (30 ms frames, 4 movement ticks a step), frame by frame
// as the main loop runs them (setups/play_step.h): a walk across the driver's walled room, and a
// walk over the edge of the middle surface section, where the grid is filled again around the next
// section; and entering the full surface block (nine sections, both layers' records of every cell),
// which must fit in one 30 ms frame with room to spare. The baseline in the same run is memset of
// the whole screen (BM_MemsetPlayScreen); read step / memset, and compare the crossing with the
// plain walk.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/play_step.h"

namespace {

using namespace play_step;

template <class Body>
void inSession(benchmark::State& state, bool onSurface, Body body) {
    StepSession session;
    std::string error;
    if (!session.Start(onSurface, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    body(session.Driver());
}

void runSteps(benchmark::State& state, bool overSectionEdge) {
    inSession(state, overSectionEdge, [&](PlayDriver& driver) {
        for (auto _ : state) {
            state.PauseTiming();
            PlaceForStep(driver, overSectionEdge);
            state.ResumeTiming();
            Step(driver);
        }
    });
}

void BM_EnterSurfaceBlock(benchmark::State& state) {
    inSession(state, true, [&](PlayDriver& driver) {
        for (auto _ : state) EnterSurfaceBlock(driver);
    });
}

void BM_PlayStepWalk(benchmark::State& state) { runSteps(state, false); }
void BM_PlayStepOverSectionEdge(benchmark::State& state) { runSteps(state, true); }

}  // namespace

BENCHMARK(BM_PlayStepWalk);
BENCHMARK(BM_PlayStepOverSectionEdge);
BENCHMARK(BM_EnterSurfaceBlock);
