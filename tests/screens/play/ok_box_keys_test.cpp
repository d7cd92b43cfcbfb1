// A box that only tells something goes away with the keys a player reaches for on every screen: at
// 800x600 Return is bound to hit and Space to use, and Return left an Ok box standing (Space already
// put it away, as Return does at 480x640 where it is the use key). A box that asks stays for the
// use key. Seen in the frame: the view shows again where the box stood.
#include <gtest/gtest.h>

#include <string>

#include "screens/play/play_sub_mode.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"
#include "ui/dialogs/dialog_message.h"

namespace ok_box_keys_test {

namespace {

struct KeyCase {
    const char* name;
    uint32_t buttons;
    uint32_t action;
    bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class OkBoxKeysTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OkBoxKeysTest, theBoxGoesOnlyWhenItHasNothingToAsk) {
    const KeyCase& c = GetParam();
    PlayDriver& driver = StartSampleWorld(ScreenMode::k800x600);
    driver.RunUntilIdle(200);
    const ViewShot before = RedrawView(driver);
    Play().PlayEvents().ShowMessage("You find nothing of use here.", c.buttons);
    driver.Frame();
    const ViewShot shown = ShootView(driver);
    ASSERT_GT(Difference(before, shown).count, 500) << "the box stands over the view";

    driver.Press(c.action);
    driver.Frame();
    const ViewShot after = ShootView(driver);
    after.Keep(std::string("ok_box_keys_") + c.name);
    if (c.closes) {
        EXPECT_EQ(Play().SubMode(), SPlaySubMode::kFree);
        EXPECT_EQ(Difference(before, after).count, 0) << "the box left pixels behind";
    } else {
        // The question stands; its hint line lights up to show that the key arrived.
        EXPECT_EQ(Play().SubMode(), SPlaySubMode::kMessage);
        EXPECT_GT(Difference(shown, after).count, 0) << "the key vanished without a sign";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, OkBoxKeysTest,
                         ::testing::Values(KeyCase{"returnPutsAwayAnOkBox", SDialogMessage::kOk, kActionAttack, true},
                                           KeyCase{"spacePutsAwayAnOkBox", SDialogMessage::kOk, kActionUse, true},
                                           KeyCase{"returnLeavesAQuestion", SDialogMessage::kYes | SDialogMessage::kNo,
                                                   kActionAttack, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ok_box_keys_test
