/*
 * Builds the monster turn controller over the screen's parts and keeps its list of acting records.
 * Records join in the order given and leave by index or by creature; clearing can also forget the
 * chosen creature.
 */
#include "screens/play/monster_turns.h"

#include <iterator>
#include <utility>

#include "data/maps/creature.h"
#include "data/maps/map.h"

SMonsterTurns::SMonsterTurns(SPlayRoomsScreen& screen, SPlayMonsterScreen& rules, const SPlayerPlace& place,
                             SGridWorld& gridWorld, SCellViews& cellViews, SViewAndPanels& view, SCombatQueue& combat,
                             SMonsterFight& fight, SWorldSounds& sounds, SPlayerMoves& moves)
    : m_screen(screen),
      m_rules(rules),
      m_place(place),
      m_gridWorld(gridWorld),
      m_cellViews(cellViews),
      m_view(view),
      m_combat(combat),
      m_fight(fight),
      m_sounds(sounds),
      m_moves(moves) {}

void SMonsterTurns::Reset() {
    Clear(true);
    m_passRequest = 0;
    m_fightTurns = 0;
}

void SMonsterTurns::Join(Records&& records) {
    for (auto& record : records) m_acting.push_back(std::move(record));
}

// Erasing shifts the later records down, so a caller walking the list by index must not advance
// past the erased slot.
void SMonsterTurns::finish(size_t index) { m_acting.erase(m_acting.begin() + std::ptrdiff_t(index)); }

void SMonsterTurns::Clear(bool forgetChosen) {
    m_acting.clear();
    if (forgetChosen) m_chosen = {};
}

SActingMonster* SMonsterTurns::find(const SCreature& creature) const {
    for (const auto& record : m_acting)
        if (record->creature == &creature) return record.get();
    return nullptr;
}

void SMonsterTurns::Delete(const SCreature& creature) {
    std::erase_if(m_acting, [&](const auto& record) { return record->creature == &creature; });
    // The chosen creature is forgotten only when its id, looked up on its own map, still resolves
    // to this creature; an id alone may name a creature on another map.
    if (m_chosen.id == creature.id && m_chosen.map != nullptr && m_chosen.map->FindCreature(creature.id) == &creature)
        m_chosen = {};
}
