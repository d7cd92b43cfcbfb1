/*
 * Turns a grid cell into what the automap draws. A walled centre makes the whole cell wall floor
 * and nothing more. Otherwise the ground gives the floor kind, each walled side gets its side
 * picture, and the centre object may add a decoration.
 */
#include "game/automap_cell.h"

#include "data/map_objects/map_object_type.h"
#include "data/maps/map_cell.h"
#include "screens/play/grid_cell_rules.h"

using namespace grid_rules;

namespace {

uint16_t centreDecoration(const SMapObjectType* centre) {
    if (centre == nullptr) return SAutomapCell::kNone;
    // Doors are tested first, so a solid door still shows as a door rather than an obstacle.
    if (HasCode(centre, kDoorCode) || HasCode(centre, kSlidingDoorCode)) return SAutomapCell::kDoor;
    if (HasCode(centre, kTeleportCode) || (centre->m_flags & SMapObjectType::kLeadsSomewhere) != 0)
        return SAutomapCell::kWayOn;
    if ((centre->m_flags & SMapObjectType::kSolid) != 0) return SAutomapCell::kObstacle;
    return SAutomapCell::kNone;
}

uint16_t floorKindOf(const SMapObjectType* ground) {
    // Only values 1 to kFirstSide - 1 name a floor kind; 0, negatives or larger values show as
    // open floor.
    if (ground == nullptr || ground->m_placeA <= 0 || ground->m_placeA >= SAutomapCell::kFirstSide)
        return SAutomapCell::kOpenFloor;
    return uint16_t(ground->m_placeA);
}

}  // namespace

SAutomapCell DescribeAutomapCell(const SMapCell& cell, const SMapObjectType* ground) {
    SAutomapCell shown;
    if (HasCode(cell.centreType, kWallCode)) {
        shown.floorKind = SAutomapCell::kWallFloor;
        return shown;
    }
    shown.floorKind = floorKindOf(ground);
    for (int side = 0; side < 4; ++side)
        if (HasCode(cell.sides[side].wallType, kWallCode))
            shown.sidePictures[side] = uint16_t(SAutomapCell::kFirstSide + side);
    shown.decoration = centreDecoration(cell.centreType);
    return shown;
}
