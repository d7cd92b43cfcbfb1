#pragma once
// SMonsterTurns: the state of the monsters' turns: the creatures whose turn is under way, a pass over
// the monsters that the frame is asked to run, whether they walk along with the player's step, the
// frames before another attack may start, the creature whose voice the frame plays now and then,
// and the turns of fight music left. The play screen decides what each creature does and moves it;
// this keeps the records and counters between frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/play/acting_monster.h"

class SMap;
struct SCreature;

class SMonsterTurns {
public:
    using Records = std::vector<std::unique_ptr<SActingMonster>>;
    // One of the creatures of the last monster round, with where it stood then. It outlives its
    // round, so it is found again on its map by id before it speaks: by then it may have died.
    struct SChosen {
        SMap* map = nullptr;
        uint8_t id = 0;
        int x = 0, y = 0;
    };

    // Nothing under way, no pass asked for and no fight music: a new world or a load.
    void Reset();

    const Records& Acting() const { return m_acting; }
    bool NoneActing() const { return m_acting.empty(); }
    // The records of a new turn join in the order given.
    void Join(Records&& records);
    // A record whose action is done leaves the turn.
    void Finish(size_t index);
    // Every record dropped; with forgetChosen the chosen creature too.
    void Clear(bool forgetChosen);
    SActingMonster* Find(const SCreature& creature) const;
    // The creature's record leaves the turn, and the chosen creature is forgotten when it is that one.
    void Delete(const SCreature& creature);

    // A pass over the monsters that the frame is asked to run.
    bool PassRequested() const { return m_passRequest != 0; }
    void RequestPass(bool request = true) { m_passRequest = request ? 1 : 0; }
    // Set while the monsters walk along with the player's step.
    bool ReactToStep() const { return m_stepReaction != 0; }
    void SetReactToStep(bool reacts) { m_stepReaction = reacts ? 1 : 0; }

    // Frames before another attack may start.
    int32_t AttackPause() const { return m_attackPause; }
    void PauseAttacks(int32_t frames) { m_attackPause = frames; }
    void CountAttackPause() {
        if (m_attackPause > 0) --m_attackPause;
    }

    const SChosen& Chosen() const { return m_chosen; }
    void Choose(const SChosen& chosen) { m_chosen = chosen; }

    // Monster turns of fight music left: while it runs, there might be immediate threat.
    uint32_t FightTurns() const { return m_fightTurns; }
    void SetFightTurns(uint32_t turns) { m_fightTurns = turns; }
    void CountFightTurn() {
        if (m_fightTurns != 0) --m_fightTurns;
    }

private:
    Records m_acting;
    uint32_t m_passRequest = 0;
    uint32_t m_stepReaction = 0;
    int32_t m_attackPause = 0;
    SChosen m_chosen;
    uint32_t m_fightTurns = 0;
};
