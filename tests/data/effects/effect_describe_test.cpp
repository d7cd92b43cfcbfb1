// The texts of effects on every kind of holder, and of effect lists, diseases and abilities.
#include <gtest/gtest.h>

#include <string>

#include "data/effects/ability.h"
#include "data/effects/disease.h"
#include "data/effects/effect.h"
#include "data/effects/effect_list.h"
#include "engine/draw/digit_glyphs.h"
#include "support/effect_world.h"

namespace effect_describe_test {

namespace {

// One row of the golden table, in aggregate order: type, base magnitude, magnitude per level, base
// duration, radius, sub-target, target name and duration per level. Fields a row leaves out stay 0
// or empty. The spell rows expect the level to scale in hundredths. For example, {1, 5, 20, 10, 0,
// 1} at level 50 reads 5 + 20 × 50 / 100 = 15, and paralyze lasts 2 + 100 × 1 / 100 = 3 turns. The
// potion rows keep the base numbers, so healPotion at level 20 still heals 10.
struct Entry {
    uint8_t type;
    int16_t m0 = 0;
    int16_t perLevel = 0;
    int16_t d0 = 0;
    uint8_t radius = 0;
    uint8_t subTarget = 0;
    const char* target = "";
    int16_t durationPerLevel = 0;
};

// Copies every Entry field onto a fresh SEffect. The target is stored as text and the shown name
// is looked up from it, so an unknown target such as "Pox" or "Troll" leaves a gap in the expected
// text.
SEffect makeEntry(const Entry& e) {
    SEffect effect;
    effect.m_type = e.type;
    effect.m_baseMagnitude = e.m0;
    effect.m_magnitudePerLevel = e.perLevel;
    effect.m_baseDuration = e.d0;
    effect.m_durationPerLevel = e.durationPerLevel;
    effect.m_radius = e.radius;
    effect.m_subTarget = e.subTarget;
    effect.m_target.Assign(e.target);
    return effect;
}

// Selects the two trailing booleans of Describe: kShort sets only the short one, kCompact only the
// compact one, and kPlain neither. No row sets both.
enum Flags { kPlain, kShort, kCompact };

// One golden row. level is the caster's level for spells and the charges left for wands (kFullWand
// for a full one); in the potion, ingredient and worn rows it does not change the text. An empty
// text means the effect has nothing to show on that holder.
struct TextCase {
    const char* name;
    Entry entry;
    SEffectContext context;
    int32_t level;
    Flags flags;
    const char* text;
};

// clang-format off
const TextCase kTextCases[] = {
    // Worn: signed magnitudes with the target's name.
    {"skillOnRing", {1, 5, 0, 0, 0, 1}, kContextAccessory, 0, kPlain, "+5 Block"},
    {"skillOnBow", {1, -2, 0, 0, 0, 7}, kContextBow, 0, kPlain, "-2 Accuracy"},
    {"skillOnAbility", {1, 5, 0, 0, 0, 3}, kContextAbility, 0, kPlain, "+5 Heavy Weapon"},
    {"skillOnAbilityShort", {1, 5, 0, 0, 0, 3}, kContextAbility, 0, kShort, "+5 Heavy Weap"},
    {"skillOnAbilityCompact", {1, 5, 0, 0, 0, 3}, kContextAbility, 0, kCompact, "+5 Heavy W"},
    {"unknownSkillOnRing", {1, 5, 0, 0, 0, 30}, kContextAccessory, 0, kPlain, "+5 "},
    {"attributeOnArmour", {2, 3, 0, 0, 0, 1}, kContextArmour, 0, kPlain, "+3 Str"},
    {"attributeSixGivesNothing", {2, 3, 0, 0, 0, 6}, kContextArmour, 0, kPlain, ""},
    {"hpOnBow", {5, -4}, kContextBow, 0, kPlain, "-4 HP"},
    {"unholyOnStaff", {8, 6}, kContextMagicStaff, 0, kPlain, "+6 unholy HP"},
    {"manaOnDisease", {10, 5}, kContextDisease, 0, kPlain, "+5 SP"},
    {"armourClassOnWeapon", {11, 2}, kContextWeapon, 0, kPlain, "+2 AC"},
    {"featherOnArmour", {20, 3}, kContextArmour, 0, kPlain, "Feather +3"},
    {"outfitOnBow", {58, 2}, kContextBow, 0, kPlain, "+2 outfit pts"},
    {"bookTeachesSkill", {1, 2, 0, 0, 0, 16}, kContextBook, 0, kPlain, "Teaches Alchemy (+2)"},
    // Spells: the magnitude and duration at the caster's level, with the sign as a word.
    {"skillSpellAtLevel50", {1, 5, 20, 10, 0, 1}, kContextSpell, 50, kPlain, "Fortifies Block by 15, for 10 turns"},
    {"skillSpellWeakens", {1, -3, 0, 1, 0, 1}, kContextSpell, 0, kPlain, "Weakens Block by 3, for 1 turn"},
    {"attributeSpell", {2, 2, 100, 4, 0, 5}, kContextSpell, 3, kPlain, "Fortifies Per by 5, for 4 turns"},
    {"healSpell", {3, 10, 100}, kContextSpell, 20, kPlain, "Heals 30 hp"},
    {"fullHealSpell", {4}, kContextSpell, 0, kPlain, "Restores full health"},
    // The kinds whose one text is a column of the types table, on the holders that show it and one that does not.
    {"curePoisonPotion", {12}, kContextPotion, 0, kPlain, "Cures poison"},
    {"cureParalysisSpell", {13}, kContextSpell, 0, kPlain, "Cures paralysis"},
    {"cureParalysisOnArmour", {13}, kContextArmour, 0, kPlain, ""},
    {"removeCurseSpell", {21}, kContextSpell, 0, kPlain, "Removes curse"},
    {"removeCurseOnPotion", {21}, kContextPotion, 0, kPlain, ""},
    {"detectMindSpell", {43}, kContextSpell, 0, kPlain, "Detects mind"},
    {"markSpell", {46}, kContextSpell, 0, kPlain, "Marks location"},
    {"recallSpell", {47}, kContextSpell, 0, kPlain, "Recalls location"},
    {"townPortalSpell", {48}, kContextSpell, 0, kPlain, "Town portal"},
    {"createFoodSpell", {52}, kContextSpell, 0, kPlain, "Creates food"},
    {"fullManaOnSpell", {55}, kContextSpell, 0, kPlain, ""},
    {"immunityOnPotion", {39, 0, 0, 3}, kContextPotion, 0, kPlain, ""},
    {"secondEnchantNumber", {51}, kContextSpell, 4, kPlain, "Enchants an item up to 12 storage."},
    {"hpSpell", {5, 10, 0, 3}, kContextSpell, 0, kPlain, "Fortifies hp by 10, for 3 turns"},
    {"unholySpell", {6, 4, 100}, kContextSpell, 2, kPlain, "Restores unholy 6 hp"},
    {"fullUnholySpell", {7}, kContextSpell, 0, kPlain, "Restores full unholy hp"},
    {"manaSpellHasNoText", {10, 5, 0, 2}, kContextSpell, 0, kPlain, ""},
    {"armourClassSpell", {11, 2, 0, 5}, kContextSpell, 0, kPlain, "Fortifies AC by 2, for 5 turns"},
    {"cureDiseaseSpell", {14, 0, 0, 0, 0, 0, "Plague"}, kContextSpell, 0, kPlain, "Cures Plague disease"},
    {"cureUnknownDisease", {14, 0, 0, 0, 0, 0, "Pox"}, kContextSpell, 0, kPlain, "Cures  disease"},
    {"featherSpellBurdens", {20, -1, 0, 2}, kContextSpell, 0, kPlain, "Burdens encumbrances by 1 pt, for 2 turns"},
    {"curseSpellInRadius", {27, 0, 0, 1, 2}, kContextSpell, 0, kPlain, "Curses for 1 turn, in 2 radius"},
    {"paralyzeSpell", {28, 0, 0, 2, 0, 0, "", 100}, kContextSpell, 1, kPlain, "Paralyzes for 3 turns"},
    {"drainManaSpell", {30, 6}, kContextSpell, 0, kPlain, "Drains 6 mana"},
    {"meleeSpell", {38, 10, 0, 2}, kContextSpell, 0, kPlain, "Fortifies melee 10%, for 2 turns"},
    {"immunitySpell", {39, 0, 0, 3}, kContextSpell, 0, kPlain, "Magic immunity for 3 turns"},
    {"crushSpell", {40, 12, 0, 0, 1}, kContextSpell, 0, kPlain, "Crushes by 12 damage, in 1 radius"},
    {"calmSpell", {41, 40}, kContextSpell, 0, kPlain, "Calms at chance 40%"},
    {"disarmOnePoint", {44, 1}, kContextSpell, 0, kPlain, "Disarms traps by 1 pt"},
    {"unlockPoints", {45, 20}, kContextSpell, 0, kPlain, "Unlocks things by 20 pts"},
    {"rechargeByLevel", {49}, kContextSpell, 30, kPlain, "Recharges a wand up to 90 storage."},
    {"enchantByLevel", {50}, kContextSpell, 10, kPlain, "Enchants an item up to 30 storage."},
    {"levelDropSpell", {53, 0, 0, 0, 3}, kContextSpell, 0, kPlain, "Level drop, in 3 radius"},
    {"infectSpellInRadius", {32, 0, 0, 0, 2, 0, "Plague"}, kContextSpell, 0, kPlain,
     "Infects Plague disease, in 2 radius"},
    // Potions: the base numbers.
    {"healPotion", {3, 10, 100}, kContextPotion, 20, kPlain, "Heals 10 hp"},
    {"attributePotionWeakens", {2, -2, 0, 4, 0, 1}, kContextPotion, 0, kPlain, "Weakens Str by 2 for 4 turns"},
    {"hpPotionOfZeroWeakens", {5, 0, 0, 2}, kContextPotion, 0, kPlain, "Weakens hp by 0 for 2 turns"},
    {"hpPotionBelowZero", {5, -5, 0, 2}, kContextPotion, 0, kPlain, "Weakens hp by 5 for 2 turns"},
    {"manaPotionHasAComma", {10, 5, 0, 1}, kContextPotion, 0, kPlain, "Fortifies mana by 5, for 1 turn"},
    {"manaRestorePotion", {9, 25}, kContextPotion, 0, kPlain, "Restores 25 mana"},
    {"unholyPotion", {6, 4}, kContextPotion, 0, kPlain, "Restores 4 unholy hp"},
    {"featherPotion", {20, 5, 0, 1}, kContextPotion, 0, kPlain, "Lightens encumbrances by 5 pts for 1 turn"},
    {"poisonPotion", {26, 4}, kContextPotion, 0, kPlain, "Poisons 4 hp"},
    {"magicPotion", {36, 115, 0, 2}, kContextPotion, 0, kPlain, "Fortifies magic by 15% for 2 turns"},
    {"permanentAttribute", {56, 1, 0, 0, 0, 2}, kContextPotion, 0, kPlain, "Permanently fortifies Dexterity by +1"},
    {"permanentAttributeZero", {56, 1, 0, 0, 0, 0}, kContextPotion, 0, kPlain, ""},
    {"alcoholicPotion", {57, 130}, kContextPotion, 0, kPlain, "Alcoholic 30%"},
    {"fullManaPotion", {55}, kContextPotion, 0, kPlain, "Restores full mana"},
    {"dispelPotion", {19}, kContextPotion, 0, kPlain, "Dispels magic effects"},
    // Ingredients: the kind of effect only.
    {"healIngredient", {3, 10}, kContextIngredient, 0, kPlain, "Restore health"},
    {"attributeIngredient", {2, 3, 0, 0, 0, 4}, kContextIngredient, 0, kPlain, "Fortify Int"},
    {"poisonIngredient", {26, 3}, kContextIngredient, 0, kPlain, "Poison"},
    {"diseaseIngredient", {17, 120, 0, 0, 0, 0, "Plague"}, kContextIngredient, 0, kPlain, "Resist Plague"},
    {"meleeIngredient", {38, 110}, kContextIngredient, 0, kPlain, "Fortify Melee"},
    // Resistances: stored offset by 100 everywhere but on spells.
    {"poisonOnArmour", {15, 150}, kContextArmour, 0, kPlain, "+50% Poison resistance"},
    {"poisonBelowHundred", {15, 50}, kContextArmour, 0, kPlain, "-50% Poison resistance"},
    {"poisonFarBelow", {15, -150}, kContextArmour, 0, kPlain, "-50% Poison resistance"},
    {"poisonAtMinusHundred", {15, -100}, kContextArmour, 0, kPlain, "-200% Poison resistance"},
    {"poisonShortLabel", {15, 150}, kContextArmour, 0, kShort, "+50% Poison res."},
    {"poisonOnMonster", {15, 110}, kContextMonster, 0, kPlain, "+10% Poison resistance"},
    {"poisonSpellEndsWithStop", {15, 20, 0, 3}, kContextSpell, 0, kPlain,
     "Fortifies poison resistance by 20%, for 3 turns."},
    {"poisonPotion", {15, 130, 0, 5}, kContextPotion, 0, kPlain, "Fortifies poison resistance by 30% for 5 turns"},
    {"poisonPotionWeakens", {15, 80, 0, 1}, kContextPotion, 0, kPlain, "Weakens poison resistance by 20% for 1 turn"},
    {"paralysisOnStaff", {16, 140}, kContextMagicStaff, 0, kPlain, "+40% Paralysis resistance"},
    {"paralysisSpell", {16, 15, 0, 2}, kContextSpell, 0, kPlain, "Fortifies paralysis resistance by 15%, for 2 turns"},
    {"diseaseOnAccessory", {17, 125, 0, 0, 0, 0, "Plague"}, kContextAccessory, 0, kPlain, "+25% Plague resistance"},
    {"diseaseNotOnMonster", {17, 125, 0, 0, 0, 0, "Plague"}, kContextMonster, 0, kPlain, ""},
    {"diseaseSpell", {17, 30, 0, 2, 0, 0, "Plague"}, kContextSpell, 0, kPlain,
     "Fortifies Plague resistance by 30%, for 2 turns"},
    {"normalWeaponsOnMonster", {18, 160}, kContextMonster, 0, kPlain, "+60% normal weapon resistance"},
    {"magicSpellWeakens", {22, -10, 0, 2}, kContextSpell, 0, kPlain, "Weakens magic resistance by 10%, for 2 turns"},
    {"magicOnAbility", {22, 105}, kContextAbility, 0, kShort, "+5% Magic res."},
    {"diseasesOnMonster", {33, 110}, kContextMonster, 0, kPlain, "+10% diseases resistance"},
    {"diseasesOnArmour", {33, 110}, kContextArmour, 0, kPlain, "+10% Disease resistance"},
    {"diseasesNotOnWeapon", {33, 110}, kContextWeapon, 0, kPlain, ""},
    {"resistSpellOnMonster", {34, 120, 0, 0, 0, 0, "base_fireball"}, kContextMonster, 0, kPlain, "resist Fireball +20%"},
    {"resistSpellOnRing", {34, 120, 0, 0, 0, 0, "base_fireball"}, kContextAccessory, 0, kPlain,
     "+20% Fireball resistance"},
    {"fortifySpellOnDisease", {35, 90, 0, 0, 0, 0, "base_fireball"}, kContextDisease, 0, kPlain,
     "Fortify Fireball -10%"},
    {"magicOnStaff", {36, 115}, kContextMagicStaff, 0, kPlain, "Fortify Magic +15%"},
    {"meleeOnMonster", {38, 125}, kContextMonster, 0, kPlain, "Fortify Melee +25%"},
    {"infectOnMonster", {32, 130, 0, 0, 0, 0, "Plague"}, kContextMonster, 0, kPlain,
     "Infects Plague disease at 30% chance"},
    {"infectOnArrow", {32, 130, 0, 0, 0, 0, "Plague"}, kContextThrown, 0, kPlain, "Infects Plague disease"},
    {"levelDropOnMonster", {53, 15}, kContextMonster, 0, kPlain, "Level drop at 15% chance"},
    // Damage: plain points within +-100 on weapons, per cent beyond.
    {"damagePoints", {23, 5, 0, 0, 0, 0, "Goblin"}, kContextWeapon, 0, kPlain, "+5 damage to Goblin"},
    {"damageAtHundred", {23, 100, 0, 0, 0, 0, "Goblin"}, kContextWeapon, 0, kPlain, "+100 damage to Goblin"},
    {"damageAtMinusHundred", {23, -100, 0, 0, 0, 0, "Goblin"}, kContextWeapon, 0, kPlain, "-100 damage to Goblin"},
    {"damagePercent", {23, 150, 0, 0, 0, 0, "Goblin"}, kContextWeapon, 0, kPlain, "+50% damage to Goblin"},
    {"damagePercentJustAbove", {23, 101, 0, 0, 0, 0, "Goblin"}, kContextThrown, 0, kPlain, "+1% damage to Goblin"},
    {"damagePercentBelow", {23, -150, 0, 0, 0, 0, "Goblin"}, kContextWeapon, 0, kPlain, "-50% damage to Goblin"},
    {"damageUnknownKind", {23, 5, 0, 0, 0, 0, "Troll"}, kContextWeapon, 0, kPlain, "+5 damage to "},
    {"damageSpell", {23, 10, 0, 0, 2, 0, "Goblin"}, kContextSpell, 0, kPlain, "Damages Goblin by 10, in 2 radius"},
    {"damageClassOnArrow", {24, -7, 0, 0, 0, 3}, kContextThrown, 0, kPlain, "-7 damage to undeads"},
    {"damageClassSpell", {24, 8, 100, 0, 0, 1}, kContextSpell, 2, kPlain, "Damages humanoids by 10"},
    {"damageAllOnWeapon", {25, 3}, kContextWeapon, 0, kPlain, "+3 damage"},
    {"damageAllPercent", {25, 130}, kContextWeapon, 0, kPlain, "+30% damage"},
    {"damageAllSpell", {25, 8}, kContextSpell, 0, kPlain, "Applies 8 damage"},
    {"damageNotOnArmour", {25, 8}, kContextArmour, 0, kPlain, ""},
    // Strikes.
    {"poisonOnArrow", {26, 3}, kContextThrown, 0, kPlain, "Poisons opponents"},
    {"poisonSpell", {26, 4, 0, 0, 1}, kContextSpell, 0, kPlain, "Poisons by 4 hp, in 1 radius"},
    {"curseOnMonster", {27}, kContextMonster, 0, kPlain, "Curses opponents"},
    {"paralyzeOnStaff", {28}, kContextMagicStaff, 0, kPlain, "Paralyzes opponents"},
    {"drainOnStaff", {29}, kContextMagicStaff, 0, kPlain, "Drains hp"},
    {"drainNotOnArrow", {29}, kContextThrown, 0, kPlain, ""},
    // Cast spell: knowledge, abilities, spellbooks.
    {"spellOnMonster", {31, 0, 0, 0, 0, 0, "base_fireball"}, kContextMonster, 0, kPlain, "Fireball knowledge"},
    {"spellOnAbility", {31, 0, 0, 0, 0, 0, "base_fireball"}, kContextAbility, 0, kPlain, "Fireball spell"},
    {"spellOnAbilityShort", {31, 0, 0, 0, 0, 0, "base_fireball"}, kContextAbility, 0, kShort, "Fireball"},
    {"spellbook", {31, 0, 0, 0, 0, 0, "base_recall"}, kContextSpellbook, 0, kPlain, "Teaches Recall"},
    {"unknownSpell", {31, 0, 0, 0, 0, 0, "base_nothing"}, kContextSpellbook, 0, kPlain, ""},
    // Scrolls: scaled spells name the skill level the scroll casts at.
    {"scrollUnscaled", {31, 0, 40, 0, 0, 0, "base_recall"}, kContextScroll, 0, kPlain, "Casts Recall"},
    {"scrollUnscaledCompact", {31, 0, 40, 0, 0, 0, "base_recall"}, kContextScroll, 0, kCompact, "Recall"},
    {"scrollScaled", {31, 0, 40, 0, 0, 0, "base_fireball"}, kContextScroll, 0, kPlain,
     "Casts Fireball at skill level 40"},
    {"scrollScaledShort", {31, 0, 40, 0, 0, 0, "base_fireball"}, kContextScroll, 0, kShort,
     "Casts Fireball (skill: 40)"},
    {"scrollScaledCompact", {31, 0, 40, 0, 0, 0, "base_fireball"}, kContextScroll, 0, kCompact, "Fireball (sk: 40)"},
    // Wands: full, fuller than full, partial, one charge left, a full wand of one charge.
    {"wandFull", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, kFullWand, kPlain, "Casts Recall (10 charges)"},
    {"wandFullShort", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, kFullWand, kShort, "Recall (10 charges)"},
    {"wandAtItsFullCount", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, 10, kPlain, "Casts Recall (10 charges)"},
    {"wandAboveFull", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, 12, kPlain, "Casts Recall (12 charges)"},
    {"wandPartial", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, 5, kPlain,
     "Casts Recall (5 out of 10 charges)"},
    {"wandPartialShort", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, 5, kShort, "Recall (5/10 charges)"},
    {"wandLastCharge", {31, 10, 0, 0, 0, 0, "base_recall"}, kContextWand, 1, kPlain,
     "Casts Recall (1 out of 10 charge)"},
    {"wandOfOneCharge", {31, 1, 0, 0, 0, 0, "base_recall"}, kContextWand, kFullWand, kPlain,
     "Casts Recall (1 charge)"},
    {"wandScaledFull", {31, 10, 30, 0, 0, 0, "base_fireball"}, kContextWand, kFullWand, kPlain,
     "Casts Fireball at skill level 30 (10 charges)"},
    {"wandScaledFullShort", {31, 10, 30, 0, 0, 0, "base_fireball"}, kContextWand, kFullWand, kShort,
     "Fireball (skill: 30) (10 charges)"},
    {"wandScaledPartial", {31, 10, 30, 0, 0, 0, "base_fireball"}, kContextWand, 3, kPlain,
     "Casts Fireball at skill level 30 (3 out of 10 charges)"},
    {"wandScaledPartialShort", {31, 10, 30, 0, 0, 0, "base_fireball"}, kContextWand, 3, kShort,
     "Fireball (skill: 30) (3/10 charges)"},
    // Types and holders without a text.
    {"typeNone", {0, 5}, kContextArmour, 0, kPlain, ""},
    {"typePastTheLast", {kEffectTypeCount, 5}, kContextSpell, 0, kPlain, ""},
    {"createWall", {37, 5}, kContextSpell, 0, kPlain, ""},
    {"healOnArmour", {3, 10}, kContextArmour, 0, kPlain, ""},
    {"noContext", {1, 5, 0, 0, 0, 1}, kContextNone, 0, kPlain, ""},
};
// clang-format on

TEST(EffectDescribeTest, goldenTextsOfEveryFormatFamily) {
    // The world is const, so the rows cannot pass state to one another through it. SCOPED_TRACE
    // names the failing row because every row runs inside this one test.
    const EffectWorld world;
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        // The flags become the two booleans Describe takes after the level, with the short one
        // first.
        EXPECT_EQ(world.Describe(makeEntry(c.entry), c.context, c.level, c.flags == kShort, c.flags == kCompact),
                  c.text);
    }
}

// With the lookup tables emptied, skill, attribute and creature-class names come back empty while
// the sign and number stay. A spellbook's spell needs its lookup to show anything at all. These
// calls use the two-argument form of Describe.
TEST(EffectDescribeTest, namesFromMissingTablesAreEmpty) {
    EffectWorld world;
    world.lookups = SEffectLookups{};
    // With the tables present, sub-target 1 reads "+5 Block" (see skillOnRing), so the word drops
    // out only because its table is gone.
    EXPECT_EQ(world.Describe(makeEntry({1, 5, 0, 0, 0, 1}), kContextAccessory), "+5 ");
    // The attribute name "Str" for sub-target 1 disappears in the same way.
    EXPECT_EQ(world.Describe(makeEntry({2, 5, 0, 0, 0, 1}), kContextAccessory), "+5 ");
    // The creature-class name after "damage to" also comes from a table, so class 2 names nothing
    // once the table is gone.
    EXPECT_EQ(world.Describe(makeEntry({24, 5, 0, 0, 0, 2}), kContextWeapon), "+5 damage to ");
    // Unlike the worn kinds, a cast-spell entry whose spell cannot be found writes nothing, not
    // even a prefix, which is also what the unknownSpell row expects.
    EXPECT_EQ(world.Describe(makeEntry({31, 1, 0, 0, 0, 0, "base_recall"}), kContextSpellbook), "");
}

// An ingredient of four effects, whose effects an alchemist learns to tell one by one.
std::unique_ptr<SEffectList> ingredient() {
    // ItemEffect takes the type, the magnitude and, where given, the sub-target. Here that is a
    // heal of 10, a poison of 3, attribute 1 (read as Str) by 3, and a mana restore of 5, in the
    // order the alchemy reveals them.
    return ListOf(ItemEffect(3, 10), ItemEffect(26, 3), ItemEffect(2, 3, 1), ItemEffect(9, 5));
}

// The rows pin thresholds on the sum of skill and fortification. Below 30 only the first effect is
// named, from 30 the second, and from 60 the third; 25 + 5 reaches 30 just as 30 + 0 does. Hidden
// entries print "Unknown effect" and keep their separators, and at every tested level the text
// stops after the third entry.
TEST(EffectListDescribeTest, ingredientsShowWhatTheAlchemyTells) {
    struct Case {
        int32_t skill, fortify;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Restore health\rUnknown effect\rUnknown effect"},
        {29, 0, "Restore health\rUnknown effect\rUnknown effect"},
        {25, 5, "Restore health\rPoison\rUnknown effect"},
        {30, 0, "Restore health\rPoison\rUnknown effect"},
        {59, 0, "Restore health\rPoison\rUnknown effect"},
        {60, 0, "Restore health\rPoison\rFortify Str"},
        {100, 0, "Restore health\rPoison\rFortify Str"},
    };
    EffectWorld world;
    // Built once; only the alchemy level changes between rows.
    const auto list = ingredient();
    for (const Case& c : cases) {
        // Traced by the sum, so the 25 + 5 and 30 + 0 rows share the label 30.
        SCOPED_TRACE(c.skill + c.fortify);
        // SetAlchemy takes the skill and then the fortification; the expected texts follow their
        // sum.
        world.SetAlchemy(c.skill, c.fortify);
        // A fresh SString for each row, because a list's Describe appends to whatever out already
        // holds.
        SString out;
        list->Describe(world.lookups, kContextIngredient, 0, out, false);
        EXPECT_STREQ(out.Text(), c.text);
    }
}

// A list's Describe appends to out rather than replacing it, and every shown entry is followed by
// the separator, the last one included. The separator is ", " when the final argument is true and
// "\r" when it is false.
TEST(EffectListDescribeTest, entriesAreAppendedWithTheLayoutsSeparator) {
    const EffectWorld world;
    // A skill of 5 on sub-target 1, a poison resistance stored as 150 (read as +50%), and a heal.
    const auto list = ListOf(ItemEffect(1, 5, 1), ItemEffect(15, 150), ItemEffect(3, 10));
    SString out("Armour: ");
    list->Describe(world.lookups, kContextArmour, 0, out, true);
    // The heal has no text on armour, yet keeps its place.
    EXPECT_STREQ(out.Text(), "Armour: +5 Block, +50% Poison resistance, ");
    // Cleared so the second layout is checked on its own.
    out.Assign("");
    list->Describe(world.lookups, kContextArmour, 0, out, false);
    EXPECT_STREQ(out.Text(), "+5 Block\r+50% Poison resistance\r");
    out.Assign("");
    // A default-built list has no entries, so nothing is written, not even a separator.
    SEffectList().Describe(world.lookups, kContextArmour, 0, out, false);
    EXPECT_STREQ(out.Text(), "");
}

// On a wand holder the level argument is the charges left. Here 4 against the magnitude of 10
// reads "4 out of 10 charges", the same wording as the wandPartial golden row.
TEST(EffectListDescribeTest, wandEntriesAreDescribedAtTheChargesLeft) {
    const EffectWorld world;
    const auto list = ListOf(ItemEffect(31, 10, 0, "base_recall", kSourceSpellCharge));
    SString out;
    list->Describe(world.lookups, kContextWand, 4, out, true);
    EXPECT_STREQ(out.Text(), "Casts Recall (4 out of 10 charges)");
}

// Runs the plain expected text through the same ToDigitGlyphs conversion, so expectations can be
// written with ordinary digits.
std::string glyphs(const char* text) {
    SString out(text);
    ToDigitGlyphs(out);
    return out.Text();
}

// A disease's or ability's Describe replaces out (the "stale" text is gone) and passes the result
// through the digit-glyph conversion. Entries are joined by "\r" with no separator after the last.
// The resistance stored as 80 reads -20% after the offset of 100.
TEST(EffectRecordDescribeTest, diseasesAndAbilitiesListTheirEffectsInSmallDigits) {
    const EffectWorld world;
    SDisease disease;
    disease.m_effects.Append(ItemEffect(2, -5, 1).release());
    disease.m_effects.Append(ItemEffect(15, 80).release());
    SString out("stale");
    disease.Describe(world.lookups, out);
    EXPECT_EQ(std::string(out.Text()), glyphs("-5 Str\r-20% Poison resistance"));
    // Proves the conversion really changed the digits; without that, the previous check could pass
    // on unconverted text.
    EXPECT_NE(std::string(out.Text()), "-5 Str\r-20% Poison resistance");

    // out still holds the disease's text at this point, so an empty result shows that a record
    // without effects clears out instead of appending nothing.
    SDisease harmless;
    harmless.Describe(world.lookups, out);
    EXPECT_STREQ(out.Text(), "");

    // On an ability the skill entry names Heavy Weapon and the cast-spell entry reads "Fireball
    // spell", matching the golden rows for the ability holder.
    SAbility ability;
    ability.m_effects.Append(ItemEffect(1, 10, 3).release());
    ability.m_effects.Append(ItemEffect(31, 0, 0, "base_fireball", kSourceSpellCharge).release());
    ability.Describe(world.lookups, out);
    EXPECT_EQ(std::string(out.Text()), glyphs("+10 Heavy Weapon\rFireball spell"));
}

// DescribeForRace shows the entries from first up to but not including end, kept within the list.
// An end of 9 on three entries stops at the last, a first of 3 shows nothing, and a first of -4
// starts from the first entry. The screen mode picks the wording: 640x480 is plain, kUnpicked2 and
// 640x240 give "Heavy Weap" and "res.", and kUnpicked5 and 240x240 give "Heavy W".
TEST(EffectRecordDescribeTest, theRaceChoiceShowsARangeWordedForTheScreen) {
    const EffectWorld world;
    SAbility ability;
    // A magnitude of 110 on the resistance reads +10% after the offset of 100.
    ability.m_effects.Append(ItemEffect(22, 110).release());
    ability.m_effects.Append(ItemEffect(1, 10, 3).release());
    ability.m_effects.Append(ItemEffect(31, 0, 0, "base_fireball", kSourceSpellCharge).release());
    struct Case {
        ScreenMode screenMode;
        int first, end;
        const char* text;
    };
    const Case cases[] = {
        {ScreenMode::k640x480, 0, 3, "+10% Magic resistance\r+10 Heavy Weapon\rFireball spell"},
        {ScreenMode::k640x480, 1, 2, "+10 Heavy Weapon"},
        {ScreenMode::k640x480, 2, 9, "Fireball spell"},
        {ScreenMode::k640x480, 3, 9, ""},
        {ScreenMode::k640x480, -4, 1, "+10% Magic resistance"},
        {ScreenMode::kUnpicked2, 0, 3, "+10% Magic res.\r+10 Heavy Weap\rFireball"},
        {ScreenMode::k640x240, 1, 2, "+10 Heavy Weap"},
        {ScreenMode::kUnpicked5, 1, 2, "+10 Heavy W"},
        {ScreenMode::k240x240, 0, 2, "+10% Magic res.\r+10 Heavy W"},
    };
    for (const Case& c : cases) {
        // Traced by the mode's number and the first index, because several rows share a mode.
        SCOPED_TRACE(std::to_string(ScreenModeNumber(c.screenMode)) + " " + std::to_string(c.first));
        // Each row starts from "stale" to show that DescribeForRace replaces out rather than
        // appending to it.
        SString out("stale");
        ability.DescribeForRace(world.lookups, c.screenMode, out, c.first, c.end);
        EXPECT_EQ(std::string(out.Text()), glyphs(c.text));
    }
}

}  // namespace

}  // namespace effect_describe_test
