#pragma once
// SMonsterFight: what the monsters' turns ask of the fight. The fight reads the monsters (their
// rules' context, a pass, the fight music's turns), so the monsters know it only through this: where
// a missile from a cell stops, and the shield raise, missile or spell a creature's attack queues.
// SCombat implements it; the combat queue itself both share.
#include <cstdint>

class SFpsItem;
class SMap;
class SSpellType;
struct SCreature;

class SMonsterFight {
public:
    // From (x, y) along the side for up to 7 cells: true where it stops at something (or, toPlayer,
    // at the player); (outX, outY) is the last cell reached.
    virtual bool FindMissileTarget(int x, int y, int side, int& outX, int& outY, bool toPlayer) const = 0;
    virtual void QueueShieldRaise(int delay, int side) = 0;
    // A monster's missile from grid (x, y) towards the side.
    virtual void QueueMonsterAttackAnim(int x, int y, int side, SMap& map, SCreature& creature, const SFpsItem& missile,
                                        uint16_t palette) = 0;
    // A monster's spell leaves the creature at grid (x, y).
    virtual void QueueMonsterSpell(int x, int y, int side, const SSpellType& spell, int32_t strength, bool adjacent,
                                   SCreature& caster, SMap& map) = 0;

protected:
    ~SMonsterFight() = default;
};
