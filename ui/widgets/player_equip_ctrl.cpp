/*
 * Places and draws the paper doll. Each screen mode falls into one of four doll groups, and the
 * group picks both the side of a slot's square and a column of the place table. SetupSlots copies
 * the current mode's places into the per-slot offsets that OnPen and Draw read, so it must run
 * once the screen mode is known and before either of them. Draw blits the doll picture, then each
 * worn item shrunk to the group's size, then an overlay picture over the belt and the rings.
 * DollExtent works out the doll's reach from the same table.
 */
#include "ui/widgets/player_equip_ctrl.h"

#include <algorithm>

#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "ui/widgets/item_type_picture.h"

namespace {

// The doll's own grouping of the screen modes, each drawn at one slot size.
enum DollGroup { kLargeDoll, kSmallDoll, kTinyDoll, kMiddleDoll, kDollGroups };

// Large is tested before narrow and narrow before small, so a mode that answers to more than one
// takes the first match. A mode that is none of the three gets the middle doll.
DollGroup dollGroup(ScreenMode screenType) {
    if (IsLargeScreen(screenType)) return kLargeDoll;
    if (IsNarrowScreen(screenType)) return kTinyDoll;
    return IsSmallScreen(screenType) ? kSmallDoll : kMiddleDoll;
}

// Indexed by DollGroup, so the sizes must stay in the order large, small, tiny, middle. Draw's
// choice of blit follows the same order.
constexpr int kSlotSizes[kDollGroups] = {50, 30, 20, 40};

// Per slot 1..13, per group; the ammunition slot's row is never read.
constexpr SDollSlot kPlayerEquipCtrlPlaces[SPlayerEquipCtrl::kSlots][kDollGroups] = {
    {},
    {{85, 6}, {51, 3}, {33, 2}, {66, 4}},
    {{164, 66}, {99, 39}, {64, 25}, {128, 51}},
    {{8, 7}, {5, 4}, {3, 2}, {6, 5}},
    {{8, 66}, {5, 39}, {3, 25}, {6, 51}},
    {{164, 128}, {99, 77}, {64, 50}, {128, 100}},
    {{8, 128}, {5, 77}, {3, 50}, {6, 100}},
    {{85, 72}, {51, 43}, {33, 28}, {66, 56}},
    {{159, 198}, {96, 118}, {62, 77}, {124, 154}},
    {{11, 198}, {7, 118}, {4, 77}, {8, 154}},
    {{85, 125}, {51, 74}, {33, 48}, {66, 97}},
    {{85, 195}, {51, 116}, {33, 76}, {66, 152}},
    {},
    {{164, 7}, {99, 4}, {64, 2}, {128, 5}},
};

// The doll's overlays lie over the belt and the two rings.
int overlayAfter(uint32_t slot) {
    // The numbers are picture indices under the paper-doll role in Draw, where index 0 is the doll
    // itself. So 0 here means the slot has no overlay.
    switch (slot) {
        case kSlotBelt: return 1;
        case kSlotFirstRing: return 2;
        case kSlotSecondRing: return 3;
        default: return 0;
    }
}

}  // namespace

// A slot outside the table answers (0, 0) instead of reading past the array.
SDollSlot DollSlotPlace(ScreenMode screenType, uint32_t slot) {
    return slot < SPlayerEquipCtrl::kSlots ? kPlayerEquipCtrlPlaces[slot][dollGroup(screenType)] : SDollSlot{};
}

int DollSlotSize(ScreenMode screenType) { return kSlotSizes[dollGroup(screenType)]; }

// Takes the furthest right and bottom edge of any slot's square. In the large group the rightmost
// place x is 164 and the lowest y is 198, so with size 50 the extent is (214, 248). The empty
// ammunition row only adds (size, size), which never wins.
SDollSlot DollExtent(ScreenMode screenType) {
    const int size = DollSlotSize(screenType);
    SDollSlot extent;
    for (uint32_t slot = kSlotHelm; slot < SPlayerEquipCtrl::kSlots; ++slot) {
        const SDollSlot place = DollSlotPlace(screenType, slot);
        extent.x = std::max(extent.x, place.x + size);
        extent.y = std::max(extent.y, place.y + size);
    }
    return extent;
}

// Asks the game for the screen mode on each call, so the size follows a change of mode.
int SPlayerEquipCtrl::SlotSize() const { return DollSlotSize(m_game->ScreenMode()); }

void SPlayerEquipCtrl::SetupSlots() {
    // Starts at 0, so the unused index 0 and the ammunition slot also get the (0, 0) entries of
    // their empty rows.
    for (uint32_t slot = 0; slot < kSlots; ++slot) {
        const SDollSlot place = DollSlotPlace(m_game->ScreenMode(), slot);
        m_slotX[slot] = place.x;
        m_slotY[slot] = place.y;
    }
    m_selectedSlot = 0;
}

uint32_t SPlayerEquipCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    // Only the press itself counts: a drag, or a move with the stylus up, returns 0 and keeps the
    // choice.
    if (down == 0 || drag != 0) return 0;
    const int size = SlotSize();
    for (uint32_t slot = kSlotHelm; slot < kSlots; ++slot) {
        if (slot == kSlotAmmunition) continue;
        // Offsets are relative to the control, so the control's own position is added to get
        // screen coordinates.
        const int left = m_x + m_slotX[slot], top = m_y + m_slotY[slot];
        // Bounds are half-open: a square at left 85 with size 50 covers x 85 to 134.
        if (x >= left && x < left + size && y >= top && y < top + size) {
            m_selectedSlot = slot;
            return m_id;
        }
    }
    return 0;
}

void SPlayerEquipCtrl::Draw() {
    // Screens of one class share the doll's pictures, drawn for the class's roomiest doll; where the
    // doll's place is smaller (the 240x240 screen), the doll shrinks into it and each overlay keeps
    // the middle of its picture, so that neither covers the controls and text beside the doll.
    if (const SPictureEntry* doll = m_game->InterfacePicture(SInterfaceRole::kPaperDoll, 0)) {
        // The doll is scaled into the control only when it is larger in either direction.
        // Otherwise it is drawn at its own size from the top left.
        if (doll->picture.Width() > m_w || doll->picture.Height() > m_h)
            m_display->BlitScaled(*doll, m_x, m_y, m_w, m_h);
        else
            m_display->BlitOpaque(*doll, m_x, m_y);
    }
    const int size = SlotSize();
    const DollGroup group = dollGroup(m_game->ScreenMode());
    for (uint32_t slot = kSlotHelm; slot < kSlots; ++slot) {
        // The ammunition slot is passed over without asking the player for an item.
        const SItem* item = slot == kSlotAmmunition ? nullptr : m_game->Player().EquippedItem(slot);
        if (item == nullptr || item->m_type == nullptr) continue;
        const int x = m_x + m_slotX[slot], y = m_y + m_slotY[slot];
        if (const SPictureEntry* picture = ItemTypePicture(*m_game, *item->m_type)) {
            const SPaletteEntry* palette = ItemTypePalette(*m_game, *item->m_type);
            // Each blit matches the group's entry in kSlotSizes: full size for the large doll,
            // then 30, 20 and 40 pixels.
            switch (group) {
                case kLargeDoll: m_display->BlitOpaquePal(*picture, palette, x, y); break;
                case kSmallDoll: m_display->BlitShrink30(*picture, palette, x, y); break;
                case kTinyDoll: m_display->BlitShrink20(*picture, palette, x, y); break;
                default: m_display->BlitShrink40(*picture, palette, x, y); break;
            }
        }
        // The overlay is drawn after the slot's item, so it lies on top of it.
        const int overlay = overlayAfter(slot);
        const SPictureEntry* cover = overlay ? m_game->InterfacePicture(SInterfaceRole::kPaperDoll, overlay) : nullptr;
        if (!cover) continue;
        // The overlay is cut to the middle of its picture. A 64-pixel-wide cover on a 50-pixel
        // slot gives spareX 7, so columns 7 to 56 are drawn at the slot's corner. A cover no
        // larger than the slot is drawn whole.
        const int spareX = std::max(0, cover->picture.Width() - size) / 2;
        const int spareY = std::max(0, cover->picture.Height() - size) / 2;
        m_display->BlitKeyedRect(*cover, x, y, spareX, spareY, cover->picture.Width() - 2 * spareX,
                                 cover->picture.Height() - 2 * spareY);
    }
}
