// The townspeople's tick in the middle of Eastbrook at 800x600 (setups/village_persons.h), every
// person in view walked about inside its zone. Its baseline is BM_MemsetScreen800x600
// (weather_frame_bench.cpp), in the same run. The tick runs once a frame; read tick / memset, and
// keep it a small share of the 30 ms frame.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/village_persons.h"

namespace {

using namespace village_persons;

void BM_TickPersonsInTheVillage(benchmark::State& state) {
    SSampleWorldSession session;
    std::string error;
    if (!StartInTheVillage(session, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    SStateGame& play = session.Driver().Play();
    state.counters["persons"] = double(play.Persons().All().size());
    for (auto _ : state) play.Persons().Tick();
}

}  // namespace

BENCHMARK(BM_TickPersonsInTheVillage);
