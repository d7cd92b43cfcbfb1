/*
 * Draws a switch set in the floor and reports when something steps on or off it. InitInstance
 * marks each new placed object kClosed. BuildCellRecord shows picture 0 while IsOff holds and
 * picture 1 otherwise. OnEvent only sets the changed flag; it leaves the object's flags as they
 * are.
 */
#include "data/map_objects/doors/map_object_floor_switch.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace {

constexpr uint16_t kFloorSwitchDrawCode = 17;

}  // namespace

void SMapObjectFloorSwitch::InitInstance(SPlacedObject& object) { object.flags |= SPlacedObject::kClosed; }

void SMapObjectFloorSwitch::BuildCellRecord(SPlacedObject* object, SMapCell& cell, SObjectTypeRecord& record,
                                            uint16_t&) {
    record.m_kind = SObjectTypeRecord::kStandingPicture;
    SetCentredPicture(record, PictureId(IsOff(object) ? 0 : 1), cell.centrePalette);
    record.m_drawCode = kFloorSwitchDrawCode;
}

int SMapObjectFloorSwitch::OnEvent(uint32_t event, SMap*, SPlacedObject*, SMapCell*, int, int, bool& changed) {
    if (event == kSteppedOn || event == kSteppedOff) changed = true;
    return 0;
}
