/*
 * Runs the journal's Spells page on top of the shared journal list. Build places the tiled
 * background, the list, the description label, seven tab buttons and the school name, then always
 * shows school 1. Choosing a school rebuilds the rows and describes the first selection. The rows
 * come from the player's known spells of that school or, for the seventh tab, from the magic items
 * in the pack. Row keys are spell names for the schools and numbers that the player's Item lookup
 * takes for the items tab, so describe picks describeSpell or describeItem by the current school.
 */
#include "screens/inventory/spells_page.h"

#include "data/effects/effect_list.h"
#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "engine/audio/sound_names.h"
#include "engine/base/number_text.h"
#include "engine/draw/digit_glyphs.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"
#include "ui/dialogs/magic_item_rows.h"

namespace {

constexpr uint32_t kSpellsPageLabelColour = kPageInk;
constexpr uint32_t kSpellsPageLabelShade = kJournalInkShade;
// The rows use kPageTan as ink on a kPageInk ground.
constexpr SJournalListColours kSpellsPageColours{kPageTan, kPageInk, kSpellsPageLabelColour, kSpellsPageLabelShade};
constexpr uint32_t kSchoolColour = 0x000078;
constexpr uint32_t kSchoolShade = 0x6F87AB;

// The effects a scroll or wand casts: a blank scroll's or an empty wand's own, else its type's.
const SEffectList* castEffects(const SItem& item) {
    // Reads m_type without a check; describeItem checks it before calling.
    const uint8_t subtype = item.m_type->m_subtype;
    if (subtype == kMagicBlankScroll || subtype == kMagicEmptyWand) return item.m_effects.get();
    return item.m_type->m_effects.get();
}

}  // namespace

void SSpellsPage::Attach(SDialog* owner) {
    m_background.Attach(owner);
    m_list.Attach(owner);
    m_descriptionLabel.Attach(owner);
    for (SButtonCtrl& button : m_schoolButtons) button.Attach(owner);
    m_schoolName.Attach(owner);
}

void SSpellsPage::Build(SDialog& owner, SGameData& game) {
    m_owner = &owner;
    m_game = &game;
    m_background.SetTile(game.InterfacePicture(SInterfaceRole::kSpellBookBackground));
    m_background.m_tileMode = SFillBmpCtrl::kTiled;
    owner.PlaceCtrl(m_background, kBackground);
    m_list.Build(owner, game, "Spells", kSpellsPageColours);
    if (owner.PlaceCtrl(m_descriptionLabel, kDescriptionLabel))
        m_descriptionLabel.SetTextEx("Description:", STextAlign::kLeft, 1, kSpellsPageLabelColour,
                                     kSpellsPageLabelShade);
    for (uint32_t i = 0; i < kSchools; ++i) {
        const uint32_t command = kFirstSchoolButton + i;
        if (!owner.PlaceCtrl(m_schoolButtons[i], command)) continue;
        // Tab i uses pictures 2i and 2i+1 of the tab set, so tab 3 uses pictures 6 and 7, and its
        // command is 208 + i.
        m_schoolButtons[i].SetupPicture({game.InterfacePicture(SInterfaceRole::kSpellBookTabs, int(2 * i)),
                                         game.InterfacePicture(SInterfaceRole::kSpellBookTabs, int(2 * i + 1)),
                                         nullptr},
                                        command, 0);
    }
    if (owner.PlaceCtrl(m_schoolName, kSchoolName))
        m_schoolName.SetTextEx("", STextAlign::kLeft, 1, kSchoolColour, kSchoolShade);
    // Build ignores any stored school and starts at school 1.
    setSchool(1);
}

void SSpellsPage::setSchool(uint32_t school) {
    m_school = school;
    // Button i stands for school i + 1, so school 7 checks the last tab.
    for (uint32_t i = 0; i < kSchools; ++i) m_schoolButtons[i].SetChecked(i + 1 == school);
    m_schoolName.SetText(m_game->Tables().spells.GetSchoolName(int(school)));
    // The name has no ground of its own: the page repaints under it.
    m_owner->SetDirty();
    fill();
}

void SSpellsPage::fill() {
    m_list.Clear();
    const SPlayer& player = m_game->Player();
    if (m_school == kMagicItems) {
        // The item rows go straight into the inner list control rather than through AddRow.
        AddMagicItemRows(m_list.m_list, player, m_game->Tables().spells, true);
    } else {
        for (const SSpellType* spell : player.KnownSpells(int(m_school)))
            if (spell) m_list.AddRow(spell->m_name.Text(), spell->m_displayName.Text());
    }
    m_list.ShowFirstPage();
    describe();
}

void SSpellsPage::describe() {
    const char* key = m_list.SelectedKey();
    // An empty key means nothing is selected, for example in an empty school, and the description
    // is cleared.
    if (*key == '\0')
        m_list.Describe("", "");
    else if (m_school == kMagicItems)
        describeItem(key);
    else
        describeSpell(key);
}

// The body is the spell's own description, then one line per effect prefixed with \r- , then the
// cost line, for example "text\r- effect\rCosts 12 sp".
void DescribeSpell(SGameData& game, const SSpellType& spell, SString& body) {
    const SPlayer& player = game.Player();
    const uint32_t skill = game.Tables().spells.GetSchoolSkill(spell);
    // A school skill of 0 means the effects are described at level 0.
    const int32_t level = skill >= 1 ? player.GetSkillValue(skill) : 0;
    const SEffectLookups lookups = game.EffectLookups();
    body.Assign(spell.m_description.Text());
    SString text;
    for (int i = 0; i < spell.m_effects.Count(); ++i) {
        spell.m_effects[i]->Describe(lookups, kContextSpell, level, text, false, false);
        // An effect that describes as nothing adds no line.
        if (text.IsEmpty()) continue;
        // Digits are converted per effect line, which leaves the spell's own description in plain
        // digits.
        ToDigitGlyphs(text);
        body.Append("\r- ");
        body.Append(text.Text());
    }
    // What casting it costs this player, as the play screen charges it.
    text.Format("\rCosts %u sp", unsigned(spell.GetCost(game.Tables().spells.Schools(), player)));
    ToDigitGlyphs(text);
    body.Append(text.Text());
}

void SSpellsPage::describeSpell(const char* key) {
    const SSpellType* spell = m_game->Tables().spells.FindSpell(key);
    // A key missing from the spell table clears the description.
    if (spell == nullptr) {
        m_list.Describe("", "");
        return;
    }
    SString body;
    DescribeSpell(*m_game, *spell, body);
    m_list.Describe(spell->m_displayName.Text(), body.Text());
}

void SSpellsPage::describeItem(const char* key) {
    // The key is the item's number as text; a lookup that finds nothing, or an item without a
    // type, clears the description.
    const SItem* item = m_game->Player().Item(StrToInt(key));
    if (item == nullptr || item->m_type == nullptr) {
        m_list.Describe("", "");
        return;
    }
    const SItemType& type = *item->m_type;
    SString title, body;
    type.GetDisplayName(item, title, false, m_game->Tables().spells);
    if (const SEffectList* effects = castEffects(*item))
        effects->Describe(m_game->EffectLookups(), type.GetEffectContext(), int32_t(item->m_amount), body, false);
    ToDigitGlyphs(body);
    m_list.Describe(title.Text(), body.Text());
}

bool SSpellsPage::OnCommand(uint32_t id, uint32_t& school) {
    if (id >= kFirstSchoolButton && id < kFirstSchoolButton + kSchools) {
        m_game->PlaySound(kConfirmSound, 10);
        // Button i maps to school i + 1, so command 214 is school 7, the items; the school is
        // written back for the caller to keep.
        school = id - kFirstSchoolButton + 1;
        setSchool(school);
        return true;
    }
    const SJournalList::Answer answer = m_list.OnCommand(id);
    if (answer == SJournalList::Answer::kDescribe) describe();
    return answer != SJournalList::Answer::kNotMine;
}
