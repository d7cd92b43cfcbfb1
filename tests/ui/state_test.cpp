/*
 * Tests of entering, resuming and leaving a screen state. The screen, a dialog and a control are
 * recording doubles that write every draw and command into one shared log. Each test starts with
 * the screen initialised, the control attached to it, the screen made current without entering,
 * and the frame counter at 20. Rules that depend on frames, such as ignoring the stylus in the
 * frame a screen opens, are driven by moving that counter.
 */
#include "ui/state.h"

#include <gtest/gtest.h>

#include "recording_ui.h"

namespace state_test {

namespace {

using ui_test::Log;
using ui_test::RecordingCtrl;
using ui_test::RecordingDialog;
using ui_test::RecordingState;

class StateTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen.Init(&game);
        dialog.Init(&game);
        ctrl.Attach(&screen);
        game.MakeCurrentWithoutEntering(&screen);
        game.SetFrameCounter(20);
    }

    SGameData game;
    Log log;
    RecordingState screen{log, "screen"};
    RecordingDialog dialog{log, "dialog"};
    // The control takes only pen events and answers 4 to each. The screen hands that answer on as
    // a command, so a non-zero result from the screen shows the pen reached the control.
    RecordingCtrl ctrl{log, "ctrl", SCtrlInput::kPen, 4};
};

TEST_F(StateTest, enteringAgainTakesTheNewWordsAndStartsWithoutADialog) {
    screen.Enter(1, 2, 3, 4);
    screen.SetChild(&dialog);
    screen.Draw();
    // Clearing the changed flag and moving to frame 25 make the second Enter's effects visible:
    // the flag must be set again, and the open frame must become 25 rather than stay at the first
    // entry's frame.
    game.ClearScreenChanged();
    game.SetFrameCounter(25);

    screen.Enter(5, 6, 7, 8);
    EXPECT_EQ(screen.m_param[0], 5u);
    EXPECT_EQ(screen.m_param[3], 8u);
    EXPECT_EQ(screen.m_child, nullptr);
    EXPECT_TRUE(screen.IsDirty());
    EXPECT_TRUE(game.ScreenChanged());
    EXPECT_EQ(screen.m_openFrame, 25u);
}

// The stylus event that switched screens must not reach the new screen's controls.
TEST_F(StateTest, penEventsInTheFrameOfEnterOrResumeAreIgnored) {
    // The unary plus turns each capture-free lambda into a plain function pointer, so both have
    // one type and fit in one initializer list.
    for (auto open : {+[](SState& s) { s.Enter(0, 0, 0, 0); }, +[](SState& s) { s.Resume(); }}) {
        screen.AddCtrl(&ctrl);
        // Each pass opens in a fresh frame, so the Resume pass is not judged by the frame of the
        // earlier Enter.
        game.SetFrameCounter(game.FrameCounter() + 1);
        open(screen);
        log.clear();
        EXPECT_EQ(screen.OnPen(2, 2, 0, 0), 0u);
        EXPECT_EQ(screen.OnPen(2, 2, 1, 0), 0u);
        // The release in the next frame is still swallowed, because it ends the press that was
        // ignored. Only a press after it reaches the control.
        game.SetFrameCounter(game.FrameCounter() + 1);
        EXPECT_EQ(screen.OnPen(2, 2, 0, 0), 0u) << "the release of that press";
        EXPECT_TRUE(log.empty());
        screen.m_result = 99;
        // The control's answer of 4 goes to the screen's OnCommand, and the recording screen
        // returns m_result, so 99 comes back.
        EXPECT_EQ(screen.OnPen(2, 2, 1, 0), 99u) << "a new press counts, and the command names the next screen";
    }
}

TEST_F(StateTest, aResumedScreenIsDrawnAtOnce) {
    screen.AddCtrl(&ctrl);
    screen.Draw();
    game.MarkScreenChanged();
    log.clear();
    screen.Resume();
    // Resume draws at once, the screen before its controls, and leaves neither the changed flag
    // nor the dirty state set.
    EXPECT_EQ(log, (Log{"screen draw", "ctrl draw"}));
    EXPECT_FALSE(game.ScreenChanged());
    EXPECT_FALSE(screen.IsDirty());
}

TEST_F(StateTest, leavingDropsTheControlsAndTheKeepFlag) {
    screen.AddCtrl(&ctrl);
    // The keep flag is set by hand so that Leave is seen to clear it.
    screen.m_keep = 1;
    screen.Leave();
    EXPECT_EQ(screen.m_keep, 0u);
    EXPECT_EQ(screen.m_ctrls.Count(), 0);
    EXPECT_FALSE(ctrl.IsShown());
    EXPECT_TRUE(game.ScreenChanged());
}

}  // namespace

}  // namespace state_test
