// The fight's room: what it is given to work on, and the round that steps its queue every frame.
#include "screens/play/combat.h"

#include "game/game_data.h"
#include "screens/play/play_rooms_screen.h"

namespace {

// The combat animation kinds that have a handler; the others stay in the queue untouched.
bool hasHandler(uint32_t kind) { return (kind >= 1 && kind <= 7) || (kind >= 9 && kind <= 11); }

}  // namespace

SCombat::SCombat(SPlayRoomsScreen& screen, SPlayerPlace& place, SGridWorld& gridWorld, SClockWeather& clockWeather,
                 SCellViews& cellViews, SViewAndPanels& view, SEmbeddedDialogs& dialogs, SCombatQueue& queue,
                 SMonsterTurns& monsters, SObjectEvents& objectEvents, SWorldSounds& sounds, SWorldTime& time)
    : m_screen(screen),
      m_place(place),
      m_gridWorld(gridWorld),
      m_clockWeather(clockWeather),
      m_cellViews(cellViews),
      m_view(view),
      m_dialogs(dialogs),
      m_queue(queue),
      m_monsters(monsters),
      m_objectEvents(objectEvents),
      m_sounds(sounds),
      m_time(time) {}

void SCombat::RunCombatRound() {
    for (size_t i = 0; i < m_queue.Count();) {
        SCombatAnim& anim = m_queue.At(i);
        if (!hasHandler(anim.kind) || !AdvanceCombatAnim(anim)) {
            ++i;
            continue;
        }
        // The thrown item leaves the pack here and nowhere else, once its missile has landed.
        if (anim.kind == SCombatAnim::kMissile) m_screen.Game().Player().DeleteItemIfUsedUp(anim.thrownItem);
        m_queue.Finish(i);
    }
}
