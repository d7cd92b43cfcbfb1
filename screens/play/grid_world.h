#pragma once
// SGridWorld: the part of the world the play screen's grid holds: the world package the player is
// in, the current map, on the surface the sections around it by slot, the grid of cells around the
// player with what the automap shows of each, the animated grounds, the display numbers of
// creatures and piles, and the changed cells waiting to be built again. It fills the grid from the
// maps, answers what stands in a cell and which map and place a cell shows, puts creatures and
// piles into cells and marks what the player has seen; the cells' view records are built by
// SCellViews (cell_views.h).
//
// Of the screen it reads the game's packages, tables and random generator; of the player's place
// the cell the player stands on and the side faced; of the clock the minute the maps fill at.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/automap_cell.h"
#include "game/play_screen_view.h"
#include "game/script/cell_event.h"
#include "screens/play/grid_sections.h"
#include "screens/play/view_world.h"

class SClockWeather;
class SDialog;
class SItemList;
class SMap;
class SMapGrid;
class SMapObjectType;
class SModule;
class SPlayerPlace;
class SWorldGrid;
struct SCellViewRecord;
struct SMapCellShadow;

class SGridWorld : public SViewWorld {
public:
    static constexpr int kGridSize = SPlayScreenView::kGridSize;
    // The world lives within this many cells of the player along both axes: there the creatures
    // take their places, move, act, are animated and pass their time, the townsfolk are seen and
    // the ambient sounds heard. Farther out the grid only holds what it holds.
    static constexpr int kLiveReach = 7;
    using Sections = std::array<SMap*, kSectionSlots>;

    SGridWorld(const SDialog& screen, const SPlayerPlace& place, const SClockWeather& clock);
    ~SGridWorld() override;
    SGridWorld(const SGridWorld&) = delete;
    SGridWorld& operator=(const SGridWorld&) = delete;

    // Nothing may name a map or a type of the old world: no package, no map, no sections, no
    // animated ground and no cell change waiting.
    void Forget();

    SModule* Package() const { return m_package; }
    void SetPackage(SModule* package) { m_package = package; }
    SMap* CurrentMap() const { return m_currentMap; }
    void SetCurrentMap(SMap* map) { m_currentMap = map; }
    // The current section is in slot 4; empty slots have no section.
    const Sections& AllSections() const { return m_sections; }
    SMap* Section(int slot) const { return m_sections[size_t(slot)]; }
    void SetSection(int slot, SMap* map) { m_sections[size_t(slot)] = map; }
    void FillSections(SMap* map) { m_sections.fill(map); }

    // The grid worked on: the own grid, or another (a test's), or none.
    SMapGrid* Grid() const { return m_grid; }
    void UseGrid(SMapGrid* grid) { m_grid = grid; }
    // The grid this owns becomes the one worked on.
    void TakeOwnGrid(std::unique_ptr<SWorldGrid> grid);
    // The own grid while it is the one worked on, else null.
    SWorldGrid* OwnGrid() const;
    // Every cell and record of the own grid emptied.
    void ClearGrid();
    // Fills the grid from the game's current map: below ground the whole map, on the surface the
    // nine sections around the current one. The animated grounds are the types' of code 3.
    void FillGrid();
    // Numbers the creatures and piles on the grid in row order, for their display records.
    void RenumberGrid();
    // Loads the pictures of the map-object and monster types the grid uses and frees the others
    // (grid_world_pictures.cpp).
    void RefreshTypePictures();
    // Before a map is entered: no type is marked as in use but the fire animations.
    void ClearTypeMarks();

    // The cells (grid_world_cells.cpp). Outside the grid, or while there is none, a cell is null.
    static bool IsOnGrid(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    // The cells within reach of a cell along both axes, cut at the grid's edges; the bounds are
    // inclusive.
    struct SSquare {
        int left, top, right, bottom;
    };
    static SSquare SquareAround(int x, int y, int reach) {
        return {std::max(0, x - reach), std::max(0, y - reach), std::min(kGridSize - 1, x + reach),
                std::min(kGridSize - 1, y + reach)};
    }
    SMapCell* GetCell(int x, int y) const override;
    SMapCellShadow* GetShadowCell(int x, int y) const;
    // Whether the cell is the player's; with the player off the grid only a null cell is.
    bool IsPlayerCell(const SMapCell* cell) const;
    // The cell beside the player's on the side (-1: the side faced), its place, the side of it that
    // looks back at the player and the map it shows; null off the grid.
    struct SFacingCell {
        int x = 0, y = 0;
        uint32_t oppositeSide = 0;
        SMap* map = nullptr;
    };
    SMapCell* GetFacingCell(int side, SFacingCell& facing) const;
    // The cell's view record; null off the grid or without the own grid.
    SCellViewRecord* GetRenderCell(int x, int y) const;
    // The map whose cells the grid cell shows: on the surface the section of its zone, elsewhere the
    // current map. Null outside the grid or where no section is loaded.
    SMap* GetZoneMap(int x, int y) const;
    // The grid place of the map's cell (x, y): below ground the same place, on the surface where
    // the slot showing that part of the map puts it. False when no slot of the grid shows it.
    bool MapToGrid(const SMap& map, int x, int y, int& gridX, int& gridY) const;
    // The map a grid cell shows and the cell's place on it; false where no map is.
    bool GridToLocal(int x, int y, SMap*& map, int& localX, int& localY) const;
    // The placed object of that id on the map the grid cell shows; null for id 0 or none.
    SPlacedObject* FindObjectAt(int x, int y, uint8_t id) const override;
    // Likewise the creature and the item container of that id; null where no map is.
    SCreature* FindCreatureAt(int x, int y, uint8_t id) const override;
    // The pile of things lying in the grid cell; null where none lies or no map is.
    SItemList* PileAt(int x, int y) const;
    SItemList* FindItemListAt(int x, int y, uint8_t id) const;
    // Where a cell refers to the object: the cell's centre before its sides, the grid's cells before
    // their second layer.
    bool LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const;
    // The type at the place on the grid where a cell refers to the object; null where none does.
    SMapObjectType* GetObjectTypeAt(const SMap& map, const SPlacedObject& object) const;
    // The overlay, else the floor, else the floor of the map the cell shows.
    const SMapObjectType* GroundTypeAt(int x, int y) const;

    // What the player has seen (grid_world_seen.cpp). Whether the player has seen the grid cell, as
    // the map it shows keeps it; false outside.
    bool IsCellExplored(int x, int y) const;
    // Marks the player's cell and the cone of cells in front of the player as seen.
    void MarkExplored();

    // Tests of grid cells; false off the grid.
    bool IsWallAt(int x, int y) const;     // the floor is a wall type
    bool IsSolidWall(int x, int y) const;  // a present wall in the centre
    bool IsOpenTextureDecor(int x, int y) const;
    // While a cell is being built: whether walls stand east and west of it.
    bool CheckWallsEastWest() const;
    // Whether the cell's ground is animated ground of the value asked; a value of 0
    // takes the first one found. `goOn` lets an entry that does not match pass to the next.
    bool IsAnimatedGround(int x, int y, bool goOn, uint16_t& value) const;
    // The cells of the line across the direction of the side through (x, y) whose ground is the
    // animated ground of that value.
    int CountGroundAcross(int x, int y, int side, uint16_t value) const;
    static bool IsCellBlocked(const SMap& map, const SMapCell& cell);

    // Creatures and piles in the cells (grid_world_places.cpp). Positions are the map's own.
    // The cell at grid (x, y) when a creature may stand there: not blocked, a place free.
    SMapCell* GetCellForCreature(const SMap& map, int x, int y) const;
    // Into the cell, or when that is the player's or full into a free neighbour of the same map,
    // tried from a random one round the eight. True without placing for a map off the grid.
    bool PlaceCreatureNear(SMap& map, SCreature& creature, int x, int y);
    // The creature out of its cell; false, with nothing taken, when its cell is not on the grid.
    // (x, y) is the grid cell it left.
    bool TakeCreatureOut(const SMap& map, const SCreature& creature, int& x, int& y);
    // False, the list sent nowhere, when the cell is off the grid or has a pile.
    bool PlaceItemPile(SMap& map, SItemList& list, int x, int y);
    // A new pile of the current map at grid (x, y); null in a cell no map shows or when the map
    // has no free container id.
    SItemList* NewItemPileAt(int x, int y);

    // What the automap shows of the grid cell; null outside the grid.
    SAutomapCell* Automap(int x, int y);
    const SAutomapCell* Automap(int x, int y) const;
    // Whether the automap outlines the current surface section.
    bool ShowsSectionBorder() const { return m_sectionBorder != 0; }
    void SetSectionBorder(bool shown) { m_sectionBorder = shown ? 1 : 0; }

    // Each animated ground shows its next frame wherever a floor record of the own
    // grid shows its current one.
    void AnimateGround();

    // The cell being built, for the types that ask about its neighbours; -1 while none is.
    int BuildX() const { return m_buildX; }
    int BuildY() const { return m_buildY; }
    void SetBuildCell(int x, int y) { m_buildX = x, m_buildY = y; }

    // The display numbers the next creature and the next pile put on the grid get; a renumbering
    // starts both, and a pile laid down in play takes the next after the grid's.
    uint16_t NextCreatureNumber() { return m_nextCreatureNumber++; }
    uint16_t NextPileNumber() { return m_nextPileNumber++; }
    uint16_t PeekPileNumber() const { return m_nextPileNumber; }

    // Changed cells waiting to be built again; taking them empties the list.
    const std::vector<SCellEvent>& CellChanges() const { return m_cellChanges; }
    void AddCellChange(const SCellEvent& change) { m_cellChanges.push_back(change); }
    void AddCellChanges(const std::vector<SCellEvent>& changes);
    std::vector<SCellEvent> TakeCellChanges();

private:
    struct SAnimatedGround {
        SMapObjectType* type = nullptr;
        int frame = 0;
    };

    void collectAnimatedGround();
    void fillSurface();
    void setExplored(int x, int y);
    bool isCentrePresent(int x, int y, const SMapCell& cell) const;
    // A wall, or a closed door: the look that marks the map stops there.
    bool stopsLook(int x, int y) const;

    const SDialog& m_screen;
    const SPlayerPlace& m_place;
    const SClockWeather& m_clock;
    SModule* m_package = nullptr;
    SMap* m_currentMap = nullptr;
    Sections m_sections{};
    SMapGrid* m_grid = nullptr;
    std::unique_ptr<SWorldGrid> m_ownGrid;
    std::array<SAutomapCell, kGridSize * kGridSize> m_automap{};
    uint32_t m_sectionBorder = 0;
    std::vector<SAnimatedGround> m_animatedGround;
    int m_buildX = -1, m_buildY = -1;
    uint16_t m_nextCreatureNumber = 1;
    uint16_t m_nextPileNumber = 1;
    std::vector<SCellEvent> m_cellChanges;
};
