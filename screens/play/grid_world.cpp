// The grid world's life: its own grid, how it is filled from the maps, the numbers of the creatures
// and piles on it, the automap's cells, the animated grounds' frames and the changed cells waiting.
#include "screens/play/grid_world.h"

#include <utility>

#include "data/map_objects/map_object_type.h"
#include "data/map_objects/map_object_type_table.h"
#include "data/maps/map.h"
#include "data/package/module.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/world_grid.h"
#include "ui/dialog.h"

using namespace grid_rules;

SGridWorld::SGridWorld(const SDialog& screen, const SPlayerPlace& place, const SClockWeather& clock)
    : m_screen(screen), m_place(place), m_clock(clock) {}
SGridWorld::~SGridWorld() = default;

// Only the pointers into the old world and the lists that hold its types or cell events are
// dropped. The own grid, the automap, the section border and the display counters stay as they
// are.
void SGridWorld::Forget() {
    m_package = nullptr;
    m_currentMap = nullptr;
    m_sections.fill(nullptr);
    m_animatedGround.clear();
    m_cellChanges.clear();
}

// Any grid given before is destroyed here. A grid set through UseGrid stops being the one worked
// on.
void SGridWorld::TakeOwnGrid(std::unique_ptr<SWorldGrid> grid) {
    m_ownGrid = std::move(grid);
    m_grid = m_ownGrid.get();
}

// This is null while UseGrid points somewhere else, so clearing, renumbering and animating leave a
// borrowed grid alone.
SWorldGrid* SGridWorld::OwnGrid() const {
    return m_ownGrid != nullptr && m_grid == m_ownGrid.get() ? m_ownGrid.get() : nullptr;
}

void SGridWorld::ClearGrid() {
    if (SWorldGrid* grid = OwnGrid()) grid->Clear();
}

// The list is rebuilt from the type table on every fill, and each animated ground starts again at
// frame 0.
void SGridWorld::collectAnimatedGround() {
    m_animatedGround.clear();
    const SMapObjectTypeTable& types = m_screen.m_game->Tables().mapObjectTypes;
    for (int i = 0; i < types.Count(); ++i)
        if (SMapObjectType* type = types.GetTypeAt(i); type->m_typeCode == kAnimatedGroundCode)
            m_animatedGround.push_back({type, 0});
}

// The slots and the package and map are read again first, and the grid is cleared, even when there
// is no map. A failed fill therefore leaves no section or cell of the old map behind.
void SGridWorld::FillGrid() {
    m_sections.fill(nullptr);
    m_package = m_screen.m_game->Packages().Current();
    m_currentMap = m_package != nullptr ? m_package->CurrentMap() : nullptr;
    collectAnimatedGround();
    ClearGrid();
    if (m_currentMap == nullptr || m_grid == nullptr) return;
    // On the surface each of the nine slots loads its own part. Below ground all nine slots name
    // the one map, so code that walks the sections, such as the renumbering, sees it.
    if (m_currentMap->IsSurface()) return fillSurface();
    m_sections.fill(m_currentMap);
    m_currentMap->LoadCells(*m_grid, m_clock.Minutes());
}

void SGridWorld::fillSurface() {
    // Every section is known before any loads, so that creatures placed while loading find their
    // cells through the slots.
    for (int i = 0; i < kSectionSlots; ++i) {
        const SSectionSlot& slot = SectionSlot(i);
        // A neighbour that cannot be found leaves its slot null. That slot's zone cells then stay
        // as ClearGrid left them.
        m_sections[size_t(i)] = i == kCurrentSectionSlot ? m_currentMap : m_package->FindNeighbourMap(slot.dx, slot.dy);
    }
    for (int i = 0; i < kSectionSlots; ++i) {
        SMap* section = m_sections[size_t(i)];
        if (section == nullptr) continue;
        const SSectionSlot& slot = SectionSlot(i);
        // For example, slot 0 loads the neighbour at (-1, -1), copying its cells 14 to 20 on both
        // axes into grid cells 0 to 6.
        section->LoadRegion(slot.x, slot.y, slot.w, slot.h, slot.gx, slot.gy, *m_grid, m_clock.Minutes());
        section->PlacePeopleInRect(slot.x, slot.y, slot.w, slot.h, *m_grid);
    }
}

// Numbers count in row order over the whole grid, so that creatures and piles of the sections
// never share one; those off the grid keep none.
void SGridWorld::RenumberGrid() {
    SWorldGrid* grid = OwnGrid();
    if (m_currentMap == nullptr || grid == nullptr) return;
    for (SMap* map : m_sections) {
        if (map == nullptr) continue;
        // Every creature and pile of each section is reset to 0 first. Those that no cell on the
        // grid reaches then keep no number.
        for (int i = 0; i < map->Creatures().Count(); ++i) map->Creatures()[i]->displaySlot = 0;
        for (int i = 0; i < map->Containers().Count(); ++i) map->Containers()[i]->m_serial = 0;
    }
    // Both counters restart at 1, so 0 always means no number.
    m_nextCreatureNumber = m_nextPileNumber = 1;
    for (int y = 0; y < kGridSize; ++y) {
        for (int x = 0; x < kGridSize; ++x) {
            const SMap* map = GetZoneMap(x, y);
            if (map == nullptr) continue;
            const SMapCell& cell = grid->Cell(x, y);
            // A creature id that the zone's map does not know is skipped and takes no number.
            for (uint8_t id : cell.creatures)
                if (SCreature* creature = map->FindCreature(id)) creature->displaySlot = NextCreatureNumber();
            // The cell's floor pile is numbered before any shelf of the same cell, so pile numbers
            // run in row order across floor piles and shelf goods alike.
            if (SItemList* pile = map->FindContainer(uint8_t(cell.containerId))) pile->m_serial = NextPileNumber();
            if (!HasCode(cell.centreType, kWallCode)) continue;
            for (const SMapCellSide& side : cell.sides) {
                if (!HasCode(side.wallType, kShelfCode)) continue;
                const SPlacedObject* shelf = map->FindObject(side.objectId);
                if (SItemList* goods = shelf ? map->FindContainer(shelf->containerId) : nullptr)
                    goods->m_serial = NextPileNumber();
            }
        }
    }
}

SAutomapCell* SGridWorld::Automap(int x, int y) {
    // Cells are stored row by row: cell (x, y) sits at index y * kGridSize + x.
    return IsOnGrid(x, y) ? &m_automap[size_t(y * kGridSize + x)] : nullptr;
}

const SAutomapCell* SGridWorld::Automap(int x, int y) const {
    return IsOnGrid(x, y) ? &m_automap[size_t(y * kGridSize + x)] : nullptr;
}

void SGridWorld::AnimateGround() {
    SWorldGrid* grid = OwnGrid();
    if (grid == nullptr) return;
    for (SAnimatedGround& ground : m_animatedGround) {
        const int frames = ground.type->Frames();
        if (frames == 0) continue;
        // A frame at or past the type's count restarts at 0.
        if (ground.frame >= frames) ground.frame = 0;
        const uint16_t from = ground.type->PictureId(ground.frame);
        // The frame moves on before the check for picture 0, so a ground whose current picture is
        // 0 still advances without changing any floor. For example, with 3 frames and frame 2,
        // every picture showing frame 2 becomes frame 0's picture.
        ground.frame = (ground.frame + 1) % frames;
        const uint16_t to = ground.type->PictureId(ground.frame);
        if (from == 0) continue;
        for (SFloorRecord& floor : grid->Floors())
            for (uint16_t& picture : floor.m_pictures)
                if (picture == from) picture = to;
    }
}

void SGridWorld::AddCellChanges(const std::vector<SCellEvent>& changes) {
    // Changes are appended in the order given, and duplicates are kept.
    m_cellChanges.insert(m_cellChanges.end(), changes.begin(), changes.end());
}

std::vector<SCellEvent> SGridWorld::TakeCellChanges() {
    std::vector<SCellEvent> changes = std::move(m_cellChanges);
    // A moved-from vector is valid but its contents are unspecified, so it is cleared to be sure
    // it is empty.
    m_cellChanges.clear();
    return changes;
}
