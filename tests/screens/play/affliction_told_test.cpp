// What befalls the player is told whatever screen came before: the cave goblin's bite that passes
// on the cellar rot says so in a message, also after a talk with one of Eastbrook's traders.
#include <gtest/gtest.h>

#include <string>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "game/screen_id.h"
#include "screens/conversation/state_dialog.h"
#include "screens/play/sample_world_play.h"
#include "tools/sampledata/sample_afflictions.h"

namespace affliction_told_test {

namespace {

class AfflictionToldTest : public SampleWorldPlayTest {
protected:
    // Tobin's counter used from the path, and the talk left with Goodbye.
    void TalkToTobinAndLeave() {
        Play().Travel().TravelToPosition("base_s0303townportal", 0);
        m_driver->RunUntilIdle(200);
        ASSERT_EQ(Walker().WalkTo("base_s0303", 12, 13), "");
        ASSERT_EQ(Walker().Face(12 + 1, 13), "");
        m_driver->Press(kActionUse);
        m_driver->Frames(3);
        auto* talk = dynamic_cast<SStateDialog*>(Game().Screen(kConversationScreen));
        ASSERT_NE(talk, nullptr);
        ASSERT_EQ(CurrentState(Game()), talk) << "Tobin's talk is open";
        const uint32_t back = talk->OnCommand(SStateDialog::kGoodbye);
        Game().SwitchState(ScreenId(back));
        m_driver->Frames(3);
        ASSERT_EQ(CurrentState(Game()), &Play());
    }
};

// The regression: after a talk, what the player was told went to the closed conversation, so that
// the cellar rot a goblin's bite passed on came with no word at all.
TEST_F(AfflictionToldTest, theCellarRotIsToldAlsoAfterATalk) {
    for (const bool talked : {false, true}) {
        SCOPED_TRACE(talked ? "after a talk" : "fresh from the cellar");
        StartSampleWorld();
        if (talked) TalkToTobinAndLeave();
        if (HasFatalFailure()) return;
        Game().Player().InfectDisease(kCellarRot, true);
        m_driver->Frames(3);
        EXPECT_TRUE(Game().Player().HasDisease(kCellarRot));
        EXPECT_NE(m_driver->OpenMessageText().find("Cellar rot"), std::string::npos)
            << "told: " << m_driver->OpenMessageText();
    }
}

}  // namespace

}  // namespace affliction_told_test
