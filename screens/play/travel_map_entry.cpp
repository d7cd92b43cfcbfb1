// Entering a map: the grid filled around the player, the pictures, sky and view records made for
// it, and on the surface the player kept in the middle section with the world position recorded;
// and travel's part that puts the player on a named position.
#include <algorithm>

#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/package/module.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "screens/play/cell_views.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"
#include "screens/play/travel.h"
#include "screens/play/world_time.h"

void STravel::EnterMap() {
    m_gridWorld.FillGrid();
    m_gridWorld.ClearTypeMarks();
    m_gridWorld.RefreshTypePictures();
    m_time.UpdateSkyAndFog(true);
    m_gridWorld.RenumberGrid();
    m_cellViews.RebuildAllCellViews();
    const bool surface = m_screen.OnSurface();
    if (surface) {
        m_place.SetCell(std::clamp(m_place.X(), kFirstMiddleCell, kLastMiddleCell),
                        std::clamp(m_place.Y(), kFirstMiddleCell, kLastMiddleCell));
    }
    m_monsters.PlaceCreaturesInReach();
    m_cellViews.UpdateNearbyCells(true, true);
    if (surface)
        m_gridWorld.Package()->SetPosition(*m_gridWorld.CurrentMap(), m_place.X(), m_place.Y(),
                                           int32_t(m_place.Heading()));
}

bool STravel::PlaceAtPosition(const char* position, bool& mapChanged) {
    m_positionTravels.emplace_back(position);
    SModule* package = m_screen.Game().Packages().Current();
    const SFoundObject found = package != nullptr ? package->FindObject(position) : SFoundObject{};
    if (found.object == nullptr) return false;
    mapChanged = found.map != m_gridWorld.CurrentMap();
    package->SetCurrentMap(found.map);
    EnterMap();
    SGridPlace place;
    if (!m_gridWorld.LocateObject(*found.map, *found.object, place)) return true;
    m_place.SetCell(place.x, place.y);
    m_place.Centre();
    if (m_screen.OnSurface())
        m_gridWorld.Package()->SetPosition(*m_gridWorld.CurrentMap(), m_place.X(), m_place.Y(),
                                           int32_t(m_place.Heading()));
    FaceByCell();
    return true;
}

// Teleports and position objects say which way the arriving player looks: the low three bits of the
// cell's facing byte, 1 north, 2 east, 3 south, 4 west; 0 keeps the heading.
void STravel::FaceByCell() {
    const SMapCell* cell = m_gridWorld.GetCell(m_place.X(), m_place.Y());
    if (cell == nullptr || !(grid_rules::HasCode(cell->centreType, grid_rules::kTeleportCode) ||
                             grid_rules::HasCode(cell->centreType, grid_rules::kPositionCode)))
        return;
    const uint32_t facing = cell->centreExtra & 7u;
    if (facing == 0) return;
    m_place.FaceTo((5 - facing) * 90 % 360);
}

// A world without its start position still shows the play screen, empty, and says what is missing.
void STravel::TravelToStartPosition() {
    const char* start = m_screen.Game().StartPosition().c_str();
    const SModule* package = m_screen.Game().Packages().Current();
    if (package != nullptr && package->FindObject(start).object != nullptr) {
        TravelToPosition(start, 0);
        return;
    }
    m_gridWorld.SetCurrentMap(nullptr);
    m_persons.RemoveFromGrid(true);
    m_gridWorld.ClearGrid();
    SString text;
    text.Format("The start position \"%s\" is missing from the world.", m_screen.Game().StartPosition().c_str());
    m_screen.QueueMessage(text.Text(), 0, nullptr);
}
