// Presenting a 480x640 frame through the desktop window back end (setups/window_frames.h), as the
// game's window driver does at every present: the rows compared with what the window shows, the
// changed ones copied, drawn into the window's own pixels at its whole factor and sent to the
// desktop. Three cases against memcpy of the same bytes: every row changed (a frame of the moving
// 3-D view), no row changed (a frame that drew nothing), and one row changed. Runs on whatever
// display SDL finds: under a virtual X display as the game runs there, or with
// SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/setups/window_frames.h"

namespace {

using namespace window_frames;

void Present(benchmark::State& state, int changedRows) {
    platform::Window* window = FrameWindow();
    if (window == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    AlternateFrames frames(changedRows);
    for (auto _ : state) frames.PresentNext(window);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels) * 2);
}

void BM_MemcpyWindowFrame(benchmark::State& state) {
    std::vector<uint16_t> from(kPixels, 0x1234), to(kPixels);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kPixels * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels) * 2);
}

void BM_WindowPresentEveryRowChanged(benchmark::State& state) { Present(state, kHeight); }
void BM_WindowPresentOneRowChanged(benchmark::State& state) { Present(state, 1); }
void BM_WindowPresentNothingChanged(benchmark::State& state) { Present(state, 0); }

}  // namespace

BENCHMARK(BM_MemcpyWindowFrame);
BENCHMARK(BM_WindowPresentEveryRowChanged);
BENCHMARK(BM_WindowPresentOneRowChanged);
BENCHMARK(BM_WindowPresentNothingChanged);
