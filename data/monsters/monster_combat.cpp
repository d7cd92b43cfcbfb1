/*
 * Carries out the fights of a monster's creatures: their damage and spell chance, how they strike
 * the player, and how they take the player's blows. Damage and spell chance come from creature
 * stats built from the monster, the creature, the map's timed effects and the context's diseases.
 * Attack picks a melee blow, a missile or a spell by the monster's attack kind. OnEvent sends each
 * event to its handler. OnAttacked lowers hit points, applies each weapon's strike effects, then
 * sets the hit pose, flash and sound.
 */
#include <algorithm>
#include <cstdlib>

#include "data/effects/effect_rules.h"
#include "data/items/item.h"
#include "data/items/item_database.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_events.h"
#include "data/monsters/monster_reactions.h"
#include "data/monsters/monster_screen.h"
#include "data/player/player.h"
#include "data/spells/spell_table.h"
#include "engine/base/random.h"
#include "render/view_descriptor.h"

namespace {

// A melee blow comes from the side the play screen stored with the acting creature.
constexpr int32_t kSideStoredWithAttacker = -1;

// Built anew on every call from the monster, the creature, the map's timed effects and the
// context's diseases; nothing is kept between calls.
SCreatureStats statsOf(const SMonster& monster, const SMonsterContext& context, const SCreature& creature) {
    return SCreatureStats(monster, creature, context.map.Effects(), context.diseases);
}

// The distance is counted along rows and columns, so only a cell straight beside the player
// counts: a diagonal neighbour gives 2 and the player's own cell gives 0.
bool standsNextToPlayer(const SMonsterContext& context, const SCreature& creature) {
    return std::abs(creature.x - context.screen.PlayerX()) + std::abs(creature.y - context.screen.PlayerY()) == 1;
}

// The flash a blow of that damage shows on the creature, in percent of its sprite.
uint16_t hitFlash(int damage) {
    // For example, damage 20 gives 2*(20-10)+50 = 70, and any damage of 10 or less gives 50.
    if (damage >= 60) return 100;
    if (damage > 10) return uint16_t(2 * (damage - 10) + 50);
    return 50;
}

// The strike effects of one weapon, each with its share of the blow.
void applyStrikeEffects(const SMonster& monster, SMonsterContext& context, SCreature& creature, const SItem& weapon,
                        int share) {
    const SEffectList* effects = weapon.Effects();
    if (effects == nullptr) return;
    const SCreatureStats stats = statsOf(monster, context, creature);
    SCreatureEffects& timed = context.map.Effects();
    // The strength comes from the blow's share, so a share of 23 gives 23/5+1 = 5. A share of 0
    // still gives 1, so a strike effect is never of strength 0.
    const int strength = share / 5 + 1;
    for (int i = 0; i < effects->Count(); ++i) {
        const SEffect& effect = *effects->Get(i);
        // Only strike effects act here. Effects of any other source on the weapon are passed over.
        if (effect.m_source != kSourceStrike) continue;
        switch (StrikeOf(effect.Type())) {
            case SStrike::Poison: {
                const int resistance = stats.PoisonResistance();
                // A roll not above the resistance avoids the poison outright. Only on a failed
                // roll is the strength passed with the resistance to Resisted, and an amount below
                // 1 adds nothing.
                if (context.random.Next(100) <= resistance) break;
                const int amount = Resisted(strength, resistance);
                if (amount >= 1) timed.AddTimed(creature.id, amount, strength, kEffectPoison, 0, nullptr);
                break;
            }
            // A curse has no resistance roll and always lands, for as long as the strength.
            case SStrike::Curse: timed.AddTimed(creature.id, 1, strength, kEffectCurse, 0, nullptr); break;
            case SStrike::Paralysis: {
                const int resistance = stats.ParalysisResistance();
                if (context.random.Next(100) <= resistance) break;
                const int duration = Resisted(strength, resistance);
                // A duration below 1 leaves out the palette change as well, so the creature is
                // tinted only when the paralysis is added.
                if (duration < 1) break;
                timed.AddTimed(creature.id, 1, duration, kEffectParalyze, 0, nullptr);
                // The slot is 0 when the paralysed palette was not found or the monster has no
                // base type.
                SetSpritePalette(context.grid, creature, monster.m_paralysedPaletteSlot);
                break;
            }
            case SStrike::DrainHp:
            case SStrike::DrainSp: {
                const int resistance = stats.MagicResistance();
                if (context.random.Next(100) <= resistance) break;
                // A drain goes by the whole share, not the strength. The gain goes to the player,
                // since the creature's hit points were already lowered in OnAttacked.
                const int gain = Resisted(share, resistance);
                if (StrikeOf(effect.Type()) == SStrike::DrainHp)
                    context.player.ChangeHp(gain, false);
                else
                    context.player.ChangeMana(gain, false);
                break;
            }
            case SStrike::Disease:
                // The disease named by the effect's target is caught only on a roll above the
                // resistance, as with the other strikes.
                if (context.random.Next(100) > stats.DiseaseResistance())
                    timed.Infect(creature.id, effect.m_target.Text());
                break;
            // Creatures have no levels to drop.
            case SStrike::LevelDrop:
            // These do nothing. Listing every strike keeps the switch complete.
            case SStrike::None: break;
        }
    }
}

}  // namespace

int SMonster::RollDamage(SMonsterContext& context, const SCreature& creature) const {
    // A random draw from the creature's current stats, so each call may answer differently.
    return statsOf(*this, context, creature).RollDamage(context.random);
}

int SMonster::SpellChance(SMonsterContext& context, const SCreature& creature) const {
    // The percentage Attack hands to CastMonsterSpell.
    return statsOf(*this, context, creature).SpellChance();
}

bool SMonster::CanCastAtRange(const SSpellTable& spells, int distance) const {
    // Only spell-charge effects are checked. A spell the table does not know, or one that is not
    // offensive, is skipped, and the first spell that fits answers true.
    for (int i = 0; i < m_effects.Count(); ++i) {
        const SEffect& effect = *m_effects.Get(i);
        if (effect.m_source != kSourceSpellCharge) continue;
        const SSpellType* spell = spells.FindSpell(effect.m_target.Text());
        if (spell == nullptr || !spell->IsOffensive()) continue;
        // Distance 0 never qualifies. At distance 3 only a ranged spell fits; at distance 1 a
        // touch spell fits too.
        if (spell->m_targetKind == kTargetRanged && distance >= 1) return true;
        if (spell->m_targetKind == kTargetTouch && distance == 1) return true;
    }
    return false;
}

void SMonster::Attack(SMonsterContext& context, SCreature& creature) {
    // Kind 4 fights in melee only when the player is straight beside the creature. Otherwise it
    // falls through to the spell branch below.
    const bool melee = m_attackKind == kAttackMelee ||
                       (m_attackKind == kAttackMeleeWhenAdjacent && standsNextToPlayer(context, creature));
    if (melee) {
        context.player.TakeHit(context, creature, kSideStoredWithAttacker, false);
        return;
    }
    if (m_attackKind == kAttackMissile) {
        // The creature leaves the active list even when it has no base type or its missile name is
        // unknown, in which case nothing is launched.
        context.screen.RemoveActiveMonster(creature);
        const SFpsItem* missile = m_baseType ? context.items.FindFpsItem(m_baseType->m_missile) : nullptr;
        if (missile) context.screen.LaunchMissile(context.map, creature, *missile, m_missilePaletteSlot);
        return;
    }
    // Any other attack kind does nothing at all and leaves the creature on the active list.
    if (m_attackKind != kAttackSpell && m_attackKind != kAttackMeleeWhenAdjacent) return;
    context.screen.RemoveActiveMonster(creature);
    // The screen decides whether only area spells count. When no spell suits, nothing is cast, but
    // the creature has already been removed.
    const SSpellType* spell = ChooseSpell(context, creature, context.screen.ChoseAreaAttack(creature));
    if (spell) context.screen.CastMonsterSpell(context.map, creature, *spell, SpellChance(context, creature));
}

int SMonster::OnEvent(uint32_t event, SMonsterContext& context, SCreature& creature, bool& changed) {
    // Event bits other than these four are ignored. The answer is always 0, so no screen switch is
    // asked for.
    switch (event) {
        case kEventAttacked: OnAttacked(context, creature); break;
        case kEventSpellCast: OnSpellCast(context, creature); break;
        case kEventUsed: OnUsed(context, creature); break;
        // OnKilled is written first so it runs even when `changed` is already true. `changed` is
        // only ever set here, never cleared.
        case kEventKilled: changed = OnKilled(context, creature, true) || changed; break;
        default: break;
    }
    return 0;
}

void SMonster::OnAttacked(SMonsterContext& context, SCreature& creature) {
    const int damage = context.event.damage;
    // A blow of 0 damage, or one on a creature already marked dead, has no effect at all.
    if (damage == 0 || IsMarkedDead(context.map, creature)) return;
    // People and peaceful-looking creatures take no damage here: a person brings a punishment and
    // a peaceful creature a warning, and both return before any hit points change.
    if (m_kind == SMonsterBaseType::kKindPeople) {
        PunishAttackOnPeople(context);
        return;
    }
    if (LooksPeaceful(*this, context.map, creature)) {
        WarnOfPeacefulCreature(context);
        return;
    }
    if (!creature.IsHostile()) {
        creature.MakeAggressive();
        context.screen.RedrawView();
    }
    // The subtraction is done in 64 bits, so a large damage cannot overflow before SetCreatureHp
    // receives it.
    SetCreatureHp(creature, int64_t(creature.hp) - damage);

    SItem* const* weapons = context.event.weapons;
    // With two weapons each gets half the damage: 23 gives each weapon's strike effects a share of
    // 11. A single weapon gets the whole 23. The strike effects come after the hit points drop,
    // even when the creature has died.
    const bool twoWeapons = weapons[0] != nullptr && weapons[1] != nullptr;
    for (SItem* weapon : context.event.weapons)
        if (weapon) applyStrikeEffects(*this, context, creature, *weapon, twoWeapons ? damage / 2 : damage);

    EnterHitPose(creature);
    if (SItemPileRecord* sprite = context.grid.CreatureSprite(creature)) {
        // Clears marker B on the creature's sprite and sets its flash for this blow; a creature
        // without a sprite on the grid skips this.
        sprite->m_flags &= uint16_t(~SItemPileRecord::kMarkerB);
        sprite->m_markerPercent = hitFlash(damage);
    }
    const int volume = context.screen.SoundVolumeAt(creature.x, creature.y);
    // The death sound plays when the blow has brought the hit points to 0 or below.
    if (creature.hp > 0)
        PlayHitSound(context, volume);
    else
        PlayDeathSound(context, volume);
}

void SMonster::OnUsed(SMonsterContext& context, SCreature& creature) {
    // A person facing the same quarter as the player's heading has its back to the player and can
    // be robbed. For example, with both in quarter 1 a steal question is queued. A person in
    // quarter 0 is turned to quarter 3, to face the player, and then talks. Any other kind talks
    // without turning.
    const int quarter = HeadingQuarter(context.screen.PlayerHeading());
    if (m_kind == SMonsterBaseType::kKindPeople) {
        if (FacingOf(creature) == quarter) {
            context.screen.QueueStealQuestion(context.map, creature);
            return;
        }
        SetFacing(creature, quarter + 2);
    }
    context.screen.TalkToCreature(context.map, creature);
}
