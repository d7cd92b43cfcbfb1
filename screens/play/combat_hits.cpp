// What a blow or a missile does once it arrives: the player's blow on a creature or an object with
// its damage, sounds and events; a monster's missile striking another creature; and which cells
// stop missiles on their way.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/items/fps_item.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_events.h"
#include "data/player/equipment_slot.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/random.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/cell_views.h"
#include "screens/play/combat.h"
#include "screens/play/creature_info.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/hand_items.h"
#include "screens/play/hand_picture.h"
#include "screens/play/monster_turns.h"
#include "screens/play/object_events.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"

namespace {

enum SMissileStop : uint8_t {
    kStopsAll,
    kStopsSpells,
    kOwnTest,  // the type's own test, and every spell
    kWhileClosed,
};

// What a centre of the type code does to a missile.
SMissileStop stopOf(uint8_t code) {
    switch (code) {
        case 7:
        case 8:
        case 20:
        case 22:
        case 26:
        case 38: return kOwnTest;
        case 19:
        case 25:
        case 32:
        case 33: return kStopsAll;
        case 35: return kWhileClosed;
        default: return kStopsSpells;
    }
}

bool shows(const SPlacedObject* object) { return object == nullptr || (object->flags & SPlacedObject::kVisible) != 0; }

}  // namespace

// The slot is written only when the cell exists, and it is written even when no creature sits in
// it. The creature returned is the one in that settled slot, not necessarily slot 0.
SCreature* SCombat::selectedCreature(int x, int y, int& slot) {
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    if (cell == nullptr) return nullptr;
    slot = int(m_view.SettleTargetSlot(*cell));
    return m_gridWorld.CreatureInSlot(x, y, slot);
}

// The second item is the ammunition when the main-hand weapon fires it, otherwise a shield held in
// the second hand, otherwise null. HitValues is cleared before it is filled, so no field of an
// earlier blow survives. The script context is given the same weapons and damage.
void SCombat::recordHitItems(int32_t damage) {
    const SPlayer& player = m_screen.Game().Player();
    SItem* weapon = player.EquippedItem(kSlotMainHand);
    SItem* second = nullptr;
    if (hand_items::FiresAmmunition(weapon))
        second = player.EquippedItem(kSlotAmmunition);
    else if (hand_items::IsShield(player.EquippedItem(kSlotSecondHand)))
        second = player.EquippedItem(kSlotSecondHand);
    m_queue.HitValues() = {};
    m_queue.HitValues().damage = damage;
    m_queue.HitValues().weapons[0] = weapon;
    m_queue.HitValues().weapons[1] = second;
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get()) {
        context->SetHitWeapons(weapon, second);
        context->SetDamage(damage);
    }
}

// The second sound plays only when the off hand swings on its own clock. Otherwise the single
// stroke sound stands for both hands.
void SCombat::playStrokeSounds() {
    if (const char* sound = SHandPicture(m_queue.CurrentStroke().picture).Sound())
        m_screen.PlaySound(sound, kLoudestVolume);
    if (m_queue.CurrentStroke().offHandMode == SCombatAnim::kOffHandOwnClock)
        if (const char* sound = SHandPicture(m_queue.CurrentStroke().picture2).Sound())
            m_screen.PlaySound(sound, kLoudestVolume);
}

// Returns true whenever a creature the map still knows was struck, even for zero damage. For an
// object it returns whatever the attacked event reports through its taken flag. The penalty takes
// a truncated percentage off the damage: 10 with penalty 30 gives 10 - 3 = 7, and 7 with penalty
// 50 gives 7 - 3 = 4.
bool SCombat::ResolveHit(SMap& map, int x, int y, int side, int penalty) {
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    if (cell == nullptr) return false;
    SPlayer& player = m_screen.Game().Player();
    if (cell->creatures[0] != 0) {
        int slot = 0;
        SCreature* creature = selectedCreature(x, y, slot);
        // A creature the map no longer knows: the blow misses, and nobody hears of it.
        if (creature == nullptr || map.FindCreature(creature->id) != creature) return false;
        const uint8_t id = creature->id;
        int32_t damage = player.RollHitDamage(creature);
        damage -= damage * penalty / 100;
        recordHitItems(damage);
        if (damage != 0)
            playStrokeSounds();
        else
            m_screen.PlaySound(kBlowMissedSound, m_monsters.SoundVolumeAt(x, y));
        const uint32_t where = slot == 1 ? SObjectEvents::kWhereSecondCreature : SObjectEvents::kWhereFirstCreature;
        const SMonster* struck = creature->monster;
        // These are taken before the attacked event, because its handlers may change the
        // creature's hit points, remove it, or grant experience. What follows compares against
        // these values.
        const uint32_t xpBefore = player.Xp();
        const int32_t hpBefore = creature->hp;
        m_objectEvents.SendObjectEvent(kEventAttacked, where, x, y, side);
        // A peaceful creature or a person takes no wound from the blow: its own words tell why.
        const bool wounded = map.FindCreature(id) != creature || creature->hp < hpBefore;
        // The kill is told once, with the creature still standing at 1 hit point for its script.
        bool killed = false;
        // The dying pose is built before the killed event, while the creature still has its sprite
        // record. showDeath then drops that pose if the creature is still on the map afterwards.
        if (map.FindCreature(id) == creature && creature->hp < 1) {
            creature->hp = 1;
            killed = true;
            std::unique_ptr<SCombatAnim> death = dyingPose(map, *creature, x, y);
            m_objectEvents.SendObjectEvent(kEventKilled, where, x, y, side);
            showDeath(std::move(death), map, creature, id);
        }
        // A blow that dealt damage but took no hit point, as with a peaceful creature, stays
        // silent here. The experience difference is taken in 64 bits, so a loss gives a negative
        // number instead of wrapping: 100 before and 150 after gives 50.
        if (damage == 0 || wounded) tellBlow(struck, damage, killed, int64_t(player.Xp()) - int64_t(xpBefore));
        return true;
    }
    int32_t least = 0, most = 0;
    player.GetDamageRange(least, most, false);
    // The count passed to Next is clamped to at least 1, so an inverted range (most below least)
    // never casts zero or a negative number to unsigned.
    int32_t damage = least + int32_t(m_screen.Game().Services().random->Next(uint32_t(std::max(most - least + 1, 1))));
    damage -= damage * penalty / 100;
    recordHitItems(damage);
    bool taken = false;
    m_objectEvents.SendObjectEvent(kEventAttacked, SObjectEvents::kWhereCentre | SObjectEvents::kWhereSide, x, y, side,
                                   &taken);
    if (taken)
        playStrokeSounds();
    else
        m_screen.PlaySound(kBlowMissedSound, m_monsters.SoundVolumeAt(x, y));
    // The event goes out a second time, without the taken flag, after the sound was chosen from
    // the first send's answer.
    m_objectEvents.SendObjectEvent(kEventAttacked, SObjectEvents::kWhereCentre | SObjectEvents::kWhereSide, x, y, side);
    return taken;
}

// The miss text is formatted with the name alone. The hit text gets the name and the damage
// widened to long to match %ld.
void SCombat::tellHitOrMiss(const char* hit, const char* miss, const char* name, int32_t damage) {
    SString text;
    if (damage == 0)
        text.Format(miss, name);
    else
        text.Format(hit, name, long(damage));
    m_view.ShowFightWords(text.Text(), false);
}

// With armour 3 and damage 0 the words read that the armour (3) stops the blow. The death line and
// the experience line are shown with the second flag true, and the experience line appears only
// for a positive gain.
void SCombat::tellBlow(const SMonster* monster, int32_t damage, bool killed, int64_t xpGained, const char* spellName) {
    const char* name = monster != nullptr ? ShownMonsterName(*monster) : "";
    SString text;
    // A blow is what the weapon dealt less the creature's armour: the words name the armour, so
    // that a blow "for 1" from a sword of 2 to 5 is seen to be the armour's doing.
    const int32_t armour = monster != nullptr ? monster->m_stats[kStatArmourClass] : 0;
    if (spellName == nullptr && armour <= 0) {
        tellHitOrMiss("You hit the %s for %ld.", "You miss the %s.", name, damage);
    } else if (spellName == nullptr) {
        if (damage == 0)
            text.Format("The %s's armour (%ld) stops your blow.", name, long(armour));
        else
            text.Format("You hit the %s for %ld (armour %ld).", name, long(damage), long(armour));
        m_view.ShowFightWords(text.Text(), false);
    } else {
        text.Format("Your %s hits the %s for %ld.", spellName, name, long(damage));
        m_view.ShowFightWords(text.Text(), false);
    }
    if (!killed) return;
    text.Format("The %s is dead.", name);
    m_view.ShowFightWords(text.Text(), true);
    if (xpGained <= 0) return;
    text.Format("You have received %ld xp.", long(xpGained));
    m_view.ShowFightWords(text.Text(), true);
}

void SCombat::TellMonsterBlow(const SCreature& attacker, int32_t damage) {
    if (attacker.monster == nullptr) return;
    if (const char* side = unseenSide(attacker))
        tellHitOrMiss("Something hits you from %s for %ld!", "Something strikes at you from %s and misses.", side,
                      damage);
    else
        tellHitOrMiss("The %s hits you for %ld.", "The %s misses you.", ShownMonsterName(*attacker.monster), damage);
}

// Returns null when the creature is not found on any section, stands on the player's cell, or is
// within the forward cone. Traced: ahead 3, right 2 gives null. Ahead 2, right 2 also gives null,
// because the cone test runs first. Ahead 1, right -2 gives "the left". Ahead -1, right 1 gives
// "the right". Ahead -2, right 1 gives "behind".
const char* SCombat::unseenSide(const SCreature& creature) const {
    int x = 0, y = 0;
    bool found = false;
    // The loop visits every section but stops calling Locate once the creature has been found.
    for (const SMap* map : m_gridWorld.AllSections())
        if (!found && map != nullptr && map->FindCreature(creature.id) == &creature)
            found = m_monsters.Locate(*map, creature, x, y);
    if (!found) return nullptr;
    const int facing = int(m_place.FacingSide());
    const int fx = play_tables::kSideDx[facing], fy = play_tables::kSideDy[facing];
    const int dx = x - m_place.X(), dy = y - m_place.Y();
    // Along the way the player faces, and across it to the right (the facing turned clockwise).
    const int ahead = dx * fx + dy * fy, right = dx * -fy + dy * fx;
    if (ahead > 0 && std::abs(right) <= ahead) return nullptr;
    if (ahead == 0 && right == 0) return nullptr;
    if (std::abs(right) >= std::abs(ahead)) return right < 0 ? "the left" : "the right";
    return "behind";
}

// After the player's blow the monsters have their turn.
void SCombat::resolveHitAhead(const SCombatAnim& stroke) {
    // The stroke is made current first, because ResolveHit's sounds read its pictures from the
    // queue.
    m_queue.SetCurrentStroke(stroke);
    SGridWorld::SFacingCell facing;
    // The side passed is the target cell's face toward the player. A melee blow takes no penalty.
    const bool struck = m_gridWorld.GetFacingCell(-1, facing) != nullptr && facing.map != nullptr &&
                        ResolveHit(*facing.map, facing.x, facing.y, int(facing.oppositeSide), 0);
    // A swing at empty air or a bare wall would otherwise look like a blow that did nothing.
    if (!struck) m_view.ShowFightAside("There is nothing to hit.");
    // The monsters get their pass after every swing, hit or not.
    m_monsters.RequestPass();
}

// The missile's stroke is the current one since it fired.
void SCombat::resolveHitAt(int x, int y, int penalty, const SCombatAnim& missile) {
    SMap* map = m_gridWorld.GetZoneMap(x, y);
    // The missile's travelling side is reversed to name the face it strikes: side 1 strikes face
    // 3. A cell with no zone map counts as a lost shot.
    if (map == nullptr || !ResolveHit(*map, x, y, (missile.side + 2) % 4, penalty)) tellShotLost();
    m_monsters.RequestPass();
}

void SCombat::tellShotLost() { m_view.ShowFightAside("Your shot hits nothing."); }

void SCombat::missileHitsCreature(SMap& map, int x, int y, SCreature& attacker) {
    // Only the creature in slot 0 can be struck by a monster's missile.
    SCreature* target = m_gridWorld.CreatureInSlot(x, y, 0);
    std::optional<SMonsterContext> rules = m_monsters.Context(map);
    if (target == nullptr || target->monster == nullptr || !rules || attacker.monster == nullptr) return;
    // The rolled damage is copied into the rules' event before OnAttacked, so the target's handler
    // sees this blow and not an earlier one.
    m_queue.HitValues() = {};
    m_queue.HitValues().damage = attacker.monster->RollDamage(*rules, attacker);
    rules->event = m_queue.HitValues();
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get())
        context->SetDamage(m_queue.HitValues().damage);
    // A person takes no harm here, but the look target is still refreshed below.
    if (!target->IsPerson()) {
        target->monster->OnAttacked(*rules, *target);
        m_monsters.RemoveActive(*target);
        if (target->hp < 1) {
            target->hp = 1;
            const uint8_t id = target->id;
            std::unique_ptr<SCombatAnim> death = dyingPose(map, *target, x, y);
            // A monster's kill earns the player nothing.
            if (target->monster->OnKilled(*rules, *target, false)) {
                std::vector<SCellEvent> changes{{&map, SGridPlace{x, y, -1, 1}}};
                m_cellViews.ApplyCellChanges(changes);
            }
            showDeath(std::move(death), map, target, id);
        }
    }
    m_view.UpdateLookTarget();
}

// The checks run in order. A missing cell or zone blocks. Any creature blocks. No centre type lets
// the missile pass, and so does a hidden centre object. A wall always blocks. After that, the stop
// kind decides.
bool SCombat::CellBlocksMissile(int x, int y, int side, int& wallSide, bool spell) const {
    using namespace grid_rules;
    wallSide = -1;
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    const SMap* map = m_gridWorld.GetZoneMap(x, y);
    if (cell == nullptr || map == nullptr) return true;
    if (cell->creatures[0] != 0 || cell->creatures[1] != 0) return true;
    const SMapObjectType* type = cell->centreType;
    if (type == nullptr) return false;
    const SPlacedObject* object = map->FindObject(cell->centreId);
    if (!shows(object)) return false;
    if (type->m_typeCode == kWallCode) {
        // wallSide names the face the missile meets: travelling side 0, it strikes face 2. It
        // stays -1 when that face is empty or hidden.
        const int back = (side + 2) % 4;
        const SMapCellSide& face = cell->sides[back];
        if ((face.wallType != nullptr || face.objectId != 0) && shows(map->FindObject(face.objectId))) wallSide = back;
        return true;
    }
    switch (stopOf(type->m_typeCode)) {
        case kStopsAll: return true;
        case kOwnTest: return spell || type->IsBlocking(object);
        case kWhileClosed: {
            constexpr uint8_t kOpen = 0x04;
            // A missing object counts as closed, so it blocks.
            return object == nullptr || (object->flags & kOpen) == 0;
        }
        case kStopsSpells: return spell;
    }
    // This is reached only for a stop value outside the enumeration, and it treats such a value
    // like kStopsSpells.
    return spell;
}

// The side is masked to 0..3, and outX/outY end on the last cell stepped into. A missile toward
// the player returns true only on reaching the player's cell before any blocking cell. The
// player's own missile returns true at the first blocking cell. Either returns false at the grid
// edge or when kMissileReach steps run out.
bool SCombat::FindMissileTarget(int x, int y, int side, int& outX, int& outY, bool toPlayer) const {
    outX = x;
    outY = y;
    const int s = side & 3;
    for (int step = 0; step < kMissileReach; ++step) {
        const int nx = outX + play_tables::kSideDx[s], ny = outY + play_tables::kSideDy[s];
        if (!SGridWorld::IsOnGrid(nx, ny)) return false;
        outX = nx;
        outY = ny;
        // The player's cell is checked before the blocking test, so the player is reached even if
        // something else would stop the missile in that cell.
        if (toPlayer && nx == m_place.X() && ny == m_place.Y()) return true;
        int wallSide = -1;
        if (CellBlocksMissile(nx, ny, s, wallSide, false)) return !toPlayer;
    }
    return false;
}
