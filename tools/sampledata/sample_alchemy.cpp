/*
 * Gives the sample herbs and bought potions their restore effects, and writes the sample recipes
 * into the package as its recipe table. AddAlchemyEffects looks up each carrier's item type by
 * name and gives it a new effect list: one on-use effect per listed kind, all at the carrier's
 * magnitude. AddAlchemyRecipes builds one recipe per sample and fills its slots in listed order.
 * It then serialises the whole table as a single record, using the package's version.
 */
#include "tools/sampledata/sample_alchemy.h"

#include <initializer_list>
#include <memory>

#include "data/alchemy/recipe_table.h"
#include "data/effects/effect.h"
#include "data/effects/effect_list.h"
#include "data/items/item_database.h"
#include "engine/packages/record_list.h"
#include "tools/sampledata/sample_package.h"

namespace {

// How much a herb or a bought potion restores.
constexpr int16_t kHerbMagnitude = 3;
constexpr int16_t kPotionMagnitude = 15;

// An item type named as it stands in the item database, with the kinds of restore effect that
// using it applies.
struct SCarrier {
    const char* item;
    std::initializer_list<uint8_t> effects;  // the first counts most: later ones hide from a novice
};

const SCarrier kHerbs[] = {
    {"base_alc_powerberries", {kEffectRestoreHp}},
    {"base_alc_alkieberries", {kEffectRestoreHp, kEffectRestoreMana}},
    {"base_alc_ladyslipper", {kEffectRestoreMana}},
    {"base_alc_criminivulgaris", {kEffectRestoreMana, kEffectRestoreUnholy}},
    {"base_alc_moonshinemushies", {kEffectRestoreUnholy, kEffectRestoreHp}},
    {"base_alc_purplefairyring", {kEffectRestoreUnholy}},
};

const SCarrier kPotions[] = {
    {"base_phealsmall", {kEffectRestoreHp}},
    {"base_pmanasmall", {kEffectRestoreMana}},
    {"base_punholysmall", {kEffectRestoreUnholy}},
};

// A recipe: the effects of its slots, the potion and the Alchemy a brewer needs to be sure of it.
// The potion's strength grows by a tenth of the brewer's Alchemy.
struct SSampleRecipe {
    const char* name;
    std::initializer_list<uint8_t> slots;
    const char* potion;
    uint8_t level;
};

const SSampleRecipe kRecipes[] = {
    {"base_rec_healsmall", {kEffectRestoreHp}, "base_phealsmall", 0},
    {"base_rec_manasmall", {kEffectRestoreMana}, "base_pmanasmall", 5},
    {"base_rec_unholysmall", {kEffectRestoreUnholy, kEffectRestoreHp}, "base_punholysmall", 15},
};
// Every brewed recipe shares this base and per-skill growth; only the slots, the potion and the
// level differ.
constexpr int16_t kBrewedMagnitude = 10;
constexpr int16_t kBrewedPerSkill = 10;

// A carrier whose item type the database lacks is skipped silently. Every effect gets the same
// magnitude and the on-use source; for example, alkieberries get a restore-HP and a restore-mana
// effect of 3 each.
void giveEffects(SItemDatabase& items, const SCarrier& carrier, int16_t magnitude) {
    SItemType* type = items.FindItemType(carrier.item);
    if (type == nullptr) return;
    auto list = std::make_unique<SEffectList>();
    for (uint8_t kind : carrier.effects) {
        auto effect = std::make_unique<SEffect>();
        effect->m_type = kind;
        effect->m_baseMagnitude = magnitude;
        effect->m_source = kSourceOnUse;
        list->Add(std::move(effect));
    }
    // The new list replaces any earlier one rather than adding to it, so running this twice still
    // leaves one list per item.
    type->m_effects = std::move(list);
}

}  // namespace

void AddAlchemyEffects(SItemDatabase& items) {
    for (const SCarrier& herb : kHerbs) giveEffects(items, herb, kHerbMagnitude);
    for (const SCarrier& potion : kPotions) giveEffects(items, potion, kPotionMagnitude);
}

void AddAlchemyRecipes(SSamplePackage& world) {
    SRecipeTable recipes;
    for (const SSampleRecipe& sample : kRecipes) {
        auto recipe = std::make_unique<SRecipe>();
        recipe->m_name.Set(sample.name);
        size_t slot = 0;
        // Slots are filled from index 0 in listed order, so a sample's effect list must be no
        // longer than m_slots. Slots past the listed ones keep their defaults.
        for (uint8_t kind : sample.slots) recipe->m_slots[slot++].effectType = kind;
        recipe->m_potion.Assign(sample.potion);
        recipe->m_magnitudeBase = kBrewedMagnitude;
        recipe->m_magnitudePerSkill = kBrewedPerSkill;
        recipe->m_level = sample.level;
        recipes.Add(std::move(recipe));
    }
    // The table goes out as one record, written with world.version as it stands at this call.
    world.tables[SModuleTable::Recipes] =
        WriteOneRecord([&](SArchive& archive) { recipes.Write(archive, world.version); });
}
