// The sounds of the world around the player: the looping sounds of the objects within 7 cells,
// quieter with the distance, the rain's loop on the surface, the voices that an ambient-sound
// place gives now and then, and the fight counter that chooses the fight music.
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
#include "screens/play/state_game.h"

namespace {

constexpr int kNearby = 7;
// A layer's loops sound this much below a sound played at the same place.
constexpr int kLayerOneQuieter = 5;
constexpr int kLayerTwoQuieter = 6;
constexpr uint32_t kVoicePauseSeconds = 10;
constexpr uint8_t kAmbientWallCode = 5;
// Monster turns of fight music after the last threat.
constexpr uint32_t kFightTurns = 4;

const char* ambientOf(const SMapObjectType* type, const SPlacedObject* object, const SMapCell& cell) {
    return type ? type->GetAmbientSound(object, cell) : nullptr;
}
const char* ambientOf(const SMapObjectType* type, const SPlacedObject* object, const SMapCellShadow& cell) {
    return type ? type->GetShadowAmbientSound(object, cell) : nullptr;
}

}  // namespace

void SStateGame::StopAmbientSounds(bool pauseMusic) {
    StopRainSound();
    if (pauseMusic) PauseMusic();
    m_ambientSounds.StopLoops(m_game->Services().sound.get());
}

// The loops that still sound after the refresh go on where they are instead of starting again at
// every step; only those no longer heard stop.
void SStateGame::RefreshArea() {
    m_ambientSounds.BeginRefresh();
    UpdateRainSound();
    UpdateFightState();
    UpdateMusic();
    if (m_gridWorld.Grid() != nullptr && m_gridWorld.CurrentMap() != nullptr) {
        const int left = std::max(m_place.X() - kNearby, 0), right = std::min(m_place.X() + kNearby, kGridSize - 1);
        const int top = std::max(m_place.Y() - kNearby, 0), bottom = std::min(m_place.Y() + kNearby, kGridSize - 1);
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) scanAmbientCell(x, y);
    }
    m_ambientSounds.EndRefresh(m_game->Services().sound.get());
}

void SStateGame::scanAmbientCell(int x, int y) {
    SMap* map = m_gridWorld.GetZoneMap(x, y);
    if (map == nullptr) return;
    const SMapCell& cell = m_gridWorld.Grid()->Cell(x, y);
    const SMapObjectType* centre = cell.centreType;
    if (centre != nullptr) {
        if (const char* name = ambientOf(centre, map->FindObject(cell.centreId), cell)) PlayLayerOneAmbient(name, x, y);
        const auto* voice = dynamic_cast<const SMapObjectAmbientSound*>(centre);
        // A later place replaces the one chosen before it half the time.
        if (voice != nullptr && voice->SoundsAt(m_clockWeather.IsDay()) &&
            (m_ambientSounds.Voice().type == nullptr ||
             (m_game->Services().random && m_game->Services().random->Next(100) >= 51)))
            m_ambientSounds.SetVoice({voice, x, y});
        if (centre->m_typeCode == kAmbientWallCode)
            for (const SMapCellSide& side : cell.sides)
                if (const char* name = ambientOf(side.wallType, map->FindObject(side.objectId), cell))
                    PlayLayerOneAmbient(name, x, y);
    }
    const SMapCellShadow& shadow = m_gridWorld.Grid()->Shadow(x, y);
    if (shadow.centreType == nullptr) return;
    if (const char* name = ambientOf(shadow.centreType, map->FindObject(shadow.centreId), shadow))
        PlayLayerTwoAmbient(name, x, y);
    if (shadow.centreType->m_typeCode == kAmbientWallCode)
        for (const SMapCellSide& side : shadow.sides)
            if (const char* name = ambientOf(side.wallType, map->FindObject(side.objectId), shadow))
                PlayLayerTwoAmbient(name, x, y);
}

void SStateGame::PlayLayerOneAmbient(const char* sound, int x, int y) { playAmbient(sound, x, y, kLayerOneQuieter); }
void SStateGame::PlayLayerTwoAmbient(const char* sound, int x, int y) { playAmbient(sound, x, y, kLayerTwoQuieter); }

void SStateGame::playAmbient(const char* name, int x, int y, int quieter) {
    SSoundType* sound = m_game->Tables().soundTable.FindSound(name);
    if (sound == nullptr) return;
    const int volume = std::max(SoundVolumeAt(x, y) - quieter, 1);
    m_ambientSounds.Play(*sound, volume, m_game->Services().sound.get());
}

const SMonster* SStateGame::chosenMonsterVoice(int& x, int& y) const {
    const SMonsterTurns::SChosen& chosen = m_monsters.Chosen();
    SMap* map = chosen.map;
    if (map == nullptr || m_gridWorld.Grid() == nullptr || m_gridWorld.GetZoneMap(chosen.x, chosen.y) != map)
        return nullptr;
    const SCreature* creature = map->FindCreature(chosen.id);
    if (creature == nullptr || creature->x == SCreature::kNowhere || creature->monster == nullptr ||
        !creature->monster->HasVoice())
        return nullptr;
    // It is heard from where it stands now: it may have walked since the round began.
    return m_monsters.Locate(*map, *creature, x, y) ? creature->monster : nullptr;
}

void SStateGame::PlayAmbientVoice() {
    int creatureX = 0, creatureY = 0;
    const SMonster* creature = chosenMonsterVoice(creatureX, creatureY);
    const SAmbientSounds::SVoiceSource& voice = m_ambientSounds.Voice();
    if (creature == nullptr && voice.type == nullptr) return;
    const uint32_t now = GetUnixTime();
    if (!m_ambientSounds.VoiceRested(now, kVoicePauseSeconds)) return;
    SRandom* random = m_game->Services().random.get();
    // With both near, the creature speaks a little less than half the time.
    if (creature != nullptr && voice.type != nullptr && (random == nullptr || random->Next(100) <= 50))
        creature = nullptr;
    m_ambientSounds.MarkVoice(now);
    if (creature == nullptr) {
        PlaySound(voice.type->AmbientParam(), SoundVolumeAt(voice.x, voice.y));
        return;
    }
    if (std::optional<SMonsterContext> context = m_monsters.Context(*m_monsters.Chosen().map))
        creature->PlayCreatureSound(*context, SoundVolumeAt(creatureX, creatureY));
}

void SStateGame::UpdateRainSound() {
    if (!OnSurface() || m_clockWeather.RainIntensity() == 0) {
        StopRainSound();
        return;
    }
    const bool heavy = m_clockWeather.RainIntensity() >= SRainWeather::kHeavy;
    if (m_ambientSounds.RainPlays(heavy)) return;
    StopRainSound();
    SSoundType* sound = m_game->Tables().soundTable.FindSound(heavy ? kHeavyRainSound : kRainSound);
    const bool plays = sound != nullptr && m_game->Services().sound;
    m_ambientSounds.StartRain(heavy, plays ? m_game->Services().sound->PlayLooped(*sound, kLoudestVolume) : 0);
}

void SStateGame::StopRainSound() { m_ambientSounds.StopRain(m_game->Services().sound.get()); }

void SStateGame::UpdateFightState() {
    for (int y = m_place.Y() - 1; y <= m_place.Y() + 1; ++y) {
        for (int x = m_place.X() - 1; x <= m_place.X() + 1; ++x) {
            const SMapCell* cell = m_gridWorld.GetCell(x, y);
            if (cell == nullptr) continue;
            for (uint8_t id : cell->creatures) {
                const SCreature* creature = m_gridWorld.FindCreatureAt(x, y, id);
                if (creature == nullptr || !creature->IsHostile()) continue;
                m_monsters.SetFightTurns(kFightTurns);
                return;
            }
        }
    }
    m_monsters.CountFightTurn();
}
