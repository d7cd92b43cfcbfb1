/*
 * Checks SActiveEffects, the per-type lists of player effects, along with the free functions that
 * map effect kinds to those lists and name them. Each test builds a fresh container and feeds it
 * through Add with an origin, a source pointer, magnitude, minutes, kind, sub-target and optional
 * name. It then reads the results back through List, Total and Has, or advances them with
 * PassTime, Dispel and the removal calls. Sources are told apart by address, so kPotion and
 * kOtherPotion count as separate sources even though both hold 0.
 */
#include "data/player/active_effects.h"

#include <gtest/gtest.h>

#include "data/effects/effect_type.h"

namespace active_effects_test {

namespace {

const int kPotion = 0;
const int kOtherPotion = 0;

// Kinds outside the mapped set, such as 0, 3 and 59, are expected to give kNoPlayerEffect, whose
// name is empty.
TEST(ActiveEffectKindsTest, kindsMapToTheirListsAndOthersToNone) {
    struct Case {
        uint32_t kind;
        SPlayerEffect type;
        const char* name;
    };
    const Case cases[] = {
        {1, kPlayerFortifySkill, "Fortify skill"},
        {5, kPlayerFortifyHp, "Fortify hp"},
        {26, kPlayerPoison, "Poison"},
        {27, kPlayerCurse, "Curse"},
        {28, kPlayerParalysis, "Paralysis"},
        {57, kPlayerAlcoholic, "Alcoholic"},
        {58, kPlayerFortifyOutfit, "Fortify outfit"},
        {3, kNoPlayerEffect, ""},
        {0, kNoPlayerEffect, ""},
        {59, kNoPlayerEffect, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerEffectOfKind(c.kind), c.type) << "kind " << c.kind;
        EXPECT_STREQ(PlayerEffectName(c.type), c.name) << "kind " << c.kind;
    }
    // Type 24 is expected to have an empty name as well.
    EXPECT_STREQ(PlayerEffectName(24), "");
}

TEST(ActiveEffectsTest, theSameCauseIsStrengthenedNotRepeated) {
    SActiveEffects effects;
    // Minutes are stored plus one, so these 10 minutes read back as 11.
    effects.Add(kFromUsedItem, &kPotion, 5, 10, kEffectFortifyAttribute, 1, nullptr);
    // Weaker: unchanged.
    effects.Add(kFromUsedItem, &kPotion, 3, 60, kEffectFortifyAttribute, 1, nullptr);
    ASSERT_EQ(effects.List(kPlayerFortifyAttribute).size(), 1u);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].magnitude, 5);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].duration, 11);
    // Equal and longer: extended.
    effects.Add(kFromUsedItem, &kPotion, 5, 20, kEffectFortifyAttribute, 1, nullptr);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].duration, 21);
    // Equal and shorter: unchanged.
    effects.Add(kFromUsedItem, &kPotion, 5, 4, kEffectFortifyAttribute, 1, nullptr);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].duration, 21);
    // Stronger: both replaced, even with a shorter duration.
    effects.Add(kFromUsedItem, &kPotion, 8, 2, kEffectFortifyAttribute, 1, nullptr);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].magnitude, 8);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].duration, 3);
    // Another attribute or another source is an entry of its own.
    effects.Add(kFromUsedItem, &kPotion, 4, 10, kEffectFortifyAttribute, 2, nullptr);
    effects.Add(kFromUsedItem, &kOtherPotion, 4, 10, kEffectFortifyAttribute, 1, nullptr);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute).size(), 3u);
    // Attribute 1 sums 8 from kPotion and 4 from kOtherPotion into 12; attribute 2 holds only its
    // own 4.
    EXPECT_EQ(effects.Total(kPlayerFortifyAttribute, 1), 12);
    EXPECT_EQ(effects.Total(kPlayerFortifyAttribute, 2), 4);
}

TEST(ActiveEffectsTest, kindsWithoutAListLeaveNoEntry) {
    SActiveEffects effects;
    effects.Add(kFromSpell, &kPotion, 5, 10, 3, 0, nullptr);
    // Kind 3 maps to no list, so every list stays empty.
    for (uint32_t type = 0; type < kPlayerEffectTypes; ++type) EXPECT_TRUE(effects.List(type).empty());
}

TEST(ActiveEffectsTest, aOneMinuteEffectIsStoredAsTwoAndLastsTwoMinutes) {
    SActiveEffects effects;
    effects.Add(kFromUsedItem, &kPotion, 5, 1, kEffectFortifyAttribute, 1, nullptr);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].duration, 2);
    // The stored 2 minus one passed minute leaves 1, so the effect still counts.
    effects.PassTime(1);
    EXPECT_EQ(effects.Total(kPlayerFortifyAttribute, 1), 5);
    effects.PassTime(1);
    EXPECT_TRUE(effects.List(kPlayerFortifyAttribute).empty());
}

TEST(ActiveEffectsTest, longDurationsAreClampedToWhatTheByteHolds) {
    struct Case {
        uint32_t minutes;
        uint8_t stored;
    };
    // Wrapped, 255 would be 0 (for ever) and 300 would be 45.
    const Case cases[] = {{0, 0}, {1, 2}, {253, 254}, {254, 255}, {255, 255}, {300, 255}};
    // Stored is minutes plus one, held at 255, while 0 stays 0.
    for (const Case& c : cases) EXPECT_EQ(SActiveEffect::StoredDuration(c.minutes), c.stored) << c.minutes;

    SActiveEffects effects;
    effects.Add(kFromSpell, &kPotion, 5, 300, kEffectFortifyAttribute, 1, nullptr);
    // 300 minutes store as 255, so 253 minutes leave 2 and two more end the effect.
    effects.PassTime(253);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute).size(), 1u);
    effects.PassTime(2);
    EXPECT_TRUE(effects.List(kPlayerFortifyAttribute).empty());
}

TEST(ActiveEffectsTest, onlyTimedOriginsRunOut) {
    SActiveEffects effects;
    // Each origin gets its own source, indexed by the origin value, so no two entries merge.
    const int sources[kFromMonster + 1] = {};
    for (uint8_t origin = kFromWornItem; origin <= kFromMonster; ++origin)
        effects.Add(origin, &sources[origin], origin, 3, kEffectFortifyAttribute, 1, nullptr);
    // Duration 0 makes this used-item entry permanent, unlike the used-item entry added in the
    // loop.
    effects.Add(kFromUsedItem, &kOtherPotion, 1, 0, kEffectFortifyAttribute, 1, nullptr);
    effects.PassTime(100);
    std::vector<uint8_t> left;
    for (const SActiveEffect& effect : effects.List(kPlayerFortifyAttribute)) left.push_back(effect.origin);
    // The worn, disease and ability entries outlast 100 minutes despite duration 3, and the list
    // keeps insertion order.
    EXPECT_EQ(left, (std::vector<uint8_t>{kFromWornItem, kFromDisease, kFromAbility, kFromUsedItem}));
}

TEST(ActiveEffectsTest, passingTimeReportsAnEndedParalysis) {
    SActiveEffects effects;
    // A null source is accepted; 2 minutes store as 3, so one passed minute leaves the paralysis
    // running.
    effects.Add(kFromMonster, nullptr, 0, 2, kEffectParalyze, 0, nullptr);
    EXPECT_FALSE(effects.PassTime(1));
    // PassTime returns true on the call in which the paralysis runs out.
    EXPECT_TRUE(effects.PassTime(5));
    EXPECT_FALSE(effects.Has(kPlayerParalysis));
}

TEST(ActiveEffectsTest, resistancesFoldStoredPercentages) {
    struct Case {
        int32_t stored;
        int32_t counted;
    };
    // Above 100 only the excess counts and below -100 the value plus 100, so 130 gives 30 and -130
    // gives -30; values within ±100 count as stored.
    const Case cases[] = {{130, 30}, {60, 60}, {100, 100}, {-130, -30}, {-60, -60}, {0, 0}};
    for (const Case& c : cases) {
        SActiveEffects effects;
        effects.Add(kFromSpell, &kPotion, c.stored, 5, kEffectResistPoison, 0, nullptr);
        bool found = false;
        EXPECT_EQ(effects.Total(kPlayerResistPoison, 0, nullptr, &found), c.counted) << c.stored;
        EXPECT_TRUE(found);
    }
}

TEST(ActiveEffectsTest, namedResistancesCountOnlyTheirName) {
    SActiveEffects effects;
    effects.Add(kFromSpell, &kPotion, 120, 5, 17, 0, "base_plague");
    effects.Add(kFromSpell, &kPotion, 110, 5, 17, 0, "base_rot");
    bool found = false;
    // 120 folds to 20, and the entry named base_rot is left out of this total.
    EXPECT_EQ(effects.Total(kPlayerResistDisease, 0, "base_plague", &found), 20);
    EXPECT_TRUE(found);
    // found was true from the call before, so Total must clear it when no entry carries the name.
    EXPECT_EQ(effects.Total(kPlayerResistDisease, 0, "base_fever", &found), 0);
    EXPECT_FALSE(found);
}

TEST(ActiveEffectsTest, presenceTypesCountOne) {
    SActiveEffects effects;
    EXPECT_EQ(effects.Total(kPlayerCurse), 0);
    effects.Add(kFromSpell, &kPotion, 0, 5, 27, 0, nullptr);
    effects.Add(kFromSpell, &kOtherPotion, 0, 5, 27, 0, nullptr);
    // Presence types count 1 however many entries they hold, and 0 with none.
    EXPECT_EQ(effects.Total(kPlayerCurse), 1);
}

TEST(ActiveEffectsTest, dispelKeepsFortifySkillDetectSecretsAlcoholicAndPoison) {
    SActiveEffects effects;
    const uint32_t mappedKinds[] = {1,  2,  5,  8,  10, 11, 15, 16, 17, 20, 22, 26,
                                    27, 28, 33, 34, 35, 36, 38, 39, 42, 57, 58};
    // Each listed kind is added with magnitude 110 from one spell source.
    for (uint32_t kind : mappedKinds) effects.Add(kFromSpell, &kPotion, 110, 5, kind, 0, nullptr);
    // Worn pieces are not dispelled.
    effects.Add(kFromWornItem, &kOtherPotion, 3, 0, kEffectFortifyAttribute, 0, nullptr);
    effects.Dispel();
    for (uint32_t type = 1; type < kPlayerEffectTypes; ++type) {
        const bool kept = type == kPlayerFortifySkill || type == kPlayerDetectSecrets || type == kPlayerAlcoholic ||
                          type == kPlayerPoison || type == kPlayerFortifyAttribute;
        // FortifyAttribute survives only through the worn-item entry, as the size check after the
        // loop shows.
        EXPECT_EQ(effects.Has(type), kept) << PlayerEffectName(type);
    }
    ASSERT_EQ(effects.List(kPlayerFortifyAttribute).size(), 1u);
    EXPECT_EQ(effects.List(kPlayerFortifyAttribute)[0].origin, kFromWornItem);
}

TEST(ActiveEffectsTest, removalByKindSparesRebuiltOriginsAndRemovalByOriginTakesThemAll) {
    SActiveEffects effects;
    effects.Add(kFromDisease, &kPotion, 3, 0, kEffectPoison, 0, nullptr);
    effects.Add(kFromMonster, nullptr, 4, 0, kEffectPoison, 0, nullptr);
    effects.Add(kFromDisease, &kPotion, 3, 0, kEffectFortifyAttribute, 1, nullptr);
    // RemoveTimed drops the monster's poison and returns true; the disease poison of 3 is spared.
    EXPECT_TRUE(effects.RemoveTimed(kEffectPoison));
    EXPECT_EQ(effects.Total(kPlayerPoison), 3);
    // With only the spared entry left, nothing is removed and the call returns false.
    EXPECT_FALSE(effects.RemoveTimed(kEffectPoison));
    // RemoveByOrigin takes every disease entry whatever its kind.
    effects.RemoveByOrigin(kFromDisease);
    EXPECT_FALSE(effects.Has(kPlayerPoison));
    EXPECT_FALSE(effects.Has(kPlayerFortifyAttribute));
}

}  // namespace

}  // namespace active_effects_test
