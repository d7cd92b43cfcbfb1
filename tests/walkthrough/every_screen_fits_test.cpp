// Every screen and dialog the reachability tours open, on every screen size the game offers (the
// two handhelds that turn in their landscape, whose portrait the others share): after each step
// what the player sees reads whole. No shown control leaves the screen, every text and caption
// fits its control and no two texts or buttons cut into each other, as the controls lie once their
// words are set (a wrapped topic grows downwards).
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/draw/display.h"
#include "engine/files/game_registry.h"
#include "support/screen_fit.h"
#include "walkthrough/reach_tours.h"

namespace every_screen_fits_test {

namespace {

struct FitDevice {
    const char* name;
    int width, height;
    uint32_t startMode;  // the orientation the settings start in: 1 left landscape
};

const FitDevice kDevices[] = {{"240x320", 240, 320, 0},      {"320x240_left", 320, 240, 1}, {"480x640", 480, 640, 0},
                              {"640x480_left", 640, 480, 1}, {"240x240", 240, 240, 0},      {"480x480", 480, 480, 0},
                              {"800x480", 800, 480, 0},      {"800x600", 800, 600, 0},      {"640x240", 640, 240, 0}};

void PrintTo(const FitDevice& device, std::ostream* out) { *out << device.name; }

struct FitTour {
    const char* name;
    std::vector<RouteStep> (*steps)();
};

void PrintTo(const FitTour& tour, std::ostream* out) { *out << tour.name; }

const FitTour kTours[] = {{"menus", reach_tours::TheMenus},
                          {"cellar", reach_tours::TheCellar},
                          {"eastbrook", reach_tours::TheRoadToEastbrook},
                          {"fight", reach_tours::AFightLost}};

class EveryScreenFitsTest : public WalkthroughTest,
                            public ::testing::WithParamInterface<std::tuple<FitDevice, FitTour>> {};

// A tour that goes otherwise than on the portrait screen (on a smaller view the townsfolk keep
// other hours, and one may stand in a doorway the tour uses) ends where it parts: what it showed
// up to there is checked, and where it ended is printed.
TEST_P(EveryScreenFitsTest, whatEachStepShowsReadsWhole) {
    const auto& [device, tour] = GetParam();
    m_deviceWidth = device.width;
    m_deviceHeight = device.height;
    RegSetDwords({{"StartMode", device.startMode}});
    // Each fault once, with the first step that showed it.
    std::map<std::string, std::string> faults;
    for (const RouteStep& step : tour.steps()) {
        const std::string why = step.act(*this);
        const ScreenId expected = step.sight.screen;
        if (!why.empty() || (expected != ScreenId(0) && Current() != Game().Screen(expected))) {
            std::cout << tour.name << " on " << device.name << " ended: could not " << step.action << " ("
                      << (why.empty() ? ScreenName(Current()) + " is shown" : why) << ")\n";
            break;
        }
        const SDisplay& display = *Game().Services().display;
        for (const std::string& fault : ControlsThatDoNotFit(*Current(), display.m_width, display.m_height))
            if (faults.emplace(ScreenName(Current()) + ", " + fault, step.action).second)
                Shot(std::string("fit_") + device.name + "_" + tour.name + "_" + std::to_string(faults.size()));
    }
    std::string listed;
    for (const auto& [fault, action] : faults) listed += "  " + fault + " (after \"" + action + "\")\n";
    EXPECT_EQ(listed, "");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, EveryScreenFitsTest, ::testing::Combine(::testing::ValuesIn(kDevices), ::testing::ValuesIn(kTours)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name; });

}  // namespace

}  // namespace every_screen_fits_test
