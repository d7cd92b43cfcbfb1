/*
 * Draws wall decorations on cell sides and handles their use. A static face takes the side's
 * oblique picture, adds the projecting bit for kProjects types and uses draw code 42 plus the
 * side. An animated face takes two frame runs from the side's wall type and raises the light. A
 * decoration is asleep while off, or when its type is night-lit and the screen is in outdoor
 * daytime; asleep ones neither sound nor animate. On use it travels when the type leads somewhere
 * and otherwise shows its use text.
 */
#include "data/map_objects/walls/map_object_wall_decor.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_screen.h"
#include "data/map_objects/object_events.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace {

constexpr uint16_t kWallDecorDrawCode = 42;  // + the side
constexpr uint16_t kWallDecorTravelKindMask = 7;

}  // namespace

// At placement the type's initial state bits are ORed into the instance state.
void SMapObjectWallDecor::InitInstance(SPlacedObject& object) { object.state |= m_initialState; }

void SMapObjectWallDecor::BuildSideRecord(SPlacedObject*, SMapCell& cell, int side, SSideOverlayRecord& record,
                                          uint16_t&) {
    // Sides that IsSide rejects draw nothing; real and shadow cells build the same face.
    if (IsSide(side)) buildSide(cell.sides[side], side, record);
}

void SMapObjectWallDecor::BuildShadowSideRecord(SPlacedObject*, SMapCellShadow& cell, int side,
                                                SSideOverlayRecord& record, uint16_t&) {
    if (IsSide(side)) buildSide(cell.sides[side], side, record);
}

void SMapObjectWallDecor::BuildAnimatedSideRecord(SPlacedObject* object, SMapCell& cell, int side,
                                                  SSideOverlayRecord& record, uint16_t& light) {
    animate(object, cell.sides, side, record, light);
}

void SMapObjectWallDecor::BuildAnimatedShadowSideRecord(SPlacedObject* object, SMapCellShadow& cell, int side,
                                                        SSideOverlayRecord& record, uint16_t& light) {
    animate(object, cell.sides, side, record, light);
}

const char* SMapObjectWallDecor::GetAmbientSound(const SPlacedObject* object, const SMapCell&) const {
    // Here the sleep test reads this type's own flags, while the animated build tests the side's
    // wall type.
    return isAsleep(object, *this) ? nullptr : AmbientParam();
}

const char* SMapObjectWallDecor::GetShadowAmbientSound(const SPlacedObject* object, const SMapCellShadow&) const {
    return isAsleep(object, *this) ? nullptr : AmbientParam();
}

int SMapObjectWallDecor::OnEvent(uint32_t event, SMap*, SPlacedObject* object, SMapCell*, int, int, bool&) {
    // An object with an empty use text ignores the use entirely.
    if (event != kUsed || object == nullptr || object->useText.IsEmpty()) return 0;
    // The low three state bits are the travel kind, passed as both kinds.
    const int kind = object->state & kWallDecorTravelKindMask;
    if (m_flags & kLeadsSomewhere)
        TravelTo(object->useText.Text(), {kind, kind, 0, false});
    else
        showText(object->useText);
    return 0;
}

void SMapObjectWallDecor::buildSide(const SMapCellSide& cellSide, int side, SSideOverlayRecord& record) const {
    SSidePicture face = FacePicture(cellSide, side, kObliquePicture);
    face.placement |= projectingBit();
    face.drawCode = uint16_t(kWallDecorDrawCode + side);
    SetSidePicture(record, side, face);
}

void SMapObjectWallDecor::buildAnimatedSide(SMapObjectScreen& screen, const SMapCellSide& cellSide, int side,
                                            SSideOverlayRecord& record, uint16_t& light) {
    const SMapObjectType& wall = *cellSide.wallType;
    // Both frame counts must be nonzero, because each is used as a modulus below.
    if (wall.Frames() == 0 || wall.Frames2() == 0) return;
    RaiseLight(light, kLit, screen.Flicker());
    // Each side is offset by its number, so neighbouring faces do not animate in step. For
    // example, second tick 10 on side 2 gives step 12: with 5 frames the picture is kFirstFrame +
    // 2, and with 3 oblique frames the oblique is kFirstObliqueFrame + 0.
    const uint32_t step = frameStep(screen, side);
    const uint16_t picture = wall.PictureId(kFirstFrame + int(step % wall.Frames()));
    const uint16_t oblique = wall.PictureId(kFirstObliqueFrame + int(step % wall.Frames2()));
    SetSidePicture(record, side,
                   {uint16_t(PlaceOnWall(side, picture, m_placeA, m_place[3]) | projectingBit()), picture, oblique,
                    cellSide.wallPalette, uint16_t(kWallDecorDrawCode + side)});
}

void SMapObjectWallDecor::showText(const SString& text) { ShowObjectText(text); }

bool SMapObjectWallDecor::isAsleep(const SPlacedObject* object, const SMapObjectType& wall) const {
    const SMapObjectScreen* screen = Screen();
    // Without a screen only IsOff counts.
    return IsOff(object) || ((wall.m_flags & kLitAtNight) && screen && screen->IsOutdoorDay());
}

uint32_t SMapObjectWallDecor::frameStep(const SMapObjectScreen& screen, int side) {
    return screen.SecondAnimationTick() + uint32_t(side);
}

uint16_t SMapObjectWallDecor::projectingBit() const {
    return (m_flags & kProjects) ? SSideOverlayRecord::kProjecting : 0;
}

void SMapObjectWallDecor::animate(const SPlacedObject* object, const SMapCellSide (&sides)[4], int side,
                                  SSideOverlayRecord& record, uint16_t& light) {
    SMapObjectScreen* screen = Screen();
    // The side is checked before it is used to index `sides`.
    if (screen == nullptr || !IsSide(side)) return;
    const SMapCellSide& cellSide = sides[side];
    // A side with no wall type draws no animated face.
    if (cellSide.wallType && !isAsleep(object, *cellSide.wallType))
        buildAnimatedSide(*screen, cellSide, side, record, light);
}
