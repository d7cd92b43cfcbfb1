// The sounds of the world around the player: the looping sounds of the objects within 7 cells,
// quieter with the distance, the rain's loop on the surface, the voices that an ambient-sound
// place gives now and then, and the fight counter that chooses the fight music.
#include "screens/play/world_sounds.h"

#include <algorithm>
#include <cstdlib>

#include "data/map_objects/map_object_type.h"
#include "data/map_objects/passages/map_object_ambient_sound.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/random.h"
#include "engine/files/unix_time.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"

namespace {

// A layer's loops sound this much below a sound played at the same place.
constexpr int kLayerOneQuieter = 5;
// The second layer's loops sound one step quieter than the first's. At a place volume of 8, the
// first layer plays at 3 and the second at 2.
constexpr int kLayerTwoQuieter = 6;
// This pause is counted in wall-clock seconds since the last voice, through GetUnixTime and
// VoiceRested.
constexpr uint32_t kVoicePauseSeconds = 10;
// Monster turns of fight music after the last threat.

const char* ambientOf(const SMapObjectType* type, const SPlacedObject* object, const SMapCell& cell) {
    // A cell with no type gives no sound. The shadow overload asks the second layer's ambient
    // sound instead.
    return type ? type->GetAmbientSound(object, cell) : nullptr;
}
const char* ambientOf(const SMapObjectType* type, const SPlacedObject* object, const SMapCellShadow& cell) {
    return type ? type->GetShadowAmbientSound(object, cell) : nullptr;
}

}  // namespace

SWorldSounds::SWorldSounds(SPlayRoomsScreen& screen, const SPlayerPlace& place, const SGridWorld& gridWorld,
                           const SClockWeather& clockWeather, SMonsterTurns& monsters)
    : m_screen(screen), m_place(place), m_gridWorld(gridWorld), m_clockWeather(clockWeather), m_monsters(monsters) {}

void SWorldSounds::StopAll(bool pauseMusic) {
    StopRainSound();
    if (pauseMusic) PauseMusic();
    m_ambient.StopLoops(m_screen.Game().Services().sound.get());
}

// The loops that still sound after the refresh go on where they are instead of starting again at
// every step; only those no longer heard stop.
void SWorldSounds::RefreshArea() {
    // The rain, the fight counter and the music are updated on every refresh, even with no map or
    // grid; only the cell scan needs both.
    m_ambient.BeginRefresh();
    UpdateRainSound();
    UpdateFightState();
    UpdateMusic();
    if (m_gridWorld.Grid() != nullptr && m_gridWorld.CurrentMap() != nullptr) {
        // The square is scanned row by row, so later cells are the ones that may replace the voice
        // chosen earlier.
        const auto [left, top, right, bottom] =
            SGridWorld::SquareAround(m_place.X(), m_place.Y(), SGridWorld::kLiveReach);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) scanAmbientCell(x, y);
    }
    m_ambient.EndRefresh(m_screen.Game().Services().sound.get());
}

void SWorldSounds::scanAmbientCell(int x, int y) {
    // A cell with no zone map is skipped entirely, for both of its layers.
    SMap* map = m_gridWorld.GetZoneMap(x, y);
    if (map == nullptr) return;
    const SMapCell& cell = m_gridWorld.Grid()->Cell(x, y);
    const SMapObjectType* centre = cell.centreType;
    if (centre != nullptr) {
        if (const char* name = ambientOf(centre, map->FindObject(cell.centreId), cell)) PlayLayerOneAmbient(name, x, y);
        // Only objects of the ambient-sound type give voices. The first one found is always taken.
        // With no random generator, a later one never replaces it.
        const auto* voice = dynamic_cast<const SMapObjectAmbientSound*>(centre);
        // A later place replaces the one chosen before it half the time.
        if (voice != nullptr && voice->SoundsAt(m_clockWeather.IsDay()) &&
            (m_ambient.Voice().type == nullptr ||
             (m_screen.Game().Services().random && m_screen.Game().Services().random->Next(100) >= 51)))
            m_ambient.SetVoice({voice, x, y});
        // A wall's sides may each carry their own looping sound, so they are checked only when the
        // centre is a wall.
        if (centre->m_typeCode == grid_rules::kWallCode)
            for (const SMapCellSide& side : cell.sides)
                if (const char* name = ambientOf(side.wallType, map->FindObject(side.objectId), cell))
                    PlayLayerOneAmbient(name, x, y);
    }
    // The second layer is checked even when the first layer's centre is empty.
    const SMapCellShadow& shadow = m_gridWorld.Grid()->Shadow(x, y);
    if (shadow.centreType == nullptr) return;
    if (const char* name = ambientOf(shadow.centreType, map->FindObject(shadow.centreId), shadow))
        PlayLayerTwoAmbient(name, x, y);
    if (shadow.centreType->m_typeCode == grid_rules::kWallCode)
        for (const SMapCellSide& side : shadow.sides)
            if (const char* name = ambientOf(side.wallType, map->FindObject(side.objectId), shadow))
                PlayLayerTwoAmbient(name, x, y);
}

void SWorldSounds::PlayLayerOneAmbient(const char* sound, int x, int y) { playAmbient(sound, x, y, kLayerOneQuieter); }
void SWorldSounds::PlayLayerTwoAmbient(const char* sound, int x, int y) { playAmbient(sound, x, y, kLayerTwoQuieter); }

void SWorldSounds::playAmbient(const char* name, int x, int y, int quieter) {
    SSoundType* sound = m_screen.Game().Tables().soundTable.FindSound(name);
    // A sound name missing from the table plays nothing.
    if (sound == nullptr) return;
    // The loop never drops below 1, so even a far loop keeps sounding. At a place volume of 5, the
    // second layer's loop would reach -1 and plays at 1.
    const int volume = std::max(m_monsters.SoundVolumeAt(x, y) - quieter, 1);
    m_ambient.Play(*sound, volume, m_screen.Game().Services().sound.get());
}

const SMonster* SWorldSounds::chosenMonsterVoice(int& x, int& y) const {
    const SMonsterTurns::SChosen& chosen = m_monsters.Chosen();
    SMap* map = chosen.map;
    // The map found at the chosen place must still be the chosen one; if the grid has moved, the
    // creature is not voiced. The coordinates are set only when a monster is returned.
    if (map == nullptr || m_gridWorld.Grid() == nullptr || m_gridWorld.GetZoneMap(chosen.x, chosen.y) != map)
        return nullptr;
    const SCreature* creature = map->FindCreature(chosen.id);
    if (creature == nullptr || creature->x == SCreature::kNowhere || creature->monster == nullptr ||
        !creature->monster->HasVoice())
        return nullptr;
    // It is heard from where it stands now: it may have walked since the round began.
    return m_monsters.Locate(*map, *creature, x, y) ? creature->monster : nullptr;
}

void SWorldSounds::PlayAmbientVoice() {
    int creatureX = 0, creatureY = 0;
    const SMonster* creature = chosenMonsterVoice(creatureX, creatureY);
    const SAmbientSounds::SVoiceSource& voice = m_ambient.Voice();
    // With nothing to voice, the function returns before the pause is marked.
    if (creature == nullptr && voice.type == nullptr) return;
    const uint32_t now = GetUnixTime();
    if (!m_ambient.VoiceRested(now, kVoicePauseSeconds)) return;
    SRandom* random = m_screen.Game().Services().random.get();
    // With both near, the creature speaks a little less than half the time.
    if (creature != nullptr && voice.type != nullptr && (random == nullptr || random->Next(100) <= 50))
        creature = nullptr;
    // The pause is marked before playing, so it starts even when no monster context is found below
    // and nothing sounds.
    m_ambient.MarkVoice(now);
    if (creature == nullptr) {
        m_screen.PlaySound(voice.type->AmbientParam(), m_monsters.SoundVolumeAt(voice.x, voice.y));
        return;
    }
    if (std::optional<SMonsterContext> context = m_monsters.Context(*m_monsters.Chosen().map))
        creature->PlayCreatureSound(*context, m_monsters.SoundVolumeAt(creatureX, creatureY));
}

void SWorldSounds::UpdateRainSound() {
    // Going below ground, or the rain ending, stops the loop.
    if (!m_screen.OnSurface() || m_clockWeather.RainIntensity() == 0) {
        StopRainSound();
        return;
    }
    const bool heavy = m_clockWeather.RainIntensity() >= SRainWeather::kHeavy;
    // A loop of the same kind goes on. When the intensity crosses kHeavy, the light loop is
    // stopped and the heavy one started.
    if (m_ambient.RainPlays(heavy)) return;
    StopRainSound();
    SSoundType* sound = m_screen.Game().Tables().soundTable.FindSound(heavy ? kHeavyRainSound : kRainSound);
    const bool plays = sound != nullptr && m_screen.Game().Services().sound;
    // A handle of 0 is recorded when the sound or the sound service is missing.
    m_ambient.StartRain(heavy, plays ? m_screen.Game().Services().sound->PlayLooped(*sound, kLoudestVolume) : 0);
}

void SWorldSounds::StopRainSound() { m_ambient.StopRain(m_screen.Game().Services().sound.get()); }

// The nine cells around the player are checked. The first hostile creature found sets the counter
// to full and ends the search; otherwise one turn is counted off.
void SWorldSounds::UpdateFightState() {
    for (int y = m_place.Y() - 1; y <= m_place.Y() + 1; ++y) {
        for (int x = m_place.X() - 1; x <= m_place.X() + 1; ++x) {
            const SMapCell* cell = m_gridWorld.GetCell(x, y);
            if (cell == nullptr) continue;
            for (uint8_t id : cell->creatures) {
                const SCreature* creature = m_gridWorld.FindCreatureAt(x, y, id);
                if (creature == nullptr || !creature->IsHostile()) continue;
                m_monsters.SetFightTurns(SMonsterTurns::kFightTurns);
                return;
            }
        }
    }
    m_monsters.CountFightTurn();
}

// When no screen is current, this screen still chooses the piece.
void SWorldSounds::UpdateMusic() {
    // Another screen on top chooses its own piece.
    if (m_screen.Game().CurrentScreen() != nullptr && !m_screen.IsCurrent()) return;
    // Fight music comes first, even below ground; otherwise the surface's piece depends on
    // daylight.
    const char* piece = m_monsters.FightTurns() != 0 ? "bmus_fight"
                        : !m_screen.OnSurface()      ? "bmus_dungeon"
                        : m_clockWeather.IsDay()     ? "bmus_surfaceday"
                                                     : "bmus_surfacenight";
    m_screen.Game().Services().music.Play(piece);
}

void SWorldSounds::StopMusic() { m_screen.Game().Services().music.Stop(); }
void SWorldSounds::PauseMusic() { m_screen.Game().Services().music.Pause(); }
