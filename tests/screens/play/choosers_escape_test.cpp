// The choosers the play screen opens over the view put away with the desktop's Escape as with a tap
// on their Close or Cancel: before, the potion list and the spell book stayed up, and only the
// stylus got rid of them. Seen in the frame: where the chooser stood, the view shows again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screens/play/play_sub_mode.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace choosers_escape_test {

namespace {

struct ChooserCase {
    const char* name;
    std::function<void(SStateGame&)> open;
    SPlaySubMode mode;
};

void PrintTo(const ChooserCase& c, std::ostream* out) { *out << c.name; }

class ChoosersEscapeTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(ChoosersEscapeTest, escapeClosesTheChooserAndTheViewShowsAgain) {
    const ChooserCase& c = GetParam();
    PlayDriver& driver = StartSampleWorld();
    driver.RunUntilIdle(200);
    const ViewShot before = RedrawView(driver);
    c.open(Play());
    driver.Frame();
    ASSERT_EQ(Play().SubMode(), c.mode);
    const ViewShot open = ShootView(driver);
    open.Keep(std::string("chooser_open_") + c.name);
    ASSERT_GT(Difference(before, open).count, 500) << "the chooser covers part of the view";

    driver.Press(kActionRefuse);
    driver.Frame();
    EXPECT_EQ(Play().SubMode(), SPlaySubMode::kFree);
    const ViewShot closed = ShootView(driver);
    closed.Keep(std::string("chooser_closed_") + c.name);
    EXPECT_EQ(Difference(before, closed).count, 0) << "the chooser left pixels behind";
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, ChoosersEscapeTest,
    ::testing::Values(
        ChooserCase{"potions", [](SStateGame& p) { p.Actions().OpenPotions(); }, SPlaySubMode::kPotions},
        ChooserCase{"spellbook", [](SStateGame& p) { p.Actions().OpenSpellBook(); }, SPlaySubMode::kSpellBook},
        ChooserCase{"markrecall", [](SStateGame& p) { p.PlayEvents().OpenMarkRecall(0); }, SPlaySubMode::kMarkRecall}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace choosers_escape_test
