#pragma once
// SEffectTypes: the names of the effect types, and per holder context the effect types an item of
// that context may be enchanted with, each with the one source kind it may have there.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/effects/effect.h"

// Effects that harm what they act on: the damage, poison, curse, paralysis and drain types, Infect
// disease, Crush and Level drops.
bool IsHostileEffect(int type);
// Effects whose outcome does not grow with the magnitude: full restores, cures, Dispel, Remove
// curse, Curse, Create wall, Calm, the place spells, Recharge wand, Create food.
bool HasFixedOutcome(int type);
// The timed effects a Dispel ends: every one that a player's list holds but Fortify skill, Detect
// secrets, Alcoholic and Poison.
bool IsDispelledEffect(int type);
// Effects that name what they act on by the sub-target: a skill (Fortify skill), an attribute
// (Fortify attribute, Permanent attribute) or a creature class (Damage type).
bool NamesSubTarget(int type);
// Effects that name what they act on by the target name: a spell (Cast, Resist and Fortify
// spell), a disease (Cure, Resist and Infect disease) or a monster kind (Damage base).
bool NamesTarget(int type);

// How the texts the player reads for an effect are worded. The kinds whose one text shows on
// spells or potions give it in their row of the types table, with the form it takes; the others
// have wordings of their own.
enum class SWording : uint8_t {
    None,              // no holder shows a text
    OnSpell,           // the text, on spells
    OnPotion,          // the text, on potions
    OnSpellAndPotion,  // the text, on both
    SpellMagnitude,    // on spells, the text formatted with the magnitude at the level, then the radius
    SpellPoints,       // on spells, formatted with the magnitude at the level and "pt" or "pts"
    SpellTurns,        // on spells, formatted with the duration at the level and "turn" or "turns"
    SpellStorage,      // on spells, formatted with the storage the level reaches (3 x the level)
    FortifySkill,
    FortifyAttribute,
    RestoreHp,
    FortifyHp,
    RestoreUnholy,
    FortifyUnholy,
    RestoreMana,
    FortifyMana,
    FortifyAc,
    CureDisease,
    ResistPoison,
    ResistParalysis,
    ResistDisease,
    ResistNormalWeapons,
    Dispel,
    Feather,
    ResistMagic,
    DamageBase,
    DamageType,
    DamageAll,
    Poison,
    Curse,
    Paralyze,
    DrainHp,
    DrainSp,
    CastSpell,
    InfectDisease,
    ResistDiseases,
    ResistSpell,
    FortifySpell,
    FortifyMagic,
    FortifyMelee,
    LevelDrops,
    PermanentAttribute,
    Alcoholic,
    FortifyOutfit,
};
struct SEffectWording {
    SWording form;
    const char* text = nullptr;  // for the forms before FortifySkill
};
// SWording::None outside the types.
SEffectWording WordingOf(int type);

struct SEffectPermission {
    uint8_t type;
    uint8_t source;
    bool operator==(const SEffectPermission&) const = default;
};

class SEffectTypes {
public:
    // A context's list never holds more types than this.
    static constexpr int kMaxPermissions = 49;

    // Builds the permission lists and the names; until then every list is empty and every name "".
    void Init();

    // "" outside 0..58.
    const char* Name(int type) const;
    // In ascending type order; empty outside the contexts.
    std::span<const SEffectPermission> Permissions(int context) const;

private:
    std::array<const char*, kEffectTypeCount> m_names{};
    std::array<std::vector<SEffectPermission>, kEffectContextCount> m_permissions;
};
