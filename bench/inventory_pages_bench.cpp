// A full redraw of the inventory's pages at 800x600 (setups/inventory_pages.h): the items page
// (the frame, a pack of thirty pictured items in the 7 x 8 grid, the tabs, the buttons and the
// description panel) and the journal's list pages (the Active effects sheet under the character
// header, the Quests page, the Spells page), each painted again as after a page switch; against
// memset of the whole 800 x 584 screen in the same run (BM_MemsetPlayScreen). Read the ratios
// redraw / memset; each should stay within 10.
#include <benchmark/benchmark.h>

#include "large_screen_rig.h"
#include "setups/inventory_pages.h"

namespace {

using namespace inventory_pages;
using large_screen::FullRedraw;

void RedrawPage(benchmark::State& state, const InventoryPage& page) {
    OnLargeScreenRig(state, [&](UiRig& rig) {
        SState& inventory = OpenPage(rig, page);
        for (auto _ : state) {
            FullRedraw(inventory);
            benchmark::DoNotOptimize(rig.Game().Services().display.get());
        }
    });
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const InventoryPage& page : InventoryPages())
        benchmark::RegisterBenchmark(("BM_" + page.name + "Redraw").c_str(), RedrawPage, page);
    return true;
}();

}  // namespace
