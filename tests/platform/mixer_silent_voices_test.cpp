// The mixer passes over the voices at no volume without mixing them, and the output stays what it
// was when they were mixed: they end when they would have, and a loop turned up again goes on from
// where it would have been.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace mixer_silent_voices_test {

namespace {

using platform::audio::Mixer;
using platform::audio::SampleData;

// A different value on every frame, so that a voice a frame ahead or behind mixes differently.
std::shared_ptr<const SampleData> Ramp(size_t frames) {
    auto data = std::make_shared<SampleData>();
    for (size_t i = 0; i < frames; ++i) data->frames.push_back(int16_t(100 + 37 * i));
    return data;
}

struct Voice {
    size_t length;
    int volume;
    bool loop;
};

struct Case {
    const char* name;
    std::vector<Voice> voices;
    // Frames mixed while the sound volume is down; then as many again with it up.
    std::vector<int> chunks;
};

// Frames mixed in chunks of the given sizes.
std::vector<int16_t> Mix(Mixer& mixer, const std::vector<int>& chunks) {
    std::vector<int16_t> out;
    for (int frames : chunks) {
        std::vector<int16_t> chunk(size_t(frames) * 2);
        mixer.Render(chunk.data(), frames);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

TEST(MixerSilentVoicesTest, voicesTurnedDownMoveOnAsIfMixed) {
    const Case cases[] = {
        {"a loop wrapping inside a chunk", {{100, 64, true}}, {64, 37, 80}},
        {"a loop ending exactly on a chunk", {{64, 64, true}}, {64, 64, 10}},
        {"a sound ending while down", {{150, 64, false}, {40, 20, true}}, {64, 64, 64}},
        {"a sound still going when raised", {{500, 30, false}}, {64, 1, 99}},
        {"a voice at no volume of its own", {{90, 0, true}, {70, 64, true}}, {50, 50}},
    };
    for (const Case& row : cases) {
        // The same voices twice: heard throughout, and with the sound volume down at first.
        Mixer heard(8), turnedDown(8);
        turnedDown.SetSoundVolume(0);
        for (const Voice& voice : row.voices) {
            const auto data = Ramp(voice.length);
            heard.PlaySound(data, voice.volume, voice.loop);
            turnedDown.PlaySound(data, voice.volume, voice.loop);
        }
        const std::vector<int16_t> whileHeard = Mix(heard, row.chunks);
        const std::vector<int16_t> whileDown = Mix(turnedDown, row.chunks);
        EXPECT_EQ(whileDown, std::vector<int16_t>(whileHeard.size(), 0)) << row.name;
        EXPECT_EQ(turnedDown.PlayingSoundCount(), heard.PlayingSoundCount()) << row.name << ": the same sounds ended";

        turnedDown.SetSoundVolume(64);
        EXPECT_EQ(Mix(turnedDown, row.chunks), Mix(heard, row.chunks)) << row.name;
    }
}

}  // namespace

}  // namespace mixer_silent_voices_test
