#pragma once
// SGridWorld: the part of the world the play screen's grid holds: the world package the player is
// in, the current map, on the surface the sections around it by slot, the grid of cells with what
// the automap shows of each, the animated grounds, the display numbers of creatures and piles, and
// the changed cells waiting to be built again. The screen fills the grid and builds its view; this
// keeps what it works on.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/automap_cell.h"
#include "game/script/cell_event.h"
#include "screens/play/grid_sections.h"
#include "ui/play_screen_view.h"

class SMap;
class SMapGrid;
class SMapObjectType;
class SModule;
class SWorldGrid;

class SGridWorld {
public:
    static constexpr int kGridSize = SPlayScreenView::kGridSize;
    using Sections = std::array<SMap*, kSectionSlots>;

    SGridWorld();
    ~SGridWorld();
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

    // What the automap shows of the grid cell; null outside the grid.
    SAutomapCell* Automap(int x, int y);
    const SAutomapCell* Automap(int x, int y) const;
    // Whether the automap outlines the current surface section.
    bool ShowsSectionBorder() const { return m_sectionBorder != 0; }
    void SetSectionBorder(bool shown) { m_sectionBorder = shown ? 1 : 0; }

    // The animated grounds (type code 3), each with the frame it shows.
    void ClearAnimatedGround() { m_animatedGround.clear(); }
    void AddAnimatedGround(SMapObjectType& type) { m_animatedGround.push_back({&type, 0}); }
    // Each animated ground shows its next frame wherever a floor record of the own grid shows its
    // current one.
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
    void RestartNumbers() { m_nextCreatureNumber = m_nextPileNumber = 1; }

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
