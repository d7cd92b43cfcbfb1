/*
 * Edits one enchantment entry that is neither a spell charge nor a wand: its source kind (constant
 * or strike), its effect type, and, when the type has them, a target and a magnitude. formOf maps
 * each type number to the form of the controls and the range of its value. Open runs a fill chain
 * that rewrites the entry to match what is shown: UpdateKindChecks, then FillTypes, then
 * SetupType, which calls ShowValue and fillTargets, and fillTargets ends in SelectTarget.
 * OnCommand reruns the part of that chain below the control that changed. For some types the
 * magnitude is stored as the value plus kOffset, and value and storeValue convert between the two.
 */
#include "ui/dialogs/dialog_enchant_entry_other.h"

#include <algorithm>

#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/dialogs/enchant_dialog_parts.h"
#include "ui/dialogs/paged_list.h"

namespace {

using Targets = SDialogEnchantEntryOther::Targets;

// The lowest magnitude any valued type offers; steps and type changes clamp to it.
constexpr int32_t kMinValue = 1;
// Types flagged offset store their magnitude as the shown value plus this, so 30 is stored as 130.
constexpr int32_t kOffset = 100;

// How a type is edited: what its target list holds, whether it has a value, whether that value is
// stored with kOffset, and the value's upper bound.
struct TypeForm {
    Targets targets;
    bool hasValue;
    bool offset;
    int32_t maxValue;
};

// Any type number not listed, including 0, falls to the default: no target list and no value.
TypeForm formOf(uint8_t type) {
    switch (type) {
        case 1: return {Targets::Skills, true, false, 50};
        case 2: return {Targets::Attributes, true, false, 20};
        case 5:
        case 8:
        case 10:
        case 20:
        case 58: return {Targets::None, true, false, 100};
        case 11: return {Targets::None, true, false, 10};
        case 15:
        case 16:
        case 22:
        case 33:
        case 36:
        case 38: return {Targets::None, true, true, 100};
        case 17: return {Targets::Diseases, true, true, 100};
        case 23: return {Targets::MonsterKinds, true, false, 50};
        case 24: return {Targets::CreatureGroups, true, false, 50};
        case 25: return {Targets::None, true, false, 50};
        case 32: return {Targets::Diseases, false, false, 100};
        // Poison, Curse, Paralyze and the drains act the same at any strength.
        default: return {Targets::None, false, false, 100};
    }
}

// The row id of each group is its position plus one, so the ids are 1 to 3.
constexpr const char* kCreatureGroups[] = {"Humanoids", "Creatures", "Undeads"};

}  // namespace

// The value stepper attaches by reference to the dialog rather than as a single control, as it
// owns several.
void SDialogEnchantEntryOther::Init(SGameData* game) {
    SDialogEnchantEntry::Init(game);
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_kindLabel, &m_constant, &m_strike, &m_typeLabel, &m_types, &m_typePageUp,
                                       &m_typePageDown, &m_targetLabel, &m_targets, &m_targetPageUp, &m_targetPageDown})
        ctrl->Attach(this);
    m_value.Attach(*this);
}

void SDialogEnchantEntryOther::Open(const SEffect& entry, int32_t available, SEffectContext context) {
    beginOpen(kLayout, entry);
    PlaceText(*this, m_kindLabel, 266, "Type:", kEnchantText);
    PlaceCtrl(m_constant, kConstant);
    m_constant.SetupSimple("Constant", kConstant, kEnchantText, kEnchantHighlight, kEnchantBlend);
    PlaceCtrl(m_strike, kStrike);
    m_strike.SetupSimple("Strike", kStrike, kEnchantText, kEnchantHighlight, kEnchantBlend);
    PlaceText(*this, m_typeLabel, 255, "Enchant types:", kEnchantText);
    PlaceList(*this, m_types, kTypeList);
    PlaceArrowButton(*this, m_typePageUp, kTypePageUp, true);
    PlaceArrowButton(*this, m_typePageDown, kTypePageDown, false);
    PlaceText(*this, m_targetLabel, 269, "Enchant data:", kEnchantText);
    PlaceList(*this, m_targets, kTargetList);
    PlaceArrowButton(*this, m_targetPageUp, kTargetPageUp, true);
    PlaceArrowButton(*this, m_targetPageDown, kTargetPageDown, false);
    m_value.Place(*this, kValueIds, "Value:");
    placeStorageAndButtons(available);

    m_context = context;
    // The other contexts keep the one source kind a new entry of theirs was given.
    const bool switchable = context == kContextWeapon || context == kContextMagicStaff;
    ShowCtrls(*this, {&m_kindLabel, &m_constant, &m_strike}, switchable);
    // Runs the whole fill chain, so type, value and target are made consistent before the first
    // draw.
    UpdateKindChecks();
    SetDirty();
    ResetPenGate();
}

void SDialogEnchantEntryOther::UpdateKindChecks() {
    m_constant.SetChecked(m_entry.m_source == kSourceConstant);
    m_strike.SetChecked(m_entry.m_source == kSourceStrike);
    FillTypes();
}

// Lists only the types the context permits for the entry's current source. The selection is then
// written back to the entry, so the entry's type follows what the list selected, not what was
// asked for.
void SDialogEnchantEntryOther::FillTypes() {
    m_types.ClearRows();
    for (const SEffectPermission& allowed : m_game->Tables().effectTypes.Permissions(m_context))
        if (allowed.source == m_entry.m_source)
            m_types.AddRowId(allowed.type, m_game->Tables().effectTypes.Name(allowed.type));
    m_types.Layout(false);
    m_types.SelectById(m_entry.m_type);
    m_types.ScrollToSelection();
    m_entry.m_type = uint8_t(m_types.GetSelectedId());
    UpdatePageButtons(m_types, m_typePageUp, m_typePageDown);
    SetupType();
}

// The form's fields must be set before storeValue, which reads m_offset to decide whether to add
// kOffset.
void SDialogEnchantEntryOther::SetupType() {
    const TypeForm form = formOf(m_entry.m_type);
    m_targetKind = form.targets;
    m_hasValue = form.hasValue;
    m_offset = form.offset;
    m_maxValue = form.maxValue;
    // The value keeps what it can of the old type's: 30 stays 30 whether stored plain or as 130.
    int32_t plain = m_entry.m_baseMagnitude;
    // Example: a stored 130 becomes 30. A plain 100 is not above kOffset and stays 100.
    if (plain > kOffset) plain -= kOffset;
    // Example: a 50 carried over to an attribute type (maximum 20) is stored as 20. On an offset
    // type, 30 is stored as 130.
    storeValue(std::clamp(plain, kMinValue, m_maxValue));
    ShowValue();
    // Targets come after the value, and showNeededStorage comes last, so storage reflects the
    // final entry.
    fillTargets();
    showNeededStorage(m_context);
}

// Skills, attributes and creature groups use their number as the row id. Monster kinds and
// diseases all get id 0, so they can only be found again by their text. Monster kinds of the
// people kind are left out.
void SDialogEnchantEntryOther::fillTargets() {
    m_targets.ClearRows();
    const SEffectLookups lookups = m_game->EffectLookups();
    switch (m_targetKind) {
        case Targets::Skills:
            for (int skill = 1; skill <= int(SPlayer::kLastSkill); ++skill)
                m_targets.AddRowId(uint32_t(skill), lookups.SkillName(skill));
            break;
        case Targets::Attributes:
            for (int attribute = 1; attribute <= int(SPlayer::kLastAttribute); ++attribute)
                m_targets.AddRowId(uint32_t(attribute), lookups.AttributeFullName(attribute));
            break;
        case Targets::CreatureGroups:
            for (uint32_t group = 1; group <= std::size(kCreatureGroups); ++group)
                m_targets.AddRowId(group, kCreatureGroups[group - 1]);
            break;
        case Targets::MonsterKinds:
            for (int i = 0; i < m_game->Tables().monsters.BaseTypeCount(); ++i) {
                const SMonsterBaseType& kind = *m_game->Tables().monsters.BaseTypeAt(i);
                if (kind.m_kind != SMonsterBaseType::kKindPeople) m_targets.AddRowId(0, kind.m_name.Text());
            }
            break;
        case Targets::Diseases:
            for (int i = 0; i < m_game->Tables().diseases.Count(); ++i)
                m_targets.AddRowId(0, m_game->Tables().diseases.At(i)->m_name.Text());
            break;
        case Targets::None: break;
    }
    const bool shown = m_targetKind != Targets::None;
    ShowCtrls(*this, {&m_targetLabel, &m_targets, &m_targetPageUp, &m_targetPageDown}, shown);
    m_targets.Layout(false);
    // Without a target list, the entry keeps no target, neither by name nor by number.
    if (!shown) {
        m_targets.Select(-1);
        m_entry.m_target.Assign("");
        m_entry.m_subTarget = 0;
        return;
    }
    const bool byName = m_targetKind == Targets::MonsterKinds || m_targetKind == Targets::Diseases;
    if (byName)
        m_targets.SelectByText(m_entry.m_target.Text());
    else
        m_targets.SelectById(m_entry.m_subTarget);
    m_targets.ScrollToSelection();
    // Writes the list's selection back into the entry, even when the old target was not found.
    SelectTarget();
    UpdatePageButtons(m_targets, m_targetPageUp, m_targetPageDown);
}

// The shown value: the stored magnitude, minus kOffset on offset types.
int32_t SDialogEnchantEntryOther::value() const {
    return m_offset ? m_entry.m_baseMagnitude - kOffset : m_entry.m_baseMagnitude;
}

// The inverse of value. Example: 30 on an offset type stores 130.
void SDialogEnchantEntryOther::storeValue(int32_t value) {
    m_entry.m_baseMagnitude = int16_t(m_offset ? value + kOffset : value);
}

// Types without a value always get magnitude 1, whatever was stored before.
void SDialogEnchantEntryOther::ShowValue() {
    m_value.Show(*this, m_hasValue);
    if (m_hasValue)
        m_value.SetValue(*this, value(), kMinValue, m_maxValue);
    else
        m_entry.m_baseMagnitude = 1;
}

// Example: with a maximum of 20, a value of 19 stepped by +5 becomes 20.
void SDialogEnchantEntryOther::StepValue(int32_t step) {
    if (!m_hasValue) return;
    storeValue(std::clamp(value() + step, kMinValue, m_maxValue));
    ShowValue();
    showNeededStorage(m_context);
}

// Takes the clicked row's type and rebuilds value and targets for it.
void SDialogEnchantEntryOther::SelectType() {
    m_entry.m_type = uint8_t(m_types.GetSelectedId());
    SetupType();
}

void SDialogEnchantEntryOther::SelectTarget() {
    // Skills, attributes and creature groups are kept by number, diseases and monster kinds by name.
    if (m_targetKind == Targets::MonsterKinds || m_targetKind == Targets::Diseases) {
        m_entry.m_target.Assign(m_targets.GetSelectedText());
        m_entry.m_subTarget = 0;
    } else {
        m_entry.m_target.Assign("");
        m_entry.m_subTarget = uint8_t(m_targets.GetSelectedId());
    }
    showNeededStorage(m_context);
}

// Confirm and cancel go straight to answer. Every list, paging and source click plays the click
// sound first.
uint32_t SDialogEnchantEntryOther::OnCommand(uint32_t id) {
    switch (id) {
        case kEnchantConfirm:
        case kEnchantCancel: return answer(id);
        case kTypeList:
            m_game->PlaySound(kClickSound, 10);
            SelectType();
            return 0;
        case kTargetList:
            m_game->PlaySound(kClickSound, 10);
            SelectTarget();
            return 0;
        case kTypePageUp:
            m_game->PlaySound(kClickSound, 10);
            PageListUp(m_types, m_typePageUp, m_typePageDown);
            return 0;
        case kTypePageDown:
            m_game->PlaySound(kClickSound, 10);
            PageListDown(m_types, m_typePageUp, m_typePageDown);
            return 0;
        case kTargetPageUp:
            m_game->PlaySound(kClickSound, 10);
            PageListUp(m_targets, m_targetPageUp, m_targetPageDown);
            return 0;
        case kTargetPageDown:
            m_game->PlaySound(kClickSound, 10);
            PageListDown(m_targets, m_targetPageUp, m_targetPageDown);
            return 0;
        case kConstant:
        case kStrike: {
            m_game->PlaySound(kClickSound, 10);
            const uint8_t source = id == kConstant ? kSourceConstant : kSourceStrike;
            // Clicking the source already set does nothing. Switching sources refills the types,
            // so a type the new source lacks is replaced.
            if (m_entry.m_source != source) {
                m_entry.m_source = source;
                UpdateKindChecks();
            }
            return 0;
        }
        default: break;
    }
    // Any other id is offered to the value stepper. StepOf gives 0 for ids that are not its own,
    // and those are ignored.
    if (const int32_t step = m_value.StepOf(id)) {
        m_game->PlaySound(kClickSound, 10);
        StepValue(step);
    }
    return 0;
}
