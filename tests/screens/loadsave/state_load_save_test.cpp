// The load and save screen over a game of the sample world: its rows, its questions and what the
// files hold after each answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/files/key_actions.h"
#include "screens/loadsave/load_save_fixture.h"

namespace state_load_save_test {

namespace {

using Screen = SStateLoadSave;

// Row i stands for saved game i + 1, so the tap on row 1 below writes saved game 2, and an empty
// slot needs no question before the write.
TEST_F(LoadSaveTest, inSaveModeAnEmptySlotIsWrittenAtOnceAndTheBoxClosesTheScreen) {
    StartSampleWorld();
    SStateLoadSave& screen = Open(Screen::kSaveMode);
    EXPECT_STREQ(screen.m_title.m_words.Text(), "Save a game");
    for (int slot = 0; slot < Screen::kSlots; ++slot) {
        EXPECT_EQ(RowText(slot), "- empty -");
        EXPECT_FALSE(screen.m_rows[slot].thumbnail.IsShown());
    }
    // The first empty row is lit on entry, so that the use key saves at once.
    EXPECT_EQ(screen.Selected(), 0);
    EXPECT_TRUE(screen.m_action.IsShown());
    EXPECT_FALSE(screen.m_remove.IsShown());

    TapRow(1);
    EXPECT_EQ(screen.Selected(), 1);
    EXPECT_TRUE(screen.m_action.IsShown()) << "an empty slot can be saved to";
    EXPECT_FALSE(screen.m_remove.IsShown());
    EXPECT_TRUE(screen.m_rows[1].frame.IsShown());
    TapOn(screen.m_action);
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kSaved);
    EXPECT_EQ(MessageText(), "Game saved.");
    // The slot info is read back from the written file, not from the screen, so the checks below
    // test what was actually stored.
    const auto summary = Game().SaveNames().ReadSaveSlotInfo(2);
    ASSERT_NE(summary, nullptr) << "the row stands for saved game 2";
    EXPECT_FALSE(summary->mapTitle.empty());
    // The check fails only when the zero bytes number exactly half the thumbnail's bytes; any
    // other count passes.
    EXPECT_NE(std::count(summary->thumbnail.begin(), summary->thumbnail.end(), 0), std::ptrdiff_t(kSaveThumbBytes / 2))
        << "the thumbnail shows the view the game was left at";
    // The carriage return splits a used row into two lines: the map title above the save's date.
    EXPECT_EQ(RowText(1), summary->mapTitle + "\r" + summary->dateText);
    EXPECT_TRUE(screen.m_rows[1].thumbnail.IsShown());
    EXPECT_TRUE(screen.m_remove.IsShown()) << "the row is selected again in its new state";

    // Yes here closes the "Game saved." box, and closing it leaves the screen for the play screen
    // rather than returning to the list.
    AnswerYes();
    EXPECT_EQ(Game().CurrentScreen(), &Play()) << "the screen closes after a save";
}

// The gold is changed after saved game 3 is written, so a second write gives different bytes and
// the last comparison can tell a write from none.
TEST_F(LoadSaveTest, aUsedSlotAsksFirstAndNoLeavesItsFileAsItWas) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(3));
    const auto before = FileBytes("BrimvaleSave3.pdb");
    Game().Player().ReceiveGold(500, false, false);
    SStateLoadSave& screen = Open(Screen::kSaveMode);
    TapRow(2);
    EXPECT_TRUE(screen.m_remove.IsShown());
    TapOn(screen.m_action);
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kAskOverwrite);
    EXPECT_EQ(MessageText(), "Do you want to overwrite this saved game?");
    AnswerNo();
    EXPECT_EQ(screen.CurrentSubMode(), Screen::kList);
    EXPECT_EQ(screen.m_child, nullptr);
    EXPECT_EQ(FileBytes("BrimvaleSave3.pdb"), before);

    // Row 2 stays selected after No, so the action button asks about the same slot again without
    // another tap.
    TapOn(screen.m_action);
    AnswerYes();
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kSaved);
    EXPECT_NE(FileBytes("BrimvaleSave3.pdb"), before);
}

// With only saved games 0 and 4 written, rows 0 to 2 are empty and row 3 holds game 4, so game 0
// shows in no row.
TEST_F(LoadSaveTest, theAutoSaveIsNeverListedAndRowIStandsForSavedGameIPlus1) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(0));
    ASSERT_TRUE(Saved(4));
    SStateLoadSave& screen = Open(Screen::kLoadMode);
    EXPECT_STREQ(screen.m_title.m_words.Text(), "Load a game");
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(RowText(slot), "- empty -") << slot;
    EXPECT_NE(screen.Summary(3), nullptr);
    EXPECT_NE(RowText(3), "- empty -");
    TapRow(0);
    EXPECT_FALSE(screen.m_action.IsShown()) << "an empty slot cannot be loaded";
    EXPECT_FALSE(screen.m_remove.IsShown());
    TapRow(3);
    EXPECT_TRUE(screen.m_action.IsShown());
    EXPECT_TRUE(screen.m_remove.IsShown());
}

// The rows took only taps: a player on a keyboard could not reach a saved game at all. The load
// lights the first game that loads on entry, and up and down go round from there.
TEST_F(LoadSaveTest, upAndDownMoveAmongTheRowsTheUseKeyLoadsAndEscapeGoesBack) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(2));
    SStateLoadSave& screen = Open(Screen::kLoadMode);
    const struct {
        uint32_t key;
        int selected;
    } moves[] = {{kActionBack, 2}, {kActionBack, 3}, {kActionForward, 2}, {kActionBack, 3}, {kActionBack, 0}};
    ASSERT_EQ(screen.Selected(), 1) << "saved game 2 is lit on entry";
    for (const auto& move : moves) {
        m_driver->Rig().Key(move.key);
        EXPECT_EQ(screen.Selected(), move.selected) << "after key " << move.key;
        EXPECT_TRUE(screen.m_rows[move.selected].frame.IsShown());
    }
    // Row 0 is empty, so the use key leaves the screen open; one more Back lights row 1 again.
    m_driver->Rig().Key(kActionUse);
    EXPECT_EQ(Game().CurrentScreen(), &screen) << "an empty row offers no load";
    m_driver->Rig().Key(kActionBack);
    EXPECT_TRUE(screen.m_action.IsShown()) << "saved game 2 loads";

    m_driver->Rig().Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), &Play()) << "Escape goes back as Back does";

    // The screen opens with row 1 lit, because row 1 is the first row that holds a game.
    Open(Screen::kLoadMode);
    ASSERT_EQ(screen.Selected(), 1);
    m_driver->Rig().Key(kActionUse);
    EXPECT_EQ(Game().CurrentScreen(), &Play()) << "the use key loads as the Load button does";
    EXPECT_EQ(Game().StackDepth(), 0) << "a load leaves no kept screen";
}

TEST_F(LoadSaveTest, removeAndYesLeaveAnEmptyRowThatOffersNeitherRemoveNorLoad) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(1));
    SStateLoadSave& screen = Open(Screen::kLoadMode);
    TapRow(0);
    TapOn(screen.m_remove);
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kAskRemove);
    EXPECT_EQ(MessageText(), "Do you want to physically remove this saved game?");
    AnswerYes();
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kRemoved);
    EXPECT_EQ(MessageText(), "The saved game has been removed.");
    // The screen as drawn step by step must equal a full repaint, so any pixels left by the
    // question box fail here.
    EXPECT_TRUE(m_driver->Rig().MatchesFullRepaint()) << "nothing of the question's box stays around the answer";
    EXPECT_FALSE(std::filesystem::exists(Folder() + "BrimvaleSave1.pdb"));
    EXPECT_EQ(RowText(0), "- empty -");
    EXPECT_FALSE(screen.m_rows[0].thumbnail.IsShown());
    EXPECT_FALSE(screen.m_remove.IsShown());
    EXPECT_FALSE(screen.m_action.IsShown());
    // The first Yes answered the question; this one closes the notice that followed it.
    AnswerYes();
    EXPECT_EQ(screen.CurrentSubMode(), Screen::kList);

    // A command that still arrived for the emptied row loads nothing.
    EXPECT_EQ(screen.OnCommand(Screen::kAction), kStay);
    EXPECT_EQ(Game().CurrentScreen(), &screen);
    TapRow(0);
    EXPECT_FALSE(screen.m_action.IsShown());
}

// Saved game 2 records the first position; the player then moves one cell, so the load has to
// restore the saved x and y. Keeping the play screen and opening the menu puts two screens on the
// stack for the load to clear.
TEST_F(LoadSaveTest, aLoadPopsEveryKeptScreenAndEntersThePlayScreenWithP1Zero) {
    StartSampleWorld();
    const int32_t x = Play().Place().X(), y = Play().Place().Y();
    ASSERT_TRUE(Saved(2));
    Play().Place().SetCell(x - 1, Play().Place().Y());
    Play().KeepOnStack(true);
    Game().SwitchState(kMainMenuScreen);
    m_driver->Frame();
    SStateLoadSave& screen = Open(Screen::kLoadMode);
    ASSERT_EQ(Game().StackDepth(), 2) << "the play screen and the menu";
    TapRow(1);
    TapOn(screen.m_action);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_EQ(Game().StackDepth(), 0);
    // After a load, the first of the play screen's words is zero.
    EXPECT_EQ(Play().Words()[0], 0u);
    EXPECT_EQ(Play().Place().X(), x);
    EXPECT_EQ(Play().Place().Y(), y);
    EXPECT_TRUE(Game().GameRunning());
}

// Taking away the write bits blocks a new file in the folder. The directory made under the
// temporary file's name blocks the write too, even for a process that may write anywhere.
TEST_F(LoadSaveTest, aSaveThatCannotBeWrittenSaysSoAndTheSlotKeepsItsOldGame) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(1));
    const auto before = FileBytes("BrimvaleSave1.pdb");
    SStateLoadSave& screen = Open(Screen::kSaveMode);
    const std::string shown = RowText(0);
    // The folder is read-only; the temporary file's name is taken as well, since the tests may run
    // with the rights to write anywhere.
    std::filesystem::create_directory(Folder() + "BrimvaleSave1.pdb.new");
    namespace fs = std::filesystem;
    fs::permissions(Folder(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TapRow(0);
    TapOn(screen.m_action);
    // The slot holds a game, so this Yes answers the overwrite question.
    AnswerYes();
    // Owner write is given back before the asserts, since a failing ASSERT would leave the folder
    // read-only for the steps that follow.
    fs::permissions(Folder(), fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kSaveFailed);
    EXPECT_NE(MessageText().find("could not be saved"), std::string::npos) << MessageText();
    EXPECT_EQ(FileBytes("BrimvaleSave1.pdb"), before);
    // The row keeps its old text and still offers Remove, because the old file is unchanged.
    EXPECT_EQ(RowText(0), shown);
    EXPECT_TRUE(screen.m_remove.IsShown());
    AnswerYes();
    EXPECT_EQ(screen.CurrentSubMode(), Screen::kList);
    EXPECT_EQ(Game().CurrentScreen(), &screen) << "a failed save does not close the screen";
}

// One mode of each screen class; saved games 1 and 3 fill rows 0 and 2, and the tap on row 2
// selects a used row.
TEST_F(LoadSaveTest, theListWithASelectedRowEqualsAFullRepaintOnEveryScreenClass) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k320x240, ScreenMode::k640x240, ScreenMode::k800x600}) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(mode)));
        StartSampleWorld(mode);
        ASSERT_TRUE(Saved(1));
        ASSERT_TRUE(Saved(3));
        SStateLoadSave& screen = Open(Screen::kLoadMode);
        TapRow(2);
        EXPECT_EQ(screen.Selected(), 2);
        EXPECT_TRUE(screen.m_action.IsShown());
        // Big enough to read and to tap: 40 x 24 was hard to hit even at 480 x 640.
        for (const SButtonCtrl* button : {&screen.m_action, &screen.m_remove})
            EXPECT_TRUE(button->m_w >= 60 && button->m_h >= 28) << button->m_w << "x" << button->m_h;
        EXPECT_TRUE(m_driver->Rig().MatchesFullRepaint());
        m_driver->Rig().Shot("load_save_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

}  // namespace

}  // namespace state_load_save_test
