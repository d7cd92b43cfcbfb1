// Where a spell takes effect: on the player, on a cell ahead, on the creatures of a cell and the
// cells around it; the player's casts from the spell book and from items, and a monster's spell
// leaving it as a touch or a missile.
#include <algorithm>
#include <cstdlib>

#include "data/effects/effect.h"
#include "data/maps/creature.h"
#include "data/maps/creature_effects.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_events.h"
#include "data/player/equipment_slot.h"
#include "data/spells/spell_effect.h"
#include "data/spells/spell_table.h"
#include "data/spells/spell_type.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/message_buttons.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/combat.h"
#include "screens/play/creature_info.h"
#include "screens/play/embedded_dialogs.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_steps.h"
#include "screens/play/monster_traits.h"
#include "screens/play/monster_turns.h"
#include "screens/play/object_events.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_time.h"

namespace {

using play_tables::kSideDx;
using play_tables::kSideDy;

// Sprite size for a cell effect from a monster's touch or self cast, and for the effect placed
// near the player by CastSpellOnPlayer.
constexpr uint16_t kSmallSize = 2000;
// Sprite size for the effect of the player's touch and for every spell missile, from the player or
// a monster.
constexpr uint16_t kEffectSize = 4000;
// An effect whose m_value equals this starts its animation at frame 1 instead of frame 0 (see
// cellEffect).
constexpr uint8_t kTwoPart = 2;

// What a spell's damage reads of the creature it strikes.
class SCreatureSpellTarget : public SSpellTarget {
public:
    // Holds a reference to the creature, so it must not outlive it. It builds the creature's stats
    // from its monster, so creature.monster must be non-null; spellOnCreature checks this before
    // building one.
    SCreatureSpellTarget(const SCreature& creature, const SCreatureEffects& effects, const SDiseaseTable& diseases)
        : m_creature(creature), m_stats(*creature.monster, creature, effects, diseases) {}
    int32_t HitPoints() const override { return m_creature.hp; }
    uint8_t CreatureClass() const override {
        // Any monster kind outside kHumanoids..kUndead is reported as kHumanoids, so the damage
        // rules only ever see a class in that range.
        const int kind = m_creature.monster->m_kind;
        return uint8_t(kind >= kHumanoids && kind <= kUndead ? kind : kHumanoids);
    }
    const char* BaseTypeName() const override {
        // A monster with no base type reports an empty name, never null.
        const SMonsterBaseType* base = m_creature.monster->m_baseType;
        return base ? base->m_name.Text() : "";
    }
    // Resistance comes from the combined stats of the monster, the creature, the map's effects and
    // the disease table.
    int32_t MagicResistance() const override { return m_stats.MagicResistance(); }

private:
    const SCreature& m_creature;
    SCreatureStats m_stats;
};

// The spell's name as the player reads it.
const char* shownName(const SSpellType& spell) {
    // The display name is used when set; otherwise the spell's name key is shown.
    return spell.m_displayName.IsEmpty() ? spell.NameKey().Text() : spell.m_displayName.Text();
}

}  // namespace

// Works out the damage against this creature and stores it with the spell's name and level in the
// queue's hit values. It sends the spell-cast event for the creature's slot, then judges the
// result by what the event's handlers did: a creature still on the map at or below zero hit points
// is shown dying, and the player hears the outcome only of their own casts.
void SCombat::spellOnCreature(const SSpellType& spell, int32_t strength, SMap& map, SCreature& creature, int x, int y,
                              int slot) {
    // A creature without a monster gives the damage rules nothing to read, so the spell passes it
    // by.
    if (creature.monster == nullptr) return;
    // The id is kept so that, after the event, FindCreature(id) can tell whether this creature was
    // taken off the map.
    const uint8_t id = creature.id;
    const SCreatureSpellTarget target(creature, map.Effects(), m_screen.Game().Tables().diseases);
    // The hit values are cleared first so that no field from an earlier blow or spell is carried
    // into this one.
    m_queue.HitValues() = {};
    m_queue.HitValues().damage = spell.DamageAgainst(strength, &target);
    m_queue.HitValues().spell = spell.m_name.Text();
    m_queue.HitValues().spellLevel = strength;
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get()) {
        context->SetSpell(spell.m_name.Text(), strength);
        context->SetDamage(m_queue.HitValues().damage);
    }
    // Slot 1 is reported as the second creature of the cell and anything else as the first.
    const uint32_t where = slot == 1 ? SObjectEvents::kWhereSecondCreature : SObjectEvents::kWhereFirstCreature;
    const int32_t damage = m_queue.HitValues().damage;
    const SMonster* struck = creature.monster;
    // Hit points and experience are recorded before the event because its handlers apply the
    // damage; the differences afterwards show the wound and the experience gained.
    const int32_t hpBefore = creature.hp;
    const uint32_t xpBefore = m_screen.Game().Player().Xp();
    m_objectEvents.SendObjectEvent(kEventSpellCast, where, x, y, -1);
    // A spell that heals, calms or curses leaves the hit points as they were: its cast said enough.
    const bool wounded = map.FindCreature(id) != &creature || creature.hp < hpBefore;
    bool killed = false;
    // The creature is still this map's record and has no hit points left, so it dies here: the
    // dying pose is built, the killed event is sent, and then the death is shown.
    if (map.FindCreature(id) == &creature && creature.hp <= 0) {
        creature.hp = 1;
        killed = true;
        std::unique_ptr<SCombatAnim> death = dyingPose(map, creature, x, y);
        m_objectEvents.SendObjectEvent(kEventKilled, where, x, y, -1);
        // Experience is compared as 64-bit signed values in the report below, so a drop shows as
        // negative instead of wrapping. Example: 1000 before and 1200 after reports 200.
        showDeath(std::move(death), map, &creature, id);
    }
    // The player's spell is told as a blow is; a monster's spell on another creature is not. A
    // harmful spell that left the creature whole says so, or it would look as if it never arrived.
    if (m_queue.PlayerCasts() && wounded)
        tellBlow(struck, damage, killed, int64_t(m_screen.Game().Player().Xp()) - int64_t(xpBefore), shownName(spell));
    else if (m_queue.PlayerCasts() && damage > 0 && struck != nullptr)
        tellSpellWords("Your %s does the %s no harm.", spell, ShownMonsterName(*struck));
}

// Tells the player that their spell left the grid without striking anything.
void SCombat::tellSpellLost(const SSpellType& spell) { tellSpellWords("Your %s flies out of reach.", spell, nullptr); }

// The spell's shown name fills the first %s of the format and name fills the second.
void SCombat::tellSpellWords(const char* format, const SSpellType& spell, const char* name) {
    SString words;
    words.Format(format, shownName(spell), name);
    m_view.ShowFightWords(words.Text(), true);
}

// The spell lands on one cell, in one of three ways: on the player when they stand there, as an
// event on the bare cell when no creature stands there, or on each creature of the cell. The area
// effect follows when area is set and the spell has one. A cell the grid does not know takes
// nothing, not even the area effect.
void SCombat::SpellHitsCell(const SSpellType& spell, int32_t strength, SMap& map, int x, int y, int side, bool area) {
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    if (cell == nullptr) return;
    // On the player's own cell, the spell applies to the player with the side it came from and
    // whether the player cast it, and the bars are redrawn to show the change.
    if (x == m_place.X() && y == m_place.Y()) {
        m_screen.Game().Player().ApplySpell(spell, strength, m_queue.PlayerCasts(), side, false);
        m_view.RefreshBars();
    } else if (cell->creatures[0] == 0) {
        // A bare cell still gets damage worked out, with no target, so that the objects there can
        // react to the event through the script context.
        m_queue.HitValues() = {};
        m_queue.HitValues().damage = spell.DamageAgainst(strength, nullptr);
        if (SScriptContext* context = m_screen.Game().Services().scriptContext.get()) {
            context->SetSpell(spell.m_name.Text(), strength);
            context->SetDamage(m_queue.HitValues().damage);
        }
        m_objectEvents.SendObjectEvent(kEventSpellCast, SObjectEvents::kWhereCentre | SObjectEvents::kWhereSide, x, y,
                                       side);
    } else {
        // The target slot is settled before the ids are read, because the ids decide which
        // creature is struck first.
        m_view.SettleTargetSlot(*cell);
        // Both ids are copied now because striking the first creature can change the cell.
        const uint8_t first = cell->creatures[0], second = cell->creatures[1];
        if (SCreature* creature = map.FindCreature(first)) spellOnCreature(spell, strength, map, *creature, x, y, 0);
        // The first may have died and the second moved up into its place.
        if (second != 0) {
            // Example: the first creature dies and the second moves into slot 0. Then creatures[1]
            // no longer holds second, so slot 0 is tried, and the second creature is struck only
            // if slot 0 now holds it.
            const int slot = cell->creatures[1] == second ? 1 : 0;
            if (SCreature* creature = map.FindCreature(second); creature != nullptr && cell->creatures[slot] == second)
                spellOnCreature(spell, strength, map, *creature, x, y, slot);
        }
    }
    if (area && spell.HasAreaEffect()) spellHitsArea(spell, strength, map, x, y);
}

// Each of the eight cells around the target is struck at half strength, with integer division
// (strength 7 gives 3). Cells off the grid are skipped, and so are empty cells other than the
// player's.
void SCombat::spellHitsArea(const SSpellType& spell, int32_t strength, SMap& map, int x, int y) {
    for (int cy = y - 1; cy <= y + 1; ++cy)
        for (int cx = x - 1; cx <= x + 1; ++cx) {
            if ((cx == x && cy == y) || !SGridWorld::IsOnGrid(cx, cy)) continue;
            const SMapCell* cell = m_gridWorld.GetCell(cx, cy);
            const bool player = cx == m_place.X() && cy == m_place.Y();
            // spellHitsAreaCell never calls the area effect again, so the splash reaches only one
            // ring of cells.
            if (cell != nullptr && (player || cell->creatures[0] != 0))
                spellHitsAreaCell(spell, strength / 2, map, cx, cy);
        }
}

// An area cell holding the player applies the spell with side -1 and redraws the bars. Otherwise
// each creature found under the cell's copied ids is struck in that cell's zone map, or in the
// given map when the cell has no zone of its own.
void SCombat::spellHitsAreaCell(const SSpellType& spell, int32_t strength, SMap& map, int x, int y) {
    if (x == m_place.X() && y == m_place.Y()) {
        m_screen.Game().Player().ApplySpell(spell, strength, m_queue.PlayerCasts(), -1, false);
        m_view.RefreshBars();
        return;
    }
    SMap* zone = m_gridWorld.GetZoneMap(x, y);
    SMap& cellMap = zone != nullptr ? *zone : map;
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    const uint8_t ids[2] = {cell->creatures[0], cell->creatures[1]};
    for (int slot = 0; slot < 2; ++slot)
        if (SCreature* creature = cellMap.FindCreature(ids[slot]))
            spellOnCreature(spell, strength, cellMap, *creature, x, y, cell->creatures[1] == ids[slot] ? 1 : 0);
}

// Builds the record that shows the spell's strike effect at a given point inside a cell. It
// returns null when the effect is unknown, has no frame slots, or the cell is off the grid.
// Callers then either play the spell's cast sound instead or show nothing.
std::unique_ptr<SCombatAnim> SCombat::cellEffect(const SSpellType& spell, int x, int y, int32_t subX, int32_t subY,
                                                 uint16_t size) {
    const SSpellEffect* effect = m_screen.Game().Tables().spellEffects.Find(spell.m_strikeEffect.Text());
    if (effect == nullptr || effect->m_frameSlots.empty() || !SGridWorld::IsOnGrid(x, y)) return nullptr;
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kCellEffect;
    anim->spell = &spell;
    anim->effectAnim = effect;
    // The palette comes from the spell's strike palette, the same one the self effect uses.
    anim->effectPalette = uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(spell.m_strikePalette.Text()));
    anim->cellX = uint16_t(x);
    anim->cellY = uint16_t(y);
    anim->subX = subX;
    anim->subY = subY;
    anim->spriteSize = size;
    anim->frame = effect->m_value == kTwoPart ? 1 : 0;
    return anim;
}

// The player's spell, after the gesture or straight from a missile. There are three paths: a self
// spell applies at once, a touch strikes the cell ahead (or, when adjacent, the given cell), and a
// ranged spell sends out a missile record that carries its strength to the landing.
void SCombat::CastSpell(const SSpellType& spell, int32_t strength, bool adjacent, int x, int y, int side) {
    // The general cast sound always plays, whichever path the spell takes.
    m_screen.PlaySound(kSpellCastSound, kLoudestVolume);
    // A spell that shows no effect of its own (Stone skin) would otherwise pass unseen. A missile
    // that lands casts again where it stops, as adjacent, and says nothing more.
    if (!adjacent) {
        // Shown only for a fresh cast; the later cast made where a missile lands has adjacent set
        // and says nothing.
        SString words;
        words.Format("You cast %s.", shownName(spell));
        m_view.ShowFightWords(words.Text(), false);
    }
    // A spell's own sound stands in for a missing animation: it plays only when no effect record
    // is pushed.
    auto playSpellSound = [&] {
        if (!spell.m_castSound.IsEmpty()) m_screen.PlaySound(spell.m_castSound.Text(), kLoudestVolume);
    };
    // A self spell applies to the player with the player marked as the caster. It is shown as a
    // self effect when its strike effect has frames, and is only heard when it does not.
    if (spell.m_targetKind == kTargetSelf) {
        m_screen.Game().Player().ApplySpell(spell, strength, true, -1, false);
        m_view.RefreshBars();
        const SSpellEffect* effect = m_screen.Game().Tables().spellEffects.Find(spell.m_strikeEffect.Text());
        if (effect == nullptr || effect->m_frameSlots.empty()) {
            playSpellSound();
            return;
        }
        auto anim = std::make_unique<SCombatAnim>();
        anim->kind = SCombatAnim::kSelfEffect;
        anim->spell = &spell;
        anim->effectAnim = effect;
        anim->effectPalette = uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(spell.m_strikePalette.Text()));
        m_queue.Push(std::move(anim));
        return;
    }
    // The touch path also serves a missile's landing, which arrives here with adjacent set and its
    // own cell and side.
    if (spell.m_targetKind == kTargetTouch || adjacent) {
        if (!adjacent) {
            SGridWorld::SFacingCell facing;
            int wallSide = -1;
            // A touch always goes out along the way the player faces, whatever side was passed in.
            side = int(m_place.FacingSide());
            if (m_gridWorld.GetFacingCell(side, facing) == nullptr ||
                !CellBlocksMissile(facing.x, facing.y, side, wallSide, true)) {
                // A touch reaches only the cell ahead: open floor there takes nothing, and a foe
                // farther off is out of reach, which the player must hear of as the mana is gone.
                tellSpellWords("Nothing stands close enough for %s to touch.", spell, nullptr);
                return;
            }
            // The facing cell found above becomes the target of the touch.
            x = facing.x;
            y = facing.y;
        }
        // A target cell with no zone map ends the cast with nothing struck.
        SMap* map = m_gridWorld.GetZoneMap(x, y);
        if (map == nullptr) return;
        // This is set before the hit because spellOnCreature and Player().ApplySpell both read who
        // cast the spell.
        m_queue.SetPlayerCasts(true);
        SpellHitsCell(spell, strength, *map, x, y, side, true);
        // The effect is drawn in the cell on the far side of the target. Example: side 1 gives
        // back (1 + 2) % 4 = 3. Each sub-coordinate is (back offset + 1) times the cell midpoint,
        // passed through InsideEdges: an offset of -1, 0 or 1 gives 0, the midpoint or twice the
        // midpoint.
        const int back = (side + 2) % 4;
        const int32_t edgeX = monster_steps::InsideEdges((kSideDx[back] + 1) * kCellMidPosition);
        const int32_t edgeY = monster_steps::InsideEdges((kSideDy[back] + 1) * kCellMidPosition);
        auto anim = cellEffect(spell, x + kSideDx[back], y + kSideDy[back], edgeX, edgeY, kEffectSize);
        if (anim == nullptr)
            playSpellSound();
        else
            m_queue.Push(std::move(anim));
        return;
    }
    // A ranged spell always leaves from the player's cell along the way they face, whatever side
    // was passed in.
    const SSpellEffect* missile = m_screen.Game().Tables().spellEffects.Find(spell.m_castEffect.Text());
    side = int(m_place.FacingSide());
    if (missile == nullptr || missile->m_frameSlots.empty()) {
        // Without its picture the spell still flies: it takes effect where the path stops.
        int endX = 0, endY = 0;
        // Without a missile picture, the spell casts again at once, as adjacent, where the path
        // ends. If no end is found, nothing is struck.
        if (FindMissileTarget(m_place.X(), m_place.Y(), side, endX, endY, false))
            CastSpell(spell, strength, true, endX, endY, side);
        return;
    }
    // The missile starts in the middle of the player's cell. It carries the spell and strength so
    // that its landing can cast them.
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kSpellMissile;
    anim->cellX = uint16_t(m_place.X());
    anim->cellY = uint16_t(m_place.Y());
    anim->subX = anim->subY = kCellMidPosition;
    anim->side = int8_t(side);
    anim->spriteSize = kEffectSize;
    anim->spell = &spell;
    anim->strength = strength;
    anim->effectAnim = missile;
    anim->effectPalette = uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(spell.m_castPalette.Text()));
    m_queue.Push(std::move(anim));
}

// A monster's spell: self and touch spells strike a cell at once, and ranged spells become a
// missile record that names its caster. Player casts are cleared first, so the hit is not reported
// to the player as their own blow.
void SCombat::QueueMonsterSpell(int x, int y, int side, const SSpellType& spell, int32_t strength, bool adjacent,
                                SCreature& caster, SMap& map) {
    m_queue.SetPlayerCasts(false);
    const bool onItself = spell.m_targetKind == kTargetSelf;
    // A self spell is turned back on its caster's own cell: it takes the adjacent path at (x, y)
    // with the side reversed, and it gets no area effect.
    if (onItself) {
        side = (side + 2) % 4;
        adjacent = true;
    }
    if (spell.m_targetKind == kTargetTouch || adjacent) {
        // Adjacent means the given cell is the target; otherwise the target is the neighbour on
        // the given side.
        const int tx = adjacent ? x : x + kSideDx[side], ty = adjacent ? y : y + kSideDy[side];
        SMap* zone = m_gridWorld.GetZoneMap(tx, ty);
        if (zone == nullptr) return;
        const int back = (side + 2) % 4;
        // By default the effect sits 8000 from the cell's middle toward the back side.
        int32_t subX = kCellMidPosition + 8000 * kSideDx[back], subY = kCellMidPosition + 8000 * kSideDy[back];
        // A self effect sits at the back edge of the caster's cell. When two creatures share the
        // cell, it is moved across by 12000 (16384 for a wide monster): toward +across for the
        // creature in slot 0 and the other way for the one in slot 1.
        if (onItself) {
            const SMapCell* cell = m_gridWorld.GetCell(tx, ty);
            subX = kCellMidPosition + (kCellMidPosition - 1) * kSideDx[back];
            subY = kCellMidPosition + (kCellMidPosition - 1) * kSideDy[back];
            if (cell != nullptr && cell->creatures[1] != 0) {
                const int across = (side + 3) % 4;
                const int32_t apart = monster_traits::IsWide(caster.monster) ? 16384 : 12000;
                const int32_t sign = cell->creatures[0] == caster.id ? 1 : -1;
                subX += sign * apart * kSideDx[across];
                subY += sign * apart * kSideDy[across];
            }
        }
        // The effect record is built before the hit but pushed after it, so any record the hit
        // queues comes ahead of it.
        std::unique_ptr<SCombatAnim> anim = cellEffect(spell, tx, ty, subX, subY, kSmallSize);
        SpellHitsCell(spell, strength, *zone, tx, ty, side, !onItself);
        if (anim != nullptr) m_queue.Push(std::move(anim));
        return;
    }
    const SSpellEffect* missile = m_screen.Game().Tables().spellEffects.Find(spell.m_castEffect.Text());
    // With no missile picture, the spell strikes at the path's end if the path reaches a target,
    // or if the end cell blocks the missile. Otherwise it is lost without a word.
    if (missile == nullptr || missile->m_frameSlots.empty()) {
        int endX = 0, endY = 0;
        const bool reaches = FindMissileTarget(x, y, side, endX, endY, true);
        int wallSide = -1;
        if (reaches || (SGridWorld::IsOnGrid(endX, endY) && CellBlocksMissile(endX, endY, side, wallSide, false)))
            QueueMonsterSpell(endX, endY, side, spell, strength, true, caster, map);
        return;
    }
    // The missile keeps the caster's pointer, id and map, and is marked as not the player's, so
    // its landing can be traced back to the caster.
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kSpellMissile;
    anim->byPlayer = 0;
    anim->cellX = uint16_t(x);
    anim->cellY = uint16_t(y);
    anim->subX = anim->subY = kCellMidPosition;
    // The mask keeps the side in 0..3 for the side tables.
    anim->side = int8_t(side & 3);
    anim->spriteSize = kEffectSize;
    anim->spell = &spell;
    anim->strength = strength;
    anim->effectAnim = missile;
    anim->effectPalette = uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(spell.m_castPalette.Text()));
    anim->attacker = &caster;
    anim->attackerId = caster.id;
    anim->attackerMap = &map;
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    // In a cell holding two creatures, the missile starts beside its caster. It is offset 10000
    // across (16000 for a wide monster), positive for the creature in slot 0 and negative for the
    // one in slot 1.
    if (cell != nullptr && cell->creatures[0] != 0 && cell->creatures[1] != 0) {
        const int across = (anim->side + 1) % 4;
        const int32_t apart = monster_traits::IsWide(caster.monster) ? 16000 : 10000;
        const int32_t sign = cell->creatures[0] == caster.id ? 1 : -1;
        anim->subX += sign * apart * kSideDx[across];
        anim->subY += sign * apart * kSideDy[across];
    }
    m_queue.Push(std::move(anim));
}

// Lands a spell on the player's own cell as the player's cast, with no side and no area effect.
// The effect is drawn 16000 ahead of the cell's middle toward the way the player faces, kept
// inside the cell's edges.
void SCombat::CastSpellOnPlayer(const SSpellType& spell, int32_t strength) {
    SMap* map = m_gridWorld.GetZoneMap(m_place.X(), m_place.Y());
    if (map == nullptr) return;
    m_queue.SetPlayerCasts(true);
    SpellHitsCell(spell, strength, *map, m_place.X(), m_place.Y(), -1, false);
    const int side = int(m_place.FacingSide());
    const int32_t subX = monster_steps::InsideEdges(kCellMidPosition + 16000 * kSideDx[side]);
    const int32_t subY = monster_steps::InsideEdges(kCellMidPosition + 16000 * kSideDy[side]);
    if (auto anim = cellEffect(spell, m_place.X(), m_place.Y(), subX, subY, kSmallSize)) m_queue.Push(std::move(anim));
}

// Casts straight away, with no gesture and no "adjacent" landing, from the player's cell and
// facing.
void SCombat::QueueSpellMissile(const SSpellType& spell, int32_t value) {
    CastSpell(spell, value, false, m_place.X(), m_place.Y(), int(m_place.FacingSide()));
}

// Starts a cast from the book or from an item. A paralysed player may cast only self spells. A
// book cast needs enough mana, which is spent before the gesture is queued; an item cast pays no
// mana. Only a cast that goes ahead passes the monsters' turn and a minute.
void SCombat::BeginCast(const SSpellType& spell, SItem* item) {
    SPlayer& player = m_screen.Game().Player();
    if (player.IsParalyzed() && spell.m_targetKind != kTargetSelf) {
        m_screen.QueueMessage("You can cast spells only on yourself when you're paralyzed.", message_buttons::kOk,
                              nullptr);
        return;
    }
    if (item != nullptr) {
        queueItemCast(*item);
    } else {
        // The cost depends on the spell's school and on the player.
        const int32_t cost = spell.GetCost(m_screen.Game().Tables().spells.Schools(), player);
        if (cost > player.Mana()) {
            m_screen.QueueMessage("You don't have enough mana.", message_buttons::kOk, nullptr);
            return;
        }
        player.ChangeMana(-cost, false);
        m_view.RefreshBars();
        m_view.ManaBar().SetDirty();
        // A school with no skill (0) gives strength 0 and records no skill use.
        const uint32_t skill = m_screen.Game().Tables().spells.Schools().Skill(spell.m_school);
        int32_t strength = 0;
        // Strength is the skill plus the total of its fortify effects, never below 0. Example:
        // skill 30 and fortify -40 gives 0. A school the player may not use still counts the skill
        // use, but the spell has strength 0.
        if (skill != 0 && player.IsSchoolAllowed(spell))
            strength = std::max(0, player.SkillValue(skill) + player.FortifySkillTotal(skill));
        if (skill != 0) player.CountSkillUse(skill);
        CastAnimation(spell, strength);
    }
    m_monsters.RequestPass();
    m_time.TickMinute();
}

// When a selected item is found, the spell named by the item's first effect replaces the book's
// selection. An item with no effects, or naming an unknown spell, casts nothing.
void SCombat::CastChosenSpell() {
    const SSpellType* spell = m_dialogs.Spellbook().GetSelectedSpell();
    SItem* item = m_dialogs.Spellbook().GetSelectedItem();
    if (item != nullptr) {
        const SEffectList* effects = item->Effects();
        const SEffect* effect = effects != nullptr && effects->Count() > 0 ? effects->Get(0) : nullptr;
        spell = effect ? m_screen.Game().Tables().spells.FindSpell(effect->m_target.Text()) : nullptr;
    }
    if (spell != nullptr) BeginCast(*spell, item);
}
