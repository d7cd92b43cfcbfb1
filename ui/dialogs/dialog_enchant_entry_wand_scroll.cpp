/*
 * Edits a spell-charge entry for a wand or a scroll: the spell comes from those the player knows,
 * with a number of charges and a per-level skill value. Open forces the entry's source and type to
 * spell casting and raises both numbers to at least 1. FillSpells selects the entry's spell by
 * name, and SelectSpell writes the selected row's key back to the entry and decides whether the
 * skill stepper shows. step clamps either number to 1 through kMaxValue and refreshes its stepper
 * and the storage shown.
 */
#include "ui/dialogs/dialog_enchant_entry_wand_scroll.h"

#include <algorithm>

#include "data/spells/spell_schools.h"
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/dialogs/enchant_dialog_parts.h"
#include "ui/dialogs/paged_list.h"

void SDialogEnchantEntryWandScroll::Init(SGameData* game) {
    SDialogEnchantEntry::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_spellLabel, &m_spells, &m_pageUp, &m_pageDown})
        ctrl->Attach(this);
    m_charges.Attach(*this);
    m_level.Attach(*this);
}

void SDialogEnchantEntryWandScroll::Open(const SEffect& entry, int32_t available, bool scroll) {
    beginOpen(kLayout, entry);
    PlaceText(*this, m_spellLabel, 236, "Spells:", kEnchantText);
    PlaceList(*this, m_spells, kSpellList);
    PlaceArrowButton(*this, m_pageUp, kPageUp, true);
    PlaceArrowButton(*this, m_pageDown, kPageDown, false);
    m_charges.Place(*this, kChargeIds, "Charges:");
    m_level.Place(*this, kLevelIds, "Skill:");
    placeStorageAndButtons(available);

    m_scroll = scroll;
    m_entry.m_source = kSourceSpellCharge;
    m_entry.m_type = kEffectCastSpell;
    // A magnitude of 0 or below becomes 1, the least the steppers allow.
    m_entry.m_baseMagnitude = std::max<int16_t>(m_entry.m_baseMagnitude, 1);
    m_entry.m_magnitudePerLevel = std::max<int16_t>(m_entry.m_magnitudePerLevel, 1);
    // A scroll is read once: it has no charges to choose.
    m_charges.Show(*this, !scroll);
    // The charge value is set even on a scroll, where its stepper is hidden.
    m_charges.SetValue(*this, m_entry.m_baseMagnitude, 1, kMaxValue);
    m_level.SetValue(*this, m_entry.m_magnitudePerLevel, 1, kMaxValue);
    FillSpells();
    SetDirty();
    ResetPenGate();
}

void SDialogEnchantEntryWandScroll::FillSpells() {
    m_spells.ClearRows();
    const SPlayer& player = m_game->Player();
    // The row's text is what the player reads, its key the name the entry keeps.
    for (int school = kSchoolHeal; school <= kSchoolEnvironment; ++school)
        for (const SSpellType* spell : player.KnownSpells(school))
            m_spells.AddRowLabel(spell->m_name.Text(), spell->m_displayName.Text(), 0);
    m_spells.Layout(false);
    // Walks from the last row to the first, so when several rows share a name, the first of them
    // ends up selected.
    for (int i = m_spells.RowCount() - 1; i >= 0; --i)
        if (m_spells.Row(i).key.Equals(m_entry.m_target.Text())) m_spells.Select(i);
    m_spells.ScrollToSelection();
    SelectSpell();
    UpdatePageButtons(m_spells, m_pageUp, m_pageDown);
}

void SDialogEnchantEntryWandScroll::SelectSpell() {
    m_entry.m_target.Assign(m_spells.GetSelectedKey());
    const SSpellType* spell = m_game->Tables().spells.FindSpell(m_entry.m_target.Text());
    // The skill stepper shows only for a spell found in the table whose effect scales. An unknown
    // or empty name hides it.
    m_level.Show(*this, spell != nullptr && spell->HasScaledEffect());
    showNeededStorage(context());
}

// Example: a value of 1 stepped by -1 stays 1; the int16_t cast is safe because the clamp keeps it
// at most kMaxValue.
void SDialogEnchantEntryWandScroll::step(SEnchantValueStepper& stepper, int16_t& value, int32_t by) {
    value = int16_t(std::clamp<int32_t>(value + by, 1, kMaxValue));
    stepper.SetValue(*this, value, 1, kMaxValue);
    showNeededStorage(context());
}

uint32_t SDialogEnchantEntryWandScroll::OnCommand(uint32_t id) {
    switch (id) {
        // An entry without a spell would cast nothing: it is dropped, not kept.
        case kEnchantConfirm: return answer(m_entry.m_target.IsEmpty() ? kEnchantCancel : kEnchantConfirm);
        case kEnchantCancel: return answer(kEnchantCancel);
        case kSpellList:
            SelectSpell();
            m_game->PlaySound(kClickSound, 10);
            return 0;
        case kPageUp:
        case kPageDown:
            m_game->PlaySound(kClickSound, 10);
            if (id == kPageUp)
                PageListUp(m_spells, m_pageUp, m_pageDown);
            else
                PageListDown(m_spells, m_pageUp, m_pageDown);
            // The entry is re-read from the list after paging, so its spell follows whichever row
            // the list now selects.
            SelectSpell();
            return 0;
        default: break;
    }
    if (const int32_t by = m_charges.StepOf(id)) {
        m_game->PlaySound(kClickSound, 10);
        // On a scroll the charge buttons still click but change nothing.
        if (!m_scroll) step(m_charges, m_entry.m_baseMagnitude, by);
    } else if (const int32_t levelBy = m_level.StepOf(id)) {
        m_game->PlaySound(kClickSound, 10);
        step(m_level, m_entry.m_magnitudePerLevel, levelBy);
    }
    return 0;
}
