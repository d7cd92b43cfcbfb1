// What the grid's cells hold and show: the cells of both layers, the map and the place on it each
// cell shows, the objects, creatures and piles found through them, and the tests movement, the
// monsters and the view builders ask of a cell.
#include <utility>

#include "data/map_objects/map_object_type.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/maps/placed_object.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/world_grid.h"

using namespace grid_rules;

namespace {

// A cell that refers to an object in none of its places.
constexpr int kNoSide = -2;
// A texture decoration of this flag lies open on the floor.
constexpr uint16_t kOpenDecor = 0x8000;

// Where the cell refers to the object: -1 its centre, 0 to 3 a side, kNoSide nowhere.
template <typename Cell>
int placeOf(const Cell& cell, uint8_t id) {
    // The centre is checked before the sides, and the sides in order 0 to 3, so a cell that names
    // the id in several places reports the first of them.
    if (cell.centreId == id) return -1;
    for (int side = 0; side < 4; ++side)
        if (cell.sides[side].objectId == id) return side;
    return kNoSide;
}

}  // namespace

// This is null both with no grid and off the grid. Callers treat the two cases alike.
SMapCell* SGridWorld::GetCell(int x, int y) const {
    return m_grid != nullptr && IsOnGrid(x, y) ? &m_grid->Cell(x, y) : nullptr;
}

SMapCellShadow* SGridWorld::GetShadowCell(int x, int y) const {
    return m_grid != nullptr && IsOnGrid(x, y) ? &m_grid->Shadow(x, y) : nullptr;
}

// Cells are compared by address, so only a cell taken from the grid now worked on can match.
bool SGridWorld::IsPlayerCell(const SMapCell* cell) const { return cell == GetCell(m_place.X(), m_place.Y()); }

SMapCell* SGridWorld::GetFacingCell(int side, SFacingCell& facing) const {
    // Side 0 steps to y - 1, side 1 to x + 1, side 2 to y + 1 and side 3 to x - 1.
    constexpr int kStepX[4] = {0, 1, 0, -1}, kStepY[4] = {-1, 0, 1, 0};
    // A side of 5 becomes side 1, and any negative side takes the one the player faces.
    const uint32_t faced = side < 0 ? m_place.FacingSide() : uint32_t(side) % 4;
    facing.x = m_place.X() + kStepX[faced];
    facing.y = m_place.Y() + kStepY[faced];
    // The side looking back is two steps round: 0 and 2 pair, and 1 and 3 pair.
    facing.oppositeSide = (faced + 2) % 4;
    facing.map = GetZoneMap(facing.x, facing.y);
    // The place, the opposite side and the map are filled in even off the grid. There the map is
    // null and the cell returned is null.
    return GetCell(facing.x, facing.y);
}

SCellViewRecord* SGridWorld::GetRenderCell(int x, int y) const {
    SWorldGrid* grid = OwnGrid();
    return grid != nullptr && IsOnGrid(x, y) ? &grid->View(x, y) : nullptr;
}

SMap* SGridWorld::GetZoneMap(int x, int y) const {
    if (!IsOnGrid(x, y) || m_currentMap == nullptr) return nullptr;
    // For example, cell (3, 20) lies in zone column 0 and zone row 2, which is slot 3: the western
    // neighbour.
    return m_currentMap->IsSurface() ? m_sections[size_t(SectionSlotAt(x, y))] : m_currentMap;
}

bool SGridWorld::MapToGrid(const SMap& map, int x, int y, int& gridX, int& gridY) const {
    // Below ground, or with no current map, map cells and grid cells share their coordinates, and
    // the call always succeeds.
    if (m_currentMap == nullptr || !m_currentMap->IsSurface()) {
        gridX = x;
        gridY = y;
        return true;
    }
    for (int i = 0; i < kSectionSlots; ++i) {
        const SSectionSlot& slot = SectionSlot(i);
        // Only the slot holding this map whose shown part contains (x, y) can place the cell. For
        // example, the current map's cell (10, 10) in slot 4 lands on grid cell (17, 17).
        if (m_sections[size_t(i)] != &map || x < slot.x || y < slot.y || x >= slot.x + slot.w || y >= slot.y + slot.h)
            continue;
        gridX = x - slot.x + slot.gx;
        gridY = y - slot.y + slot.gy;
        return true;
    }
    return false;
}

bool SGridWorld::GridToLocal(int x, int y, SMap*& map, int& localX, int& localY) const {
    map = GetZoneMap(x, y);
    if (map == nullptr) return false;
    localX = x;
    localY = y;
    // GetZoneMap returns a map only when there is a current map, so it can be read here.
    if (m_currentMap->IsSurface()) {
        const SSectionSlot& slot = SectionSlot(SectionSlotAt(x, y));
        // This undoes the slot's shift. Grid cell (3, 20) in slot 3 is the western neighbour's
        // cell (17, 13).
        localX += slot.x - slot.gx;
        localY += slot.y - slot.gy;
    }
    return true;
}

SPlacedObject* SGridWorld::FindObjectAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindObject(id) : nullptr;
}

SCreature* SGridWorld::FindCreatureAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindCreature(id) : nullptr;
}

SItemList* SGridWorld::FindItemListAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindContainer(id) : nullptr;
}

SItemList* SGridWorld::PileAt(int x, int y) const {
    const SMapCell* cell = GetCell(x, y);
    return cell != nullptr ? FindItemListAt(x, y, uint8_t(cell->containerId)) : nullptr;
}

bool SGridWorld::LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const {
    // Id 0 is never looked up.
    if (m_grid == nullptr || object.id == 0) return false;
    // The whole first layer is searched before the shadow layer, and within a layer the first
    // match in row order wins.
    for (int layer = 1; layer <= 2; ++layer) {
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                // Only cells showing this map are searched, so the same id in another section's
                // cells does not match.
                if (GetZoneMap(x, y) != &map) continue;
                const int side = layer == 1 ? placeOf(m_grid->Cell(x, y), object.id)
                                            : placeOf(m_grid->Shadow(x, y), object.id);
                if (side == kNoSide) continue;
                place = {x, y, side, layer};
                return true;
            }
        }
    }
    return false;
}

SMapObjectType* SGridWorld::GetObjectTypeAt(const SMap& map, const SPlacedObject& object) const {
    SGridPlace place;
    if (!LocateObject(map, object, place)) return nullptr;
    if (place.layer == 1) {
        // LocateObject succeeds only with a grid and a place on it, so this cell and the shadow
        // cell below exist.
        const SMapCell& cell = *GetCell(place.x, place.y);
        return place.side < 0 ? cell.centreType : cell.sides[place.side].wallType;
    }
    const SMapCellShadow& shadow = *GetShadowCell(place.x, place.y);
    return place.side < 0 ? shadow.centreType : shadow.sides[place.side].wallType;
}

const SMapObjectType* SGridWorld::GroundTypeAt(int x, int y) const {
    const SMapCell* cell = GetCell(x, y);
    if (cell != nullptr && cell->floorOverlay != nullptr) return cell->floorOverlay;
    if (cell != nullptr && cell->floorType != nullptr) return cell->floorType;
    const SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FloorType() : nullptr;
}

bool SGridWorld::IsWallAt(int x, int y) const {
    const SMapCell* cell = GetCell(x, y);
    return cell != nullptr && HasCode(cell->floorType, kWallCode);
}

// An object that is missing, or that the map does not know, counts as present.
bool SGridWorld::isCentrePresent(int x, int y, const SMapCell& cell) const {
    // A centre id of 0 means there is no object. It is passed on as null, which counts as shown.
    const SPlacedObject* object = cell.centreId != 0 ? FindObjectAt(x, y, cell.centreId) : nullptr;
    return IsShown(object);
}

bool SGridWorld::IsSolidWall(int x, int y) const {
    const SMapCell* cell = GetCell(x, y);
    return cell != nullptr && HasCode(cell->centreType, kWallCode) && isCentrePresent(x, y, *cell);
}

bool SGridWorld::IsOpenTextureDecor(int x, int y) const {
    const SMapCell* cell = GetCell(x, y);
    // The centre must be texture decor whose type carries the open flag, and its object must be
    // shown.
    return cell != nullptr && HasCode(cell->centreType, kTextureDecorCode) &&
           (cell->centreType->m_flags & kOpenDecor) != 0 && isCentrePresent(x, y, *cell);
}

bool SGridWorld::CheckWallsEastWest() const {
    // With no cell being built, the build place is (-1, -1). The west cell is then off the grid,
    // and the answer is false.
    const SMapCell* east = GetCell(m_buildX + 1, m_buildY);
    const SMapCell* west = GetCell(m_buildX - 1, m_buildY);
    return east != nullptr && west != nullptr && HasCode(east->centreType, kWallCode) &&
           HasCode(west->centreType, kWallCode);
}

// The floor overlay is asked before the floor; the palette tells grounds of one type apart.
bool SGridWorld::IsAnimatedGround(int x, int y, bool goOn, uint16_t& value) const {
    if (const SMapCell* cell = GetCell(x, y)) {
        // The overlay always carries value 0, and the floor carries its palette slot. Asking with
        // value 0 therefore takes 0 if the overlay is animated, and otherwise the floor's slot.
        const std::pair<const SMapObjectType*, uint16_t> entries[] = {
            {cell->floorOverlay, 0}, {cell->floorType, PaletteSlot(cell->floorPalette)}};
        for (const auto& [type, entryValue] : entries) {
            // A null entry is passed over without ending the search, even when goOn is false.
            if (type == nullptr) continue;
            if (type->m_typeCode == kAnimatedGroundCode) {
                if (value == 0) {
                    value = entryValue;
                    return true;
                }
                if (entryValue == value) return true;
            }
            // Without goOn, the first entry present decides: if it does not match, the answer is
            // false at once.
            if (!goOn) return false;
        }
    }
    // The cell is off the grid, or its entries are used up without a match. The value is then
    // reset to 0, and only the zone map's own floor type decides, whatever value was asked.
    value = 0;
    const SMap* map = GetZoneMap(x, y);
    return map != nullptr && HasCode(map->FloorType(), kAnimatedGroundCode);
}

int SGridWorld::CountGroundAcross(int x, int y, int side, uint16_t value) const {
    // The side's steps are taken swapped, and side & 3 keeps the index within the tables. The
    // three cells at k = -1, 0 and 1 lie on that swapped step through (x, y).
    const int32_t acrossX = play_tables::kSideDy[side & 3], acrossY = play_tables::kSideDx[side & 3];
    int count = 0;
    for (int k = -1; k <= 1; ++k) {
        // The value is copied for each cell because IsAnimatedGround may overwrite it, so every
        // cell is asked about the same value.
        uint16_t ground = value;
        if (IsAnimatedGround(x + k * acrossX, y + k * acrossY, true, ground)) ++count;
    }
    return count;
}

bool SGridWorld::IsCellBlocked(const SMap& map, const SMapCell& cell) {
    // The centre's placed object is looked up on the given map and handed to the type. That object
    // may be null when the map does not know the id.
    return cell.centreType != nullptr && cell.centreType->IsBlocking(map.FindObject(cell.centreId));
}
