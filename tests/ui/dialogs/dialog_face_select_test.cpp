/*
 * Drives the face selection dialog over a play screen. The fixture adds faces to the game's face
 * table, sets the player's face and opens the dialog. The tests then press its arrows, Ok and
 * Cancel, by tap or by command, and check the listed names, the index, the arrows' states, the
 * sounds and the command the play screen receives. The last test takes screenshots in two screen
 * modes and checks that a full repaint matches.
 */
#include "ui/dialogs/dialog_face_select.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/sound_names.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_face_select_test {

namespace {

class FaceSelectTest : public PlayDialogTest {
protected:
    UiRig& open(ScreenMode mode, std::initializer_list<std::pair<const char*, uint8_t>> faces, const char* current) {
        UiRig& rig = StartPlay(mode);
        // When the play rig failed to start, setup stops here, and the caller's
        // ASSERT_FALSE(HasFailure()) ends the test.
        if (HasFailure()) return rig;
        for (auto [name, selectable] : faces) {
            auto face = std::make_unique<SFaceType>();
            face->name.Set(name);
            // A nonzero playerPortrait makes the face selectable; a face added with 0 is left out
            // of the dialog's list.
            face->playerPortrait = selectable;
            Game().Tables().faces.Add(std::move(face));
        }
        Player().SetFace(current);
        dialog.Init(&Game());
        dialog.Open();
        rig.OpenDialog(dialog);
        rig.Frame();
        // Sounds from opening are dropped, so each test sees only the sounds of its own taps.
        rig.Sounds().Clear();
        return rig;
    }
    std::vector<std::string> names() const { return {dialog.m_names.begin(), dialog.m_names.end()}; }

    SDialogFaceSelect dialog;
};

TEST_F(FaceSelectTest, listsOnlySelectableFacesInByteOrderAndOpensOnThePlayersFace) {
    open(ScreenMode::k240x320, {{"b", 1}, {"a", 1}, {"scripted", 0}, {"C", 1}}, "a");
    ASSERT_FALSE(HasFailure());
    // Byte order puts the capital C (0x43) before a (0x61), and the face added with 0 is absent,
    // so the player's face a sits at index 1.
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "a", "b"}));
    EXPECT_EQ(dialog.m_index, 1);
    EXPECT_TRUE(dialog.m_previous.IsEnabled());
    EXPECT_TRUE(dialog.m_next.IsEnabled());
    m_rig->Tap(dialog.m_next.m_x + 2, dialog.m_next.m_y + 2);
    EXPECT_STREQ(dialog.SelectedName(), "b");
    EXPECT_FALSE(dialog.m_next.IsEnabled());
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    dialog.OnCommand(SDialogFaceSelect::kNext);
    EXPECT_STREQ(dialog.SelectedName(), "b") << "a command past the end stays on the last face";
    m_rig->Sounds().Clear();
    m_rig->Tap(dialog.m_ok.m_x + 2, dialog.m_ok.m_y + 2);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

TEST_F(FaceSelectTest, anUnselectableFaceShowsTheDefaultPortraitWithNoneSelected) {
    UiRig& rig = open(ScreenMode::k240x320, {{"b", 1}, {"a", 1}, {"scripted", 0}}, "scripted");
    ASSERT_FALSE(HasFailure());
    // The player's face is not in the list, so the index is -1, Previous is disabled and Next
    // still leads into the list.
    EXPECT_EQ(dialog.m_index, -1);
    EXPECT_EQ(dialog.SelectedName(), nullptr);
    EXPECT_EQ(dialog.m_face.m_portrait, Game().InterfacePicture(SInterfaceRole::kDefaultPicture));
    EXPECT_FALSE(dialog.m_previous.IsEnabled());
    EXPECT_TRUE(dialog.m_next.IsEnabled());
    dialog.OnCommand(SDialogFaceSelect::kPrevious);
    EXPECT_EQ(dialog.m_index, -1);
    // From -1, Next lands on index 0, the first listed name a.
    dialog.OnCommand(SDialogFaceSelect::kNext);
    EXPECT_STREQ(dialog.SelectedName(), "a");
    dialog.OnCommand(SDialogFaceSelect::kPrevious);
    rig.Tap(dialog.m_cancel.m_x + 2, dialog.m_cancel.m_y + 2);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{26});
}

TEST_F(FaceSelectTest, oneFaceDisablesBothArrows) {
    open(ScreenMode::k240x320, {{"only", 1}}, "only");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(dialog.m_index, 0);
    EXPECT_FALSE(dialog.m_previous.IsEnabled());
    EXPECT_FALSE(dialog.m_next.IsEnabled());
}

TEST_F(FaceSelectTest, looksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        // The player's face, scripted, is not among the two faces added here.
        UiRig& rig = open(mode, {{"b", 1}, {"a", 1}}, "scripted");
        ASSERT_FALSE(HasFailure());
        const std::string name = "face_select_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_face_select_test
