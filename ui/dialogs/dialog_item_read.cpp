/*
 * Shows a readable item's text in pages over a picture chosen by its kind, with arrow buttons, a
 * close button and a keyboard focus ring. Open builds the controls for a kind and plays its
 * opening sound, and SetText then fills the pages. Page turns from buttons or keys all go through
 * OnCommand to turnPage, which keeps the page in range and refreshes the arrows. Close plays the
 * closing sound and hands the command to the parent, passing back the parent's answer; Ok from the
 * result message box reopens the reading view.
 */
#include "ui/dialogs/dialog_item_read.h"

#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/dialogs/scene_frames.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kLetterInk = kBrownInk;
constexpr uint32_t kBookTitle = 0xA0DCFA;
constexpr uint32_t kBookBlend = kOliveBlend;

}  // namespace

void SDialogItemRead::Init(SGameData* game) {
    SDialog::Init(game);
    // Escape sends kClose, so the refuse key closes the dialog with the same sound and forwarding
    // as the Close button.
    m_refuseCommand = kClose;
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_frame, &m_page, &m_pageText, &m_previousPage, &m_nextPage,
                                                     &m_close, &m_focus})
        ctrl->Attach(this);
}

void SDialogItemRead::Open(uint32_t kind) {
    // Open may run again on the same object, so the control list is emptied before this opening
    // places its controls.
    ClearCtrls();
    m_resultBox.Init(m_game);
    m_kind = kind;
    // Letters take layout 32; books and spellbooks share layout 31.
    SetLayout(kind == kLetter ? kLetterLayout : kBookLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    m_frame.Setup(SceneFrameSet(*m_game), 0, 0, SBorderSides::kAll);
    PlaceCtrl(m_frame, kOuterFrameId);
    PlaceCtrl(m_page, kPage);
    m_page.m_tileMode = SFillBmpCtrl::kTiled;
    const bool letter = kind == kLetter;
    // Parchment for letters and the spellbook page for spellbooks; any other kind, kBook included,
    // gets the plain book page.
    m_page.SetTile(m_game->InterfacePicture(letter               ? SInterfaceRole::kParchment
                                            : kind == kSpellbook ? SInterfaceRole::kSpellBookPage
                                                                 : SInterfaceRole::kBookPage));
    m_game->PlaySound(letter ? kLetterSound : kBookOpenSound, 10);

    PlaceCtrl(m_pageText, kPageText);
    // The text margin is 1 pixel on small screens and 2 otherwise.
    const uint32_t margin = IsSmallScreen(m_game->ScreenMode()) ? 1 : 2;
    // A letter's title is in the letter ink and its blend is the interface text colour; a book's
    // title is in kBookTitle with the olive blend.
    m_pageText.Setup(2, letter ? kLetterInk : kBookTitle, kLetterInk,
                     letter ? m_game->Interface().textColour : kBookBlend, 0, margin, margin, kWhite, kWhite);
    // PlaceCtrl is false when the layout lacks the element, and a button is only given pictures
    // and keys when it was placed.
    if (PlaceCtrl(m_previousPage, kPreviousPage)) {
        m_previousPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kPreviousPageButton), kPreviousPage,
                                    kActionForward);
        m_previousPage.m_keyed = 1;
    }
    if (PlaceCtrl(m_nextPage, kNextPage)) {
        m_nextPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kNextPageButton), kNextPage, kActionBack);
        m_nextPage.m_keyed = 1;
    }
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kClose, kActionUse);
    m_focus.Install();
    // The ring starts on Close only when Close was placed and is active.
    if (m_close.IsActive()) m_focus.FocusOn(m_close);
    ResetPenGate();
}

void SDialogItemRead::SetText(const char* title, const char* body) {
    m_pageText.SetText(title, body, 0, 0);
    // The page count depends on the new text, so the arrows are recomputed here.
    UpdatePageArrows();
    SetDirty();
    ResetPenGate();
}

void SDialogItemRead::UpdatePageArrows() {
    const int pages = m_pageText.PageCount();
    const int page = int(m_pageText.m_page);
    // One page or none, seen from page 0: both arrows are hidden. Otherwise both show and each is
    // enabled only while it can move: with 3 pages on page 2, previous is enabled and next is not,
    // since 2 + 1 < 3 is false.
    if (page == 0 && pages < 2) {
        m_previousPage.Hide();
        m_nextPage.Hide();
        SetDirty();
        return;
    }
    m_previousPage.SetVisible(true);
    m_nextPage.SetVisible(true);
    m_previousPage.SetEnabled(page >= 1);
    m_nextPage.SetEnabled(page + 1 < pages);
}

void SDialogItemRead::ShowResult(const char* text) {
    ShowChildMessageBox(*m_game, text, SDialogMessage::kOk, m_resultText, m_resultBox, *this);
}

void SDialogItemRead::turnPage(int32_t step) {
    // The disabled arrows keep the page in range; the check keeps it there whoever sends the command.
    const int32_t page = int32_t(m_pageText.m_page) + step;
    // For example, page 0 with a step of -1 gives -1 and returns with no sound and no redraw.
    if (page < 0 || page >= m_pageText.PageCount()) return;
    m_game->PlaySound(kBookPageSound, 10);
    m_pageText.m_page = uint32_t(page);
    m_pageText.SetDirty();
    SetDirty();
    UpdatePageArrows();
}

uint32_t SDialogItemRead::OnKey(uint32_t key) {
    // While the result message box is open, every key goes to the base handling instead of turning
    // pages.
    if (m_child == nullptr) {
        // The pages turn wherever the ring is, as the arrows' own keys turned them before it.
        if (key == kActionForward || key == kActionTurnLeft) {
            OnCommand(kPreviousPage);
            // The key path draws at once, since it does not return through a command answer.
            Draw();
            return 0;
        }
        if (key == kActionBack || key == kActionTurnRight) {
            OnCommand(kNextPage);
            Draw();
            return 0;
        }
    }
    return SDialog::OnKey(key);
}

uint32_t SDialogItemRead::OnCommand(uint32_t id) {
    switch (id) {
        case kPreviousPage: turnPage(-1); return 0;
        case kNextPage: turnPage(1); return 0;
        case SDialogMessage::kOk:
            // The result box's Ok brings back the reading view.
            ResetOpen();
            SetDirty();
            return 0;
        case kClose:
            // A letter closes with the letter sound; books and spellbooks close with the
            // book-closing sound.
            m_game->PlaySound(m_kind == kLetter ? kLetterSound : kBookCloseSound, 10);
            // The parent's answer comes back, so that a screen it switches to is not lost.
            return m_parent ? m_parent->OnCommand(id) : 0;
        default: return 0;
    }
}
