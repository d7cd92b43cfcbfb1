/*
 * In shadow cells a texture draws as a canopy, with the floor type's first picture in slot 0 and
 * the centre type's in slot 1, each in its own palette.
 */
#include "data/map_objects/walls/map_object_texture.h"

#include "data/map_objects/draw_records.h"
#include "data/maps/map_cell.h"

void SMapObjectTexture::BuildShadowCellRecord(SPlacedObject*, SMapCellShadow& cell, SObjectTypeRecord& record,
                                              uint16_t&) {
    record.m_kind = SObjectTypeRecord::kCanopy;
    SetPicture(record, 0, FirstPicture(cell.floorType), cell.floorPalette);
    SetPicture(record, 1, FirstPicture(cell.centreType), cell.centrePalette);
}
