#include "screens/play/state_game.h"

#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/maps/placed_object.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/render.h"
#include "screens/play/grid_sections.h"
#include "screens/play/world_grid.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_text_ctrl.h"

namespace {

// A cell that refers to an object in none of its places.
constexpr int kNoSide = -2;

// Where the cell refers to the object: -1 its centre, 0 to 3 a side, kNoSide nowhere.
template <typename Cell>
int placeOf(const Cell& cell, uint8_t id) {
    if (cell.centreId == id) return -1;
    for (int side = 0; side < 4; ++side)
        if (cell.sides[side].objectId == id) return side;
    return kNoSide;
}

}  // namespace

SStateGame::SStateGame() = default;
SStateGame::~SStateGame() = default;

void SStateGame::Init(SGameData* game) {
    SState::Init(game);
    AllocGrid();
    ResetWorld();
    m_view.TakeViewRectangle();
    for (SDialog* dialog : m_dialogs.All()) dialog->Init(game);
    game->SaveNames().SetPlayScreen(this);
    game->Tables().mapObjectTypes.SetScreen(&m_objectScreen);
}

void SStateGame::LoadDoorAndDropResources() {
    m_view.LoadMarks();
    m_doors.LoadPictures();
}

void SStateGame::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_game->SetGameRunning(true);
    m_game->MarkScreenChanged();
    m_game->ComputeViewport();
    m_view.TakeViewRectangle();
    m_view.Build();
    for (SDialog* dialog : m_dialogs.All()) dialog->m_parent = this;
    if (m_game->Services().render && m_game->Services().random)
        m_game->Services().render->ResetRain(m_clockWeather.RainIntensity(), rainColour(), *m_game->Services().random);
    if (p1 != kPlayGoesOn) {
        // A new game begins dry, for the longest spell a roll gives.
        m_clockWeather.StartDry();
        StopRainSound();
        m_clockWeather.SetFlashing(false);
        TravelToStartPosition();
        UpdateSkyAndFog(true);
    } else {
        EnterMap();
        MarkExplored();
        UpdatePersonsInView();
        RefreshArea();
    }
    m_redrawPending = 1;
    // The clocks count from the entry, so that the time spent elsewhere does not fire them all.
    m_clocks.Restart(platform::TickCount());
    m_combat.ChooseHandSprites();
    SetDirty();
    Draw();
    m_fast = IsLargeScreen(m_game->ScreenMode()) || m_game->ScreenMode() == ScreenMode::k640x240;
    m_game->ClearScreenChanged();
    ResetPenGate();
}

void SStateGame::Leave() {
    // Whatever dialog was open is gone with the screen (death, a load): it comes back in free play.
    closeChild();
    m_subMode = SPlaySubMode::kFree;
    SState::Leave();
}

void SStateGame::Resume() {
    m_game->ComputeViewport();
    m_view.TakeViewRectangle();
    m_view.Build();
    for (int i = 0; i < 6; ++i) m_view.MoveButton(i).Release();
    m_redrawRequest = 1;
    ApplyPendingCellChanges();
    RefreshArea();
    m_combat.ChooseHandSprites();
    SState::Resume();
}

bool SStateGame::IsBusy() const {
    return m_place.IsMoving() || m_place.IsTurning() || m_redrawPending != 0 || m_child != nullptr ||
           !m_combat.Queue().Empty() || !m_events.Empty() || !m_monsters.NoneActing() || m_monsters.PassRequested() ||
           IsAnyMonsterBusyNear() || m_subMode != SPlaySubMode::kFree;
}

SMapCell* SStateGame::GetCell(int x, int y) const {
    return m_gridWorld.Grid() != nullptr && IsOnGrid(x, y) ? &m_gridWorld.Grid()->Cell(x, y) : nullptr;
}

SMapCellShadow* SStateGame::GetShadowCell(int x, int y) const {
    return m_gridWorld.Grid() != nullptr && IsOnGrid(x, y) ? &m_gridWorld.Grid()->Shadow(x, y) : nullptr;
}

SMapCell* SStateGame::GetFacingCell(int side, SFacingCell& facing) const {
    constexpr int kStepX[4] = {0, 1, 0, -1}, kStepY[4] = {-1, 0, 1, 0};
    const uint32_t faced = side < 0 ? FacingSide() : uint32_t(side) % 4;
    facing.x = m_place.X() + kStepX[faced];
    facing.y = m_place.Y() + kStepY[faced];
    facing.oppositeSide = (faced + 2) % 4;
    facing.map = GetZoneMap(facing.x, facing.y);
    return GetCell(facing.x, facing.y);
}

bool SStateGame::MapToGrid(const SMap& map, int x, int y, int& gridX, int& gridY) const {
    if (m_gridWorld.CurrentMap() == nullptr || !m_gridWorld.CurrentMap()->IsSurface()) {
        gridX = x;
        gridY = y;
        return true;
    }
    for (int i = 0; i < kSectionSlots; ++i) {
        const SSectionSlot& slot = SectionSlot(i);
        if (m_gridWorld.Section(i) != &map || x < slot.x || y < slot.y || x >= slot.x + slot.w || y >= slot.y + slot.h)
            continue;
        gridX = x - slot.x + slot.gx;
        gridY = y - slot.y + slot.gy;
        return true;
    }
    return false;
}

SMap* SStateGame::GetZoneMap(int x, int y) const {
    if (!IsOnGrid(x, y) || m_gridWorld.CurrentMap() == nullptr) return nullptr;
    return m_gridWorld.CurrentMap()->IsSurface() ? m_gridWorld.AllSections()[size_t(SectionSlotAt(x, y))]
                                                 : m_gridWorld.CurrentMap();
}

SPlacedObject* SStateGame::FindObjectAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindObject(id) : nullptr;
}

SCreature* SStateGame::FindCreatureAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindCreature(id) : nullptr;
}

SItemList* SStateGame::FindItemListAt(int x, int y, uint8_t id) const {
    SMap* map = GetZoneMap(x, y);
    return map != nullptr ? map->FindContainer(id) : nullptr;
}

bool SStateGame::IsCellExplored(int x, int y) const {
    SMap* map = nullptr;
    int localX = 0, localY = 0;
    return gridToLocal(x, y, map, localX, localY) && map->IsExplored(localX, localY);
}

const SAutomapCell* SStateGame::GetAutomapCell(int x, int y) const { return m_gridWorld.Automap(x, y); }

SAutomapCell* SStateGame::GetAutomapCell(int x, int y) { return m_gridWorld.Automap(x, y); }

bool SStateGame::LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const {
    if (m_gridWorld.Grid() == nullptr || object.id == 0) return false;
    for (int layer = 1; layer <= 2; ++layer) {
        for (int y = 0; y < kGridSize; ++y) {
            for (int x = 0; x < kGridSize; ++x) {
                if (GetZoneMap(x, y) != &map) continue;
                const int side = layer == 1 ? placeOf(m_gridWorld.Grid()->Cell(x, y), object.id)
                                            : placeOf(m_gridWorld.Grid()->Shadow(x, y), object.id);
                if (side == kNoSide) continue;
                place = {x, y, side, layer};
                return true;
            }
        }
    }
    return false;
}

SStateGame* SStateGame::Of(const SGameData& game) { return dynamic_cast<SStateGame*>(game.Screen(kPlayScreen)); }

void SStateGame::OpenMarkRecall(uint32_t markMode) {
    m_dialogs.MarkRecall().Open(markMode);
    OpenEmbedded(m_dialogs.MarkRecall(), SPlaySubMode::kMarkRecall);
}

void SStateGame::OpenRestDialog() {
    m_dialogs.Rest().Open(nullptr);
    OpenEmbedded(m_dialogs.Rest(), SPlaySubMode::kResting);
}

void SStateGame::OpenShipTravel(const char* text, const char* destination) {
    m_dialogs.ShipTravel().Open(text, destination);
    OpenEmbedded(m_dialogs.ShipTravel(), SPlaySubMode::kShipTravel);
}

void SStateGame::OpenEmbedded(SDialog& dialog, SPlaySubMode mode) {
    dialog.m_parent = this;
    SetChild(&dialog);
    m_subMode = mode;
}

void SStateGame::closeChild() {
    ResetOpen();
    m_dialogs.CloseBoxes();
}
