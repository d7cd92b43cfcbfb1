// The journal's Spells page: the known spells of each school with their cost at the player's
// skill, and under the seventh school the scrolls and wands of the pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "screens/inventory/inventory_fixture.h"

namespace spells_page_test {

namespace {

// Race numbers handed to Player().SetRace; the race test expects kUndead to see only the Undead
// school's scroll and kLiving only the Heal one.
constexpr uint8_t kUndead = 1;
constexpr uint8_t kLiving = 3;
// One-character markers that begin each scroll row and each wand row of the magic-items list; rows
// compare their first byte against these, and the race test strips that byte with substr(1).
const std::string kScroll(1, char(0xB5));
const std::string kWand(1, char(0xB6));

// Each test opens the bag, switches to the Spells tab, then reads back the page's journal list and
// the text of its description.
class SpellsPageTest : public InventoryTest {
protected:
    // The race is set after the inventory starts and before the bag opens, so the page is built
    // for that race; the Spells tab command then builds the page afresh.
    SStateInventory& OpenSpells(ScreenMode mode, uint8_t race = kLiving) {
        StartInventory(mode);
        Player().SetRace(race);
        OpenBag(nullptr);
        Command(SStateInventory::kSpellsTab);
        return Inventory();
    }
    const SJournalList& List() { return Inventory().m_spellsPage.m_list; }
    // Joins every page of the description, so a description that spills over several pages still
    // compares as one string; no text gives an empty string.
    std::string Body() {
        std::string body;
        for (const SString& page : List().m_text.m_pages) body += page.Text();
        return body;
    }
    // Schools are numbered from 1 and their button ids run on from kFirstSchoolButton, so school 1
    // maps to the first button; kMagicItems takes the same path.
    void ShowSchool(uint32_t school) { Command(SSpellsPage::kFirstSchoolButton + school - 1); }
    // A scroll type casting the spell, which the spell table has in the school.
    SItemType& ScrollOf(const char* name, const char* spell, uint8_t school, uint8_t subtype = kMagicScroll) {
        // The spell is added only when the table lacks it, so a second call for the same spell
        // reuses the entry instead of adding another.
        if (Game().Tables().spells.FindSpell(spell) == nullptr) {
            auto made = MakeSpell(spell, school);
            made->m_displayName.Assign(spell);
            Game().Tables().spells.Add(std::move(made));
        }
        SItemType& type = AddItemType(name, kItemMagic, subtype, spell);
        // Only a plain scroll type carries the cast effect; a blank-scroll type gets none, so each
        // blank copy names its spell through its own effect list.
        if (subtype == kMagicScroll) {
            type.m_effects = EffectListOf({});
            type.m_effects->Add(ItemEffect(kEffectCastSpell, 1, 0, spell, kSourceSpellCharge));
        }
        return type;
    }
    // A fresh list holding one cast-spell effect; the wand test passes 5, which its rows show as
    // the full charge count (5 ch, 3/5 ch).
    static std::unique_ptr<SEffectList> Casting(const char* spell, int16_t magnitude = 1) {
        auto list = EffectListOf({});
        list->Add(ItemEffect(kEffectCastSpell, magnitude, 0, spell, kSourceSpellCharge));
        return list;
    }
};

TEST_F(SpellsPageTest, aSchoolListsItsKnownSpellsAndTheirCostAtTheSkill) {
    SStateInventory& inventory = OpenSpells(ScreenMode::k480x640);
    auto spell = MakeSpell("base_flame", kSchoolAttack, {{3, 10}});
    spell->m_displayName.Assign("Flame");
    spell->m_description.Assign("A tongue of fire.");
    spell->m_baseCost = 5;
    spell->m_costPercent = 50;
    Game().Tables().spells.Add(std::move(spell));
    // Spark is learned before Flame and heads the list, so rows follow the learning order, not the
    // alphabet.
    Learn("base_spark", kSchoolAttack, "Spark");
    Player().LearnSpell("base_flame", false);
    // The skill that governs the attack school comes from the table and is then set to 33, giving
    // the cost formula a known input.
    const uint32_t skill = Game().Tables().spells.Schools().Skill(kSchoolAttack);
    ASSERT_GE(skill, 1u);
    Player().SetBaseSkill(skill, 33);
    ShowSchool(kSchoolAttack);
    // rfind at 0 is a prefix test: the last logged sound must begin with the confirm sound's name,
    // since the log line carries more after it.
    EXPECT_EQ(m_rig->Sounds().Lines().back().rfind(kConfirmSound, 0), 0u);
    EXPECT_EQ(inventory.m_pages.spellSchool, uint32_t(kSchoolAttack));
    EXPECT_EQ(Rows(List().m_list), (std::vector<std::string>{"Spark", "Flame"}));
    EXPECT_STREQ(inventory.m_spellsPage.m_schoolName.m_words.Text(),
                 Game().Tables().spells.GetSchoolName(kSchoolAttack));
    // Row 1 is Flame; selecting it and sending the list's id fills the title and the description.
    inventory.m_spellsPage.m_list.m_list.Select(1);
    Command(SSpellsPage::kIds.list);
    EXPECT_STREQ(List().m_text.m_title.Text(), "Flame");
    // 50 × 33 = 1650, and 1650 / 100 gives 16 in integer division, so 5 + 16 = 21.
    SString cost("Costs 21 sp");  // 5 + 50 x 33 / 100
    // The page writes digits with their own glyphs, so the expected text must be rewritten the
    // same way before it is searched for.
    ToDigitGlyphs(cost);
    const std::string body = Body();
    // The description comes first, then a carriage return and the dash that opens the cost line.
    EXPECT_EQ(body.rfind("A tongue of fire.\r- ", 0), 0u) << body;
    EXPECT_NE(body.find(cost.Text()), std::string::npos) << body;
    // Every build of the page starts at the first school again.
    Command(SStateInventory::kItemsTab);
    Command(SStateInventory::kSpellsTab);
    // School 1 is in view again, and nothing of it was learned, so the list and the body are
    // empty.
    EXPECT_EQ(inventory.m_pages.spellSchool, 1u);
    EXPECT_TRUE(inventory.m_spellsPage.m_schoolButtons[0].IsChecked());
    EXPECT_FALSE(inventory.m_spellsPage.m_schoolButtons[kSchoolAttack - 1].IsChecked());
    EXPECT_EQ(List().m_list.RowCount(), 0) << "no heal spells known";
    EXPECT_TRUE(Body().empty());
}

TEST_F(SpellsPageTest, scrollsGatherByKindAndWandsShowTheirCharges) {
    // The small screen mode, which the closing screenshot records.
    OpenSpells(ScreenMode::k240x320);
    const SItemType& fire = ScrollOf("base_scr_fire", "Fire", kSchoolAttack);
    const SItemType& ice = ScrollOf("base_scr_ice", "Ice", kSchoolAttack);
    const SItemType& blank = ScrollOf("base_scr_blank", "Blank", kSchoolAttack, kMagicBlankScroll);
    // Mend's scroll type is made but never given, so it adds no row.
    ScrollOf("base_scr_mend", "Mend", kSchoolHeal);
    SItemType& wand = AddItemType("base_wand_sparks", kItemMagic, kMagicWand, "Sparks");
    wand.m_effects = Casting("Fire", 5);
    Give(fire);
    Give(ice);
    Give(fire);
    Give(fire);
    // Two blank scrolls written with different spells, and a third like the first.
    Give(blank).m_effects = Casting("Fire");
    Give(blank).m_effects = Casting("Ice");
    Give(blank).m_effects = Casting("Fire");
    Give(blank);  // nothing written: not listed
    // Three wands with 5, 3 and 0 charges; only two wand rows are expected, so the empty wand
    // makes none.
    Give(wand, 5);
    Give(wand, 3);
    Give(wand, 0);
    // A frame on each side of the switch, so the repaint check compares a settled screen with the
    // new one.
    m_rig->Frame();
    ShowSchool(SSpellsPage::kMagicItems);
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint()) << "the school's name written over the last one's";
    const std::vector<std::string> rows = Rows(List().m_list);
    // Six rows: the three Fire scrolls gathered into one, Ice alone, the two blanks written with
    // Fire gathered apart from the Fire type, the blank written with Ice, then the two charged
    // wands; the unwritten blank and the empty wand add nothing.
    ASSERT_EQ(rows.size(), 6u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[0].substr(0, 1), kScroll);
    EXPECT_NE(rows[0].find(" (3)"), std::string::npos) << rows[0];
    EXPECT_EQ(rows[1].find('('), std::string::npos) << "one scroll has no count: " << rows[1];
    EXPECT_NE(rows[2].find(" (2)"), std::string::npos) << rows[2];
    EXPECT_EQ(rows[3].find('('), std::string::npos) << rows[3];
    EXPECT_EQ(rows[4].substr(0, 1), kWand);
    EXPECT_NE(rows[4].find(" (5 ch)"), std::string::npos) << rows[4];
    EXPECT_NE(rows[5].find(" (3/5 ch)"), std::string::npos) << rows[5];
    // Keys are pack indices as text: the pack holds fire, ice, fire, fire at 0 to 3, then
    // blank-Fire at 4, blank-Ice at 5 and blank-Fire at 6, so each blank row is keyed by the first
    // item of its group.
    EXPECT_STREQ(List().m_list.Row(2).key.Text(), "4");
    EXPECT_STREQ(List().m_list.Row(3).key.Text(), "5");
    // Each blank scroll's row tells its own spell.
    SString fireText, iceText;
    // The expected texts come from the items' own effect lists, described in the blank type's
    // context, so no wording is hard-coded; they must differ for the check to mean anything.
    Player().Item(4)->m_effects->Describe(Game().EffectLookups(), blank.GetEffectContext(), 1, fireText, false);
    Player().Item(5)->m_effects->Describe(Game().EffectLookups(), blank.GetEffectContext(), 1, iceText, false);
    ASSERT_NE(std::string(fireText.Text()), std::string(iceText.Text()));
    ToDigitGlyphs(fireText);
    ToDigitGlyphs(iceText);
    for (auto [row, text] : {std::pair{2, &fireText}, std::pair{3, &iceText}}) {
        Inventory().m_spellsPage.m_list.m_list.Select(row);
        Command(SSpellsPage::kIds.list);
        // Each blank row must show its own item's spell, followed by a single carriage return.
        EXPECT_EQ(Body(), std::string(text->Text()) + "\r") << "row " << row;
    }
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("spells_page_items");
}

// The undead may not use Heal spells and the living may not use Undead ones.
TEST_F(SpellsPageTest, theRaceBarsScrollsOfItsClosedSchool) {
    struct Row {
        uint8_t race;
        std::vector<std::string> shown;
    };
    const Row rows[] = {{kUndead, {"Raise"}}, {kLiving, {"Mend"}}};
    // Each pass reopens the inventory with its race and gives both scrolls again.
    for (const Row& row : rows) {
        OpenSpells(ScreenMode::k480x640, row.race);
        Give(ScrollOf("base_scr_mend", "Mend", kSchoolHeal));
        Give(ScrollOf("base_scr_raise", "Raise", kSchoolUndead));
        ShowSchool(SSpellsPage::kMagicItems);
        std::vector<std::string> shown;
        // substr(1) drops the scroll marker, leaving only the names to compare.
        for (const std::string& text : Rows(List().m_list)) shown.push_back(text.substr(1));
        EXPECT_EQ(shown, row.shown) << "race " << int(row.race);
    }
}

// A row whose spell or item is no longer there has nothing to describe.
TEST_F(SpellsPageTest, aRowWhoseRecordIsGoneShowsAnEmptyDescription) {
    SStateInventory& inventory = OpenSpells(ScreenMode::k480x640);
    Learn("base_spark", kSchoolAttack, "Spark");
    ShowSchool(kSchoolAttack);
    ASSERT_EQ(List().m_list.RowCount(), 1);
    // The row's key is swapped for a spell id that no table holds; selecting it must leave both
    // title and body empty instead of showing old text.
    inventory.m_spellsPage.m_list.m_list.SetRow(0, "base_gone", nullptr, nullptr);
    Command(SSpellsPage::kIds.list);
    EXPECT_STREQ(List().m_text.m_title.Text(), "");
    EXPECT_TRUE(Body().empty());
    Give(ScrollOf("base_scr_fire", "Fire", kSchoolAttack));
    ShowSchool(SSpellsPage::kMagicItems);
    ASSERT_EQ(List().m_list.RowCount(), 1);
    // On the items list a key is a pack index, and "7" names no item in a pack of one.
    inventory.m_spellsPage.m_list.m_list.SetRow(0, "7", nullptr, nullptr);
    Command(SSpellsPage::kIds.list);
    EXPECT_STREQ(List().m_text.m_title.Text(), "");
    EXPECT_TRUE(Body().empty());
    // Paging and turning the text while nothing is shown must not move the list off its top row.
    Command(SSpellsPage::kIds.pageDown);
    Command(SSpellsPage::kIds.nextText);
    EXPECT_EQ(List().m_list.m_top, 0);
}

}  // namespace

}  // namespace spells_page_test
