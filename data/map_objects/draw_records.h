#pragma once
// The pieces of the centre and side draw records that the map-object classes fill alike: primitive
// kinds, pictures with their palettes, the lit objects' light, and pictures fixed to a side.
#include <cstdint>

#include "render/view_descriptor.h"

class SMapObjectType;
struct SMapCell;
struct SPaletteEntry;

// Makes the record a cross picture, along y where the cell's centre extra byte has bit 0x01; the
// draw code is `drawCode` along x and the next one along y.
void SetCrossPicture(SObjectTypeRecord& record, const SMapCell& cell, uint16_t drawCode);

// A cell's light when nothing lights it.
constexpr uint16_t kPlainLight = 256;

// A palette's slot in the records; 0 for none.
uint16_t PaletteSlot(const SPaletteEntry* palette);
// A type's first picture; 0 for no type.
uint16_t FirstPicture(const SMapObjectType* type);
// Picture k (0 the main one) of the record, with its palette.
void SetPicture(SObjectTypeRecord& record, int k, uint16_t picture, const SPaletteEntry* palette);
// The main picture, in the middle of the cell.
void SetCentredPicture(SObjectTypeRecord& record, uint16_t picture, const SPaletteEntry* palette);
// A lit object brightens its cell: plain light becomes `lit`, and the light rises by `rise`.
void RaiseLight(uint16_t& light, uint16_t lit, int rise);

// Sides 0 to 3: north, east, south, west.
bool IsSide(int side);
// A builder for side `side` of a wall cell fills the record of the cell in front of that side, at
// the entry of the side that faces the wall.
int SideEntry(int side);

// A picture fixed to the side of a wall.
struct SSidePicture {
    uint16_t placement = 0;  // packed by PackPlacement or PackPlacementFlagged
    uint16_t picture = 0;
    uint16_t oblique = 0;  // shown instead when the side is seen at an angle
    const SPaletteEntry* palette = nullptr;
    uint16_t drawCode = 0;
};
void SetSidePicture(SSideOverlayRecord& record, int side, const SSidePicture& picture);
