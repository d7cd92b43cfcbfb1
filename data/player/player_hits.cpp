// What reaches the player in a fight: a monster's blow with the armour it wears, the strike effects
// of the monster past the player's resistances, and a trap's damage.
#include <algorithm>

#include "data/effects/effect.h"
#include "data/effects/effect_rules.h"
#include "data/effects/stored_percent.h"
#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_screen.h"
#include "data/player/player.h"
#include "data/player/poison_minutes.h"
#include "data/player/worn_weapon.h"
#include "data/rules/character_ids.h"
#include "data/rules/day_hours.h"
#include "engine/base/minutes_per_day.h"
#include "engine/base/random.h"

namespace {

// Sides of the view are 0..3; adding 2 modulo 4 gives the opposite side, so 1 becomes 3 and 3
// becomes 1.
constexpr int32_t kSides = 4;
constexpr int32_t kMissSound = 10;
// Rain and night dim a missile's flight: the share of its damage lost, in percent.
constexpr int32_t kRainPerPercent = 20;
constexpr int32_t kNightPercent = 50;

bool isNight(uint32_t minutes) {
    const uint32_t hour = (minutes % kMinutesPerDay) / 60;
    return hour < kFirstDayHour || hour > kLastDayHour;
}

}  // namespace

void SPlayer::TakeHit(SMonsterContext& context, SCreature& attacker, int32_t side, bool weatherFlag) {
    if (attacker.monster == nullptr) return;
    int32_t damage = attacker.monster->RollDamage(context, attacker);
    if (weatherFlag && context.screen.OnSurface()) {
        // Rain and night add up: rain intensity 60 gives 3 percent, at night 53 in all, so 40
        // damage keeps 40 - 21 = 19.
        const int32_t percent = context.screen.RainIntensity() / kRainPerPercent +
                                (isNight(context.screen.GameMinutes()) ? kNightPercent : 0);
        damage -= damage * percent / 100;
    }
    // The attacker's side of the view seen from the player: the opposite one.
    side = side >= 0 ? (side + 2) % kSides : context.screen.RemoveActiveMonster(attacker);
    bool shieldHit = false;
    // Armour wears by the full damage before armour class is subtracted, and a shield taking the
    // blow makes the block count in that armour class.
    WearArmorOnHit(damage, side, context.screen.PlayerHeading(), shieldHit);
    int32_t net = damage - GetArmorClassWithBlock(shieldHit);
    // When armour stops the whole blow, a roll of 51 or more still lets Next(5) through, which may
    // itself be 0.
    if (net < 1) net = m_rules.random && m_rules.random->Next(100) >= 51 ? m_rules.random->Next(5) : 0;
    context.screen.TellMonsterBlow(attacker, net);
    // Zero counts as a parry, with block use and its sound, only when the screen has an attack
    // sound pending for that side.
    if (net == 0) {
        // The blow the shield animation showed was parried.
        const char* sound = context.screen.PendingAttackSound(side);
        if (sound == nullptr) return;
        CountSkillUse(kSkillBlock);
        context.screen.PlaySound(sound, kMissSound);
        return;
    }
    ChangeHp(-net, false);
    if (m_screen) m_screen->QueueHitFromSide(side, net);
    strikeEffects(attacker, net);
}

void SPlayer::strikeEffects(SCreature& attacker, int32_t net) {
    const SEffectList& effects = attacker.monster->m_effects;
    // Each strike effect rolls on its own, so one blow can pass on several.
    for (int i = 0; i < effects.Count(); ++i) {
        const SEffect& effect = *effects.Get(i);
        if (effect.m_source != kSourceStrike) continue;
        // Its magnitude is the chance that a blow passes it on, a stored percentage.
        if (m_rules.random == nullptr || m_rules.random->Next(100) >= StoredPercent(effect.m_baseMagnitude)) continue;
        switch (StrikeOf(effect.Type())) {
            // Amounts scale with the net damage: poison gets net / 10 plus 1 below 10, so 7 gives
            // 1 and 25 gives 2; curse uses fifths the same way.
            case SStrike::Poison: PoisonAttack(net / 10 + (net < 10 ? 1 : 0)); break;
            case SStrike::Curse: CurseAttack(net / 5 + (net < 5 ? 1 : 0)); break;
            case SStrike::Paralysis: ParalyzeAttack(net / 10 + (net < 5 ? 1 : 0)); break;
            // The attacker heals by the hp the player actually lost after resistance, and by 0
            // when it was resisted.
            case SStrike::DrainHp: SetCreatureHp(attacker, int64_t(attacker.hp) + DamageResisted(net / 2)); break;
            case SStrike::DrainSp: DrainManaResisted(net / 2); break;
            case SStrike::Disease: TryInfect(effect.m_target.Text()); break;
            case SStrike::LevelDrop: DrainXp(); break;
            case SStrike::None: break;
        }
    }
}

void SPlayer::WearArmorOnHit(int32_t wear, int32_t side, int32_t headingDegrees, bool& shieldHit) {
    SItem* second = m_equipment[kSlotSecondHand];
    // A second-hand item shields only when it is no weapon and the player is not paralysed;
    // chance(n) holds when the roll exceeds n, and never without a random source.
    SItem* shield = second && !IsWeapon(second) && !IsParalyzed() ? second : nullptr;
    SItem* armour = m_equipment[kSlotArmour];
    auto chance = [this](int32_t above) { return m_rules.random && m_rules.random->Next(100) > above; };
    SItem* worn = nullptr;
    // Front means the attacker stands where the player faces: heading 180 gives 2, which side 0
    // matches through (0 + 2) % 4.
    if (side >= 0 && (side + 2) % kSides == headingDegrees / 90) {
        // From the front the shield takes the blow first, then the body armour, then the helm.
        if (shield && chance(50)) {
            shieldHit = true;
            worn = shield;
        } else if (armour && chance(70)) {
            worn = armour;
        } else if (m_equipment[kSlotHelm] && chance(90)) {
            worn = m_equipment[kSlotHelm];
        }
    } else if (side >= 0) {
        // Other sides wear only the body armour; a negative side wears only the boots.
        if (armour && chance(50)) worn = armour;
    } else if (m_equipment[kSlotBoots] && chance(50)) {
        worn = m_equipment[kSlotBoots];
    }
    if (worn) BreakItem(worn, wear, SWearCause::Struck);
}

// Returns true only when the effect was added: the roll must beat the resistance and the resisted
// duration must last at least one minute.
bool SPlayer::strikeTimedEffect(uint32_t kind, int32_t minutes, int32_t resistance) {
    const int32_t lasting = Resisted(minutes, resistance);
    if (m_rules.random == nullptr || m_rules.random->Next(100) <= resistance || lasting < 1) return false;
    AddTimedEffect(kFromMonster, nullptr, 1, uint32_t(lasting), kind, 0, nullptr);
    return true;
}

void SPlayer::PoisonAttack(int32_t amount) {
    const int32_t resistance = GetPoisonResistance();
    const int32_t poison = Resisted(amount, resistance);
    if (m_rules.random == nullptr || m_rules.random->Next(100) <= resistance || poison < 1) return;
    // The resisted amount becomes the poison's magnitude over a fixed kPoisonMinutes, and poison
    // damage is applied at once.
    AddTimedEffect(kFromMonster, nullptr, poison, kPoisonMinutes, kEffectPoison, 0, nullptr);
    ApplyPoisonDamage();
}

void SPlayer::CurseAttack(int32_t minutes) { strikeTimedEffect(kEffectCurse, minutes, GetMagicResistance()); }

void SPlayer::ParalyzeAttack(int32_t minutes) {
    if (strikeTimedEffect(kEffectParalyze, minutes, GetParalysisResistance()) && m_screen) m_screen->UpdateHands();
}

int32_t SPlayer::takeResisted(int16_t& value, int32_t maximum, int32_t amount) {
    const int32_t resistance = GetMagicResistance();
    const int32_t taken = Resisted(amount, resistance);
    if (m_rules.random == nullptr || m_rules.random->Next(100) <= resistance || taken < 1) return 0;
    // changeVital returns the signed change, so negating it gives the positive amount taken.
    return -changeVital(value, maximum, -taken);
}

int32_t SPlayer::DamageResisted(int32_t amount) {
    const int32_t taken = takeResisted(m_hp, GetMaxHp(), amount);
    refreshHpBar();
    return taken;
}

int32_t SPlayer::DrainManaResisted(int32_t amount) {
    const int32_t taken = takeResisted(m_mana, GetMaxMana(), amount);
    refreshManaBar();
    return taken;
}

void SPlayer::TryInfect(const char* disease) {
    const int32_t roll = m_rules.random ? m_rules.random->Next(100) : 0;
    // The roll must beat both the general and the named disease's resistance; without a random
    // source it is 0.
    if (roll > GetDiseaseResistance() && roll > GetDiseaseResistanceFor(disease)) InfectDisease(disease, true);
}

void SPlayer::ApplyTrapDamage(int32_t amount, int32_t side) {
    // Traps skip armour and its wear: the damage goes straight to hp.
    ChangeHp(-amount, false);
    if (m_screen) m_screen->QueueHitFromSide(side, amount);
}
