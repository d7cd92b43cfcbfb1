/*
 * Lets the player pick one skill from a grid of topic buttons, one per skill. `m_entryIds` maps
 * skill k to command `kEntryBase` + k, and index 0 to 0, which means no skill. Open places the
 * buttons, using short names on small screens, checks the given skill and lights it with the focus
 * ring. Select checks the matching button, unchecks the rest and updates `m_selected` and the
 * description. Button commands call Select; on a lit skill, the use or attack key selects it and
 * accepts it as OK.
 */
#include "ui/dialogs/dialog_select_skill.h"

#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/choice_dialog.h"

void SDialogSelectSkill::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_outerFrame, &m_title, &m_listFrame, &m_descriptionLabel,
                                                     &m_description, &m_ok, &m_cancel, &m_focus})
        ctrl->Attach(this);
    for (STopicButtonCtrl& entry : m_entries) entry.Attach(this);
}

void SDialogSelectSkill::Open(uint32_t skill) {
    m_entryIds[0] = 0;
    // Skill 3 gets command `kEntryBase` + 3; these ids also serve as the layout ids when placing.
    for (int k = 1; k <= kSkillCount; ++k) m_entryIds[k] = kEntryBase + uint32_t(k);

    OpenCentred(*this, kLayout);
    PlaceOuterFrame(*this, m_outerFrame);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Select a skill", STextAlign::kLeft, 2, kWhite, kInk);
    PlaceSmallFrame(*this, m_listFrame, kListFrame, 1, SBorderSides::kAll);
    const bool small = IsSmallScreen(m_game->ScreenMode());
    for (int k = 1; k <= kSkillCount; ++k) {
        STopicButtonCtrl& entry = m_entries[size_t(k - 1)];
        // A button the layout does not place gets no label and no command.
        if (!PlaceCtrl(entry, m_entryIds[k])) continue;
        const char* name = small ? m_game->Tables().skills.ShortName(k) : m_game->Tables().skills.Name(k);
        entry.SetupSimple(name, m_entryIds[k], kLightGrey, STopicButtonCtrl::kHighlight, kInk);
    }
    PlaceCtrl(m_descriptionLabel, kDescriptionLabel);
    m_descriptionLabel.SetTextEx("Skill description:", STextAlign::kLeft, 1, kWhite, kInk);
    PlaceCtrl(m_description, kDescription);
    m_description.SetTextEx("", STextAlign::kLeft, 1, kLightGrey, kInk);
    PlaceOkCancel(*this, m_ok, kChoiceOk, m_cancel, kChoiceCancel);

    // A skill past the last becomes 0, and Select(0) then unchecks every button.
    m_selected = skill <= uint32_t(kSkillCount) ? skill : 0;
    Select(m_entryIds[m_selected]);
    m_focus.Install();
    // The ring moves only to a shown button; otherwise it stays where Install put it.
    if (m_selected != 0 && m_entries[m_selected - 1].IsShown()) m_focus.FocusOn(m_entries[m_selected - 1]);
    SetDirty();
    ResetPenGate();
}

void SDialogSelectSkill::Select(uint32_t command) {
    for (int k = 1; k <= kSkillCount; ++k) {
        STopicButtonCtrl& entry = m_entries[size_t(k - 1)];
        // Command 0 never matches, so a zero id checks nothing.
        const bool chosen = command != 0 && command == m_entryIds[k];
        if (chosen)
            entry.m_flags |= SCtrlFlags::kChecked;
        else
            entry.m_flags &= uint16_t(~SCtrlFlags::kChecked);
        entry.SetDirty();
        if (!chosen) continue;
        // `m_selected` changes only on a match; a command that matches no button clears the checks
        // but keeps the old skill.
        m_selected = uint32_t(k);
        UpdateDescription();
    }
}

void SDialogSelectSkill::UpdateDescription() {
    const SSkillDef* skill = m_game->Tables().skills.Entry(int(m_selected));
    // A skill without a description leaves the last one shown.
    if (skill != nullptr && !skill->furtherText.IsEmpty()) m_description.SetText(skill->furtherText.Text());
    SetDirty();
}

uint32_t SDialogSelectSkill::OnCommand(uint32_t id) {
    // Button ids run from `kEntryBase` + 1 to `kEntryBase` + `kSkillCount`; anything else falls
    // through.
    if (id > kEntryBase && id <= kEntryBase + kSkillCount) {
        m_game->PlaySound(kClickSound, 10);
        Select(id);
        return 0;
    }
    if (id == kChoiceOk || id == kChoiceCancel) return ForwardToParent(*this, id);
    return 0;
}

uint32_t SDialogSelectSkill::OnKey(uint32_t key) {
    const uint32_t lit = m_focus.Command();
    const bool onSkill = lit > kEntryBase && lit <= kEntryBase + kSkillCount;
    // Only when no child dialog is open do the keys accept the lit skill here.
    if (m_child == nullptr && onSkill && (key == kActionUse || key == kActionAttack)) {
        Select(lit);
        // The newly checked entry is drawn before OK goes to the parent.
        Draw();
        return ForwardToParent(*this, kChoiceOk);
    }
    return SDialog::OnKey(key);
}
