#include "screens/play/grid_world.h"

#include <utility>

#include "data/map_objects/map_object_type.h"
#include "screens/play/world_grid.h"

namespace {

bool onGrid(int x, int y) { return x >= 0 && y >= 0 && x < SGridWorld::kGridSize && y < SGridWorld::kGridSize; }

}  // namespace

SGridWorld::SGridWorld() = default;
SGridWorld::~SGridWorld() = default;

void SGridWorld::Forget() {
    m_package = nullptr;
    m_currentMap = nullptr;
    m_sections.fill(nullptr);
    m_animatedGround.clear();
    m_cellChanges.clear();
}

void SGridWorld::TakeOwnGrid(std::unique_ptr<SWorldGrid> grid) {
    m_ownGrid = std::move(grid);
    m_grid = m_ownGrid.get();
}

SWorldGrid* SGridWorld::OwnGrid() const {
    return m_ownGrid != nullptr && m_grid == m_ownGrid.get() ? m_ownGrid.get() : nullptr;
}

SAutomapCell* SGridWorld::Automap(int x, int y) {
    return onGrid(x, y) ? &m_automap[size_t(y * kGridSize + x)] : nullptr;
}

const SAutomapCell* SGridWorld::Automap(int x, int y) const {
    return onGrid(x, y) ? &m_automap[size_t(y * kGridSize + x)] : nullptr;
}

void SGridWorld::AnimateGround() {
    SWorldGrid* grid = OwnGrid();
    if (grid == nullptr) return;
    for (SAnimatedGround& ground : m_animatedGround) {
        const int frames = ground.type->Frames();
        if (frames == 0) continue;
        if (ground.frame >= frames) ground.frame = 0;
        const uint16_t from = ground.type->PictureId(ground.frame);
        ground.frame = (ground.frame + 1) % frames;
        const uint16_t to = ground.type->PictureId(ground.frame);
        if (from == 0) continue;
        for (SFloorRecord& floor : grid->Floors())
            for (uint16_t& picture : floor.m_pictures)
                if (picture == from) picture = to;
    }
}

void SGridWorld::AddCellChanges(const std::vector<SCellEvent>& changes) {
    m_cellChanges.insert(m_cellChanges.end(), changes.begin(), changes.end());
}

std::vector<SCellEvent> SGridWorld::TakeCellChanges() {
    std::vector<SCellEvent> changes = std::move(m_cellChanges);
    m_cellChanges.clear();
    return changes;
}
