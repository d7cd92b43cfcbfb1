// Entering a map: the grid filled around the player, the pictures, sky and view records made for
// it, and on the surface the player kept in the middle section with the world position recorded;
// and travel's part that puts the player on a named position.
#include <algorithm>

#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/package/module.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/state_game.h"
#include "screens/play/travel.h"

void STravel::EnterMap() {
    m_screen.GridWorld().FillGrid();
    m_screen.GridWorld().ClearTypeMarks();
    m_screen.GridWorld().RefreshTypePictures();
    m_screen.Time().UpdateSkyAndFog(true);
    m_screen.GridWorld().RenumberGrid();
    m_screen.CellViews().RebuildAllCellViews();
    const bool surface = m_screen.OnSurface();
    if (surface) {
        m_place.SetCell(std::clamp(m_place.X(), kFirstMiddleCell, kLastMiddleCell),
                        std::clamp(m_place.Y(), kFirstMiddleCell, kLastMiddleCell));
    }
    m_screen.MonsterTurns().PlaceCreaturesInReach();
    m_screen.CellViews().UpdateNearbyCells(true, true);
    if (surface)
        m_screen.GridWorld().Package()->SetPosition(*m_screen.GridWorld().CurrentMap(), m_place.X(), m_place.Y(),
                                                    int32_t(m_place.Heading()));
}

bool STravel::PlaceAtPosition(const char* position, bool& mapChanged) {
    m_positionTravels.emplace_back(position);
    SModule* package = m_screen.Game().Packages().Current();
    const SFoundObject found = package != nullptr ? package->FindObject(position) : SFoundObject{};
    if (found.object == nullptr) return false;
    mapChanged = found.map != m_screen.GridWorld().CurrentMap();
    package->SetCurrentMap(found.map);
    EnterMap();
    SGridPlace place;
    if (!m_screen.GridWorld().LocateObject(*found.map, *found.object, place)) return true;
    m_place.SetCell(place.x, place.y);
    m_place.Centre();
    if (m_screen.OnSurface())
        m_screen.GridWorld().Package()->SetPosition(*m_screen.GridWorld().CurrentMap(), m_place.X(), m_place.Y(),
                                                    int32_t(m_place.Heading()));
    FaceByCell();
    return true;
}

// Teleports and position objects say which way the arriving player looks: the low three bits of the
// cell's facing byte, 1 north, 2 east, 3 south, 4 west; 0 keeps the heading.
void STravel::FaceByCell() {
    const SMapCell* cell = m_screen.GridWorld().GetCell(m_place.X(), m_place.Y());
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
    m_screen.GridWorld().SetCurrentMap(nullptr);
    m_screen.Persons().RemoveFromGrid(true);
    m_screen.GridWorld().ClearGrid();
    SString text;
    text.Format("The start position \"%s\" is missing from the world.", m_screen.Game().StartPosition().c_str());
    m_screen.PlayEvents().QueueMessage(text.Text(), 0, nullptr);
}
