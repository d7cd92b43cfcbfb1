// One frame of the play screen at 800x600 (setups/play_frames.h) as the main loop runs it (the
// clock moves on, the tick with its nine clocks, the drawing with the renderer, the present),
// against memset of the whole 800 x 584 screen in the same run. The corridor case is held to 20
// times the memset.
// Read the ratios frame / memset.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "setups/play_frames.h"

namespace {

using namespace play_frames;

constexpr size_t kScreenBytes = size_t(800) * 584 * 2;

void BM_MemsetPlayScreen(benchmark::State& state) {
    std::vector<uint8_t> pixels(kScreenBytes);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, kScreenBytes);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}

void RunPlayFrames(benchmark::State& state, const PlayFrame& frame) {
    PlayFrameSession session;
    std::string error;
    if (!session.Start(frame, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) RunPlayFrame(session.Driver(), frame);
}

BENCHMARK(BM_MemsetPlayScreen);

[[maybe_unused]] const bool kRegistered = [] {
    for (const PlayFrame& frame : PlayFrames())
        benchmark::RegisterBenchmark((std::string("BM_PlayFrame") + frame.name).c_str(), RunPlayFrames, frame);
    return true;
}();

}  // namespace
