/*
 * Runs the chooser for the Mark and Recall magics. Init attaches the controls once, and Open
 * rebuilds the layout and records the mode each time the dialog opens. FillSlots writes one row
 * for each of the player's mark slots. OK goes through Apply, which either stores the play
 * screen's current place in the selected slot or queues travel back to the place stored there;
 * which one depends on the mode Open recorded. OK and Cancel both end by passing kCancel to the
 * parent, and the page buttons only scroll the list.
 */
#include "ui/dialogs/dialog_mark_recall.h"

#include "engine/audio/sound_names.h"
#include "engine/base/message_buttons.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "ui/colour_word.h"
#include "ui/dialogs/paged_list.h"

namespace {

// The list's own colour, a shade apart from the title's blend, which the game object keeps.
constexpr uint32_t kListBackground = kParchmentColour;
constexpr uint32_t kRecallTransition = 1;

}  // namespace

void SDialogMarkRecall::Init(SGameData* game) {
    SDialog::Init(game);
    // The refuse key acts as Cancel, so it closes the dialog without applying anything.
    m_refuseCommand = kCancel;
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_background, &m_title, &m_list, &m_pageUp, &m_pageDown, &m_ok, &m_cancel})
        ctrl->Attach(this);
}

void SDialogMarkRecall::Open(uint32_t markMode) {
    // Open can run many times on the same object, so it empties the control list and places every
    // control again from the layout.
    ClearCtrls();
    SetLayout(kLayout);
    CenterInView();
    // The parchment is the background.
    NoBackground();

    m_background.SetTile(m_game->InterfacePicture(SInterfaceRole::kParchment));
    m_background.m_tileMode = SFillBmpCtrl::kTiled;
    PlaceCtrl(m_background, kBackground);
    PlaceCtrl(m_title, kTitle);
    m_title.SetTextEx("", STextAlign::kCentred, 2, kInk, m_game->Interface().textColour);
    m_list.SetStyle(1, kInk, kListBackground, nullptr);
    m_list.m_bgOn = 0;
    m_list.m_frameOn = 0;
    m_list.m_id = kList;
    PlaceCtrl(m_list, kList);
    if (PlaceCtrl(m_pageUp, kPageUp)) SetupArrowButton(m_pageUp, *m_game, true, kPageUp);
    if (PlaceCtrl(m_pageDown, kPageDown)) SetupArrowButton(m_pageDown, *m_game, false, kPageDown);
    if (PlaceCtrl(m_ok, kOk)) m_ok.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kOkButton), kOk, kActionUse);
    if (PlaceCtrl(m_cancel, kCancel))
        m_cancel.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCancelButton), kCancel, 0);

    m_markMode = markMode;
    // Only mark mode refreshes the slots, and it does so before FillSlots reads MarkCount, so the
    // rows match the refreshed slots.
    if (markMode) {
        m_title.SetText("Mark a position");
        m_game->Player().UpdateMarkSlots();
    } else {
        m_title.SetText("Recall a position");
    }
    FillSlots(false);
    UpdateArrows();
    ResetPenGate();
}

void SDialogMarkRecall::FillSlots(bool keepSelection) {
    // The old selection is saved because ClearRows empties the list, then put back after the rows
    // are added; Layout(keepSelection) decides whether it stands.
    const int32_t remembered = m_list.m_selected;
    m_list.ClearRows();
    const SPlayer& player = m_game->Player();
    SString text;
    for (int i = 0; i < player.MarkCount(); ++i) {
        const SMarkRecord& slot = *player.Mark(i);
        // An empty package identifier marks a free slot. Row text is 1-based while the row id is
        // the 0-based slot, so slot index 0 shows as "1. -" when free.
        if (slot.packageIdentifier.IsEmpty())
            text.Format("%u. -", uint32_t(i + 1));
        else
            text.Format("%u. %s, %s", uint32_t(i + 1), slot.packageName.Text(), slot.mapText.Text());
        m_list.AddRowId(uint32_t(i), text.Text());
    }
    m_list.m_selected = remembered;
    m_list.Layout(keepSelection);
}

void SDialogMarkRecall::UpdateArrows() { UpdatePageButtons(m_list, m_pageUp, m_pageDown); }

void SDialogMarkRecall::PageUp() { PageListUp(m_list, m_pageUp, m_pageDown); }

void SDialogMarkRecall::PageDown() { PageListDown(m_list, m_pageUp, m_pageDown); }

void SDialogMarkRecall::Apply() {
    const int slot = m_list.m_selected;
    // A negative selection (nothing chosen) or one past the player's slots does nothing.
    if (slot < 0 || slot >= m_game->Player().MarkCount()) return;
    if (m_markMode)
        mark(slot);
    else
        recall(slot);
}

void SDialogMarkRecall::mark(int slot) {
    SPlayScreenView* play = m_game->PlayScreenView();
    // Without a play screen, world or map, nothing is stored and no message is queued.
    if (play == nullptr || play->CurrentWorld() == nullptr || play->CurrentMap() == nullptr) return;
    // The heading is stored as PlayerHeading()/90 in a byte; for example, 270 becomes 3.
    m_game->Player().SetMark(slot, *play->CurrentWorld(), *play->CurrentMap(), play->PlayerMapX(), play->PlayerMapY(),
                             uint8_t(play->PlayerHeading() / 90));
    // The list is refilled with the selection kept, so the marked row shows its new place where it
    // was.
    FillSlots(true);
    play->QueueMessage("Position has been marked.", message_buttons::kOk, nullptr);
}

void SDialogMarkRecall::recall(int slot) {
    SPlayScreenView* play = m_game->PlayScreenView();
    if (play == nullptr) return;
    // A free slot has no package identifier, and no open package has an empty one: it fails as a
    // place whose package was closed since does.
    const SMarkRecord& place = *m_game->Player().Mark(slot);
    const SModule* package =
        place.packageIdentifier.IsEmpty() ? nullptr : m_game->Packages().FindById(place.packageIdentifier.Text());
    // A package that is still open but no longer has the map fails in the same way.
    if (package != nullptr && package->FindMap(place.mapName.Text()) != nullptr)
        play->QueueTravelToCoords(place.packageIdentifier.Text(), place.mapName.Text(), place.x, place.y,
                                  place.direction, kRecallTransition);
    else
        play->QueueMessage("Teleport failed.", message_buttons::kOk, nullptr);
}

uint32_t SDialogMarkRecall::OnCommand(uint32_t id) {
    switch (id) {
        // OK applies first and then falls through, so both buttons play the confirm sound and ask
        // the parent to handle kCancel; without a parent the result is 0.
        case kOk: Apply(); [[fallthrough]];
        case kCancel: m_game->PlaySound(kConfirmSound, 10); return m_parent ? m_parent->OnCommand(kCancel) : 0;
        case kList: m_game->PlaySound(kClickSound, 10); return 0;
        case kPageUp:
            m_game->PlaySound(kClickSound, 10);
            PageUp();
            return 0;
        case kPageDown:
            m_game->PlaySound(kClickSound, 10);
            PageDown();
            return 0;
        default: return 0;
    }
}

void SDialogMarkRecall::Draw() {
    SetDirty();
    SDialog::Draw();
}
