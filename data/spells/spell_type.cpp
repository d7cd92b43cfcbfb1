/*
 * Works out a spell's mana cost for a caster and its damage against a creature from its effects,
 * and reads and writes its record. GetCost asks SSpellSchools for the school's governing skill.
 * DamageAgainst sums each effect's harm at a level, dispatching on the harm kind of the effect's
 * type, then applies the creature's magic resistance. Serialize's field order depends on the data
 * version, and Fault vets a read record before the table takes it.
 */
#include "data/spells/spell_type.h"

#include <algorithm>
#include <limits>

#include "data/effects/effect_list.h"
#include "data/effects/effect_rules.h"
#include "data/effects/effect_types.h"
#include "data/rules/character_ids.h"
#include "data/rules/undead.h"
#include "data/spells/spell_schools.h"
#include "engine/base/archive.h"

namespace {

constexpr uint8_t kSpellTypeRecordTag = 4;
constexpr int kTexts7And8From = 27;
constexpr int kSpellTypeDroppedTextUntil = 50;
constexpr int kText9From = 52;
// Skill ids from 1 to this one exist.

int32_t saturated(int64_t value) {
    // Sums are kept in 64 bits and clamped here, so a huge total stops at the int32 limits instead
    // of wrapping.
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// What an hp effect of magnitude m takes from the creature, which turns it against itself.
int64_t vitalDamage(const SEffect& effect, int64_t m, const SSpellTarget& creature) {
    const int64_t hp = creature.HitPoints();
    switch (VitalOutcome(effect.Type(), creature.CreatureClass() == kUndeadClass)) {
        case SVitalOutcome::Harm: return m;
        // Leaves the creature exactly 1 hit point whatever the magnitude: at 30 hp this takes 29.
        case SVitalOutcome::HarmToOne: return hp - 1;
        // Takes the magnitude, but never more than leaves 1 hp: m 50 on 30 hp takes 29, while m 10
        // takes 10.
        case SVitalOutcome::HarmKeepingOne: return std::min(m, hp - 1);
        case SVitalOutcome::None:
        case SVitalOutcome::Heal:
        case SVitalOutcome::HealFully:
        case SVitalOutcome::Fortify: break;
    }
    return 0;
}

// What one effect of magnitude m takes from the creature, before its resistance; the effects
// that need to know the creature take nothing without one.
int64_t effectDamage(const SEffect& effect, int32_t m, const SSpellTarget* creature) {
    switch (HarmOf(effect.Type())) {
        case SSpellHarm::Magnitude: return m;
        case SSpellHarm::Vital: return creature ? vitalDamage(effect, m, *creature) : 0;
        case SSpellHarm::OfMonsterKind: return creature && effect.m_target.Equals(creature->BaseTypeName()) ? m : 0;
        case SSpellHarm::OfClass: return creature && effect.m_subTarget == creature->CreatureClass() ? m : 0;
        case SSpellHarm::None: break;
    }
    return 0;
}

}  // namespace

int32_t SSpellType::GetCost(const SSpellSchools& schools, const SSpellCaster& caster) const {
    const uint32_t skill = schools.Skill(m_school);
    // A school with no governing skill (school 0, Magic items) or a skill id outside 1..kLastSkill
    // simply costs the base.
    if (skill < 1 || skill > kLastSkill) return m_baseCost;
    const bool undead = caster.Race() == kUndeadRace;
    // The comparison goes by the Heal and Undead schools' skills: a school closed to the caster's
    // race gets no skill adjustment.
    if ((undead && skill == schools.Skill(kSchoolHeal)) || (!undead && skill == schools.Skill(kSchoolUndead)))
        return m_baseCost;
    // Worked example: base 20, percent 50, skill 10 plus fortify 6 gives 20 + 50*16/100 = 28; the
    // division truncates toward zero.
    const int64_t level = int64_t(caster.SkillValue(skill)) + caster.FortifySkillTotal(skill);
    // A skill drained below zero lowers the cost; it never turns into mana gained.
    return saturated(std::max<int64_t>(0, m_baseCost + m_costPercent * level / 100));
}

bool SSpellType::HasScaledEffect() const {
    for (int i = 0; i < m_effects.Count(); ++i)
        if (!HasFixedOutcome(m_effects[i]->m_type)) return true;
    return false;
}

bool SSpellType::HasAreaEffect() const {
    for (int i = 0; i < m_effects.Count(); ++i)
        if (m_effects[i]->m_radius > 0) return true;
    return false;
}

bool SSpellType::IsOffensive() const {
    for (int i = 0; i < m_effects.Count(); ++i)
        if (m_effects[i]->IsHostile()) return true;
    return false;
}

int32_t SSpellType::DamageAgainst(int32_t level, const SSpellTarget* creature) const {
    int64_t total = 0;
    for (int i = 0; i < m_effects.Count(); ++i)
        total += effectDamage(*m_effects[i], m_effects[i]->GetMagnitude(level), creature);
    // With no creature, only Magnitude harm counts, since the other kinds returned 0, and no
    // resistance applies.
    if (creature == nullptr) return saturated(total);
    // Resistance is clamped to -100..100 first, so values beyond that act as the bounds.
    const int64_t resistance = std::clamp<int32_t>(creature->MagicResistance(), -100, 100);
    return saturated(Resisted(total, resistance));
}

void SSpellType::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kSpellTypeRecordTag);
    m_name.Serialize(archive);
    archive.SerializeSString(m_displayName);
    archive.SerializeSString(m_description);
    archive.SerializeSString(m_strikeEffect);
    // The cast effect's name follows the strike effect's palette in the record.
    archive.SerializeSString(m_strikePalette);
    archive.SerializeSString(m_castEffect);
    archive.SerializeSString(m_castPalette);
    if (version >= kTexts7And8From) {
        archive.SerializeSString(m_text7);
        archive.SerializeSString(m_castSound);
    }
    if (version <= kSpellTypeDroppedTextUntil) {
        const char* dropped = nullptr;
        archive.SerializeCStr(dropped);
    }
    archive.SerializeU16(m_value);
    archive.SerializeU16(m_baseCost);
    archive.SerializeU16(m_costPercent);
    // Reading replaces the effect list; without clearing it, a spell read again would append to
    // its old effects.
    if (!archive.IsWriting()) m_effects.DeleteAll();
    m_effects.SerializeList(archive, version, ListOrder::Appended);
    archive.SerializeU8(m_school);
    archive.SerializeU8(m_targetKind);
    archive.SerializeU8(m_valueA);
    archive.SerializeU8(m_valueB);
    if (version >= kText9From) archive.SerializeSString(m_text9);
}

std::string SSpellType::Fault() const {
    if (m_school >= kSpellSchoolCount)
        return "school " + std::to_string(m_school) + " is not one of 0.." + std::to_string(kSpellSchoolCount - 1);
    return EffectsFault(m_effects);
}
