// What effects cost to enchant: the enchant capacity (storage) they fill and the gold they add to
// an item's price; and what a wand's charges are worth.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "data/effects/effect.h"
#include "data/effects/effect_list.h"
#include "data/effects/effect_lookups.h"
#include "data/effects/effect_rules.h"
#include "data/effects/stored_percent.h"
#include "data/spells/spell_type.h"

namespace {

struct SCost {
    int64_t storage;
    int64_t price;
};

int32_t clampI32(int64_t value) {
    return int32_t(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Damage bonuses within +-100 are plain points (b); beyond, they are stored percentages and priced
// by the per cent (a). The radius multiplies what the bonus costs (k).
struct SDamageFactors {
    // Points: storage b x b / divisor x k + perPoint x b + 50, price ((k x b + step) x b + add) x factor.
    int64_t divisor, perPoint, step, add, factor;
    // Per cent: storage (a / divisor x k + step) x a + 50, price (a / divisor x k + step) x a + 200.
    int64_t percentDivisor, percentStep, percentPriceDivisor, percentPriceStep;
};

constexpr SDamageFactors kDamageBase = {4, 6, 3, 50, 4, 17, 3, 2, 4};
constexpr SDamageFactors kDamageType = {3, 8, 3, 40, 5, 18, 3, 3, 4};
constexpr SDamageFactors kDamageAll = {2, 10, 4, 40, 5, 15, 4, 2, 5};

SCost damageCost(const SDamageFactors& f, int64_t m, int64_t k) {
    const int64_t b = std::abs(m);
    if (b > 100) {
        const int64_t a = std::abs(StoredPercent(int32_t(m)));
        return {(a / f.percentDivisor * k + f.percentStep) * a + 50,
                (a / f.percentPriceDivisor * k + f.percentPriceStep) * a + 200};
    }
    return {b * b / f.divisor * k + f.perPoint * b + 50, ((k * b + f.step) * b + f.add) * f.factor};
}

// False when the type costs nothing to add or names something the tables lack.
bool baseCost(const SEffect& e, const SEffectLookups& lookups, SEffectContext context, SCost& cost) {
    const SEnchantPrice rule = PriceOf(e.Type());
    const auto scaled = [&rule](int64_t basis) { return SCost{rule.storage.Of(basis), rule.price.Of(basis)}; };
    const int64_t m = e.m_baseMagnitude;
    const int64_t a = std::abs(StoredPercent(e.m_baseMagnitude));
    const int64_t k = e.m_radius != 0 ? 5 * int64_t(e.m_radius) : 1;
    switch (rule.basis) {
        case SPriceBasis::None: return false;
        case SPriceBasis::Fixed: cost = scaled(1); return true;
        case SPriceBasis::Magnitude: cost = scaled(m); return true;
        case SPriceBasis::SizeOfMagnitude: cost = scaled(std::abs(m)); return true;
        case SPriceBasis::SquaredMagnitude: cost = scaled(m * m); return true;
        case SPriceBasis::Percent: cost = scaled(a); return true;
        case SPriceBasis::Radius: cost = scaled(k); return true;
        case SPriceBasis::DiseaseStrength: {
            // The stronger the disease, the dearer resisting it.
            const SDisease* disease = lookups.FindDisease(e.m_target.Text());
            if (disease == nullptr) return false;
            cost = scaled(int64_t(disease->m_strength) * StoredPercent(e.m_baseMagnitude) / 10);
            return true;
        }
        case SPriceBasis::KnownDisease:
            if (lookups.FindDisease(e.m_target.Text()) == nullptr) return false;
            cost = scaled(1);
            return true;
        case SPriceBasis::MonsterKindDamage:
            if (lookups.FindMonsterKindName(e.m_target.Text()) == nullptr) return false;
            cost = damageCost(kDamageBase, m, k);
            return true;
        case SPriceBasis::ClassDamage: cost = damageCost(kDamageType, m, k); return true;
        case SPriceBasis::Damage: cost = damageCost(kDamageAll, m, k); return true;
        case SPriceBasis::Spell: {
            const SSpellType* spell = lookups.FindSpell(e.m_target.Text());
            if (spell == nullptr) return false;
            const int64_t c = spell->m_baseCost;
            cost = {c / 5 * m, c / 2 * m};
            // Wands and scrolls that cast at a fixed skill level cost by that level.
            const int64_t level = e.m_magnitudePerLevel;
            if (level != 0 && spell->HasScaledEffect() && (context == kContextWand || context == kContextScroll))
                cost = {level * cost.storage / 20, level * cost.price / 20};
            if (context == kContextSpellbook) cost.price *= 4;
            return true;
        }
        case SPriceBasis::SpellResistance: cost = {a / 8 * a + 50, a / 4 * a / 2 + 200}; return true;
        case SPriceBasis::SpellBonus: cost = {a / 6 * a + 100, a / 3 * a / 2 + 200}; return true;
    }
    return false;
}

}  // namespace

void SEffect::GetEnchantCost(const SEffectLookups& lookups, SEffectContext context, int32_t& storage,
                             int32_t& price) const {
    SCost cost{};
    if (!baseCost(*this, lookups, context, cost)) return;
    // Strikes of thrown weapons and ammunition are spent with the missile; charges and potions are
    // used up.
    if (context == kContextThrown) cost.price /= 2;
    if (context == kContextPotion || context == kContextWand || context == kContextScroll)
        cost.price = 2 * cost.price / 3;
    storage = clampI32(cost.storage);
    price = clampI32(cost.price);
}

void SEffectList::GetEnchantCost(const SEffectLookups& lookups, SEffectContext context, int32_t& storage,
                                 int32_t& price) const {
    int64_t storageSum = 0;
    int64_t priceSum = 0;
    if (context != kContextIngredient) {
        for (int i = 0; i < Count(); ++i) {
            int32_t entryStorage = 0;
            int32_t entryPrice = 0;
            Get(i)->GetEnchantCost(lookups, context, entryStorage, entryPrice);
            storageSum += entryStorage;
            priceSum += entryPrice;
        }
    }
    storage = clampI32(storageSum);
    price = clampI32(priceSum);
}

uint32_t SEffectList::GetWandValue(const SEffectLookups& lookups, uint32_t charges) const {
    const SEffect* first = Get(0);
    if (first == nullptr) return 0;
    int32_t storage = 0;
    int32_t price = 0;
    first->GetEnchantCost(lookups, kContextWand, storage, price);
    int64_t value = int64_t(price) * charges;
    if (first->m_baseMagnitude != 0) value /= first->m_baseMagnitude;
    return uint32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}
