/*
 * Plays a monster's sounds through the context's screen, and only those its base type has set
 * (non-null and not empty). Non-people use their creature sound alone. People choose at random
 * among the set entries of their sound list plus that creature sound. The hit and death sounds
 * come from slots 1 and 2 of the same list. With no base type, nothing plays and HasVoice is
 * false.
 */
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_screen.h"
#include "engine/base/random.h"

namespace {

bool isSet(const char* sound) { return sound != nullptr && *sound != '\0'; }

}  // namespace

void SMonster::PlayCreatureSound(SMonsterContext& context, int volume) const {
    if (m_baseType == nullptr) return;
    if (m_kind != SMonsterBaseType::kKindPeople) {
        if (isSet(m_baseType->m_creatureSound)) context.screen.PlaySound(m_baseType->m_creatureSound, volume);
        return;
    }
    // People speak with one of their voices, whichever are set.
    const char* voices[4] = {};
    // Gathers the set list entries first, then the creature sound. For example, with entries 0 and
    // 2 set plus a creature sound, count is 3 and context.random.Next(3) picks among the three.
    int count = 0;
    for (const char* sound : m_baseType->m_sounds)
        if (isSet(sound)) voices[count++] = sound;
    if (isSet(m_baseType->m_creatureSound)) voices[count++] = m_baseType->m_creatureSound;
    if (count > 0) context.screen.PlaySound(voices[context.random.Next(count)], volume);
}

// True exactly when PlayCreatureSound would find something to play.
bool SMonster::HasVoice() const {
    if (m_baseType == nullptr) return false;
    if (isSet(m_baseType->m_creatureSound)) return true;
    if (m_kind != SMonsterBaseType::kKindPeople) return false;
    for (const char* sound : m_baseType->m_sounds)
        if (isSet(sound)) return true;
    return false;
}

void SMonster::PlayHitSound(SMonsterContext& context, int volume) const {
    // A null base type or an unset slot plays nothing.
    if (m_baseType && isSet(m_baseType->m_sounds[1])) context.screen.PlaySound(m_baseType->m_sounds[1], volume);
}

void SMonster::PlayDeathSound(SMonsterContext& context, int volume) const {
    if (m_baseType && isSet(m_baseType->m_sounds[2])) context.screen.PlaySound(m_baseType->m_sounds[2], volume);
}
