/*
 * Fills the record fields that many map-object classes share: the primitive kind of a cross
 * picture, pictures with their palette slots, a lit object's light, and pictures fixed to a wall
 * side.
 */
#include "data/map_objects/draw_records.h"

#include "data/map_objects/map_object_type.h"
#include "data/maps/map_cell.h"
#include "engine/packages/resource_cache.h"

namespace {

constexpr uint8_t kExtraAlongY = 0x01;

}  // namespace

void SetCrossPicture(SObjectTypeRecord& record, const SMapCell& cell, uint16_t drawCode) {
    const bool alongY = (cell.centreExtra & kExtraAlongY) != 0;
    record.m_kind = alongY ? SObjectTypeRecord::kCrossPicture | SObjectTypeRecord::kAlongY
                           : SObjectTypeRecord::kCrossPicture;
    // The y draw code is always the one after the x code.
    record.m_drawCode = alongY ? drawCode + 1 : drawCode;
}

uint16_t PaletteSlot(const SPaletteEntry* palette) { return palette ? palette->slot : 0; }

uint16_t FirstPicture(const SMapObjectType* type) { return type ? type->PictureId(0) : 0; }

void SetPicture(SObjectTypeRecord& record, int k, uint16_t picture, const SPaletteEntry* palette) {
    record.m_pictures[k] = picture;
    record.m_palettes[k] = PaletteSlot(palette);
}

void SetCentredPicture(SObjectTypeRecord& record, uint16_t picture, const SPaletteEntry* palette) {
    SetPicture(record, 0, picture, palette);
    // Puts the picture at the cell's middle on both axes.
    record.m_x[0] = kCellMidPosition;
    record.m_y[0] = kCellMidPosition;
}

void RaiseLight(uint16_t& light, uint16_t lit, int rise) {
    // With lit 300 and rise 32, plain light 256 becomes 332. A light already raised to 400 becomes
    // 432, so several lit objects add up.
    if (light == kPlainLight) light = lit;
    light = uint16_t(light + rise);
}

bool IsSide(int side) { return side >= 0 && side < 4; }

// The side opposite: north 0 gives 2, east 1 gives 3, south 2 gives 0, west 3 gives 1.
int SideEntry(int side) { return (side + 2) % 4; }

void SetSidePicture(SSideOverlayRecord& record, int side, const SSidePicture& picture) {
    const int e = SideEntry(side);
    record.m_position[e] = picture.placement;
    record.m_picture[e] = picture.picture;
    record.m_obliquePicture[e] = picture.oblique;
    record.m_palette[e] = PaletteSlot(picture.palette);
    record.m_drawCode[e] = picture.drawCode;
}
