/*
 * Draws a table and shows the object's use text when it is used.
 */
#include "data/map_objects/furniture/map_object_table.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace {

constexpr uint16_t kTableDrawCode = 36;

}  // namespace

bool SMapObjectTable::IsBlocking(const SPlacedObject* object) const { return IsThere(object); }

void SMapObjectTable::BuildCellRecord(SPlacedObject*, SMapCell& cell, SObjectTypeRecord& record, uint16_t&) {
    record.m_kind = SObjectTypeRecord::kStandingPicture;
    // The picture is the first one of the cell's centre type, not necessarily this type's; with no
    // centre type it is 0.
    SetCentredPicture(record, FirstPicture(cell.centreType), cell.centrePalette);
    record.m_drawCode = kTableDrawCode;
}

int SMapObjectTable::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    // A table with no text gives no message at all.
    if (event == kUsed && object != nullptr && !object->useText.IsEmpty()) ShowObjectText(object->useText);
    return 0;
}
