/*
 * Keeps one rule row per effect type and answers each question about a type (its action, reach, hp
 * outcome, cure, strike, harm, appeal, brew and price) by indexing that table with the type's
 * number. A static_assert checks the table against the type list, so a new type needs a row at its
 * own number before the code compiles. A number past the list reads the kEffectNone row, whose
 * fields are all defaults. Two helpers read what a timed entry is bound to, and CrushFinishes
 * joins an hp threshold with a random roll.
 */
#include "data/effects/effect_rules.h"

#include <algorithm>

#include "data/effects/effect.h"
#include "data/effects/effect_types.h"
#include "engine/base/random.h"

namespace {

using enum SEffectAction;
using enum SBrew;
using Hp = SVitalOutcome;
using Appeal = SSpellAppeal;
using Strike = SStrike;
using Harm = SSpellHarm;
using Basis = SPriceBasis;

// kCasts covers both spell reaches and kEverywhere adds use, so kEverywhere is 1|2|4 = 7. Each row
// combines these bits, and Reaches tests them with &.
constexpr int kCasts = kReachesCastAtPlayer | kReachesCastAtCreature;
constexpr int kEverywhere = kCasts | kReachesUse;

// What one kind of effect does. An hp effect names its outcome on the living and on the undead.
struct SEffectRule {
    // Must equal the row's index; HasEveryTypeInOrder checks this at compile time.
    SEffectType type;
    SEffectAction action = SEffectAction::None;
    // A mix of SEffectReach bits; 0 means that no spell or use reaches a target with the action.
    int reach = 0;
    // Set only on the hp rows. VitalOutcome picks this field or undead by the target's nature, and
    // every other row leaves both at None.
    Hp living = Hp::None;
    Hp undead = Hp::None;
    // Set only by the three Cure rows (poison, paralysis and curse); the Cure disease row leaves
    // it at kEffectNone.
    SEffectType cures = kEffectNone;
    SStrike strike = SStrike::None;
    SSpellHarm harm = SSpellHarm::None;
    SSpellAppeal appeal = Appeal::None;
    // Rows that never name a brew keep Unchanged, for example Fortify skill and Fortify AC.
    SBrew brew = Unchanged;
    // Empty braces give SPriceBasis::None with zero factors, so a row that names no price cannot
    // be enchanted.
    SEnchantPrice price{};
};

// One row per effect type, in the order of their numbers.
// clang-format off
constexpr SEffectRule kRules[] = {
    {.type = kEffectNone},
    {.type = kEffectFortifySkill, .appeal = Appeal::Boost, .price = {Basis::Magnitude, {15}, {100}}},
    {.type = kEffectFortifyAttribute, .action = Fortify, .reach = kEverywhere, .appeal = Appeal::Boost, .brew = MagnitudeAndDuration, .price = {Basis::Magnitude, {25}, {200}}},
    {.type = kEffectRestoreHp, .action = Vital, .reach = kEverywhere, .living = Hp::Heal, .undead = Hp::Harm, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Magnitude, .price = {Basis::SquaredMagnitude, {1, 8}, {1, 4}}},
    {.type = kEffectRestoreFullHp, .action = Vital, .reach = kEverywhere, .living = Hp::HealFully, .undead = Hp::HarmToOne, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Nothing, .price = {Basis::SquaredMagnitude, {1, 3}, {2}}},
    {.type = kEffectFortifyHp, .action = VitalRolled, .reach = kEverywhere, .living = Hp::Fortify, .undead = Hp::HarmKeepingOne, .harm = Harm::Vital, .brew = MagnitudeAndDuration, .price = {Basis::Magnitude, {10}, {75}}},
    {.type = kEffectRestoreUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::Harm, .undead = Hp::Heal, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Magnitude, .price = {Basis::SquaredMagnitude, {1, 8}, {1, 4}}},
    {.type = kEffectRestoreFullUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::HarmToOne, .undead = Hp::HealFully, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Nothing, .price = {Basis::SquaredMagnitude, {1, 3}, {2}}},
    {.type = kEffectFortifyUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::HarmKeepingOne, .undead = Hp::Fortify, .harm = Harm::Vital, .brew = MagnitudeAndDuration, .price = {Basis::Magnitude, {10}, {75}}},
    {.type = kEffectRestoreMana, .action = RestoreMana, .reach = kReachesUse, .brew = Magnitude, .price = {Basis::SquaredMagnitude, {1, 8}, {1, 4}}},
    {.type = kEffectFortifyMana, .action = Fortify, .reach = kReachesUse, .brew = MagnitudeAndDuration, .price = {Basis::Magnitude, {10}, {75}}},
    {.type = kEffectFortifyAc, .action = Fortify, .reach = kCasts, .appeal = Appeal::Armour, .price = {Basis::Magnitude, {20}, {100}}},
    {.type = kEffectCurePoison, .action = Cure, .reach = kEverywhere, .cures = kEffectPoison, .appeal = Appeal::Cure, .brew = Nothing, .price = {Basis::Fixed, {50}, {50}}},
    {.type = kEffectCureParalysis, .action = Cure, .reach = kEverywhere, .cures = kEffectParalyze, .appeal = Appeal::Cure, .brew = Nothing, .price = {Basis::Fixed, {50}, {50}}},
    {.type = kEffectCureDisease, .action = CureDisease, .reach = kEverywhere, .appeal = Appeal::Cure, .brew = Nothing, .price = {Basis::Fixed, {50}, {50}}},
    {.type = kEffectResistPoison, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage, .price = {Basis::Percent, {10}, {100}}},
    {.type = kEffectResistParalysis, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage, .price = {Basis::Percent, {15}, {100}}},
    {.type = kEffectResistDisease, .action = Resist, .reach = kEverywhere, .brew = Percentage, .price = {Basis::DiseaseStrength, {15}, {200}}},
    {.type = kEffectResistNormalWeapons, .price = {Basis::Fixed, {0}, {0}}},
    {.type = kEffectDispel, .action = Dispel, .reach = kEverywhere, .appeal = Appeal::Cure, .brew = Nothing, .price = {Basis::Fixed, {50}, {50}}},
    {.type = kEffectFeather, .action = Fortify, .reach = kReachesCastAtPlayer | kReachesUse, .brew = MagnitudeAndDuration, .price = {Basis::Magnitude, {10}, {50}}},
    {.type = kEffectRemoveCurse, .action = Cure, .reach = kCasts, .cures = kEffectCurse, .appeal = Appeal::Cure, .price = {Basis::Fixed, {50}, {50}}},
    {.type = kEffectResistMagic, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage, .price = {Basis::Percent, {15}, {200}}},
    {.type = kEffectDamageBase, .harm = Harm::OfMonsterKind, .price = {Basis::MonsterKindDamage}},
    {.type = kEffectDamageType, .action = DamageClass, .reach = kReachesCastAtPlayer, .harm = Harm::OfClass, .appeal = Appeal::ClassDamage, .price = {Basis::ClassDamage}},
    {.type = kEffectDamageAll, .action = Damage, .reach = kReachesCastAtPlayer, .harm = Harm::Magnitude, .appeal = Appeal::Attack, .price = {Basis::Damage}},
    {.type = kEffectPoison, .action = Poison, .reach = kEverywhere, .strike = Strike::Poison, .harm = Harm::Magnitude, .appeal = Appeal::Attack, .brew = Magnitude, .price = {Basis::Radius, {100}, {1000}}},
    {.type = kEffectCurse, .action = Curse, .reach = kCasts, .strike = Strike::Curse, .appeal = Appeal::Attack, .price = {Basis::Radius, {100}, {1000}}},
    {.type = kEffectParalyze, .action = Paralyze, .reach = kCasts, .strike = Strike::Paralysis, .appeal = Appeal::Paralysis, .price = {Basis::Radius, {400}, {4000}}},
    {.type = kEffectDrainHp, .action = DrainHp, .reach = kCasts, .strike = Strike::DrainHp, .harm = Harm::Magnitude, .appeal = Appeal::Attack, .price = {Basis::Fixed, {200}, {2000}}},
    {.type = kEffectDrainSp, .action = DrainSp, .reach = kCasts, .strike = Strike::DrainSp, .appeal = Appeal::Attack, .price = {Basis::Fixed, {200}, {2000}}},
    {.type = kEffectCastSpell, .price = {Basis::Spell}},
    {.type = kEffectInfectDisease, .action = Infect, .reach = kCasts, .strike = Strike::Disease, .appeal = Appeal::Attack, .price = {Basis::KnownDisease, {100}, {1000}}},
    {.type = kEffectResistDiseases, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage, .price = {Basis::Percent, {15}, {200}}},
    {.type = kEffectResistSpell, .price = {Basis::SpellResistance}},
    {.type = kEffectFortifySpell, .price = {Basis::SpellBonus}},
    {.type = kEffectFortifyMagic, .action = Resist, .reach = kEverywhere, .brew = Percentage, .price = {Basis::Percent, {25}, {200}}},
    {.type = kEffectCreateWall},
    {.type = kEffectFortifyMelee, .action = Resist, .reach = kEverywhere, .brew = Percentage, .price = {Basis::Percent, {25}, {200}}},
    {.type = kEffectMagicImmunity, .action = Immunity, .reach = kCasts, .price = {Basis::Fixed, {400}, {1000}}},
    {.type = kEffectCrush, .action = Crush, .reach = kCasts, .harm = Harm::Magnitude, .appeal = Appeal::Attack, .price = {Basis::Fixed, {300}, {800}}},
    {.type = kEffectCalm, .action = Calm, .reach = kCasts, .price = {Basis::Fixed, {200}, {600}}},
    {.type = kEffectDetectSecrets},
    {.type = kEffectDetectMind, .action = DetectMind, .reach = kReachesCastAtCreature, .price = {Basis::Fixed, {100}, {500}}},
    {.type = kEffectDisarm, .price = {Basis::Fixed, {100}, {400}}},
    {.type = kEffectUnlock, .price = {Basis::Fixed, {100}, {400}}},
    {.type = kEffectMark, .action = PlaceRequest, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {100}, {500}}},
    {.type = kEffectRecall, .action = PlaceRequest, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {100}, {500}}},
    {.type = kEffectTownPortal, .action = PlaceRequest, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {100}, {500}}},
    {.type = kEffectRechargeWand, .action = PlaceRequest, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {300}, {2000}}},
    {.type = kEffectEnchant, .action = Enchant, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {400}, {3000}}},
    {.type = kEffectEnchantToo, .action = Enchant, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {400}, {3000}}},
    {.type = kEffectCreateFood, .action = CreateFood, .reach = kReachesCastAtPlayer, .price = {Basis::Fixed, {100}, {200}}},
    {.type = kEffectLevelDrops, .action = LevelDrop, .reach = kReachesCastAtPlayer, .strike = Strike::LevelDrop, .appeal = Appeal::Attack, .price = {Basis::Fixed, {1000}, {1000}}},
    {.type = kEffectRevealMap},
    {.type = kEffectRestoreFullMana, .action = RestoreFullMana, .reach = kReachesUse, .brew = Nothing, .price = {Basis::SquaredMagnitude, {1, 3}, {2}}},
    {.type = kEffectPermanentAttribute, .action = RaiseAttribute, .reach = kReachesUse, .brew = Magnitude, .price = {Basis::SquaredMagnitude, {2}, {5}}},
    {.type = kEffectAlcoholic, .action = Drink, .reach = kReachesUse, .brew = Magnitude, .price = {Basis::Percent, {1}, {1}}},
    {.type = kEffectFortifyOutfit, .price = {Basis::SizeOfMagnitude, {15}, {100}}},
};
// clang-format on
static_assert(HasEveryTypeInOrder(kRules), "every effect type has a rule, at its number");

// Any number at or past kEffectTypeCount reads the kEffectNone row, so each getter gives its
// default for an unknown type instead of reading past the table. SEffectType is a uint8_t, so no
// lower bound check is needed.
const SEffectRule& ruleOf(SEffectType type) { return kRules[type < kEffectTypeCount ? type : kEffectNone]; }

// A crush can finish a target only at 25 percent of its most hp or below.
constexpr int64_t kCrushQuarterPercent = 25;

// Gives the whole percent of hp over most, rounded toward zero and held in 0..100. A most of 0 or
// less gives 0 instead of dividing by zero; for example, 259 of 1000 gives 25.
int64_t hpPercent(int64_t hp, int64_t most) { return most <= 0 ? 0 : std::clamp<int64_t>(hp * 100 / most, 0, 100); }

}  // namespace

SEffectAction ActionOf(SEffectType type) { return ruleOf(type).action; }

// True when the row's reach shares any bit with way; for example, Restore hp has reach 7, so it
// answers yes to kReachesUse (4).
bool Reaches(SEffectType type, SEffectReach way) { return (ruleOf(type).reach & way) != 0; }

SVitalOutcome VitalOutcome(SEffectType type, bool undead) {
    const SEffectRule& rule = ruleOf(type);
    // The hp rows mirror each other. Restore hp heals the living and harms the undead, Restore
    // unholy does the reverse, and any non-hp row gives None for both natures.
    return undead ? rule.undead : rule.living;
}

SEffectType CuredKind(SEffectType type) { return ruleOf(type).cures; }

SStrike StrikeOf(SEffectType type) { return ruleOf(type).strike; }

SSpellHarm HarmOf(SEffectType type) { return ruleOf(type).harm; }

SSpellAppeal AppealOf(SEffectType type) { return ruleOf(type).appeal; }

SBrew BrewOf(SEffectType type) { return ruleOf(type).brew; }

// Returns the row's price by value. For Restore hp, the factors {1, 8} and {1, 4} on a squared
// magnitude give, at magnitude 10, 100 x 1 / 8 = 12 storage and 100 x 1 / 4 = 25 gold through
// SPriceFactor::Of.
SEnchantPrice PriceOf(SEffectType type) { return ruleOf(type).price; }

// Reads the sub-target only for kinds whose traits name one, so a stray value in any other effect
// binds to 0.
uint8_t BoundSubTarget(const SEffect& effect) { return NamesSubTarget(effect.m_type) ? effect.m_subTarget : 0; }

// Gives null, not a text, for kinds whose traits name no target.
const char* BoundName(const SEffect& effect) { return NamesTarget(effect.m_type) ? effect.m_target.Text() : nullptr; }

// Exact compares hp x 100 with most x 25 in 64 bits: the player at 259 of 1000 hp (25.9 percent)
// is not weak, while WholePercent rounds this to 25 and counts it as weak. Both measures roll
// against the whole percent; at 20 percent the target falls when Next(100) is above 60. The &&
// draws from the generator only for a weak target.
bool CrushFinishes(int32_t hp, int32_t most, SCrushMeasure measure, SRandom* random) {
    const int64_t percent = hpPercent(hp, most);
    const bool weak = measure == SCrushMeasure::Exact ? int64_t(hp) * 100 <= int64_t(most) * kCrushQuarterPercent
                                                      : percent <= kCrushQuarterPercent;
    return weak && random && random->Next(100) > 3 * percent;
}
