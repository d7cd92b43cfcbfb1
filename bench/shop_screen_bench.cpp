// A full redraw of the shop at 800x600 (setups/shop_screen.h): the merchant's portrait and name, a
// stock of sixty pictured items filling the 8 x 7 grid with their prices, the panel, the buttons
// and the status line, all painted again; against memset of the whole 800 x 584 screen in the same
// run (BM_MemsetPlayScreen). Read the ratio redraw / memset; it should stay within 10.
#include <benchmark/benchmark.h>

#include "large_screen_rig.h"
#include "setups/shop_screen.h"

namespace {

using namespace shop_screen;
using large_screen::FullRedraw;

void BM_ShopRedraw(benchmark::State& state) {
    OnLargeScreenRig(state, [&](UiRig& rig) {
        ShopOfWares wares;
        SState& shop = wares.Open(rig);
        for (auto _ : state) {
            FullRedraw(shop);
            benchmark::DoNotOptimize(rig.Game().Services().display.get());
        }
        rig.Game().SwitchState(kGoBack);
    });
}

}  // namespace

BENCHMARK(BM_ShopRedraw);
