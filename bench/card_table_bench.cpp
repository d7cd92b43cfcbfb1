// The card table at 800x600 (setups/card_table.h): entering it (the 75 card pictures and the
// table's own loaded from the interface package, the controls laid, the hands dealt; left again
// after each entry so that every entry loads afresh), and a full redraw of the table with both
// hands dealt, each against a memset of the whole 800 x 584 screen in the same run
// (BM_MemsetPlayScreen). Read the ratios: the redraw should stay within ten memsets; an entry
// should take under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "setups/card_table.h"

namespace {

using namespace card_table;
using large_screen::FullRedraw;

template <class Body>
void onTable(benchmark::State& state, Body body) {
    CardTable table;
    std::string error;
    if (!table.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    body(table);
}

void BM_CardTableEnterAndLeave(benchmark::State& state) {
    onTable(state, [&](CardTable& table) {
        for (auto _ : state) table.EnterAndLeave();
    });
}

void BM_CardTableFullRedraw(benchmark::State& state) {
    onTable(state, [&](CardTable& table) {
        if (!table.Deal()) {
            state.SkipWithError("the cards never landed");
            return;
        }
        SStateCard& screen = table.Driver().Table();
        for (auto _ : state) {
            FullRedraw(screen);
            benchmark::ClobberMemory();
        }
    });
}

}  // namespace

BENCHMARK(BM_CardTableEnterAndLeave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardTableFullRedraw);
