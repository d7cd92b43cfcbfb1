// The play screen as the monster rules see it: where the player stands and the screen's own
// sounds and questions; the rest is the monsters' turns' (monster_turns.h).
#include "data/maps/map.h"
#include "game/game_data.h"
#include "screens/play/state_game.h"

bool SStateGame::OnSurface() const {
    return m_gridWorld.CurrentMap() != nullptr && m_gridWorld.CurrentMap()->IsSurface();
}

int SStateGame::SoundVolumeAt(int x, int y) const { return m_monsters.SoundVolumeAt(x, y); }

void SStateGame::PlaySound(const char* name, int volume) { m_game->PlaySound(name, volume); }

bool SStateGame::WarnsOfPeacefulTargets() const { return m_warnOfPeaceful; }

bool SStateGame::ChoseAreaAttack(const SCreature& creature) const { return m_monsters.ChoseAreaAttack(creature); }

const char* SStateGame::PendingAttackSound(int side) const { return m_monsters.PendingAttackSound(side); }

void SStateGame::LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) {
    m_monsters.LaunchMissile(map, creature, missile, paletteSlot);
}

void SStateGame::CastMonsterSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) {
    m_monsters.CastSpell(map, creature, spell, chance);
}

int SStateGame::RemoveActiveMonster(const SCreature& creature) { return m_monsters.RemoveActive(creature); }

bool SStateGame::SetMonstersHostile(int32_t distance, bool hostile) { return m_monsters.SetHostile(distance, hostile); }

void SStateGame::ShowCreatureInfo(SMap& map, SCreature& creature, uint8_t knowledge) {
    m_events.QueueCreatureInfo(map, creature, knowledge);
}
