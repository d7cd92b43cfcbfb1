// The play frames' benchmark set-ups draw what their names claim: a frame with the view drawn
// again writes at least the whole view, standing still little of it.
#include "bench/setups/play_frames.h"

#include <gtest/gtest.h>

#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace play_frames_test {

namespace {

using namespace play_frames;

TEST(PlayFrameBenchSetupsTest, redrawnFramesWriteTheWholeViewAndAStillOneLittle) {
    for (const PlayFrame& frame : PlayFrames()) {
        PlayFrameSession session;
        std::string error;
        ASSERT_TRUE(session.Start(frame, error)) << frame.name << ": " << error;
        PlayDriver& driver = session.Driver();
        RunPlayFrame(driver, frame);
        const std::span<uint16_t> pixels = BackBufferPixels(*driver.Game().Services().display);
        ASSERT_FALSE(pixels.empty()) << frame.name;
        const size_t written = CountWrittenPixels(pixels, [&] { RunPlayFrame(driver, frame); });
        const SViewDescriptor& view = driver.Game().PlayView();
        const size_t viewPixels = size_t(view.m_viewWidth) * view.m_viewHeight;
        EXPECT_EQ(driver.Game().Services().display->m_width, 800) << frame.name;
        if (frame.redrawEachFrame) {
            EXPECT_GE(written, viewPixels) << frame.name;
        } else {
            EXPECT_LT(written, viewPixels / 10) << frame.name;
        }
    }
}

}  // namespace

}  // namespace play_frames_test
