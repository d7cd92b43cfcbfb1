#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "app/feldmar2.h"
#include "game/saved_game_fixture.h"
#include "platform/headless/headless.h"
#include "platform/stop_signals.h"

namespace quit_auto_save_test {

namespace {

// Closing the window writes the auto-save while a living player's game runs.
class QuitAutoSaveTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        ASSERT_TRUE(StartGame()) << error;
    }

    bool AutoSaved() const { return std::filesystem::exists(PathOf("BrimvaleSave0.pdb")); }
};

TEST_F(QuitAutoSaveTest, closingTheWindowWritesSlotZeroWhileAGameRuns) {
    Feldmar2 app;
    app.AdoptGame(std::move(ownedGame));
    app.OnShutdown();
    EXPECT_FALSE(AutoSaved());
    game.SetGameRunning(true);
    app.OnShutdown();
    EXPECT_TRUE(AutoSaved());
}

// The window closed over a folder that cannot take the auto-save lost the game with a line on the
// standard error that a player who started the game from the desktop never sees.
TEST_F(QuitAutoSaveTest, closingTheWindowWhenTheAutoSaveFailsSaysSoInTheDesktopsBox) {
    std::filesystem::create_directories(PathOf("BrimvaleSave0.pdb/in the way"));
    Feldmar2 app;
    app.AdoptGame(std::move(ownedGame));
    game.SetGameRunning(true);
    const size_t before = platform::headless::MessageBoxes().size();
    app.OnShutdown();
    ASSERT_EQ(platform::headless::MessageBoxes().size(), before + 1);
    const platform::headless::MessageBoxRecord& told = platform::headless::MessageBoxes().back();
    EXPECT_EQ(told.caption, "Brim Vale");
    EXPECT_EQ(told.text, "The game could not be saved to " + PathOf("BrimvaleSave0.pdb") + ": a folder, not a file.");
}

// On SIGTERM with a full disk the game showed "could not be saved" and waited for an OK before it
// ended. After a stop signal the standard error alone says so, and nothing waits.
TEST_F(QuitAutoSaveTest, closingOnAStopSignalWhenTheAutoSaveFailsSaysSoOnTheStandardErrorAlone) {
    std::filesystem::create_directories(PathOf("BrimvaleSave0.pdb/in the way"));
    Feldmar2 app;
    app.AdoptGame(std::move(ownedGame));
    game.SetGameRunning(true);
    EXPECT_EXIT(
        {
            signal(SIGTERM, [](int) {});  // the window's handling: a close message
            platform::CatchStopSignals();
            raise(SIGTERM);
            const size_t before = platform::headless::MessageBoxes().size();
            app.OnShutdown();
            _exit(platform::headless::MessageBoxes().size() == before ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "Brim Vale: The game could not be saved to .*BrimvaleSave0.pdb: a folder, not a file.");
}

TEST_F(QuitAutoSaveTest, aDeadPlayersGameIsNotKept) {
    game.SetGameRunning(true);
    game.Player().SetHp(0, false);
    std::string error;
    EXPECT_TRUE(game.SaveNames().AutoSave(error)) << error;
    EXPECT_FALSE(AutoSaved());
}

}  // namespace

}  // namespace quit_auto_save_test
