/*
 * Tests for the two enchant entry editors. The wand-and-scroll editor edits a Cast spell entry
 * through a spell list and steppers for skill level and charges. The other editor edits an entry
 * through a type list, a value stepper, Constant and Strike buttons, and a target list. open
 * initialises both editors, and showWandScroll and showOther open one of them on a copy built by
 * castEntry or entryOf. The tests read the editor's m_entry and its controls after OnCommand
 * calls. The tests cover clamping to 1 to 100, the form in which a value is stored, carrying a
 * value across a type switch, the offered types and targets, and the commands sent on OK.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/draw/digit_glyphs.h"
#include "tests/ui/dialogs/enchant_fixture.h"
#include "ui/dialogs/dialog_enchant_entry_other.h"
#include "ui/dialogs/dialog_enchant_entry_wand_scroll.h"

namespace dialog_enchant_entry_test {

namespace {

using Other = SDialogEnchantEntryOther;
using WandScroll = SDialogEnchantEntryWandScroll;

class EntryEditorTest : public EnchantTest {
protected:
    // If StartEnchanting fails, the rig is returned before either editor is initialised, so
    // callers check HasFailure first.
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartEnchanting(mode);
        if (HasFailure()) return rig;
        wandScroll.Init(&Game());
        other.Init(&Game());
        return rig;
    }
    void showWandScroll(const SEffect& entry, bool scroll) {
        // Passing true as the last argument opens the editor for a scroll, which hides the
        // charges.
        wandScroll.Open(entry, 40, scroll);
        m_rig->OpenDialog(wandScroll);
        m_rig->Frame();
    }
    void showOther(const SEffect& entry, SEffectContext context) {
        other.Open(entry, 40, context);
        m_rig->OpenDialog(other);
        m_rig->Frame();
    }
    // A Cast spell entry for the spell, with its charges and skill level.
    static SEffect castEntry(const char* spell, int16_t charges, int16_t level) {
        SEffect entry(kContextWand);
        entry.m_target.Assign(spell);
        // Charges are kept in the base magnitude and the skill level in the per-level magnitude.
        // The tests read both fields back from m_entry.
        entry.m_baseMagnitude = charges;
        entry.m_magnitudePerLevel = level;
        return entry;
    }
    // A new entry of the context, as the enchant dialog makes it, of that type and magnitude.
    static SEffect entryOf(SEffectContext context, uint8_t type, int16_t magnitude) {
        SEffect entry(context);
        entry.m_type = type;
        entry.m_baseMagnitude = magnitude;
        return entry;
    }
    std::vector<uint32_t> typeIds() const {
        std::vector<uint32_t> ids;
        // Returns the ids of the type list's rows, in the list's own order.
        for (int i = 0; i < other.m_types.RowCount(); ++i) ids.push_back(other.m_types.Row(i).id);
        return ids;
    }
    static std::string digits(const char* number) {
        SString text(number);
        // Cost texts are drawn in digit glyphs, so the expected numbers go through the same
        // conversion.
        ToDigitGlyphs(text);
        return text.Text();
    }

    WandScroll wandScroll;
    Other other;
};

// A step case: the starting value, the command sent, the value expected, and whether the up and
// down buttons are enabled afterwards.
struct StepCase {
    int16_t start;
    uint32_t command;
    int16_t result;
    bool upEnabled, downEnabled;
};

TEST_F(EntryEditorTest, skillLevelAndChargesStepWithinOneToAHundred) {
    open();
    ASSERT_FALSE(HasFailure());
    AddSpell("base_mend", "Mend", 40);
    // Values are clamped to 1 to 100. For example, 95 plus ten gives 100 and turns the up buttons
    // off, and 5 minus ten gives 1 and turns the down buttons off.
    const StepCase levels[] = {
        {95, WandScroll::kLevelIds.upTen, 100, false, true}, {5, WandScroll::kLevelIds.downTen, 1, true, false},
        {50, WandScroll::kLevelIds.up, 51, true, true},      {100, WandScroll::kLevelIds.up, 100, false, true},
        {2, WandScroll::kLevelIds.down, 1, true, false},
    };
    for (const StepCase& c : levels) {
        showWandScroll(castEntry("base_mend", 5, c.start), false);
        wandScroll.OnCommand(c.command);
        EXPECT_EQ(wandScroll.m_entry.m_magnitudePerLevel, c.result) << c.start;
        EXPECT_STREQ(wandScroll.m_level.m_value.m_words.Text(), std::to_string(c.result).c_str());
        // Up and up-ten always share one enabled state, and so do down and down-ten.
        EXPECT_EQ(wandScroll.m_level.m_up.IsEnabled(), c.upEnabled) << c.start;
        EXPECT_EQ(wandScroll.m_level.m_upTen.IsEnabled(), c.upEnabled) << c.start;
        EXPECT_EQ(wandScroll.m_level.m_down.IsEnabled(), c.downEnabled) << c.start;
        EXPECT_EQ(wandScroll.m_level.m_downTen.IsEnabled(), c.downEnabled) << c.start;
    }
    const StepCase charges[] = {
        {99, WandScroll::kChargeIds.up, 100, false, true},
        {2, WandScroll::kChargeIds.down, 1, true, false},
    };
    for (const StepCase& c : charges) {
        showWandScroll(castEntry("base_mend", c.start, 1), false);
        wandScroll.OnCommand(c.command);
        EXPECT_EQ(wandScroll.m_entry.m_baseMagnitude, c.result) << c.start;
        EXPECT_EQ(wandScroll.m_charges.m_up.IsEnabled(), c.upEnabled) << c.start;
        EXPECT_EQ(wandScroll.m_charges.m_down.IsEnabled(), c.downEnabled) << c.start;
    }
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(EntryEditorTest, aScrollHasNoChargesAndKeepsThoseItWasGiven) {
    open();
    ASSERT_FALSE(HasFailure());
    AddSpell("base_mend", "Mend", 40);
    for (int16_t handed : {0, 5}) {
        // A handed charge count of 0 is tried alongside 5. The scroll is given a level of 0, a
        // Constant source and a Fortify skill type, all of which should be replaced.
        SEffect entry = castEntry("base_mend", handed, 0);
        entry.m_source = kSourceConstant;
        entry.m_type = kEffectFortifySkill;
        showWandScroll(entry, true);
        EXPECT_FALSE(wandScroll.m_charges.m_label.IsShown());
        EXPECT_FALSE(wandScroll.m_charges.m_up.IsShown());
        // The up command is sent even though its button is hidden, and it must not change the
        // charges.
        wandScroll.OnCommand(WandScroll::kChargeIds.up);
        // The charges are not reset: 5 stays 5, and 0 is raised to the floor of 1.
        EXPECT_EQ(wandScroll.m_entry.m_baseMagnitude, std::max<int16_t>(handed, 1));
        EXPECT_EQ(wandScroll.m_entry.m_magnitudePerLevel, 1);
        // On opening, the scroll entry is forced back to a Cast spell entry with a spell-charge
        // source.
        EXPECT_EQ(wandScroll.m_entry.m_source, kSourceSpellCharge);
        EXPECT_EQ(wandScroll.m_entry.m_type, kEffectCastSpell);
    }
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// A spell the player no longer knows gives way to the first known one; a spell whose outcome the
// level does not change hides the level.
TEST_F(EntryEditorTest, theSpellListSelectsTheEntrysSpellOrTheFirst) {
    open();
    ASSERT_FALSE(HasFailure());
    AddSpell("base_mend", "Mend", 40);
    AddSpell("base_dispel", "Dispel", 40, true, kFixedEffect);
    // Forgotten is added with false, so the list leaves it out. Dispel is made with kFixedEffect,
    // which is why its level is hidden.
    AddSpell("base_forgotten", "Forgotten", 40, false);
    struct Case {
        const char* handed;
        int selected;
        const char* kept;
        bool levelShown;
    };
    const Case cases[] = {
        {"base_dispel", 1, "base_dispel", false},
        {"base_forgotten", 0, "base_mend", true},
        {"", 0, "base_mend", true},
    };
    for (const Case& c : cases) {
        // Each case reopens the editor with 3 charges at level 20, so the last one, Mend, gives
        // the cost checked below.
        showWandScroll(castEntry(c.handed, 3, 20), false);
        EXPECT_EQ(Rows(wandScroll.m_spells), (std::vector<std::string>{"Mend", "Dispel"}));
        EXPECT_EQ(wandScroll.m_spells.m_selected, c.selected) << c.handed;
        EXPECT_STREQ(wandScroll.m_entry.m_target.Text(), c.kept);
        EXPECT_EQ(wandScroll.m_level.m_label.IsShown(), c.levelShown) << c.handed;
    }
    // Mend costs 40 / 5 x 3 charges = 24 storage, at level 20 of 20: 24.
    EXPECT_EQ(std::string(wandScroll.m_needed.m_words.Text()), digits("24"));
}

TEST_F(EntryEditorTest, okWithoutASpellDropsTheEntry) {
    open();
    ASSERT_FALSE(HasFailure());
    showWandScroll(castEntry("", 3, 20), true);
    EXPECT_EQ(wandScroll.m_spells.RowCount(), 0);
    // With no spell known there is nothing to keep, so OK reaches the owner as 26.
    wandScroll.OnCommand(25);
    AddSpell("base_mend", "Mend", 40);
    // Once Mend is known, the same empty entry takes Mend on opening, and OK goes through as 25.
    showWandScroll(castEntry("", 3, 20), true);
    wandScroll.OnCommand(25);
    EXPECT_EQ(Play().m_commands, (std::vector<uint32_t>{26, 25}));
}

// The value keeps its type's range and stored form: resistances and the fortified magic and melee
// are stored as 100 + value.
TEST_F(EntryEditorTest, aStepStoresTheValueInItsTypesRangeAndForm) {
    open();
    ASSERT_FALSE(HasFailure());
    AddMonsterKind("base_wolves", 1);
    struct Case {
        const char* name;
        SEffectContext context;
        uint8_t type;
        int16_t start;
        int32_t step;
        int16_t stored;
        const char* shown;
    };
    // The cases are taken from their names. A plus-ten step stops at the cap: 45 reaches 50 and
    // 195 reaches 200. A resistance stored as 195 + 10 = 200 is shown as 100. Fortify hp does not
    // go below 1. AC 40 is clamped to 10 on opening, with no step at all.
    const Case cases[] = {
        {"skill up to 50", kContextArmour, 1, 45, 10, 50, "50"},
        {"skill plain step", kContextArmour, 1, 45, 1, 46, "46"},
        {"attribute up to 20", kContextArmour, 2, 15, 10, 20, "20"},
        {"ac up to 10", kContextArmour, 11, 5, 10, 10, "10"},
        {"hp not below 1", kContextArmour, 5, 3, -10, 1, "1"},
        {"feather up to 100", kContextAccessory, 20, 95, 10, 100, "100"},
        {"resist poison shown as 30", kContextArmour, 15, 130, 0, 130, "30"},
        {"resist poison steps", kContextArmour, 15, 130, 10, 140, "40"},
        {"resist poison up to 100", kContextArmour, 15, 195, 10, 200, "100"},
        {"damage base up to 50", kContextThrown, 23, 45, 10, 50, "50"},
        {"a plain value brought into range", kContextArmour, 11, 40, 0, 10, "10"},
    };
    for (const Case& c : cases) {
        showOther(entryOf(c.context, c.type, c.start), c.context);
        ASSERT_EQ(other.m_entry.m_type, c.type) << c.name;
        // A step of 0 sends no command, so the check reads the value exactly as the editor opened
        // it.
        if (const int32_t step = c.step) {
            const uint32_t command = step == 10    ? Other::kValueIds.upTen
                                     : step == -10 ? Other::kValueIds.downTen
                                     : step == 1   ? Other::kValueIds.up
                                                   : Other::kValueIds.down;
            other.OnCommand(command);
        }
        EXPECT_EQ(other.m_entry.m_baseMagnitude, c.stored) << c.name;
        EXPECT_STREQ(other.m_value.m_value.m_words.Text(), c.shown) << c.name;
    }
}

// Switching the type keeps what the value can keep: Resist poison 30 becomes Fortify hp 30 and back;
// a type without a value stores 1 and hides the value and the targets.
TEST_F(EntryEditorTest, switchingTheTypeCarriesTheValueOver) {
    open();
    ASSERT_FALSE(HasFailure());
    AddMonsterKind("base_wolves", 1);
    showOther(entryOf(kContextArmour, 15, 130), kContextArmour);
    // Selecting by id and then sending kTypeList acts as a tap on that row.
    other.m_types.SelectById(5);
    other.OnCommand(Other::kTypeList);
    EXPECT_EQ(other.m_entry.m_type, 5);
    // The resistance's stored 130 is shown as 30, and Fortify hp stores that 30 as it is.
    EXPECT_EQ(other.m_entry.m_baseMagnitude, 30);
    // Fortify hp costs 10 a point.
    EXPECT_EQ(std::string(other.m_needed.m_words.Text()), digits("300"));
    other.m_types.SelectById(15);
    other.OnCommand(Other::kTypeList);
    // Switching back stores 130 again, because the shown value of 30 carries over in each
    // direction.
    EXPECT_EQ(other.m_entry.m_baseMagnitude, 130);

    SEffect strike = entryOf(kContextWeapon, 23, 40);
    strike.m_source = kSourceStrike;
    strike.m_target.Assign("base_wolves");
    showOther(strike, kContextWeapon);
    EXPECT_TRUE(other.m_targets.IsShown());
    EXPECT_STREQ(other.m_entry.m_target.Text(), "base_wolves");
    // Type 26 takes no value, so the value is set to 1, the wolves target is cleared, and the
    // value and target controls are hidden.
    other.m_types.SelectById(26);
    other.OnCommand(Other::kTypeList);
    EXPECT_EQ(other.m_entry.m_type, 26);
    EXPECT_EQ(other.m_entry.m_baseMagnitude, 1);
    EXPECT_FALSE(other.m_value.m_value.IsShown());
    EXPECT_FALSE(other.m_targets.IsShown());
    EXPECT_STREQ(other.m_entry.m_target.Text(), "");
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Only weapons and staves switch between Constant and Strike, and each offers its own types; a
// type the other kind lacks gives way to the first.
TEST_F(EntryEditorTest, strikeAndConstantOfferTheirOwnTypes) {
    open();
    ASSERT_FALSE(HasFailure());
    // Armour offers neither button, so its source cannot be switched.
    showOther(entryOf(kContextArmour, 1, 5), kContextArmour);
    EXPECT_FALSE(other.m_constant.IsShown());
    EXPECT_FALSE(other.m_strike.IsShown());

    showOther(entryOf(kContextWeapon, 5, 5), kContextWeapon);
    EXPECT_TRUE(other.m_constant.IsShown());
    EXPECT_TRUE(other.m_constant.IsChecked());
    // The Constant list of a weapon holds type 5, so the entry keeps it.
    EXPECT_EQ(typeIds(), (std::vector<uint32_t>{1, 2, 5, 8, 10, 11, 58}));
    EXPECT_EQ(other.m_entry.m_type, 5);
    other.OnCommand(Other::kStrike);
    EXPECT_EQ(other.m_entry.m_source, kSourceStrike);
    EXPECT_TRUE(other.m_strike.IsChecked());
    EXPECT_FALSE(other.m_constant.IsChecked());
    EXPECT_EQ(typeIds(), (std::vector<uint32_t>{23, 24, 25, 26, 27, 29, 30, 32}));
    // Type 5 is not in the Strike list, so the entry falls back to the list's first row, 23.
    EXPECT_EQ(other.m_entry.m_type, 23);
    other.OnCommand(Other::kConstant);
    // Going back, 23 is not a Constant type, so the entry falls back to the first Constant row, 1.
    EXPECT_EQ(other.m_entry.m_type, 1);

    // Paging shows other rows, and the entry keeps its type until a row is tapped.
    other.OnCommand(Other::kTypePageDown);
    EXPECT_GT(other.m_types.m_top, 0);
    EXPECT_EQ(other.m_entry.m_type, 1);
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Skills, attributes and creature groups are kept by number; monster kinds (people left out) and
// diseases by name, the first row when the entry's is missing.
TEST_F(EntryEditorTest, eachTypeOffersItsTargets) {
    open();
    ASSERT_FALSE(HasFailure());
    AddMonsterKind("base_wolves", 1);
    AddMonsterKind("base_villagers", SMonsterBaseType::kKindPeople);
    AddMonsterKind("base_ghouls", SMonsterBaseType::kKindUndead);
    AddDisease("base_plague");

    SEffect skill = entryOf(kContextArmour, 1, 5);
    skill.m_subTarget = 4;
    showOther(skill, kContextArmour);
    // A skill entry lists 20 skills. Its sub-target of 4 selects the row whose id is 4.
    EXPECT_EQ(other.m_targets.RowCount(), 20);
    EXPECT_EQ(other.m_targets.GetSelectedId(), 4u);
    // Selecting row 6 stores sub-target 7, since row i holds skill i + 1. The target name stays
    // empty because skills are kept by number.
    other.m_targets.Select(6);
    other.OnCommand(Other::kTargetList);
    EXPECT_EQ(other.m_entry.m_subTarget, 7);
    EXPECT_STREQ(other.m_entry.m_target.Text(), "");

    SEffect groups = entryOf(kContextThrown, 24, 5);
    groups.m_subTarget = 9;
    showOther(groups, kContextThrown);
    EXPECT_EQ(Rows(other.m_targets), (std::vector<std::string>{"Humanoids", "Creatures", "Undeads"}));
    // Sub-target 9 is not a group, so the first group, number 1, is stored.
    EXPECT_EQ(other.m_entry.m_subTarget, 1) << "a group that does not exist gives way to the first";

    SEffect kinds = entryOf(kContextThrown, 23, 5);
    kinds.m_target.Assign("base_ghouls");
    showOther(kinds, kContextThrown);
    const std::vector<std::string> rows = Rows(other.m_targets);
    // The villagers are left out as people. Comparing sets leaves the order of the rows unchecked.
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.end()), (std::set<std::string>{"base_wolves", "base_ghouls"}));
    EXPECT_STREQ(other.m_targets.GetSelectedText(), "base_ghouls");
    // A monster kind is kept by name, so the sub-target is 0.
    EXPECT_EQ(other.m_entry.m_subTarget, 0);

    SEffect disease = entryOf(kContextArmour, 17, 120);
    disease.m_target.Assign("base_gone");
    showOther(disease, kContextArmour);
    EXPECT_EQ(Rows(other.m_targets), std::vector<std::string>{"base_plague"});
    // The unknown disease name is replaced by the first row's name.
    EXPECT_STREQ(other.m_entry.m_target.Text(), "base_plague");
}

}  // namespace

}  // namespace dialog_enchant_entry_test
