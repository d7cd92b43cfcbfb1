#include "screens/menu/state_main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "support/ui_rig.h"
#include "tools/sampledata/sample_music.h"
#include "ui/colour_word.h"

namespace state_main_test {

namespace {

enum class SplashLeft { kByKey, kByTap, kByItsTimer };

class MainMenuTest : public UiRigTest {
protected:
    // The rig with the menu entered from the splash screen, as at the first start (the splash left
    // by a tap, unless the case says how), or while a game runs (the play screen set aside under
    // the menu) with the player at the hit points given.
    SStateMain& StartMenu(ScreenMode mode = ScreenMode::k240x320, SplashLeft left = SplashLeft::kByTap) {
        UiRig& rig = Start(mode);
        // The rig's play screen counts as a game; the first start has none.
        rig.Game().SetGameRunning(false);
        rig.Game().SwitchState(kSplashScreen);
        switch (left) {
            case SplashLeft::kByKey: rig.Key(3); break;
            case SplashLeft::kByTap: rig.Tap(1, 1); break;
            case SplashLeft::kByItsTimer:
                for (int frame = 0; frame < 1000 && !OnMenu(); ++frame) rig.Frame();
                break;
        }
        return Menu();
    }
    SStateMain& StartMenuInGame(int32_t hp, ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = Start(mode);
        rig.Game().SetGameRunning(true);
        rig.Game().Player().SetHp(hp, false);
        rig.Game().CurrentScreen()->m_keep = 1;
        rig.Game().SwitchState(kMainMenuScreen);
        rig.Frame();
        return Menu();
    }
    SStateMain& Menu() { return static_cast<SStateMain&>(*m_rig->Game().Screen(kMainMenuScreen)); }
    bool OnMenu() { return m_rig->Game().CurrentScreen() == &Menu(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int i = 0; i < Menu().m_list.RowCount(); ++i) rows.push_back(Menu().m_list.Row(i).text.Text());
        return rows;
    }
    // Taps the row: its press selects it, its release chooses it.
    void TapRow(const char* text) {
        SDialogListCtrl& list = Menu().m_list;
        for (int i = 0; i < list.RowCount(); ++i)
            if (std::string(list.Row(i).text.Text()) == text) {
                m_rig->Tap(list.m_x + 10, list.m_y + int(list.m_rowHeight) * i + int(list.m_rowHeight) / 2);
                return;
            }
        ADD_FAILURE() << "no row " << text;
    }
};

TEST_F(MainMenuTest, theFirstStartOffersSixRows) {
    StartMenu();
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Start new game", "Load Game", "Settings", "Additional worlds",
                                                "Credits", "Exit"}));
    EXPECT_EQ(Menu().m_list.m_selected, 0) << "the first row is lit as the menu opens";
    EXPECT_EQ(std::string(Menu().m_version.m_words.Text()), "v1.01");
    m_rig->Shot("menu_first_start_240x320");
}

TEST_F(MainMenuTest, aRunningGameAddsContinueAndSave) {
    StartMenuInGame(30);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Continue game", "Start new game", "Load Game", "Save Game", "Settings",
                                                "Additional worlds", "Credits", "Exit"}));
    m_rig->Shot("menu_in_game_240x320");
}

// Every row of a game in progress shows at once, clear of the version text, in every screen mode.
TEST_F(MainMenuTest, theEightRowsOfAGameFitEveryScreen) {
    for (ScreenMode mode :
         {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240, ScreenMode::k640x480, ScreenMode::k480x640,
          ScreenMode::k480x480, ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240}) {
        StartMenuInGame(30, mode);
        const SDialogListCtrl& list = Menu().m_list;
        const STextCtrl& version = Menu().m_version;
        ASSERT_EQ(list.RowCount(), 8) << "mode " << mode;
        EXPECT_GE(int(list.m_rowsPerPage), list.RowCount()) << "mode " << mode;
        EXPECT_LE(list.m_y + int(list.m_rowHeight) * list.RowCount(), list.m_y + list.m_h) << "mode " << mode;
        const bool apart = version.m_y >= list.m_y + list.m_h || version.m_x >= list.m_x + list.m_w ||
                           version.m_y + version.m_h <= list.m_y;
        EXPECT_TRUE(apart) << "mode " << mode;
        if (mode == ScreenMode::k320x240 || mode == ScreenMode::k480x640)
            m_rig->Shot("menu_in_game_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

// On the wide screens the pictures stand in their column beside the list, level with it: before,
// they sat in the top-left corner at 800x600 as on a small screen, over an empty lower half. Read
// from the frame: the rows of the picture column that hold anything but black.
TEST_F(MainMenuTest, theWideScreensPicturesStandLevelWithTheList) {
    for (ScreenMode mode : {ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240}) {
        StartMenuInGame(30, mode);
        m_rig->Shot("menu_pictures_mode" + std::to_string(ScreenModeNumber(mode)));
        const SDialogListCtrl& list = Menu().m_list;
        int top = -1, bottom = -1;
        for (int y = 0; y < m_rig->Height(); ++y)
            for (int x = 0; x < list.m_x; ++x)
                if (m_rig->Pixel(x, y) != 0) {
                    if (top < 0) top = y;
                    bottom = y + 1;
                    break;
                }
        ASSERT_GE(top, 0) << "mode " << mode << ": no pictures beside the list";
        const int slack = m_rig->Height() / 16;
        EXPECT_NEAR(top + bottom, m_rig->Height(), 2 * slack)
            << "mode " << mode << ": the pictures take rows " << top << " to " << bottom << " of " << m_rig->Height();
    }
}

TEST_F(MainMenuTest, aDeadPlayerCannotContinueOrSave) {
    StartMenuInGame(0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Start new game", "Load Game", "Settings", "Additional worlds",
                                                "Credits", "Exit"}));
}

TEST_F(MainMenuTest, movingTheSelectionOnlyClicks) {
    StartMenu();
    m_rig->Sounds().Clear();
    m_rig->Key(kActionBack);
    EXPECT_TRUE(OnMenu());
    EXPECT_EQ(Menu().m_list.m_selected, 1);
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 1 10"});
    EXPECT_EQ(m_rig->Game().StackDepth(), 0);
}

// A player at the keys found no row lit when the menu opened, and the row lit before Settings gone
// when it came back. The rows are stepped to by keys, chosen with the use key, and the screen they
// open is left by Escape: the menu comes back on the row that left it, drawn lit.
struct KeyRoundCase {
    const char* row;
    ScreenId screen;
};

void PrintTo(const KeyRoundCase& c, std::ostream* out) { *out << c.row; }

class MainMenuKeyRoundTest : public MainMenuTest, public ::testing::WithParamInterface<KeyRoundCase> {};

TEST_P(MainMenuKeyRoundTest, theRowChosenByKeysIsLitWhenItsScreenComesBack) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        StartMenu(mode);
        const std::vector<std::string> rows = Rows();
        const auto at = std::find(rows.begin(), rows.end(), GetParam().row);
        ASSERT_NE(at, rows.end());
        for (auto steps = at - rows.begin(); steps > 0; --steps) m_rig->Key(kActionBack);
        ASSERT_EQ(Menu().m_list.GetSelectedText(), std::string(GetParam().row));
        m_rig->Key(kActionUse);
        SGameData& game = m_rig->Game();
        ASSERT_EQ(game.CurrentScreen(), game.Screen(GetParam().screen));
        m_rig->Key(kActionRefuse);
        ASSERT_TRUE(OnMenu());
        const SDialogListCtrl& list = Menu().m_list;
        EXPECT_EQ(list.GetSelectedText(), std::string(GetParam().row));
        const int rowTop = list.m_y + int(list.m_rowHeight) * list.m_selected;
        EXPECT_EQ(m_rig->Pixel(list.m_x + list.m_w - 1, rowTop + int(list.m_rowHeight) / 2),
                  ColourWord565(list.m_highlightColor))
            << "the row is drawn lit";
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        if (GetParam().screen == kSettingsScreen)
            m_rig->Shot("menu_back_from_settings_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MainMenuKeyRoundTest,
                         ::testing::Values(KeyRoundCase{"Load Game", kLoadSaveScreen},
                                           KeyRoundCase{"Settings", kSettingsScreen},
                                           KeyRoundCase{"Additional worlds", kAddOnWorldsScreen}),
                         [](const auto& info) {
                             std::string name = info.param.row;
                             std::erase(name, ' ');
                             return name;
                         });

// Return, the hit key on the keyboard layouts, chooses the lit row as the use key does: a newcomer
// at 800x600 pressed Return on "Start new game" and nothing happened.
TEST_F(MainMenuTest, theHitKeyChoosesTheLitRowAsTheUseKeyDoes) {
    StartMenuInGame(30);
    ASSERT_EQ(Menu().m_list.m_selected, 0) << "the first row is lit on entry";
    for (int i = 0; i < 8 && Menu().m_list.GetSelectedId() != SStateMain::kSaveGame; ++i) m_rig->Key(kActionBack);
    m_rig->Key(kActionAttack);
    SGameData& game = m_rig->Game();
    EXPECT_EQ(game.CurrentScreen(), game.Screen(kLoadSaveScreen));
}

// The menu opens on its first row, and comes back on the row that left it also when a tap chose it.
TEST_F(MainMenuTest, theMenuOpensLitAndComesBackOnTheRowATapChose) {
    StartMenu(ScreenMode::k480x640);
    m_rig->Key(kActionBack);
    m_rig->Key(kActionBack);
    SGameData& game = m_rig->Game();
    game.SwitchState(kSplashScreen);
    m_rig->Key(kActionUse);
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(Menu().m_list.m_selected, 0) << "entered again: the first row";
    TapRow("Settings");
    ASSERT_EQ(game.CurrentScreen(), game.Screen(kSettingsScreen));
    // Back as the stylus player goes: the settings' close button.
    game.SwitchState(kGoBack);
    m_rig->Frame();
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(Menu().m_list.GetSelectedText(), std::string("Settings"));
}

struct SplashLeftCase {
    const char* name;
    SplashLeft left;
    int lit;  // the row lit when the menu opens; -1 for none
};

void PrintTo(const SplashLeftCase& c, std::ostream* out) { *out << c.name; }

class MainMenuAfterTheSplashTest : public MainMenuTest, public ::testing::WithParamInterface<SplashLeftCase> {};

// At the very first start a player at the keys found no row lit when a tap or the splash's own end
// had left the splash. However the splash is left, the first row is lit and nothing is chosen.
TEST_P(MainMenuAfterTheSplashTest, theFirstRowIsLitHoweverTheSplashWasLeft) {
    const SplashLeftCase& c = GetParam();
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        StartMenu(mode, c.left);
        ASSERT_TRUE(OnMenu());
        const SDialogListCtrl& list = Menu().m_list;
        EXPECT_EQ(list.m_selected, c.lit);
        EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
        EXPECT_EQ(m_rig->Game().StackDepth(), 0);
        const uint16_t firstRowEnd = m_rig->Pixel(list.m_x + list.m_w - 1, list.m_y + int(list.m_rowHeight) / 2);
        EXPECT_EQ(firstRowEnd == ColourWord565(list.m_highlightColor), c.lit == 0) << "the row drawn lit or not";
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot(std::string("menu_after_splash_") + c.name + "_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, MainMenuAfterTheSplashTest,
                         ::testing::Values(SplashLeftCase{"byKey", SplashLeft::kByKey, 0},
                                           SplashLeftCase{"byTap", SplashLeft::kByTap, 0},
                                           SplashLeftCase{"byItsTimer", SplashLeft::kByItsTimer, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PushCase {
    const char* row;
    ScreenId screen;
    uintptr_t firstWord;
};

class MainMenuPushTest : public MainMenuTest, public ::testing::WithParamInterface<PushCase> {};

// Each comes back to the menu through Resume, on the row that opened it.
TEST_P(MainMenuPushTest, aRowOpensItsScreenAndComesBackToTheMenu) {
    StartMenu();
    TapRow(GetParam().row);
    SGameData& game = m_rig->Game();
    ASSERT_EQ(game.CurrentScreen(), game.Screen(GetParam().screen));
    EXPECT_EQ(game.CurrentScreen()->m_param[0], GetParam().firstWord);
    EXPECT_EQ(game.StackDepth(), 1);
    game.SwitchState(kGoBack);
    m_rig->Frame();
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(Menu().m_list.GetSelectedText(), std::string(GetParam().row));
    EXPECT_EQ(Menu().m_list.RowCount(), 6);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

INSTANTIATE_TEST_SUITE_P(Rows, MainMenuPushTest,
                         ::testing::Values(PushCase{"Load Game", kLoadSaveScreen, 1},
                                           PushCase{"Settings", kSettingsScreen, 0},
                                           PushCase{"Additional worlds", kAddOnWorldsScreen, 0}),
                         [](const auto& info) {
                             std::string name = info.param.row;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(MainMenuTest, theMenuPlaysItsMusicAndKeepsItPlayingWhenItComesBack) {
    UiRig& rig = Start(ScreenMode::k240x320);
    rig.Game().Tables().soundTable.AddBank(std::make_unique<SMusicBank>(SampleBank()));
    for (const SMusicSong& song : SampleSongs())
        rig.Game().Tables().soundTable.AddSong(std::make_unique<SMusicSong>(song));
    rig.Game().SetGameRunning(false);
    rig.Game().SwitchState(kSplashScreen);
    rig.Key(3);
    ASSERT_TRUE(OnMenu());
    SGameMusic& music = rig.Game().Services().music;
    EXPECT_EQ(music.Name(), "bmus_main");
    const int channel = music.Channel();
    ASSERT_GT(channel, 0);
    // Whatever played meanwhile, the menu's piece is asked for again on the way back.
    TapRow("Credits");
    music.Play("bmus_surfaceday");
    rig.Game().SwitchState(kGoBack);
    rig.Frame();
    ASSERT_TRUE(OnMenu());
    EXPECT_EQ(music.Name(), "bmus_main");
    EXPECT_GT(music.Channel(), 0);
    const int again = music.Channel();
    TapRow("Settings");
    rig.Game().SwitchState(kGoBack);
    rig.Frame();
    EXPECT_EQ(music.Channel(), again) << "the piece that plays is not started over";
}

TEST_F(MainMenuTest, saveGameOpensTheSaveScreen) {
    StartMenuInGame(30);
    TapRow("Save Game");
    SGameData& game = m_rig->Game();
    ASSERT_EQ(game.CurrentScreen(), game.Screen(kLoadSaveScreen));
    EXPECT_EQ(game.CurrentScreen()->m_param[0], 0u);
}

TEST_F(MainMenuTest, continueResumesThePlayScreen) {
    StartMenuInGame(30);
    TapRow("Continue game");
    SGameData& game = m_rig->Game();
    EXPECT_EQ(game.CurrentScreen(), game.Screen(kPlayScreen));
    EXPECT_EQ(game.StackDepth(), 0);
}

}  // namespace

}  // namespace state_main_test
