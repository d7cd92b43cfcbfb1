/*
 * Lists the installed add-on worlds a page at a time, each row showing a name, a type, an enabled
 * or disabled mark and a delete button. Init attaches every control once. Enter rebuilds the
 * layout with build, shows page 0, and then sets the paging buttons and the empty text from the
 * world count. showPage fills the rows from the package list, and OnCommand handles going back and
 * paging; any other id keeps the screen.
 */
#include "screens/addons/state_add_worlds.h"

#include <array>

#include "engine/audio/sound.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "ui/colour_word.h"

namespace {

// Colour words: red in the lowest byte.
constexpr uint32_t kTitleColour = kWhite;
constexpr uint32_t kTextColour = kLightGrey;
constexpr uint32_t kRowColour = kValueYellow;

// Paired by index with kHeaderTexts; build places header i with text i.
constexpr uint32_t kHeaderElements[4] = {SStateAddWorlds::kNameHeader, SStateAddWorlds::kTypeHeader,
                                         SStateAddWorlds::kEnableHeader, SStateAddWorlds::kDeleteHeader};
constexpr const char* kHeaderTexts[4] = {"Name", "Type", "Enable", "Delete"};

// One row's five controls in a fixed order, so that Init attaches and showPage hides the same set.
std::array<SCtrl*, 5> ctrlsOf(SStateAddWorlds::SWorldRow& row) {
    return {&row.name, &row.type, &row.enabled, &row.disabled, &row.remove};
}

}  // namespace

void SStateAddWorlds::Init(SGameData* game) {
    SState::Init(game);
    m_refuseCommand = kBack;
    SCtrl* ctrls[] = {&m_title, &m_description, &m_previousPage, &m_nextPage, &m_emptyText, &m_back};
    for (SCtrl* ctrl : ctrls) ctrl->Attach(this);
    for (STextCtrl& header : m_headers) header.Attach(this);
    for (SWorldRow& row : m_rows)
        for (SCtrl* ctrl : ctrlsOf(row)) ctrl->Attach(this);
}

// For example, 240x240 shows 6 rows, the listed larger modes show 10, and any other mode shows 7.
int SStateAddWorlds::RowsPerPage(ScreenMode screenMode) {
    switch (screenMode) {
        case ScreenMode::kUnpicked3:
        case ScreenMode::k240x320:
        case ScreenMode::k640x480:
        case ScreenMode::k480x640:
        case ScreenMode::k800x480:
        case ScreenMode::k800x600: return 10;
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x240: return 6;
        default: return 7;
    }
}

int SStateAddWorlds::worldCount() const { return int(m_game->Packages().AddOnWorlds().size()); }

void SStateAddWorlds::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    // build must come first: showPage writes into the placed controls, and build hides the paging
    // buttons and the empty text, which the lines below then show as needed.
    build();
    showPage(0);
    const bool empty = worldCount() == 0;
    // For example, with 7 rows per page, 8 worlds make the list paged, while exactly 7 do not.
    const bool paged = worldCount() > m_rowsPerPage;
    m_previousPage.SetVisible(paged);
    m_nextPage.SetVisible(paged);
    m_emptyText.SetVisible(empty);
    for (STextCtrl& header : m_headers) header.SetVisible(!empty);
}

void SStateAddWorlds::build() {
    // Drops the previous placement so that a second Enter lays the screen out afresh.
    ClearCtrls();
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    // Recomputed on each build, so a change of screen mode takes effect on the next Enter.
    m_rowsPerPage = RowsPerPage(m_game->ScreenMode());
    if (PlaceCtrl(m_title, kTitle))
        m_title.SetTextEx("Additional worlds", STextAlign::kCentred, 2, kTitleColour, kShade);
    if (PlaceCtrl(m_description, kDescription))
        m_description.SetTextEx("Here you can enable, disable or physically delete the installed additional worlds.",
                                STextAlign::kLeft, 1, kTextColour, kShade);
    for (int i = 0; i < 4; ++i)
        if (PlaceCtrl(m_headers[i], kHeaderElements[i]))
            m_headers[i].SetTextEx(kHeaderTexts[i], STextAlign::kLeft, 1, kTextColour, kShade);

    const auto enabled = m_game->InterfaceSet<3>(SInterfaceRole::kWorldEnabledMark);
    const auto disabled = m_game->InterfaceSet<3>(SInterfaceRole::kWorldDisabledMark);
    const auto remove = m_game->InterfaceSet<3>(SInterfaceRole::kWorldDeleteButton);
    // All kMaxRows rows are placed whatever the world count; their texts stay empty until showPage
    // fills them.
    for (int r = 0; r < kMaxRows; ++r) {
        SWorldRow& row = m_rows[r];
        if (PlaceCtrl(row.name, kNames[r])) row.name.SetTextEx("", STextAlign::kLeft, 1, kRowColour, kShade);
        if (PlaceCtrl(row.type, kTypes[r])) row.type.SetTextEx("", STextAlign::kLeft, 1, kRowColour, kShade);
        if (PlaceCtrl(row.enabled, kEnabledMarks[r])) row.enabled.SetupPicture(enabled, kEnabledMarks[r], 0);
        if (PlaceCtrl(row.disabled, kDisabledMarks[r])) row.disabled.SetupPicture(disabled, kDisabledMarks[r], 0);
        if (PlaceCtrl(row.remove, kDeletes[r])) row.remove.SetupPicture(remove, kDeletes[r], 0);
    }
    if (PlaceCtrl(m_previousPage, kPreviousPage))
        m_previousPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kPreviousPageButton), kPreviousPage, 0);
    if (PlaceCtrl(m_nextPage, kNextPage))
        m_nextPage.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kNextPageButton), kNextPage, 0);
    if (PlaceCtrl(m_emptyText, kEmptyText))
        m_emptyText.SetTextEx("No other worlds are installed.", STextAlign::kCentred, 1, kTextColour, kShade);
    if (PlaceCtrl(m_back, kBack))
        m_back.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kBack, kActionUse);
    m_previousPage.Hide();
    m_nextPage.Hide();
    m_emptyText.Hide();
    SetDirty();
}

// Every row is hidden first, so rows past the last world on a short last page stay hidden.
void SStateAddWorlds::showPage(int page) {
    m_page = page;
    for (SWorldRow& row : m_rows)
        for (SCtrl* ctrl : ctrlsOf(row)) ctrl->Hide();
    const std::vector<SAddOnWorld>& worlds = m_game->Packages().AddOnWorlds();
    const int first = page * m_rowsPerPage;
    // Capped by both the page size and kMaxRows. For example, with 7 per page and 10 worlds, page
    // 1 starts at world 7 and fills rows 0 to 2.
    for (int r = 0; r < m_rowsPerPage && r < kMaxRows && first + r < int(worlds.size()); ++r) {
        const SAddOnWorld& world = worlds[size_t(first + r)];
        SWorldRow& row = m_rows[r];
        row.name.SetText(world.name.Text());
        row.type.SetText(world.official ? "Official" : "3rd party");
        // Only one of the two marks is shown, chosen by the world's enabled state.
        SCtrl* shown[] = {&row.name, &row.type, world.enabled ? &row.enabled : &row.disabled, &row.remove};
        for (SCtrl* ctrl : shown) ctrl->SetVisible(true);
    }
    m_previousPage.SetEnabled(page > 0);
    // Enabled only if a world lies past this page; for 10 worlds on page 1 with 7 per page, 10 >
    // 14 fails.
    m_nextPage.SetEnabled(int(worlds.size()) > first + m_rowsPerPage);
    SetDirty();
}

uint32_t SStateAddWorlds::OnCommand(uint32_t id) {
    switch (id) {
        case kBack:
            if (m_game->Services().sound) m_game->Services().sound->Play(m_game->Interface().sound1, 10);
            return kGoBack;
        case kPreviousPage:
            // The same bound as the button's enabled state, checked again so that a command cannot
            // page before the first page.
            if (m_page > 0) showPage(m_page - 1);
            return kStay;
        case kNextPage:
            // The same test as showPage's next-page enabling, so paging never goes past the last
            // world.
            if (worldCount() > (m_page + 1) * m_rowsPerPage) showPage(m_page + 1);
            return kStay;
        default: return kStay;
    }
}
