// The fight benchmark's set-up draws what its name claims: the play screen stays up through many
// turns of the crowd's blows, and a frame of the fight draws the whole view.
#include "bench/setups/crowd_fight.h"

#include <gtest/gtest.h>

#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace crowd_fight_test {

namespace {

using namespace crowd_fight;

TEST(CrowdFightBenchSetupTest, thePlayScreenStaysUpThroughTheTurnsAndAFrameDrawsTheView) {
    CrowdedCave cave;
    std::string error;
    ASSERT_TRUE(cave.Start(error)) << error;
    PlayDriver& driver = cave.Driver();
    int turns = 0;
    for (int frame = 0; frame < 600; ++frame) {
        turns += TurnOver(driver.Play());
        FightFrame(driver);
    }
    EXPECT_GE(turns, 5);
    ASSERT_EQ(driver.Game().CurrentScreen(), &driver.Play());
    EXPECT_EQ(driver.OpenDialogKind(), "");

    const std::span<uint16_t> pixels = BackBufferPixels(*driver.Game().Services().display);
    ASSERT_FALSE(pixels.empty());
    const SViewDescriptor& view = driver.Game().PlayView();
    EXPECT_GE(CountWrittenPixels(pixels, [&] { FightFrame(driver); }),
              size_t(view.m_viewWidth) * size_t(view.m_viewHeight));
}

}  // namespace

}  // namespace crowd_fight_test
