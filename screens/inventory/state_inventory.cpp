/*
 * Runs the inventory screen state. It owns the frame, tab and page controls, the reader, alchemy,
 * repair and hand-choice tools, and the character, skills, quests and spells pages; m_pages
 * records the page, sub-page and filters shown. Enter reads the container, its object and its map
 * from the entry words, resets to the Items page and builds everything through Refresh. Each tab
 * press calls Refresh, which drops pending skill raises, picks the layout, rebuilds the page and
 * status and keeps the focus ring. Close, toMainMenu and Leave each tell the host the container
 * closed at most once, and only m_pages is saved and loaded.
 */
#include "screens/inventory/state_inventory.h"

#include <algorithm>

#include "data/player/player.h"
#include "engine/audio/sound_names.h"
#include "engine/base/archive.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "platform/clock.h"
#include "screens/inventory/inventory_status.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"

namespace {

constexpr uint32_t kStatusColour = kLightGrey;
constexpr uint32_t kFill = SBorderSides::kFill;

// The frames' sides by screen type.
uint32_t statusFrameSides(ScreenMode type) {
    switch (type) {
        case ScreenMode::kUnpicked2:
        case ScreenMode::kUnpicked3:
        case ScreenMode::kUnpicked5:
        case ScreenMode::k240x320:
        // Side value 2 for the small modes, 5 for the larger ones listed, and 1 for any other
        // mode; placeFrame adds kFill.
        case ScreenMode::k240x240: return 2;
        case ScreenMode::k640x480:
        case ScreenMode::k480x640:
        case ScreenMode::k480x480:
        case ScreenMode::k800x480:
        case ScreenMode::k800x600:
        case ScreenMode::k640x240: return 5;
        default: return 1;
    }
}

}  // namespace

// m_host starts at the play-screen host, and every host call goes through the pointer.
SStateInventory::SStateInventory() { m_host = &m_playHost; }

void SStateInventory::Init(SGameData* game) {
    SState::Init(game);
    m_playHost.Attach(game);
    game->SaveNames().SetInventory(this);
    SCtrl* ctrls[] = {
        &m_pageFrame,   &m_statusFrame, &m_secondFrame, &m_status,       &m_mainMenu, &m_close, &m_controlsFrame,
        &m_dollFrame,   &m_gridFrame,   &m_infoFrame,   &m_grid,         &m_doll,     &m_info,  &m_descriptionView,
        &m_compactView, &m_textUp,      &m_textDown,    &m_previousPage, &m_nextPage, &m_take,  &m_drop,
        &m_use,         &m_takeAll,     &m_focus};
    // The frame controls are attached before the pages and tools are initialised.
    for (SCtrl* ctrl : ctrls) ctrl->Attach(this);
    for (SButtonCtrl& tab : m_pageTabButtons) tab.Attach(this);
    for (SButtonCtrl& tab : m_categoryTabs) tab.Attach(this);
    // The pages hold many short rows side by side: the arrows walk them as they read.
    m_focus.m_walkRows = true;
    m_reader.Init(game);
    m_alchemy.Init(game);
    m_repair.Init(game);
    m_handChooser.Init(game);
    m_characterHeader.Attach(this);
    m_characterPage.Attach(this);
    m_skillsPage.Attach(this);
    m_characterLists.Attach(this);
    m_questsPage.Attach(this);
    m_spellsPage.Attach(this);
    m_faceSelect.Init(game);
    m_nameEntry.Init(game);
    m_sheetMessage.Init(game);
}

void SStateInventory::playSound(const char* name) { m_game->PlaySound(name, 10); }

void SStateInventory::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    const SContainerEntry entry = SContainerEntry::From(Words());
    m_container = entry.container;
    m_containerObject = entry.object;
    m_map = entry.map;
    // Without a container there is nothing but the pack to show.
    m_containerView = entry.view == SContainerEntry::kContainerView && m_container ? 1 : 0;
    // Each entry resets to Items with all filters cleared; RebuildPages resets the spell school on
    // each visit.
    m_pages.page = SInventoryPages::kItems;
    m_pages.subPage = 0;
    m_pages.itemFilter = 0;
    m_pages.effectsFilter = 0;
    m_pages.questFilter = 0;
    m_statusTimer = SStatusTimer();
    SetPos(0, 0);
    SetBackgroundBitmap(m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
    // Refresh reads the page just reset, so it must follow the resets above.
    Refresh();
    m_focus.Install();
    // The focus goes to the grid only when the items page showed it.
    if (m_grid.IsShown()) m_focus.FocusOn(m_grid);
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

void SStateInventory::Leave() {
    // The main menu's Continue drops the kept inventory without closing it: what was taken from a
    // pile still lay drawn at the player's feet, and the pile's scripts never heard of it.
    tellContainerClosed();
    // The container is told first, then any open child dialog is closed.
    closeChildDialog();
    SState::Leave();
}

void SStateInventory::Refresh() {
    ForgetPendingRaises();
    ClearCtrls();
    const uint32_t page = m_pages.page;
    // Pages numbered below kPortraitChoice set a layout, and the later pages keep the layout
    // already in place. Any page below it that is not Items, Quests or Spells takes a character
    // layout by sub-page, clamped to kLastSubPage.
    if (page < SInventoryPages::kPortraitChoice) {
        const uint32_t layout = page == SInventoryPages::kItems    ? kItemsLayout
                                : page == SInventoryPages::kQuests ? kQuestsLayout
                                : page == SInventoryPages::kSpells
                                    ? kSpellsLayout
                                    : kCharacterLayouts[std::min(m_pages.subPage, SInventoryPages::kLastSubPage)];
        SetLayout(layout);
    }
    RebuildPages();
    UpdateStatus();
    // The item list reloads only on the items page: with false here, and with true from OnTick's
    // status timer.
    if (page == SInventoryPages::kItems) ReloadItemList(false);
    // The tab index equals the page number, so pages 4 and up check no tab.
    for (uint32_t tab = 0; tab < 4; ++tab) m_pageTabButtons[tab].SetChecked(tab == page);
    // The ring stays on the tab or button that rebuilt the page.
    m_focus.Reinstall();
    SetDirty();
}

void SStateInventory::RebuildPages() {
    placeFrame();
    switch (m_pages.page) {
        case SInventoryPages::kItems: LayoutItemsPage(); break;
        case SInventoryPages::kCharacter: LayoutCharacterPage(); break;
        case SInventoryPages::kQuests: m_questsPage.Build(*this, *m_game, m_pages.questFilter); break;
        case SInventoryPages::kSpells:
            // Every visit starts at the first school.
            m_pages.spellSchool = SInventoryPages::kFirstSchool;
            m_spellsPage.Build(*this, *m_game);
            break;
        default: break;
    }
}

void SStateInventory::placeButton(SButtonCtrl& button, uint32_t element, const SPictureSet& pictures) {
    // A button is set up only when placed, and its command is its layout element.
    if (PlaceCtrl(button, element)) button.SetupPicture(pictures, element, 0);
}

void SStateInventory::placeFrame() {
    const ScreenMode type = m_game->ScreenMode();
    const bool small = IsSmallScreen(type);
    const SFrameSet smallSet = m_game->InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
    const SFrameSet largeSet = m_game->InterfaceSet<9>(SInterfaceRole::kLargeFrameSet);
    // The page frame uses the small set on small screens and the large set otherwise.
    if (PlaceCtrl(m_pageFrame, kPageFrame)) m_pageFrame.Setup(small ? smallSet : largeSet, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_statusFrame, kStatusFrame))
        m_statusFrame.Setup(IsLargeScreen(type) ? largeSet : smallSet, 0, 0, statusFrameSides(type) | kFill);
    if (PlaceCtrl(m_secondFrame, kSecondFrame))
        m_secondFrame.Setup(IsLargeScreen(type) ? largeSet : smallSet, 0, 0, type == ScreenMode::kUnpicked3 ? 4 : 2);
    if (PlaceCtrl(m_status, kStatusText)) m_status.SetTextEx("", 18, 1, kStatusColour, 0);
    constexpr const char* kTabNames[4] = {"Items", "Char", "Quests", "Spells"};
    const SPictureSet tabs = m_game->InterfaceSet<3>(SInterfaceRole::kInventoryPageTab);
    for (uint32_t tab = 0; tab < 4; ++tab)
        if (PlaceCtrl(m_pageTabButtons[tab], kPageTabs[tab]))
            m_pageTabButtons[tab].SetupText(tabs, kTabNames[tab], kPageTabs[tab], 0);
    placeButton(m_mainMenu, kMainMenu, m_game->InterfaceSet<3>(SInterfaceRole::kInventoryMenuButton));
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(m_game->InterfaceSet<3>(SInterfaceRole::kCloseButton), kClose, kActionRefuse);
    // The large set is used only on kUnpicked1, kUnpicked3 and kUnpicked4.
    const bool smallControls =
        !(type == ScreenMode::kUnpicked1 || type == ScreenMode::kUnpicked3 || type == ScreenMode::kUnpicked4);
    if (PlaceCtrl(m_controlsFrame, kControlsFrame))
        m_controlsFrame.Setup(
            smallControls ? smallSet : largeSet, 0, 0,
            type == ScreenMode::kUnpicked2 || type == ScreenMode::kUnpicked3 || IsOneColumnScreen(type) ? 4 : 2);
}

void SStateInventory::UpdateStatus() {
    const SPlayer& player = m_game->Player();
    SString text;
    // The status line is formatted for the screen mode from the gold, the carried weight and the
    // carry capacity.
    FormatInventoryStatus(m_game->ScreenMode(), player.Gold(), player.SumItemWeights(), CarryCapacity(player), text);
    ToDigitGlyphs(text);
    m_status.SetText(text.Text());
    m_status.Layout();
    m_status.SetDirty();
    // The frame around the status is redrawn with the new text.
    m_statusFrame.SetDirty();
}

uint32_t SStateInventory::OnTick(uint32_t arg) {
    // An expired status timer reloads the list only while the items page shows; on other pages it
    // is ignored, and the base tick runs either way.
    if (m_statusTimer.Expired(platform::TickCount()) && m_pages.page == SInventoryPages::kItems) ReloadItemList(true);
    return SDialog::OnTick(arg);
}

uint32_t SStateInventory::OnCommand(uint32_t id) {
    const uint32_t page = m_pages.page;
    // A tab command maps to page id - kItemsTab, the same index as the tab it checks; the Items
    // tab also resets the item filter.
    if (id >= kItemsTab && id <= kSpellsTab) {
        playSound(kConfirmSound);
        if (id == kItemsTab) m_pages.itemFilter = 0;
        m_pages.page = id - kItemsTab;
        Refresh();
        return kStay;
    }
    if (id == kMainMenu) return toMainMenu();
    if (id == kClose) return closeScreen();
    // The character page, portrait choice and name entry share one handler. Quests and Spells
    // write their filter or school into m_pages, so a later Refresh or save keeps it.
    switch (page) {
        case SInventoryPages::kItems: return OnItemsCommand(id);
        case SInventoryPages::kCharacter:
        case SInventoryPages::kPortraitChoice:
        case SInventoryPages::kNameEntry: return OnCharacterPageCommand(id);
        case SInventoryPages::kQuests: m_questsPage.OnCommand(id, m_pages.questFilter); return kStay;
        case SInventoryPages::kSpells: m_spellsPage.OnCommand(id, m_pages.spellSchool); return kStay;
        case SInventoryPages::kReading:
            // The reader returns through kReadingClosed, while alchemy and repair return through
            // kToolDialogClosed.
            if (id == kReadingClosed) OnToolDialogClosed();
            return kStay;
        case SInventoryPages::kAlchemy:
        case SInventoryPages::kRepair:
            if (id == kToolDialogClosed) OnToolDialogClosed();
            return kStay;
        case SInventoryPages::kHandQuestion: OnHandChosen(id); return kStay;
        default: return kStay;
    }
}

uint32_t SStateInventory::OnKey(uint32_t key) {
    // The key that opened the pack puts it away, as Close does.
    if (key == kActionPack && m_child == nullptr) return OnCommand(kClose);
    // Any other key, and the pack key while a child dialog is open, goes to the base state.
    return SState::OnKey(key);
}

uint32_t SStateInventory::toMainMenu() {
    ForgetPendingRaises();
    m_host->StopAmbientSounds();
    playSound(kConfirmSound);
    // The state is marked kept and the entry words are zeroed before switching to the main menu;
    // the container is not told here, because Leave does it.
    m_keep = 1;
    for (uintptr_t& word : m_param) word = 0;
    return kMainMenuScreen;
}

uint32_t SStateInventory::closeScreen() {
    ForgetPendingRaises();
    playSound(kBagCloseSound);
    // The container is told before the load check, and the warning is queued with the host so that
    // it shows after going back.
    tellContainerClosed();
    const SPlayer& player = m_game->Player();
    const SLoadWarning warning = LoadWarningFor(player.SumItemWeights(), CarryCapacity(player));
    if (warning != SLoadWarning::kNone) m_host->QueueMessage(LoadWarningText(warning), SDialogMessage::kOk, "");
    return kGoBack;
}

void SStateInventory::tellContainerClosed() {
    if (m_container == nullptr) return;
    m_host->ContainerClosed(m_map, m_containerObject, *m_container);
    // Cleared so that a Leave after Close does not tell the host a second time.
    m_container = nullptr;
}

void SStateInventory::SerializeUiForSave(SArchive& archive, int) { m_pages.Serialize(archive); }

bool SStateInventory::SerializeUiForLoad(SArchive& archive, int, SReadError& fault) {
    // Reads straight into the live page record.
    return m_pages.Read(archive, fault);
}

bool SStateInventory::CheckUiRecord(SArchive& archive, int, SReadError& fault) const {
    // Reads into a throwaway record only to check it; the state's own pages stay untouched.
    SInventoryPages pages;
    return pages.Read(archive, fault);
}
