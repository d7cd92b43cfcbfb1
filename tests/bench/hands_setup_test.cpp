// The hands benchmark draws the weapon hand the sample world's player holds: it writes most of the
// pixels the hands show (a texel may match what lay beneath), and nothing else.
#include <gtest/gtest.h>

#include "bench/setups/hands.h"
#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace hands_setup_test {

namespace {

using namespace hands;

TEST(HandsBenchSetupTest, drawsThePixelsTheHandsShow) {
    SSampleWorldSession session;
    std::string error;
    ASSERT_TRUE(StartHands(session, error)) << error;
    PlayDriver& driver = session.Driver();
    const std::span<uint16_t> pixels = BackBufferPixels(*driver.Game().Services().display);
    ASSERT_FALSE(pixels.empty());
    const size_t written = CountWrittenPixels(pixels, [&] { DrawHands(driver); });
    const size_t shown = size_t(HandPixels(driver));
    EXPECT_GT(written, shown / 2);
    EXPECT_LE(written, shown);
}

}  // namespace

}  // namespace hands_setup_test
