/*
 * Translates the effect kinds of the effect data into the player's own effect types and names
 * those types for display. It also holds the small rules an active effect keeps: percentages past
 * ±100 folded back, durations stored in one byte, and the test for whether two effects share a
 * cause. The two tables are plain constant arrays that the lookups scan or index, and no state is
 * kept between calls.
 */
#include "data/player/active_effect.h"

#include <algorithm>
#include <array>

#include "data/effects/effect_type.h"

namespace {

// One row of the translation: an effect kind as the effect data gives it, and the player effect it
// becomes.
struct SKindType {
    SEffectType kind;
    SPlayerEffect type;
};

// Searched front to back by PlayerEffectOfKind, so the first row holding a kind decides its type.
constexpr SKindType kKindTypes[] = {
    {kEffectFortifySkill, kPlayerFortifySkill},
    {kEffectFortifyAttribute, kPlayerFortifyAttribute},
    {kEffectFortifyHp, kPlayerFortifyHp},
    {kEffectFortifyUnholy, kPlayerFortifyUnholy},
    {kEffectFortifyMana, kPlayerFortifyMana},
    {kEffectFortifyAc, kPlayerFortifyAc},
    {kEffectResistPoison, kPlayerResistPoison},
    {kEffectResistParalysis, kPlayerResistParalysis},
    {kEffectResistDisease, kPlayerResistDisease},
    {kEffectFeather, kPlayerFeather},
    {kEffectResistMagic, kPlayerResistMagic},
    {kEffectResistDiseases, kPlayerResistDiseases},
    {kEffectResistSpell, kPlayerResistSpell},
    {kEffectFortifySpell, kPlayerFortifySpell},
    {kEffectFortifyMagic, kPlayerFortifyMagic},
    {kEffectFortifyMelee, kPlayerFortifyMelee},
    {kEffectMagicImmunity, kPlayerMagicImmunity},
    {kEffectDetectSecrets, kPlayerDetectSecrets},
    {kEffectAlcoholic, kPlayerAlcoholic},
    {kEffectFortifyOutfit, kPlayerFortifyOutfit},
    {kEffectParalyze, kPlayerParalysis},
    {kEffectCurse, kPlayerCurse},
    {kEffectPoison, kPlayerPoison},
};

// Indexed directly by the player effect type's value, so its length is kPlayerEffectTypes.
constexpr std::array<const char*, kPlayerEffectTypes> kNames = {
    "",
    "Fortify skill",
    "Fortify attribute",
    "Fortify hp",
    "Fortify unholy",
    "Fortify mana",
    "Fortify AC",
    "Resist poison",
    "Resist paralysis",
    "Resist disease",
    "Feather",
    "Resist magic",
    "Resist diseases",
    "Resist spell",
    "Fortify spell",
    "Fortify magic",
    "Fortify melee",
    "Magic immunity",
    "Detect secrets",
    "Alcoholic",
    "Fortify outfit",
    "Paralysis",
    "Curse",
    "Poison",
};

}  // namespace

// A linear scan of kKindTypes; a kind that no row holds gives kNoPlayerEffect rather than a guess.
SPlayerEffect PlayerEffectOfKind(uint32_t kind) {
    for (const SKindType& entry : kKindTypes)
        if (entry.kind == kind) return entry.type;
    return kNoPlayerEffect;
}

// A type at or past the table's length reads as an empty name instead of indexing outside kNames.
const char* PlayerEffectName(uint32_t type) { return type < kNames.size() ? kNames[type] : ""; }

int32_t FoldPercent(int32_t value) {
    if (value < -100) return value + 100;
    if (value > 100) return value - 100;
    return value;
}

// 0 stays 0. Any other count is first held to kMaxMinutes and then raised by one, so 1 minute is
// stored as 2.
uint8_t SActiveEffect::StoredDuration(uint32_t minutes) {
    // A wrapped byte would turn a long effect into a permanent one, or a short one.
    return minutes == 0 ? 0 : uint8_t(std::min(minutes, kMaxMinutes) + 1);
}

// A null otherName is compared as an empty text, so an effect without a name matches a call that
// passes none.
bool SActiveEffect::SameCause(const void* otherSource, uint32_t otherSubId, const char* otherName) const {
    return source == otherSource && subId == otherSubId && name == (otherName ? otherName : "");
}
