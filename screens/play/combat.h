#pragma once
// SCombat: the fight on the play screen. It owns the combat queue (the strokes, missiles, casting
// gestures, spell blooms, hurts, lunges, shield raises and deaths that run frame by frame) and the
// hand the use action acts with. It shows the player's hands at rest and in a stroke, lands the
// player's blows, missiles and spells and the monsters' missiles and spells on the grid, and tells
// them in the fight's words. It moves the player's place in a stroke or a jolt, reads the grid
// world, the clock and the weather, draws through the view and its panels, asks the monsters for a
// pass and reads the spell book's choice.
//
// It may touch the player's place, the grid world, the clock and the weather, the cell views (a
// cell a kill changed, built again), the view and its panels, the embedded dialogs (the spell book's
// choice), the combat queue it shares with the monsters, the monsters' turns (their rules' context,
// a pass, the fight music's turns; they ask back only through SMonsterFight), what the things of a
// cell hear (object_events.h), the sounds (the fight music) and time (the minute an attack or a cast
// lets pass). Of the screen (play_rooms_screen.h) it asks the game data, the sounds it plays (so that
// a screen that records sounds hears them), whether the player is on the surface, messages, whether
// the screen is busy and whether it shows fewer, larger steps.
#include <cstdint>
#include <memory>

#include "screens/play/combat_queue.h"
#include "screens/play/monster_fight.h"

class SCellViews;
class SClockWeather;
class SEmbeddedDialogs;
class SFpsItem;
class SGameData;
class SGridWorld;
class SItem;
class SMap;
class SMonster;
class SMonsterTurns;
class SObjectEvents;
class SPlayRoomsScreen;
class SPlayerPlace;
class SSpellType;
class SViewAndPanels;
class SWorldSounds;
class SWorldTime;
struct SCellViewRecord;
struct SCreature;

class SCombat : public SMonsterFight {
public:
    // A missile or a ranged spell flies at most this many cells.
    static constexpr int kMissileReach = 7;
    // A lunge moves the player this far into the cell each frame.
    static constexpr int32_t kLungeStep = 2000;

    SCombat(SPlayRoomsScreen& screen, SPlayerPlace& place, SGridWorld& gridWorld, SClockWeather& clockWeather,
            SCellViews& cellViews, SViewAndPanels& view, SEmbeddedDialogs& dialogs, SCombatQueue& queue,
            SMonsterTurns& monsters, SObjectEvents& objectEvents, SWorldSounds& sounds, SWorldTime& time);

    // The fight's animations and what a landing blow or spell needs of them.
    SCombatQueue& Queue() { return m_queue; }
    const SCombatQueue& Queue() const { return m_queue; }
    // Steps every record of the queue once; a finished record leaves it.
    void RunCombatRound();
    // Advances one combat animation; true when it has finished.
    bool AdvanceCombatAnim(SCombatAnim& anim);

    // The hand the use action acts with: 0 left, 1 right.
    uint32_t ActiveHand() const { return m_activeHand; }
    void SetActiveHand(uint32_t hand) { m_activeHand = hand; }

    // The player's attack with what the hands hold, unless the screen is busy or the map forbids
    // fighting; a minute passes.
    uint32_t Attack();
    // The spell book's chosen spell, or the spell of its chosen item.
    void CastChosenSpell();
    // The hands at rest as the equipment and the paralysis show them.
    void ChooseHandSprites();
    void UpdateHandSprites(bool skipOffHand, bool skipWeapon);

    // The combat queue's creators (combat_anims.cpp, combat_strokes.cpp). Each makes, fills and
    // appends one record.
    void QueueAttack();
    // A monster's missile from grid (x, y) towards the side.
    void QueueMonsterAttackAnim(int x, int y, int side, SMap& map, SCreature& creature, const SFpsItem& missile,
                                uint16_t palette) override;
    // The gesture of a spell cast from the book at the strength.
    void CastAnimation(const SSpellType& spell, int32_t strength);
    void CastSpellOnPlayer(const SSpellType& spell, int32_t strength);
    void QueuePoisonHurt(int32_t amount);
    // A blow from the side (-1 none) that cost the player that many hit points.
    void QueueHitFromSide(int32_t side, int32_t damage);
    void QueueShieldRaise(int delay, int side) override;
    // The first shield raise from the side (any side for -1); null when none is queued.
    SCombatAnim* FindPendingAttack(int side) const;
    // The player's spell flies from the player's cell the way the player faces.
    void QueueSpellMissile(const SSpellType& spell, int32_t value);

    // Combat resolution (combat_hits.cpp, combat_spells.cpp).
    // The player's blow or missile arrives at grid (x, y), weakened by `penalty` percent; false when
    // it struck nothing: no creature there, and no object that takes blows.
    bool ResolveHit(SMap& map, int x, int y, int side, int penalty);
    void SpellHitsCell(const SSpellType& spell, int32_t strength, SMap& map, int x, int y, int side, bool area);
    // The player's spell leaves the player: on the player, on the cell ahead or as a missile.
    void CastSpell(const SSpellType& spell, int32_t strength, bool adjacent, int x, int y, int side);
    // A monster's spell leaves the creature at grid (x, y).
    void QueueMonsterSpell(int x, int y, int side, const SSpellType& spell, int32_t strength, bool adjacent,
                           SCreature& caster, SMap& map) override;
    // Whether the cell stops a missile (or a spell), and which wall side took it (-1 none).
    bool CellBlocksMissile(int x, int y, int side, int& wallSide, bool spell) const;
    // From (x, y) along the side for up to 7 cells: true where it stops at something (or, toPlayer,
    // at the player); (outX, outY) is the last cell reached.
    bool FindMissileTarget(int x, int y, int side, int& outX, int& outY, bool toPlayer) const override;
    // The spell book's or the item's spell, paid for and cast.
    void BeginCast(const SSpellType& spell, SItem* item);
    // A monster's blow on the player, in the fight's words. An attacker out of the view is named
    // only by the side it strikes from ("Something hits you from the left for 3!"), so that the
    // player knows which way to turn.
    void TellMonsterBlow(const SCreature& attacker, int32_t damage);

private:
    void queuePlayerMissile(const SCombatAnim& stroke);
    void queueItemCast(SItem& item);
    // The stroke's blow lands on the cell faced; the missile's on (x, y).
    void resolveHitAhead(const SCombatAnim& stroke);
    void resolveHitAt(int x, int y, int penalty, const SCombatAnim& missile);
    void spellHitsArea(const SSpellType& spell, int32_t strength, SMap& map, int x, int y);
    void spellHitsAreaCell(const SSpellType& spell, int32_t strength, SMap& map, int x, int y);
    // The attacker's missile strikes the creature in grid cell (x, y).
    void missileHitsCreature(SMap& map, int x, int y, SCreature& attacker);
    // What the blow on a creature of the monster did, in words: a hit and its damage, a miss, a kill
    // and the experience it earned. A spell's blow (`spellName`) is a hit whatever its damage.
    void tellBlow(const SMonster* monster, int32_t damage, bool killed, int64_t xpGained,
                  const char* spellName = nullptr);
    // A blow between the player and the named creature: `hit` (name, damage) or, for 0, `miss` (name).
    void tellHitOrMiss(const char* hit, const char* miss, const char* name, int32_t damage);
    // The player's missile stopped or fell without striking anything.
    void tellShotLost();
    // The player's spell flew past its reach without striking anything.
    void tellSpellLost(const SSpellType& spell);
    // A line of words on the player's spell, below those of its cast: `format` takes the spell's
    // name and then `name`.
    void tellSpellWords(const char* format, const SSpellType& spell, const char* name);
    // Where the creature stands seen from the player: "the left", "the right" or "behind"; null
    // for one in the view ahead, or one the grid does not hold.
    const char* unseenSide(const SCreature& creature) const;
    // The combat queue's handlers, one per kind; each answers whether its record has finished.
    bool advanceStroke(SCombatAnim& anim, uint32_t now);
    void weaponFrame(SCombatAnim& anim);
    void advanceOffHand(SCombatAnim& anim, uint32_t now);
    void spendSpellItem(SCombatAnim& anim);
    // Half a cell on; true when the flight entered a cell that ends it, `middle` when it reached the
    // middle of a cell.
    bool flyOn(SCombatAnim& anim, bool& middle);
    // The item's first-person picture and palette; null and 0 without.
    const SFpsItem* handPicture(const SItem* item) const;
    uint16_t itemPalette(const SItem* item) const;
    bool advanceMissile(SCombatAnim& anim);
    bool advanceGesture(SCombatAnim& anim);
    bool advanceSelfEffect(SCombatAnim& anim);
    bool advanceCellEffect(SCombatAnim& anim);
    bool advanceSpellMissile(SCombatAnim& anim);
    bool advanceHurt(SCombatAnim& anim);
    bool advanceLunge(SCombatAnim& anim);
    bool advanceShieldRaise(SCombatAnim& anim);
    // Whether the attacker of a monster's record still stands on its map.
    bool attackerStands(const SCombatAnim& anim) const;
    // A record in the cell draws itself into the cell's sprite slot; null clears it.
    void drawInCell(const SCombatAnim& anim, const SFpsItem* picture, int frame, uint16_t palette);
    SCellViewRecord* spriteCell(const SCombatAnim& anim) const;
    // The record that shows the spell's strike animation in a cell, or null without one.
    std::unique_ptr<SCombatAnim> cellEffect(const SSpellType& spell, int x, int y, int32_t subX, int32_t subY,
                                            uint16_t size);
    // The sounds of a stroke that struck home.
    void playStrokeSounds();
    void recordHitItems(int32_t damage);
    // The creature of the cell's selected place; null for none.
    SCreature* selectedCreature(int x, int y, int& slot);
    // Before a kill: the creature turned to its dying pose, and the record that keeps it on show for
    // a moment once the kill has taken it from its cell; null when it has no picture to show.
    std::unique_ptr<SCombatAnim> dyingPose(SMap& map, SCreature& creature, int x, int y);
    // After the kill: the record starts when the creature (the map's creature `id` was) is gone.
    void showDeath(std::unique_ptr<SCombatAnim> death, const SMap& map, const SCreature* creature, uint8_t id);
    bool advanceDeath(SCombatAnim& anim);
    void spellOnCreature(const SSpellType& spell, int32_t strength, SMap& map, SCreature& creature, int x, int y,
                         int slot);

    SPlayRoomsScreen& m_screen;
    SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SClockWeather& m_clockWeather;
    SCellViews& m_cellViews;
    SViewAndPanels& m_view;
    SEmbeddedDialogs& m_dialogs;
    SCombatQueue& m_queue;
    SMonsterTurns& m_monsters;
    SObjectEvents& m_objectEvents;
    SWorldSounds& m_sounds;
    SWorldTime& m_time;
    uint32_t m_activeHand = 0;
};
