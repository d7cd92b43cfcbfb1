/*
 * Offers the class presets for a new character. Open fills the list with classes 1 to
 * `SClassTable::kCount` from the class table, with row ids equal to class numbers, selects the
 * first row, installs the focus ring and shows that class's primary skills. Every list command
 * copies the selected id into `m_selected` and refreshes the skill names. OK and Cancel, and the
 * use key on a lit row, go to the parent.
 */
#include "ui/dialogs/dialog_select_class.h"

#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/choice_dialog.h"

void SDialogSelectClass::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_outerFrame, &m_title, &m_listFrame, &m_skillsFrame, &m_list,
                                                     &m_skillsLabel, &m_ok, &m_cancel, &m_focus})
        ctrl->Attach(this);
    for (STextCtrl& name : m_skillNames) name.Attach(this);
}

void SDialogSelectClass::Open() {
    OpenCentred(*this, kLayout);
    PlaceOuterFrame(*this, m_outerFrame);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Select a class", STextAlign::kLeft, 2, kWhite, kInk);
    PlaceSmallFrame(*this, m_listFrame, kListFrame, 0, SBorderSides::kLeft);
    PlaceSmallFrame(*this, m_skillsFrame, kSkillsFrame, 1, SBorderSides::kAll);
    m_list.SetStyle(1, kLightGrey, 0, nullptr);
    m_list.m_id = kList;
    PlaceCtrl(m_list, kList);
    PlaceCtrl(m_skillsLabel, kSkillsLabel);
    m_skillsLabel.SetTextEx("Primary skills:", STextAlign::kLeft, 1, kWhite, kInk);
    for (int i = 0; i < kPrimarySkills; ++i) {
        PlaceCtrl(m_skillNames[size_t(i)], kFirstSkillName + uint32_t(i));
        m_skillNames[size_t(i)].SetTextEx("", STextAlign::kLeft, 1, kLightGrey, kInk);
    }
    PlaceOkCancel(*this, m_ok, kChoiceOk, m_cancel, kChoiceCancel);

    m_list.ClearRows();
    for (int c = 1; c <= SClassTable::kCount; ++c) {
        const SClassDef* entry = m_game->Tables().classes.Entry(c);
        m_list.AddRowId(uint32_t(c), entry->displayName.Text());
    }
    m_list.Layout(false);
    // Row 0 holds class 1; `m_selected` is set alongside because RefreshSkills reads it, not the
    // list.
    m_list.Select(0);
    m_selected = 1;
    m_focus.Install();
    RefreshSkills();
    ResetPenGate();
}

void SDialogSelectClass::RefreshSkills() {
    const SClassDef* entry = m_game->Tables().classes.Entry(int(m_selected));
    for (int i = 0; i < kPrimarySkills; ++i) {
        // For class 0, or a class missing from the table, every skill id becomes 0.
        m_skillIds[size_t(i)] = entry ? entry->primarySkills[size_t(i)] : 0;
        const char* name = m_game->Tables().skills.Name(int(m_skillIds[size_t(i)]));
        // A skill id with no name in the table shows as an empty line.
        m_skillNames[size_t(i)].SetText(name ? name : "");
    }
    SetDirty();
}

uint32_t SDialogSelectClass::OnCommand(uint32_t id) {
    switch (id) {
        case kList:
            m_game->PlaySound(kClickSound, 10);
            // Row ids are class numbers, so the id is stored directly.
            m_selected = m_list.GetSelectedId();
            RefreshSkills();
            // The use key on the lit class (a tap only moves to a row).
            return m_list.m_action == 1 ? ForwardToParent(*this, kChoiceOk) : 0;
        case kChoiceOk:
        case kChoiceCancel: return ForwardToParent(*this, id);
        default: return 0;
    }
}
