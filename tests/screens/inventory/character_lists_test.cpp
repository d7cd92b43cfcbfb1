// The character page's list sheets: the abilities, diseases and active effects with their
// descriptions, the effects filter, the value part of every effect kind and the page buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/sound_names.h"
#include "engine/base/string.h"
#include "screens/inventory/active_effect_text.h"
#include "screens/inventory/character_fixture.h"

namespace character_lists_test {

namespace {

using Lists = SCharacterLists;

// Effect kinds of the item and spell tables, and the player's types they become.
constexpr uint32_t kResistPoisonKind = 15;

// Fixture for the list sheets. Each helper builds on Inventory(), so OpenSheet or StartInventory
// must run first.
class CharacterListsTest : public CharacterPageTest {
protected:
    // Opens the character page and then presses the tab of `sheet`. The Lists constants therefore
    // double as indexes into kTabs.
    SStateInventory& OpenSheet(ScreenMode mode, uint32_t sheet) {
        OpenCharacterPage(mode);
        Command(SCharacterHeader::kTabs[sheet]);
        return Inventory();
    }
    // An ability or disease of the world's table with one lasting effect.
    template <class Record, class Table>
    Record& AddRecord(Table& table, const char* name, const char* title, uint8_t kind, int16_t magnitude) {
        auto record = std::make_unique<Record>();
        record->m_name.Set(name);
        record->m_text.Assign(title);
        auto effect = ItemEffect(kind, magnitude, 0, "", kSourceConstant);
        // release() gives up the unique_ptr's hold, and the raw pointer is appended to the
        // record's effect list.
        record->m_effects.Append(effect.release());
        // The reference is taken before the move, because `record` is empty once the table takes
        // it.
        Record& kept = *record;
        table.Add(std::move(record));
        return kept;
    }
    SAbility& AddAbility(const char* name, const char* title) {
        // Every ability resists poison with stored magnitude 120. Later tests expect this to show
        // as "+20%".
        return AddRecord<SAbility>(Game().Tables().abilities, name, title, kResistPoisonKind, 120);
    }
    SDisease& AddDisease(const char* name, const char* title) {
        // Every disease lowers a skill by 5.
        return AddRecord<SDisease>(Game().Tables().diseases, name, title, kEffectFortifySkill, -5);
    }
    // Any sheet other than abilities or diseases maps to the effects list.
    SJournalList& Shown(uint32_t sheet) {
        Lists& lists = Inventory().m_characterLists;
        return sheet == Lists::kAbilities  ? lists.m_abilities
               : sheet == Lists::kDiseases ? lists.m_diseases
                                           : lists.m_effects;
    }
    // Joins every page of the description, so checks on the text do not depend on where it broke
    // into pages.
    std::string Body(const SJournalList& list) {
        std::string body;
        for (const SString& page : list.m_text.m_pages) body += page.Text();
        return body;
    }
    // Only the value part of an effect, without its name, rounds or source.
    static std::string Value(const SActiveEffect& effect, const SEffectLookups& lookups) {
        SString text;
        AppendEffectValue(effect, lookups, text);
        return text.Text();
    }
};

// Builds an active effect without a source. The defaults are a spell origin and zero rounds.
SActiveEffect Entry(uint8_t type, int16_t magnitude, uint8_t origin = kFromSpell, uint8_t rounds = 0) {
    SActiveEffect effect;
    effect.type = type;
    effect.magnitude = magnitude;
    effect.origin = origin;
    effect.duration = rounds;
    return effect;
}

TEST_F(CharacterListsTest, theValuePartFollowsTheKindAndFoldsStoredPercentages) {
    StartInventory(ScreenMode::k480x640);
    const SEffectLookups lookups = Game().EffectLookups();
    struct Row {
        uint8_t type;
        int16_t magnitude;
        std::string shown;
    };
    // The skill and attribute names come from the same lookups as the text under test, so the
    // expected strings follow the world's tables.
    const std::string skill = lookups.SkillName(3);
    const std::string attribute = lookups.AttributeFullName(2);
    // Resistances whose size passes 100 drop the hundred and keep the sign: 130 shows "+30%" and
    // -140 shows "-40%". 100 and 60 show as they are. Alcoholic shows a positive value without
    // "+". Poison flips the sign: 3 shows "-3 hp/turn".
    const Row rows[] = {
        {kPlayerFortifyHp, 5, "+5"},
        {kPlayerFortifyUnholy, -2, "-2"},
        {kPlayerFortifyMana, 9, "+9"},
        {kPlayerFortifyAc, 7, "+7"},
        {kPlayerResistPoison, 130, "+30%"},
        {kPlayerResistParalysis, -130, "-30%"},
        {kPlayerResistDisease, 150, "+50% unknown disease"},
        {kPlayerFeather, 20, "+20"},
        {kPlayerResistMagic, 100, "+100%"},
        {kPlayerResistDiseases, -100, "-100%"},
        {kPlayerResistSpell, 125, "+25% unknown spell"},
        {kPlayerFortifySpell, -140, "-40% unknown spell"},
        {kPlayerFortifyMagic, 101, "+1%"},
        {kPlayerFortifyMelee, 60, "+60%"},
        {kPlayerMagicImmunity, 1, "Immunity"},
        {kPlayerDetectSecrets, 1, "Detect secrets"},
        // Signed, never a wrapped unsigned number.
        {kPlayerAlcoholic, -130, "-30%"},
        {kPlayerAlcoholic, 150, "50%"},
        {kPlayerFortifyOutfit, 3, "+3"},
        {kPlayerParalysis, 1, "Paralysis"},
        {kPlayerCurse, 1, "Curse"},
        {kPlayerPoison, 3, "-3 hp/turn"},
        {kPlayerPoison, -3, "+3 hp/turn"},
        // Kinds outside 1..23 have no words.
        {0, 5, ""},
        {24, 5, ""},
        {200, 5, ""},
    };
    // Every row uses Entry's defaults: a spell origin, no rounds and subId 0.
    for (const Row& row : rows)
        EXPECT_EQ(Value(Entry(row.type, row.magnitude), lookups), row.shown) << "type " << int(row.type);
    SActiveEffect fortify = Entry(kPlayerFortifySkill, 4);
    fortify.subId = 3;
    // subId 3 selects the skill whose name was looked up above, so the value reads "+4 " and that
    // name.
    EXPECT_EQ(Value(fortify, lookups), "+4 " + skill);
    SActiveEffect attributeEntry = Entry(kPlayerFortifyAttribute, -4);
    attributeEntry.subId = 2;
    EXPECT_EQ(Value(attributeEntry, lookups), "-4 " + attribute);
    SActiveEffect unknown = Entry(kPlayerFortifyAttribute, 4);
    // subId 9 has no attribute name, so the text reads "unknown attribute".
    unknown.subId = 9;
    EXPECT_EQ(Value(unknown, lookups), "+4 unknown attribute");
    // Every kind 1..23 says something.
    for (uint8_t type = 1; type < kPlayerEffectTypes; ++type)
        EXPECT_FALSE(Value(Entry(type, 110), lookups).empty()) << "type " << int(type);
}

TEST_F(CharacterListsTest, roundsShowOnlyForPotionsSpellsAndOtherTimedSources) {
    StartInventory(ScreenMode::k480x640);
    const SEffectLookups lookups = Game().EffectLookups();
    struct Row {
        uint8_t origin, rounds;
        const char* shown;
    };
    // A single round reads "1 round" and more read "N rounds". Zero rounds, and the worn-item,
    // disease and ability origins, show no rounds even with 5 set.
    const Row rows[] = {
        // Without a source to name the line ends on the value or the rounds, never on a comma.
        {kFromUsedItem, 1, "+5, 1 round\r"}, {kFromSpell, 2, "+5, 2 rounds\r"},
        {kFromMonster, 7, "+5, 7 rounds\r"}, {kFromSpell, 0, "+5\r"},
        {kFromWornItem, 5, "+5\r"},          {kFromDisease, 5, "+5\r"},
        {kFromAbility, 5, "+5\r"},
    };
    for (const Row& row : rows) {
        SString line;
        // Every line here has no source, so it ends at the value or the rounds, followed by "\r".
        AppendEffectLine(Entry(kPlayerFortifyHp, 5, row.origin, row.rounds), lookups, line);
        EXPECT_STREQ(line.Text(), row.shown) << "origin " << int(row.origin) << " rounds " << int(row.rounds);
    }
    SAbility& ability = AddAbility("base_keen", "Keen eyes");
    SActiveEffect fromAbility = Entry(kPlayerFortifyHp, 5, kFromAbility);
    // With a source set, the line adds ", (title ability)" after the value.
    fromAbility.source = &ability;
    SString line;
    AppendEffectLine(fromAbility, lookups, line);
    EXPECT_STREQ(line.Text(), "+5, (Keen eyes ability)\r");
}

TEST_F(CharacterListsTest, theFilterKeepsKindsWithAnEntryThatPassesIt) {
    SStateInventory& inventory = OpenSheet(ScreenMode::k480x640, Lists::kEffects);
    // A worn ring and a used potion with the same title stem, "Guard". The line counts below
    // search for this stem.
    SItemType& ring = AddItemType("base_ring_guard", kItemAccessory, 2, "Guard ring");
    SItemType& potion = AddItemType("base_potion_guard", kItemPotion, 1, "Guard");
    // Resist poison from a worn ring alone; Fortify skill from the ring and a potion.
    Player().AddTimedEffect(kFromWornItem, &ring, 120, 0, kResistPoisonKind, 0, nullptr);
    Player().AddTimedEffect(kFromWornItem, &ring, 2, 0, kEffectFortifySkill, 3, nullptr);
    // The potion gives Fortify skill on subId 3 with 2 rounds. So Fortify skill has one timed
    // entry and one lasting entry.
    Player().AddTimedEffect(kFromUsedItem, &potion, 5, 2, kEffectFortifySkill, 3, nullptr);
    struct Row {
        uint32_t button;
        std::vector<std::string> rows;
        size_t lines;  // of the first row's description, one a source
    };
    // Dynamic keeps only Fortify skill, because of the potion. Constant keeps both kinds, because
    // of the ring. All keeps both kinds, and the Fortify skill description then names two sources:
    // the ring and the potion.
    const Row rows[] = {
        {Lists::kFilterButtons[kDynamicEffects], {"Fortify skill"}, 1},
        {Lists::kFilterButtons[kConstantEffects], {"Fortify skill", "Resist poison"}, 1},
        {Lists::kFilterButtons[kAllEffects], {"Fortify skill", "Resist poison"}, 2},
    };
    for (const Row& row : rows) {
        Command(row.button);
        EXPECT_EQ(m_rig->Sounds().Lines().back().rfind(kConfirmSound, 0), 0u);
        const std::string name = "button " + std::to_string(row.button);
        EXPECT_EQ(Rows(inventory.m_characterLists.m_effects.m_list), row.rows) << name;
        // After each filter change, the selection is the row keyed "1".
        EXPECT_STREQ(inventory.m_characterLists.m_effects.SelectedKey(), "1") << name;
        const std::string body = Body(inventory.m_characterLists.m_effects);
        size_t lines = 0;
        // Counts the source lines of the selected description by how often the prefix "(Guard"
        // occurs.
        for (size_t at = body.find("(Guard"); at != std::string::npos; at = body.find("(Guard", at + 1)) ++lines;
        EXPECT_EQ(lines, row.lines) << name << ": " << body;
        // Only the button just pressed shows as checked.
        for (uint32_t filter = 0; filter < 3; ++filter)
            EXPECT_EQ(inventory.m_characterLists.m_filterButtons[filter].IsChecked(),
                      Lists::kFilterButtons[filter] == row.button)
                << name;
    }
    // The last filter pressed, All, is kept in the inventory's page state.
    EXPECT_EQ(inventory.m_pages.effectsFilter, uint32_t(kAllEffects));
    // The potion's entry, wrapped where the line is full.
    EXPECT_NE(Body(inventory.m_characterLists.m_effects).find("potion)"), std::string::npos);
    // On the large screen, the description's title is the selected row's name.
    EXPECT_STREQ(inventory.m_characterLists.m_effects.m_text.m_title.Text(), "Fortify skill");
}

TEST_F(CharacterListsTest, aDynamicOnlyPageWithoutTimedEffectsIsEmpty) {
    SStateInventory& inventory = OpenSheet(ScreenMode::k240x320, Lists::kEffects);
    const SAbility& ability = AddAbility("base_keen", "Keen eyes");
    // An ability is not timed, so its effect counts as constant.
    Player().AddAbility(ability.m_name.Text(), false);
    // Pressing the tab again rebuilds the list with the new ability.
    Command(SCharacterHeader::kTabs[Lists::kEffects]);
    EXPECT_EQ(inventory.m_pages.effectsFilter, uint32_t(kDynamicEffects)) << "every visit of the screen starts so";
    // The ability's only effect is constant, so the dynamic page has no rows and no text.
    EXPECT_EQ(inventory.m_characterLists.m_effects.m_list.RowCount(), 0);
    EXPECT_TRUE(Body(inventory.m_characterLists.m_effects).empty());
    Command(Lists::kFilterButtons[kConstantEffects]);
    ASSERT_EQ(Rows(inventory.m_characterLists.m_effects.m_list), std::vector<std::string>{"Resist poison"});
    // Small screens leave the title out.
    EXPECT_STREQ(inventory.m_characterLists.m_effects.m_text.m_title.Text(), "");
    // The stored magnitude 120 folds to "+20%", followed by the ability as the source.
    EXPECT_EQ(Body(inventory.m_characterLists.m_effects), Digits("+20%, (Keen eyes ability)\r"));
}

TEST_F(CharacterListsTest, abilitiesAndDiseasesListTheirTitlesAndDescribeTheirEffects) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k240x320}) {
        // Each mode opens the page anew, and the records are added again for each mode.
        SStateInventory& inventory = OpenSheet(mode, Lists::kAbilities);
        AddAbility("base_keen", "Keen eyes");
        AddDisease("base_rot", "Cellar rot");
        Player().AddAbility("base_keen", false);
        Player().InfectDisease("base_rot", false);
        Command(SCharacterHeader::kTabs[Lists::kAbilities]);
        const SJournalList& abilities = inventory.m_characterLists.m_abilities;
        EXPECT_EQ(Rows(abilities.m_list), std::vector<std::string>{"Keen eyes"});
        EXPECT_STREQ(abilities.SelectedKey(), "base_keen");
        // The title shows only on the large screen.
        EXPECT_STREQ(abilities.m_text.m_title.Text(), mode == ScreenMode::k480x640 ? "Keen eyes" : "");
        SString expected;
        Game().Tables().abilities.Find("base_keen")->Describe(Game().EffectLookups(), expected);
        EXPECT_FALSE(expected.IsEmpty());
        // Only the first six characters of the record's own description are compared with the
        // start of the body.
        EXPECT_EQ(Body(abilities).rfind(std::string(expected.Text()).substr(0, 6), 0), 0u) << Body(abilities);

        Command(SCharacterHeader::kTabs[Lists::kDiseases]);
        const SJournalList& diseases = inventory.m_characterLists.m_diseases;
        EXPECT_EQ(Rows(diseases.m_list), std::vector<std::string>{"Cellar rot"});
        // Pressing the diseases list plays the click sound rather than the confirm sound.
        Command(Lists::kDiseaseIds.list);
        EXPECT_EQ(m_rig->Sounds().Lines().back().rfind(kClickSound, 0), 0u);
        EXPECT_STREQ(diseases.m_text.m_title.Text(), mode == ScreenMode::k480x640 ? "Cellar rot" : "");
        m_rig->Frame();
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("character_diseases_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

// The rule of every list page: down is offered while rows lie past the page, up while the page is
// not the first, and a page turn selects the page's first row. The Diseases page's buttons act
// as the other two pages' do.
TEST_F(CharacterListsTest, pageDownIsOfferedOnlyWhenARowLiesPastThePage) {
    // The same page rule is checked on the abilities sheet and on the diseases sheet.
    for (uint32_t sheet : {Lists::kAbilities, Lists::kDiseases}) {
        SStateInventory& inventory = OpenSheet(ScreenMode::k480x640, sheet);
        const SJournalList& list = Shown(sheet);
        const int visible = int(list.m_list.m_rowsPerPage);
        ASSERT_GE(visible, 2);
        // Adds rows one at a time up to visible + 1. Page down must switch on only once the count
        // passes one page, and page up must stay off while the first page shows.
        for (int i = 0; i <= visible; ++i) {
            // 100 + i keeps every number three digits wide, so the order by name and the order of
            // adding agree.
            const std::string name = "base_r" + std::to_string(100 + i);
            if (sheet == Lists::kAbilities) {
                AddAbility(name.c_str(), name.c_str());
                Player().AddAbility(name.c_str(), false);
            } else {
                AddDisease(name.c_str(), name.c_str());
                Player().InfectDisease(name.c_str(), false);
            }
            // Pressing the tab again rebuilds the list after each added row.
            Command(SCharacterHeader::kTabs[sheet]);
            const std::string what = "sheet " + std::to_string(sheet) + " rows " + std::to_string(i + 1);
            EXPECT_EQ(list.m_pageDown.IsEnabled(), i + 1 > visible) << what;
            EXPECT_FALSE(list.m_pageUp.IsEnabled()) << what;
        }
        // Turning down by one page makes row `visible` the top and selects it. With 4 rows per
        // page, that is row 4, base_r104.
        Command(list.Ids().pageDown);
        EXPECT_EQ(list.m_list.m_top, visible);
        EXPECT_EQ(list.m_list.m_selected, visible);
        EXPECT_EQ(list.SelectedKey(), "base_r" + std::to_string(100 + visible));
        EXPECT_TRUE(list.m_pageUp.IsEnabled());
        EXPECT_FALSE(list.m_pageDown.IsEnabled());
        // Page up returns to the first page and selects its first row, on the same sub-page.
        Command(list.Ids().pageUp);
        EXPECT_EQ(list.m_list.m_top, 0);
        EXPECT_EQ(list.m_list.m_selected, 0);
        EXPECT_EQ(inventory.m_pages.subPage, sheet);
    }
}

TEST_F(CharacterListsTest, aLongDescriptionPagesWithItsButtons) {
    SStateInventory& inventory = OpenSheet(ScreenMode::k240x320, Lists::kEffects);
    // The All filter is set first, so the timed spell effects are listed when the tab is pressed
    // again.
    Command(Lists::kFilterButtons[kAllEffects]);
    // Twenty Fortify skill entries with 30 rounds each fill one long description on the small
    // screen.
    for (uint8_t skill = 1; skill <= 20; ++skill)
        Player().AddTimedEffect(kFromSpell, nullptr, skill, 30, kEffectFortifySkill, skill, nullptr);
    Command(SCharacterHeader::kTabs[Lists::kEffects]);
    SJournalList& effects = inventory.m_characterLists.m_effects;
    ASSERT_GT(effects.m_text.PageCount(), 1);
    EXPECT_FALSE(effects.m_previousText.IsEnabled());
    EXPECT_TRUE(effects.m_nextText.IsEnabled());
    // Steps forward until the last page is showing.
    for (int page = 1; page < effects.m_text.PageCount(); ++page) Command(Lists::kEffectIds.nextText);
    EXPECT_EQ(int(effects.m_text.m_page), effects.m_text.PageCount() - 1);
    EXPECT_FALSE(effects.m_nextText.IsEnabled());
    EXPECT_TRUE(effects.m_previousText.IsEnabled());
    // Next on the last page leaves the page where it is.
    Command(Lists::kEffectIds.nextText);
    EXPECT_EQ(int(effects.m_text.m_page), effects.m_text.PageCount() - 1) << "never past the last page";
    // Previous goes back exactly one page.
    Command(Lists::kEffectIds.previousText);
    EXPECT_EQ(int(effects.m_text.m_page), effects.m_text.PageCount() - 2);
}

}  // namespace

}  // namespace character_lists_test
