// The play screen's controls read whole on every screen mode: the captions of the action and
// movement buttons fit their buttons (on the landscape screens, whose band under the view is too
// low for four rows of captions, the band takes two), and nothing leaves the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/display.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"
#include "support/screen_fit.h"

namespace play_controls_fit_test {

namespace {

class PlayControlsFitTest : public PlayDriverTest, public ::testing::WithParamInterface<ScreenMode> {};

TEST_P(PlayControlsFitTest, everyCaptionFitsItsButton) {
    PlayDriver& driver = Start(GetParam());
    const SDisplay& display = *driver.Game().Services().display;
    std::string faults;
    for (const std::string& fault : ControlsThatDoNotFit(driver.Play(), display.m_width, display.m_height))
        faults += "  " + fault + "\n";
    EXPECT_EQ(faults, "");
    driver.Rig().Shot("play_controls_mode" + std::to_string(ScreenModeNumber(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayControlsFitTest,
                         ::testing::Values(ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240,
                                           ScreenMode::k640x480, ScreenMode::k480x640, ScreenMode::k480x480,
                                           ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240),
                         [](const auto& info) { return "mode" + std::to_string(ScreenModeNumber(info.param)); });

}  // namespace

}  // namespace play_controls_fit_test
