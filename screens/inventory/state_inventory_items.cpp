// The inventory's items page: the grid of the pack or the container with its category tabs and
// page arrows, the paper doll, the description panel that also shows the page's status messages,
// and the commands of its buttons.
#include "data/items/effect_wand_pricing.h"
#include "data/items/item_classes.h"
#include "data/player/player.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "screens/inventory/item_grid_geometry.h"
#include "screens/inventory/item_page_rules.h"
#include "screens/inventory/state_inventory.h"
#include "screens/list_paging.h"
#include "ui/colour_word.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kInventoryItemsBodyColour = kLightGrey;
constexpr uint32_t kEnchantedColour = kEnchantedBlue;
constexpr uint32_t kSpecialColour = kValueYellow;
// Bit of the item type's flags that draws the title in the special colour, by the fourth argument
// of SetText in RefreshItems.
constexpr uint8_t kTypeSpecial = 4;
constexpr uint32_t kTakeAllInk = kLightGrey;
constexpr uint32_t kTakeAllShade = kDarkGrey;
// One label per category tab; the tab's index is the value of m_pages.itemFilter, and tab 0 lists
// every item.
constexpr const char* kCategoryNames[SStateInventory::kCategoryTabs] = {"All", "Wpn", "Arm", "Acc", "Bk",
                                                                        "Alc", "Pot", "Mag", "Etc"};

// Set 1 is the small frame set, set 2 the large one, and any other value the picture frame set.
SFrameSet pictureSet(const SGameData& game, uint32_t set) {
    switch (set) {
        case 1: return game.InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
        case 2: return game.InterfaceSet<9>(SInterfaceRole::kLargeFrameSet);
        default: return game.InterfaceSet<9>(SInterfaceRole::kPictureFrameSet);
    }
}

// In these modes the description body is fetched even in compact view (see RefreshItems).
bool showsBodyInCompactView(ScreenMode mode) {
    return mode == ScreenMode::k640x480 || mode == ScreenMode::k800x480 || mode == ScreenMode::k800x600 ||
           mode == ScreenMode::k640x240;
}
// In these modes the wide description stays at the info panel's own place instead of taking the
// doll's.
bool panelKeepsItsPlace(ScreenMode mode) { return IsOneColumnScreen(mode) || mode == ScreenMode::k640x240; }

// Which use picture an item shows, by the order of the use buttons' pictures; -1 for none.
int useKind(uint8_t itemClass, uint8_t subtype) {
    // The kind picks the use button's picture pair: kind k shows pictures 2k and 2k+1 of the role,
    // so alchemy, kind 2, shows pictures 4 and 5.
    if (itemClass == kItemBook && subtype == kBookSubtypeBook) return 0;
    if (itemClass == kItemMagic && subtype == kMagicSpellbook) return 0;
    if (itemClass == kItemBook && (subtype == 2 || subtype == 3)) return 1;
    if (itemClass == kItemAlchemy) return 2;
    if (itemClass == kItemRepair) return 3;
    return -1;
}

}  // namespace

// The container is shown only in container view and when there is one; otherwise the player's pack
// is shown.
const SItemList* SStateInventory::ShownList() const {
    return m_containerView && m_container ? m_container : &m_game->Player().Pack();
}

void SStateInventory::LayoutItemsPage() {
    const ScreenMode mode = m_game->ScreenMode();
    const bool small = IsSmallScreen(mode);
    // PlaceCtrl tells whether the layout has the element, and a control is set up only then; the
    // doll frame takes the large set in the two Unpicked modes, the small one otherwise.
    if (PlaceCtrl(m_dollFrame, kDollFrame))
        m_dollFrame.Setup(pictureSet(*m_game, mode == ScreenMode::kUnpicked3 || mode == ScreenMode::kUnpicked4 ? 2 : 1),
                          0, 0, SBorderSides::kAll);
    // The grid and info frames take the small set on small screens, the large one elsewhere.
    for (auto [frame, element] : {std::pair{&m_gridFrame, kGridFrame}, std::pair{&m_infoFrame, kInfoFrame}})
        if (PlaceCtrl(*frame, element)) frame->Setup(pictureSet(*m_game, small ? 1 : 2), 0, 0, SBorderSides::kAll);

    if (PlaceCtrl(m_grid, kItemGrid)) {
        const SItemGridGeometry grid = ItemGridGeometry(mode);
        const SFrameSet frames = pictureSet(*m_game, grid.pictureSet);
        m_grid.Setup(frames, frames, grid.cellW, grid.cellH, grid.columns, grid.rows, grid.frameFlags, 10, 0);
    }
    if (PlaceCtrl(m_doll, kPaperDoll)) m_doll.SetupSlots();
    if (PlaceCtrl(m_info, kInfoPanel)) {
        m_info.Setup(1, kWhite, kInventoryItemsBodyColour, 0, 0, 2, 2, kEnchantedColour, kSpecialColour);
        m_info.m_titleTwoLines = IsLargeScreen(mode) ? 1 : 0;
        m_info.SetText("", "", 0, 0);
    }
    // Each view button has its normal and pressed picture.
    const auto views = m_game->InterfaceSet<4>(SInterfaceRole::kViewButtons);
    placeButton(m_descriptionView, kDescriptionView, {views[0], views[1], nullptr});
    placeButton(m_compactView, kCompactView, {views[2], views[3], nullptr});
    placeButton(m_textUp, kTextUp, m_game->InterfaceSet<3>(SInterfaceRole::kUpArrowButton));
    placeButton(m_textDown, kTextDown, m_game->InterfaceSet<3>(SInterfaceRole::kDownArrowButton));
    LayoutInfoPanel();
    placeButton(m_previousPage, kPreviousPage, m_game->InterfaceSet<3>(SInterfaceRole::kPreviousPageButton));
    placeButton(m_nextPage, kNextPage, m_game->InterfaceSet<3>(SInterfaceRole::kNextPageButton));
    placeButton(m_take, kTake, m_game->InterfaceSet<3>(SInterfaceRole::kTakeButton));
    placeButton(m_drop, kDrop, m_game->InterfaceSet<3>(SInterfaceRole::kDropButton));
    // A screen without a container has nowhere to drop to and nothing to take from.
    if (m_container == nullptr) {
        m_take.Hide();
        m_drop.Hide();
    }
    // Use and Take all share the kUse element: Take all is seen only in container view, where
    // UpdateUseButton never shows Use, so the two are never seen together.
    if (PlaceCtrl(m_use, kUse)) m_use.Hide();
    if (PlaceCtrl(m_takeAll, kUse)) {
        m_takeAll.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                           m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), "ALL", kTakeAll, 1, kTakeAllInk,
                           kTakeAllShade, kWhite, kTakeAllShade, 0);
        m_takeAll.SetVisible(m_containerView != 0);
    }
    const SPictureSet tabs = m_game->InterfaceSet<3>(SInterfaceRole::kInventoryCategoryTab);
    for (int tab = 0; tab < kCategoryTabs; ++tab) {
        SButtonCtrl& button = m_categoryTabs[tab];
        // A tab's command is kFirstCategoryTab plus its index; a tab the layout lacks is skipped.
        if (!PlaceCtrl(button, kFirstCategoryTab + uint32_t(tab))) continue;
        button.SetupText(tabs, kCategoryNames[tab], kFirstCategoryTab + uint32_t(tab), 0);
        button.m_hasDisabledPicture = 1;
    }
    UpdateCategoryTabs();
    // The hand question goes into m_handText and m_handChooser, with Left and Right as its
    // buttons.
    ShowMessageBox(*m_game, "On left or right hand?", SDialogMessage::kLeft | SDialogMessage::kRight, m_handText,
                   m_handChooser, this);
}

uint32_t SStateInventory::OnItemsCommand(uint32_t id) {
    // A tab's command sets the filter and refills the grid from its first entry.
    if (id >= kFirstCategoryTab && id < kFirstCategoryTab + kCategoryTabs) {
        playSound(kConfirmSound);
        SetCategory(id);
        return kStay;
    }
    switch (id) {
        case kItemGrid: OnItemTapped(); break;
        case kTake: PickUpItem(); break;
        case kTakeAll: PickUpAll(); break;
        case kDrop: DropItem(); break;
        case kPaperDoll:
            playSound(kClickSound);
            OnEquipSlot();
            break;
        case kUse:
            playSound(kClickSound);
            UseItem();
            break;
        case kNextPage:
        case kPreviousPage:
            // After a page turn the arrows follow the new first entry, the grid is drawn again,
            // and the panel follows the selection.
            if (id == kNextPage)
                m_grid.NextPage();
            else
                m_grid.PrevPage();
            UpdatePageArrows();
            m_grid.SetDirty();
            RefreshItems();
            playSound(kClickSound);
            break;
        case kCompactView:
        case kDescriptionView:
            // Only the description button turns on the description view; LayoutInfoPanel then
            // moves the panel and swaps the two buttons.
            m_pages.descriptionView = id == kDescriptionView ? 1 : 0;
            playSound(kClickSound);
            LayoutInfoPanel();
            SetDirty();
            break;
        case kTextUp:
        case kTextDown:
            playSound(kClickSound);
            textArrows().Turn(m_info, id);
            // The panel's text lies on the page's own background: the page repaints under it, so
            // that the page left leaves no letters behind.
            SetDirty();
            break;
        default: break;
    }
    return kStay;
}

void SStateInventory::refillGrid(bool keepSelection) {
    // The selection and the first shown entry are kept before Fill rebuilds the grid.
    const int selected = m_grid.m_selected, first = m_grid.m_first;
    const SEffectWandPricing wands(m_game->EffectLookups());
    m_grid.Fill(*ShownList(), m_pages.itemFilter, std::nullopt, wands);
    if (m_grid.EntryCount() > 0) {
        // Without keepSelection, or with no selection before, the first entry is selected; an
        // empty list selects nothing.
        m_grid.Select(keepSelection && selected >= 0 ? selected : 0);
        if (keepSelection) {
            // The page stays where it was as long as it still shows the selection.
            const int pageSize = int(m_grid.m_columns * m_grid.m_rows);
            // With 5 columns and 4 rows a page holds 20; first 20 and selection 25 keep the page
            // at 20, but a selection outside 20 to 39 leaves the page where Select put it.
            if (first <= m_grid.m_selected && m_grid.m_selected < first + pageSize) m_grid.m_first = first;
        }
    }
    m_grid.SetDirty();
}

void SStateInventory::afterGridChange() {
    UpdatePageArrows();
    UpdateCategoryTabs();
    RefreshItems();
    // Forgets the last tap, so that the next tap after a refill never counts as a double tap.
    m_lastTapIndex = -1;
}

void SStateInventory::ReloadItemList(bool keepSelection) {
    refillGrid(keepSelection);
    afterGridChange();
}

void SStateInventory::SetCategory(uint32_t commandId) {
    // An id outside the tab range falls back to filter 0, all items; kFirstCategoryTab + 3 gives
    // filter 3, "Acc".
    m_pages.itemFilter = commandId >= kFirstCategoryTab && commandId < kFirstCategoryTab + kCategoryTabs
                             ? commandId - kFirstCategoryTab
                             : 0;
    refillGrid(false);
    afterGridChange();
}

void SStateInventory::UpdatePageArrows() {
    // Paging runs on the first shown entry, the page size (columns times rows) and the entry
    // count.
    const SListPaging paging{m_grid.m_first, int32_t(m_grid.m_columns * m_grid.m_rows), m_grid.EntryCount()};
    m_previousPage.SetEnabled(paging.CanPageUp());
    m_nextPage.SetEnabled(paging.CanPageDown());
}

// The second argument tells the arrows whether the panel is in its wide form.
void SStateInventory::UpdateTextArrows() { textArrows().Update(m_info, m_pages.descriptionView || m_containerView); }

void SStateInventory::UpdateCategoryTabs() {
    // The initializer sets only element 0; the others start false, and a tab is lit as soon as one
    // listed item falls in its category.
    bool present[kCategoryTabs] = {true};
    const SItemList& list = *ShownList();
    for (int i = 0; i < list.Count(); ++i)
        if (const SItem* item = list.At(i); item && item->m_type) present[CategoryTabOf(item->m_type->m_class)] = true;
    present[0] = true;
    for (uint32_t tab = 0; tab < uint32_t(kCategoryTabs); ++tab) {
        SButtonCtrl& button = m_categoryTabs[tab];
        button.SetEnabled(present[tab]);
        // A filter whose tab is disabled shows no tab checked.
        button.SetChecked(present[tab] && tab == m_pages.itemFilter);
    }
}

void SStateInventory::UpdateUseButton() {
    const SItemEntry* entry = SelectedEntry();
    // In container view no use is offered at all.
    const int kind = entry && !m_containerView ? useKind(entry->kind, entry->subkind) : -1;
    if (kind < 0) {
        if (m_use.IsShown()) m_use.Hide();
        return;
    }
    m_use.SetupPicture({m_game->InterfacePicture(SInterfaceRole::kUseButtons, 2 * kind),
                        m_game->InterfacePicture(SInterfaceRole::kUseButtons, 2 * kind + 1), nullptr},
                       kUse, 0);
    m_use.SetVisible(true);
}

void SStateInventory::LayoutInfoPanel() {
    const ScreenMode mode = m_game->ScreenMode();
    const bool large = IsLargeScreen(mode);
    const bool wide = m_pages.descriptionView || m_containerView;
    // The panel's page goes back to 0, and both controls are placed anew at their layout
    // rectangles, so that switching views again never moves the panel twice.
    m_info.m_page = 0;
    m_info.m_titleFont = wide && large ? 2 : 1;
    PlaceCtrl(m_info, kInfoPanel);
    PlaceCtrl(m_doll, kPaperDoll);
    if (!wide) {
        // In compact view a one-column screen hides the panel, and the description button is
        // offered.
        if (IsOneColumnScreen(mode)) m_info.Hide();
        m_descriptionView.SetVisible(true);
        m_compactView.Hide();
    } else {
        if (!panelKeepsItsPlace(mode) && m_doll.m_w > 0) {
            // The description takes the doll's place, and reaches down to the panel's bottom where
            // the panel stands beside the doll; under it, the buttons between them stay clear.
            const bool beside = m_info.m_x >= m_doll.m_x + m_doll.m_w || m_info.m_x + m_info.m_w <= m_doll.m_x;
            const int bottom = beside ? m_info.m_y + m_info.m_h : m_doll.m_y + m_doll.m_h;
            m_info.SetRect(m_doll.m_x, m_doll.m_y, m_doll.m_w, uint16_t(std::max(bottom - m_doll.m_y, 0)));
        }
        textArrows().EndPanelAbove(m_info);
        // On 640x240 the doll stays seen, since the panel keeps its own place there.
        if (mode != ScreenMode::k640x240) m_doll.Hide();
        m_descriptionView.Hide();
        m_compactView.SetVisible(true);
    }
    RefreshItems();
}

void SStateInventory::RefreshItems() {
    const SItemEntry* entry = SelectedEntry();
    // With no selection, or a selection without a type, the panel is emptied.
    if (entry == nullptr || entry->type == nullptr) {
        m_info.SetText("", "", 0, 0);
    } else {
        const SItemType& type = *entry->type;
        const ScreenMode mode = m_game->ScreenMode();
        SString title, body;
        type.GetDisplayName(entry->item, title, false, m_game->Tables().spells);
        // The body is fetched only in wide form or in the modes that show it in compact view; the
        // title always shows.
        if (m_pages.descriptionView || m_containerView || showsBodyInCompactView(mode)) {
            type.GetDescription(entry->item, m_game->EffectLookups(), m_game->Player(), mode,
                                m_pages.descriptionView != 0, body);
            ToDigitGlyphs(body);
        }
        const bool wearable = type.m_class >= kItemWeapon && type.m_class <= kItemAccessory;
        // Only weapons through accessories can be drawn as enchanted, and only when the item has
        // effects.
        const bool enchanted = wearable && type.EffectsOf(entry->item) != nullptr;
        m_info.SetText(title.Text(), body.Text(), enchanted ? 1 : 0, (type.m_flags & kTypeSpecial) ? 1 : 0);
        if (IsSmallScreen(mode)) {
            m_descriptionView.SetDirty();
            m_compactView.SetDirty();
        }
    }
    m_info.SetDirty();
    UpdateUseButton();
    UpdateTextArrows();
    SetDirty();
}

// A status message stands in the body with an empty title; the timer starts at the current tick.
void SStateInventory::ShowStatus(const char* text) {
    m_info.SetText("", text, 0, 0);
    m_info.SetDirty();
    UpdateTextArrows();
    SetDirty();
    m_statusTimer.Start(platform::TickCount());
}

void SStateInventory::OnItemTapped() {
    // In pack view a tap that asks to equip goes to EquipOrRemove and counts as no tap.
    if (!m_containerView && m_grid.m_equipRequest) {
        EquipOrRemove();
        return;
    }
    const int index = m_grid.m_selected;
    const uint32_t now = platform::TickCount();
    // Unsigned subtraction gives the right gap even when the tick count wraps.
    const uint32_t since = now - m_lastTapTick;
    // The use key on a lit item does what a double tap does: drink, read, take. Only the key asks
    // for a use; a tap asks nothing of the kind.
    const bool useKey = m_grid.m_useRequest != 0 && index >= 0;
    // A double tap is a second tap on the same entry at least 1 and at most kDoubleTapMs ticks
    // after the first: taps at ticks 1000 and 1200 are a double tap when kDoubleTapMs is 200 or
    // more.
    if (useKey || (index >= 0 && index == m_lastTapIndex && since >= 1 && since <= kDoubleTapMs)) {
        // The last tap is forgotten, so that a third tap starts a new pair.
        m_lastTapIndex = -1;
        if (m_containerView)
            PickUpItem();
        else
            UseItem();
        return;
    }
    playSound(kClickSound);
    m_lastTapIndex = index;
    m_lastTapTick = now;
    // A single tap only selects: the panel shows the tapped item.
    RefreshItems();
}

void SStateInventory::OnEquipSlot() {
    const SItem* worn = m_game->Player().EquippedItem(m_doll.m_selectedSlot);
    // An empty slot, or an item without a type, does nothing.
    if (worn == nullptr || worn->m_type == nullptr) return;
    // The filter switches to the worn item's tab before the item is looked up, so that the grid
    // holds it.
    SetCategory(kFirstCategoryTab + DollTabOf(worn->m_type->m_class));
    m_grid.SelectItem(worn);
    RefreshItems();
}

void SStateInventory::OnToolDialogClosed() {
    closeChildDialog();
    // The grid is refilled, keeping the selection where it still can.
    ReloadItemList(true);
}

void SStateInventory::closeChildDialog() {
    // With no child and a page below kReading there is nothing to close; otherwise the items page
    // comes back and the pen gate is reset.
    if (m_child == nullptr && m_pages.page < SInventoryPages::kReading) return;
    m_pages.page = SInventoryPages::kItems;
    Reopen();
    ResetPenGate();
}
