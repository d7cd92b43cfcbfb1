// What the monster rules ask of the monsters' turns: their view of the game, where a creature
// stands on the grid and which way it attacks, sounds by distance, and the missiles and spells a
// monster's attack starts.
#include <algorithm>
#include <cstdlib>

#include "data/items/fps_item.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/combat_queue.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_fight.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_monster_screen.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"

// Returns no context while there is no grid, no game or no random source. Callers then skip the
// monster's rules for that call.
std::optional<SMonsterContext> SMonsterTurns::Context(SMap& map) {
    if (m_gridWorld.Grid() == nullptr || !m_screen.HasGame() || m_screen.Game().Services().random == nullptr)
        return std::nullopt;
    return SMonsterContext{map,
                           *m_gridWorld.Grid(),
                           m_rules,
                           m_screen.Game().Player(),
                           *m_screen.Game().Services().random,
                           m_screen.Game().Tables().spells,
                           m_screen.Game().Tables().items,
                           m_screen.Game().Tables().diseases,
                           m_combat.HitValues()};
}

int SMonsterTurns::SoundVolumeAt(int x, int y) const {
    // Distance is counted in grid steps, not along a diagonal. Example: 3 cells across and 2 down
    // gives 5, so the volume is kLoudestVolume - 5. The volume never drops below 1, however far
    // away the sound is.
    const int distance = std::abs(x - m_place.X()) + std::abs(y - m_place.Y());
    return std::clamp(kLoudestVolume - distance, 1, kLoudestVolume);
}

// Turns the creature's section-local coordinates on the given map into grid coordinates. Returns
// false when there is no grid or the map is not on it.
bool SMonsterTurns::Locate(const SMap& map, const SCreature& creature, int& x, int& y) const {
    return m_gridWorld.Grid() != nullptr && m_gridWorld.Grid()->MapToGrid(map, creature.x, creature.y, x, y);
}

// True only when the creature shares neither the player's row nor the player's column.
bool SMonsterTurns::ChoseAreaAttack(const SCreature& creature) const {
    for (SMap* map : m_gridWorld.AllSections()) {
        int x = 0, y = 0;
        // The section that really holds this very creature object is used first. The current map
        // is the fallback.
        if (map != nullptr && map->FindCreature(creature.id) == &creature && Locate(*map, creature, x, y))
            return x != m_place.X() && y != m_place.Y();
    }
    int x = 0, y = 0;
    if (m_gridWorld.CurrentMap() != nullptr && Locate(*m_gridWorld.CurrentMap(), creature, x, y))
        return x != m_place.X() && y != m_place.Y();
    return false;
}

const char* SMonsterTurns::PendingAttackSound(int side) const {
    const SCombatAnim* raise = m_combat.FindKind(SCombatAnim::kShieldRaise, side);
    if (raise == nullptr) return nullptr;
    // Returns null when no shield-raise animation is queued for that side. Returns an empty string
    // when the animation has no picture or its picture has no sound.
    return raise->picture != nullptr && !raise->picture->m_soundName.IsEmpty() ? raise->picture->m_soundName.Text()
                                                                               : "";
}

void SMonsterTurns::LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) {
    int x = 0, y = 0;
    if (!Locate(map, creature, x, y)) return;
    m_fight.QueueMonsterAttackAnim(x, y, attackSide(creature, x, y), map, creature, missile, paletteSlot);
}

void SMonsterTurns::CastSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) {
    int x = 0, y = 0;
    if (!Locate(map, creature, x, y)) return;
    m_fight.QueueMonsterSpell(x, y, attackSide(creature, x, y), spell, chance, false, creature, map);
}

// Off the player's lines a creature shoots the way its turn made it face.
int SMonsterTurns::attackSide(const SCreature& creature, int x, int y) const {
    // A creature in the player's row shoots sideways toward the player: 3 (left) when it is to the
    // right, 1 when it is to the left. A creature in the player's column shoots 0 (up) when it is
    // below the player, and 2 otherwise. That includes a creature on the player's own cell.
    if (x != m_place.X() && y != m_place.Y()) return FacingSideOf(creature);
    if (x != m_place.X()) return x > m_place.X() ? 3 : 1;
    return y > m_place.Y() ? 0 : 2;
}
