/*
 * Checks the UI rig that the other screen tests stand on: where it puts the recording play screen
 * and its view, how each frame moves the clock, how taps and keys reach an open dialog, how the
 * full-repaint check spots stray pixels, and what the sound log records. SmallDialog opens over
 * the play screen and holds one TapCtrl, and the fixture's startWithDialog helper opens it and
 * draws one frame before each dialog test. The two classes work together through command ids: a
 * tap or key makes TapCtrl return its id, and SmallDialog::OnCommand records each id it receives
 * so that the tests can compare the list.
 */
#include "support/ui_rig.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "platform/clock.h"
#include "support/sound_log.h"
#include "tools/sampledata/wave_writer.h"
#include "ui/dialog.h"

namespace ui_rig_test {

namespace {

// A control that fires its id on any pen-down or on its key, and writes down what it drew.
class TapCtrl : public SCtrl {
public:
    TapCtrl() { m_input = SCtrlInput::kKeys | SCtrlInput::kPen; }
    // Only kActionUse yields the id, so the kActionAttack key sent in the dialog test adds no
    // command.
    uint32_t OnKey(uint32_t key) override { return key == kActionUse ? m_id : 0; }
    // A command comes only from the first touch inside the control's rectangle; drags and pen-ups
    // return 0.
    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override {
        const bool inside = x >= m_x && x < m_x + m_w && y >= m_y && y < m_y + m_h;
        return inside && down && !drag ? m_id : 0;
    }
    void Draw() override { m_display->FillRect(m_x, m_y, m_w, m_h, 0x07E0); }
};

// A dialog of 100x60 centred over the view, in a colour of its own, with one tap control.
class SmallDialog : public SDialog {
public:
    void Open(SGameData& game) {
        Init(&game);
        m_w = 100;
        m_h = 60;
        CenterInView();
        m_bgColor = 0x0000FF;  // red
        m_tap.Attach(this);
        m_tap.SetRect(int16_t(m_x + 10), int16_t(m_y + 10), 20, 20);
        m_tap.m_id = 7;
        AddCtrl(&m_tap);
        Reopen();
    }
    uint32_t OnCommand(uint32_t id) override {
        m_commands.push_back(id);
        return 0;
    }

    TapCtrl m_tap;
    std::vector<uint32_t> m_commands;
};

class UiRigTests : public UiRigTest {
protected:
    // The rig in mode 7 with the small dialog open over the play screen and drawn.
    UiRig& startWithDialog() {
        UiRig& rig = Start(ScreenMode::k240x320);
        // If Start has already failed, the dialog is not opened over a rig that is not set up, and
        // the caller's ASSERT_FALSE(HasFailure()) stops the test.
        if (HasFailure()) return rig;
        dialog.Open(rig.Game());
        rig.OpenDialog(dialog);
        // One frame draws the dialog, so pixel checks that follow see it on the screen.
        rig.Frame();
        return rig;
    }

    SmallDialog dialog;
};

TEST_F(UiRigTests, theRecordingPlayScreenIsCurrentWithTheViewWhereTheLayoutPutsIt) {
    struct Row {
        ScreenMode mode;
        int width, height, viewW, viewH;
    };
    // The view is square and as wide as the screen, so in the 240x320 mode the rows 240 to 319 lie
    // below it.
    for (Row row : {Row{ScreenMode::k240x320, 240, 320, 240, 240}, Row{ScreenMode::k480x640, 480, 640, 480, 480}}) {
        UiRig& rig = Start(row.mode);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(rig.Game().CurrentScreen(), &rig.PlayScreen());
        EXPECT_EQ(rig.Width(), row.width);
        EXPECT_EQ(rig.Height(), row.height);
        EXPECT_EQ(rig.Game().PlayView().m_viewWidth, row.viewW);
        // Row 5 lies in the sky, viewH - 5 lies in the ground, and viewH + 5 lies past the view's
        // bottom edge, where only the screen's own colour shows.
        EXPECT_EQ(rig.Pixel(5, 5), RecordingPlayScreen::kSkyColour) << "mode " << row.mode;
        EXPECT_EQ(rig.Pixel(5, row.viewH - 5), RecordingPlayScreen::kGroundColour);
        EXPECT_EQ(rig.Pixel(5, row.viewH + 5), RecordingPlayScreen::kScreenColour);
    }
}

TEST_F(UiRigTests, everyFrameMovesTheClockByTheModesIntervalAndTheFrameCounterByOne) {
    // Three frames in the 240x320 mode must move the tick count by 3 * 40 = 120, and in the
    // 480x640 mode by 3 * 30 = 90.
    for (auto [mode, interval] : {std::pair{ScreenMode::k240x320, 40u}, std::pair{ScreenMode::k480x640, 30u}}) {
        UiRig& rig = Start(mode);
        ASSERT_FALSE(HasFailure());
        const uint32_t before = platform::TickCount(), frame = rig.Game().FrameCounter();
        rig.Frames(3);
        EXPECT_EQ(platform::TickCount() - before, 3 * interval) << "mode " << mode;
        EXPECT_EQ(rig.Game().FrameCounter(), frame + 3);
    }
}

TEST_F(UiRigTests, aDialogOverThePlayScreenTakesTapsAndActionsThroughTheGameObject) {
    UiRig& rig = startWithDialog();
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(rig.Pixel(dialog.m_x + 50, dialog.m_y + 50), 0xF800) << "the dialog's own colour";
    EXPECT_EQ(rig.Pixel(dialog.m_x + 15, dialog.m_y + 15), 0x07E0) << "its control";

    // The first tap lands inside the dialog at (+50, +50) but outside the control, which spans +10
    // to +30, so it yields nothing. The tap at (+15, +15) and the kActionUse key each yield 7,
    // which gives {7, 7}.
    rig.Tap(dialog.m_x + 50, dialog.m_y + 50);
    rig.Tap(dialog.m_x + 15, dialog.m_y + 15);
    rig.Key(kActionUse);
    rig.Key(kActionAttack);
    EXPECT_EQ(dialog.m_commands, (std::vector<uint32_t>{7, 7}));
    // The play screen beneath the open dialog receives none of these inputs.
    EXPECT_TRUE(rig.PlayScreen().m_commands.empty());
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(UiRigTests, theRepaintCheckFindsPixelsThatNoRepaintWouldDraw) {
    UiRig& rig = startWithDialog();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(rig.MatchesFullRepaint());

    // A stray mark, as a text changed on a clean dialog leaves behind.
    rig.Game().Services().display->FillRect(dialog.m_x + 60, dialog.m_y + 30, 3, 2, 0xFFFF);
    // The frame alone does not clear the mark, which is what the check must catch.
    rig.Frame();
    const ::testing::AssertionResult check = rig.MatchesFullRepaint();
    EXPECT_FALSE(check);
    // The 100x60 dialog is centred in the 240x240 view at (70, 90), so the 3x2 mark covers 6
    // pixels starting at (130, 120).
    EXPECT_STREQ(check.message(), "6 pixels differ from a full repaint, the first at (130, 120)");
    EXPECT_TRUE(rig.MatchesFullRepaint()) << "the check's own repaint leaves the screen right";
}

TEST_F(UiRigTests, theSoundLogHoldsEachSoundWithItsVolumeAndLoopAndEveryStop) {
    UiRig& rig = Start(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    auto sound = std::make_unique<SSoundType>();
    sound->name = kClickSound;
    sound->sampleImage = MakeWave(11025, 1, FadingTone(11025, 800, 0.02, 8000));
    SSoundType& click = *sound;
    rig.Game().Tables().soundTable.AddSound(std::move(sound));

    EXPECT_NE(rig.Game().PlaySound(kClickSound, 10), 0);
    // A name with no table entry returns channel 0 and adds no line to the log, since the list
    // below holds only four lines.
    EXPECT_EQ(rig.Game().PlaySound("bsnd_missing", 10), 0) << "a name the table lacks plays nothing";
    // PlayLooped returns the channel that StopChannel then stops, and the log writes it as "stop"
    // followed by that number.
    const int channel = rig.Game().Services().sound->PlayLooped(click, 14);
    rig.Game().Services().sound->StopChannel(channel);
    rig.Game().Services().sound->StopAllSounds();
    EXPECT_EQ(rig.Sounds().Lines(),
              (std::vector<std::string>{SoundLog::Line(kClickSound, 10), SoundLog::LoopedLine(kClickSound, 10),
                                        "stop " + std::to_string(channel), "stop all"}));
}

}  // namespace

}  // namespace ui_rig_test
