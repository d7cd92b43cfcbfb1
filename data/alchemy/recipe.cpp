/*
 * Brews a potion from a recipe, and reads or writes the recipe's record. CreatePotion finds the
 * item type named by the recipe's potion text, makes an item of it and gives it the type's effect
 * list through Clone. It then rewrites the first effect's magnitude and duration from the recipe's
 * base and per-skill numbers at the brewer's Alchemy, chosen by the brew kind of that effect type.
 * Serialize moves the fields in a fixed order after a record tag, so reading and writing depend on
 * that order matching.
 */
#include "data/alchemy/recipe.h"

#include <algorithm>
#include <limits>

#include "data/effects/effect_rules.h"
#include "data/items/item.h"
#include "data/items/item_database.h"
#include "engine/base/archive.h"

namespace {

constexpr uint8_t kRecordTag = 15;
// Percentages are stored 100 above what they mean.
constexpr int32_t kStoredPercent = 100;

// base + per skill x Alchemy / 100, plus the offset, kept within the i16 the effect stores.
int16_t atSkill(int16_t base, int16_t perSkill, int32_t alchemy, int32_t offset = 0) {
    // Example: base 10, per skill 50 and Alchemy 40 give 10 + 2000 / 100 = 30. The sum is taken in
    // 64 bits, so a large product cannot overflow before the clamp to -32768..32767.
    const int64_t value = base + int64_t(perSkill) * alchemy / 100 + offset;
    return int16_t(
        std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

std::unique_ptr<SItem> SRecipe::CreatePotion(const SItemDatabase& items, int32_t alchemy, SRandom& random) const {
    const SItemType* type = items.FindItemType(m_potion.Text());
    if (type == nullptr) return nullptr;
    auto potion = SItem::Create(*type, 0, random);
    if (type->m_effects == nullptr) return potion;
    potion->m_effects = type->m_effects->Clone();
    // A potion type whose list is empty has no effect to strengthen.
    SEffect* effect = potion->m_effects->Get(0);
    if (effect == nullptr) return potion;
    const int16_t magnitude = atSkill(m_magnitudeBase, m_magnitudePerSkill, alchemy);
    const int16_t duration = atSkill(m_durationBase, m_durationPerSkill, alchemy);
    switch (BrewOf(effect->Type())) {
        case SBrew::MagnitudeAndDuration:
            effect->m_baseMagnitude = magnitude;
            effect->m_baseDuration = duration;
            break;
        case SBrew::Magnitude:
            effect->m_baseMagnitude = magnitude;
            effect->m_baseDuration = 0;
            break;
        case SBrew::Nothing:
            effect->m_baseMagnitude = 0;
            effect->m_baseDuration = 0;
            break;
        case SBrew::Percentage:
            // The percentage kind adds the stored offset, so a magnitude of 25 at this skill is
            // stored as 125.
            effect->m_baseMagnitude = atSkill(m_magnitudeBase, m_magnitudePerSkill, alchemy, kStoredPercent);
            effect->m_baseDuration = duration;
            break;
        case SBrew::Unchanged: break;
    }
    return potion;
}

void SRecipe::Serialize(SArchive& archive, int) {
    archive.SerializeTag(kRecordTag);
    m_name.Serialize(archive);
    for (SRecipeSlot& slot : m_slots) {
        archive.SerializeU8(slot.effectType);
        archive.SerializeU8(slot.subTarget);
        archive.SerializeSString(slot.target);
    }
    archive.SerializeSString(m_potion);
    archive.SerializeI16(m_magnitudeBase);
    archive.SerializeI16(m_magnitudePerSkill);
    archive.SerializeI16(m_durationBase);
    archive.SerializeI16(m_durationPerSkill);
    archive.SerializeU8(m_level);
}
