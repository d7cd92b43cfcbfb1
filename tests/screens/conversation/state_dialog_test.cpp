/*
 * Tests the conversation screen through the fixture that builds a person with topics and answers
 * in the test and stands functions in for the answers' scripts. Each test calls StartTalk first,
 * then adds topics, choices, conditions and scripts, and only then calls Open, which enters the
 * screen and runs the greeting on its first frame. Commands are pressed by id through the fixture,
 * which follows any screen they return. Checks read the shown text, the topic and service
 * captions, button layout and pixels, the sound log and the screen the game shows.
 */
#include "screens/conversation/state_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "platform/clock.h"
#include "screens/conversation/conversation_fixture.h"
#include "screens/play/state_game.h"
#include "script/script.h"
#include "support/sound_log.h"
#include "ui/colour_word.h"

namespace state_dialog_test {

namespace {

// Empty subclass naming the suite; all behaviour comes from ConversationTest.
class ConversationScreenTest : public ConversationTest {};

TEST_F(ConversationScreenTest, theGreetingComesFirstThenTheServicesInTheirOrderAndTheTopics) {
    StartTalk(ScreenMode::k480x640);
    // Bits 0x01, 0x02, 0x04, 0x08 and 0x40 give the five services named below, in that order; no
    // other bit is set here.
    person.smallValues[3] = 0x01 | 0x02 | 0x04 | 0x08 | 0x40;
    // The greeting topic is answered when the talk opens and gets no topic button, so only Work
    // and Town are listed.
    AddTopic("hello", "Hello", {"Well met, %PCName%."}, true);
    AddTopic("work", "Work", {"I shoe horses."});
    AddTopic("town", "Town", {"Eastbrook is quiet."});
    SStateDialog& talk = Open();
    EXPECT_NE(Text().find("Well met"), std::string::npos) << Text();
    EXPECT_EQ(Services(), "Buy/sell|Training|Repair|Enchant|Cards");
    EXPECT_EQ(Topics(), "Work|Town");
    EXPECT_STREQ(talk.m_goodbye.m_topic.Text(), "Goodbye");
    EXPECT_TRUE(talk.TopicButtons()[0]->IsEnabled());
    m_rig->Frame();
    // A frame drawn after the first must match a full repaint: the partial redraw leaves nothing
    // stale.
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("conversation_mode10_greeting");

    // kFirstTopic + 1 is the second topic button, Town.
    Command(SStateDialog::kFirstTopic + 1);
    EXPECT_NE(Text().find("Eastbrook is quiet."), std::string::npos);
    // Answering a topic does not remove it from the buttons.
    EXPECT_EQ(Topics(), "Work|Town");
}

// On the large screens a line 4 pixels high, from 3 pixels above the end of the last service's row,
// sets the services apart, and the topics start 3 pixels below that end; the small screens have none.
TEST_F(ConversationScreenTest, onLargeScreensALineInTheLastServicesRowSetsTheTopicsApart) {
    // step is the smallest height a service row takes and gap the space from the row's end to the
    // first topic; line says whether a separator is shown.
    struct Row {
        ScreenMode mode;
        bool line;
        int step, gap;
    };
    for (Row row : {Row{ScreenMode::k480x640, true, 22, 3}, Row{ScreenMode::k800x600, true, 22, 3},
                    Row{ScreenMode::k240x320, false, 16, 0}}) {
        SCOPED_TRACE(int(row.mode));
        StartTalk(row.mode);
        person.smallValues[3] = 0x01 | 0x02;
        AddTopic("work", "Work", {"I shoe horses."});
        SStateDialog& talk = Open();
        ASSERT_EQ(Topics(), "Work");
        const STopicButtonCtrl& training = talk.m_services[1];
        // The row ends at the larger of the step and the button height: Training at y 100 and 18
        // high on a large screen ends at 100 + 22 = 122, so the topic starts at 125 and the line
        // covers 119 to 122.
        const int rowEnd = training.m_y + std::max<int>(row.step, training.m_h);
        EXPECT_EQ(talk.TopicButtons()[0]->m_y, rowEnd + row.gap);
        EXPECT_EQ(talk.m_serviceLine.IsShown(), row.line);
        if (!row.line) continue;
        EXPECT_EQ(talk.m_serviceLine.m_y, rowEnd - 3);
        EXPECT_EQ(talk.m_serviceLine.m_h, 4);
        // The ring lights the first topic, just under the line: it goes to Goodbye to show the line whole.
        talk.m_focus.FocusOn(talk.m_goodbye);
        talk.SetDirty();
        m_rig->Frame();
        const int x = talk.m_serviceLine.m_x + talk.m_serviceLine.m_w / 2;
        // All four pixel rows of the line, from rowEnd - 3 to rowEnd, are dark grey, and the row
        // below is not.
        for (int y = rowEnd - 3; y <= rowEnd; ++y) EXPECT_EQ(m_rig->Pixel(x, y), ColourWord565(kDarkGrey)) << y;
        EXPECT_NE(m_rig->Pixel(x, rowEnd + 1), ColourWord565(kDarkGrey));
    }
}

TEST_F(ConversationScreenTest, aPersonWithABuildingShowsNoServicesAndBack) {
    StartTalk(ScreenMode::k240x320);
    // All four low service bits are set, yet a person with a building offers none of them.
    person.smallValues[3] = 0x0F;
    person.texts[2].Assign("base_inn");
    AddTopic("work", "Work", {"I keep the inn."});
    SStateDialog& talk = Open();
    EXPECT_EQ(Services(), "");
    EXPECT_STREQ(talk.m_goodbye.m_topic.Text(), "Back");
    // Without a greeting topic the talk opens on "(silence)".
    EXPECT_NE(Text().find("(silence)"), std::string::npos) << "no greeting";
}

TEST_F(ConversationScreenTest, onTheSmallestScreensGoodbyeStandsUnderThePortraitAsWideAsItsFrame) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k240x240}) {
        StartTalk(mode);
        SStateDialog& talk = Open();
        const std::optional<SLayoutRow> frame =
            Game().GetLayoutCtrl(SStateDialog::kLayout, SStateDialog::kPortraitFrame);
        ASSERT_TRUE(frame.has_value());
        // Goodbye sits 2 pixels under the portrait frame and is as wide as it.
        EXPECT_EQ(talk.m_goodbye.m_y, frame->y + frame->height + 2) << mode;
        EXPECT_EQ(talk.m_goodbye.m_w, frame->width) << mode;
        EXPECT_EQ(talk.m_name.m_font, 1u);
        m_rig->Frame();
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
    }
}

TEST_F(ConversationScreenTest, goodbyeFromAScriptLeavesOnlyTheGoodbyeButton) {
    StartTalk(ScreenMode::k240x320);
    person.smallValues[3] = 0x01;
    SDialogTopic& work = AddTopic("work", "Work", {"Off with you."});
    Script(AnswerOf(work, 0), [](SStateDialog& talk) {
        // A script saying goodbye ends the talk during the answer, before the player presses
        // anything.
        talk.Goodbye();
        return 0;
    });
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    EXPECT_TRUE(talk.Ended());
    EXPECT_EQ(Topics(), "");
    EXPECT_EQ(Services(), "");
    EXPECT_TRUE(talk.m_goodbye.IsShown());
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    // Leaving through Goodbye plays the confirm sound when no city door is involved.
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10));
}

// Escape did nothing on the talk screen: it says goodbye as the button does, and an open choice
// list is cancelled first, the talk going on.
TEST_F(ConversationScreenTest, escapeCancelsAChoiceListAndThenSaysGoodbye) {
    StartTalk(ScreenMode::k800x600);
    SDialogTopic& trip = AddTopic("trip", "Travel", {"Where to?"});
    Script(AnswerOf(trip, 0), [](SStateDialog& talk) {
        talk.OpenChoiceList();
        talk.AddListLine("base_north", "North road");
        return 0;
    });
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    ASSERT_TRUE(talk.ListOpen());
    talk.m_list.Select(0);
    // The first Escape only closes the open list; the talk stays on screen.
    m_rig->Key(kActionRefuse);
    EXPECT_FALSE(talk.ListOpen()) << "Escape cancels the list as Cancel does";
    EXPECT_EQ(Game().CurrentScreen(), &talk);
    EXPECT_TRUE(talk.m_goodbye.IsShown());
    // With no list open, Escape leaves the talk for the play screen.
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), &Play()) << "then Escape says goodbye";
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10));
}

TEST_F(ConversationScreenTest, goNextWalksTheTopicsAnswersAndTheLastOneRebuildsTheTopics) {
    StartTalk(ScreenMode::k240x320);
    SDialogTopic& story = AddTopic("story", "Story", {"Once,", "long ago,", "a dragon slept."});
    for (int i = 0; i < 3; ++i)
        Script(AnswerOf(story, i), [](SStateDialog& talk) {
            talk.GoNext();
            return 0;
        });
    SStateDialog& talk = Open();
    runs = 0;
    Command(SStateDialog::kFirstTopic);
    EXPECT_EQ(runs, 3);
    EXPECT_NE(Text().find("a dragon slept."), std::string::npos);
    // After the last answer nothing is current and the topics are rebuilt and usable.
    EXPECT_EQ(talk.CurrentAnswer(), nullptr);
    EXPECT_EQ(Topics(), "Story");
    EXPECT_TRUE(talk.TopicButtons()[0]->IsEnabled());
}

TEST_F(ConversationScreenTest, anAnswerThatAlwaysGoesFirstStopsAtTheCapWithTheTopicsShown) {
    StartTalk(ScreenMode::k240x320);
    SDialogTopic& loop = AddTopic("loop", "Loop", {"Again!"});
    // GoFirst from the only answer would loop forever; the screen stops it after its cap of
    // chained answers.
    Script(AnswerOf(loop, 0), [](SStateDialog& talk) {
        talk.GoFirst();
        return 0;
    });
    SStateDialog& talk = Open();
    runs = 0;
    const uint32_t before = platform::TickCount();
    Command(SStateDialog::kFirstTopic);
    EXPECT_EQ(runs, SStateDialog::kMostChainedAnswers);
    // Rounds pause between one another, so the cap's runs take at least cap - 1 pauses: with a cap
    // of 5, four pauses.
    EXPECT_GE(platform::TickCount() - before, (SStateDialog::kMostChainedAnswers - 1) * SStateDialog::kAnswerPauseMs)
        << "each round waits on the platform's clock";
    EXPECT_EQ(talk.CurrentAnswer(), nullptr);
    EXPECT_EQ(Topics(), "Loop");
}

TEST_F(ConversationScreenTest, answerButtonsSetTheQuestionStateAndOnlyTheFourOfThemAnswer) {
    StartTalk(ScreenMode::k480x640);
    SDialogTopic& quest = AddTopic("quest", "Quest", {"Will you find my ring?", "Thank you!", "A pity."});
    AddChoice(AnswerOf(quest, 0), 0, "Yes");
    AddChoice(AnswerOf(quest, 0), 1, "No");
    // Reply words count from 1, so answer 1 follows the choice in slot 0 (Yes) and answer 2 the
    // choice in slot 1 (No).
    OnlyForReply(AnswerOf(quest, 1), 1);
    OnlyForReply(AnswerOf(quest, 2), 2);
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    ASSERT_TRUE(talk.m_answers[0].IsShown());
    ASSERT_TRUE(talk.m_answers[1].IsShown());
    EXPECT_FALSE(talk.m_answers[2].IsShown());
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("conversation_mode10_question");
    // Slot 2 has no choice, the id past the fourth answer is outside the four, and the third id is
    // no answer button: none of them may close the question.
    for (uint32_t id : {SStateDialog::kFirstAnswer + 2, SStateDialog::kFirstAnswer + 4, uint32_t(0x4400)}) {
        Command(id);
        EXPECT_TRUE(talk.m_answers[0].IsShown()) << std::hex << id << " is no answer on show";
    }
    // Slot 1 is No, reply word 2, so only the answer kept for reply 2 is given.
    Command(SStateDialog::kFirstAnswer + 1);
    EXPECT_NE(Text().find("A pity."), std::string::npos) << Text();
    EXPECT_EQ(Text().find("Thank you!"), std::string::npos);
    EXPECT_FALSE(talk.m_answers[0].IsShown());
    // Once the question is answered the script context's answer goes back to 0.
    EXPECT_EQ(Game().Services().scriptContext->Answer(), 0) << "the topic is over";
    EXPECT_EQ(Topics(), "Quest");
}

TEST_F(ConversationScreenTest, choicesThatDoNotFitShowContinueFirst) {
    StartTalk(ScreenMode::k240x240);
    std::string longText;
    // Forty words are more than the 240x240 text box holds together with the choices.
    for (int i = 0; i < 40; ++i) longText += "word ";
    SDialogTopic& quest = AddTopic("quest", "Quest", {longText.c_str()});
    AddChoice(AnswerOf(quest, 0), 0, "Yes");
    AddChoice(AnswerOf(quest, 0), 1, "No");
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    EXPECT_TRUE(talk.m_continue.IsShown());
    EXPECT_FALSE(talk.m_answers[0].IsShown());
    // Up to ten Continue pages, so text that never ends fails the checks below instead of hanging.
    for (int i = 0; i < 10 && talk.m_continue.IsShown(); ++i) Command(SStateDialog::kContinue);
    EXPECT_FALSE(talk.m_continue.IsShown());
    EXPECT_TRUE(talk.m_answers[0].IsShown());
}

TEST_F(ConversationScreenTest, theChoiceListOpensOnItsFirstRowAndOkTakesTheRowLit) {
    StartTalk(ScreenMode::k480x640);
    SDialogTopic& trip = AddTopic("trip", "Travel", {"Where to?", "Off we go."});
    Script(AnswerOf(trip, 0), [](SStateDialog& talk) {
        talk.OpenChoiceList();
        talk.AddListLine("base_north", "North road");
        talk.AddListLine("base_south", "South road");
        return 0;
    });
    std::string chosen;
    Script(AnswerOf(trip, 1), [&](SStateDialog&) {
        // `chosen` is captured by reference and is only written when this second answer runs,
        // after OK at the list.
        chosen = Game().Services().scriptContext->ListResult().Text();
        return 0;
    });
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    ASSERT_TRUE(talk.m_list.IsShown());
    EXPECT_EQ(talk.m_list.RowCount(), 2);
    m_rig->Frame();
    m_rig->Shot("conversation_mode10_list");
    // The list opens with its first row lit, so the use key alone takes it.
    EXPECT_EQ(std::string(talk.m_list.GetSelectedKey()), "base_north") << "the first row lit, for the use key";
    talk.m_list.Select(1);
    Command(SStateDialog::kListOk);
    EXPECT_FALSE(talk.ListOpen());
    EXPECT_FALSE(talk.m_list.IsShown());
    EXPECT_EQ(chosen, "base_south");
    // The chosen row's caption is written into the talk before the next answer's words.
    EXPECT_NE(Text().find("South road"), std::string::npos);
    EXPECT_NE(Text().find("Off we go."), std::string::npos);
}

TEST_F(ConversationScreenTest, notEnoughGoldForTheStakeSaysSoAndTheTopicsStayUsable) {
    StartTalk(ScreenMode::k240x320);
    person.smallValues[3] = 0x40;
    person.signedValue = 100;
    AddTopic("work", "Work", {"Cards, mostly."});
    SStateDialog& talk = Open();
    // All gold is removed after opening, so the bet is refused when accepted.
    Player().RemoveGold(Player().Gold(), false);
    Command(SStateDialog::kCards);
    // Cards does not leave the screen; it opens the bet dialog as a sub mode of the talk.
    ASSERT_EQ(talk.SubModeNow(), uint32_t(SStateDialog::kCardBetOpen));
    EXPECT_EQ(Command(SDialogCardBet::kAccept), uint32_t(kStay));
    // The refusal shows a message dialog as the talk's child instead of starting the game.
    EXPECT_EQ(talk.m_child, &talk.m_message);
    EXPECT_EQ(TextCtrlLines(talk.m_messageText), "You don't have enough money.");
    // OK closes the message and leaves no child, so the topic press below reaches the talk.
    Command(SDialogMessage::kOk);
    EXPECT_EQ(talk.m_child, nullptr);
    Command(SStateDialog::kFirstTopic);
    EXPECT_NE(Text().find("Cards, mostly."), std::string::npos);

    // With 1000 gold the same accept now leads to the card game.
    Player().ReceiveGold(1000, false, false);
    Command(SStateDialog::kCards);
    EXPECT_EQ(Command(SDialogCardBet::kAccept), uint32_t(kCardGameScreen));
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kCardGameScreen));
}

TEST_F(ConversationScreenTest, aCityDoorsConversationEndsWithTheDoorClosing) {
    StartTalk(ScreenMode::k240x320);
    SStateDialog& talk = Open();
    // A talk marked as at a door ends with the door closing sound instead of confirm.
    talk.SetDoor(true);
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kCityDoorCloseSound, 10));
    // The mark lasts for one talk only: opened again, Goodbye plays the confirm sound.
    Open();
    m_rig->Sounds().Clear();
    Command(SStateDialog::kGoodbye);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10)) << "the door closed once";
}

// The city door marks its entry on the play screen's side when its person lets the player in; the
// conversation that opens takes the mark, and only that one.
TEST_F(ConversationScreenTest, aConversationOpenedThroughACityDoorEndsWithTheDoorClosing) {
    StartTalk(ScreenMode::k240x320);
    SMapObjectScreen& objects = Play().ObjectScreen();
    // The play screen's mark is taken by the next conversation that opens and cleared there.
    objects.MarkEnteredThroughCityDoor();
    Open();
    m_rig->Sounds().Clear();
    Command(SStateDialog::kGoodbye);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kCityDoorCloseSound, 10));
    Open();
    m_rig->Sounds().Clear();
    Command(SStateDialog::kGoodbye);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10))
        << "the next talk came through no door";
}

TEST_F(ConversationScreenTest, aFailingScriptQueuesScriptErrorAndTheTalkGoesOn) {
    StartTalk(ScreenMode::k240x320);
    SDialogTopic& broken = AddTopic("broken", "Broken", {"Hm?"});
    // Any answer script ending with a nonzero code counts as failed; 7 is used here.
    Script(AnswerOf(broken, 0), [](SStateDialog&) { return 7; });
    SStateDialog& talk = Open();
    Command(SStateDialog::kFirstTopic);
    // The failure is queued as a message on the play screen's events, not shown in the talk.
    EXPECT_TRUE(SStateGame::Of(Game())->Events().HasPendingMessage());
    EXPECT_EQ(Topics(), "Broken");
    EXPECT_TRUE(talk.TopicButtons()[0]->IsEnabled());
    // The talk is not ended: its topic stays listed and usable.
    EXPECT_FALSE(talk.Ended());
}

TEST_F(ConversationScreenTest, servicesHandTheMerchantOverToTheShop) {
    StartTalk(ScreenMode::k240x320);
    // Bit 0x01 offers Buy/sell, the only service needed here.
    person.smallValues[3] = 0x01;
    Open();
    EXPECT_EQ(Command(SStateDialog::kBuySell), uint32_t(kShopScreen));
    SState& shop = *StateOf(Game(), kShopScreen);
    EXPECT_EQ(Game().CurrentScreen(), &shop);
    // The shop gets the person as its second parameter, the pointer stored as an integer.
    EXPECT_EQ(shop.m_param[1], reinterpret_cast<uintptr_t>(&person));
    // The shop's command 531 returns kGoBack, which lands back on the same conversation.
    EXPECT_EQ(Command(531), uint32_t(kGoBack));
    EXPECT_EQ(Game().CurrentScreen(), &Talk());
}

}  // namespace

}  // namespace state_dialog_test
