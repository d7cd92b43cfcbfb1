// The key-to-frame measurement's set-up measures what it says: a turn and a step pressed at every
// millisecond between two frames of the main loop each show a changed frame on the key's own tick,
// whenever the movement clock last moved; so do the main menu opening and its list moving.
#include "bench/setups/key_to_frame.h"

#include <gtest/gtest.h>

#include <utility>

namespace key_to_frame_test {

namespace {

using namespace key_to_frame;

TEST(KeyToFrameTest, turnsAndStepsShowAChangedFrameOnTheKeysOwnTickAtEveryPhase) {
    struct Row {
        int width, height;
        SKeyPair keys;
    };
    const Row rows[] = {{480, 640, kTurn}, {480, 640, kStep}, {800, 600, kTurn}, {800, 600, kStep}};
    for (const Row& row : rows) {
        SKeySession session;
        std::string error;
        ASSERT_TRUE(session.Start(row.width, row.height, error)) << error;
        const uint32_t frame = session.App().FrameInterval();
        const std::vector<uint32_t> latencies = session.PressAtEveryPhase(row.keys, frame);
        ASSERT_EQ(latencies.size(), frame) << row.keys.name << " never came to rest";
        for (uint32_t phase = 0; phase < latencies.size(); ++phase)
            EXPECT_EQ(latencies[phase], 0u)
                << row.width << "x" << row.height << " " << row.keys.name << " " << phase << " ms after a frame";
    }
}

// A screen opening and a list moving answer on the key's tick too, not on the frame after it.
TEST(KeyToFrameTest, theMainMenuOpensAndItsListMovesOnTheKeysOwnTickAtEveryPhase) {
    for (const auto& [width, height] : {std::pair{480, 640}, std::pair{800, 600}}) {
        SKeySession session;
        std::string error;
        ASSERT_TRUE(session.Start(width, height, error)) << error;
        const uint32_t frame = session.App().FrameInterval();
        const std::vector<uint32_t> latencies = session.OpenMenuAtEveryPhase(frame);
        ASSERT_EQ(latencies.size(), 3 * frame) << width << "x" << height << " never came back to rest";
        const char* keys[] = {"Escape (the menu opens)", "Down (the list moves)", "Up (the list moves back)"};
        for (size_t i = 0; i < latencies.size(); ++i)
            EXPECT_EQ(latencies[i], 0u) << width << "x" << height << " " << keys[i % 3] << " " << i / 3
                                        << " ms after a frame";
    }
}

}  // namespace

}  // namespace key_to_frame_test
