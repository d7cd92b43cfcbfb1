/*
 * Holds the play screen's cells, their shadows and the renderer's view tables, and sends the
 * questions of where a map lies, where a creature may stand and how a cell looks to the grid world
 * and the cell views. Clear resets every table in place. TakeViewChange reports whether any view
 * table was written with new contents. AttachView hands the tables' storage to the renderer.
 */
#include "screens/play/world_grid.h"

#include <algorithm>
#include <type_traits>

#include "data/maps/creature.h"
#include "screens/play/cell_views.h"
#include "screens/play/grid_world.h"
#include "screens/play/type_pictures.h"

// Each table is sized once here, and Clear fills it rather than resizing it, so the sizes and
// storage handed out by AttachView stay the same. The floors have one entry more than there are
// cells, and entry 0 stays empty.
SWorldGrid::SWorldGrid(SGridWorld& world, SCellViews& views)
    : m_world(world),
      m_cellViews(views),
      m_cells(kCells),
      m_shadows(kCells),
      m_views(kCells),
      m_extras(kCells),
      m_floors(kCells + 1),
      m_geometry(kLayerRecords),
      m_sides(kLayerRecords),
      m_pileDisplays(kPileDisplays),
      m_creatureDisplays(kCreatureDisplays),
      m_builtLight(kCells) {}

bool SWorldGrid::MapToGrid(const SMap& map, int x, int y, int& column, int& row) const {
    return m_world.MapToGrid(map, x, y, column, row);
}

bool SWorldGrid::PlaceCreatureNear(SMap& map, SCreature& creature, int x, int y) {
    return m_world.PlaceCreatureNear(map, creature, x, y);
}

// A display slot of 0 means the creature has no sprite; so does any number at or beyond the
// table's size. A sprite handed out goes through Write, so it is compared when the next view
// change is taken.
SItemPileRecord* SWorldGrid::CreatureSprite(const SCreature& creature) {
    const uint16_t number = creature.displaySlot;
    return number != 0 && number < m_creatureDisplays.size() ? &m_creatureDisplays.Write(number) : nullptr;
}

// The creature's map place is turned into a grid cell first, and only a cell on the grid has its
// view built again; a creature off the grid changes nothing.
void SWorldGrid::RefreshCreaturePicture(SMap& map, SCreature& creature) {
    int x = 0, y = 0;
    if (m_world.MapToGrid(map, creature.x, creature.y, x, y) && SGridWorld::IsOnGrid(x, y))
        m_cellViews.BuildCellView(x, y);
}

void SWorldGrid::MarkMonsterInUse(const SMonster& monster) { MarkMonsterTypeInUse(monster); }

void SWorldGrid::Clear() {
    // Each element is set to its type's value-initialised default, so one lambda serves the plain
    // vectors and the watched tables' vectors alike.
    auto clear = [](auto& table) {
        std::fill(table.begin(), table.end(), typename std::decay_t<decltype(table)>::value_type{});
    };
    clear(m_cells);
    clear(m_shadows);
    clear(m_views.WriteAll());
    clear(m_extras.WriteAll());
    clear(m_floors.WriteAll());
    clear(m_geometry.WriteAll());
    clear(m_sides.WriteAll());
    clear(m_pileDisplays.WriteAll());
    clear(m_creatureDisplays.WriteAll());
    clear(m_builtLight);
}

bool SWorldGrid::TakeViewChange() {
    // Every table is asked, so that each starts watching afresh.
    bool changed = m_views.TakeChange();
    // TakeChange comes before the || in each line, so a change already found never short-circuits
    // a later table's call.
    changed = m_extras.TakeChange() || changed;
    changed = m_floors.TakeChange() || changed;
    changed = m_geometry.TakeChange() || changed;
    changed = m_sides.TakeChange() || changed;
    changed = m_pileDisplays.TakeChange() || changed;
    return m_creatureDisplays.TakeChange() || changed;
}

void SWorldGrid::AttachView(SViewDescriptor& view) const {
    // The renderer gets pointers into the tables' storage with their sizes. The pile displays go
    // to the item stacks and the creature displays to the item piles.
    view.m_cells = {m_views.data(), uint32_t(m_views.size())};
    view.m_cellExtras = {m_extras.data(), uint32_t(m_extras.size())};
    view.m_floors = {m_floors.data(), uint32_t(m_floors.size())};
    view.m_objectTypes = {m_geometry.data(), uint32_t(m_geometry.size())};
    view.m_sideOverlays = {m_sides.data(), uint32_t(m_sides.size())};
    view.m_itemStacks = {m_pileDisplays.data(), uint32_t(m_pileDisplays.size())};
    view.m_itemPiles = {m_creatureDisplays.data(), uint32_t(m_creatureDisplays.size())};
    view.m_gridWidth = kSize;
    view.m_gridHeight = kSize;
}
