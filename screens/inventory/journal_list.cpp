/*
 * Implements the block that the journal pages share. Build places each control through the owner's
 * layout and leaves an empty list and description. The owner then fills rows with Clear, AddRow
 * and ShowFirstPage, and calls Describe for the selection. The row list and the description's text
 * pages both go through SListPaging, so one set of paging rules drives all four buttons. Build
 * must set m_game before any command arrives, because OnCommand plays its click through it.
 */
#include "screens/inventory/journal_list.h"

#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "screens/list_paging.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"
#include "ui/dialogs/paged_list.h"

namespace {

constexpr uint32_t kBodyColour = kLightGrey;

// The description's text pages move as a list of one row a page.
SListPaging textPaging(const STitleTextCtrl& text) { return {int32_t(text.m_page), 1, text.PageCount()}; }

// The list pages by its visible row count, starting from its current top row.
SListPaging listPaging(const SDialogListCtrl& list) {
    return {list.m_top, int32_t(list.m_rowsPerPage), list.RowCount()};
}

}  // namespace

void SJournalList::Attach(SDialog* owner) {
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_title, &m_listFrame, &m_list, &m_pageUp, &m_pageDown,
                                                     &m_textFrame, &m_text, &m_previousText, &m_nextText})
        ctrl->Attach(owner);
}

void SJournalList::Build(SDialog& owner, SGameData& game, const char* title, SJournalListColours colours) {
    m_game = &game;
    const SFrameSet frames = game.ScreenFrameSet();
    // Each control is set up only when the owner's layout placed it, while the list and text are
    // still styled and emptied either way.
    if (owner.PlaceCtrl(m_title, m_ids.title))
        m_title.SetTextEx(title, STextAlign::kLeft, 1, colours.label, colours.labelShade);
    if (owner.PlaceCtrl(m_listFrame, m_ids.listFrame)) m_listFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    m_list.SetStyle(1, colours.text, colours.ground, nullptr);
    owner.PlaceCtrl(m_list, m_ids.list);
    // Resets the rows, selection and top, so a rebuilt page starts empty.
    Clear();
    if (owner.PlaceCtrl(m_pageUp, m_ids.pageUp)) SetupArrowButton(m_pageUp, game, true, m_ids.pageUp);
    if (owner.PlaceCtrl(m_pageDown, m_ids.pageDown)) SetupArrowButton(m_pageDown, game, false, m_ids.pageDown);
    if (owner.PlaceCtrl(m_textFrame, m_ids.textFrame)) m_textFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    if (owner.PlaceCtrl(m_text, m_ids.text)) {
        // On a ground of its own, so that it reads over any page's background.
        m_text.Setup(1, kWhite, kBodyColour, colours.ground, 1, 2, 2, kWhite, kWhite);
        m_text.m_titleTwoLines = IsSmallScreen(game.ScreenMode()) ? 0 : 1;
    }
    // Emptied even when not placed, so paging reads an empty description from the start.
    m_text.SetText("", "", 0, 0);
    if (owner.PlaceCtrl(m_previousText, m_ids.previousText))
        SetupArrowButton(m_previousText, game, true, m_ids.previousText);
    if (owner.PlaceCtrl(m_nextText, m_ids.nextText)) SetupArrowButton(m_nextText, game, false, m_ids.nextText);
    // The buttons start out reflecting the empty list and description.
    UpdateButtons();
}

void SJournalList::Clear() {
    m_list.ClearRows();
    m_list.m_selected = -1;
    m_list.m_top = 0;
    m_list.SetDirty();
}

void SJournalList::AddRow(const char* key, const char* text, uint32_t value) { m_list.AddRowLabel(key, text, value); }

void SJournalList::ShowFirstPage() { m_list.Layout(false); }

void SJournalList::Describe(const char* title, const char* body) {
    m_text.SetText(title, body, 0, 0);
    m_text.SetDirty();
    UpdateButtons();
}

// A list page turn reaches this only through the owner's describe call, which ends in Describe;
// turnListPage itself does not call it.
void SJournalList::UpdateButtons() {
    const SListPaging rows = listPaging(m_list);
    const SListPaging text = textPaging(m_text);
    m_pageUp.SetEnabled(rows.CanPageUp());
    m_pageDown.SetEnabled(rows.CanPageDown());
    m_previousText.SetEnabled(text.CanPageUp());
    m_nextText.SetEnabled(text.CanPageDown());
}

SJournalList::Answer SJournalList::OnCommand(uint32_t id) {
    const bool listPage = id == m_ids.pageUp || id == m_ids.pageDown;
    const bool textPage = id == m_ids.previousText || id == m_ids.nextText;
    // Any id other than the list, its two page buttons or the description's two buttons is left to
    // the owner, with no sound.
    if (id != m_ids.list && !listPage && !textPage) return Answer::kNotMine;
    m_game->PlaySound(kClickSound, 10);
    if (listPage) turnListPage(id == m_ids.pageDown);
    // A tap on the list and a list page turn both answer kDescribe, so the owner rebuilds the
    // description and, through Describe, the buttons.
    if (!textPage) return Answer::kDescribe;
    // Only the description's page moves here; the selection stays, so no new description is
    // needed.
    turnTextPage(id == m_ids.nextText);
    return Answer::kDone;
}

void SJournalList::turnListPage(bool down) {
    const SListPaging rows = listPaging(m_list);
    m_list.m_top = down ? rows.TopAfterPageDown() : rows.TopAfterPageUp();
    // The new top row becomes the selection; with no rows the selection is cleared to -1.
    m_list.m_selected = m_list.RowCount() > 0 ? m_list.m_top : -1;
    m_list.SetDirty();
}

void SJournalList::turnTextPage(bool next) {
    const SListPaging text = textPaging(m_text);
    // With one row a page, the new top that SListPaging computes is the new page index.
    m_text.m_page = uint32_t(next ? text.TopAfterPageDown() : text.TopAfterPageUp());
    m_text.SetDirty();
    UpdateButtons();
}
