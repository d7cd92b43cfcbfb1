// What the player has seen of the grid: the cells the look marks, as the maps they show keep them.
#include <algorithm>

#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"

namespace {

// The cone in front of the player that a look marks as seen, for a player facing north: five
// columns, the straight one first, each three rows deep. Other headings turn it.
constexpr int kConeColumns = 5;
constexpr int kConeRows = 3;
constexpr int kConeBudget = 5;
struct SConeStep {
    int ahead, right;
};
constexpr SConeStep kCone[kConeColumns][kConeRows] = {
    {{1, 0}, {2, 0}, {3, 0}},     // straight ahead
    {{1, -1}, {2, -1}, {3, -1}},  // one to the left
    {{1, 1}, {2, 1}, {3, 1}},     // one to the right
    {{0, 0}, {2, -2}, {3, -2}},   // two to the left, from the second row
    {{0, 0}, {2, 2}, {3, 2}},     // two to the right
};

}  // namespace

bool SGridWorld::IsCellExplored(int x, int y) const {
    SMap* map = nullptr;
    int localX = 0, localY = 0;
    return GridToLocal(x, y, map, localX, localY) && map->IsExplored(localX, localY);
}

void SGridWorld::setExplored(int x, int y) {
    SMap* map = nullptr;
    int localX = 0, localY = 0;
    if (GridToLocal(x, y, map, localX, localY)) map->SetExplored(localX, localY);
}

// A closed door hides what lies behind it as a wall does; an open one lets the look through.
bool SGridWorld::stopsLook(int x, int y) const {
    if (IsSolidWall(x, y)) return true;
    const SMapCell* cell = GetCell(x, y);
    const SMap* map = GetZoneMap(x, y);
    return cell != nullptr && map != nullptr &&
           (HasCode(cell->centreType, kDoorCode) || HasCode(cell->centreType, kSlidingDoorCode)) &&
           IsCellBlocked(*map, *cell);
}

// A wall stops the look: straight ahead it closes the cone's row behind it (and in the first row
// the whole cone), to the side it hides the column beyond it and lets one more cell through only
// where that cell is seen past the wall's end, down the open column nearer the middle. Without
// that last rule a room behind a closed door showed on the map as floor no way led to.
void SGridWorld::MarkExplored() {
    setExplored(m_place.X(), m_place.Y());
    const uint32_t side = m_place.FacingSide();
    const int aheadX = play_tables::kSideDx[side], aheadY = play_tables::kSideDy[side];
    // Right of the facing direction is the next side clockwise.
    const int rightX = play_tables::kSideDx[(side + 1) % 4], rightY = play_tables::kSideDy[(side + 1) % 4];
    int budget[kConeColumns] = {kConeBudget, kConeBudget, kConeBudget, kConeBudget, kConeBudget};
    for (int row = 0; row < kConeRows; ++row) {
        for (int column = 0; column < kConeColumns; ++column) {
            const SConeStep step = kCone[column][row];
            if (budget[column] == 0 || (step.ahead == 0 && step.right == 0)) continue;
            const int x = m_place.X() + step.ahead * aheadX + step.right * rightX;
            const int y = m_place.Y() + step.ahead * aheadY + step.right * rightY;
            if (!IsOnGrid(x, y)) continue;
            setExplored(x, y);
            --budget[column];
            if (!stopsLook(x, y)) continue;
            if (column == 0) {
                budget[0] = 0;
                if (row == 0) std::fill(budget + 1, budget + kConeColumns, 0);
            } else {
                // The next cell of the column nearer the middle: the straight one for the first
                // side columns, the first side column for the outer ones.
                const int inner = column <= 2 ? 0 : column - 2;
                const int innerRight = step.right > 0 ? step.right - 1 : step.right + 1;
                const int nextX = m_place.X() + (step.ahead + 1) * aheadX + innerRight * rightX;
                const int nextY = m_place.Y() + (step.ahead + 1) * aheadY + innerRight * rightY;
                const bool seenPast = budget[inner] > 0 && IsOnGrid(nextX, nextY) && !stopsLook(nextX, nextY);
                budget[column] = seenPast ? 1 : 0;
                if (column <= 2) budget[column + 2] = 0;
            }
        }
    }
}
