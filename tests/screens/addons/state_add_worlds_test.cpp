/*
 * Drives the add-on worlds screen through the rig in several screen modes. The fixture fills the
 * package list with numbered worlds, opens the screen over the play screen, clears the sound log,
 * and reads back the row names that are shown. The tests check which controls show for an empty
 * list, for a full page and for one row more, how paging moves between pages, how each row shows
 * its type and enabled state, that the row buttons leave the list alone, and that Back and the
 * Refuse key both return to the play screen with one click sound.
 */
#include "screens/addons/state_add_worlds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "support/ui_rig.h"

namespace state_add_worlds_test {

namespace {

class AddWorldsScreenTest : public UiRigTest {
protected:
    // The rig in the screen mode with `count` add-on worlds listed ("World 0", "World 1"...; every
    // third official, every other enabled), and the screen opened over the play screen.
    SStateAddWorlds& Open(ScreenMode mode, int count) {
        UiRig& rig = Start(mode);
        // The worlds are added to the package list before the screen switch, so the screen reads
        // them when it opens.
        std::vector<SAddOnWorld>& worlds = rig.Game().Packages().AddOnWorlds();
        for (int i = 0; i < count; ++i) {
            SAddOnWorld& world = worlds.emplace_back();
            world.name.Assign(("World " + std::to_string(i)).c_str());
            // With count 4, worlds 0 and 3 are official and worlds 0 and 2 are enabled.
            world.official = i % 3 == 0;
            world.enabled = i % 2 == 0;
        }
        // m_keep is set on the play screen before the switch, and the Back tests expect to land on
        // that same screen again.
        rig.Game().CurrentScreen()->m_keep = 1;
        rig.Game().SwitchState(kAddOnWorldsScreen);
        rig.Frame();
        // The log is cleared so that the sound tests count only sounds made after the screen
        // opened.
        rig.Sounds().Clear();
        return Screen();
    }
    // The cast depends on kAddOnWorldsScreen being a SStateAddWorlds.
    SStateAddWorlds& Screen() { return static_cast<SStateAddWorlds&>(*m_rig->Game().Screen(kAddOnWorldsScreen)); }
    void TapCtrl(const SCtrl& ctrl) {
        // A failed ASSERT here ends only this helper, not the calling test, which carries on
        // without the tap.
        ASSERT_TRUE(ctrl.IsShown()) << "control " << ctrl.m_id << " is not on the screen";
        m_rig->Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2);
    }
    // The names the rows show, in order.
    std::vector<std::string> ShownNames() {
        std::vector<std::string> names;
        // Rows past the end of the list are hidden and so are skipped.
        for (const SStateAddWorlds::SWorldRow& row : Screen().m_rows)
            if (row.name.IsShown()) names.push_back(row.name.m_words.Text());
        return names;
    }
};

TEST_F(AddWorldsScreenTest, anEmptyListShowsOnlyTheTitleDescriptionMessageAndBack) {
    SStateAddWorlds& screen = Open(ScreenMode::k240x320, 0);
    EXPECT_TRUE(screen.m_title.IsShown());
    EXPECT_TRUE(screen.m_description.IsShown());
    EXPECT_TRUE(screen.m_emptyText.IsShown());
    EXPECT_EQ(std::string(screen.m_emptyText.m_words.Text()), "No other worlds are installed.");
    EXPECT_TRUE(screen.m_back.IsShown());
    for (const STextCtrl& header : screen.m_headers) EXPECT_FALSE(header.IsShown());
    EXPECT_FALSE(screen.m_previousPage.IsShown());
    EXPECT_FALSE(screen.m_nextPage.IsShown());
    EXPECT_TRUE(ShownNames().empty());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("add_worlds_empty_240x320");
}

// Pages are 10 rows at 240x320, 7 at 320x240 and 6 at 240x240: a full page has no page buttons.
TEST_F(AddWorldsScreenTest, exactlyOnePageHasNoPageButtons) {
    for (auto [mode, rows] : {std::pair{ScreenMode::k240x320, 10}, std::pair{ScreenMode::k320x240, 7},
                              std::pair{ScreenMode::k240x240, 6}, std::pair{ScreenMode::k800x600, 10}}) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(mode)));
        SStateAddWorlds& screen = Open(mode, rows);
        EXPECT_EQ(int(ShownNames().size()), rows);
        EXPECT_FALSE(screen.m_previousPage.IsShown());
        EXPECT_FALSE(screen.m_nextPage.IsShown());
        EXPECT_FALSE(screen.m_emptyText.IsShown());
        for (const STextCtrl& header : screen.m_headers) EXPECT_TRUE(header.IsShown());
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
    }
}

TEST_F(AddWorldsScreenTest, oneEntryMoreGivesASecondPageOfOneRow) {
    // Eight worlds at 7 rows a page give a full first page and one row on the second. On the first
    // page the previous button shows but is disabled.
    SStateAddWorlds& screen = Open(ScreenMode::k320x240, 8);
    EXPECT_TRUE(screen.m_previousPage.IsShown());
    EXPECT_FALSE(screen.m_previousPage.IsEnabled());
    EXPECT_TRUE(screen.m_nextPage.IsEnabled());
    EXPECT_EQ(ShownNames().size(), 7u);
    m_rig->Shot("add_worlds_first_page_320x240");
    TapCtrl(screen.m_nextPage);
    EXPECT_EQ(screen.Page(), 1);
    EXPECT_EQ(ShownNames(), std::vector<std::string>{"World 7"});
    EXPECT_TRUE(screen.m_previousPage.IsEnabled());
    EXPECT_FALSE(screen.m_nextPage.IsEnabled());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    TapCtrl(screen.m_previousPage);
    EXPECT_EQ(screen.Page(), 0);
    EXPECT_EQ(ShownNames().size(), 7u);
}

TEST_F(AddWorldsScreenTest, theOfficialFlagPicksTheTypeAndTheEnabledFlagTheMark) {
    SStateAddWorlds& screen = Open(ScreenMode::k240x320, 4);
    for (int i = 0; i < 4; ++i) {
        const SStateAddWorlds::SWorldRow& row = screen.m_rows[i];
        EXPECT_EQ(std::string(row.type.m_words.Text()), i % 3 == 0 ? "Official" : "3rd party") << i;
        // The enabled and disabled marks show one at a time, according to the enabled flag.
        EXPECT_EQ(row.enabled.IsShown(), i % 2 == 0) << i;
        EXPECT_EQ(row.disabled.IsShown(), i % 2 != 0) << i;
        EXPECT_TRUE(row.remove.IsShown()) << i;
    }
    // Row 4 has no world behind it and stays hidden.
    EXPECT_FALSE(screen.m_rows[4].name.IsShown());
    m_rig->Shot("add_worlds_four_240x320");
}

TEST_F(AddWorldsScreenTest, rowButtonsChangeNothing) {
    SStateAddWorlds& screen = Open(ScreenMode::k240x320, 2);
    // The enabled and disabled marks and the remove button do not change the flags, the list or
    // the screen, and they make no sound.
    TapCtrl(screen.m_rows[0].enabled);
    TapCtrl(screen.m_rows[1].disabled);
    TapCtrl(screen.m_rows[0].remove);
    const std::vector<SAddOnWorld>& worlds = m_rig->Game().Packages().AddOnWorlds();
    ASSERT_EQ(worlds.size(), 2u);
    EXPECT_EQ(worlds[0].enabled, 1);
    EXPECT_EQ(worlds[1].enabled, 0);
    EXPECT_EQ(m_rig->Game().CurrentScreen(), &screen);
    EXPECT_EQ(ShownNames(), (std::vector<std::string>{"World 0", "World 1"}));
    EXPECT_TRUE(m_rig->Sounds().Lines().empty());
}

TEST_F(AddWorldsScreenTest, backClicksAndReturns) {
    SStateAddWorlds& screen = Open(ScreenMode::k480x640, 0);
    TapCtrl(screen.m_back);
    EXPECT_EQ(m_rig->Game().CurrentScreen(), m_rig->Game().Screen(kPlayScreen));
    // The only line in the log is the interface click at volume 10.
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 1 10"});
}

// Escape did nothing here: it goes back as Back does.
TEST_F(AddWorldsScreenTest, escapeClicksAndReturnsAsBackDoes) {
    Open(ScreenMode::k800x600, 2);
    // kActionRefuse takes the same path as tapping Back: one click, then the play screen.
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(m_rig->Game().CurrentScreen(), m_rig->Game().Screen(kPlayScreen));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 1 10"});
}

}  // namespace

}  // namespace state_add_worlds_test
