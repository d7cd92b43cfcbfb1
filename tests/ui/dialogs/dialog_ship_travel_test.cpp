/*
 * Checks the ship-travel dialog through the play-dialog fixture. Each test starts a play screen,
 * calls Init on the dialog with the game, then opens it with a text and a destination, hands it to
 * the rig and runs one frame. The tests cover four things: null arguments keep the previous
 * voyage's values, opening loops the voyage sound and pauses the music until OK, OK stops all
 * sounds, confirms and travels, and both screen modes draw as recorded.
 */
#include "ui/dialogs/dialog_ship_travel.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_ship_travel_test {

namespace {

class ShipTravelTest : public PlayDialogTest {
protected:
    // Returns early if StartPlay failed, so Init never runs on a half-built game; callers must
    // assert HasFailure right after.
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        dialog.Init(&Game());
        return rig;
    }
    // Open must come before OpenDialog so the rig shows the new values; the frame lets the dialog
    // draw and start its sound.
    void sail(const char* text, const char* destination) {
        dialog.Open(text, destination);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }

    // One dialog object is reused by every sail call in a test, which is what lets a null argument
    // fall back to the previous call's value.
    SDialogShipTravel dialog;
};

TEST_F(ShipTravelTest, aNullTextOrDestinationKeepsTheLastVoyagesOne) {
    open();
    ASSERT_FALSE(HasFailure());
    sail("The ship leaves the harbour.", "base_port_north");
    sail(nullptr, nullptr);
    EXPECT_STREQ(dialog.m_text.m_words.Text(), "The ship leaves the harbour.");
    EXPECT_STREQ(dialog.m_destination.Text(), "base_port_north");
    sail("Back south.", nullptr);
    EXPECT_STREQ(dialog.m_text.m_words.Text(), "Back south.");
    EXPECT_STREQ(dialog.m_destination.Text(), "base_port_north");
    // Each argument is kept or replaced on its own: a null text with a new destination changes
    // only the destination.
    sail(nullptr, "base_port_south");
    EXPECT_STREQ(dialog.m_text.m_words.Text(), "Back south.");
    EXPECT_STREQ(dialog.m_destination.Text(), "base_port_south");
}

TEST_F(ShipTravelTest, theVoyageLoopPlaysUntilOkWhichTravelsToTheDestination) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Game().Services().music.Play("bmus_main");
    sail("The sea is calm.", "base_port_north");
    // Opening gives exactly one sound line, the voyage sound looped, and no other.
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::LoopedLine(kShipTravelSound, 10)});
    EXPECT_TRUE(Game().Services().music.Paused());
    // Three idle frames pass without a tap, so any travel here would have to come from the dialog
    // itself.
    rig.Frames(3);
    EXPECT_TRUE(Play().Travel().PositionTravels().empty()) << "the player travels only on OK";
    rig.Sounds().Clear();
    // The +2 offset puts the tap just inside the OK button's top-left corner.
    rig.Tap(dialog.m_ok.m_x + 2, dialog.m_ok.m_y + 2);
    // The order matters: every sound is stopped first, then the confirm sound plays.
    EXPECT_EQ(rig.Sounds().Lines(), (std::vector<std::string>{"stop all", SoundLog::Line(kConfirmSound, 10)}));
    EXPECT_EQ(Play().Travel().PositionTravels(), std::vector<std::string>{"base_port_north"});
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogShipTravel::kOk});
}

TEST_F(ShipTravelTest, aMissingVoyageSoundLeavesTheSceneSilent) {
    // Uses Start rather than the fixture's StartPlay, unlike open(); the expectations below then
    // require no sound line and an unchanged full repaint.
    UiRig& rig = Start(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    dialog.Init(&Game());
    sail("The sea is calm.", "base_port_north");
    EXPECT_TRUE(rig.Sounds().Lines().empty());
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(ShipTravelTest, theVoyageLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        sail("The ship sails north along the coast. Gulls follow it the whole day.", "base_port_north");
        // The mode number in the name keeps each screen mode's shot separate.
        const std::string name = "ship_travel_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_ship_travel_test
