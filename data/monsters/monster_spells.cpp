/*
 * Chooses which carried spell a monster casts, and applies spells cast at a creature. ChooseSpell
 * looks at every spell-charge effect and keeps the spell that can reach the player from the
 * creature's cell. Each such spell scores as its best effect under effectScore, and the highest
 * score wins. OnSpellCast handles the spell named by context.event. An offensive spell at people
 * or at a peaceful-looking creature only draws a warning or punishment. Otherwise it subtracts the
 * event's damage, runs ApplySpell and shows the hit. ApplySpell walks the spell's effects, reduces
 * their magnitudes and durations by the creature's resistances, and records timed effects in the
 * map's creature effects.
 */
#include <algorithm>
#include <cstdlib>

#include "data/effects/effect_rules.h"
#include "data/effects/effect_types.h"
#include "data/effects/stored_percent.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_reactions.h"
#include "data/monsters/monster_screen.h"
#include "data/player/active_effect.h"
#include "data/player/player.h"
#include "data/spells/spell_table.h"
#include "engine/base/random.h"

namespace {

// How much a creature at `hp` of `most` wants a spell that heals it in part or in full.
int restoreScore(bool full, int hp, int most, SRandom& random) {
    // Lower hp gives higher scores, and partial heals outscore full ones below a half. For
    // example, with most 100 and hp 20 (below 25), a full heal scores 13 + Next(26) and a partial
    // one 16 + Next(33). At hp 50 or more, both score 3 + Next(6).
    if (hp < most / 4) return full ? 13 + random.Next(26) : 16 + random.Next(33);
    if (hp < most / 3) return full ? 10 + random.Next(20) : 13 + random.Next(26);
    if (!full && hp < most / 2) return 10 + random.Next(20);
    return 3 + random.Next(6);
}

// Whether the creature suffers what a curing effect takes away.
bool needsCure(const SEffect& effect, const SCreatureStats& stats, const SCreatureEffects& effects,
               const SCreature& creature) {
    const SEffectType type = effect.Type();
    // Dispel is only wanted while the creature is paralysed or cursed.
    if (ActionOf(type) == SEffectAction::Dispel) return stats.Has(kEffectParalyze) || stats.Has(kEffectCurse);
    // Disease cures are matched by the disease name in the effect's target.
    if (ActionOf(type) == SEffectAction::CureDisease) return effects.HasDisease(creature.id, effect.m_target.Text());
    return stats.Has(CuredKind(type));
}

// How much the creature wants one effect of a spell it could cast.
int effectScore(const SEffect& effect, const SSpellType& spell, const SMonster& monster, const SCreature& creature,
                const SMonsterContext& context) {
    SRandom& random = context.random;
    const SCreatureEffects& effects = context.map.Effects();
    // Stats are built anew for each effect scored.
    const SCreatureStats stats(monster, creature, effects, context.diseases);
    const int most = monster.m_stats[kStatMaxHitPoints];
    const SEffectType type = effect.Type();
    switch (AppealOf(type)) {
        case SSpellAppeal::Boost:
            // A boost cast at anything but the caster always scores. A self boost scores 0 when
            // the creature already has it.
            if (spell.m_targetKind != kTargetSelf) return 23 + random.Next(46);
            return stats.Has(type) ? 0 : 26 + random.Next(53);
        case SSpellAppeal::Restore: {
            // The outcome depends on undeadness, so only types that heal this creature score.
            const SVitalOutcome outcome = VitalOutcome(type, stats.IsUndead());
            if (outcome == SVitalOutcome::Heal || outcome == SVitalOutcome::HealFully)
                return restoreScore(outcome == SVitalOutcome::HealFully, creature.hp, most, random);
            return 0;
        }
        case SSpellAppeal::Armour: {
            // Scores weight/3 + Next(2*weight/3): 26 + Next(53) when the creature already has the
            // effect, 13 + Next(26) when not.
            const int weight = stats.Has(type) ? 80 : 40;
            return weight / 3 + random.Next(2 * weight / 3);
        }
        case SSpellAppeal::Cure: return needsCure(effect, stats, effects, creature) ? 30 + random.Next(60) : 0;
        case SSpellAppeal::Resist: return stats.Has(type) ? 0 : 23 + random.Next(46);
        case SSpellAppeal::ClassDamage: {
            // The damage suits a class of foe: undead players, or living ones.
            const bool undeadPlayer = context.player.Race() == kUndeadRace;
            const bool suits = (effect.m_subTarget == kUndeadClass && undeadPlayer) ||
                               (effect.m_subTarget == 1 && !undeadPlayer);
            return suits ? 26 + random.Next(53) : 0;
        }
        case SSpellAppeal::Attack: return 26 + random.Next(53);
        case SSpellAppeal::Paralysis: return 20 + random.Next(40);
        case SSpellAppeal::None: break;
    }
    return 0;
}

// Whether the spell can be cast from where the creature stands.
bool reaches(const SSpellType& spell, const SCreature& creature, const SMonsterContext& context, bool areaOnly) {
    // A spell without effects is never chosen.
    if (spell.m_effects.Count() == 0) return false;
    if (areaOnly && !spell.HasAreaEffect()) return false;
    // Distances run from the creature to the player's cell as the screen reports it.
    const int dx = std::abs(creature.x - context.screen.PlayerX());
    const int dy = std::abs(creature.y - context.screen.PlayerY());
    const bool inLine = dx == 0 || dy == 0;
    // Touch spells need the player orthogonally next to the creature. For example, creature (3,5)
    // and player (3,6) give dx 0 and dy 1.
    if (spell.m_targetKind == kTargetTouch) return inLine && dx + dy == 1;
    // Ranged spells need the same row or column unless only area spells are asked for. Every other
    // target kind always reaches.
    if (spell.m_targetKind == kTargetRanged) return inLine || areaOnly;
    return true;
}

void setParalysed(const SMonster& monster, SMonsterContext& context, const SCreature& creature, bool paralysed) {
    // The paralysed look is shown only by swapping the sprite's palette slot.
    SetSpritePalette(context.grid, creature, paralysed ? monster.m_paralysedPaletteSlot : monster.m_paletteSlot);
}

// The hp effects on a creature; their harm beyond Restore is already in the spell's damage.
void applyVital(SCreature& creature, SVitalOutcome outcome, int kept) {
    switch (outcome) {
        case SVitalOutcome::Heal: SetCreatureHp(creature, creature.hp + kept); break;
        case SVitalOutcome::Harm: SetCreatureHp(creature, creature.hp - kept); break;
        case SVitalOutcome::HealFully: creature.Heal(); break;
        // Lowers hp to at most 1, so hp 30 becomes 1 and hp 0 stays 0.
        case SVitalOutcome::HarmToOne: creature.hp = std::min<int16_t>(creature.hp, 1); break;
        case SVitalOutcome::None:
        case SVitalOutcome::Fortify:
        case SVitalOutcome::HarmKeepingOne: break;
    }
}

void dispel(const SMonster& monster, SMonsterContext& context, const SCreature& creature) {
    SCreatureEffects& effects = context.map.Effects();
    // Paralysis is lifted first so the creature's normal palette comes back; the loop then removes
    // every dispellable timed type.
    if (effects.IsParalyzed(creature.id)) {
        effects.RemoveTimed(creature.id, kEffectParalyze);
        setParalysed(monster, context, creature, false);
    }
    for (int type = 0; type < kEffectTypeCount; ++type)
        if (IsDispelledEffect(type)) effects.RemoveTimed(creature.id, uint8_t(type));
}

}  // namespace

// Only spells reachable under areaOnly count, each scoring its best effect. The comparison is
// strict, so ties keep the earlier carried spell. A spell scoring 0 is never picked, and the
// result is null when none scores above 0.
const SSpellType* SMonster::ChooseSpell(SMonsterContext& context, const SCreature& creature, bool areaOnly) const {
    const SSpellType* best = nullptr;
    int bestScore = 0;
    for (int i = 0; i < m_effects.Count(); ++i) {
        const SEffect& carried = *m_effects.Get(i);
        // Only effects sourced as spell charges name castable spells, by the spell's name in
        // m_target.
        if (carried.m_source != kSourceSpellCharge) continue;
        const SSpellType* spell = context.spells.FindSpell(carried.m_target.Text());
        if (spell == nullptr || !reaches(*spell, creature, context, areaOnly)) continue;
        int score = 0;
        for (int k = 0; k < spell->m_effects.Count(); ++k)
            score = std::max(score, effectScore(*spell->m_effects[k], *spell, *this, creature, context));
        if (score > bestScore) {
            best = spell;
            bestScore = score;
        }
    }
    return best;
}

void SMonster::OnSpellCast(SMonsterContext& context, SCreature& creature) {
    const SSpellType* spell = context.spells.FindSpell(context.event.spell);
    const bool offensive = spell != nullptr && spell->IsOffensive();
    // An offensive spell at people deals no damage at all. It only draws PunishAttackOnPeople, and
    // only when the screen warns of peaceful targets.
    if (offensive && m_kind == SMonsterBaseType::kKindPeople) {
        if (context.screen.WarnsOfPeacefulTargets()) PunishAttackOnPeople(context);
        return;
    }
    // The same holds for a creature that LooksPeaceful, which gets a warning instead.
    if (offensive && LooksPeaceful(*this, context.map, creature)) {
        if (context.screen.WarnsOfPeacefulTargets()) WarnOfPeacefulCreature(context);
        return;
    }
    // Being attacked turns a non-hostile creature aggressive.
    if (offensive && !creature.IsHostile()) creature.MakeAggressive();
    const int damage = context.event.damage;
    // The damage is subtracted in int64, so the difference is not narrowed before SetCreatureHp
    // receives it.
    SetCreatureHp(creature, int64_t(creature.hp) - damage);
    // Damage comes off before the effects, so ApplySpell's crush check sees the reduced hp.
    if (spell) ApplySpell(context, creature, *spell, context.event.spellLevel);
    // A spell with no damage leaves the pose as it was.
    if (damage == 0) return;
    const uint8_t motion = creature.state & SCreature::kMotion;
    // A creature caught winding up or striking keeps its move and shows the hit with it.
    if (motion == kWindingUp || motion == kStriking)
        creature.state |= SCreature::kHit;
    else
        EnterHitPose(creature);
}

void SMonster::ApplySpell(SMonsterContext& context, SCreature& creature, const SSpellType& spell, int level) {
    const SCreatureStats stats(*this, creature, context.map.Effects(), context.diseases);
    SCreatureEffects& effects = context.map.Effects();
    const int resistance = stats.MagicResistance();
    // Magic immunity lets only Dispel through (see the loop).
    const bool immune = stats.Has(kEffectMagicImmunity);
    const bool undead = stats.IsUndead();
    const uint8_t id = creature.id;
    bool crush = false;
    bool mindShown = false;
    for (int i = 0; i < spell.m_effects.Count(); ++i) {
        const SEffect& effect = *spell.m_effects[i];
        const SEffectType type = effect.Type();
        if (immune && type != kEffectDispel) continue;
        // Only effects that act on a creature cast at are applied.
        if (!Reaches(type, kReachesCastAtCreature)) continue;
        const int magnitude = effect.GetMagnitude(level);
        // Magnitude, percentage and duration are all cut by the same magic resistance.
        const int kept = Resisted(magnitude, resistance);
        const int percent = Resisted(FoldPercent(magnitude), resistance);
        // The duration is one more than the effect's level duration, so a 0 from GetDuration still
        // lasts 1 before resistance.
        const int duration = effect.GetDuration(level) + 1;
        const int keptDuration = Resisted(duration, resistance);
        // A duration of 0 would last for ever: fully resisted, the effect takes no hold.
        const bool lasts = keptDuration >= 1;
        // A zero amount or a fully resisted duration adds nothing.
        const auto addTimed = [&](int amount) {
            if (amount != 0 && lasts)
                effects.AddTimed(id, amount, keptDuration, type, BoundSubTarget(effect), BoundName(effect));
        };
        switch (ActionOf(type)) {
            case SEffectAction::Fortify: addTimed(kept); break;
            // Resist effects store their percentage in PercentToStored's form, not the raw
            // magnitude.
            case SEffectAction::Resist: addTimed(PercentToStored(percent)); break;
            case SEffectAction::Vital:
            case SEffectAction::VitalRolled: applyVital(creature, VitalOutcome(type, undead), kept); break;
            case SEffectAction::Cure:
                effects.RemoveTimed(id, CuredKind(type));
                // Curing paralysis also restores the creature's normal palette.
                if (CuredKind(type) == kEffectParalyze) setParalysed(*this, context, creature, false);
                break;
            case SEffectAction::CureDisease: effects.Cure(id, effect.m_target.Text()); break;
            case SEffectAction::Dispel: dispel(*this, context, creature); break;
            case SEffectAction::Poison: {
                // Poison is cut by poison resistance instead of magic resistance, and is added as
                // plain kEffectPoison with no sub-target or name.
                const int amount = Resisted(magnitude, stats.PoisonResistance());
                if (amount >= 1 && lasts) effects.AddTimed(id, amount, keptDuration, kEffectPoison, 0, nullptr);
                break;
            }
            case SEffectAction::Curse:
                if (lasts) effects.AddTimed(id, 1, keptDuration, kEffectCurse, 0, nullptr);
                break;
            case SEffectAction::Paralyze: {
                // Paralysis length is the unresisted duration cut by paralysis resistance only. It
                // takes hold whenever that leaves at least 1, whatever the magic resistance did to
                // the duration.
                const int paralysis = Resisted(duration, stats.ParalysisResistance());
                if (paralysis < 1) break;
                effects.AddTimed(id, 1, paralysis, kEffectParalyze, 0, nullptr);
                setParalysed(*this, context, creature, true);
                break;
            }
            // Drains act on the player, not the creature: 2 × level before resistance, so level 5
            // gives 10.
            case SEffectAction::DrainHp: context.player.ChangeHp(Resisted(2 * level, resistance), false); break;
            case SEffectAction::DrainSp: context.player.ChangeMana(Resisted(2 * level, resistance), false); break;
            case SEffectAction::Infect:
                // Infects when context.random.Next(100) rolls above the creature's disease
                // resistance.
                if (context.random.Next(100) > stats.DiseaseResistance()) effects.Infect(id, effect.m_target.Text());
                break;
            case SEffectAction::Immunity:
                if (!lasts) break;
                // Immunity first strips dispellable effects, then adds magic immunity for the
                // resisted duration. It does nothing if that duration is fully resisted.
                dispel(*this, context, creature);
                effects.AddTimed(id, 1, keptDuration, kEffectMagicImmunity, 0, nullptr);
                break;
            // Crush is settled after the loop, once every vital effect and the cast's damage have
            // changed hp.
            case SEffectAction::Crush: crush = true; break;
            case SEffectAction::Calm:
                // Calm needs all of these: a roll above the resistance, a creature that is not
                // people and is hostile, an owner id that finds no map object, and empty talk
                // text.
                if (context.random.Next(100) > resistance && m_kind != SMonsterBaseType::kKindPeople &&
                    creature.IsHostile() && context.map.FindObject(creature.ownerId) == nullptr && m_talkText.IsEmpty())
                    creature.MakePeaceful();
                break;
            case SEffectAction::DetectMind:
                // Several detect-mind effects in one spell show the creature's info only once.
                if (!mindShown)
                    context.screen.ShowCreatureInfo(context.map, creature, uint8_t(std::clamp(magnitude, 0, 255)));
                mindShown = true;
                break;
            // What these do to the creature, its damage holds, or they do nothing to creatures.
            case SEffectAction::None:
            case SEffectAction::DamageClass:
            case SEffectAction::Damage:
            case SEffectAction::PlaceRequest:
            case SEffectAction::Enchant:
            case SEffectAction::CreateFood:
            case SEffectAction::LevelDrop:
            case SEffectAction::RestoreMana:
            case SEffectAction::RestoreFullMana:
            case SEffectAction::RaiseAttribute:
            case SEffectAction::Drink: break;
        }
    }
    // A finishing crush sets hp straight to 0.
    if (crush && CrushFinishes(creature.hp, creature.MostHp(), SCrushMeasure::WholePercent, &context.random))
        creature.hp = 0;
}
