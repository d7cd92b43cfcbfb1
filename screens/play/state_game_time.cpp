// The game clock: its queries, and passing time with everything that depends on it (the timed
// effects of the player and the creatures nearby, the prison sentence, the marks of a new day,
// the weather, and the sky where the time of day changed).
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

constexpr int kTimeNearby = 7;

// The hours whose start changes the sky: dawn and morning, evening and night.
bool changesSky(uint32_t hour) { return hour == 6 || hour == 8 || hour == 20 || hour == 22; }

}  // namespace

void SStateGame::FormatTime(SString& out) const { m_clockWeather.FormatTime(out); }
void SStateGame::FormatDayTime(SString& out) const { m_clockWeather.FormatDayTime(out); }

void SStateGame::TickMinute() {
    const uint32_t day = GetDay();
    m_clockWeather.Advance(1);
    SPlayer& player = m_game->Player();
    if (player.PoisonTotal() != 0) player.ApplyPoisonDamage();
    player.WearBoots();
    player.PassTimeEffects(1);
    PassCreatureTime(1);
    HourlyChecks();
    UpdateWeather(false);
    if (GetDay() != day) m_game->Packages().ClearObjectMarks();
}

void SStateGame::PassTime(uint32_t days, uint32_t hours, uint32_t minutes) {
    const uint32_t day = GetDay();
    const uint32_t elapsed = (hours + days * 24) * 60 + minutes;
    m_clockWeather.Advance(elapsed);
    m_game->Player().PassTimeEffects(int32_t(std::min<uint32_t>(elapsed, INT32_MAX)));
    PassCreatureTime(elapsed);
    if (GetDay() != day) m_game->Packages().ClearObjectMarks();
    UpdateWeather(true);
    ShowTimeOfDay();
}

void SStateGame::PassHours(uint32_t hours) {
    const uint32_t day = GetDay();
    const bool wasDay = IsDay();
    const uint32_t elapsed = hours * 60;
    m_clockWeather.Advance(elapsed);
    m_game->Player().PassTimeEffects(int32_t(std::min<uint32_t>(elapsed, INT32_MAX)));
    PassCreatureTime(elapsed);
    const bool newDay = GetDay() != day;
    if (newDay) m_game->Packages().ClearObjectMarks();
    UpdateWeather(true);
    if (!newDay && IsDay() == wasDay) return;
    ShowTimeOfDay();
}

void SStateGame::ShowTimeOfDay() {
    UpdateSkyAndFog(true);
    RebuildAllCellViews();
    // The townsfolk put back for the day are in view at once: a use reaches one before the player
    // takes a step.
    UpdatePersonsInView();
}

void SStateGame::PassCreatureTime(uint32_t minutes) {
    if (m_gridWorld.CurrentMap() == nullptr || m_gridWorld.Grid() == nullptr) return;
    const int left = std::max(m_place.X() - kTimeNearby, 0), right = std::min(m_place.X() + kTimeNearby, kGridSize - 1);
    const int top = std::max(m_place.Y() - kTimeNearby, 0), bottom = std::min(m_place.Y() + kTimeNearby, kGridSize - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            SMap* map = GetZoneMap(x, y);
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

void SStateGame::HourlyChecks() {
    m_prison.ServeWhenDue();
    if (GetMinuteOfHour() != 0) return;
    const uint32_t hour = GetHour();
    if (hour == 0) m_game->Packages().ClearObjectMarks();
    if (!changesSky(hour)) return;
    ShowTimeOfDay();
}
