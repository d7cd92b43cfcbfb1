/*
 * In shadow cells a footbridge draws as an upper panel showing the centre type's first picture in
 * the centre palette.
 */
#include "data/map_objects/walls/map_object_footbridge.h"

#include "data/map_objects/draw_records.h"
#include "data/maps/map_cell.h"

void SMapObjectFootbridge::BuildShadowCellRecord(SPlacedObject*, SMapCellShadow& cell, SObjectTypeRecord& record,
                                                 uint16_t&) {
    record.m_kind = SObjectTypeRecord::kUpperPanel;
    SetPicture(record, 0, FirstPicture(cell.centreType), cell.centrePalette);
}
