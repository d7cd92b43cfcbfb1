/*
 * Answers rule questions about one item type: class groups, effect context, trained skills,
 * condition-scaled stats, price, display name and weapon damage. It also reads or writes the
 * type's world-data record. Most queries take an optional SItem, where null stands for a new item
 * at full condition, and EffectsOf lets an item's own effect list override the type's. The damage,
 * armour class and outfit getters share the condition scaling in scaled. GetDamageRange starts
 * from the scaled damages, steps them through the user's skills and adds attribute bonuses.
 */
#include "data/items/item_type.h"

#include <algorithm>
#include <limits>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_user.h"
#include "data/items/wand_pricing.h"
#include "data/rules/character_ids.h"
#include "data/rules/undead.h"
#include "data/spells/spell_table.h"
#include "engine/base/archive.h"

namespace {

constexpr uint8_t kItemTypeRecordTag = 21;
// Data-version bounds for Serialize's optional fields; each bound is inclusive.
constexpr int kDroppedTextFrom = 62;
constexpr int kDroppedTextUntil = 72;
constexpr int kOutfitFrom = 64;
constexpr int kStockWeightFrom = 85;
constexpr int kSeventhTextFrom = 114;

// A weapon skill at this level leaves the damage as it is: below it the damage shrinks in
// proportion, above it grows by the whole damage for every twice this many levels.
constexpr int64_t kSkillPar = 33;

// A negative result becomes 0 and an overflowing one the largest u32, so values summed in int64
// can't wrap.
uint32_t clampU32(int64_t value) {
    return uint32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}

int32_t clampI32ItemType(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The condition in tenths of the maximum, 0..10 for an item that is not overrepaired.
int64_t conditionTenths(uint32_t amount, uint16_t maxCondition) { return int64_t(amount) * 1000 / maxCondition / 100; }

// Integer division truncates. With a par of 33, value 10 gives 4 at skill 16, stays 10 at skill 33
// and gives 10 + 10*33/66 = 15 at skill 66.
int64_t skillStep(int64_t value, int64_t skill) {
    return skill >= kSkillPar ? value + value * (skill - kSkillPar) / (2 * kSkillPar) : value * skill / kSkillPar;
}

}  // namespace

bool SItemType::IsAmmunition() const {
    return m_class == kItemWeapon &&
           (m_subtype == kWeaponThrowing || m_subtype == kWeaponQuiver || m_subtype == kWeaponBoltQuiver);
}

bool SItemType::IsWand() const {
    return m_class == kItemMagic && (m_subtype == kMagicWand || m_subtype == kMagicEmptyWand);
}

// Ammunition is left out because its amount is a count; lockpicks are the only keys priced by
// condition.
bool SItemType::HasConditionPrice() const {
    switch (m_class) {
        case kItemWeapon: return !IsAmmunition();
        case kItemHeavyArmour:
        case kItemLightArmour:
        case kItemAlchemy:
        case kItemRepair: return true;
        case kItemKey: return m_subtype == kKeySubtypeLockpick;
        default: return false;
    }
}

SEffectContext SItemType::GetEffectContext() const {
    switch (m_class) {
        case kItemWeapon:
            if (m_subtype == kWeaponMagicStaff) return kContextMagicStaff;
            // The staff test comes before this one, and the bow test comes after it, so throwing
            // weapons and quivers get the thrown context.
            if (IsAmmunition()) return kContextThrown;
            if (m_subtype == kWeaponShortBow || m_subtype == kWeaponLongBow) return kContextBow;
            return kContextWeapon;
        case kItemHeavyArmour:
        case kItemLightArmour: return kContextArmour;
        case kItemAccessory: return kContextAccessory;
        case kItemBook: return kContextBook;
        case kItemIngredient: return kContextIngredient;
        case kItemPotion: return kContextPotion;
        case kItemMagic:
            switch (m_subtype) {
                case kMagicScroll:
                case kMagicBlankScroll: return kContextScroll;
                case kMagicSpellbook: return kContextSpellbook;
                case kMagicWand:
                case kMagicEmptyWand: return kContextWand;
                default: return kContextNone;
            }
        default: return kContextNone;
    }
}

// Both outputs are cleared first, so every class except weapons and the two armour classes reports
// 0 for each.
void SItemType::GetTrainedSkills(uint32_t& primary, uint32_t& secondary) const {
    primary = 0;
    secondary = 0;
    switch (m_class) {
        case kItemWeapon:
            // The flag, not the subtype, picks light or heavy; thrown and ranged subtypes also
            // train accuracy.
            primary = (m_flags & kItemLightWeapon) ? kSkillLightWeapon : kSkillHeavyWeapon;
            if (m_subtype == kWeaponThrowing || m_subtype == kWeaponShortBow || m_subtype == kWeaponLongBow ||
                m_subtype == kWeaponCrossbow)
                secondary = kSkillAccuracy;
            break;
        case kItemHeavyArmour: primary = kSkillHeavyArmor; break;
        case kItemLightArmour: primary = kSkillLightArmor; break;
        default: break;
    }
}

// Falls back to the type's list, which may itself be null.
const SEffectList* SItemType::EffectsOf(const SItem* item) const {
    return item && item->m_effects ? item->m_effects.get() : m_effects.get();
}

namespace {

// Ammunition counts and accessories do not wear; a maximum condition of 0 counts as undamaged.
bool wearsDown(const SItemType& type) {
    return !type.IsAmmunition() && type.m_class != kItemAccessory && type.m_maxCondition > 0;
}

// Example with value 20 and maximum 1000: amount 470 gives tenths 4 and 20*470/1000 = 9; amount
// 560 gives tenths 5 and 11+1 = 12. With tenthsDigit, amount 1500 gives tenths 15 mod 10 = 5, then
// 30+1 = 31, which is capped at 20.
uint32_t scaled(const SItemType& type, uint32_t value, const SItem* item, bool tenthsDigit) {
    if (item == nullptr || !wearsDown(type)) return value;
    int64_t tenths = conditionTenths(item->m_amount, type.m_maxCondition);
    if (tenthsDigit) tenths %= 10;
    const int64_t worn = int64_t(value) * item->m_amount / type.m_maxCondition + (tenths >= 5 ? 1 : 0);
    return uint32_t(std::min<int64_t>(worn, value));
}

}  // namespace

uint32_t SItemType::GetMinDamage(const SItem* item) const { return scaled(*this, m_minDamage, item, false); }

uint32_t SItemType::GetMaxDamage(const SItem* item) const { return scaled(*this, m_maxDamage, item, false); }

uint32_t SItemType::GetArmorClass(const SItem* item) const { return scaled(*this, m_armorClass, item, false); }

uint32_t SItemType::GetOutfitValue(const SItem* item) const { return scaled(*this, m_outfit, item, true); }

// The undead race is refused by Heal spells and every other race by Undead spells; no effect list
// suits every race.
bool SItemType::IsUsableByRace(const SItem* item, int race, const SSpellTable& spells) const {
    const SEffectList* effects = EffectsOf(item);
    if (effects == nullptr) return true;
    return race == kUndeadRace ? !effects->HasHealMagicSpell(spells) : !effects->HasUndeadMagicSpell(spells);
}

uint32_t SItemType::GetNewValue() const {
    return clampU32(int64_t(m_baseValue) + (m_effects ? m_effects->m_value : 0));
}

// Example: a weapon with base 100, maximum 1000, amount 500, no effects and enchant capacity 40
// gives 100*500/1000 + 40 = 90.
uint32_t SItemType::GetValue(const SItem* item, const SWandPricing& wands) const {
    if (item == nullptr) return GetNewValue();
    int64_t value = m_baseValue;
    // The zero-maximum guard avoids a division by zero and leaves the base unscaled.
    if (HasConditionPrice() && m_maxCondition > 0) value = value * item->m_amount / m_maxCondition;
    const SEffectList* effects = EffectsOf(item);
    if (effects == nullptr)
        value += m_enchantCapacity;
    else if (IsWand())
        value += wands.WandValue(*effects, item->m_amount);
    else
        value += effects->m_value;
    return clampU32(value);
}

namespace {

// The display name of the spell a written scroll or a filled wand casts: its first effect's.
const char* writtenSpellName(const SEffectList& effects, const SSpellTable& spells) {
    // An empty list, or a target the spell table lacks, yields "Unknown".
    const SEffect* first = effects.Get(0);
    const SSpellType* spell = first ? spells.FindSpell(first->m_target.Text()) : nullptr;
    return spell ? spell->m_displayName.Text() : "Unknown";
}

// Spellbooks, scrolls and wands use the type's display name. Blank scrolls and empty wands switch
// to their own first effect's spell, but keep the type's name while they have no list of their
// own. Any other magic subtype gets an empty name.
void magicName(const SItemType& type, const SItem* item, bool bare, const SSpellTable& spells, SString& out) {
    const char* name = type.m_displayName.Text();
    switch (type.m_subtype) {
        case kMagicSpellbook: return out.Format("Spellbook of %s", name);
        case kMagicScroll:
        case kMagicWand: break;
        case kMagicBlankScroll:
        case kMagicEmptyWand:
            if (item == nullptr || item->m_effects == nullptr) return out.Assign(name);
            name = writtenSpellName(*item->m_effects, spells);
            break;
        default: return out.Assign("");
    }
    if (bare) return out.Assign(name);
    // Blank scrolls count as scrolls here; every other subtype that reaches this line is named as
    // a wand.
    const bool scroll = type.m_subtype == kMagicScroll || type.m_subtype == kMagicBlankScroll;
    out.Format(scroll ? "Scroll of %s" : "Wand of %s", name);
}

}  // namespace

// Only the book subtype gets quotes; other book-class items show the plain name.
void SItemType::GetDisplayName(const SItem* item, SString& out, bool bare, const SSpellTable& spells) const {
    const char* name = m_displayName.Text();
    switch (m_class) {
        case kItemBook:
            if (m_subtype == kBookSubtypeBook) return out.Format("'%s' book", name);
            return out.Assign(name);
        case kItemPotion: return out.Format("%s%s potion", (m_flags & kItemHomemade) ? "Homemade " : "", name);
        case kItemGem: return out.Format("%s gem", name);
        case kItemCard: return out.Format("'%s' card", name);
        case kItemMagic: return magicName(*this, item, bare, spells, out);
        default: return out.Assign(name);
    }
}

// Order matters. The accuracy step comes first, then the light or heavy weapon skill, then the
// attribute bonus, and the dual-wield step comes last. So the bonus is scaled by dual wield but
// not by the weapon skills.
void SItemType::GetDamageRange(const SItem* item, const SItemUser& user, bool offHand, int32_t& min,
                               int32_t& max) const {
    int64_t low = GetMinDamage(item);
    int64_t high = GetMaxDamage(item);
    auto step = [&](uint32_t skill) {
        const int64_t level = int64_t(user.SkillValue(skill)) + user.FortifySkillTotal(skill);
        low = skillStep(low, level);
        high = skillStep(high, level);
    };
    // Covers the subtypes numbered from kWeaponThrowing through kWeaponBoltQuiver.
    if (m_class == kItemWeapon && m_subtype >= kWeaponThrowing && m_subtype <= kWeaponBoltQuiver) step(kSkillAccuracy);
    const int64_t strength = user.AttributeTotal(kStrength);
    const int64_t dexterity = user.AttributeTotal(kDexterity);
    int64_t bonus = 0;
    // Example with strength 80 and dexterity 40: the light bonus is 40/25 + 80/16 = 6 and the
    // heavy bonus 80/25 + 40/16 = 5.
    if ((m_flags & kItemLightWeapon) || IsAmmunition()) {
        step(kSkillLightWeapon);
        bonus = dexterity / 25 + strength / 16;
    } else {
        step(kSkillHeavyWeapon);
        bonus = strength / 25 + dexterity / 16;
    }
    low += bonus;
    high += bonus;
    if (offHand) step(kSkillDualWield);
    // Example: low 4 and high 12 become 4 and 8.
    if (user.IsCursed()) high = low + (high - low) / 2;
    min = clampI32ItemType(low);
    max = clampI32ItemType(high);
}

void SItemType::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kItemTypeRecordTag);
    m_name.Serialize(archive);
    archive.SerializeSString(m_firstText);
    archive.SerializeSString(m_equipName);
    archive.SerializeSString(m_displayName);
    // The extra string goes into a local that is then discarded, so nothing of it is kept.
    if (version >= kDroppedTextFrom && version <= kDroppedTextUntil) {
        const char* dropped = nullptr;
        archive.SerializeCStr(dropped);
    }
    archive.SerializeSString(m_fourthText);
    archive.SerializeSString(m_fifthText);
    archive.SerializeSString(m_paletteName);
    if (version >= kSeventhTextFrom) archive.SerializeSString(m_seventhText);
    uint8_t hasEffects = m_effects != nullptr;
    archive.SerializeU8(hasEffects);
    // When reading, the presence byte decides whether a fresh list replaces the old one or the old
    // one is cleared, before the list reads its own fields.
    if (!archive.IsWriting()) m_effects = hasEffects ? std::make_unique<SEffectList>() : nullptr;
    if (m_effects) m_effects->Serialize(archive, version);
    archive.SerializeU32(m_baseValue);
    archive.SerializeU16(m_weight);
    archive.SerializeU16(m_minDamage);
    archive.SerializeU16(m_maxDamage);
    archive.SerializeU16(m_armorClass);
    archive.SerializeU16(m_enchantCapacity);
    archive.SerializeU16(m_maxCondition);
    archive.SerializeU8(m_level);
    archive.SerializeU8(m_class);
    archive.SerializeU8(m_subtype);
    archive.SerializeU8(m_alignment);
    archive.SerializeU8(m_flags);
    // Older versions leave m_outfit and m_stockWeight at their current values, 0 and 1 for a new
    // type.
    if (version >= kOutfitFrom) archive.SerializeU8(m_outfit);
    if (version >= kStockWeightFrom) archive.SerializeU8(m_stockWeight);
}

// The class is checked first, so an effect fault is reported only for a valid class; an empty
// string means no fault.
std::string SItemType::Fault() const {
    if (m_class >= kItemClassCount)
        return "class " + std::to_string(m_class) + " is not one of 0.." + std::to_string(kItemClassCount - 1);
    return m_effects ? m_effects->Fault() : std::string();
}
