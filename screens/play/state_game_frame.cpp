// The play screen's frame: death, the nine clocks and the world work each drives, the combat
// round, the drawing, the event queue and the open dialog's tick, in that order.
#include "game/game_data.h"
#include "platform/clock.h"
#include "render/render.h"
#include "screens/play/state_game.h"

namespace {

constexpr int32_t kSkyDriftStep = SRender::kDegree / 16;
constexpr int32_t kSkyCircle = 360 * SRender::kDegree;

}  // namespace

uint32_t SStateGame::OnTick(uint32_t arg) {
    if (m_game->Player().Hp() <= 0) {
        m_sounds.StopAll(true);
        return kDeathScreen;
    }
    // A dialog over the whole screen holds the world still; it alone gets the tick, so that it
    // shows and runs its own animation.
    if (CoversScreen(m_frame.subMode)) {
        if (m_child != nullptr) {
            m_child->OnTick(arg);
            if (m_child != nullptr) m_child->Draw();
        }
        return 0;
    }

    const uint32_t fired = m_frame.clocks.Advance(platform::TickCount(), m_clockWeather.SkyDrifts());
    auto on = [fired](SPlayClock clock) { return (fired & SPlayClocks::Bit(clock)) != 0; };
    const bool movementTick = on(SPlayClock::kMovement);

    m_view.ExpireFightWords(platform::TickCount());
    m_sounds.PlayAmbientVoice();
    if (m_place.SecondFootstepDue()) m_moves.PlaySecondFootstep();

    bool turnOrStepEnded = false;
    if (movementTick && (m_place.IsTurning() || m_place.IsMoving())) {
        m_moves.AdvanceTurn();
        m_moves.AdvanceWalk();
        turnOrStepEnded = !m_place.IsTurning() && !m_place.IsMoving();
    }

    if (m_monsters.PassRequested()) m_monsters.RunPass();
    if (!m_monsters.NoneActing()) m_monsters.Tick();
    m_time.PlayPendingThunder();

    const bool stealing = m_frame.subMode == SPlaySubMode::kStealQuestion;
    if (on(SPlayClock::kGround)) m_gridWorld.AnimateGround();
    if (on(SPlayClock::kNearbyCellsA) || on(SPlayClock::kNearbyCellsB))
        m_cellViews.UpdateNearbyCells(on(SPlayClock::kNearbyCellsA), on(SPlayClock::kNearbyCellsB));
    if ((on(SPlayClock::kCreatureSecond) || on(SPlayClock::kCreatureFrame)) && !stealing)
        m_monsters.AnimateCreatures(on(SPlayClock::kCreatureFrame), on(SPlayClock::kCreatureSecond));
    if (on(SPlayClock::kDoors)) m_doors.TickDoors();
    if (on(SPlayClock::kSkyDrift)) advanceSkyDrift();
    if (movementTick) viewWork(turnOrStepEnded);
    if (on(SPlayClock::kPersons) && !stealing) m_persons.Tick();

    if (m_frame.subMode == SPlaySubMode::kTravelFade) m_travel.StepFade();
    if (m_frame.subMode == SPlaySubMode::kFree && m_child == nullptr && !m_combat.Queue().Empty())
        m_combat.RunCombatRound();

    if (m_place.IsTurning() || m_place.IsMoving() || turnOrStepEnded) m_view.AutomapCtrl().SetDirty();
    Draw();

    if (m_frame.subMode == SPlaySubMode::kTravelFade) m_travel.CoverFade();
    // A conversation or a scene that an event starts takes over once this frame is done.
    uint32_t next = kStay;
    if (m_frame.subMode == SPlaySubMode::kFree && m_child == nullptr && m_combat.Queue().Empty())
        next = m_playEvents.HandleEvent(false);
    if (m_child != nullptr) {
        m_child->OnTick(arg);
        if (m_child != nullptr) m_child->Draw();
    }
    if (movementTick) m_moves.TurnBumpAround();
    return next;
}

void SStateGame::viewWork(bool turnOrStepEnded) {
    const bool still = !m_place.IsTurning() && !m_place.IsMoving();
    if (still) {
        if (turnOrStepEnded || m_frame.redraw || m_frame.redrawWhenStill) {
            m_view.UpdateLookTarget();
            m_view.MarkStale();
        }
        m_frame.redrawWhenStill = false;
    }
    if (!still || m_frame.redraw) {
        m_monsters.PlaceCreaturesInReach();
        m_frame.redraw = false;
        m_view.MarkStale();
    }
}

void SStateGame::advanceSkyDrift() {
    m_clockWeather.TurnSky(kSkyDriftStep, kSkyCircle);
    m_view.MarkStale();
}
