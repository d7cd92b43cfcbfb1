/*
 * Builds the draw record of a block map object and turns a use of a block that leads somewhere
 * into travel along the placed object's use text. At placement each instance gets the type's
 * initial state bits ORed into its state. The low three bits of that state later pick the travel
 * kind. The record draws the centre type as a solid, hanging or standing picture, with the cell's
 * upper type, when there is one, as a second picture.
 */
#include "data/map_objects/passages/map_object_block.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace {

constexpr uint16_t kBlockDrawCode = 1;
constexpr uint16_t kRaisedHeight = 10000;
constexpr uint16_t kTravelKindMask = 7;

}  // namespace

void SMapObjectBlock::InitInstance(SPlacedObject& object) { object.state |= m_initialState; }

void SMapObjectBlock::BuildCellRecord(SPlacedObject* object, SMapCell& cell, SObjectTypeRecord& record, uint16_t&) {
    if (m_flags & kDrawnSolid)
        record.m_kind = SObjectTypeRecord::kLargePicture;
    else if (m_flags & kHangs)
        record.m_kind = SObjectTypeRecord::kHangingPicture;
    else
        record.m_kind = SObjectTypeRecord::kStandingPicture;
    // Only a standing picture, one that is neither drawn solid nor hanging, takes the raised
    // height; the other two kinds keep whatever height the record already holds.
    if ((m_flags & (kDrawnSolid | kHangs)) == 0 && (m_flags & kRaised)) record.m_height = kRaisedHeight;
    SetPicture(record, 0, FirstPicture(cell.centreType), cell.centrePalette);
    const SMapObjectType* upper = cell.upperType;
    if (upper != nullptr) {
        const SMapObjectScreen* screen = Screen();
        // The upper picture animates only when it has frames, the object is not off and a screen
        // exists; otherwise frame 0 is shown. For example, with 4 frames at tick 10 the upper type
        // shows frame 2.
        const bool animates = upper->Frames() > 0 && !IsOff(object) && screen != nullptr;
        const int frame = animates ? int(screen->AnimationTick() % upper->Frames()) : 0;
        SetPicture(record, 1, upper->PictureId(frame), cell.upperPalette);
    }
    record.m_drawCode = kBlockDrawCode;
}

int SMapObjectBlock::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    // Any event but a use, a missing object, or a type without kLeadsSomewhere does nothing; every
    // path answers 0.
    if (event != kUsed || object == nullptr || (m_flags & kLeadsSomewhere) == 0) return 0;
    const int kind = object->state & kTravelKindMask;
    TravelTo(object->useText.Text(), {kind, kind, 0, false});
    return 0;
}
