/*
 * Runs the Abilities, Diseases and Active effects sheets of the character page, each a journal
 * list with a selectable row and a description pane. Build stores the game, the sheet and the
 * effects filter, builds only that sheet's list, then goes through setFilter to fill, which
 * refills the rows, and fill calls describe, which writes the selected row's text. OnCommand first
 * takes the three filter buttons (on the effects sheet only), then hands the command to the shown
 * list and redescribes when the list asks. fill, describe and OnCommand read m_game, so Build must
 * run first.
 */
#include "screens/inventory/character_lists.h"

#include "engine/audio/sound_names.h"
#include "engine/base/number_text.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/inventory/active_effect_text.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

constexpr uint32_t kLabelColour = kLightGrey;
constexpr uint32_t kLabelShade = kInk;
// The near-black ground of the character pages' record and effect lists.
constexpr uint32_t kCharacterListGround = 0x000F14;
constexpr SJournalListColours kRecordColours{kPaleGrey, kCharacterListGround, kLabelColour, kLabelShade};
constexpr SJournalListColours kEffectColours{kLightGrey, kCharacterListGround, kLabelColour, kLabelShade};
constexpr uint32_t kFilterColour = kWhite;
constexpr uint32_t kFilterHighlight = kTabYellow;
constexpr uint32_t kFilterBlend = kDarkGrey;
constexpr const char* kFilterNames[3] = {"Dynamic", "Constant", "All"};

// An empty list gives false, so a kind with nothing passing the filter gets no row.
bool anyPasses(const std::vector<SActiveEffect>& entries, uint32_t filter) {
    for (const SActiveEffect& effect : entries)
        if (PassesEffectsFilter(effect, filter)) return true;
    return false;
}

// Null entries are skipped; each row's key is the record's name, which describe later looks up in
// the matching table.
template <class Record>
void addRecordRows(SJournalList& list, const SPtrArray<Record>& records) {
    for (int i = 0; i < records.Count(); ++i)
        if (const Record* record = records[i]) list.AddRow(record->m_name.Text(), record->Title());
}

}  // namespace

void SCharacterLists::Attach(SDialog* owner) {
    m_abilities.Attach(owner);
    m_diseases.Attach(owner);
    m_effects.Attach(owner);
    m_showLabel.Attach(owner);
    for (STopicButtonCtrl& button : m_filterButtons) button.Attach(owner);
}

// For any other sheet the result is null, and every caller then does nothing.
SJournalList* SCharacterLists::shownList() {
    switch (m_sheet) {
        case kAbilities: return &m_abilities;
        case kDiseases: return &m_diseases;
        case kEffects: return &m_effects;
        default: return nullptr;
    }
}

void SCharacterLists::Build(SDialog& owner, SGameData& game, uint32_t sheet, uint32_t effectsFilter) {
    m_game = &game;
    m_sheet = sheet;
    m_filter = effectsFilter;
    switch (sheet) {
        case kAbilities: m_abilities.Build(owner, game, "Abilities:", kRecordColours); break;
        case kDiseases: m_diseases.Build(owner, game, "Diseases:", kRecordColours); break;
        case kEffects: {
            m_effects.Build(owner, game, "Active effects:", kEffectColours);
            if (owner.PlaceCtrl(m_showLabel, kShowLabel))
                m_showLabel.SetTextEx("Show:", STextAlign::kLeft, 1, kLabelColour, kLabelShade);
            // The button index 0..2 is itself the filter word: 0 Dynamic, 1 Constant, 2 All.
            for (uint32_t filter = 0; filter < 3; ++filter) {
                STopicButtonCtrl& button = m_filterButtons[filter];
                if (!owner.PlaceCtrl(button, kFilterButtons[filter])) continue;
                button.SetupSimple(kFilterNames[filter], kFilterButtons[filter], kFilterColour, kFilterHighlight,
                                   kFilterBlend);
            }
            break;
        }
        // An unknown sheet returns before setFilter, so no list is filled.
        default: return;
    }
    setFilter(effectsFilter);
}

void SCharacterLists::setFilter(uint32_t filter) {
    m_filter = filter;
    // Only the button whose index equals the filter shows checked.
    for (uint32_t i = 0; i < 3; ++i) m_filterButtons[i].SetChecked(i == filter);
    fill();
}

void SCharacterLists::fill() {
    SJournalList* list = shownList();
    if (list == nullptr) return;
    list->Clear();
    const SPlayer& player = m_game->Player();
    switch (m_sheet) {
        case kAbilities: addRecordRows(m_abilities, player.Abilities()); break;
        case kDiseases: addRecordRows(m_diseases, player.Diseases()); break;
        default: {
            SString key;
            // Kind 0 gets no row; the key is the kind in decimal, so kind 7 gives "7", which
            // describe parses back.
            for (uint32_t kind = 1; kind < kPlayerEffectTypes; ++kind) {
                if (!anyPasses(player.Effects().List(kind), m_filter)) continue;
                key.Format("%u", kind);
                m_effects.AddRow(key.Text(), PlayerEffectName(kind));
            }
            break;
        }
    }
    list->ShowFirstPage();
    describe();
}

void SCharacterLists::describe() {
    SJournalList* list = shownList();
    if (list == nullptr) return;
    // An empty key finds no record, and the pane is then cleared.
    const char* key = list->SelectedKey();
    const SEffectLookups lookups = m_game->EffectLookups();
    SString body;
    switch (m_sheet) {
        case kAbilities: {
            const SAbility* ability = *key ? m_game->Tables().abilities.Find(key) : nullptr;
            if (ability) ability->Describe(lookups, body);
            describeRecord(ability ? ability->Title() : nullptr, body);
            return;
        }
        case kDiseases: {
            const SDisease* disease = *key ? m_game->Tables().diseases.Find(key) : nullptr;
            if (disease) disease->Describe(lookups, body);
            describeRecord(disease ? disease->Title() : nullptr, body);
            return;
        }
        default: {
            const uint32_t kind = *key ? uint32_t(StrToInt(key)) : 0;
            // A key that parses to 0 or past the last kind clears the pane instead of listing
            // effects.
            if (kind == 0 || kind >= uint32_t(kPlayerEffectTypes)) {
                describeRecord(nullptr, body);
                return;
            }
            // Only the effects that pass the current filter are described, so the text matches the
            // rows shown.
            for (const SActiveEffect& effect : m_game->Player().Effects().List(kind))
                if (PassesEffectsFilter(effect, m_filter)) AppendEffectLine(effect, lookups, body);
            ToDigitGlyphs(body);
            describeRecord(PlayerEffectName(kind), body);
            return;
        }
    }
}

void SCharacterLists::describeRecord(const char* title, const SString& body) {
    // Small screens leave the title out, for room.
    const bool titled = title && !IsSmallScreen(m_game->ScreenMode());
    // With no title the body is blanked too; on small screens a found record shows its body
    // without a title.
    shownList()->Describe(titled ? title : "", title ? body.Text() : "");
}

// True when the command belonged to these sheets; a filter press also writes the new filter into
// effectsFilter so the caller can keep it.
bool SCharacterLists::OnCommand(uint32_t id, uint32_t& effectsFilter) {
    SJournalList* list = shownList();
    if (list == nullptr) return false;
    if (m_sheet == kEffects) {
        for (uint32_t filter = 0; filter < 3; ++filter) {
            if (id != kFilterButtons[filter]) continue;
            m_game->PlaySound(kConfirmSound, 10);
            effectsFilter = filter;
            // setFilter refills the list and redescribes under the new filter.
            setFilter(filter);
            return true;
        }
    }
    const SJournalList::Answer answer = list->OnCommand(id);
    if (answer == SJournalList::Answer::kDescribe) describe();
    // Only kNotMine reports the command as unhandled, so the caller can route it elsewhere.
    return answer != SJournalList::Answer::kNotMine;
}
