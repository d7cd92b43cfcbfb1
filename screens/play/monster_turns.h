#pragma once
// SMonsterTurns: the monsters' turns. After the player's actions the creatures within 7 cells act:
// each decides what it does, picks a cell and then walks or attacks frame by frame; the player acts
// again once none is left. This owns the creatures whose turn is under way, a pass over the
// monsters that the frame is asked to run, whether they walk along with the player's step, the
// frames before another attack may start, the creature whose voice the frame plays now and then and
// the turns of fight music left; it moves the creatures from cell to cell, keeps their places in
// their cells and runs their poses out.
//
// It may touch the player's place, the grid world, the cell views (the changes a turn left
// waiting), the view (the look target), the combat queue it shares with the fight, the fight's
// missiles, spells and shield raises through SMonsterFight, the monster rules' view of the play
// screen, and two rooms that also take it, each of those a cycle the game's rules make: the
// sounds (the fight's state and music after a turn) and the player's steps (a walker's footfall).
// Of the screen (play_rooms_screen.h) it asks the game data, whether the player is on the surface,
// the sounds, the monster rules' view that a test's screen may record, a redraw of the view and
// whether steps run fast.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/monsters/monster_context.h"
#include "screens/play/acting_monster.h"
#include "screens/play/monster_steps.h"

class SCellViews;
class SCombatQueue;
class SFpsItem;
class SGridWorld;
class SMap;
class SMonsterFight;
class SPlayMonsterScreen;
class SPlayRoomsScreen;
class SPlayerMoves;
class SPlayerPlace;
class SSpellType;
class SViewAndPanels;
class SWorldSounds;
struct SCreature;
struct SItemPileRecord;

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

    // The sounds, the player's steps and the fight are built after the monsters, which only keep
    // them until a turn runs.
    SMonsterTurns(SPlayRoomsScreen& screen, SPlayMonsterScreen& rules, const SPlayerPlace& place, SGridWorld& gridWorld,
                  SCellViews& cellViews, SViewAndPanels& view, SCombatQueue& combat, SMonsterFight& fight,
                  SWorldSounds& sounds, SPlayerMoves& moves);

    // Nothing under way, no pass asked for and no fight music: a new world or a load.
    void Reset();

    // The turn (monster_turns_actions.cpp). With a step, below ground, the walkers move along with
    // the player's step to (x, y).
    void StartTurn(bool withStep, int x, int y);
    // The pass the frame was asked to run: a turn from where the player stands.
    void RunPass();
    // One frame of the turn under way.
    void Tick();
    void DecideAction(SActingMonster& record, int px, int py);
    void ChooseStep(SActingMonster& record, int px, int py);
    void StartWalk(SActingMonster& record);
    // True when the walk is over.
    bool StepMonster(SActingMonster& record);
    // The creature's record leaves the turn; the side it stood on as seen from the player, -1 when it
    // had none.
    int RemoveActive(const SCreature& creature);
    // A creature but a person within 6 cells winds up or strikes.
    bool IsAnyMonsterBusyNear() const;
    // A hostile creature on show within 7 cells.
    bool AnyHostileNear() const;
    // The creatures within the distance of the player turn hostile or calm down; false when none
    // changed.
    bool SetHostile(int32_t distance, bool hostile);

    // Where the creatures may go and where they stand (monster_turns_moves.cpp).
    // Inside the grid, a creature bound to an object stays in its section, and the cell is one the
    // creature may enter with a place free.
    bool CanStepTo(const SActingMonster& record, int fromX, int fromY, int toX, int toY) const;
    // From grid (x, y) one cell on, into another section's map when the cell lies there. False,
    // the creature staying where it was, when that map has no free creature id.
    bool MoveCreature(SActingMonster& record, int x, int y, int dx, int dy);
    // Every creature within the live reach takes its place in its cell and the sprite of its pose.
    void PlaceCreaturesInReach();

    // The creatures within 7 cells (monster_turns_poses.cpp): with countDown their poses run out (a
    // wound-up blow strikes), with advance those that walk show their next frame.
    void AnimateCreatures(bool countDown, bool advance);

    // What the monster rules ask (monster_turns_rules.cpp). Their view of the game for a creature of
    // the map; none while the game lacks a part.
    std::optional<SMonsterContext> Context(SMap& map);
    // The grid cell of the map's creature; false when its section is not on the grid.
    bool Locate(const SMap& map, const SCreature& creature, int& x, int& y) const;
    // A sound at grid (x, y) is quieter the further it is from the player.
    int SoundVolumeAt(int x, int y) const;
    // The creature stands off the player's lines, where it attacks the whole area.
    bool ChoseAreaAttack(const SCreature& creature) const;
    // The sound of the shield raise queued against a blow from the side; null when none is queued.
    const char* PendingAttackSound(int side) const;
    // The creature's missile or spell leaves its cell towards the player.
    void LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot);
    void CastSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance);

    const Records& Acting() const { return m_acting; }
    bool NoneActing() const { return m_acting.empty(); }
    // The records of a new turn join in the order given.
    void Join(Records&& records);
    // Every record dropped; with forgetChosen the chosen creature too.
    void Clear(bool forgetChosen);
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

    const SChosen& Chosen() const { return m_chosen; }

    // Monster turns of fight music left: while it runs, there might be immediate threat.
    uint32_t FightTurns() const { return m_fightTurns; }
    void SetFightTurns(uint32_t turns) { m_fightTurns = turns; }
    // A fight goes on this many turns after a blow or a foe beside the player.
    static constexpr uint32_t kFightTurns = 4;
    void CountFightTurn() {
        if (m_fightTurns != 0) --m_fightTurns;
    }

private:
    // Which place of the cell the creature takes and whether it shares it; full when two others
    // hold or will hold it.
    struct SOccupancy {
        uint8_t slot = 0;
        bool shared = false;
    };

    bool cellOccupancy(int x, int y, SOccupancy& occupancy, const SCreature* creature) const;
    // Whether a walker may step into the cell, coming across the side.
    bool canCreatureEnter(const SCreature& creature, int side, int x, int y) const;
    // Where inside the cell a creature stands, as the player sees it.
    monster_steps::SSubCell slotOffset(int x, int y, bool large, bool shared, bool second) const;
    // The side a creature at grid (x, y) attacks along: towards the player, along the row first.
    int attackSide(const SCreature& creature, int x, int y) const;
    // A record whose action is done leaves the turn.
    void finish(size_t index);
    SActingMonster* find(const SCreature& creature) const;
    void countAttackPause() {
        if (m_attackPause > 0) --m_attackPause;
    }
    void choose(const SChosen& chosen) { m_chosen = chosen; }
    void endTurn();
    void attackNow(SActingMonster& record);
    void pickDrawnMonster();
    void animateCreature(SMap& map, SCreature& creature, SItemPileRecord& sprite, bool countDown, bool advance);

    SPlayRoomsScreen& m_screen;
    SPlayMonsterScreen& m_rules;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SViewAndPanels& m_view;
    SCombatQueue& m_combat;
    SMonsterFight& m_fight;
    SWorldSounds& m_sounds;
    SPlayerMoves& m_moves;
    Records m_acting;
    uint32_t m_passRequest = 0;
    uint32_t m_stepReaction = 0;
    int32_t m_attackPause = 0;
    SChosen m_chosen;
    uint32_t m_fightTurns = 0;
};
