// From a key to the first changed frame presented, through the whole program on the headless
// device (setups/key_to_frame.h): a turn and a step pressed at every millisecond between two frames
// of the main loop, each undone before the next, and the main menu opened and its list moved. The
// counters are the figures to read, on the device's clock: the median and the worst ms from key to
// changed frame (the target: a median of at most 5 ms, the worst at most one frame). The time per
// iteration is the wall time of one round of every phase with its undoing presses and settling
// frames, for comparison between runs only.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/setups/key_to_frame.h"

namespace {

using namespace key_to_frame;

// The presses of one round at every phase: a key pair, or (no pair) the main menu and its list.
std::vector<uint32_t> oneRound(SKeySession& session, const SKeyPair* keys) {
    const uint32_t frame = session.App().FrameInterval();
    return keys != nullptr ? session.PressAtEveryPhase(*keys, frame) : session.OpenMenuAtEveryPhase(frame);
}

void keyToFrame(benchmark::State& state, int width, int height, const SKeyPair* keys) {
    SKeySession session;
    std::string error;
    if (!session.Start(width, height, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<uint32_t> all;
    for (auto _ : state) {
        const std::vector<uint32_t> latencies = oneRound(session, keys);
        if (latencies.empty()) {
            state.SkipWithError("the play screen never came to rest");
            return;
        }
        all.insert(all.end(), latencies.begin(), latencies.end());
    }
    state.counters["median_ms"] = Median(all);
    state.counters["worst_ms"] = Worst(all);
    state.counters["presses"] = double(all.size());
}

}  // namespace

BENCHMARK_CAPTURE(keyToFrame, turn_480x640, 480, 640, &kTurn)->Iterations(1);
BENCHMARK_CAPTURE(keyToFrame, step_480x640, 480, 640, &kStep)->Iterations(1);
BENCHMARK_CAPTURE(keyToFrame, menu_480x640, 480, 640, nullptr)->Iterations(1);
BENCHMARK_CAPTURE(keyToFrame, turn_800x600, 800, 600, &kTurn)->Iterations(1);
BENCHMARK_CAPTURE(keyToFrame, step_800x600, 800, 600, &kStep)->Iterations(1);
BENCHMARK_CAPTURE(keyToFrame, menu_800x600, 800, 600, nullptr)->Iterations(1);
