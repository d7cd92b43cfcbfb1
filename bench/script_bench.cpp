// Statements per second of a loop-free script of a few hundred statements
// (setups/script_rounds.h), against a memcpy of its image.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "setups/script_rounds.h"

namespace {

using namespace script_rounds;

void BM_ScriptStatements(benchmark::State& state) {
    RoundsScript rounds;
    for (auto _ : state) {
        if (!rounds.script.Execute()) state.SkipWithError("script failed");
    }
    state.SetItemsProcessed(state.iterations() * kRounds * kStatementsPerRound);
    state.counters["image_bytes"] = double(rounds.image.size());
}

void BM_MemcpyOfTheImage(benchmark::State& state) {
    const RoundsScript rounds;
    std::string out(rounds.image.size(), 0);
    for (auto _ : state) {
        std::memcpy(out.data(), rounds.image.data(), rounds.image.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations() * rounds.image.size()));
}

}  // namespace

BENCHMARK(BM_ScriptStatements);
BENCHMARK(BM_MemcpyOfTheImage);
