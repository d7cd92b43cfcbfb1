/*
 * Lets the player step through the portrait names of the face table, one at a time, and shows the
 * selected face, or the default picture when none is selected. Open finds the player's current
 * face in that list. step moves the index and keeps it within the list, and UpdateButtons enables
 * the arrows for the moves that are left. OK and Cancel go to the parent.
 */
#include "ui/dialogs/dialog_face_select.h"

#include <algorithm>

#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/choice_dialog.h"

namespace {

constexpr uint32_t kTitleBlend = kDarkGrey;

}  // namespace

void SDialogFaceSelect::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_frame, &m_title, &m_face, &m_previous, &m_next, &m_ok, &m_cancel})
        ctrl->Attach(this);
}

void SDialogFaceSelect::Open() {
    OpenCentred(*this, kLayout);
    PlaceOuterFrame(*this, m_frame);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Select player face", STextAlign::kCentred, 2, kWhite, kTitleBlend);
    PlaceCtrl(m_face, kFace);
    PlacePictureButton(*this, m_previous, kPrevious, SInterfaceRole::kPreviousPageButton);
    PlacePictureButton(*this, m_next, kNext, SInterfaceRole::kNextPageButton);
    PlaceOkCancel(*this, m_ok, kChoiceOk, m_cancel, kChoiceCancel);

    // The names are copied into the dialog, so the index stays valid while it is open.
    m_names = m_game->Tables().faces.PlayerPortraitNames();
    const char* current = m_game->Player().Face().Text();
    // No face is named by an empty name, not even a face without a name.
    const auto found = current == nullptr || *current == 0 ? m_names.end()
                                                           : std::find(m_names.begin(), m_names.end(), current);
    // An index of -1 means no face is selected: the player's face is empty or not in the list.
    m_index = found == m_names.end() ? -1 : int32_t(found - m_names.begin());
    UpdateButtons();
    ShowFace();
    ResetPenGate();
}

const char* SDialogFaceSelect::SelectedName() const {
    // Null for -1 and for any index outside the list, including every index when the list is
    // empty.
    return m_index >= 0 && m_index < int32_t(m_names.size()) ? m_names[size_t(m_index)].c_str() : nullptr;
}

void SDialogFaceSelect::ShowFace() {
    if (const char* name = SelectedName())
        m_face.SetFace(name);
    else
        m_face.SetPicture(m_game->InterfacePicture(SInterfaceRole::kDefaultPicture));
}

void SDialogFaceSelect::UpdateButtons() {
    // At -1, previous is disabled and next is enabled whenever the list has a face.
    m_previous.SetEnabled(m_index > 0);
    m_next.SetEnabled(m_index < int32_t(m_names.size()) - 1);
}

void SDialogFaceSelect::step(int32_t delta) {
    m_game->PlaySound(kClickSound, 10);
    // The buttons are disabled at the ends, but a command can still arrive: it never leaves the list.
    m_index = std::clamp(m_index + delta, std::min<int32_t>(m_index, 0), int32_t(m_names.size()) - 1);
    UpdateButtons();
    ShowFace();
}

uint32_t SDialogFaceSelect::OnCommand(uint32_t id) {
    switch (id) {
        case kChoiceOk:
        // OK and Cancel both go to the parent, which decides what to do with SelectedName.
        case kChoiceCancel: return ForwardToParent(*this, id);
        case kPrevious: step(-1); return 0;
        case kNext: step(1); return 0;
        default: return 0;
    }
}
