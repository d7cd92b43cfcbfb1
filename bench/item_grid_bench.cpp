// The item grid on a 480x640 screen (setups/item_grid.h): a whole page of thirty cells in shop
// mode (pictures, prices, counts), and a tap, which redraws only the cell it leaves and the cell it
// selects. Against a memset of the whole screen: the tap should cost a small fraction of it, the
// page a few times it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "setups/item_grid.h"

namespace {

using namespace item_grid;

void BM_GridPage(benchmark::State& state) {
    ShopGrid shop;
    for (auto _ : state) {
        shop.grid.Draw();
        benchmark::DoNotOptimize(shop.pixels.data());
    }
}
BENCHMARK(BM_GridPage);

void BM_GridTap(benchmark::State& state) {
    ShopGrid shop;
    for (auto _ : state) {
        shop.TapNextColumn();
        benchmark::DoNotOptimize(shop.pixels.data());
    }
}
BENCHMARK(BM_GridTap);

// Baseline: clearing the whole screen.
void BM_ScreenMemset(benchmark::State& state) {
    std::vector<uint16_t> pixels(size_t(kWidth) * kHeight);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x21, pixels.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_ScreenMemset);

}  // namespace
