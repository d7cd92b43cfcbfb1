#pragma once
// SCellViews: the view records of the grid's cells, which the renderer reads and nothing else:
// built from what each cell shows through the map-object types' builders and the creatures'
// sprites, for both layers, with the walls' variants, the floors blended towards their neighbours,
// the piles' and shelves' goods, the cells a script changed, and around the player the animated
// records and the light. It keeps nothing of its own: the cells and the records are the grid
// world's, the time of day the clock's and the area around the player the player's place's.
//
// Of the screen it asks the monster rules' view of a map, by which a creature's sprite is placed,
// and the map objects' animation ticks, which every rebuilding of the animated records counts.
#include <cstdint>
#include <vector>

#include "game/script/cell_event.h"

class SClockWeather;
class SGridWorld;
class SItemList;
class SPlayerPlace;
class SStateGame;
struct SSideOverlayRecord;

class SCellViews {
public:
    SCellViews(SGridWorld& world, const SClockWeather& clock, const SPlayerPlace& place, SStateGame& screen);
    SCellViews(const SCellViews&) = delete;
    SCellViews& operator=(const SCellViews&) = delete;

    // A cell's records, of its first or its second layer; nothing off the grid, without the own
    // grid or without a current map.
    void BuildCellView(int x, int y);
    void BuildSecondLayerView(int x, int y);
    // What the wall beside the cell on the side shows towards it (cell_view_sides.cpp).
    void BuildCellSide(int x, int y, int side);
    void BuildSecondLayerSide(int x, int y, int side);
    // The variant of a wall cell by which of its eight neighbours belong to the same wall.
    uint16_t WallVariant(int x, int y, bool secondLayer) const;
    // The floor record of the cell from its two floors and how its neighbours share them.
    void BuildGroundRecord(int x, int y);
    // Which of the eight neighbours show the cell's floor (upper) or floor overlay, corners only
    // beside both their edges.
    uint8_t GroundNeighbourMask(bool upper, int x, int y) const;
    // Every cell's records of both layers.
    void RebuildAllCellViews();
    // The pictures a pile or a shelf's goods show, from what it holds; nothing for a pile without
    // a display number.
    void FillPileDisplay(const SItemList& pile);
    // One changed cell of a script: the whole cell, or the side of the neighbour it shows.
    void ApplyCellChange(const SCellEvent& change);
    // The changed cells waiting in the grid world, each built again.
    void ApplyPendingCellChanges();
    // The cells changed by a script or a kill join those waiting and are built again; the list is
    // left empty.
    void ApplyCellChanges(std::vector<SCellEvent>& changes);
    // Around the player, further ahead than behind (cell_view_light.cpp): the animated records
    // built again, the light spread from bright cells.
    void UpdateNearbyCells(bool rebuildAnimated, bool spreadLight);

private:
    void buildSideFrom(int x, int y, int side, bool secondLayer);
    static void clearSideColumn(SSideOverlayRecord& record, int side);
    void nearbyWindow(int& left, int& top, int& right, int& bottom) const;
    void rebuildAnimatedCell(int x, int y);
    void spreadLightIn(int left, int top, int right, int bottom);
    bool lightPasses(int x, int y, int dx, int dy) const;

    SGridWorld& m_world;
    const SClockWeather& m_clock;
    const SPlayerPlace& m_place;
    SStateGame& m_screen;
};
