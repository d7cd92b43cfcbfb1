// The sample world's conversations page by page, as the conversation screen shows them: no page
// shows a line that says nothing, and a topic asked again answers for what changed since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/persons/npc_type.h"
#include "game/script/script_context.h"
#include "screens/conversation/state_dialog.h"
#include "screens/new_game_rig.h"
#include "support/text_ctrl_lines.h"
#include "tools/sampledata/sample_merchants.h"

namespace sample_talk_pages_test {

namespace {

class SampleTalkPagesTest : public NewGameRigTest {
protected:
    void TalkTo(const char* name) {
        SNpcType* person = Game().Tables().npcTypes.Find(name);
        ASSERT_NE(person, nullptr) << name;
        Game().Services().scriptContext->SetupForConversation(person);
        SState& play = *Current();
        play.KeepOnStack(true);
        play.HandOn(SPersonEntry{person}.Words());
        Game().SwitchState(kConversationScreen);
        m_rig->Frame();
    }
    SStateDialog& Talk() { return static_cast<SStateDialog&>(*Game().Screen(kConversationScreen)); }
    void Command(uint32_t id) {
        const uint32_t answer = Current()->OnCommand(id);
        if (answer != kStay) Game().SwitchState(ScreenId(answer));
        m_rig->Frame();
    }
    // The topic button whose caption is `caption`, pressed.
    bool Ask(const std::string& caption) {
        const auto& buttons = Talk().TopicButtons();
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (caption != buttons[i]->m_topic.Text()) continue;
            Command(SStateDialog::kFirstTopic + uint32_t(i));
            return true;
        }
        return false;
    }
    // What the page shows that says nothing: a line set out as a paragraph or an answer (a bullet
    // before it) whose words are only a mark, or an answer button without words.
    std::string pageShowingNothing(const std::string& where) {
        std::string faults;
        const SDialogTextCtrl& text = Talk().m_text;
        for (int i = 0; i < text.m_shown.Count(); ++i) {
            const STextLine& line = text.m_shown[i];
            const std::string words = line.text.Text();
            if (line.bullet && words.find_first_not_of(". ") == std::string::npos)
                faults += where + " line " + std::to_string(i) + ": \"- " + words + "\"\n";
        }
        for (const STopicButtonCtrl& answer : Talk().m_answers)
            if (answer.IsShown() && std::string(answer.m_topic.Text()).find_first_not_of(". ") == std::string::npos)
                faults += where + ": an answer \"" + answer.m_topic.Text() + "\"\n";
        return faults;
    }
    // The talk followed to its end as a player reads it: Continue after each page, the first
    // answer of a question, the first row of a list; what any page on the way shows that says
    // nothing. `shot` names the pages' pictures.
    std::string PagesShowingNothing(const std::string& where, const std::string& shot = "") {
        std::string faults;
        for (int page = 0; page < 16; ++page) {
            if (!shot.empty()) m_rig->Shot(shot + "_" + std::to_string(page));
            faults += pageShowingNothing(where + " page " + std::to_string(page));
            if (Talk().m_continue.IsShown()) {
                Command(SStateDialog::kContinue);
            } else if (Talk().m_answers[0].IsShown()) {
                Command(SStateDialog::kFirstAnswer);
            } else if (Talk().ListOpen()) {
                Talk().m_list.Select(0);
                Command(SStateDialog::kListOk);
            } else {
                break;
            }
        }
        return faults;
    }
    SGameData& Game() { return m_rig->Game(); }
};

// The regression: Tobin's thanks for the ring run long enough to take a Continue, and the page
// before it ended in a bare "- ..." under the text, which read as an answer to choose.
TEST_F(SampleTalkPagesTest, tobinsRewardPageShowsNoBareMark) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k240x320, ScreenMode::k320x240}) {
        SCOPED_TRACE(mode);
        StartNewGame(mode);
        Game().Player().ReceiveItems(kSampleQuestItem, 1, false);
        TalkTo(kSampleMerchant);
        ASSERT_TRUE(Ask("Ring"));
        EXPECT_EQ(PagesShowingNothing("Ring", mode == ScreenMode::k480x640 ? "tobin_reward" : ""), "");
        EXPECT_TRUE(Game().Player().IsQuestSolved(kSampleQuest));
        EXPECT_NE(TextCtrlLines(Talk().m_text).find("You have received 300 xp."), std::string::npos)
            << TextCtrlLines(Talk().m_text);
    }
}

// Every person of the sample world, every topic they offer at first, followed to its end on the
// smallest screen, where pages break most often: no page shows a line or an answer without words.
TEST_F(SampleTalkPagesTest, noPageOfTheSampleWorldsTalkShowsAChoiceWithoutWords) {
    StartNewGame(ScreenMode::k240x320);
    int topics = 0;
    for (int i = 0; i < Game().Tables().npcTypes.Count(); ++i) {
        const SNpcType& person = *Game().Tables().npcTypes.At(i);
        const std::string name = person.name.Text();
        TalkTo(name.c_str());
        EXPECT_EQ(PagesShowingNothing(name + " greeting"), "");
        std::vector<std::string> captions;
        for (const auto& button : Talk().TopicButtons()) captions.push_back(button->m_topic.Text());
        for (const std::string& caption : captions) {
            if (!Ask(caption)) continue;
            ++topics;
            EXPECT_EQ(PagesShowingNothing(name + " " + caption), "");
        }
        Command(SStateDialog::kGoodbye);
        ASSERT_EQ(Current(), Game().Screen(kPlayScreen)) << name;
    }
    EXPECT_GE(topics, 10);
}

// A topic asked again in the same talk answers for the world as it stands when it is asked: Tobin
// gives his ring's quest and, asked of work again, asks after the ring. The regression: the answer
// was the one found when the topics were listed, so that a ring come into the pack since (as the
// shop opened from the talk changes the pack) was not seen, nor, once he had it, his thanks.
TEST_F(SampleTalkPagesTest, aTopicAskedAgainAnswersForWhatChangedSince) {
    StartNewGame(ScreenMode::k480x640);
    TalkTo(kSampleMerchant);
    ASSERT_TRUE(Ask("Work"));
    EXPECT_EQ(PagesShowingNothing("Work"), "");
    ASSERT_TRUE(Game().Player().HasQuest(kSampleQuest)) << TextCtrlLines(Talk().m_text);
    ASSERT_TRUE(Ask("Work"));
    PagesShowingNothing("Work again");
    EXPECT_NE(TextCtrlLines(Talk().m_text).find("Have you found my ring?"), std::string::npos)
        << TextCtrlLines(Talk().m_text);

    Game().Player().ReceiveItems(kSampleQuestItem, 1, false);
    ASSERT_TRUE(Ask("Ring"));
    PagesShowingNothing("Ring");
    ASSERT_TRUE(Game().Player().IsQuestSolved(kSampleQuest));
    Talk().m_text.Clear();
    ASSERT_TRUE(Ask("Ring"));
    PagesShowingNothing("Ring again");
    EXPECT_NE(TextCtrlLines(Talk().m_text).find("It is back on my finger"), std::string::npos)
        << TextCtrlLines(Talk().m_text);
}

}  // namespace

}  // namespace sample_talk_pages_test
