// The step benchmarks' set-ups do the work they claim: the walk takes the player one cell east,
// the walk over the section edge into the next section east, and entering the surface block fills
// the whole grid.
#include <gtest/gtest.h>

#include <string>

#include "bench/setups/play_step.h"

namespace play_step_setup_test {

namespace {

using namespace play_step;

TEST(PlayStepBenchSetupTest, theWalkTakesThePlayerOneCellEast) {
    StepSession session;
    std::string error;
    ASSERT_TRUE(session.Start(false, error)) << error;
    PlayDriver& driver = session.Driver();
    for (int step = 0; step < 2; ++step) {
        PlaceForStep(driver, false);
        ASSERT_TRUE(Step(driver));
        EXPECT_EQ(driver.Play().Place().X(), kRoomX + 1);
        EXPECT_EQ(driver.Play().Place().Y(), kRoomY);
    }
}

TEST(PlayStepBenchSetupTest, theWalkOverTheEdgeEntersTheNextSectionEast) {
    StepSession session;
    std::string error;
    ASSERT_TRUE(session.Start(true, error)) << error;
    PlayDriver& driver = session.Driver();
    for (int step = 0; step < 2; ++step) {
        PlaceForStep(driver, true);
        EXPECT_STREQ(driver.Play().GridWorld().CurrentMap()->Name(), "base_s0101");
        ASSERT_TRUE(Step(driver));
        EXPECT_STREQ(driver.Play().GridWorld().CurrentMap()->Name(), "base_s0201");
    }
}

TEST(PlayStepBenchSetupTest, enteringTheSurfaceBlockFillsTheWholeGrid) {
    StepSession session;
    std::string error;
    ASSERT_TRUE(session.Start(true, error)) << error;
    PlayDriver& driver = session.Driver();
    SStateGame& play = driver.Play();
    play.GridWorld().ClearGrid();
    EnterSurfaceBlock(driver);
    EXPECT_STREQ(play.GridWorld().CurrentMap()->Name(), "base_s0101");
    int filled = 0;
    for (int y = 0; y < SGridWorld::kGridSize; ++y)
        for (int x = 0; x < SGridWorld::kGridSize; ++x) filled += play.GridWorld().GetCell(x, y) != nullptr;
    EXPECT_EQ(filled, SGridWorld::kGridSize * SGridWorld::kGridSize);
}

}  // namespace

}  // namespace play_step_setup_test
