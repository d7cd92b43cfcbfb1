#pragma once
// The rules of effects that every target shares, the player and the creatures alike: what each kind
// of effect does and whom it reaches, what a resistance leaves of it, which way the hp effects turn
// for the undead, and when a crush finishes a badly hurt target. The player's and the creatures'
// code say how an action plays out on them; which action a kind takes is said here, once.
#include <cstdint>

#include "data/effects/effect_type.h"

class SEffect;
class SRandom;

// What a resistance of `resistance` percent leaves of `value`, rounded toward zero; a resistance
// below zero adds to it.
template <class T>
constexpr T Resisted(T value, T resistance) {
    return value - value * resistance / 100;
}

// What an effect does to what it reaches.
enum class SEffectAction : uint8_t {
    None,
    Fortify,          // a timed entry of the magnitude
    Resist,           // a timed entry of a percentage (resistances, Fortify magic and melee)
    Vital,            // an hp effect, turned by the target's nature (VitalOutcome)
    VitalRolled,      // the same, but a hostile cast must first pass the roll against the magic resistance
    Cure,             // ends the timed entries of the kind CuredKind names
    CureDisease,      // the named disease
    Dispel,           // ends the timed magic
    DamageClass,      // harm to one creature class
    Damage,           // harm to anything
    Poison,           // harm now and for as long as the poison lasts
    Curse,            // a timed curse
    Paralyze,         // a timed paralysis, against its own resistance
    DrainHp,          // harm that the one who drains gains
    DrainSp,          // mana taken, or gained by the one who drains
    Infect,           // the named disease, against the resistance to it
    Immunity,         // dispels, then lets no magic but Dispel take hold for a time
    Crush,            // harm that may finish the badly hurt
    Calm,             // quiets hostile creatures
    DetectMind,       // shows what a creature is
    PlaceRequest,     // Mark, Recall, Town portal, Recharge wand: the play screen asks where or what
    Enchant,          // the play screen offers an item to enchant
    CreateFood,       // food in the pack
    LevelDrop,        // experience lost down to the level below
    RestoreMana,      // mana + magnitude
    RestoreFullMana,  // mana to the most
    RaiseAttribute,   // one point more of the attribute, for good
    Drink,            // drunkenness
};

// The ways a spell or a used item reaches a target with an effect's action; what a blow passes on
// is the effect's strike.
enum SEffectReach : uint8_t {
    kReachesCastAtPlayer = 1,    // a spell cast at the player
    kReachesCastAtCreature = 2,  // a spell cast at a creature
    kReachesUse = 4,             // an item the player drinks or eats
};

// What an hp effect does to its target. The hp effects serve the living and the unholy ones the
// undead; on the other nature each turns into harm.
enum class SVitalOutcome : uint8_t {
    None,            // not an hp effect
    Heal,            // hp + magnitude
    HealFully,       // hp to the most
    Fortify,         // the most raised for a time
    Harm,            // hp - magnitude
    HarmToOne,       // hp down to 1
    HarmKeepingOne,  // hp - magnitude, never below 1
};

// What a blow of a weapon or a monster passes on of an effect that strikes (source kind on strike).
enum class SStrike : uint8_t { None, Poison, Curse, Paralysis, DrainHp, DrainSp, Disease, LevelDrop };

// What a spell's damage against a creature counts of an effect of magnitude m.
enum class SSpellHarm : uint8_t {
    None,
    Magnitude,      // m
    Vital,          // what the hp effect takes from the creature's nature (VitalOutcome)
    OfMonsterKind,  // m against the monster kind the target names
    OfClass,        // m against the creature class the sub-target names
};

// How much a creature that could cast a spell wants it for an effect of the kind.
enum class SSpellAppeal : uint8_t {
    None,
    Boost,        // a raised skill or attribute: on another, or on itself while it lacks one
    Armour,       // more so while it already has some
    Restore,      // the more it needs healing (VitalOutcome Heal or HealFully on itself)
    Cure,         // only while it suffers what the effect takes away
    Resist,       // while it lacks the resistance
    ClassDamage,  // when the player is of the class the damage strikes
    Attack,
    Paralysis,  // a little less than an attack
};

// What brewing at an Alchemy sets in a potion's effect of the kind.
enum class SBrew : uint8_t {
    Unchanged,
    MagnitudeAndDuration,
    Magnitude,   // and no duration
    Nothing,     // neither magnitude nor duration: the effect does not grow
    Percentage,  // a stored percentage and the duration
};

// What an effect enchanted onto an item costs grows with its basis: the storage (the enchant
// capacity it fills) and the gold it adds to the price are each the basis times a factor.
enum class SPriceBasis : uint8_t {
    None,               // no item can be enchanted with it
    Fixed,              // the factors alone
    Magnitude,          // m
    SizeOfMagnitude,    // |m|
    SquaredMagnitude,   // m x m
    Percent,            // the size of the stored percentage
    Radius,             // 5 x the radius, or 1 without one
    DiseaseStrength,    // the named disease's strength x the stored percentage / 10
    KnownDisease,       // the factors alone, when the named disease exists
    MonsterKindDamage,  // a damage bonus against the named monster kind; the factors are the damage's own
    ClassDamage,        // a damage bonus against a creature class
    Damage,             // a damage bonus against anything
    Spell,              // by the named spell's cost
    SpellResistance,    // by the stored percentage, growing with its square
    SpellBonus,         // the same, dearer
};
struct SPriceFactor {
    int32_t times;
    int32_t over = 1;
    int64_t Of(int64_t basis) const { return basis * times / over; }
};
struct SEnchantPrice {
    SPriceBasis basis = SPriceBasis::None;
    SPriceFactor storage{0};
    SPriceFactor price{0};
};

SEffectAction ActionOf(SEffectType type);
bool Reaches(SEffectType type, SEffectReach way);
SVitalOutcome VitalOutcome(SEffectType type, bool undead);
// The kind whose timed entries a Cure ends; none for the other kinds.
SEffectType CuredKind(SEffectType type);
SStrike StrikeOf(SEffectType type);
SSpellHarm HarmOf(SEffectType type);
SSpellAppeal AppealOf(SEffectType type);
SBrew BrewOf(SEffectType type);
SEnchantPrice PriceOf(SEffectType type);
// What a timed entry the effect leaves is bound to: the sub-target of the kinds that name one by
// it (else 0), and the target name of the kinds that name one by it (else none).
uint8_t BoundSubTarget(const SEffect& effect);
const char* BoundName(const SEffect& effect);

// How a target's hit points are held against the quarter of its most below which a crush may
// finish it: the player's as they are, a creature's as a whole percentage (so 25.9 percent counts
// as 25).
enum class SCrushMeasure : uint8_t { Exact, WholePercent };
// Whether a crush finishes a target at `hp` of `most` hit points: at a quarter or less, when
// Random(100) beats three times its hp percent. Nothing is rolled above a quarter or without a
// generator.
bool CrushFinishes(int32_t hp, int32_t most, SCrushMeasure measure, SRandom* random);
