/*
 * Tests the player's derived values under the base game's rules. These cover attributes under
 * drink and fortify effects, skill values, use counts and raising, hp and mana maxima,
 * resistances, carry weight and trade prices. PlayerRulesTest starts the base game in SetUp, and
 * each test adds timed effects through AddTimedEffect and reads the results. Loops clear effects
 * or messages before each case, because one player serves every case of a loop.
 */
#include <gtest/gtest.h>

#include "data/player/player_fixture.h"
#include "data/spells/spell_schools.h"
#include "data/spells/spell_type.h"

namespace player_attributes_test {

namespace {

constexpr uint32_t kFortifyHpKind = 5;
constexpr uint32_t kFortifyUnholyKind = 8;
constexpr uint32_t kFortifyManaKind = 10;
constexpr uint32_t kResistPoisonKind = 15;
constexpr uint32_t kFeatherKind = 20;
constexpr uint32_t kAlcoholicKind = 57;
const int kSource = 0;

class PlayerRulesTest : public PlayerTest {
protected:
    void SetUp() override { StartBaseGame(); }
};

TEST_F(PlayerRulesTest, drunkennessStrengthensAndClumsies) {
    struct Case {
        int16_t drink;  // stored magnitude: drunkenness + 100
        int32_t strength;
        int32_t dexterity;
        bool heavily;
    };
    // Heavy drinking starts once drunkenness is above twice Endurance 15, so 30 is light and 40
    // heavy; Dexterity is held at 1.
    const Case cases[] = {
        {100, 15, 15, false},  // no drunkenness
        {120, 18, 12, false},  // 20: +3 and -3
        {130, 19, 11, false},  // 30 is not above 2 x 15
        {140, 21, 6, true},    // 40: +6 and -9
        {300, 41, 1, true},    // never below 1
    };
    for (const Case& c : cases) {
        player.ClearEffects();
        player.AddTimedEffect(kFromUsedItem, &kSource, c.drink, 60, kAlcoholicKind, 0, nullptr);
        EXPECT_EQ(player.GetAttribute(1), c.strength) << c.drink;
        EXPECT_EQ(player.GetAttribute(2), c.dexterity) << c.drink;
        EXPECT_EQ(player.IsHeavilyDrunk(), c.heavily) << c.drink;
        bool changed = false;
        uint32_t base = 0;
        // With false as the last argument the drink is left out, giving 15, unchanged, with base
        // 15.
        EXPECT_EQ(player.GetAttribute(2, changed, base, false), 15) << c.drink;
        EXPECT_FALSE(changed);
        EXPECT_EQ(base, 15u);
    }
}

TEST_F(PlayerRulesTest, fortifiedEnduranceSobersTheHeavyDrinker) {
    player.AddTimedEffect(kFromUsedItem, &kSource, 140, 60, kAlcoholicKind, 0, nullptr);
    player.AddTimedEffect(kFromSpell, &kSource, 10, 60, kEffectFortifyAttribute, 3, nullptr);
    // Endurance 25 raises the threshold to 50, so drunkenness 40 is no longer heavy.
    EXPECT_FALSE(player.IsHeavilyDrunk());
    bool changed = false;
    uint32_t base = 0;
    EXPECT_EQ(player.GetAttribute(3, changed, base, false), 25);
    EXPECT_TRUE(changed);
    // Attribute 9 is expected to read 0.
    EXPECT_EQ(player.GetAttribute(9), 0);
}

TEST_F(PlayerRulesTest, attributeChangesAreBoundedAndAnnounced) {
    struct Case {
        uint16_t value;
        int32_t delta;
        uint32_t result;
        const char* message;  // null for none
    };
    // The expected results keep each change within 10 and Strength at least 1, and the message
    // gives the change actually made: 3 minus 5 stops at 1 and reports 2. A change of nothing is
    // silent.
    const Case cases[] = {
        {1, -5, 1, nullptr},
        {15, 15, 25, "Your Strength has been increased by 10."},
        {15, -20, 5, "Your Strength has been decreased by 10."},
        {3, -5, 1, "Your Strength has been decreased by 2."},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        player.SetBaseAttribute(1, c.value);
        player.AddAttributeValue("str", c.delta, true);
        EXPECT_EQ(player.BaseAttribute(1), c.result) << c.value << " " << c.delta;
        if (c.message)
            EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(PlayerRulesTest, theExcludedSkillOfTheRaceStaysZero) {
    struct Case {
        uint32_t race;
        uint32_t excluded;
    };
    for (const Case& c : {Case{1, 8}, Case{2, 12}}) {
        // Race 1 excludes skill 8 and race 2 excludes skill 12: uses are not counted, points are
        // not added and raising is refused.
        player.SetRace(c.race);
        player.CountSkillUse(c.excluded);
        player.AddSkillValue(c.excluded, 5, false);
        EXPECT_EQ(player.GetSkillValue(c.excluded), 0);
        EXPECT_EQ(player.UseCount(c.excluded), 0u);
        EXPECT_FALSE(player.CanRaiseSkill(c.excluded));
    }
    // Skill 21 is expected to read 0 as well.
    EXPECT_EQ(player.GetSkillValue(21), 0);
}

TEST_F(PlayerRulesTest, skillValuesAddTheirFortifyEffects) {
    player.AddTimedEffect(kFromSpell, &kSource, 7, 60, kEffectFortifySkill, 15, nullptr);
    int32_t bonus = 0;
    int32_t base = 0;
    // The total of 17 is base 10 plus the fortify 7, and SkillValue gives the base alone.
    EXPECT_EQ(player.GetSkillTotal(15, bonus, base), 17);
    EXPECT_EQ(bonus, 7);
    EXPECT_EQ(base, 10);
    EXPECT_EQ(player.SkillValue(15), 10);
    EXPECT_EQ(player.GetSkillByName("mercantile"), 15);
    // Names are matched with or without base_ and around spaces, and unmatched ones are skipped;
    // fortified mercantile at 17 is highest.
    EXPECT_STREQ(player.GetHighestSkill("base_block, Stealth,mercantile,nothing"), "base_mercantile");
    EXPECT_STREQ(player.GetHighestSkill("nothing"), "");
}

TEST_F(PlayerRulesTest, aSpellsCostCountsTheFortifySkillOnce) {
    SSpellSchools schools;
    schools.Init();
    SSpellType spell;
    spell.m_school = kSchoolAttack;
    spell.m_baseCost = 10;
    spell.m_costPercent = 100;
    player.AddTimedEffect(kFromSpell, &kSource, 5, 60, kEffectFortifySkill, schools.Skill(kSchoolAttack), nullptr);
    // Cost 10 at 100 percent, with the attack skill fortified by 5, is expected to come to 25.
    EXPECT_EQ(spell.GetCost(schools, player), 25);
}

TEST_F(PlayerRulesTest, useCountersStopAt255) {
    for (int i = 0; i < 300; ++i) player.CountSkillUse(4);
    // Counters saturate at 255 rather than wrapping.
    EXPECT_EQ(player.UseCount(4), 255u);
}

TEST_F(PlayerRulesTest, theMostUsedSkillsRiseAndTiesFavourTheLowerId) {
    const std::pair<uint32_t, int> uses[] = {{9, 2}, {5, 2}, {3, 2}, {1, 1}, {18, 4}, {2, 9}};
    for (auto [skill, count] : uses)
        for (int i = 0; i < count; ++i) player.CountSkillUse(skill);
    // Light Weapon is governed by Dexterity 15 and cannot pass 30.
    player.SetBaseSkill(2, 30);
    uint32_t first = 0, second = 0, third = 0;
    // Skill 2, the most used, is already at its limit and passed over. Skill 18 leads with 4 uses,
    // and of the three skills at 2 uses the lower ids 3 and 5 win over 9.
    player.ImproveMostUsedSkills(first, second, third);
    EXPECT_EQ(first, 18u);
    EXPECT_EQ(second, 3u);
    EXPECT_EQ(third, 5u);
    // Skill 18 rises to 11 and its counter resets, while 9 keeps its 2 uses.
    EXPECT_EQ(player.SkillValue(18), 11);
    EXPECT_EQ(player.UseCount(18), 0u);
    EXPECT_EQ(player.UseCount(9), 2u);
    EXPECT_EQ(player.SkillValue(2), 30);
}

TEST_F(PlayerRulesTest, raisingSpendsPointsByMajorSkill) {
    player.AddXp(400, false);
    // Skill 3 costs 1 point and skill 13 costs 2, leaving 7 of the points that 400 xp gave.
    EXPECT_EQ(player.RaiseSkill(3), 1u);
    EXPECT_EQ(player.RaiseSkill(13), 2u);
    EXPECT_EQ(player.SkillPoints(), 7u);
    EXPECT_EQ(player.SkillAllowance(3), 1u);
    player.RaiseAttribute(4);
    EXPECT_EQ(player.BaseAttribute(4), 16u);
    // Raising attribute 4 from 15 to 16 leaves 4 attribute points.
    EXPECT_EQ(player.AttributePoints(), 4u);
    EXPECT_EQ(player.AttributeAllowance(4), 1u);
}

TEST_F(PlayerRulesTest, maximaFollowEnduranceIntelligenceAndTheRightFortify) {
    player.AddTimedEffect(kFromSpell, &kSource, 10, 60, kFortifyHpKind, 0, nullptr);
    player.AddTimedEffect(kFromSpell, &kSource, 20, 60, kFortifyUnholyKind, 0, nullptr);
    player.AddTimedEffect(kFromSpell, &kSource, 5, 60, kFortifyManaKind, 0, nullptr);
    bool changed = false;
    // Without a race, the maximum is 60 plus the hp fortify of 10, and the unholy 20 is not
    // counted.
    EXPECT_EQ(player.GetMaxHpForDisplay(changed), 70);
    EXPECT_TRUE(changed);
    player.SetRace(1);
    // With race 1, 80 matches 60 plus the unholy 20 instead of the hp 10; the mana display is 75
    // plus 5.
    EXPECT_EQ(player.GetMaxHp(), 80);
    EXPECT_EQ(player.GetMaxManaForDisplay(changed), 80);
    player.ClearEffects();
    EXPECT_EQ(player.GetMaxMana(), 75);
    EXPECT_EQ(player.GetMaxManaForDisplay(changed), 75);
    EXPECT_FALSE(changed);
}

TEST_F(PlayerRulesTest, hpChangesStayWithinZeroAndTheMaximum) {
    struct Case {
        int32_t hp;
        int32_t delta;
        int32_t result;
        const char* message;
    };
    // Maximum 60 (Endurance 15).
    const Case cases[] = {
        {50, -70, 0, "Your hp has been decreased by 50."}, {50, -20, 30, "Your hp has been decreased by 20."},
        {50, 20, 60, "Your hp has been increased by 10."}, {60, 5, 60, "Your hp has been increased by 5."},
        {70, 5, 70, "Your hp has been increased by 5."},
    };
    // Falling below 0 stops at 0, and rising past 60 stops there, with messages giving the change
    // made. Starting at 60 or above, hp is left as it is and the message gives the full 5.
    for (const Case& c : cases) {
        messages.shown.clear();
        player.SetHp(c.hp, false);
        player.ChangeHp(c.delta, true);
        EXPECT_EQ(player.Hp(), c.result) << c.hp << " " << c.delta;
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
        // The bar is hp as a percent of 60, capped at 100, so 70 still shows 100.
        EXPECT_EQ(screen.hpBar, std::min(c.result * 100 / 60, 100));
    }
    player.SetMana(10, false);
    // Mana likewise stops at 0.
    player.ChangeMana(-30, false);
    EXPECT_EQ(player.Mana(), 0);
    player.RestoreFullMana(true);
    EXPECT_EQ(player.Mana(), 75);
    EXPECT_EQ(screen.manaBar, 100);
    EXPECT_EQ(messages.shown.back(), "Your full mana has been restored.");
}

TEST_F(PlayerRulesTest, resistancesFoldTheirEffectsAndStopAt100) {
    EXPECT_EQ(player.GetPoisonResistance(), 7);
    player.AddTimedEffect(kFromSpell, &kSource, 130, 60, kResistPoisonKind, 0, nullptr);
    bool changed = false;
    int32_t base = 0;
    // 130 folds to 30 on top of the base 7.
    EXPECT_EQ(player.GetPoisonResistance(changed, base), 37);
    EXPECT_TRUE(changed);
    EXPECT_EQ(base, 7);
    player.AddTimedEffect(kFromSpell, nullptr, 190, 60, kResistPoisonKind, 0, nullptr);
    // The second entry, 190, folds to 90, and 7 + 30 + 90 = 127 is held at 100; its null source
    // keeps it apart from the first entry.
    EXPECT_EQ(player.GetPoisonResistance(), 100);
    EXPECT_EQ(player.GetParalysisResistance(), 9);
    EXPECT_EQ(player.GetMagicResistance(), 7);
    player.AddTimedEffect(kFromSpell, nullptr, 150, 60, 17, 0, "base_plague");
    // 150 folds to 50 and counts only for the disease it names.
    EXPECT_EQ(player.GetDiseaseResistanceFor("base_plague"), 57);
    EXPECT_EQ(player.GetDiseaseResistanceFor("base_rot"), 7);
}

TEST_F(PlayerRulesTest, carryWeightCountsFeather) {
    EXPECT_EQ(player.GetMaxCarryWeight(), 16500);
    player.AddTimedEffect(kFromSpell, &kSource, 20, 60, kFeatherKind, 0, nullptr);
    // 20 points of feather add 2000 to the maximum weight.
    EXPECT_EQ(player.GetMaxCarryWeight(), 18500);
}

TEST_F(PlayerRulesTest, pricesMoveByTradeSkillsAndNeverWrap) {
    struct Case {
        int32_t mercantileFortify;
        uint32_t price;
        bool lower;
        uint32_t result;
    };
    // Persuade 10, Mercantile 10, Personality 15: 5 percent.
    const Case cases[] = {
        {0, 1000, true, 950},     {0, 1000, false, 1050}, {0, 4290000000u, false, UINT32_MAX},
        {-400, 1000, false, 0},  // -108 percent
        {-400, 1000, true, 2080},
    };
    for (const Case& c : cases) {
        player.ClearEffects();
        if (c.mercantileFortify)
            player.AddTimedEffect(kFromSpell, &kSource, c.mercantileFortify, 60, kEffectFortifySkill, 15, nullptr);
        // 4,290,000,000 raised by 5 percent exceeds 32 bits and is held at UINT32_MAX. With
        // Mercantile fortified by -400 the rate is -108 percent, so raising 1000 gives 0 rather
        // than a negative price, and lowering it gives 1000 plus 1080.
        EXPECT_EQ(player.AdjustPrice(c.price, c.lower), c.result) << c.mercantileFortify << " " << c.price;
    }
}

}  // namespace

}  // namespace player_attributes_test
