// The game clock: its queries, and passing time with everything that depends on it (the timed
// effects of the player and the creatures nearby, the prison sentence, the marks of a new day,
// the weather, and the sky where the time of day changed).
#include "screens/play/world_time.h"

#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/maps/placed_object.h"
#include "data/player/player.h"
#include "engine/base/minutes_per_day.h"
#include "game/game_data.h"
#include "screens/play/cell_views.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_world.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"
#include "screens/play/sentence_due.h"

namespace {

// The hours whose start changes the sky: dawn and morning, evening and night.
bool changesSky(uint32_t hour) { return hour == 6 || hour == 8 || hour == 20 || hour == 22; }

}  // namespace

SWorldTime::SWorldTime(SPlayRoomsScreen& screen, SClockWeather& clockWeather, const SPlayerPlace& place,
                       SGridWorld& gridWorld, SCellViews& cellViews, SViewAndPanels& view, SPersonsInView& persons,
                       SWorldSounds& sounds, SSentenceDue& prison)
    : m_screen(screen),
      m_clockWeather(clockWeather),
      m_place(place),
      m_gridWorld(gridWorld),
      m_cellViews(cellViews),
      m_view(view),
      m_persons(persons),
      m_sounds(sounds),
      m_prison(prison) {}

void SWorldTime::TickMinute() { pass(1, SPassing::kStep); }

void SWorldTime::PassTime(uint32_t days, uint32_t hours, uint32_t minutes) {
    pass((hours + days * 24) * 60 + minutes, SPassing::kSpan);
}

void SWorldTime::PassHours(uint32_t hours) { pass(hours * 60, SPassing::kHours); }

// Every way of passing time takes the same steps in the same order: the clock, what wears off on
// the player and on the creatures nearby, the marks of a new day, then the weather and the sky. A
// step's minute also hurts by poison and wears the boots, and brings what the minute on the clock
// brings (a sentence served, a sky of morning or evening); a step's weather drifts while a span
// rolls it anew.
void SWorldTime::pass(uint32_t minutes, SPassing passing) {
    const uint32_t day = m_clockWeather.Day();
    const bool wasDay = m_clockWeather.IsDay();
    const bool step = passing == SPassing::kStep;
    m_clockWeather.Advance(minutes);
    SPlayer& player = m_screen.Game().Player();
    if (step) {
        if (player.PoisonTotal() != 0) player.ApplyPoisonDamage();
        player.WearBoots();
    }
    player.PassTimeEffects(int32_t(std::min<uint32_t>(minutes, INT32_MAX)));
    PassCreatureTime(minutes);
    const bool newDay = m_clockWeather.Day() != day;
    if (newDay) m_screen.Game().Packages().ClearObjectMarks();
    if (step) HourlyChecks();
    UpdateWeather(!step);
    // A step's sky changes in HourlyChecks; resting shows a new sky only where the day or the
    // daylight changed, a span always.
    if (passing == SPassing::kSpan || (passing == SPassing::kHours && (newDay || m_clockWeather.IsDay() != wasDay)))
        ShowTimeOfDay();
}

void SWorldTime::ShowTimeOfDay() {
    UpdateSkyAndFog(true);
    m_cellViews.RebuildAllCellViews();
    // The townsfolk put back for the day are in view at once: a use reaches one before the player
    // takes a step.
    m_persons.UpdateInView();
}

void SWorldTime::PassCreatureTime(uint32_t minutes) {
    if (m_gridWorld.CurrentMap() == nullptr || m_gridWorld.Grid() == nullptr) return;
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), SGridWorld::kLiveReach);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            SMap* map = m_gridWorld.GetZoneMap(x, y);
            if (map == nullptr) continue;
            for (uint8_t id : m_gridWorld.Grid()->Cell(x, y).creatures) {
                const SCreature* creature = map->FindCreature(id);
                if (creature == nullptr || creature->IsPerson()) continue;
                const SPlacedObject* owner = map->FindObject(creature->ownerId);
                if (owner != nullptr && (owner->flags & SPlacedObject::kVisible) == 0) continue;
                map->PassCreatureEffects(id, minutes, *m_gridWorld.Grid());
            }
        }
    }
}

void SWorldTime::HourlyChecks() {
    m_prison.ServeWhenDue();
    if (m_clockWeather.MinuteOfHour() != 0) return;
    if (!changesSky(m_clockWeather.Hour())) return;
    ShowTimeOfDay();
}
