// The way out of play with a key: Escape (the refuse key) opens the main menu over the play
// screen, which stays beneath it for Continue, where before only a tap on the portrait and then
// MENU led there. It does not interrupt a step under way.
#include <gtest/gtest.h>

#include "engine/files/key_actions.h"
#include "game/screen_id.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"

namespace play_menu_key_test {

namespace {

TEST_F(PlayDriverTest, theRefuseKeyOpensTheMainMenuOverThePlayScreen) {
    PlayDriver& driver = Start();
    ASSERT_TRUE(driver.RunUntilIdle(20));
    EXPECT_EQ(driver.Play().OnKey(kActionRefuse), uint32_t(kMainMenuScreen));
    EXPECT_TRUE(driver.Play().KeptOnStack()) << "the play screen stays beneath the menu";
}

TEST_F(PlayDriverTest, theRefuseKeyWaitsWhileTheStepGoesOn) {
    PlayDriver& driver = Start();
    ASSERT_TRUE(driver.RunUntilIdle(20));
    driver.Play().OnKey(kActionForward);
    ASSERT_TRUE(driver.Play().Place().IsMoving());
    EXPECT_EQ(driver.Play().OnKey(kActionRefuse), 0u);
}

}  // namespace

}  // namespace play_menu_key_test
