// The road into the game and out of it, through the main class on the headless device with the
// sample packages: the splash, the menu, a game left by Exit, and the next start that offers the
// auto-save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "support/program_test.h"

namespace main_menu_program_test {

namespace {

class MainMenuProgramTest : public ProgramTest {
protected:
    // From the first start to Exit in the menu during a game in which the player has turned, moved
    // and spent some time.
    void PlayAndExit() {
        LaunchToMenu();
        TapRow("Start new game");
        ASSERT_EQ(Current(), Game().Screen(kSceneScreen));
        PlayANewGame();
        Play().Place().SetHeading(180);
        Play().Place().SetCell(Play().Place().X() + 1, Play().Place().Y());
        Play().ClockWeather().SetMinutes(Play().ClockWeather().Minutes() + 77);
        m_stood = WhereThePlayerStands();
        OpenMenuInGame();
        TapRow("Exit");
        ASSERT_EQ(platform::headless::ExitStatus(), 0);
    }

    std::vector<uint32_t> WhereThePlayerStands() {
        return {Play().Place().Heading(), uint32_t(Play().Place().X()), uint32_t(Play().Place().Y()),
                Play().ClockWeather().Minutes()};
    }

    std::vector<uint32_t> m_stood;
};

TEST_F(MainMenuProgramTest, theMenusFirstFrameIsTheFrameOfTheTapOnTheSplash) {
    Launch();
    const int presents = platform::headless::PresentCount();
    m_app->OnStylusDown(120, 160);
    ASSERT_EQ(Current(), &Menu());
    EXPECT_EQ(platform::headless::PresentCount(), presents + 1);
    const std::vector<uint16_t> shown = platform::headless::Screen();
    Frame();
    EXPECT_EQ(platform::headless::Screen(), shown) << "the tap's frame showed the whole menu";
}

struct SplashKeyCase {
    const char* name;
    uint32_t key;
};

void PrintTo(const SplashKeyCase& c, std::ostream* out) { *out << c.name; }

class SplashKeyProgramTest : public MainMenuProgramTest, public ::testing::WithParamInterface<SplashKeyCase> {};

// Newcomers found keys pressed on the splash dropped or counted differently: Space, a letter, Tab or
// Backspace did nothing there, and which did depended on the device (Space left it on the keyboard
// devices only); the key that did leave it was not counted as a key by the menu. Any key leaves it
// now, with its first row lit for the keys, and nothing more: not the press, nor the key held down
// afterwards, chooses a row.
TEST_P(SplashKeyProgramTest, oneKeyPressLeavesTheSplashLightsTheFirstRowAndChoosesNothing) {
    const uint32_t key = GetParam().key;
    for (auto [width, height] : {std::pair{480, 640}, std::pair{800, 600}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Launch(width, height);
        for (int frame = 0; frame < 20; ++frame) Frame();
        m_app->OnKeyDown(key);
        ASSERT_EQ(Current(), &Menu());
        platform::headless::SetKeyDown(key, true);
        for (int frame = 0; frame < 60; ++frame) Frame();
        platform::headless::SetKeyDown(key, false);
        m_app->OnKeyUp(key);
        ASSERT_EQ(Current(), &Menu());
        EXPECT_EQ(Menu().m_list.m_selected, 0);
        EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
        EXPECT_EQ(Game().StackDepth(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SplashKeyProgramTest,
    ::testing::Values(SplashKeyCase{"returnKey", platform::kVkReturn}, SplashKeyCase{"space", platform::kVkSpace},
                      SplashKeyCase{"aLetter", 'X'}, SplashKeyCase{"aBoundLetter", 'W'},
                      SplashKeyCase{"up", platform::kVkUp}, SplashKeyCase{"escape", platform::kVkEscape},
                      SplashKeyCase{"tab", platform::kVkTab}, SplashKeyCase{"backspace", platform::kVkBack},
                      SplashKeyCase{"anApplicationButton", platform::kVkApp1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenuProgramTest, aGameLeftByExitIsOfferedAtTheNextStartAndResumesWhereThePlayerStood) {
    PlayAndExit();
    ASSERT_TRUE(std::filesystem::exists(Folder() + "BrimvaleSave0.pdb"));

    LaunchToMenu();
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kAskAutoSave);
    EXPECT_EQ(MessageLines(), (std::vector<std::string>{"Do you want to load", "the auto-saved game?"}));
    Press(platform::kVkReturn);
    ASSERT_EQ(Current(), &Play());
    EXPECT_EQ(Game().StackDepth(), 0);
    EXPECT_EQ(WhereThePlayerStands(), m_stood);
    EXPECT_TRUE(Game().GameRunning());
}

// A damaged auto-save was passed over without a word: the player never learnt the game was lost.
TEST_F(MainMenuProgramTest, aDamagedAutoSaveIsToldWithItsCauseAndLeftAsItIs) {
    PlayAndExit();
    {
        std::fstream file(Folder() + "BrimvaleSave0.pdb", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0x4C);  // the record count of the saved game's database header
        file.put(char(0x7F));
    }
    const std::vector<char> damaged = FileBytes("BrimvaleSave0.pdb");

    testing::internal::CaptureStderr();
    LaunchToMenu();
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kLoadFailed) << "no question, a notice";
    std::string told;
    for (const std::string& line : MessageLines()) told += line;
    std::erase(told, ' ');
    EXPECT_NE(told.find("Theauto-savedgameisdamaged:"), std::string::npos) << told;
    EXPECT_NE(told.find("BrimvaleSave0.pdb:therecordtableof"), std::string::npos) << told;
    EXPECT_NE(printed.find("BrimvaleSave0.pdb: the record table of"), std::string::npos) << printed;
    Frame();
    Press(platform::kVkReturn);
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
    EXPECT_EQ(Rows().size(), 6u);
    Frame();
    TapRow("Exit");
    EXPECT_EQ(platform::headless::ExitStatus(), 0);
    EXPECT_EQ(FileBytes("BrimvaleSave0.pdb"), damaged);
}

// Regression: the menu went on to the play screen whatever the load reported.
TEST_F(MainMenuProgramTest, anAutoSaveThatFailsToLoadLeavesTheMenuAsItWas) {
    PlayAndExit();
    std::filesystem::remove(Folder() + "Brimvale.pdb");
    const std::vector<char> slot = FileBytes("BrimvaleSave0.pdb");

    LaunchToMenu();
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kAskAutoSave);
    Press(platform::kVkReturn);
    ASSERT_EQ(Current(), &Menu());
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kLoadFailed);
    std::string told;
    for (const std::string& line : MessageLines()) told += line;
    std::erase(told, ' ');
    EXPECT_NE(told.find("Brimvale.pdb"), std::string::npos) << "the box names the missing world: " << told;
    EXPECT_EQ(Game().StackDepth(), 0);
    EXPECT_FALSE(Game().GameRunning());
    EXPECT_EQ(Game().Services().music.Name(), "bmus_main");
    EXPECT_TRUE(Game().Services().sound->Speaker()->FindChannel(Game().Services().music.Channel()))
        << "the menu's music plays again";
    Frame();
    Press(platform::kVkReturn);
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
    EXPECT_EQ(Rows().size(), 6u);

    // Still usable: the settings open over it and come back.
    Frame();
    TapRow("Settings");
    EXPECT_EQ(Current(), Game().Screen(kSettingsScreen));
    EXPECT_EQ(Game().StackDepth(), 1);
    EXPECT_EQ(FileBytes("BrimvaleSave0.pdb"), slot);
}

// After the refused load a new game skipped the package check: the player went through the intro
// and the character's creation before learning that the world was missing.
TEST_F(MainMenuProgramTest, aNewGameAfterARefusedLoadChecksThePackagesFirst) {
    PlayAndExit();
    std::filesystem::remove(Folder() + "Brimvale.pdb");
    LaunchToMenu();
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kAskAutoSave);
    Press(platform::kVkReturn);
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kLoadFailed);
    Frame();
    Press(platform::kVkReturn);
    Frame();
    TapRow("Start new game");
    EXPECT_EQ(Current(), &Menu());
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kNewGameFailed);
}

TEST_F(MainMenuProgramTest, aDeadCharactersGameIsNotAutoSaved) {
    LaunchToMenu();
    TapRow("Start new game");
    PlayANewGame();
    Game().Player().SetHp(0, false);
    OpenMenuInGame();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Start new game", "Load Game", "Settings", "Additional worlds",
                                                "Credits", "Exit"}));
    TapRow("Exit");
    EXPECT_EQ(platform::headless::ExitStatus(), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() + "BrimvaleSave0.pdb"));

    LaunchToMenu();
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
}

// The arrow keys move the highlight through the menu's rows, which are drawn over the menu's own
// background: the row left behind loses its highlight, and the screen shows what a whole redraw
// of the menu shows.
TEST_F(MainMenuProgramTest, theArrowKeysLeaveOnlyTheChosenRowHighlighted) {
    LaunchToMenu();
    for (uint32_t key : {platform::kVkDown, platform::kVkDown, platform::kVkUp, platform::kVkUp, platform::kVkUp}) {
        Press(key);
        Frame();
    }
    ASSERT_EQ(Menu().m_list.m_selected, Menu().m_list.RowCount() - 1) << "up from the first row wraps to the last";
    const std::vector<uint16_t> shown = platform::headless::Screen();
    Menu().SetDirty();
    Frame();
    EXPECT_TRUE(platform::headless::Screen() == shown) << "a row the highlight left is still highlighted";
}

}  // namespace

}  // namespace main_menu_program_test
