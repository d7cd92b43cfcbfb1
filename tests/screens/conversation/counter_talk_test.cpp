// Talking at Eastbrook's counters as the player does, through the play screen's use action: the
// counter's person answers, and the scripts of the answers reach the conversation that runs them
// (their lists, gonext), not the play screen whose event started the talk.
#include <gtest/gtest.h>

#include <string>

#include "game/screen_id.h"
#include "screens/conversation/state_dialog.h"
#include "screens/interior/state_dialog_interior.h"
#include "screens/play/sample_world_play.h"
#include "support/text_ctrl_lines.h"

namespace counter_talk_test {

namespace {

class CounterTalkTest : public SampleWorldPlayTest {
protected:
    // In town on the path before the counter in the town's row y, facing east onto it, the
    // counter used as the use key does.
    void UseCounterAt(int y) {
        PlayDriver& driver = StartSampleWorld();
        Play().Travel().TravelToPosition("base_s0303townportal", 0);
        driver.RunUntilIdle(50);
        ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303");
        Play().Place().SetCell(12 + 7, y + 7);
        // Headings turn anticlockwise: east is 270.
        Play().Place().SetHeading(270);
        const uint32_t next = Play().Actions().Interact(-1, 0);
        if (next != kStay) Game().SwitchState(ScreenId(next));
        driver.Frames(2);
    }
    SState* Current() { return CurrentState(Game()); }
    void Command(uint32_t id) {
        const uint32_t answer = Current()->OnCommand(id);
        if (answer != kStay) Game().SwitchState(ScreenId(answer));
        m_driver->Frames(2);
    }
};

TEST_F(CounterTalkTest, theCardPlayersTaleGoesOnToItsLastAnswer) {
    UseCounterAt(17);
    ASSERT_EQ(Current(), Game().Screen(kConversationScreen));
    auto& talk = static_cast<SStateDialog&>(*Current());
    Command(SStateDialog::kFirstTopic);
    const std::string text = TextCtrlLines(talk.m_text);
    EXPECT_NE(text.find("Ask me for Cards when you are ready"), std::string::npos) << text;
}

TEST_F(CounterTalkTest, theInnKeepersRumoursOpenTheirListAfterTalkInTheInn) {
    UseCounterAt(15);
    ASSERT_EQ(Current(), Game().Screen(kInteriorScreen));
    Command(SStateDialogInterior::kTalk);
    ASSERT_EQ(Current(), Game().Screen(kConversationScreen));
    auto& talk = static_cast<SStateDialog&>(*Current());
    Command(SStateDialog::kFirstTopic);
    ASSERT_TRUE(talk.ListOpen());
    EXPECT_EQ(talk.m_list.RowCount(), 3) << "the goblin, the east road and the widow's locket";
}

}  // namespace

}  // namespace counter_talk_test
