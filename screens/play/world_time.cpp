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
#include "screens/play/state_game.h"

namespace {

// The hours whose start changes the sky: dawn and morning, evening and night.
bool changesSky(uint32_t hour) { return hour == 6 || hour == 8 || hour == 20 || hour == 22; }

}  // namespace

SWorldTime::SWorldTime(SStateGame& screen, SClockWeather& clockWeather, const SPlayerPlace& place,
                       SGridWorld& gridWorld)
    : m_screen(screen), m_clockWeather(clockWeather), m_place(place), m_gridWorld(gridWorld) {}

void SWorldTime::TickMinute() {
    const uint32_t day = m_clockWeather.Day();
    m_clockWeather.Advance(1);
    SPlayer& player = m_screen.Game().Player();
    if (player.PoisonTotal() != 0) player.ApplyPoisonDamage();
    player.WearBoots();
    player.PassTimeEffects(1);
    PassCreatureTime(1);
    HourlyChecks();
    UpdateWeather(false);
    if (m_clockWeather.Day() != day) m_screen.Game().Packages().ClearObjectMarks();
}

void SWorldTime::PassTime(uint32_t days, uint32_t hours, uint32_t minutes) {
    const uint32_t day = m_clockWeather.Day();
    const uint32_t elapsed = (hours + days * 24) * 60 + minutes;
    m_clockWeather.Advance(elapsed);
    m_screen.Game().Player().PassTimeEffects(int32_t(std::min<uint32_t>(elapsed, INT32_MAX)));
    PassCreatureTime(elapsed);
    if (m_clockWeather.Day() != day) m_screen.Game().Packages().ClearObjectMarks();
    UpdateWeather(true);
    ShowTimeOfDay();
}

void SWorldTime::PassHours(uint32_t hours) {
    const uint32_t day = m_clockWeather.Day();
    const bool wasDay = m_clockWeather.IsDay();
    const uint32_t elapsed = hours * 60;
    m_clockWeather.Advance(elapsed);
    m_screen.Game().Player().PassTimeEffects(int32_t(std::min<uint32_t>(elapsed, INT32_MAX)));
    PassCreatureTime(elapsed);
    const bool newDay = m_clockWeather.Day() != day;
    if (newDay) m_screen.Game().Packages().ClearObjectMarks();
    UpdateWeather(true);
    if (!newDay && m_clockWeather.IsDay() == wasDay) return;
    ShowTimeOfDay();
}

void SWorldTime::ShowTimeOfDay() {
    UpdateSkyAndFog(true);
    m_screen.CellViews().RebuildAllCellViews();
    // The townsfolk put back for the day are in view at once: a use reaches one before the player
    // takes a step.
    m_screen.Persons().UpdateInView();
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
    m_screen.Prison().ServeWhenDue();
    if (m_clockWeather.MinuteOfHour() != 0) return;
    const uint32_t hour = m_clockWeather.Hour();
    if (hour == 0) m_screen.Game().Packages().ClearObjectMarks();
    if (!changesSky(hour)) return;
    ShowTimeOfDay();
}
