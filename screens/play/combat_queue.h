#pragma once
// SCombatQueue: the fight's animations as SCombat runs them frame by frame (strokes, missiles,
// spells, hurts, shield raises), with what a landing blow or spell needs once its record is gone:
// the stroke whose pictures give the blow's sounds, the values the struck creature's rules read,
// and whether the player cast the spell that lands.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/monsters/monster_context.h"
#include "screens/play/combat_anim.h"

class SCombatQueue {
public:
    using Anims = std::vector<std::unique_ptr<SCombatAnim>>;

    // No animation, no stroke and no values of the old world.
    void Reset();

    const Anims& All() const { return m_anims; }
    bool Empty() const { return m_anims.empty(); }
    size_t Count() const { return m_anims.size(); }
    void Push(std::unique_ptr<SCombatAnim> anim) { m_anims.push_back(std::move(anim)); }
    SCombatAnim& At(size_t index) const { return *m_anims[index]; }
    SCombatAnim& Last() const { return *m_anims.back(); }
    // A record that has finished leaves the queue.
    void Finish(size_t index);
    // The first record of the kind (on the side, any side for -1); null when none is queued.
    SCombatAnim* FindKind(uint32_t kind, int side) const;
    bool Holds(uint32_t kind) const { return FindKind(kind, -1) != nullptr; }

    // The stroke that lands, whose pictures the blow's sounds come from.
    const SCombatAnim& CurrentStroke() const { return m_currentStroke; }
    void SetCurrentStroke(const SCombatAnim& stroke) { m_currentStroke = stroke; }
    // What the struck creature's rules read of the blow or the spell.
    SMonsterEventValues& HitValues() { return m_hitValues; }
    const SMonsterEventValues& HitValues() const { return m_hitValues; }
    // The player cast the spell that lands (rather than a monster).
    bool PlayerCasts() const { return m_playerCast != 0; }
    void SetPlayerCasts(bool casts) { m_playerCast = casts ? 1 : 0; }

private:
    Anims m_anims;
    SCombatAnim m_currentStroke;
    SMonsterEventValues m_hitValues;
    uint32_t m_playerCast = 0;
};
