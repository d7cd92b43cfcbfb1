/*
 * Stairs always block. On use they travel along the use text, going down when bit 0 of the state
 * is set and up otherwise. The cell record puts the steps (picture 1 up, picture 2 down) in slot 0
 * and the arch, picture 0, in the frame slot. Flames from the linked fire type are then added
 * whenever that fire burns. The animated build redraws only those flames, and the ambient sound is
 * the fire sound under the same condition.
 */
#include "data/map_objects/passages/map_object_stair.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/linked_fire.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "engine/audio/sound_names.h"

namespace {

constexpr uint16_t kGoesDown = 0x01;
constexpr int kUpKind = 7;
constexpr int kDownKind = 6;
constexpr uint16_t kStepsPlace = 44;
// The renderer draws a framed picture only inside its frame, the fourth picture; the flames
// follow it, as beside a door.
constexpr int kStairFramePicture = 3;
constexpr int kStairFlameSlot = 4;
constexpr uint32_t kStairFlameStep = 1;
constexpr uint16_t kStairDrawCodeBetweenWalls = 33;
constexpr uint16_t kStairDrawCode = 34;

// A missing object counts as going up.
bool goesDown(const SPlacedObject* object) { return object != nullptr && (object->state & kGoesDown) != 0; }

}  // namespace

bool SMapObjectStair::IsBlocking(const SPlacedObject*) const { return true; }

void SMapObjectStair::BuildCellRecord(SPlacedObject* object, SMapCell& cell, SObjectTypeRecord& record,
                                      uint16_t& light) {
    record.m_kind = SObjectTypeRecord::kFramedPicture;
    // The steps, in the arch that the type's first picture draws below them.
    SetPicture(record, 0, PictureId(goesDown(object) ? 2 : 1), cell.centrePalette);
    SetPicture(record, kStairFramePicture, PictureId(0), cell.centrePalette);
    // Only the steps' x is fixed here; the frame picture keeps the placement SetPicture gave it.
    record.m_x[0] = kStepsPlace;
    const SMapObjectScreen* screen = Screen();
    // Without a screen the draw code is kStairDrawCode; the between-walls code needs a screen that
    // reports walls both east and west.
    record.m_drawCode = screen && screen->HasWallsEastAndWest() ? kStairDrawCodeBetweenWalls : kStairDrawCode;
    setFlames(cell, record, light);
}

void SMapObjectStair::BuildAnimatedCellRecord(SPlacedObject*, SMapCell& cell, SObjectTypeRecord& record,
                                              uint16_t& light) {
    setFlames(cell, record, light);
}

const char* SMapObjectStair::GetAmbientSound(const SPlacedObject*, const SMapCell&) const {
    return FireBurns(FindLinkedType(*this), Screen()) ? kFireSound : nullptr;
}

int SMapObjectStair::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    if (event != kUsed || object == nullptr) return 0;
    const int kind = goesDown(object) ? kDownKind : kUpKind;
    TravelTo(object->useText.Text(), {kind, kind, 0, false});
    return 0;
}

void SMapObjectStair::setFlames(SMapCell& cell, SObjectTypeRecord& record, uint16_t& light) const {
    SMapObjectScreen* screen = Screen();
    const SMapObjectType* fire = FindLinkedType(*this);
    // Flames start at kStairFlameSlot, just after the frame picture, and are placed by the type's
    // first two place values. They may raise `light`; nothing is drawn when there is no linked
    // fire, no screen, or the fire does not burn.
    if (FireBurns(fire, screen))
        SetFlames(record, kStairFlameSlot, *fire, *screen, kStairFlameStep, {m_place[0], m_place[1]},
                  cell.centrePalette, light);
}
