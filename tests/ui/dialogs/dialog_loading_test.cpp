/*
 * Drives the loading dialog through a headless UI rig and checks both what it presents and what it
 * draws. The fixture's open() starts the rig in a screen mode, binds the dialog to the game, opens
 * it, hands it to the rig and begins a scene. The tests then call Start(count) and Step()
 * directly, or pass the dialog to the game's package and table loaders so that those step it. Each
 * test reads the present counter that the headless platform keeps and the bar's pixels, or
 * compares screenshots. A layout with no element 12 produces a dialog without a bar.
 */
#include "ui/dialogs/dialog_loading.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/file_layer.h"
#include "platform/headless/headless.h"
#include "support/ui_rig.h"
#include "tools/sampledata/audio_packages.h"
#include "ui/colour_word.h"

namespace dialog_loading_test {

namespace {

class LoadingDialogTest : public UiRigTest {
protected:
    // The dialog opened over the play screen, as the screens that load open it while they handle
    // an event.
    UiRig& open(ScreenMode mode) {
        UiRig& rig = Start(mode);
        // Start can fail an assertion inside the fixture. In that case the rig comes back
        // untouched, so each test's ASSERT_FALSE(HasFailure()) stops before the dialog is used.
        if (HasFailure()) return rig;
        // Init comes first and gives the dialog the game, whose layout Open reads when it builds
        // the controls.
        dialog.Init(&rig.Game());
        dialog.Open();
        rig.OpenDialog(dialog);
        rig.BeginScene();
        return rig;
    }
    // Whether every pixel of the bar's rectangle from `from` (a fraction of its width) on has the
    // colour.
    bool barIs(const UiRig& rig, uint16_t colour, int fromX, int toX) const {
        // Rows cover the bar's whole height, and columns run over the half-open pixel range from
        // fromX to toX. The first pixel of any other colour ends the check with false.
        for (int y = dialog.m_bar.m_y; y < dialog.m_bar.m_y + dialog.m_bar.m_h; ++y)
            for (int x = fromX; x < toX; ++x)
                if (rig.Pixel(x, y) != colour) return false;
        return true;
    }

    SDialogLoading dialog;
};

// Start(4) presents one frame and each of the six Steps presents one more. Steps five and six
// still present but leave m_current at 4, with every pixel of the bar yellow.
TEST_F(LoadingDialogTest, startAndEveryStepPresentAtOnceAndTheBarStaysFullPastItsCount) {
    UiRig& rig = open(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(dialog.m_w, rig.Width());
    EXPECT_EQ(dialog.m_h, rig.Height());
    EXPECT_EQ(dialog.m_ctrls.Count(), 7) << "four pictures, the caption, the frame and the bar";
    const int presents = platform::headless::PresentCount();
    dialog.Start(4);
    EXPECT_EQ(platform::headless::PresentCount(), presents + 1);
    const int left = dialog.m_bar.m_x, right = left + dialog.m_bar.m_w;
    EXPECT_TRUE(barIs(rig, 0, left, right)) << "nothing done yet";
    for (int step = 1; step <= 6; ++step) {
        dialog.Step();
        EXPECT_EQ(platform::headless::PresentCount(), presents + 1 + step);
    }
    EXPECT_EQ(dialog.m_bar.m_current, 4);
    EXPECT_TRUE(barIs(rig, ColourWord565(kValueYellow), left, right));
}

// A Step taken after Start(0) still leaves every pixel of the bar at 0.
TEST_F(LoadingDialogTest, startingWithNoStepsDrawsAnEmptyBar) {
    UiRig& rig = open(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    dialog.Start(0);
    dialog.Step();
    EXPECT_TRUE(barIs(rig, 0, dialog.m_bar.m_x, dialog.m_bar.m_x + dialog.m_bar.m_w));
}

TEST_F(LoadingDialogTest, aLayoutWithoutElement12ShowsOnlyThePictures) {
    UiRig& rig = open(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    // This layout has elements 10, 11 and 13 with their rectangles and no element 12. It yields
    // three controls, none of which is the bar.
    SLayoutMode mode{
        ScreenMode::k240x320, 240, 320, {{10, 0, 0, 240, 120}, {11, 60, 46, 120, 28}, {13, 0, 124, 118, 60}}};
    const std::vector<uint8_t> bytes = SLayoutRecord::Build({{3, {mode}}});
    // The layout is replaced before Open so that Open rebuilds m_ctrls from it.
    rig.Game().Interface().layout = SLayoutRecord(bytes);
    dialog.Open();
    ASSERT_EQ(dialog.m_ctrls.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(dialog.m_ctrls[i], &dialog.m_bar);
    EXPECT_EQ(dialog.m_ctrls[2], &dialog.m_pictures[3]) << "element 11, the keyed emblem";
    dialog.Start(2);
    dialog.Step();
    // Point (5, 5) lies inside element 10's rectangle (0, 0, 240, 120). Point (120, 300) lies
    // below every listed rectangle, since the lowest of them ends at y 184.
    EXPECT_NE(rig.Pixel(5, 5), 0) << "the first picture shows";
    EXPECT_EQ(rig.Pixel(120, 300), 0) << "no bar";
}

TEST_F(LoadingDialogTest, theGamesLoadersStepTheBar) {
    UiRig& rig = open(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    std::string error;
    ASSERT_TRUE(WriteSoundPackage(SFileFolder(), error)) << error;
    ASSERT_TRUE(WriteMusicPackage(SFileFolder(), error)) << error;
    const int presents = platform::headless::PresentCount();
    dialog.Start(4);
    // There is no world package yet: its step is taken all the same.
    EXPECT_FALSE(rig.Game().Packages().OpenAll(dialog));
    // Only the sound and music packages were written, so OpenAll returns false with two packages
    // open. Even so, four presents follow Start's one and the bar reaches its count of 4.
    EXPECT_EQ(rig.Game().Packages().Count(), 2);
    EXPECT_EQ(dialog.m_bar.m_current, 4);
    EXPECT_EQ(platform::headless::PresentCount(), presents + 5);

    // Loading pictures and building tables share a count of 8. Start's present plus eight steps
    // makes nine more presents.
    dialog.Start(8);
    rig.Game().Tables().LoadPictures(&dialog);
    rig.Game().Tables().Build(&dialog);
    EXPECT_EQ(dialog.m_bar.m_current, 8);
    EXPECT_EQ(platform::headless::PresentCount(), presents + 5 + 9);
}

TEST_F(LoadingDialogTest, halfWayThroughItLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        dialog.Start(10);
        for (int i = 0; i < 5; ++i) dialog.Step();
        const std::string name = "loading_half_way_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_EQ(dialog.m_pictures[3].m_stretched, 0u) << name << ": the keyed emblem is drawn at its own size";
        // After five of ten steps the fill should end halfway. For a bar at x 16 that is 208 wide,
        // that is 16 + 208 / 2 = 124.
        const int half = dialog.m_bar.m_x + dialog.m_bar.m_w / 2;
        EXPECT_TRUE(barIs(rig, ColourWord565(kValueYellow), dialog.m_bar.m_x, half)) << name;
        EXPECT_TRUE(barIs(rig, 0, half, dialog.m_bar.m_x + dialog.m_bar.m_w)) << name;
        EXPECT_LE(dialog.m_frame.m_y + dialog.m_frame.m_h, rig.Height()) << name;
        // A further frame redraws only what changed, and it must match a full repaint.
        rig.Frame();
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_loading_test
