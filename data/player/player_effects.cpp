// How effects act on the player: timed entries with their announcements, poison, drink, used
// items and spells cast at the player.
#include <algorithm>

#include "data/effects/effect_rules.h"
#include "data/effects/stored_percent.h"
#include "data/items/item.h"
#include "data/player/player.h"
#include "data/player/poison_minutes.h"
#include "data/spells/spell_type.h"
#include "engine/audio/sound_names.h"
#include "engine/base/random.h"

namespace {

// DamageClass effects with this target class strike a living player; an undead player is struck
// only by kUndeadClass.
constexpr uint8_t kHumanoidOrCreatureClass = 1;
// One drink lasts four hours at most.
constexpr int32_t kMaxDrinkMinutes = 240;

}  // namespace

void SPlayer::AddTimedEffect(uint8_t origin, const void* source, int32_t magnitude, uint32_t minutes, uint32_t kind,
                             uint32_t subId, const char* name) {
    // The warning is checked before the entry is added, so only the first dose or first paralysis
    // is announced; later ones stack silently.
    if (kind == kEffectPoison && PoisonTotal() == 0) queue("You're poisoned!", nullptr);
    if (kind == kEffectParalyze && !IsParalyzed()) queue("You're paralyzed!", nullptr);
    m_effects.Add(origin, source, magnitude, minutes, kind, subId, name);
}

void SPlayer::addLastingEffect(uint8_t origin, const void* source, const SEffect& effect) {
    // Zero minutes marks the entry as lasting, so it stays until the ability or disease that added
    // it is reapplied away.
    AddTimedEffect(origin, source, effect.m_baseMagnitude, 0, effect.m_type, effect.m_subTarget,
                   effect.m_target.Text());
}

void SPlayer::PassTimeEffects(int32_t minutes) {
    // The hands are redrawn only when PassTime reports that something changed.
    if (m_effects.PassTime(minutes) && m_screen) m_screen->UpdateHands();
}

void SPlayer::RemoveTimedEffects(uint32_t kind) {
    // Only a removed paralysis changes the hands.
    if (m_effects.RemoveTimed(kind) && kind == kEffectParalyze && m_screen) m_screen->UpdateHands();
}

void SPlayer::Dispel() {
    m_effects.Dispel();
    if (m_screen) m_screen->UpdateHands();
}

int32_t SPlayer::ApplyPoisonDamage() {
    const int32_t poison = PoisonTotal();
    if (poison <= 0) return 0;
    // Poison never kills, and never wakes the dead either.
    m_hp = m_hp <= poison ? std::min<int16_t>(m_hp, 1) : int16_t(m_hp - poison);
    refreshHpBar();
    if (m_screen) m_screen->QueuePoisonHurt(poison);
    // Returns the poison total even when less HP was taken.
    return poison;
}

void SPlayer::Drink(int32_t magnitude, const void* source) {
    const int32_t endurance = GetAttribute(3);
    // Drunk means drunkenness above twice the attribute read as endurance; the announcement below
    // is made only when this line is crossed.
    const bool wasDrunk = Drunkenness() > 2 * endurance;
    // Every 5 points of magnitude make an hour; magnitude 12 gives 120 minutes before endurance
    // lowers it and the cap cuts it to 240.
    const int32_t minutes = (magnitude / 5) * 60;
    const int32_t duration = std::min(Resisted(minutes, endurance), kMaxDrinkMinutes);
    // A drink too weak to last would otherwise be stored as lasting for ever.
    if (duration <= 0) return;
    SActiveEffect effect;
    effect.source = source;
    // The entry stores 16 bits, so the magnitude is clamped to fit.
    effect.magnitude = int16_t(std::clamp<int32_t>(magnitude, INT16_MIN, INT16_MAX));
    effect.duration = SActiveEffect::StoredDuration(uint32_t(duration));
    effect.type = kPlayerAlcoholic;
    effect.origin = kFromUsedItem;
    m_effects.Append(std::move(effect));
    if (!wasDrunk && Drunkenness() > 2 * endurance) queue("You're drunk!", kDrunkSound);
}

void SPlayer::lowerHpKeepingOne(int32_t amount) {
    // A negative amount takes nothing, and HP never drops below 1 unless it was already 0: HP 10
    // losing 15 ends at 1.
    m_hp = int16_t(std::max<int32_t>(m_hp - std::max(amount, 0), std::min<int16_t>(m_hp, 1)));
}

// Only effects that reach on use act. The item's type is the source, so every item of one type
// adds effects under the same source.
void SPlayer::ApplyItemEffects(const SItem& item) {
    const SEffectList* effects = item.Effects();
    if (effects == nullptr) return;
    const void* source = item.m_type;
    const bool undead = IsUndead();
    for (int i = 0; i < effects->Count(); ++i) {
        const SEffect& effect = *effects->Get(i);
        const SEffectType kind = effect.Type();
        if (!Reaches(kind, kReachesUse)) continue;
        const int32_t m = effect.m_baseMagnitude;
        const uint32_t d = uint32_t(std::max<int32_t>(effect.m_baseDuration, 0));
        // A timed effect without a duration would never end.
        const bool timed = m != 0 && d != 0;
        switch (ActionOf(kind)) {
            case SEffectAction::Fortify:
            case SEffectAction::Resist:
                if (timed) AddTimedEffect(kFromUsedItem, source, m, d, kind, BoundSubTarget(effect), BoundName(effect));
                break;
            case SEffectAction::Vital:
            case SEffectAction::VitalRolled:
                // The outcome depends on both the effect and whether the player is undead.
                switch (VitalOutcome(kind, undead)) {
                    case SVitalOutcome::Heal: ChangeHp(m, false); break;
                    case SVitalOutcome::HealFully: SetFullHp(false); break;
                    case SVitalOutcome::Fortify:
                        if (timed) AddTimedEffect(kFromUsedItem, source, m, d, kind, 0, nullptr);
                        break;
                    case SVitalOutcome::Harm: ChangeHp(-m, false); break;
                    case SVitalOutcome::HarmToOne: SetHp(1, false); break;
                    case SVitalOutcome::HarmKeepingOne: lowerHpKeepingOne(m); break;
                    case SVitalOutcome::None: break;
                }
                break;
            case SEffectAction::RestoreMana: ChangeMana(m, false); break;
            case SEffectAction::Cure: RemoveTimedEffects(CuredKind(kind)); break;
            case SEffectAction::CureDisease: CureDisease(effect.m_target.Text(), true); break;
            case SEffectAction::Dispel: Dispel(); break;
            case SEffectAction::Poison: {
                // The resisted dose lasts kPoisonMinutes and hurts once at once.
                const int32_t poison = Resisted(m, GetPoisonResistance());
                if (poison == 0) break;
                AddTimedEffect(kFromUsedItem, source, poison, kPoisonMinutes, kind, 0, nullptr);
                ApplyPoisonDamage();
                break;
            }
            case SEffectAction::RestoreFullMana: RestoreFullMana(false); break;
            case SEffectAction::RaiseAttribute:
                // Attribute ids outside 1..kLastAttribute are ignored; a valid one rises by
                // exactly 1.
                if (effect.m_subTarget >= 1 && effect.m_subTarget <= kLastAttribute)
                    AddAttributeValue(effect.m_subTarget, 1, false);
                break;
            case SEffectAction::Drink: Drink(m, source); break;
            // No item that is used does these.
            case SEffectAction::None:
            case SEffectAction::DamageClass:
            case SEffectAction::Damage:
            case SEffectAction::Curse:
            case SEffectAction::Paralyze:
            case SEffectAction::DrainHp:
            case SEffectAction::DrainSp:
            case SEffectAction::Infect:
            case SEffectAction::Immunity:
            case SEffectAction::Crush:
            case SEffectAction::Calm:
            case SEffectAction::DetectMind:
            case SEffectAction::PlaceRequest:
            case SEffectAction::Enchant:
            case SEffectAction::CreateFood:
            case SEffectAction::LevelDrop: break;
        }
    }
}

// Damage from all effects is summed and taken once at the end, then a crushing spell may finish
// the player. filter skips effects without a source; a magic-immune player lets only Dispel
// through. A friendly spell passes every chance and is never lowered by resistance.
void SPlayer::ApplySpell(const SSpellType& spell, int32_t level, bool friendly, int32_t side, bool filter) {
    const int32_t resistance = GetMagicResistance();
    const bool immune = IsMagicImmune();
    // A hostile effect holds only on a roll above the magic resistance; with no random source it
    // never holds.
    const auto roll = [&] { return friendly || (m_rules.random && m_rules.random->Next(100) > resistance); };
    const auto lowered = [&](int32_t value) { return friendly ? value : Resisted(value, resistance); };
    const bool undead = IsUndead();
    int32_t damage = 0;
    bool crushing = false;
    for (int i = 0; i < spell.m_effects.Count(); ++i) {
        const SEffect& effect = *spell.m_effects[i];
        if (filter && effect.m_source == kSourceNone) continue;
        const SEffectType kind = effect.Type();
        if (immune && kind != kEffectDispel) continue;
        if (!Reaches(kind, kReachesCastAtPlayer)) continue;
        const int32_t fullMagnitude = effect.GetMagnitude(level);
        const int32_t fullDuration = effect.GetDuration(level);
        // Magnitude and duration are both lowered by magic resistance for a hostile spell.
        const int32_t m = lowered(fullMagnitude);
        const uint32_t d = uint32_t(std::max(lowered(fullDuration), 0));
        const auto addTimed = [&](int32_t magnitude) {
            if (roll() && magnitude != 0 && d != 0)
                AddTimedEffect(kFromSpell, &spell, magnitude, d, kind, BoundSubTarget(effect), BoundName(effect));
        };
        const auto vital = [&] {
            switch (VitalOutcome(kind, undead)) {
                case SVitalOutcome::Heal: ChangeHp(m, false); break;
                case SVitalOutcome::HealFully: SetFullHp(false); break;
                case SVitalOutcome::Fortify:
                    if (m != 0 && d != 0) AddTimedEffect(kFromSpell, &spell, m, d, kind, 0, nullptr);
                    break;
                case SVitalOutcome::Harm: damage += m; break;
                // Takes all but 1 HP, and nothing from a player at 1 HP or less.
                case SVitalOutcome::HarmToOne: damage += std::max(m_hp - 1, 0); break;
                case SVitalOutcome::HarmKeepingOne: damage += std::clamp(m, 0, std::max(m_hp - 1, 0)); break;
                case SVitalOutcome::None: break;
            }
        };
        switch (ActionOf(kind)) {
            case SEffectAction::Fortify: addTimed(m); break;
            // Resistances are lowered as folded percentages and converted back to the stored form.
            case SEffectAction::Resist: addTimed(PercentToStored(lowered(FoldPercent(fullMagnitude)))); break;
            case SEffectAction::VitalRolled:
                if (roll()) vital();
                break;
            case SEffectAction::Vital: vital(); break;
            case SEffectAction::Cure: RemoveTimedEffects(CuredKind(kind)); break;
            case SEffectAction::CureDisease: CureDisease(effect.m_target.Text(), true); break;
            case SEffectAction::Dispel: Dispel(); break;
            case SEffectAction::DamageClass:
                if ((!undead && effect.m_subTarget == kHumanoidOrCreatureClass) ||
                    (undead && effect.m_subTarget == kUndeadClass))
                    damage += Resisted(fullMagnitude, resistance);
                break;
            case SEffectAction::Damage: damage += Resisted(fullMagnitude, resistance); break;
            case SEffectAction::Poison: {
                const int32_t poisonResistance = GetPoisonResistance();
                const int32_t poison = Resisted(fullMagnitude, poisonResistance);
                // Poison and paralysis have their own resistance for both the chance and the
                // amount; the full magnitude and duration are used, not the magic-lowered ones.
                if (!friendly && m_rules.random && m_rules.random->Next(100) <= poisonResistance) break;
                if (poison == 0) break;
                // A spell's poison works as long as the spell says, else as long as any dose.
                const uint32_t minutes = fullDuration > 0 ? uint32_t(fullDuration) : kPoisonMinutes;
                AddTimedEffect(kFromSpell, &spell, poison, minutes, kind, 0, nullptr);
                damage += poison;
                break;
            }
            case SEffectAction::Curse:
                if (roll() && d != 0) AddTimedEffect(kFromSpell, &spell, 0, d, kind, 0, nullptr);
                break;
            case SEffectAction::Paralyze: {
                const int32_t paralysisResistance = GetParalysisResistance();
                const int32_t minutes = Resisted(fullDuration, paralysisResistance);
                if (!friendly && m_rules.random && m_rules.random->Next(100) <= paralysisResistance) break;
                if (minutes <= 0) break;
                AddTimedEffect(kFromSpell, &spell, 0, uint32_t(minutes), kind, 0, nullptr);
                if (m_screen) m_screen->UpdateHands();
                break;
            }
            case SEffectAction::DrainHp: damage += m; break;
            case SEffectAction::DrainSp:
                if (m != 0) ChangeMana(-m, false);
                break;
            case SEffectAction::Infect: {
                const char* disease = effect.m_target.Text();
                // Infection passes only a roll above that disease's resistance; with no random
                // source it never happens.
                if (m_rules.random && m_rules.random->Next(100) > GetDiseaseResistanceFor(disease))
                    InfectDisease(disease, true);
                break;
            }
            case SEffectAction::Immunity:
                if (!roll() || d == 0) break;
                // The dispel comes first, so the new immunity is not cleared by its own cast.
                Dispel();
                AddTimedEffect(kFromSpell, &spell, m, d, kind, 0, nullptr);
                break;
            case SEffectAction::Crush:
                damage += Resisted(fullMagnitude, resistance);
                crushing = true;
                break;
            case SEffectAction::Calm:
                // Calms in proportion to level: level 35 passes 3.
                if (m_screen) m_screen->CalmMonsters(level / 10);
                break;
            case SEffectAction::PlaceRequest:
                if (m_screen)
                    m_screen->QueueSimpleEvent(SPlayerEvent(uint32_t(SPlayerEvent::Mark) + kind - kEffectMark), 0);
                break;
            case SEffectAction::Enchant:
                if (m_screen) m_screen->QueueSimpleEvent(SPlayerEvent::Enchant, level);
                break;
            case SEffectAction::CreateFood: CreateFood(); break;
            case SEffectAction::LevelDrop: DrainXp(); break;
            // A spell cast at the player does none of these to the player.
            case SEffectAction::None:
            case SEffectAction::DetectMind:
            case SEffectAction::RestoreMana:
            case SEffectAction::RestoreFullMana:
            case SEffectAction::RaiseAttribute:
            case SEffectAction::Drink: break;
        }
    }
    if (damage != 0) {
        // HP is kept between 0 and the maximum, so a negative total heals no higher than the
        // maximum.
        m_hp = int16_t(std::clamp<int32_t>(m_hp - damage, 0, std::max(GetMaxHp(), 0)));
        refreshHpBar();
        if (m_screen) m_screen->QueueHitFromSide(side, damage);
    }
    // Only a player still alive after the damage can be crushed; the screen is told of the HP that
    // remained.
    if (crushing && m_hp > 0 && CrushFinishes(m_hp, GetMaxHp(), SCrushMeasure::Exact, m_rules.random)) {
        if (m_screen) m_screen->QueueDamage(m_hp);
        m_hp = 0;
        refreshHpBar();
    }
}
