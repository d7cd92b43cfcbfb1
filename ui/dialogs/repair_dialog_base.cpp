/*
 * Holds what the repair dialogs share: which items count as damaged, attaching the eight controls,
 * placing the frame and title, then the prompt, list and buttons, list paging, and the common
 * commands. A derived dialog calls placeHead before placeList, since placeHead clears the controls
 * and sets the layout that the later placements use. listCommand returns true only for the
 * commands it handled and leaves the rest, such as Repair, to the caller.
 */
#include "ui/dialogs/repair_dialog_base.h"

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/dialogs/paged_list.h"
#include "ui/dialogs/scene_frames.h"

namespace {}  // namespace

bool SRepairDialogBase::IsDamaged(const SItem& item) {
    const SItemType& type = *item.m_type;
    // Only weapons that are not ammunition, heavy armour and light armour can be repaired.
    const bool repairable = (type.m_class == kItemWeapon && !type.IsAmmunition()) || type.m_class == kItemHeavyArmour ||
                            type.m_class == kItemLightArmour;
    // A maximum of 0 is always full, so such an item is never offered and never divides.
    return repairable && !item.IsFull();
}

void SRepairDialogBase::Init(SGameData* game) {
    SDialog::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_frame, &m_title, &m_prompt, &m_list, &m_scrollUp, &m_scrollDown,
                                                     &m_repair, &m_close})
        ctrl->Attach(this);
}

void SRepairDialogBase::placeHead(uint32_t layoutId) {
    // Cleared before the layout is set, so no control placed by an earlier opening stays.
    ClearCtrls();
    SetLayout(layoutId);
    CenterOnScreen();
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    m_frame.Setup(SceneFrameSet(*m_game), 0, 0, SBorderSides::kAll);
    PlaceCtrl(m_frame, kOuterFrameId);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("Repair", STextAlign::kCentred, 2, kWhite, 0);
}

void SRepairDialogBase::placeList(uint32_t sideWidth) {
    PlaceCtrl(m_prompt, kPrompt);
    m_prompt.SetTextEx("Select the item to be repaired:", STextAlign::kLeft, 1, kWhite, kShade);
    m_list.SetStyle(1, kLightGrey, kShade, nullptr);
    m_list.SetSideText(sideWidth);
    PlaceCtrl(m_list, kList);
    // Each button is set up only when PlaceCtrl reports it was placed; otherwise it stays as it
    // was.
    if (PlaceCtrl(m_scrollUp, kScrollUp)) SetupArrowButton(m_scrollUp, *m_game, true, kScrollUp);
    if (PlaceCtrl(m_scrollDown, kScrollDown)) SetupArrowButton(m_scrollDown, *m_game, false, kScrollDown);
    if (PlaceCtrl(m_repair, kRepair))
        m_repair.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kOkButton), kRepair, kActionUse);
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kClose, kActionRefuse);
}

void SRepairDialogBase::UpdateScrollButtons() { UpdatePageButtons(m_list, m_scrollUp, m_scrollDown); }

void SRepairDialogBase::PageUp() { PageListUp(m_list, m_scrollUp, m_scrollDown); }

void SRepairDialogBase::PageDown() { PageListDown(m_list, m_scrollUp, m_scrollDown); }

int32_t SRepairDialogBase::selectedRow() const {
    // A selection outside 0 to RowCount-1 counts as none: selection 5 with 3 rows gives -1.
    return m_list.m_selected >= 0 && m_list.m_selected < m_list.RowCount() ? m_list.m_selected : -1;
}

bool SRepairDialogBase::listCommand(uint32_t id, uint32_t& result) {
    // Every handled command except Close leaves the result at 0.
    result = 0;
    switch (id) {
        case kList:
            m_game->PlaySound(kClickSound, 10);
            // A touch on the list can change what it shows, so the page buttons are updated.
            UpdateScrollButtons();
            return true;
        case kClose:
            m_game->PlaySound(kConfirmSound, 10);
            // Close gives 0 when there is no parent.
            result = m_parent ? m_parent->OnCommand(id) : 0;
            return true;
        case kScrollUp:
            m_game->PlaySound(kClickSound, 10);
            PageUp();
            return true;
        case kScrollDown:
            m_game->PlaySound(kClickSound, 10);
            PageDown();
            return true;
        default: return false;
    }
}
