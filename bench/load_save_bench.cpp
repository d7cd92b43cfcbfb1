// The load and save screen at 800x600 on the sample world (setups/load_save.h): entering it with
// four saved games (their summaries read, the rows laid out and the screen drawn; left again after
// each entry), saving the game to a slot, and loading a slot back into the play screen. Against
// memset of the whole 800 x 584 screen in the same run (BM_MemsetPlayScreen). Read the times as
// well as the ratios: an entry should take under 20 ms, a save and a load under 100 ms each.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/load_save.h"

namespace {

using namespace load_save;

template <class Body>
void withFourSaves(benchmark::State& state, Body body) {
    FourSaves saves;
    std::string error;
    if (!saves.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    body(saves);
}

void BM_LoadSaveScreenEnterWithFourSaves(benchmark::State& state) {
    withFourSaves(state, [&](FourSaves& saves) {
        SStateLoadSave& screen = saves.Screen();
        for (auto _ : state) {
            EnterScreen(screen);
            screen.Leave();
        }
    });
}

void BM_LoadSaveSaveASlot(benchmark::State& state) {
    withFourSaves(state, [&](FourSaves& saves) {
        std::string error;
        for (auto _ : state)
            if (!SaveSlot(saves, error)) state.SkipWithError(error.c_str());
    });
}

void BM_LoadSaveLoadASlot(benchmark::State& state) {
    withFourSaves(state, [&](FourSaves& saves) {
        std::string error;
        for (auto _ : state)
            if (!LoadSlot(saves, error)) state.SkipWithError(error.c_str());
    });
}

}  // namespace

BENCHMARK(BM_LoadSaveScreenEnterWithFourSaves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveSaveASlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveLoadASlot)->Unit(benchmark::kMillisecond);
