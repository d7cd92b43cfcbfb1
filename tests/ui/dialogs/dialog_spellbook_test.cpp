/*
 * Checks the spellbook dialog, whose tabs are numbered from 1, with spell tabs matching school
 * numbers and a separate items tab. The fixture starts play and calls Init on the book. show()
 * sets the tab, opens the book, gives it to the rig and draws a frame; helpers add wand types
 * whose charges come from a cast-spell effect. The tests cover the messages shown for each race
 * and tab, merging of equal scrolls, wand charge labels, paging with the scroll buttons, the close
 * sound, how the book remembers its last tab and row, an items tab with no usable items, and
 * screenshots in two modes.
 */
#include "ui/dialogs/dialog_spellbook.h"

#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "engine/audio/sound_names.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_spellbook_test {

namespace {

// The race values given to SetRace; in the cases below, race 1 cannot have heal spells and race 2
// cannot have undead ones.
constexpr uint8_t kUndead = 1;
constexpr uint8_t kHuman = 2;
// One-byte prefix that each scroll row on the items tab begins with; kWand is the matching prefix
// for wand rows.
const std::string kScroll(1, char(0xB5));
const std::string kWand(1, char(0xB6));

class SpellbookTest : public PlayDialogTest {
protected:
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        book.Init(&Game());
        return rig;
    }
    // Opens the book on the tab, as the play screen does.
    void show(uint32_t tab) {
        // Assigned before Open so the book comes up on this tab rather than on the one last used.
        book.m_tab = tab;
        book.Open();
        m_rig->OpenDialog(book);
        m_rig->Frame();
    }
    // A wand type whose first spell gives it `full` charges.
    SItemType& wandType(const char* name, uint8_t subtype, int16_t full) {
        // The type's effect list is replaced by a single cast-spell effect whose value is the full
        // charge count; a wand of this type given 3 charges shows as "(3/5 ch)" when full is 5.
        SItemType& type = AddItemType(name, kItemMagic, subtype, "Sparks");
        type.m_effects = EffectListOf({});
        type.m_effects->Add(ItemEffect(kEffectCastSpell, full, 0, "sparks", kSourceSpellCharge));
        return type;
    }

    SDialogSpellbook book;
};

TEST_F(SpellbookTest, eachRaceAndTabShowsTheBarredSchoolsMessageOrTheRows) {
    open();
    ASSERT_FALSE(HasFailure());
    // The known lists hold a spell of each barred school: the race changes after learning.
    Player().SetRace(kHuman);
    Learn("heal_one", kSchoolHeal, "Mend");
    Learn("attack_one", kSchoolAttack, "Flame");
    Player().SetRace(kUndead);
    Learn("undead_one", kSchoolUndead, "Raise");
    struct Case {
        uint8_t race;
        uint32_t tab;
        const char* message;
        std::vector<std::string> rows;
    };
    // When a tab has rows its message is empty, and when it shows a message its row list is empty;
    // tab 7 with no items gives the no-items message.
    const Case cases[] = {
        {kHuman, 1, "", {"Mend"}},
        {kHuman, 2, "You don't know any Protection spells.", {}},
        {kHuman, 3, "", {"Flame"}},
        {kHuman, 5, "You can't have any undead spells, since you aren't undead.", {}},
        {kHuman, 7, "You don't have any magical items.", {}},
        {kUndead, 1, "You can't have any heal spells, since you're undead.", {}},
        {kUndead, 5, "", {"Raise"}},
        {kUndead, 6, "You don't know any Environment spells.", {}},
    };
    for (const Case& c : cases) {
        Player().SetRace(c.race);
        show(c.tab);
        const std::string name = "race " + std::to_string(c.race) + " tab " + std::to_string(c.tab);
        EXPECT_STREQ(book.m_message.m_words.Text(), c.message) << name;
        EXPECT_EQ(Rows(book.m_list), c.rows) << name;
        // The first row is selected when rows exist, and the selection is -1 when the list is
        // empty.
        EXPECT_EQ(book.m_list.m_selected, c.rows.empty() ? -1 : 0) << name;
    }
}

TEST_F(SpellbookTest, equalScrollsMakeOneRowKeyedByTheFirstScroll) {
    open();
    ASSERT_FALSE(HasFailure());
    // In give order the inventory slots are: potion 0, Fire 1, Ice 2, Fire 3, hidden 4, blank 5,
    // Fire 6. The potion, the unlisted scroll and the blank scroll make no row, and the three Fire
    // scrolls become one row.
    const SItemType& potion = AddItemType("base_potion", kItemPotion, 1, "Healing");
    const SItemType& scroll = AddItemType("base_scroll_fire", kItemMagic, kMagicScroll, "Fire");
    const SItemType& single = AddItemType("base_scroll_ice", kItemMagic, kMagicScroll, "Ice");
    SItemType& hidden = AddItemType("base_scroll_quest", kItemMagic, kMagicScroll, "Secrets");
    hidden.m_flags = kItemUnlisted;
    const SItemType& blank = AddItemType("base_scroll_blank", kItemMagic, kMagicBlankScroll, "Blank scroll");
    Give(potion);
    Give(scroll);
    Give(single);
    Give(scroll);
    Give(hidden);
    Give(blank);
    Give(scroll);
    show(SDialogSpellbook::kItemsTab);
    // "(3)" counts the merged Fire scrolls, while the single Ice scroll has no count.
    EXPECT_EQ(Rows(book.m_list), (std::vector<std::string>{kScroll + "Scroll of Fire (3)", kScroll + "Scroll of Ice"}));
    // Row keys are inventory slots: Fire takes slot 1, its first copy, and Ice takes slot 2, so
    // selecting row 0 returns Item(1).
    EXPECT_STREQ(book.m_list.Row(0).key.Text(), "1");
    EXPECT_STREQ(book.m_list.Row(1).key.Text(), "2");
    EXPECT_EQ(book.GetSelectedItem(), Player().Item(1));
    EXPECT_EQ(book.GetSelectedSpell(), nullptr);
}

TEST_F(SpellbookTest, wandsShowTheirChargesAndEmptyOnesAreLeftOut) {
    open();
    ASSERT_FALSE(HasFailure());
    // Slots: 0 holds 3 charges, 1 holds 5, 2 holds 0 and is left out, 3 is an empty wand with no
    // effect and is left out, and 4 is the empty wand given its own 4-charge effect, hence key
    // "4".
    const SItemType& wand = wandType("base_wand_sparks", kMagicWand, 5);
    const SItemType& emptyWand = AddItemType("base_wand_empty", kItemMagic, kMagicEmptyWand, "Empty wand");
    Give(wand, 3);
    Give(wand, 5);
    Give(wand, 0);
    Give(emptyWand, 4);
    SItem& filled = Give(emptyWand, 2);
    filled.m_effects = EffectListOf({});
    filled.m_effects->Add(ItemEffect(kEffectCastSpell, 4, 0, "sparks", kSourceSpellCharge));
    show(SDialogSpellbook::kItemsTab);
    ASSERT_EQ(book.m_list.RowCount(), 3);
    const std::string first = book.m_list.Row(0).text.Text();
    EXPECT_EQ(first.substr(0, 1), kWand);
    EXPECT_NE(first.find("(3/5 ch)"), std::string::npos) << first;
    // A wand at full charge shows only its count, "(5 ch)", with no slash.
    EXPECT_NE(std::string(book.m_list.Row(1).text.Text()).find("(5 ch)"), std::string::npos);
    EXPECT_NE(std::string(book.m_list.Row(2).text.Text()).find("(2/4 ch)"), std::string::npos)
        << "a filled empty wand counts from its own list";
    EXPECT_STREQ(book.m_list.Row(2).key.Text(), "4");
}

TEST_F(SpellbookTest, withTwelveRowsAndAPageOfFiveTheScrollButtonsFollowTheFirstRow) {
    open();
    ASSERT_FALSE(HasFailure());
    Player().SetRace(kHuman);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "attack_" + std::to_string(i);
        Learn(name.c_str(), kSchoolAttack, name.c_str());
    }
    show(kSchoolAttack);
    // The page size is changed after show, so UpdateScrollButtons must be called by hand before
    // the first check.
    book.m_list.m_rowsPerPage = 5;
    book.UpdateScrollButtons();
    struct Step {
        void (SDialogSpellbook::*page)();
        int top;
        bool up, down;
    };
    EXPECT_FALSE(book.m_scrollUp.IsEnabled());
    EXPECT_TRUE(book.m_scrollDown.IsEnabled());
    // With 12 rows and pages of 5, the tops go 0, 5, 10. At 10 the last page holds rows 10 and 11,
    // so Down is disabled; at 0 Up is disabled. The selection follows the top each time.
    const Step steps[] = {{&SDialogSpellbook::PageDown, 5, true, true}, {&SDialogSpellbook::PageDown, 10, true, false},
                          {&SDialogSpellbook::PageUp, 5, true, true},   {&SDialogSpellbook::PageUp, 0, false, true},
                          {&SDialogSpellbook::PageDown, 5, true, true}, {&SDialogSpellbook::PageDown, 10, true, false}};
    for (const Step& step : steps) {
        (book.*step.page)();
        EXPECT_EQ(book.m_list.m_top, step.top);
        EXPECT_EQ(book.m_list.m_selected, step.top);
        EXPECT_EQ(book.m_scrollUp.IsEnabled(), step.up) << step.top;
        EXPECT_EQ(book.m_scrollDown.IsEnabled(), step.down) << step.top;
    }
    // A page of 5 from row 3 stops at row 0.
    book.m_list.m_top = 3;
    book.PageUp();
    EXPECT_EQ(book.m_list.m_top, 0);
    EXPECT_FALSE(book.m_scrollUp.IsEnabled());
}

TEST_F(SpellbookTest, aTapOutsideClosesTheBookWithItsSound) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    show(kSchoolAttack);
    rig.Sounds().Clear();
    // The point (2,2) is outside the book; the tap sends kClose to the play screen and plays the
    // book-close sound.
    rig.Tap(2, 2);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogSpellbook::kClose});
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kBookCloseSound, 10)});
}

TEST_F(SpellbookTest, theBookReopensOnTheTabLastUsedAndATabStartsAtItsFirstRow) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().SetRace(kHuman);
    Learn("mind_one", kSchoolMind, "Calm");
    Learn("mind_two", kSchoolMind, "Charm");
    show(kSchoolHeal);
    rig.Sounds().Clear();
    // A tab's command is kFirstTabCommand + school - 1; changing tab answers 0 and plays the page
    // sound.
    EXPECT_EQ(book.OnCommand(SDialogSpellbook::kFirstTabCommand + kSchoolMind - 1), 0u);
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kBookPageSound, 10)});
    book.m_list.Select(1);
    EXPECT_EQ(book.GetSelectedSpell(), Game().Tables().spells.FindSpell("mind_two"));
    EXPECT_EQ(book.OnCommand(SDialogSpellbook::kCast), 0u) << "the recording play screen answers 0";
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogSpellbook::kCast});

    // Reopening keeps the Mind tab, checks only its button at index school - 1, and keeps row 1.
    book.Open();
    EXPECT_EQ(book.m_tab, uint32_t(kSchoolMind));
    EXPECT_TRUE(book.m_tabButtons[kSchoolMind - 1].IsChecked());
    EXPECT_FALSE(book.m_tabButtons[0].IsChecked());
    EXPECT_EQ(book.m_list.m_selected, 1) << "the same row, which still exists";

    // SelectTab on the tab already open still resets the selection to the first row.
    book.SelectTab(SDialogSpellbook::kFirstTabCommand + kSchoolMind - 1);
    EXPECT_EQ(book.m_list.m_selected, 0);
}

TEST_F(SpellbookTest, castOnAnEmptyItemsTabUsesNoItem) {
    open();
    ASSERT_FALSE(HasFailure());
    // A potion and a sword give no items-tab row, so both selected-item and selected-spell are
    // null.
    Give(AddItemType("base_potion", kItemPotion, 1, "Healing"));
    Give(AddItemType("base_sword", kItemWeapon, kWeaponLongSword, "Sword"));
    show(SDialogSpellbook::kItemsTab);
    EXPECT_EQ(book.m_list.RowCount(), 0);
    EXPECT_EQ(book.GetSelectedItem(), nullptr);
    EXPECT_EQ(book.GetSelectedSpell(), nullptr);
}

TEST_F(SpellbookTest, theBookOnASpellTabAndOnTheItemsTabLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        Player().SetRace(kHuman);
        Learn("attack_flame", kSchoolAttack, "Flame arrow");
        Learn("attack_frost", kSchoolAttack, "Frost bolt");
        Learn("attack_storm", kSchoolAttack, "Lightning storm");
        const SItemType& scroll = AddItemType("base_scroll_fire", kItemMagic, kMagicScroll, "Fire");
        Give(scroll);
        Give(scroll);
        Give(wandType("base_wand_sparks", kMagicWand, 5), 3);
        show(kSchoolAttack);
        const std::string suffix = "_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot("spellbook_spells" + suffix));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << suffix;
        // The book must lie within the screen's width in each mode.
        EXPECT_GE(book.m_x, 0);
        EXPECT_LE(book.m_x + book.m_w, rig.Width());

        // Button index 6 is tab 7, the items tab; the +4 offset keeps the tap inside the button.
        rig.Tap(book.m_tabButtons[6].m_x + 4, book.m_tabButtons[6].m_y + 4);
        EXPECT_EQ(book.m_tab, SDialogSpellbook::kItemsTab) << suffix;
        // Two rows: the two Fire scrolls merged into one, and the wand.
        EXPECT_EQ(book.m_list.RowCount(), 2) << suffix;
        EXPECT_TRUE(rig.Shot("spellbook_items" + suffix));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << suffix;
    }
}

}  // namespace

}  // namespace dialog_spellbook_test
