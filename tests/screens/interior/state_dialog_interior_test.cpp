/*
 * Drives the inn's interior screen from the play screen through the interface rig. StartInn builds
 * a keeper with a name, a building key, a welcome, a bit set of services and a room price, adds
 * the matching interior record and sets the purse to 500. Open marks the play screen kept, hands
 * the keeper on and switches to the interior screen. Command answers a command as the game would,
 * switching to whatever screen the answer names. The tests cover the menu's order and five slots,
 * the welcome's margin, renting a room, Escape, the price bound, the city door's sound and
 * talking.
 */
#include "screens/interior/state_dialog_interior.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/persons/npc_type.h"
#include "data/world/global_table.h"
#include "data/world/interior.h"
#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/screen_id.h"
#include "screens/conversation/state_dialog.h"
#include "screens/play/state_game.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "ui/colour_word.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace state_dialog_interior_test {

namespace {

using Inside = SStateDialogInterior;

class InteriorScreenTest : public PlayDialogTest {
protected:
    UiRig& StartInn(ScreenMode mode, uint8_t services) {
        UiRig& rig = StartPlay(mode);
        // Nothing below is set up on a rig whose start already failed; the test's own assertions
        // report that.
        if (HasFailure()) return rig;
        AddSounds({kCityDoorCloseSound});
        keeper.texts[0].Assign("Hale the inn keeper");
        // This key names the building; it matches the interior added below, and the last test
        // points it at a building that does not exist.
        keeper.texts[2].Assign("base_inn");
        keeper.texts[3].Assign("Warm beds and cold ale.");
        // The keeper's services, as a bit set of SNpcType flags.
        keeper.smallValues[3] = services;
        // The sleep test expects RoomPrice to give 50, not this field's 10.
        keeper.roomPrice = 10;
        auto inn = std::make_unique<SInterior>();
        inn->m_name.Set("base_inn");
        inn->m_text.Assign("The Sleeping Ox");
        Game().Tables().interiors.Add(std::move(inn));
        SetGold(500);
        return rig;
    }
    void SetGold(uint32_t gold) {
        // Emptying the purse first makes the result exact whatever the player held before.
        Player().RemoveGold(Player().Gold(), false);
        Player().ReceiveGold(gold, false, false);
    }
    Inside& Open() {
        SState& opener = *CurrentState(Game());
        // Set before the hand-on; the tests that leave the inn expect to land back on this screen.
        opener.m_keep = 1;
        // The hand-on carries a pointer to keeper, which as a fixture member lives as long as the
        // test.
        opener.HandOn(SPersonEntry{&keeper}.Words());
        Game().SwitchState(kInteriorScreen);
        m_rig->Frame();
        return Inn();
    }
    Inside& Inn() { return static_cast<Inside&>(*Game().Screen(kInteriorScreen)); }
    // OnCommand is called on the current screen directly, skipping key handling; any answer but
    // kStay is taken as a screen id to switch to.
    uint32_t Command(uint32_t id) {
        const uint32_t answer = CurrentState(Game())->OnCommand(id);
        if (answer != kStay) Game().SwitchState(ScreenId(answer));
        return answer;
    }
    uint32_t Minutes() { return SStateGame::Of(Game())->ClockWeather().Minutes(); }

    SNpcType keeper;
};

TEST_F(InteriorScreenTest, theMenuHoldsTalkTheServicesInOrderAndLeave) {
    StartInn(ScreenMode::k480x640, SNpcType::kTrade | SNpcType::kRepair | SNpcType::kSleep);
    Inside& inn = Open();
    // Talk comes first, then the services in a fixed order whatever order the flags were written
    // in; unused slots hold 0 and Leave is not one of them.
    const std::array<uint32_t, Inside::kMenuSlots> expected{Inside::kTalk, Inside::kBuySell, Inside::kRepair,
                                                            Inside::kSleep, 0};
    EXPECT_EQ(inn.MenuCommands(), expected);
    EXPECT_TRUE(inn.m_leave.IsShown());
    // The fifth slot has no command here, so its button is hidden.
    EXPECT_FALSE(inn.m_menu[4].IsShown());
    EXPECT_EQ(std::string(inn.m_welcome.m_words.Text()), "Warm beds and cold ale.");
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("inn_mode10_menu");
}

// The welcome keeps as far from the left of its black box as the shop's and the pack's
// descriptions keep from theirs: the frame's border, a pixel, and two more.
TEST_F(InteriorScreenTest, theWelcomeKeepsTheDescriptionsMarginInsideItsBox) {
    StartInn(ScreenMode::k480x640, SNpcType::kSleep);
    Inside& inn = Open();
    m_rig->Frame();
    const uint16_t ink = ColourWord565(kLightGrey);
    int boxLeft = -1, inkLeft = -1;
    // The scan covers the welcome's rows but the whole width of its frame, so the box's black edge
    // is inside it.
    for (int y = inn.m_welcome.m_y; y < inn.m_welcome.m_y + int(inn.m_welcome.m_h); ++y) {
        for (int x = inn.m_welcomeFrame.m_x; x < inn.m_welcomeFrame.m_x + int(inn.m_welcomeFrame.m_w); ++x) {
            // boxLeft is the first black pixel in row order, the leftmost one on the topmost row
            // that has black; inkLeft is the leftmost grey pixel over all rows.
            if (boxLeft < 0 && m_rig->Pixel(x, y) == 0) boxLeft = x;
            if (m_rig->Pixel(x, y) == ink && (inkLeft < 0 || x < inkLeft)) inkLeft = x;
        }
    }
    ASSERT_GE(boxLeft, 0);
    ASSERT_GE(inkLeft, 0);
    // Three pixels: the border, one pixel and two more.
    EXPECT_GE(inkLeft - boxLeft, 3);
}

TEST_F(InteriorScreenTest, fiveButtonsStandingLeaveNoRoomForCardsNorForASixth) {
    // Six service bits, but the menu has five slots and Talk takes one, so only four services show
    // and the rest get none.
    StartInn(ScreenMode::k240x320, 0x01 | 0x02 | 0x04 | 0x08 | 0x20 | 0x40);
    Inside& inn = Open();
    const std::array<uint32_t, Inside::kMenuSlots> expected{Inside::kTalk, Inside::kBuySell, Inside::kTraining,
                                                            Inside::kRepair, Inside::kEnchant};
    EXPECT_EQ(inn.MenuCommands(), expected);
    EXPECT_EQ(inn.m_leave.m_command, uint32_t(Inside::kLeave)) << "Leave keeps its own place";

    // Starting again gives a fresh inn; with two services the cards go straight after buying and
    // selling.
    StartInn(ScreenMode::k240x320, SNpcType::kTrade | SNpcType::kCards);
    const std::array<uint32_t, Inside::kMenuSlots> withCards{Inside::kTalk, Inside::kBuySell, Inside::kCards, 0, 0};
    EXPECT_EQ(Open().MenuCommands(), withCards);
}

TEST_F(InteriorScreenTest, sleepingChargesOncePassesEightHoursAndLeavingRefreshesTheSky) {
    StartInn(ScreenMode::k240x320, SNpcType::kSleep);
    Inside& inn = Open();
    const uint32_t price = inn.RoomPrice();
    EXPECT_EQ(price, 50u) << "five times the level, the player's trade skill adding nothing";
    const uint32_t before = Minutes();
    Command(Inside::kSleep);
    // Sleep first asks the question; nothing is charged and no time passes until Yes.
    ASSERT_EQ(inn.SubModeNow(), uint32_t(Inside::kRentQuestion));
    EXPECT_EQ(TextCtrlLines(inn.m_messageText), "Do you want to rent a room for 50\t?");
    Command(SDialogMessage::kYes);
    EXPECT_EQ(Player().Gold(), 450u);
    // Eight hours is 480 minutes on the play screen's clock.
    EXPECT_EQ(Minutes(), before + 8 * 60);
    EXPECT_EQ(inn.SubModeNow(), uint32_t(Inside::kResting));
    // The rest box becomes the open child.
    EXPECT_EQ(inn.m_child, &inn.m_rest);
    Command(SDialogRest::kContinue);
    EXPECT_EQ(inn.SubModeNow(), uint32_t(Inside::kMenu));
    // Closing the rest box takes no further gold.
    EXPECT_EQ(Player().Gold(), 450u) << "charged once";
    // The passed time is remembered for leaving, which then refreshes the sky.
    EXPECT_TRUE(inn.TimePassed());
    EXPECT_EQ(Command(Inside::kLeave), uint32_t(kGoBack));
    EXPECT_EQ(Game().CurrentScreen(), SStateGame::Of(Game()));
}

// Escape did nothing in the inn: it leaves as Leave does, and while a box is open it answers the
// box instead.
TEST_F(InteriorScreenTest, escapeLeavesAsLeaveDoesOnceNoBoxIsOpen) {
    StartInn(ScreenMode::k800x600, SNpcType::kSleep);
    ASSERT_FALSE(HasFailure());
    Inside& inn = Open();
    Command(Inside::kSleep);
    ASSERT_EQ(inn.SubModeNow(), uint32_t(Inside::kRentQuestion));
    m_rig->Frame();  // a box takes no key in the frame it opens in
    // Refuse is the Escape key; while the rent question is open it answers No.
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), &inn) << "Escape says no to the room";
    EXPECT_EQ(inn.SubModeNow(), uint32_t(Inside::kMenu));
    // The purse still holds the 500 set by StartInn.
    EXPECT_EQ(Player().Gold(), 500u);
    // With no box open, the same key leaves as Leave does.
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
}

TEST_F(InteriorScreenTest, noOrOkOnTheRoomQuestionChargesNothing) {
    StartInn(ScreenMode::k240x320, SNpcType::kSleep);
    Inside& inn = Open();
    const uint32_t before = Minutes();
    Command(Inside::kSleep);
    Command(SDialogMessage::kNo);
    EXPECT_EQ(inn.SubModeNow(), uint32_t(Inside::kMenu));
    // 20 is below the price of 50, so Sleep now shows the short-of-money notice instead of the
    // question.
    SetGold(20);
    Command(Inside::kSleep);
    EXPECT_EQ(TextCtrlLines(inn.m_messageText), "You don't have enough money to rent a room (50\t).");
    Command(SDialogMessage::kOk);
    EXPECT_EQ(Player().Gold(), 20u);
    EXPECT_EQ(Minutes(), before);
    EXPECT_FALSE(inn.TimePassed());
    // Closing the notice leaves no child box open.
    EXPECT_EQ(inn.m_child, nullptr);
}

TEST_F(InteriorScreenTest, aKeeperWithoutWelcomeSaysSoAndAHugeLevelNeverWrapsTheRoomPrice) {
    StartInn(ScreenMode::k240x320, SNpcType::kSleep);
    keeper.texts[3].Assign("");
    auto global = std::make_unique<SGlobalVar>();
    // The keeper's level is read from this global; five times INT32_MAX is 10737418235, past the
    // 4294967295 a uint32_t holds.
    global->m_name.Set("base_halelevel");
    global->m_value = SScriptValue(INT32_MAX);
    Game().Tables().globals.Add(std::move(global));
    keeper.globalName.Assign("base_halelevel");
    Inside& inn = Open();
    EXPECT_EQ(std::string(inn.m_welcome.m_words.Text()), "- welcome message not found -");
    EXPECT_EQ(inn.RoomPrice(), SPlayer::kMaxGold) << "held at the largest purse";
    Command(Inside::kSleep);
    // A price at the purse's limit cannot be paid from 500, so the notice comes up and OK closes
    // it with nothing taken.
    Command(SDialogMessage::kOk);
    EXPECT_EQ(Player().Gold(), 500u);
}

// A building entered through its city door closes it behind the player on leaving; the talk held
// inside is not the door's and ends with a click.
TEST_F(InteriorScreenTest, aBuildingEnteredThroughACityDoorClosesItOnLeaving) {
    StartInn(ScreenMode::k240x320, SNpcType::kTrade);
    SMapObjectScreen& objects = Play().ObjectScreen();
    objects.MarkEnteredThroughCityDoor();
    Open();
    Command(Inside::kTalk);
    m_rig->Frame();
    // Emptied so that the last sound logged is the one this command plays.
    m_rig->Sounds().Clear();
    Command(SStateDialog::kGoodbye);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10));
    m_rig->Sounds().Clear();
    Command(Inside::kLeave);
    // Leaving after entering through the city door plays the door closing.
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kCityDoorCloseSound, 10));
    // Nothing marks the door again before this visit.
    Open();
    m_rig->Sounds().Clear();
    Command(Inside::kLeave);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kConfirmSound, 10))
        << "the next visit came through no door";
}

TEST_F(InteriorScreenTest, talkOpensTheConversationWithBackAndAMissingBuildingTalksInstead) {
    StartInn(ScreenMode::k240x320, SNpcType::kTrade);
    Open();
    // Talk answers with the conversation screen, which Command switches to.
    EXPECT_EQ(Command(Inside::kTalk), uint32_t(kConversationScreen));
    auto& talk = static_cast<SStateDialog&>(*Game().Screen(kConversationScreen));
    EXPECT_EQ(Game().CurrentScreen(), &talk);
    m_rig->Frame();
    // Reached from the inn, the goodbye topic reads Back.
    EXPECT_STREQ(talk.m_goodbye.m_topic.Text(), "Back");
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    EXPECT_EQ(Game().CurrentScreen(), &Inn());
    Command(Inside::kLeave);

    // With no interior under this key, Open does not stay on the inn; going back from the talk
    // returns to the play screen.
    keeper.texts[2].Assign("base_nowhere");
    Open();
    EXPECT_EQ(Game().CurrentScreen(), &talk) << "the first tick hands the person to the conversation";
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    EXPECT_EQ(Game().CurrentScreen(), SStateGame::Of(Game()));
}

}  // namespace

}  // namespace state_dialog_interior_test
