/*
 * Tests for the card bet dialog, opened by show for a person whose signedValue holds the maximum
 * stake. The step follows from the maximum, and the stake starts at one step and moves by it
 * through raise, lower, maximum and minimum, held between the step and the maximum. Accept and
 * cancel are passed to the owner as commands, and the stake can still be read afterwards. Other
 * tests place every control inside the frame's border on nine screen modes, and check a focus ring
 * that the movement keys walk and the use key presses.
 */
#include "ui/dialogs/dialog_card_bet.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/files/key_actions.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_card_bet_test {

namespace {

class CardBetTest : public PlayDialogTest {
protected:
    // This returns false instead of asserting, so the caller's ASSERT_TRUE can end the test. On
    // success the dialog is initialised with the game.
    bool open(ScreenMode mode) {
        StartPlay(mode);
        if (HasFailure()) return false;
        dialog.Init(&Game());
        return true;
    }
    void show(uint16_t maximum) {
        // The cast to int16_t wraps 65535 to -1. The step test still expects Maximum() to give
        // back 65535, so the maximum must be read from this field as an unsigned 16-bit value.
        person.signedValue = int16_t(maximum);
        dialog.Show(person);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
        // The sounds of opening are dropped, so later checks see only those of the taps that
        // follow.
        m_rig->Sounds().Clear();
    }
    // Tapping the centre keeps the tap inside the control on every screen mode.
    void tap(const SCtrl& ctrl) { m_rig->Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2); }
    // Raise, lower, maximum and minimum, enabled or not.
    std::vector<bool> enabled() const {
        return {dialog.m_raise.IsEnabled(), dialog.m_lower.IsEnabled(), dialog.m_toMaximum.IsEnabled(),
                dialog.m_toMinimum.IsEnabled()};
    }
    static std::string amount(uint32_t stake) {
        SString text;
        // The amount is the stake followed by character 9, passed through ToDigitGlyphs. This
        // gives the exact text the m_amount control should show.
        text.Format("%u%c", stake, 9);
        ToDigitGlyphs(text);
        return text.Text();
    }

    SNpcType person;
    SDialogCardBet dialog;
};

TEST_F(CardBetTest, theStepFollowsTheMaximumAndTheStakeStartsAtIt) {
    ASSERT_TRUE(open(ScreenMode::k240x320));
    struct Row {
        uint16_t maximum;
        uint32_t step;
    };
    // The steps are 10 up to 100, 50 from 101 to 300, 100 from 301 to 1000, and 1000 above. For
    // example, a maximum of 250 gives a step of 50, and the stake opens at 50.
    for (const Row row : {Row{10, 10}, Row{100, 10}, Row{101, 50}, Row{250, 50}, Row{300, 50}, Row{301, 100},
                          Row{1000, 100}, Row{1001, 1000}, Row{65535, 1000}}) {
        show(row.maximum);
        EXPECT_EQ(dialog.Step(), row.step) << row.maximum;
        EXPECT_EQ(dialog.Stake(), row.step) << row.maximum;
        EXPECT_EQ(dialog.Maximum(), row.maximum);
        EXPECT_EQ(std::string(dialog.m_amount.m_words.Text()), amount(row.step)) << row.maximum;
    }
}

TEST_F(CardBetTest, fourRaisesReach250WhereRaiseAndMaximumTurnOff) {
    ASSERT_TRUE(open(ScreenMode::k240x320));
    show(250);
    // At 250 the stake opens at 50, which is both the step and the floor.
    EXPECT_EQ(enabled(), (std::vector<bool>{true, false, true, false})) << "at the step, lower is off";
    for (uint32_t expected : {100u, 150u, 200u, 250u}) {
        tap(dialog.m_raise);
        EXPECT_EQ(dialog.Stake(), expected);
    }
    // At the maximum the controls flip: raise and maximum turn off, lower and minimum turn on.
    EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(std::string(dialog.m_amount.m_words.Text()), amount(250));
    // Each of the four raises plays one click.
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>(4, SoundLog::Line(kClickSound, 10)));
    tap(dialog.m_raise);
    EXPECT_EQ(dialog.Stake(), 250u) << "a disabled raise does nothing";
    tap(dialog.m_toMinimum);
    EXPECT_EQ(dialog.Stake(), 50u);
    tap(dialog.m_toMaximum);
    EXPECT_EQ(dialog.Stake(), 250u);
    tap(dialog.m_lower);
    EXPECT_EQ(dialog.Stake(), 200u);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(CardBetTest, raisingPastTheLastWholeStepStopsAtTheMaximum) {
    ASSERT_TRUE(open(ScreenMode::k240x320));
    // The step above 1000 is 1000, so the stake opens at 1000, one step below the maximum of 1050.
    show(1050);
    dialog.OnCommand(SDialogCardBet::kRaise);
    EXPECT_EQ(dialog.Stake(), 1050u) << "1000 raised by 1000 is held at 1050";
    // Lowering from 1050 goes down a whole step and stops at the 1000 floor, not at 50.
    dialog.OnCommand(SDialogCardBet::kLower);
    EXPECT_EQ(dialog.Stake(), 1000u) << "and lowered, never below the step";
}

TEST_F(CardBetTest, atTheStepLowerIsOffAndItsCommandKeepsTheStake) {
    ASSERT_TRUE(open(ScreenMode::k240x320));
    // A maximum of 100 gives a step of 10, so the stake opens at its floor of 10.
    show(100);
    EXPECT_FALSE(dialog.m_lower.IsEnabled());
    dialog.OnCommand(SDialogCardBet::kLower);
    // Minimum at the floor keeps the stake at 10, the same as lower.
    dialog.OnCommand(SDialogCardBet::kMinimum);
    EXPECT_EQ(dialog.Stake(), 10u);
}

// A person who plays for less than a step is offered exactly what it plays for, never the step.
TEST_F(CardBetTest, aMaximumBelowTheStepIsTheStakeAndNothingMoves) {
    ASSERT_TRUE(open(ScreenMode::k240x320));
    // With a maximum of 0 the stake is 0, even though the step is 10.
    for (uint16_t maximum : {5, 0}) {
        show(maximum);
        EXPECT_EQ(dialog.Stake(), maximum);
        EXPECT_EQ(enabled(), (std::vector<bool>(4, false))) << maximum;
        for (uint32_t id :
             {SDialogCardBet::kRaise, SDialogCardBet::kMaximum, SDialogCardBet::kLower, SDialogCardBet::kMinimum}) {
            dialog.OnCommand(id);
            EXPECT_EQ(dialog.Stake(), maximum) << "command " << id;
        }
    }
}

// The buttons, the title and the amount stand clear of the frame's border on every screen, where
// they sat against or on the gold of its edges.
TEST_F(CardBetTest, everyControlStandsInsideTheFramesBorder) {
    for (ScreenMode mode :
         {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240, ScreenMode::k640x480, ScreenMode::k480x640,
          ScreenMode::k480x480, ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240}) {
        ASSERT_TRUE(open(mode));
        show(250);
        const SBorderCtrl& frame = dialog.m_frame;
        // The border's thickness is taken as the width of the frame set's first picture. It must
        // be positive, or the bounds below would not be a real check.
        const int border = PictureWidth(frame.m_frameSet[0]);
        ASSERT_GT(border, 0) << "mode " << mode;
        // A pixel of air at the least between the border and what stands inside it.
        const int left = frame.m_x + border + 1, top = frame.m_y + border + 1;
        const int right = frame.m_x + frame.m_w - border - 1, bottom = frame.m_y + frame.m_h - border - 1;
        for (const SCtrl* ctrl :
             std::initializer_list<const SCtrl*>{&dialog.m_title, &dialog.m_raise, &dialog.m_lower, &dialog.m_toMaximum,
                                                 &dialog.m_toMinimum, &dialog.m_amount, &dialog.m_accept,
                                                 &dialog.m_cancel}) {
            const bool inside = ctrl->m_x >= left && ctrl->m_y >= top && ctrl->m_x + ctrl->m_w <= right &&
                                ctrl->m_y + ctrl->m_h <= bottom;
            // The message names the mode, the control's id and rectangle, and the border, so a
            // failure shows which control crossed the border and where.
            EXPECT_TRUE(inside) << "mode " << mode << ": control " << ctrl->m_id << " at " << ctrl->m_x << ","
                                << ctrl->m_y << " " << ctrl->m_w << "x" << ctrl->m_h << ", border " << border;
        }
        // The shot is saved without being checked. The placement is checked only by the bounds
        // above.
        m_rig->Shot("card_bet_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

TEST_F(CardBetTest, acceptAndCancelGoToTheOwnerWithTheHeavyClick) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        ASSERT_TRUE(open(mode));
        show(250);
        // One raise takes the stake from 50 to 100. This is the value read after the commands.
        tap(dialog.m_raise);
        m_rig->Shot("card_bet_mode" + std::to_string(ScreenModeNumber(mode)));
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Sounds().Clear();
        tap(dialog.m_accept);
        tap(dialog.m_cancel);
        // Both taps reach the owner, accept first and then cancel, and neither resets the stake.
        EXPECT_EQ(Play().m_commands, (std::vector<uint32_t>{SDialogCardBet::kAccept, SDialogCardBet::kCancel}));
        EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>(2, SoundLog::Line(kConfirmSound, 10)));
        EXPECT_EQ(dialog.Stake(), 100u) << "the owner reads the stake after accept";
    }
}

// The bet at the keys alone: the ring lights accept on opening, the arrows and Tab move it in
// reading order (raise, maximum, accept, cancel while the stake is at its floor) and never change
// the stake, the use key and Return press what it rests on, Escape cancels. Each row starts from a
// fresh dialog. Down from the raise once went to cancel and Left from there back to the raise, so
// that a player walking to Ok raised the stake.
TEST_F(CardBetTest, theKeysMoveARingAndPressWhatItRestsOn) {
    // One key walk: its keys, the stake expected after them, and the commands the owner should
    // receive.
    struct Row {
        const char* what;
        std::vector<uint32_t> keys;
        uint32_t stake;                  // after the keys
        std::vector<uint32_t> commands;  // what reached the owner
    };
    // The stakes follow from a maximum of 250 and a step of 50. Pressing the maximum gives 250,
    // two raises give 150, and any walk that presses neither stays at 50.
    const Row rows[] = {
        {"the use key takes the stake offered", {kActionUse}, 50, {SDialogCardBet::kAccept}},
        {"Return at a keyboard takes it too", {kActionAttack}, 50, {SDialogCardBet::kAccept}},
        {"Escape cancels", {kActionRefuse}, 50, {SDialogCardBet::kCancel}},
        {"up from accept is the maximum", {kActionForward, kActionUse}, 250, {}},
        {"up twice is the raise, pressed twice", {kActionForward, kActionForward, kActionUse, kActionUse}, 150, {}},
        {"Tab moves on to cancel", {kActionNextFocus, kActionUse}, 50, {SDialogCardBet::kCancel}},
        {"right from accept is cancel as well", {kActionTurnRight, kActionUse}, 50, {SDialogCardBet::kCancel}},
        {"down from the raise is the maximum", {kActionForward, kActionForward, kActionBack}, 50, {}},
        {"left from cancel is accept", {kActionNextFocus, kActionTurnLeft, kActionUse}, 50, {SDialogCardBet::kAccept}},
        {"left from the raise goes round to cancel",
         {kActionForward, kActionForward, kActionTurnLeft, kActionUse},
         50,
         {SDialogCardBet::kCancel}},
        {"no walk of move keys changes the stake",
         {kActionForward, kActionTurnLeft, kActionBack, kActionBack, kActionTurnRight, kActionForward, kActionForward,
          kActionTurnLeft, kActionNextFocus, kActionPreviousFocus, kActionBack},
         50,
         {}},
    };
    // Every row clears the owner's commands and shows the dialog again. The stake goes back to 50
    // and accept is lit again, so the rows do not affect each other.
    ASSERT_TRUE(open(ScreenMode::k480x640));
    for (const Row& row : rows) {
        Play().m_commands.clear();
        show(250);
        EXPECT_EQ(dialog.m_keyFocus, &dialog.m_focus) << row.what;
        EXPECT_EQ(dialog.m_focus.Focused(), &dialog.m_accept) << row.what << ": accept is lit on opening";
        m_rig->Frame();  // the key that opened the dialog is past
        for (uint32_t key : row.keys) m_rig->Key(key);
        EXPECT_EQ(dialog.Stake(), row.stake) << row.what;
        EXPECT_EQ(Play().m_commands, row.commands) << row.what;
    }
    // After the rows, the ring's path is checked control by control, which the stake and commands
    // alone cannot show.
    show(250);
    m_rig->Key(kActionForward);
    EXPECT_EQ(dialog.m_focus.Focused(), &dialog.m_toMaximum) << "up from accept is the maximum before it";
    m_rig->Key(kActionForward);
    EXPECT_EQ(dialog.m_focus.Focused(), &dialog.m_raise);
    m_rig->Key(kActionBack);
    EXPECT_EQ(dialog.m_focus.Focused(), &dialog.m_toMaximum) << "down from the raise is the maximum after it";
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("card_bet_keys_mode10");
}

}  // namespace

}  // namespace dialog_card_bet_test
