/*
 * Sets up the play screen, enters it, leaves it, resumes it and answers a few questions its rooms
 * ask. Init runs with the game: it makes the grid, resets the world to a new game's values, and
 * hands the game or the screen to the dialogs, the save names and the map object types. Enter
 * starts a new game for any p1 but kPlayGoesOn, and otherwise re-enters the current map; both
 * paths restart the frame clocks and draw. Embedded dialogs open through OpenEmbedded and close
 * through closeChild, and while one is open IsBusy holds input back.
 */
#include "screens/play/state_game.h"

#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/render.h"
#include "screens/play/world_grid.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_text_ctrl.h"

SStateGame::SStateGame() = default;
SStateGame::~SStateGame() = default;

void SStateGame::Init(SGameData* game) {
    SState::Init(game);
    AllocGrid();
    ResetWorld();
    m_view.TakeViewRectangle();
    for (SDialog* dialog : m_dialogs.All()) dialog->Init(game);
    game->SaveNames().SetPlayScreen(this);
    game->Tables().mapObjectTypes.SetScreen(&m_adapters.objects);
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
    m_time.ApplyRain(true);
    // For kPlayGoesOn the current map is entered again, its cells marked explored, and the
    // automap, the persons in view and the area's sounds brought up to date.
    if (p1 != kPlayGoesOn) {
        // A new game begins dry, for the longest spell a roll gives.
        m_clockWeather.StartDry();
        m_sounds.StopRainSound();
        m_clockWeather.SetFlashing(false);
        m_travel.TravelToStartPosition();
        m_time.UpdateSkyAndFog(true);
    } else {
        m_travel.EnterMap();
        m_gridWorld.MarkExplored();
        m_view.AutomapCtrl().SetDirty();
        m_persons.UpdateInView();
        m_sounds.RefreshArea();
    }
    m_frame.redrawWhenStill = true;
    // The clocks count from the entry, so that the time spent elsewhere does not fire them all.
    m_frame.clocks.Restart(platform::TickCount());
    m_combat.ChooseHandSprites();
    SetDirty();
    Draw();
    // Fast steps are chosen again at each entry from the screen mode, so an earlier SetFastSteps
    // does not outlast it: on for large screens and for 640x240, off for the rest.
    m_frame.fastSteps = IsLargeScreen(m_game->ScreenMode()) || m_game->ScreenMode() == ScreenMode::k640x240;
    m_game->ClearScreenChanged();
    ResetPenGate();
}

void SStateGame::Leave() {
    // Whatever dialog was open is gone with the screen (death, a load): it comes back in free play.
    closeChild();
    m_frame.subMode = SPlaySubMode::kFree;
    SState::Leave();
}

void SStateGame::Resume() {
    m_game->ComputeViewport();
    m_view.TakeViewRectangle();
    m_view.Build();
    // All six move buttons are released, so none stays held when play resumes.
    for (int i = 0; i < 6; ++i) m_view.MoveButton(i).Release();
    m_frame.redraw = true;
    m_cellViews.ApplyPendingCellChanges();
    m_sounds.RefreshArea();
    m_combat.ChooseHandSprites();
    SState::Resume();
}

bool SStateGame::IsBusy() const {
    return m_place.IsMoving() || m_place.IsTurning() || m_frame.redrawWhenStill || m_child != nullptr ||
           !m_combat.Queue().Empty() || !m_events.Empty() || !m_monsters.NoneActing() || m_monsters.PassRequested() ||
           m_monsters.IsAnyMonsterBusyNear() || m_frame.subMode != SPlaySubMode::kFree;
}

// The grid world takes ownership of the grid, which is built over the grid world and the cell
// views.
void SStateGame::AllocGrid() { m_gridWorld.TakeOwnGrid(std::make_unique<SWorldGrid>(m_gridWorld, m_cellViews)); }

void SStateGame::RemoveCreatureFromCell(SMap& map, SCreature& creature) {
    // The cell shows what it holds now: the one left, and the loot a dead creature dropped.
    if (int x = 0, y = 0; m_gridWorld.TakeCreatureOut(map, creature, x, y)) m_cellViews.BuildCellView(x, y);
    // The creature leaves the monsters' turns even when no cell held it.
    m_monsters.Delete(creature);
}

SStateGame* SStateGame::Of(const SGameData& game) { return dynamic_cast<SStateGame*>(game.Screen(kPlayScreen)); }

// With the child set and the sub-mode no longer free, IsBusy stays true until closeChild and
// Leave, or SetSubMode, bring play back.
void SStateGame::OpenEmbedded(SDialog& dialog, SPlaySubMode mode) {
    dialog.m_parent = this;
    SetChild(&dialog);
    m_frame.subMode = mode;
}

// Only closes the dialogs; the sub-mode is set back by the caller, as Leave does.
void SStateGame::closeChild() {
    ResetOpen();
    m_dialogs.CloseBoxes();
}

// False before Init has given the screen a game.
bool SStateGame::IsCurrent() const { return m_game != nullptr && m_game->CurrentScreen() == this; }

void SStateGame::HandOnKept(const SScreenWords& words) {
    HandOn(words);
    KeepOnStack(true);
}
