/*
 * Drives the death screen through the interface rig. Open starts the game in a screen mode, hands
 * the play screen four words, switches to the death screen and runs one frame, so every test
 * begins on a drawn death screen. Screen looks the death screen up by its id and casts it, so
 * tests can reach its pictures, epitaph, button, keep flag and words. The tests check the layout
 * in each mode, that only the button leaves, and that the use key presses it.
 */
#include "screens/death/state_death.h"

#include <gtest/gtest.h>

#include <string>

#include "app/feldmar2.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "support/ui_rig.h"

namespace state_death_test {

namespace {

class DeathScreenTest : public UiRigTest {
protected:
    // The screen entered from the play screen as at 0 hit points: not kept, with stale words.
    SStateDeath& Open(ScreenMode mode) {
        UiRig& rig = Start(mode);
        SState& play = *CurrentState(rig.Game());
        // The four words are nonzero so that the later check, that the button zeroes every word of
        // m_param, can fail.
        play.HandOn({7, 7, 7, 7});
        rig.Game().SwitchState(kDeathScreen);
        // One frame lets the switch take effect and the screen lay out before anything is read
        // from it.
        rig.Frame();
        return Screen();
    }
    // Found by id rather than as the current screen, so it still answers after the screen has been
    // left.
    SStateDeath& Screen() { return static_cast<SStateDeath&>(*m_rig->Game().Screen(kDeathScreen)); }
};

// Every screen mode shows the three pictures at their own sizes, the epitaph and the button.
TEST_F(DeathScreenTest, everyScreenModeShowsThePicturesTheEpitaphAndTheButton) {
    for (ScreenMode mode :
         {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240, ScreenMode::k640x480, ScreenMode::k480x640,
          ScreenMode::k480x480, ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240}) {
        // Failures inside the loop would otherwise not say which of the nine modes broke.
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(mode)));
        SStateDeath& screen = Open(mode);
        ASSERT_EQ(m_rig->Game().CurrentScreen(), &screen);
        for (const SPicCtrl& picture : screen.m_pictures) {
            ASSERT_TRUE(picture.IsShown());
            ASSERT_NE(picture.m_picture, nullptr);
            // Equal picture and control sizes mean the picture is drawn unscaled in its control.
            EXPECT_EQ(picture.m_picW, picture.m_w) << "drawn at its own size, not stretched";
            EXPECT_EQ(picture.m_picH, picture.m_h);
        }
        EXPECT_TRUE(screen.m_epitaph.IsShown());
        EXPECT_STREQ(screen.m_epitaph.m_words.Text(),
                     " YOU HAVE DIED YOUNG...\rYOUR KING, YOUR COUNTRY AND YOUR GODS MOURN YOU!");
        EXPECT_TRUE(screen.m_toMenu.IsShown());
        // Showing the screen must leave no further switch pending.
        EXPECT_FALSE(m_rig->Game().ScreenChanged());
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("death_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

TEST_F(DeathScreenTest, onlyTheButtonLeavesAndItClearsTheWordsAndTheKeepFlag) {
    SStateDeath& screen = Open(ScreenMode::k240x320);
    // Ordinary command ids and a key action id alike must keep the screen where it is.
    for (uint32_t id : {1u, 24u, 26u, 40u, 107u, 560u, uint32_t(kActionUse)})
        EXPECT_EQ(screen.OnCommand(id), kStay) << "command " << id;
    // Set by hand so that the button's clearing of the flag is observable.
    screen.m_keep = 1;
    EXPECT_EQ(screen.OnCommand(SStateDeath::kToMenu), kMainMenuScreen);
    EXPECT_EQ(screen.m_keep, 0u);
    for (uintptr_t word : screen.m_param) EXPECT_EQ(word, 0u);
}

TEST_F(DeathScreenTest, theUseKeyPressesTheButton) {
    Open(ScreenMode::k240x320);
    // Forward is not one of the keys the screen answers, so it stays.
    m_rig->Key(kActionForward);
    EXPECT_EQ(m_rig->Game().CurrentScreen(), &Screen());
    m_rig->Key(kActionUse);
    EXPECT_EQ(m_rig->Game().CurrentScreen(), m_rig->Game().Screen(kMainMenuScreen));
    // Reaching the menu through the button leaves nothing on the screen stack.
    EXPECT_EQ(m_rig->Game().StackDepth(), 0);
}

}  // namespace

}  // namespace state_death_test
