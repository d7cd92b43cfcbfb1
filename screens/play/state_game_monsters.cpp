// The play screen as the monster rules see it: where the player stands, sounds by distance, the
// creatures' part of the grid, and the missiles and spells a monster's attack starts.
#include <cstdlib>

#include "data/items/fps_item.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"

bool SStateGame::OnSurface() const {
    return m_gridWorld.CurrentMap() != nullptr && m_gridWorld.CurrentMap()->IsSurface();
}

int SStateGame::SoundVolumeAt(int x, int y) const {
    const int distance = std::abs(x - m_place.X()) + std::abs(y - m_place.Y());
    return std::clamp(kLoudestVolume - distance, 1, kLoudestVolume);
}

void SStateGame::PlaySound(const char* name, int volume) { m_game->PlaySound(name, volume); }

std::optional<SMonsterContext> SStateGame::monsterContext(SMap& map) {
    if (m_gridWorld.Grid() == nullptr || m_game == nullptr || m_game->Services().random == nullptr) return std::nullopt;
    return SMonsterContext{map,
                           *m_gridWorld.Grid(),
                           *this,
                           m_game->Player(),
                           *m_game->Services().random,
                           m_game->Tables().spells,
                           m_game->Tables().items,
                           m_game->Tables().diseases,
                           m_combat.Queue().HitValues()};
}

bool SStateGame::WarnsOfPeacefulTargets() const { return m_warnOfPeaceful; }

bool SStateGame::locateCreature(const SMap& map, const SCreature& creature, int& x, int& y) const {
    return m_gridWorld.Grid() != nullptr && m_gridWorld.Grid()->MapToGrid(map, creature.x, creature.y, x, y);
}

bool SStateGame::ChoseAreaAttack(const SCreature& creature) const {
    for (SMap* map : m_gridWorld.AllSections()) {
        int x = 0, y = 0;
        if (map != nullptr && map->FindCreature(creature.id) == &creature && locateCreature(*map, creature, x, y))
            return x != m_place.X() && y != m_place.Y();
    }
    int x = 0, y = 0;
    if (m_gridWorld.CurrentMap() != nullptr && locateCreature(*m_gridWorld.CurrentMap(), creature, x, y))
        return x != m_place.X() && y != m_place.Y();
    return false;
}

const char* SStateGame::PendingAttackSound(int side) const {
    const SCombatAnim* raise = m_combat.FindPendingAttack(side);
    if (raise == nullptr) return nullptr;
    return raise->picture != nullptr && !raise->picture->m_soundName.IsEmpty() ? raise->picture->m_soundName.Text()
                                                                               : "";
}

void SStateGame::LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) {
    int x = 0, y = 0;
    if (!locateCreature(map, creature, x, y)) return;
    m_combat.QueueMonsterAttackAnim(x, y, attackSide(creature, x, y), map, creature, missile, paletteSlot);
}

void SStateGame::CastMonsterSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) {
    int x = 0, y = 0;
    if (!locateCreature(map, creature, x, y)) return;
    m_combat.QueueMonsterSpell(x, y, attackSide(creature, x, y), spell, chance, false, creature, map);
}

// Off the player's lines a creature shoots the way its turn made it face.
int SStateGame::attackSide(const SCreature& creature, int x, int y) const {
    if (x != m_place.X() && y != m_place.Y()) return FacingSideOf(creature);
    if (x != m_place.X()) return x > m_place.X() ? 3 : 1;
    return y > m_place.Y() ? 0 : 2;
}
void SStateGame::ShowCreatureInfo(SMap& map, SCreature& creature, uint8_t knowledge) {
    m_events.QueueCreatureInfo(map, creature, knowledge);
}
