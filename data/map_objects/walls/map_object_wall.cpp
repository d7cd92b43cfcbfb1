/*
 * Walls block wherever IsThere says the object is present. A real cell draws a wall block from the
 * centre type, plus the upper type when the cell has one. A shadow cell draws the floor, centre
 * and upper pictures, and first fills a missing upper type from the current world.
 */
#include "data/map_objects/walls/map_object_wall.h"

#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_screen.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "data/package/module.h"

namespace {

constexpr uint16_t kWallDrawCode = 41;
constexpr size_t kDefaultUpperEntry = 11;

}  // namespace

bool SMapObjectWall::IsBlocking(const SPlacedObject* object) const { return IsThere(object); }

void SMapObjectWall::BuildCellRecord(SPlacedObject*, SMapCell& cell, SObjectTypeRecord& record, uint16_t&) {
    record.m_kind = SObjectTypeRecord::kWallBlock;
    SetPicture(record, 0, FirstPicture(cell.centreType), cell.centrePalette);
    if (cell.upperType) SetPicture(record, 1, FirstPicture(cell.upperType), cell.upperPalette);
    record.m_drawCode = kWallDrawCode;
}

void SMapObjectWall::BuildShadowCellRecord(SPlacedObject*, SMapCellShadow& cell, SObjectTypeRecord& record, uint16_t&) {
    // The default is written into the shadow cell itself, so later builds of that cell see it as
    // already set.
    if (cell.upperType == nullptr) cell.upperType = defaultUpperType();
    record.m_kind = SObjectTypeRecord::kWallBlock;
    SetPicture(record, 0, FirstPicture(cell.floorType), cell.floorPalette);
    SetPicture(record, 1, FirstPicture(cell.centreType), cell.centrePalette);
    SetPicture(record, 2, FirstPicture(cell.upperType), cell.upperPalette);
}

SMapObjectType* SMapObjectWall::defaultUpperType() const {
    const SMapObjectScreen* screen = Screen();
    const SModule* world = screen ? screen->CurrentWorld() : nullptr;
    if (world == nullptr) return nullptr;
    const std::vector<SMapObjectType*>& index = world->MapObjectTypeIndex();
    // Entry 11 of the world's type index is used when it exists and is not null. Otherwise the
    // world's default floor type is used, which may itself be null. Without a screen or a world
    // the result is null.
    if (kDefaultUpperEntry < index.size() && index[kDefaultUpperEntry]) return index[kDefaultUpperEntry];
    return world->DefaultFloorType();
}
