/*
 * Draws a sign on a wall side and shows its text when it is used. Where the side's wall type is
 * the sign itself, the sign fills the main picture of the entry. Otherwise it goes into the
 * entry's second picture, over the wall.
 */
#include "data/map_objects/furniture/map_object_sign.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "engine/base/string.h"

void SMapObjectSign::BuildSideRecord(SPlacedObject*, SMapCell& cell, int side, SSideOverlayRecord& record, uint16_t&) {
    if (!IsSide(side)) return;
    const SMapCellSide& cellSide = cell.sides[side];
    // The sign is the wall here, so MountedPicture fills the main entry.
    if (cellSide.wallType == this) {
        SetSidePicture(record, side, MountedPicture(cellSide, side));
        return;
    }
    const uint16_t picture = PictureId(0);
    const int e = SideEntry(side);
    // The second slot keeps the wall's own picture in the main slot.
    record.m_secondPosition[e] = PlaceOnWallFlagged(side, picture, false, m_placeA, m_placeB);
    record.m_secondPicture[e] = picture;
    record.m_secondPalette[e] = PaletteSlot(cellSide.decorationPalette);
}

int SMapObjectSign::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    if (event != kUsed) return 0;
    // An empty use text, or a missing object, gives the weathered-sign message instead.
    ShowObjectText(object != nullptr && !object->useText.IsEmpty() ? object->useText
                                                                   : SString("The sign is too weathered to read."));
    return 0;
}
