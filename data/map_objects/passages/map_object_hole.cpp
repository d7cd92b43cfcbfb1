/*
 * Draws a hole or trapdoor and turns stepping on one that leads somewhere into travel along the
 * object's use text. A hanging type always shows picture 0 and sets no draw code. A standing one
 * shows picture 0 while off (closed) and picture 1 otherwise, with kHoleDrawCode.
 */
#include "data/map_objects/passages/map_object_hole.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace {

constexpr uint16_t kHoleDrawCode = 19;
constexpr int kFallKind = 4;
constexpr int kClosedKind = 2;
constexpr int kAskedClosedKind = 3;
constexpr int kAskFlag = 1;

}  // namespace

void SMapObjectHole::BuildCellRecord(SPlacedObject* object, SMapCell& cell, SObjectTypeRecord& record, uint16_t&) {
    // The hanging branch returns before the draw code is set, so hanging holes keep the record's
    // existing code.
    if (m_flags & kHangs) {
        record.m_kind = SObjectTypeRecord::kHangingPicture;
        SetCentredPicture(record, PictureId(0), cell.centrePalette);
        return;
    }
    record.m_kind = SObjectTypeRecord::kStandingPicture;
    SetCentredPicture(record, PictureId(IsOff(object) ? 0 : 1), cell.centrePalette);
    record.m_drawCode = kHoleDrawCode;
}

int SMapObjectHole::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    if (event != kSteppedOn || object == nullptr || (m_flags & kLeadsSomewhere) == 0) return 0;
    const bool open = !IsOff(object);
    // An open hole uses kFallKind for both kinds. A closed one uses kind 2 and then kind 3. Both
    // pass the ask flag.
    TravelTo(object->useText.Text(),
             {open ? kFallKind : kClosedKind, open ? kFallKind : kAskedClosedKind, kAskFlag, false});
    return 0;
}
