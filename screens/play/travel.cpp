// Travel: to a named position, to coordinates, onto a cell of the current map, and the fade a
// travel with a transition shows before it arrives; and what every arrival does after it.
#include "screens/play/travel.h"

#include <string>

#include "data/maps/map.h"
#include "data/package/module.h"
#include "data/player/equipment_slot.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "platform/clock.h"
#include "screens/play/state_game.h"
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

STravel::STravel(SStateGame& screen, SPlayerPlace& place) : m_screen(screen), m_place(place) {}

void STravel::TravelToPosition(const char* position, uint32_t kind) {
    if (kind != 0) {
        m_screen.Events().QueueTravelByName(position, kind);
        return;
    }
    bool mapChanged = false;
    if (!PlaceAtPosition(position != nullptr ? position : "", mapChanged)) return;
    settleAfterTravel(mapChanged);
    m_screen.ObjectEvents().SendArrivedEvent();
}

void STravel::TravelToCoords(const STravelTarget& target, uint32_t kind) {
    if (kind != 0) {
        m_screen.PlayEvents().QueueTravelToCoords(target.package.c_str(), target.map.c_str(), target.x, target.y,
                                                  target.quarter, kind);
        return;
    }
    // Everything is checked before anything changes: a bad mark or script leaves the player be.
    SModule* package = m_screen.Game().Packages().FindById(target.package.c_str());
    SMap* map = package != nullptr ? package->FindMap(target.map.c_str()) : nullptr;
    int32_t gridX = 0, gridY = 0;
    if (map == nullptr || target.quarter > kLastQuarter || !gridPlaceOf(*map, target.x, target.y, gridX, gridY)) return;
    const bool mapChanged = map != m_screen.GridWorld().CurrentMap();
    m_screen.Game().Packages().SetCurrent(package);
    package->SetCurrentMap(map);
    m_screen.GridWorld().SetPackage(package);
    m_screen.GridWorld().SetCurrentMap(map);
    EnterMap();
    m_place.SetHeading(target.quarter * kTravelQuarterTurn);
    standAt(*map, gridX, gridY);
    FaceByCell();
    settleAfterTravel(mapChanged);
}

void STravel::PlaceOnCell(int32_t x, int32_t y) {
    int32_t gridX = 0, gridY = 0;
    if (m_screen.GridWorld().CurrentMap() == nullptr ||
        !gridPlaceOf(*m_screen.GridWorld().CurrentMap(), x, y, gridX, gridY))
        return;
    standAt(*m_screen.GridWorld().CurrentMap(), gridX, gridY);
    settleAfterTravel(false);
}

void STravel::standAt(const SMap& map, int32_t gridX, int32_t gridY) {
    m_place.StandAt(gridX, gridY, map.IsSurface() ? kFirstMiddleCell : 0);
    if (map.IsSurface() && m_screen.GridWorld().Package() != nullptr)
        m_screen.GridWorld().Package()->SetPosition(map, gridX, gridY, int32_t(m_place.FacingSide()));
}

void STravel::settleAfterTravel(bool mapChanged) {
    // The arrival may face another way: the compass shows it at once.
    m_screen.View().RedrawCompass();
    m_screen.GridWorld().MarkExplored();
    m_screen.View().AutomapCtrl().SetDirty();
    m_screen.Persons().UpdateInView();
    m_screen.Sounds().RefreshArea();
    m_screen.MonsterTurns().SetFightTurns(0);
    if (mapChanged)
        m_screen.MonsterTurns().Clear(true);
    else
        m_screen.MonsterTurns().RunPass();
    m_screen.RedrawView();
    freeParalysedPlayer();
    m_screen.MonsterTurns().PlaceCreaturesInReach();
    m_screen.Draw();
    m_screen.ResetPenGate();
    m_place.Halt();
}

void STravel::freeParalysedPlayer() {
    SPlayer& player = m_screen.Game().Player();
    if (!player.IsParalyzed()) return;
    m_screen.PlayEvents().QueueMessage("You're no longer paralyzed.", SDialogMessage::kOk, nullptr);
    player.RemoveTimedEffects(kEffectParalyze);
    m_screen.Combat().ChooseHandSprites();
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
        const SMap* mapBefore = m_screen.GridWorld().CurrentMap();
        const int32_t xBefore = m_place.X(), yBefore = m_place.Y();
        arrive(m_fadeTarget);
        m_screen.SetSubMode(SPlaySubMode::kFree);
        // A travel whose target is not there leaves the player where they stood, and says nothing.
        const bool moved = m_screen.GridWorld().CurrentMap() != mapBefore || m_place.X() != xBefore ||
                           m_place.Y() != yBefore;
        if (moved && m_fade.Kind() == STravelFade::kTeleport) tellTeleported();
        return;
    }
    m_fade.StepFog(m_screen.Game().PlayView());
    m_screen.View().MarkStale();
}

void STravel::CoverFade() {
    uint16_t colour = 0;
    if (m_fade.Cover(colour)) {
        const SViewAndPanels::SRect& view = m_screen.View().Rect();
        m_screen.m_display->FillRect(view.x, view.y, view.w, view.h, colour);
    }
    m_fade.CountFrame();
}

void STravel::arrive(const STravelTarget& target) {
    if (target.toCoords)
        TravelToCoords(target, 0);
    else
        TravelToPosition(target.position.c_str(), 0);
}

void STravel::tellTeleported() {
    const SMap* map = m_screen.GridWorld().CurrentMap();
    std::string place = map != nullptr ? map->Title().Text() : "";
    // A title is written to stand alone ("The crossroads"); within the sentence its article is small.
    if (place.rfind("The ", 0) == 0) place[0] = 't';
    SString words;
    if (place.empty())
        words.Assign("The magic carries you away.");
    else
        words.Format("The magic carries you to %s.", place.c_str());
    m_screen.View().ShowFightWords(words.Text(), false);
}

void STravel::AnswerQuestion(uint32_t answer) {
    const SQuestion question = std::exchange(m_question, {});
    if (answer == SDialogMessage::kYes) {
        if (question.kind != 0)
            m_screen.Events().QueueTravelFirst(question.position.c_str(), question.kind);
        else
            TravelToPosition(question.position.c_str(), 0);
    } else if (question.stepBack) {
        m_screen.PlayerMoves().StepBack();
    }
}
