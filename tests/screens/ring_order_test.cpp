// The ring on the pages a newcomer at the keys could not work: the spell book's tabs took no key
// (Right and Tab left the school as it was, and the tabs never lit), the spellbook reader showed a
// blank page and stayed open under Escape, and on the pack and the Char sheet the arrows jumped
// rows (Right at the end of the filter row lit the menu button at the top, Down from the filters
// passed the rows under them). Each table walks a page from its ring on entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/items/item_type.h"
#include "data/player/player.h"
#include "engine/files/key_actions.h"
#include "game/world_tables.h"
#include "screens/inventory/state_inventory.h"
#include "screens/new_game_rig.h"
#include "screens/play/play_sub_mode.h"
#include "screens/play/state_game.h"
#include "support/golden_frame.h"
#include "ui/dialogs/dialog_spellbook.h"

namespace ring_order_test {

namespace {

class RingOrderTest : public NewGameRigTest {
public:
    SGameData& Game() { return m_rig->Game(); }
    SStateGame& Play() { return *SStateGame::Of(Game()); }
    SDialogSpellbook& Book() { return Play().Dialogs().Spellbook(); }
    SStateInventory& Pack() { return static_cast<SStateInventory&>(*Game().Screen(kInventoryScreen)); }

    // A new game with the waking's messages put away at the keys.
    void StartPlaying() {
        StartNewGame(ScreenMode::k480x640);
        for (int box = 0; box < 5 && Play().Child() != nullptr; ++box) m_rig->Key(kActionUse);
        ASSERT_EQ(Play().Child(), nullptr) << "the waking's messages stay open";
    }
    // The book at the keys on its first school, which holds two spells.
    void OpenBook() {
        StartPlaying();
        Game().Player().LearnSpell("base_spellcurelightwounds", false);
        Game().Player().LearnSpell("base_spellstoneskin", false);
        Book().m_tab = 1;
        m_rig->Key(kActionSpellBook);
        ASSERT_EQ(Play().SubMode(), SPlaySubMode::kSpellBook);
        ASSERT_GT(Book().m_list.RowCount(), 0);
    }
    void Press(const std::vector<uint32_t>& keys) {
        for (uint32_t key : keys) m_rig->Key(key);
    }
};

// The keys pressed in the open book, the control the ring then lights and the tab shown.
struct BookCase {
    const char* name;
    std::vector<uint32_t> keys;
    std::function<const SCtrl*(SDialogSpellbook&)> lit;
    uint32_t tab;
};

class SpellBookRingTest : public RingOrderTest, public ::testing::WithParamInterface<BookCase> {};

const SCtrl* list(SDialogSpellbook& book) { return &book.m_list; }
std::function<const SCtrl*(SDialogSpellbook&)> tabButton(uint32_t tab) {
    return [tab](SDialogSpellbook& book) -> const SCtrl* { return &book.m_tabButtons[tab - 1]; };
}

TEST_P(SpellBookRingTest, theKeysMoveTheRingAndTurnTheTabs) {
    const BookCase& c = GetParam();
    OpenBook();
    Press(c.keys);
    ASSERT_EQ(Play().Child(), &Book()) << "the book closed";
    EXPECT_EQ(Book().m_focus.Focused(), c.lit(Book()));
    EXPECT_EQ(Book().m_tab, c.tab);
    for (uint32_t i = 0; i < SDialogSpellbook::kTabs; ++i)
        EXPECT_EQ(Book().m_tabButtons[i].IsChecked(), i + 1 == c.tab) << "tab " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpellBookRingTest,
    ::testing::Values(
        BookCase{"theListIsLitOnEntry", {}, list, 1},
        BookCase{"upAndDownStayInTheList", {kActionBack, kActionForward, kActionBack}, list, 1},
        BookCase{"rightTurnsToTheNextTab", {kActionTurnRight}, list, 2},
        // A tab with nothing to list lights its tab, where Left and Right go on turning.
        BookCase{"leftGoesRoundToTheEmptyItemsTab",
                 {kActionTurnLeft},
                 tabButton(SDialogSpellbook::kItemsTab),
                 SDialogSpellbook::kItemsTab},
        BookCase{"tabGoesToCast", {kActionNextFocus}, [](auto& b) { return &b.m_cast; }, 1},
        BookCase{"tabTwiceGoesToClose", {kActionNextFocus, kActionNextFocus}, [](auto& b) { return &b.m_close; }, 1},
        BookCase{"rightFromCastGoesToClose",
                 {kActionNextFocus, kActionTurnRight},
                 [](auto& b) { return &b.m_close; },
                 1},
        // Round from Close to the tabs, which open as the ring reaches them.
        BookCase{"tabRoundLightsAndOpensTheFirstTab",
                 {kActionNextFocus, kActionNextFocus, kActionNextFocus},
                 tabButton(1),
                 1},
        BookCase{"tabOnTheTabsOpensTheNext",
                 {kActionNextFocus, kActionNextFocus, kActionNextFocus, kActionNextFocus},
                 tabButton(2),
                 2},
        BookCase{"shiftTabLightsAndOpensTheLastTab",
                 {kActionPreviousFocus},
                 tabButton(SDialogSpellbook::kItemsTab),
                 SDialogSpellbook::kItemsTab},
        BookCase{"rightOnTheTabsGoesRound", {kActionPreviousFocus, kActionTurnRight}, tabButton(1), 1},
        BookCase{"rightOnTheTabsWalksThemInOrder",
                 {kActionPreviousFocus, kActionTurnRight, kActionTurnRight, kActionTurnRight},
                 tabButton(3),
                 3},
        BookCase{"theUseKeyOnATabGoesToItsList", {kActionPreviousFocus, kActionTurnRight, kActionUse}, list, 1}),
    [](const ::testing::TestParamInfo<BookCase>& info) { return std::string(info.param.name); });

// Return casts the lit row, as Cast does, and closes the book; Escape closes it without casting.
TEST_F(RingOrderTest, returnCastsTheLitSpellAndEscapeClosesTheBook) {
    OpenBook();
    ExpectGolden("keys_spell_book_ring_mode10", m_rig->Capture(), 480, 640);
    const int32_t mana = Game().Player().Mana();
    m_rig->Key(kActionAttack);
    EXPECT_EQ(Play().Child(), nullptr);
    EXPECT_LT(Game().Player().Mana(), mana) << "nothing was cast";
    m_rig->Frames(60);
    m_rig->Key(kActionSpellBook);
    ASSERT_EQ(Play().Child(), &Book());
    const int32_t before = Game().Player().Mana();
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Play().Child(), nullptr);
    EXPECT_EQ(Game().Player().Mana(), before);
}

// The spellbook in the pack, read at the keys: its page tells what its spell does; Escape closes it.
TEST_F(RingOrderTest, aSpellbookWithoutTextShowsItsSpellAndEscapeClosesTheReader) {
    StartPlaying();
    const SItemType* spellbook = Game().Tables().items.FindItemType("base_spbookstoneskin");
    ASSERT_NE(spellbook, nullptr);
    ASSERT_TRUE(spellbook->m_firstText.IsEmpty()) << "the sample spellbook has words of its own now";
    Game().Player().AddItems(*spellbook, 1);
    m_rig->Key(kActionPack);
    SStateInventory& pack = Pack();
    int book = -1;
    for (int i = 0; i < pack.m_grid.EntryCount(); ++i)
        if (pack.m_grid.Entry(i)->type == spellbook) book = i;
    ASSERT_GE(book, 0);
    pack.m_grid.Select(book);
    m_rig->Key(kActionUse);
    ASSERT_EQ(pack.Child(), &pack.m_reader);
    // What reading taught (or that the spell is known) first, in the reader's own box.
    if (pack.m_reader.Child() != nullptr) m_rig->Key(kActionUse);
    ASSERT_EQ(pack.m_reader.Child(), nullptr);
    ASSERT_FALSE(pack.m_reader.m_pageText.m_pages.empty());
    EXPECT_NE(std::string(pack.m_reader.m_pageText.m_pages.front().Text()).find("This book teaches the"),
              std::string::npos);
    EXPECT_EQ(pack.m_reader.m_focus.Focused(), &pack.m_reader.m_close);
    ExpectGolden("keys_spellbook_page_mode10", m_rig->Capture(), 480, 640);
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(pack.Child(), nullptr);
    EXPECT_EQ(CurrentState(Game()), &pack) << "Escape closed the pack with the reader";
}

// A page of the pack, the ring's control and a key: the control the ring then lights.
struct WalkCase {
    const char* name;
    bool characterSheet;
    std::function<const SCtrl*(SStateInventory&)> from;
    uint32_t key;
    std::function<const SCtrl*(SStateInventory&)> lit;
};

class PackRingTest : public RingOrderTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PackRingTest, theArrowsWalkTheRowsAsTheyRead) {
    const WalkCase& c = GetParam();
    StartPlaying();
    // A level gained gives the Char sheet's raise buttons.
    Game().Player().AddXp(int32_t(Game().Player().NextLevelXp()), false);
    m_rig->Frames(3);
    for (int box = 0; box < 5 && Play().Child() != nullptr; ++box) m_rig->Key(kActionUse);
    m_rig->Key(kActionPack);
    SStateInventory& pack = Pack();
    ASSERT_EQ(CurrentState(Game()), &pack);
    if (c.characterSheet) {
        pack.OnCommand(SStateInventory::kCharacterTab);
    } else {
        // What lies here, with Take, Drop and All under the filters.
        pack.OnCommand(SStateInventory::kTake);
        ASSERT_TRUE(pack.ContainerView());
    }
    m_rig->Frame();
    const SCtrl* from = c.from(pack);
    ASSERT_TRUE(from->IsShown() && from->IsEnabled());
    pack.m_focus.FocusOn(*from);
    m_rig->Key(c.key);
    EXPECT_EQ(pack.m_focus.Focused(), c.lit(pack));
}

using P = SStateInventory;
const SCtrl* filter(P& p, int i) { return &p.m_categoryTabs[i]; }
const SCtrl* raise(P& p, int i) { return &p.m_characterPage.m_raiseButtons[i]; }

INSTANTIATE_TEST_SUITE_P(
    Rows, PackRingTest,
    ::testing::Values(
        // The floor view at 480x640: the filters All and Pot (the others have nothing), then the
        // view buttons, then Take, Drop and All.
        WalkCase{"rightFromAllGoesToPotions", false, [](P& p) { return filter(p, 0); }, kActionTurnRight,
                 [](P& p) { return filter(p, 6); }},
        WalkCase{"rightFromTheLastFilterGoesToTheRowBelow", false, [](P& p) { return filter(p, 6); }, kActionTurnRight,
                 [](P& p) -> const SCtrl* { return &p.m_compactView; }},
        WalkCase{"downFromTheFiltersGoesToTheViewButtons", false, [](P& p) { return filter(p, 6); }, kActionBack,
                 [](P& p) -> const SCtrl* { return &p.m_compactView; }},
        WalkCase{"downFromTheViewButtonsGoesToTakeDropAll", false,
                 [](P& p) -> const SCtrl* { return &p.m_compactView; }, kActionBack,
                 [](P& p) -> const SCtrl* { return &p.m_drop; }},
        WalkCase{"rightFromTakeGoesToDrop", false, [](P& p) -> const SCtrl* { return &p.m_take; }, kActionTurnRight,
                 [](P& p) -> const SCtrl* { return &p.m_drop; }},
        WalkCase{"rightFromDropGoesToAll", false, [](P& p) -> const SCtrl* { return &p.m_drop; }, kActionTurnRight,
                 [](P& p) -> const SCtrl* { return &p.m_takeAll; }},
        WalkCase{"rightFromAllGoesRoundToTheFirstPageTab", false, [](P& p) -> const SCtrl* { return &p.m_takeAll; },
                 kActionTurnRight, [](P& p) -> const SCtrl* { return &p.m_pageTabButtons[0]; }},
        WalkCase{"leftFromTakeGoesBackToTheViewButtons", false, [](P& p) -> const SCtrl* { return &p.m_take; },
                 kActionTurnLeft, [](P& p) -> const SCtrl* { return &p.m_compactView; }},
        WalkCase{"upFromTheFiltersGoesToTheGrid", false, [](P& p) { return filter(p, 0); }, kActionForward,
                 [](P& p) -> const SCtrl* { return &p.m_grid; }},
        WalkCase{"downFromAPageTabGoesToTheGrid", false, [](P& p) -> const SCtrl* { return &p.m_pageTabButtons[3]; },
                 kActionBack, [](P& p) -> const SCtrl* { return &p.m_grid; }},
        WalkCase{"tabFromTheGridGoesToTheFirstFilter", false, [](P& p) -> const SCtrl* { return &p.m_grid; },
                 kActionNextFocus, [](P& p) { return filter(p, 0); }},
        // The Char sheet: its + buttons one under the other, beside nothing else that lights.
        WalkCase{"downWalksThePlusButtons", true, [](P& p) { return raise(p, 0); }, kActionBack,
                 [](P& p) { return raise(p, 1); }},
        WalkCase{"upWalksThePlusButtons", true, [](P& p) { return raise(p, 2); }, kActionForward,
                 [](P& p) { return raise(p, 1); }},
        WalkCase{"rightFromAPlusButtonGoesToTheNext", true, [](P& p) { return raise(p, 3); }, kActionTurnRight,
                 [](P& p) { return raise(p, 4); }},
        WalkCase{
            "leftFromTheFirstPlusButtonGoesBackToTheSheets", true, [](P& p) { return raise(p, 0); }, kActionTurnLeft,
            [](P& p) -> const SCtrl* { return p.m_focus.Focused() == raise(p, 0) ? nullptr : p.m_focus.Focused(); }},
        WalkCase{"downFromTheLastPlusButtonGoesRoundToTheTop", true, [](P& p) { return raise(p, 4); }, kActionBack,
                 [](P& p) -> const SCtrl* { return &p.m_pageTabButtons[2]; }}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ring_order_test
