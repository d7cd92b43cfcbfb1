/*
 * Keeps the fixed description of every effect type in one table indexed by the type's number: its
 * display name, its trait bits, the contexts whose items may carry it and the wording of its
 * texts. The trait queries and WordingOf read the table directly and check the number's range.
 * Names and permissions are copied into an SEffectTypes by Init, so Name and Permissions read what
 * the last Init stored. A static_assert keeps each row at its type's number.
 */
#include "data/effects/effect_types.h"

#include <initializer_list>

namespace {

// A context whose items may carry the type, with the source kind the type must have there.
struct SPermittedContext {
    // Indexes m_permissions. Init pushes into that list without a range check, so each context
    // listed in a row must be below kEffectContextCount.
    uint8_t context;
    // Copied unchanged into each permission that Init builds for this context.
    uint8_t source;
};

// What the rules read off a type besides its name.
enum SEffectTrait : uint8_t {
    // The traits are separate bits, so a row can combine several with |, as Curse does with three.
    kHostile = 1,       // harms what it acts on
    kFixedOutcome = 2,  // does the same whatever its magnitude
    kDispelled = 4,     // a timed entry of it ends with a Dispel
    kOnSubTarget = 8,   // names a skill, an attribute or a creature class by its sub-target
    kOnTarget = 16,     // names a spell, a disease or a monster kind by its target name
};

struct SEffectTypeRow {
    SEffectType type;
    const char* name;
    // Zero or more SEffectTrait bits; hasTrait tests one of them with &.
    int traits;
    // Empty for kinds that no item may carry, such as Create wall and the second Enchant number,
    // so Init adds no permission for them.
    std::initializer_list<SPermittedContext> permitted;
    // A wording kind, plus for some kinds a literal text that can hold printf-style fields such as
    // %d.
    SEffectWording wording;
};

using W = SWording;

// One row per effect type, in the order of their numbers: its name, its traits, where items may
// carry it (the permission lists are read off it column by column) and how its texts are worded.
// clang-format off
constexpr SEffectTypeRow kTypes[] = {
    {kEffectNone, "", 0, {}, {W::None}},
    {kEffectFortifySkill, "Fortify skill", kOnSubTarget, {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {8, 3}, {9, 3}, {13, 3}, {14, 3}, {16, 3}}, {W::FortifySkill}},
    {kEffectFortifyAttribute, "Fortify attribute", kDispelled | kOnSubTarget, {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}, {16, 3}}, {W::FortifyAttribute}},
    {kEffectRestoreHp, "Restore hp", 0, {{5, 4}, {6, 4}, {7, 4}}, {W::RestoreHp}},
    {kEffectRestoreFullHp, "Restore full hp", kFixedOutcome, {{5, 4}, {6, 4}}, {W::OnSpellAndPotion, "Restores full health"}},
    {kEffectFortifyHp, "Fortify hp", kDispelled, {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {8, 3}, {9, 3}, {14, 3}, {16, 3}}, {W::FortifyHp}},
    {kEffectRestoreUnholy, "Restore unholy", 0, {{5, 4}, {6, 4}, {7, 4}}, {W::RestoreUnholy}},
    {kEffectRestoreFullUnholy, "Restore full unholy", kFixedOutcome, {{5, 4}, {6, 4}}, {W::OnSpellAndPotion, "Restores full unholy hp"}},
    {kEffectFortifyUnholy, "Fortify unholy", kDispelled, {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {8, 3}, {9, 3}, {14, 3}, {16, 3}}, {W::FortifyUnholy}},
    {kEffectRestoreMana, "Restore mana", 0, {{6, 4}, {7, 4}}, {W::RestoreMana}},
    {kEffectFortifyMana, "Fortify mana", kDispelled, {{2, 3}, {3, 3}, {4, 3}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}, {16, 3}}, {W::FortifyMana}},
    {kEffectFortifyAc, "Fortify AC", kDispelled, {{2, 3}, {3, 3}, {4, 3}, {5, 4}, {8, 3}, {9, 3}, {14, 3}, {16, 3}}, {W::FortifyAc}},
    {kEffectCurePoison, "Cure poison", kFixedOutcome, {{5, 4}, {6, 4}}, {W::OnSpellAndPotion, "Cures poison"}},
    {kEffectCureParalysis, "Cure paralysis", kFixedOutcome, {{5, 4}, {6, 4}}, {W::OnSpellAndPotion, "Cures paralysis"}},
    {kEffectCureDisease, "Cure disease", kFixedOutcome | kOnTarget, {{5, 4}, {6, 4}}, {W::CureDisease}},
    {kEffectResistPoison, "Resist poison", kDispelled, {{1, 3}, {2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}}, {W::ResistPoison}},
    {kEffectResistParalysis, "Resist paralysis", kDispelled, {{1, 3}, {2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}}, {W::ResistParalysis}},
    {kEffectResistDisease, "Resist disease", kDispelled | kOnTarget, {{2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}}, {W::ResistDisease}},
    {kEffectResistNormalWeapons, "Resist normal weapons", 0, {{1, 3}}, {W::ResistNormalWeapons}},
    {kEffectDispel, "Dispel", kFixedOutcome, {{5, 4}, {6, 4}, {7, 4}}, {W::Dispel}},
    {kEffectFeather, "Feather", kDispelled, {{2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}}, {W::Feather}},
    {kEffectRemoveCurse, "Remove curse", kFixedOutcome, {{5, 4}}, {W::OnSpell, "Removes curse"}},
    {kEffectResistMagic, "Resist magic", kDispelled, {{1, 3}, {2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}}, {W::ResistMagic}},
    {kEffectDamageBase, "Damage base", kHostile | kOnTarget, {{3, 1}, {5, 4}, {15, 1}}, {W::DamageBase}},
    {kEffectDamageType, "Damage type", kHostile | kOnSubTarget, {{3, 1}, {5, 4}, {15, 1}}, {W::DamageType}},
    {kEffectDamageAll, "Damage all", kHostile, {{3, 1}, {5, 4}, {15, 1}}, {W::DamageAll}},
    {kEffectPoison, "Poison", kHostile, {{1, 1}, {3, 1}, {5, 4}, {6, 4}, {7, 4}, {14, 1}, {15, 1}}, {W::Poison}},
    {kEffectCurse, "Curse", kHostile | kFixedOutcome | kDispelled, {{1, 1}, {3, 1}, {5, 4}, {14, 1}, {15, 1}}, {W::Curse}},
    {kEffectParalyze, "Paralyze", kHostile | kDispelled, {{1, 1}, {5, 4}, {15, 1}}, {W::Paralyze}},
    {kEffectDrainHp, "Drain hp", kHostile, {{1, 1}, {3, 1}, {5, 4}, {14, 1}}, {W::DrainHp}},
    {kEffectDrainSp, "Drain sp", kHostile, {{1, 1}, {3, 1}, {5, 4}, {14, 1}}, {W::DrainSp}},
    {kEffectCastSpell, "Cast spell", kOnTarget, {{1, 2}, {8, 2}, {10, 2}, {11, 2}, {12, 2}}, {W::CastSpell}},
    {kEffectInfectDisease, "Infect disease", kHostile | kOnTarget, {{1, 1}, {3, 1}, {5, 4}, {14, 1}, {15, 1}}, {W::InfectDisease}},
    {kEffectResistDiseases, "Resist diseases", kDispelled, {{1, 3}, {2, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}}, {W::ResistDiseases}},
    {kEffectResistSpell, "Resist spell", kDispelled | kOnTarget, {{8, 3}, {9, 3}}, {W::ResistSpell}},
    {kEffectFortifySpell, "Fortify spell", kDispelled | kOnTarget, {{8, 3}, {9, 3}}, {W::FortifySpell}},
    {kEffectFortifyMagic, "Fortify magic", kDispelled, {{1, 3}, {4, 3}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}}, {W::FortifyMagic}},
    {kEffectCreateWall, "Create wall", kFixedOutcome, {}, {W::None}},
    {kEffectFortifyMelee, "Fortify melee", kDispelled, {{1, 3}, {5, 4}, {6, 4}, {7, 4}, {8, 3}, {9, 3}, {14, 3}}, {W::FortifyMelee}},
    {kEffectMagicImmunity, "Magic immunity", kDispelled, {{5, 4}}, {W::SpellTurns, "Magic immunity for %d %s"}},
    {kEffectCrush, "Crush", kHostile, {{5, 4}}, {W::SpellMagnitude, "Crushes by %d damage"}},
    {kEffectCalm, "Calm", kFixedOutcome, {{5, 4}}, {W::SpellMagnitude, "Calms at chance %d%%"}},
    {kEffectDetectSecrets, "Detect secrets", 0, {}, {W::None}},
    {kEffectDetectMind, "Detect mind", 0, {{5, 4}}, {W::OnSpell, "Detects mind"}},
    {kEffectDisarm, "Disarm", 0, {{5, 4}}, {W::SpellPoints, "Disarms traps by %d %s"}},
    {kEffectUnlock, "Unlock", 0, {{5, 4}}, {W::SpellPoints, "Unlocks things by %d %s"}},
    {kEffectMark, "Mark", kFixedOutcome, {{5, 4}}, {W::OnSpell, "Marks location"}},
    {kEffectRecall, "Recall", kFixedOutcome, {{5, 4}}, {W::OnSpell, "Recalls location"}},
    {kEffectTownPortal, "Town portal", kFixedOutcome, {{5, 4}}, {W::OnSpell, "Town portal"}},
    {kEffectRechargeWand, "Recharge wand", kFixedOutcome, {{5, 4}}, {W::SpellStorage, "Recharges a wand up to %d storage."}},
    {kEffectEnchant, "Enchant", 0, {{5, 4}}, {W::SpellStorage, "Enchants an item up to %d storage."}},
    {kEffectEnchantToo, "Enchant", 0, {}, {W::SpellStorage, "Enchants an item up to %d storage."}},
    {kEffectCreateFood, "Create food", kFixedOutcome, {{5, 4}}, {W::OnSpell, "Creates food"}},
    {kEffectLevelDrops, "Level drops", kHostile, {{1, 1}, {5, 4}}, {W::LevelDrops}},
    {kEffectRevealMap, "Reveal map", 0, {}, {W::None}},
    {kEffectRestoreFullMana, "Restore full mana", kFixedOutcome, {{6, 4}}, {W::OnPotion, "Restores full mana"}},
    {kEffectPermanentAttribute, "Permanent attribute", kOnSubTarget, {{6, 4}}, {W::PermanentAttribute}},
    {kEffectAlcoholic, "Alcoholic", 0, {{6, 4}, {7, 4}}, {W::Alcoholic}},
    {kEffectFortifyOutfit, "Fortify outfit", kDispelled, {{2, 3}, {3, 3}, {4, 3}, {14, 3}, {16, 3}}, {W::FortifyOutfit}},
};
// clang-format on
static_assert(HasEveryTypeInOrder(kTypes), "every effect type has a row, at its number");

// Checks the number so that a negative or too-large type has no traits, instead of indexing
// outside kTypes; for example, 27 (Curse) has kHostile, kFixedOutcome and kDispelled.
bool hasTrait(int type, int trait) { return type >= 0 && type < kEffectTypeCount && (kTypes[type].traits & trait); }

}  // namespace

bool IsHostileEffect(int type) { return hasTrait(type, kHostile); }

bool HasFixedOutcome(int type) { return hasTrait(type, kFixedOutcome); }

bool IsDispelledEffect(int type) { return hasTrait(type, kDispelled); }

bool NamesSubTarget(int type) { return hasTrait(type, kOnSubTarget); }

bool NamesTarget(int type) { return hasTrait(type, kOnTarget); }

SEffectWording WordingOf(int type) {
    // Out-of-range numbers get a None wording, the same wording kEffectNone's row holds.
    return type >= 0 && type < kEffectTypeCount ? kTypes[type].wording : SEffectWording{SWording::None};
}

// Clears each context's list first, so a second Init rebuilds the lists instead of adding
// duplicates. Types are walked in number order, so each list is sorted by type; for example,
// context 15 collects Damage base, Damage type, Damage all, Poison, Curse, Paralyze and Infect
// disease.
void SEffectTypes::Init() {
    for (auto& list : m_permissions) list.clear();
    for (int type = 0; type < kEffectTypeCount; ++type) {
        // Keeps the pointer to the row's string literal, which has static storage and so outlives
        // the object.
        m_names[type] = kTypes[type].name;
        for (SPermittedContext permitted : kTypes[type].permitted)
            m_permissions[permitted.context].push_back({uint8_t(type), permitted.source});
    }
}

const char* SEffectTypes::Name(int type) const {
    // Out-of-range numbers and null stored names both give "".
    return type >= 0 && type < kEffectTypeCount && m_names[type] ? m_names[type] : "";
}

// A context number outside 0..kEffectContextCount-1 gives an empty span. A valid number views the
// list Init filled, so a span held by a caller should not outlive the next Init, which clears and
// refills that list.
std::span<const SEffectPermission> SEffectTypes::Permissions(int context) const {
    if (context < 0 || context >= kEffectContextCount) return {};
    return m_permissions[context];
}
