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

constexpr int kCasts = kReachesCastAtPlayer | kReachesCastAtCreature;
constexpr int kEverywhere = kCasts | kReachesUse;

// What one kind of effect does. An hp effect names its outcome on the living and on the undead.
struct SEffectRule {
    SEffectType type;
    SEffectAction action = SEffectAction::None;
    int reach = 0;
    Hp living = Hp::None;
    Hp undead = Hp::None;
    SEffectType cures = kEffectNone;
    SStrike strike = SStrike::None;
    SSpellHarm harm = SSpellHarm::None;
    SSpellAppeal appeal = Appeal::None;
    SBrew brew = Unchanged;
};

// One row per effect type, in the order of their numbers.
// clang-format off
constexpr SEffectRule kRules[] = {
    {.type = kEffectNone},
    {.type = kEffectFortifySkill, .appeal = Appeal::Boost},
    {.type = kEffectFortifyAttribute, .action = Fortify, .reach = kEverywhere, .appeal = Appeal::Boost, .brew = MagnitudeAndDuration},
    {.type = kEffectRestoreHp, .action = Vital, .reach = kEverywhere, .living = Hp::Heal, .undead = Hp::Harm, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Magnitude},
    {.type = kEffectRestoreFullHp, .action = Vital, .reach = kEverywhere, .living = Hp::HealFully, .undead = Hp::HarmToOne, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Nothing},
    {.type = kEffectFortifyHp, .action = VitalRolled, .reach = kEverywhere, .living = Hp::Fortify, .undead = Hp::HarmKeepingOne, .harm = Harm::Vital, .brew = MagnitudeAndDuration},
    {.type = kEffectRestoreUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::Harm, .undead = Hp::Heal, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Magnitude},
    {.type = kEffectRestoreFullUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::HarmToOne, .undead = Hp::HealFully, .harm = Harm::Vital, .appeal = Appeal::Restore, .brew = Nothing},
    {.type = kEffectFortifyUnholy, .action = Vital, .reach = kEverywhere, .living = Hp::HarmKeepingOne, .undead = Hp::Fortify, .harm = Harm::Vital, .brew = MagnitudeAndDuration},
    {.type = kEffectRestoreMana, .action = RestoreMana, .reach = kReachesUse, .brew = Magnitude},
    {.type = kEffectFortifyMana, .action = Fortify, .reach = kReachesUse, .brew = MagnitudeAndDuration},
    {.type = kEffectFortifyAc, .action = Fortify, .reach = kCasts, .appeal = Appeal::Armour},
    {.type = kEffectCurePoison, .action = Cure, .reach = kEverywhere, .cures = kEffectPoison, .appeal = Appeal::Cure, .brew = Nothing},
    {.type = kEffectCureParalysis, .action = Cure, .reach = kEverywhere, .cures = kEffectParalyze, .appeal = Appeal::Cure, .brew = Nothing},
    {.type = kEffectCureDisease, .action = CureDisease, .reach = kEverywhere, .appeal = Appeal::Cure, .brew = Nothing},
    {.type = kEffectResistPoison, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage},
    {.type = kEffectResistParalysis, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage},
    {.type = kEffectResistDisease, .action = Resist, .reach = kEverywhere, .brew = Percentage},
    {.type = kEffectResistNormalWeapons},
    {.type = kEffectDispel, .action = Dispel, .reach = kEverywhere, .appeal = Appeal::Cure, .brew = Nothing},
    {.type = kEffectFeather, .action = Fortify, .reach = kReachesCastAtPlayer | kReachesUse, .brew = MagnitudeAndDuration},
    {.type = kEffectRemoveCurse, .action = Cure, .reach = kCasts, .cures = kEffectCurse, .appeal = Appeal::Cure},
    {.type = kEffectResistMagic, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage},
    {.type = kEffectDamageBase, .harm = Harm::OfMonsterKind},
    {.type = kEffectDamageType, .action = DamageClass, .reach = kReachesCastAtPlayer, .harm = Harm::OfClass, .appeal = Appeal::ClassDamage},
    {.type = kEffectDamageAll, .action = Damage, .reach = kReachesCastAtPlayer, .harm = Harm::Magnitude, .appeal = Appeal::Attack},
    {.type = kEffectPoison, .action = Poison, .reach = kEverywhere, .strike = Strike::Poison, .harm = Harm::Magnitude, .appeal = Appeal::Attack, .brew = Magnitude},
    {.type = kEffectCurse, .action = Curse, .reach = kCasts, .strike = Strike::Curse, .appeal = Appeal::Attack},
    {.type = kEffectParalyze, .action = Paralyze, .reach = kCasts, .strike = Strike::Paralysis, .appeal = Appeal::Paralysis},
    {.type = kEffectDrainHp, .action = DrainHp, .reach = kCasts, .strike = Strike::DrainHp, .harm = Harm::Magnitude, .appeal = Appeal::Attack},
    {.type = kEffectDrainSp, .action = DrainSp, .reach = kCasts, .strike = Strike::DrainSp, .appeal = Appeal::Attack},
    {.type = kEffectCastSpell},
    {.type = kEffectInfectDisease, .action = Infect, .reach = kCasts, .strike = Strike::Disease, .appeal = Appeal::Attack},
    {.type = kEffectResistDiseases, .action = Resist, .reach = kEverywhere, .appeal = Appeal::Resist, .brew = Percentage},
    {.type = kEffectResistSpell},
    {.type = kEffectFortifySpell},
    {.type = kEffectFortifyMagic, .action = Resist, .reach = kEverywhere, .brew = Percentage},
    {.type = kEffectCreateWall},
    {.type = kEffectFortifyMelee, .action = Resist, .reach = kEverywhere, .brew = Percentage},
    {.type = kEffectMagicImmunity, .action = Immunity, .reach = kCasts},
    {.type = kEffectCrush, .action = Crush, .reach = kCasts, .harm = Harm::Magnitude, .appeal = Appeal::Attack},
    {.type = kEffectCalm, .action = Calm, .reach = kCasts},
    {.type = kEffectDetectSecrets},
    {.type = kEffectDetectMind, .action = DetectMind, .reach = kReachesCastAtCreature},
    {.type = kEffectDisarm},
    {.type = kEffectUnlock},
    {.type = kEffectMark, .action = PlaceRequest, .reach = kReachesCastAtPlayer},
    {.type = kEffectRecall, .action = PlaceRequest, .reach = kReachesCastAtPlayer},
    {.type = kEffectTownPortal, .action = PlaceRequest, .reach = kReachesCastAtPlayer},
    {.type = kEffectRechargeWand, .action = PlaceRequest, .reach = kReachesCastAtPlayer},
    {.type = kEffectEnchant, .action = Enchant, .reach = kReachesCastAtPlayer},
    {.type = kEffectEnchantToo, .action = Enchant, .reach = kReachesCastAtPlayer},
    {.type = kEffectCreateFood, .action = CreateFood, .reach = kReachesCastAtPlayer},
    {.type = kEffectLevelDrops, .action = LevelDrop, .reach = kReachesCastAtPlayer, .strike = Strike::LevelDrop, .appeal = Appeal::Attack},
    {.type = kEffectRevealMap},
    {.type = kEffectRestoreFullMana, .action = RestoreFullMana, .reach = kReachesUse, .brew = Nothing},
    {.type = kEffectPermanentAttribute, .action = RaiseAttribute, .reach = kReachesUse, .brew = Magnitude},
    {.type = kEffectAlcoholic, .action = Drink, .reach = kReachesUse, .brew = Magnitude},
    {.type = kEffectFortifyOutfit},
};
// clang-format on
static_assert(HasEveryTypeInOrder(kRules), "every effect type has a rule, at its number");

const SEffectRule& ruleOf(SEffectType type) { return kRules[type < kEffectTypeCount ? type : kEffectNone]; }

constexpr int64_t kCrushQuarterPercent = 25;

int64_t hpPercent(int64_t hp, int64_t most) { return most <= 0 ? 0 : std::clamp<int64_t>(hp * 100 / most, 0, 100); }

}  // namespace

SEffectAction ActionOf(SEffectType type) { return ruleOf(type).action; }

bool Reaches(SEffectType type, SEffectReach way) { return (ruleOf(type).reach & way) != 0; }

SVitalOutcome VitalOutcome(SEffectType type, bool undead) {
    const SEffectRule& rule = ruleOf(type);
    return undead ? rule.undead : rule.living;
}

SEffectType CuredKind(SEffectType type) { return ruleOf(type).cures; }

SStrike StrikeOf(SEffectType type) { return ruleOf(type).strike; }

SSpellHarm HarmOf(SEffectType type) { return ruleOf(type).harm; }

SSpellAppeal AppealOf(SEffectType type) { return ruleOf(type).appeal; }

SBrew BrewOf(SEffectType type) { return ruleOf(type).brew; }

uint8_t BoundSubTarget(const SEffect& effect) { return NamesSubTarget(effect.m_type) ? effect.m_subTarget : 0; }

const char* BoundName(const SEffect& effect) { return NamesTarget(effect.m_type) ? effect.m_target.Text() : nullptr; }

bool CrushFinishes(int32_t hp, int32_t most, SCrushMeasure measure, SRandom* random) {
    const int64_t percent = hpPercent(hp, most);
    const bool weak = measure == SCrushMeasure::Exact ? int64_t(hp) * 100 <= int64_t(most) * kCrushQuarterPercent
                                                      : percent <= kCrushQuarterPercent;
    return weak && random && random->Next(100) > 3 * percent;
}
