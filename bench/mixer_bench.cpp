// One period the sound device asks for (1,024 stereo frames) from the mixer with eight looped
// sounds, against memset of the period's 4,096 bytes: every sound heard, and the sound volume turned
// down (the music player's cost is the module's own and not measured here). Read the ratios mixer
// heard / memset and mixer turned down / memset; turned down, the voices are passed over, not mixed.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/audio/mixer.h"

namespace {

using platform::audio::Mixer;
using platform::audio::SampleData;

constexpr int kFrames = 1024;
constexpr int kVoices = 8;
constexpr size_t kBytes = size_t(kFrames) * 2 * sizeof(int16_t);

void Finish(benchmark::State& state) { state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes)); }

void BM_MemsetAudioPeriod(benchmark::State& state) {
    std::vector<int16_t> out(size_t(kFrames) * 2);
    for (auto _ : state) {
        std::memset(out.data(), 0x5A, kBytes);
        benchmark::ClobberMemory();
    }
    Finish(state);
}

void mix(benchmark::State& state, int soundVolume) {
    Mixer mixer(kVoices);
    auto data = std::make_shared<SampleData>();
    for (int i = 0; i < 3000; ++i) data->frames.push_back(int16_t(i * 11));
    for (int i = 0; i < kVoices; ++i) mixer.PlaySound(data, 40, true);
    mixer.SetSoundVolume(soundVolume);
    std::vector<int16_t> out(size_t(kFrames) * 2);
    for (auto _ : state) {
        mixer.Render(out.data(), kFrames);
        benchmark::ClobberMemory();
    }
    Finish(state);
}

void BM_MixerHeard(benchmark::State& state) { mix(state, 64); }
void BM_MixerTurnedDown(benchmark::State& state) { mix(state, 0); }

}  // namespace

BENCHMARK(BM_MemsetAudioPeriod);
BENCHMARK(BM_MixerHeard);
BENCHMARK(BM_MixerTurnedDown);
