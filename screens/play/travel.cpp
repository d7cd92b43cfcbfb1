// Travel: to a named position, to coordinates, onto a cell of the current map, and the fade a
// travel with a transition shows before it arrives; and what every arrival does after it.
#include "screens/play/travel.h"

#include <string>

#include "data/maps/map.h"
#include "data/package/module.h"
#include "data/player/equipment_slot.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/draw/display.h"
#include "game/game_data.h"
#include "platform/clock.h"
#include "screens/play/combat.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/object_events.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_moves.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_event_queue.h"
#include "screens/play/world_sounds.h"
#include "ui/dialogs/dialog_message.h"

namespace {

constexpr int32_t kTravelQuarterTurn = 90;
constexpr uint32_t kLastQuarter = 3;
// The fade holds its last picture a moment before the new place shows.
constexpr uint32_t kFadeEndPauseMs = 100;

// The grid cell of a cell of the map: on the surface the section's cells lie 7 cells in, below
// ground the map fills the grid from its corner. False for a cell outside the map or the grid.
bool gridPlaceOf(const SMap& map, int32_t x, int32_t y, int32_t& gridX, int32_t& gridY) {
    if (x < 0 || y < 0 || x >= map.Width() || y >= map.Height()) return false;
    const int32_t border = map.IsSurface() ? kFirstMiddleCell : 0;
    gridX = x + border;
    gridY = y + border;
    return SGridWorld::IsOnGrid(gridX, gridY);
}

}  // namespace

STravel::STravel(SPlayRoomsScreen& screen, SPlayerPlace& place, SGridWorld& gridWorld, SCellViews& cellViews,
                 SViewAndPanels& view, SWorldEventQueue& events, SMonsterTurns& monsters, SPersonsInView& persons,
                 SWorldSounds& sounds, SObjectEvents& objectEvents, SPlayerMoves& moves, SWorldTime& time,
                 SCombat& combat)
    : m_screen(screen),
      m_place(place),
      m_gridWorld(gridWorld),
      m_cellViews(cellViews),
      m_view(view),
      m_events(events),
      m_monsters(monsters),
      m_persons(persons),
      m_sounds(sounds),
      m_objectEvents(objectEvents),
      m_moves(moves),
      m_time(time),
      m_combat(combat) {}

void STravel::TravelToPosition(const char* position, uint32_t kind) {
    if (kind != 0) {
        m_events.QueueTravelByName(position, kind);
        return;
    }
    bool mapChanged = false;
    if (!PlaceAtPosition(position != nullptr ? position : "", mapChanged)) return;
    settleAfterTravel(mapChanged);
    m_objectEvents.SendArrivedEvent();
}

void STravel::TravelToCoords(const STravelTarget& target) {
    // Everything is checked before anything changes: a bad mark or script leaves the player be.
    SModule* package = m_screen.Game().Packages().FindById(target.package.c_str());
    SMap* map = package != nullptr ? package->FindMap(target.map.c_str()) : nullptr;
    int32_t gridX = 0, gridY = 0;
    if (map == nullptr || target.quarter > kLastQuarter || !gridPlaceOf(*map, target.x, target.y, gridX, gridY)) return;
    const bool mapChanged = map != m_gridWorld.CurrentMap();
    m_screen.Game().Packages().SetCurrent(package);
    package->SetCurrentMap(map);
    m_gridWorld.SetPackage(package);
    m_gridWorld.SetCurrentMap(map);
    EnterMap();
    m_place.SetHeading(target.quarter * kTravelQuarterTurn);
    standAt(*map, gridX, gridY);
    FaceByCell();
    settleAfterTravel(mapChanged);
}

void STravel::PlaceOnCell(int32_t x, int32_t y) {
    int32_t gridX = 0, gridY = 0;
    if (m_gridWorld.CurrentMap() == nullptr || !gridPlaceOf(*m_gridWorld.CurrentMap(), x, y, gridX, gridY)) return;
    standAt(*m_gridWorld.CurrentMap(), gridX, gridY);
    settleAfterTravel(false);
}

void STravel::standAt(const SMap& map, int32_t gridX, int32_t gridY) {
    m_place.StandAt(gridX, gridY, map.IsSurface() ? kFirstMiddleCell : 0);
    if (map.IsSurface() && m_gridWorld.Package() != nullptr)
        m_gridWorld.Package()->SetPosition(map, gridX, gridY, int32_t(m_place.FacingSide()));
}

void STravel::settleAfterTravel(bool mapChanged) {
    // The arrival may face another way: the compass shows it at once.
    m_view.RedrawCompass();
    m_gridWorld.MarkExplored();
    m_view.AutomapCtrl().SetDirty();
    m_persons.UpdateInView();
    m_sounds.RefreshArea();
    m_monsters.SetFightTurns(0);
    if (mapChanged)
        m_monsters.Clear(true);
    else
        m_monsters.RunPass();
    m_screen.RedrawView();
    freeParalysedPlayer();
    m_monsters.PlaceCreaturesInReach();
    m_screen.Draw();
    m_screen.ResetPenGate();
    m_place.Halt();
}

void STravel::freeParalysedPlayer() {
    SPlayer& player = m_screen.Game().Player();
    if (!player.IsParalyzed()) return;
    m_screen.QueueMessage("You're no longer paralyzed.", SDialogMessage::kOk, nullptr);
    player.RemoveTimedEffects(kEffectParalyze);
    m_combat.ChooseHandSprites();
}

void STravel::StartFade(const STravelTarget& target, uint32_t kind) {
    if (kind == 0) {
        arrive(target);
        return;
    }
    // No caller asks for another kind; one that did would fade for ever.
    if (!STravelFade::IsKind(kind)) return;
    if (kind == STravelFade::kTeleport) m_screen.Game().PlaySound(kTeleportSound, kLoudestVolume);
    const SPlayer& player = m_screen.Game().Player();
    const STravelFade::SWalker walker{player.IsMale(), player.EquippedItem(kSlotBoots) != nullptr};
    if (const char* sound = STravelFade::SoundOf(kind, walker)) m_screen.Game().PlaySound(sound, kLoudestVolume);
    m_fadeTarget = target;
    m_fade.Start(kind, m_screen.Game().PlayView());
    m_screen.SetSubMode(SPlaySubMode::kTravelFade);
}

void STravel::StepFade() {
    // The fade's last picture has been on the screen since the frame before: after a pause on it
    // the travel draws the place arrived at, and no frame shows the new sky over the old walls.
    if (m_fade.FramesLeft() == 0) {
        platform::Sleep(kFadeEndPauseMs);
        const SMap* mapBefore = m_gridWorld.CurrentMap();
        const int32_t xBefore = m_place.X(), yBefore = m_place.Y();
        arrive(m_fadeTarget);
        m_screen.SetSubMode(SPlaySubMode::kFree);
        // A travel whose target is not there leaves the player where they stood, and says nothing.
        const bool moved = m_gridWorld.CurrentMap() != mapBefore || m_place.X() != xBefore || m_place.Y() != yBefore;
        if (moved && m_fade.Kind() == STravelFade::kTeleport) tellTeleported();
        return;
    }
    m_fade.StepFog(m_screen.Game().PlayView());
    m_view.MarkStale();
}

void STravel::CoverFade() {
    uint16_t colour = 0;
    if (m_fade.Cover(colour)) {
        const SViewAndPanels::SRect& view = m_view.Rect();
        m_screen.Game().Services().display->FillRect(view.x, view.y, view.w, view.h, colour);
    }
    m_fade.CountFrame();
}

void STravel::arrive(const STravelTarget& target) {
    if (target.toCoords)
        TravelToCoords(target);
    else
        TravelToPosition(target.position.c_str(), 0);
}

void STravel::tellTeleported() {
    const SMap* map = m_gridWorld.CurrentMap();
    std::string place = map != nullptr ? map->Title().Text() : "";
    // A title is written to stand alone ("The crossroads"); within the sentence its article is small.
    if (place.rfind("The ", 0) == 0) place[0] = 't';
    SString words;
    if (place.empty())
        words.Assign("The magic carries you away.");
    else
        words.Format("The magic carries you to %s.", place.c_str());
    m_view.ShowFightWords(words.Text(), false);
}

void STravel::AnswerQuestion(uint32_t answer) {
    const SQuestion question = std::exchange(m_question, {});
    if (answer == SDialogMessage::kYes) {
        if (question.kind != 0)
            m_events.QueueTravelFirst(question.position.c_str(), question.kind);
        else
            TravelToPosition(question.position.c_str(), 0);
    } else if (question.stepBack) {
        m_moves.StepBack();
    }
}
