/*
 * Answers the effect texts' lookups by checking each table pointer before reading it. A missing
 * table or entry gives "" for names and null for found records. Attribute ids outside
 * kFirstId..kLastId give null, so a caller can tell an id that names no attribute from an
 * attribute that has no name.
 */
#include "data/effects/effect_lookups.h"

#include "data/monsters/monster_table.h"
#include "data/rules/attribute_table.h"
#include "data/rules/character_ids.h"
#include "data/rules/skill_table.h"
#include "data/spells/spell_table.h"

namespace {

// Turns a null text from a table into "", so a lookup that found its entry hands back a string and
// not null.
const char* orEmpty(const char* text) { return text ? text : ""; }

}  // namespace

const char* SEffectLookups::SkillName(int skill, SSkillLabel label) const {
    // A null skill table is treated like a missing entry, so SkillName gives "" either way.
    const SSkillDef* entry = skills ? skills->Entry(skill) : nullptr;
    if (entry == nullptr) return "";
    switch (label) {
        case SSkillLabel::ShortName: return entry->shortName.Text();
        case SSkillLabel::Abbreviation: return entry->abbreviation.Text();
        default: return entry->name.Text();
    }
}

const char* SEffectLookups::AttributeShortName(int attribute) const {
    // The range check runs before the table check, so an out-of-range id gives null even with no
    // attribute table, while an in-range id with no table gives "".
    if (attribute < SAttributeTable::kFirstId || attribute > SAttributeTable::kLastId) return nullptr;
    const SAttributeDef* entry = attributes ? attributes->Entry(attribute) : nullptr;
    return entry ? entry->shortName.Text() : "";
}

const char* SEffectLookups::AttributeFullName(int attribute) const {
    if (attribute < SAttributeTable::kFirstId || attribute > SAttributeTable::kLastId) return nullptr;
    const SAttributeDef* entry = attributes ? attributes->Entry(attribute) : nullptr;
    return entry ? entry->fullName.Text() : "";
}

const SDisease* SEffectLookups::FindDisease(const char* name) const {
    return diseases && name ? diseases->Find(name) : nullptr;
}

const SSpellType* SEffectLookups::FindSpell(const char* name) const {
    return spells && name ? spells->FindSpell(name) : nullptr;
}

const char* SEffectLookups::FindMonsterKindName(const char* name) const {
    const SMonsterBaseType* kind = monsters && name ? monsters->FindBaseType(name) : nullptr;
    // A kind that was found but has a null name gives "", so null here means only that no kind
    // matched or a pointer was missing.
    return kind ? orEmpty(kind->m_name.Text()) : nullptr;
}

const char* SEffectLookups::CreatureClassName(int creatureClass) const {
    return monsters ? orEmpty(monsters->CreatureClasses().PluralName(creatureClass)) : "";
}

int32_t SEffectLookups::Alchemy() const {
    // The base skill plus the Fortify skill total for Alchemy; for example, 40 base and 10
    // fortified give 50.
    return player ? player->SkillValue(kSkillAlchemy) + player->FortifySkillTotal(kSkillAlchemy) : 0;
}
