/*
 * Checks how the player takes potion and spell effects: hp changes that swap by race, timed
 * entries in the effect list, the magic resistance against hostile casts, poison, drunkenness,
 * paralysis and what reaches the play screen fixture `screen`. Potion and Spell build short-lived
 * item types and spells from brief entry lists and keep them in the fixture's vectors, so the
 * references they return stay valid through the test. ApplySpell's third argument true marks a
 * friendly cast that nothing resists; with false the magic resistance of 7 takes its part of each
 * number, rounded down, before the effect acts. Its last argument true filters out entries with no
 * source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/player/player_fixture.h"
#include "data/player/poison_minutes.h"
#include "engine/audio/sound_names.h"
#include "support/spell_records.h"

namespace player_effects_test {

namespace {

// Starts the base game for each test, so every case begins from the same player and screen.
class PlayerEffectsTest : public PlayerTest {
protected:
    // StartBaseGame alone prepares the player here.
    void SetUp() override { StartBaseGame(); }

    // A potion type whose on-use effects are given as (kind, magnitude, duration, sub-target).
    struct Entry {
        uint8_t kind;
        int16_t magnitude;
        int16_t duration = 0;
        uint8_t subTarget = 0;
    };
    // Builds a potion item whose type's list holds one kContextPotion entry per given tuple.
    const SItem& Potion(std::initializer_list<Entry> entries) {
        auto type = std::make_unique<SItemType>();
        type->m_effects = std::make_unique<SEffectList>();
        for (const Entry& e : entries) {
            auto effect = std::make_unique<SEffect>(kContextPotion);
            effect->m_type = e.kind;
            effect->m_baseMagnitude = e.magnitude;
            effect->m_baseDuration = e.duration;
            effect->m_subTarget = e.subTarget;
            type->m_effects->Add(std::move(effect));
        }
        // The item refers to the type, so both stay in the vectors; moving the unique_ptr into
        // `types` leaves the type where the item points.
        items.push_back(std::make_unique<SItem>(*type));
        types.push_back(std::move(type));
        // The vector holds pointers, so growing it later leaves this reference to the item valid.
        return *items.back();
    }

    // A spell of on-use entries given as (kind, magnitude, duration).
    const SSpellType& Spell(std::initializer_list<Entry> entries) {
        // Every call makes a new spell under the same name and school.
        auto spell = MakeSpell("base_spelltest", 3);
        for (const Entry& e : entries) {
            auto effect = SpellEffectEntry(e.kind, e.magnitude);
            effect->m_baseDuration = e.duration;
            effect->m_subTarget = e.subTarget;
            // Append takes the raw pointer, so the entry is released from its unique_ptr first.
            spell->m_effects.Append(effect.release());
        }
        spells.push_back(std::move(spell));
        return *spells.back();
    }

    std::vector<std::unique_ptr<SItemType>> types;
    std::vector<std::unique_ptr<SItem>> items;
    std::vector<std::unique_ptr<SSpellType>> spells;
};

TEST_F(PlayerEffectsTest, poisonHurtsButLeavesOneHitPoint) {
    player.SetHp(3, false);
    // Hp 3 against a poison of 5.
    player.AddTimedEffect(kFromMonster, nullptr, 5, 0, kEffectPoison, 0, nullptr);
    ASSERT_EQ(screen.queued.size(), 1u);
    EXPECT_EQ(screen.queued[0].text, "You're poisoned!");
    // The call returns the full 5 while hp falls only by 2, stopping at 1.
    EXPECT_EQ(player.ApplyPoisonDamage(), 5);
    EXPECT_EQ(player.Hp(), 1);
    EXPECT_EQ(screen.poisonHurts, std::vector<int32_t>{5});
    // A second poisoning is not announced again; the dead stay dead.
    const int otherSource = 0;
    // A different source pointer adds a second poisoning, yet the queue keeps its one
    // announcement.
    player.AddTimedEffect(kFromMonster, &otherSource, 2, 0, kEffectPoison, 0, nullptr);
    EXPECT_EQ(screen.queued.size(), 1u);
    // At 0 hp the poison damage leaves hp at 0 rather than raising it to the floor of 1.
    player.SetHp(0, false);
    player.ApplyPoisonDamage();
    EXPECT_EQ(player.Hp(), 0);
}

TEST_F(PlayerEffectsTest, healingAndUnholyPotionsSwapForTheUndead) {
    struct Case {
        uint32_t race;
        uint8_t kind;
        int32_t hp;
    };
    // Hp 30 of 60; potions of 20.
    const Case cases[] = {
        {2, 3, 50}, {1, 3, 10}, {2, 6, 10}, {1, 6, 50}, {2, 4, 60},
        {1, 4, 1},  {2, 7, 1},  {1, 7, 60}, {1, 5, 10}, {2, 8, 10},
    };
    for (const Case& c : cases) {
        player.SetRace(c.race);
        player.SetHp(30, false);
        player.ApplyItemEffects(Potion({{c.kind, 20, 10}}));
        EXPECT_EQ(player.Hp(), c.hp) << "race " << c.race << " kind " << int(c.kind);
    }
    // None of these potions shows a message.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlayerEffectsTest, hpSpellsSwapForTheUndeadAsThePotionsDo) {
    struct Case {
        uint32_t race;
        uint8_t kind;
        int16_t magnitude;
        int32_t hp;
        int32_t after;
        bool fortified;  // a timed Fortify hp or unholy entry was made
    };
    // Friendly casts, so neither the magic resistance nor a roll comes between; the most hp is 60.
    const Case cases[] = {
        {2, 3, 20, 30, 50, false}, {1, 3, 20, 30, 10, false}, {2, 6, 20, 30, 10, false}, {1, 6, 20, 30, 50, false},
        {2, 4, 0, 30, 60, false},  {1, 4, 0, 30, 1, false},   {2, 7, 0, 30, 1, false},   {1, 7, 0, 30, 60, false},
        {2, 5, 20, 30, 30, true},  {1, 5, 20, 30, 10, false}, {1, 5, 40, 10, 1, false},  {2, 8, 20, 30, 10, false},
        {2, 8, 40, 10, 1, false},  {1, 8, 20, 30, 30, true},  {1, 3, 40, 10, 0, false},  {2, 6, 40, 10, 0, false},
    };
    for (const Case& c : cases) {
        // Cleared so the fortify check sees only this case's cast.
        player.ClearEffects();
        player.SetRace(c.race);
        player.SetHp(c.hp, false);
        // Cleared so each case counts only its own blow.
        screen.hits.clear();
        player.ApplySpell(Spell({{c.kind, c.magnitude, 10}}), 1, true, 0, false);
        const std::string name = "race " + std::to_string(c.race) + " kind " + std::to_string(c.kind) + " of " +
                                 std::to_string(c.magnitude) + " at " + std::to_string(c.hp);
        EXPECT_EQ(player.Hp(), c.after) << name;
        EXPECT_EQ(player.Effects().Has(kPlayerFortifyHp) || player.Effects().Has(kPlayerFortifyUnholy), c.fortified)
            << name;
        // Only what hurts is shown as a blow.
        EXPECT_EQ(screen.hits.size(), c.after < c.hp ? 1u : 0u) << name;
    }
}

TEST_F(PlayerEffectsTest, aCrushingSpellWeighsTheHpAgainstExactlyAQuarterOfTheMost) {
    // Fortify hp of 60 makes the most 120: 30 hp is a quarter, 31 hp is 25 whole percent but more.
    player.ApplySpell(Spell({{5, 60, 200}}), 1, true, 0, false);
    ASSERT_EQ(player.GetMaxHp(), 120);
    const SSpellType& crush = Spell({{40, 0}});
    player.SetHp(31, false);
    // Forty hostile casts never finish at 31 hp: the check compares against exactly 30, not
    // against a rounded percentage.
    for (int i = 0; i < 40; ++i) player.ApplySpell(crush, 1, false, 0, false);
    EXPECT_EQ(player.Hp(), 31);
    player.SetHp(30, false);
    // The loop stops once hp reaches 0, so later casts are not applied to a dead player.
    for (int i = 0; i < 40 && player.Hp() > 0; ++i) player.ApplySpell(crush, 1, false, 0, false);
    EXPECT_EQ(player.Hp(), 0);
}

TEST_F(PlayerEffectsTest, potionsOfFortifyNeedADurationAndPermanentOnesRaiseTheAttribute) {
    // Both entries have duration 0: the fortify entry is not made at all, while kind 56 on
    // sub-target 4 leaves that base attribute at 16.
    player.ApplyItemEffects(Potion({{2, 5, 0, 1}, {56, 1, 0, 4}}));
    EXPECT_FALSE(player.Effects().Has(kPlayerFortifyAttribute));
    EXPECT_EQ(player.BaseAttribute(4), 16u);
    // With 30 minutes the fortify entry stays: attribute 1 reads 20, and kind 15 of 130 adds 30
    // percent to the poison resistance of 7, making 37.
    player.ApplyItemEffects(Potion({{2, 5, 30, 1}, {15, 130, 30}}));
    EXPECT_EQ(player.GetAttribute(1), 20);
    EXPECT_EQ(player.GetPoisonResistance(), 37);
}

TEST_F(PlayerEffectsTest, aPoisonedPotionIsResistedAndHurtsAtOnce) {
    player.SetHp(50, false);
    player.ApplyItemEffects(Potion({{26, 100}}));
    // Poison resistance 7.
    EXPECT_EQ(player.PoisonTotal(), 93);
    EXPECT_EQ(player.Hp(), 1);
    // Kind 12 clears the poison total.
    player.ApplyItemEffects(Potion({{12, 0}}));
    EXPECT_EQ(player.PoisonTotal(), 0);
}

TEST_F(PlayerEffectsTest, drinkingTurnsDrunkOnceWithTheSound) {
    // Magnitude 170: 14 x 60 = 840 minutes, less Endurance 15 percent, at most 240.
    player.ApplyItemEffects(Potion({{57, 170}}));
    ASSERT_EQ(player.Effects().List(kPlayerAlcoholic).size(), 1u);
    // The stored 241 is one more than the 240 minutes kept; the hostile cases store one more than
    // their minutes in the same way.
    EXPECT_EQ(player.Effects().List(kPlayerAlcoholic)[0].duration, 241);
    EXPECT_EQ(player.Drunkenness(), 70);
    ASSERT_EQ(screen.queued.size(), 1u);
    EXPECT_EQ(screen.queued[0].text, "You're drunk!");
    EXPECT_EQ(screen.queued[0].sound, kDrunkSound);
    // A second drink adds a second entry but no new announcement.
    player.Drink(170, nullptr);
    EXPECT_EQ(player.Effects().List(kPlayerAlcoholic).size(), 2u);
    EXPECT_EQ(screen.queued.size(), 1u);
    // Too weak to last any time: no entry that would never end.
    player.Drink(4, nullptr);
    EXPECT_EQ(player.Effects().List(kPlayerAlcoholic).size(), 2u);
}

TEST_F(PlayerEffectsTest, aHostileCastKeepsWhatTheMagicResistanceLeaves) {
    struct Case {
        uint8_t kind;
        int16_t magnitude;
        int16_t duration;
        uint8_t subTarget;
        SPlayerEffect list;  // the entry the cast leaves, or none
        int32_t magnitudeLeft;
        uint8_t storedDuration;
        int32_t hpLost;
        int32_t manaLost;
    };
    // Magic resistance 7: what is resisted of each number is rounded down. Percentages are kept
    // 100 above what they mean, and Poison goes against its own resistance of 7.
    const Case cases[] = {
        {2, 100, 100, 1, kPlayerFortifyAttribute, 93, 94, 0, 0},
        {11, 50, 50, 0, kPlayerFortifyAc, 47, 48, 0, 0},
        {20, 20, 20, 0, kPlayerFeather, 19, 20, 0, 0},
        {15, 30, 10, 0, kPlayerResistPoison, 128, 11, 0, 0},
        {38, -130, 10, 0, kPlayerFortifyMelee, -128, 11, 0, 0},
        {5, 20, 20, 0, kPlayerFortifyHp, 19, 20, 0, 0},
        {27, 0, 40, 0, kPlayerCurse, 0, 39, 0, 0},
        // Poison wears off: a spell that gives no minutes poisons for those of any dose.
        {26, 20, 0, 0, kPlayerPoison, 19, uint8_t(kPoisonMinutes + 1), 19, 0},
        {29, 50, 0, 0, kNoPlayerEffect, 0, 0, 47, 0},
        {30, 30, 0, 0, kNoPlayerEffect, 0, 0, 0, 28},
        {25, 30, 0, 0, kNoPlayerEffect, 0, 0, 28, 0},
        {40, 30, 0, 0, kNoPlayerEffect, 0, 0, 28, 0},
    };
    // Traced: kind 2 of 100 for 100 minutes loses 7 of each, keeping 93 and storing 93 + 1 = 94
    // minutes; kind 15 of 30 percent loses 2 and is stored as 128; kind 29 of 50 takes 50 - 3 = 47
    // hp.
    for (const Case& c : cases) {
        player.ClearEffects();
        player.SetHp(50, false);
        player.SetMana(40, false);
        player.ApplySpell(Spell({{c.kind, c.magnitude, c.duration, c.subTarget}}), 1, false, 0, false);
        const std::string name = "kind " + std::to_string(c.kind);
        EXPECT_EQ(player.Hp(), 50 - c.hpLost) << name;
        EXPECT_EQ(player.Mana(), 40 - c.manaLost) << name;
        // Kinds that act at once leave no entry, so only hp and mana are checked for them.
        if (c.list == kNoPlayerEffect) continue;
        ASSERT_EQ(player.Effects().List(c.list).size(), 1u) << name;
        const SActiveEffect& entry = player.Effects().List(c.list)[0];
        EXPECT_EQ(entry.magnitude, c.magnitudeLeft) << name;
        EXPECT_EQ(entry.duration, c.storedDuration) << name;
        // The entry keeps the cast's sub-target and marks the spell as its origin.
        EXPECT_EQ(entry.subId, c.subTarget) << name;
        EXPECT_EQ(entry.origin, kFromSpell) << name;
    }
}

TEST_F(PlayerEffectsTest, aLargeBlowTakesHpToExactlyZero) {
    player.SetHp(50, false);
    // The fourth argument 2 comes back as the first number of the recorded hit.
    player.ApplySpell(Spell({{25, 500}}), 1, false, 2, false);
    EXPECT_EQ(player.Hp(), 0);
    // Magic resistance 7.
    EXPECT_EQ(screen.hits, (std::vector<std::pair<int32_t, int32_t>>{{2, 465}}));
    EXPECT_EQ(screen.hpBar, 0);
}

TEST_F(PlayerEffectsTest, damageByClassStrikesOnlyItsClass) {
    for (uint32_t race : {2u, 1u}) {
        player.SetRace(race);
        player.SetHp(50, false);
        // Sub-target 3 strikes race 1 (20 less 1 leaves 31) and sub-target 1 strikes race 2 (10,
        // nothing resisted, leaves 40); each race takes only one entry.
        player.ApplySpell(Spell({{24, 10, 0, 1}, {24, 20, 0, 3}}), 1, true, 0, false);
        EXPECT_EQ(player.Hp(), race == 1 ? 31 : 40) << race;  // 20 and 10 less 7 percent, truncated
    }
}

TEST_F(PlayerEffectsTest, aCrushingSpellMayFinishOnlyTheBadlyHurt) {
    const SSpellType& crush = Spell({{40, 0}});
    player.SetHp(30, false);
    // At 30 of 60 hp, half the most, the crushing spell never finishes the player.
    for (int i = 0; i < 20; ++i) player.ApplySpell(crush, 1, false, 0, false);
    EXPECT_EQ(player.Hp(), 30);
    // At 1 hp (1 percent) the roll must beat 3, which it does nearly always.
    player.SetHp(1, false);
    for (int i = 0; i < 20 && player.Hp() > 0; ++i) player.ApplySpell(crush, 1, false, 0, false);
    EXPECT_EQ(player.Hp(), 0);
    // The finishing blow is shown as plain damage of 1, not as a hit.
    EXPECT_EQ(screen.plainDamage, std::vector<int32_t>{1});
    EXPECT_TRUE(screen.hits.empty());
}

TEST_F(PlayerEffectsTest, magicImmunityLetsOnlyDispelThrough) {
    player.SetHp(50, false);
    // Kind 39 for 30 minutes makes the player immune to magic.
    player.ApplySpell(Spell({{39, 0, 30}}), 1, true, 0, false);
    ASSERT_TRUE(player.IsMagicImmune());
    // Damage and curse are both kept out by the immunity.
    player.ApplySpell(Spell({{25, 20}, {27, 0, 30}}), 1, false, 0, false);
    EXPECT_EQ(player.Hp(), 50);
    EXPECT_FALSE(player.IsCursed());
    // Kind 19 still passes and removes the immunity.
    player.ApplySpell(Spell({{19, 0}}), 1, false, 0, false);
    EXPECT_FALSE(player.IsMagicImmune());
}

TEST_F(PlayerEffectsTest, percentSpellsAreStoredSoThatTheTotalsFoldThemBack) {
    player.ApplySpell(Spell({{15, 30, 10}}), 1, true, 0, false);
    ASSERT_EQ(player.Effects().List(kPlayerResistPoison).size(), 1u);
    // 30 percent is stored as 130, and the resistance total folds it back to 7 + 30 = 37.
    EXPECT_EQ(player.Effects().List(kPlayerResistPoison)[0].magnitude, 130);
    EXPECT_EQ(player.GetPoisonResistance(), 37);
    player.ClearEffects();
    // A percentage of 0 is no resistance, not a full one.
    player.ApplySpell(Spell({{15, 0, 10}}), 1, true, 0, false);
    EXPECT_FALSE(player.Effects().Has(kPlayerResistPoison));
}

TEST_F(PlayerEffectsTest, paralysisIsAnnouncedShownInTheHandsAndEnds) {
    // Kind 28 for 3 minutes paralyzes, announces it once and updates the hands.
    player.ApplySpell(Spell({{28, 0, 3}}), 1, true, 0, false);
    ASSERT_TRUE(player.IsParalyzed());
    ASSERT_EQ(screen.queued.size(), 1u);
    EXPECT_EQ(screen.queued[0].text, "You're paralyzed!");
    EXPECT_EQ(screen.handUpdates, 1);
    // Four minutes outlast the three, so the entry ends and the hands update again.
    player.PassTimeEffects(4);
    EXPECT_FALSE(player.IsParalyzed());
    EXPECT_EQ(screen.handUpdates, 2);
    // A paralysis added by a monster and removed by kind also updates the hands on its end.
    player.AddTimedEffect(kFromMonster, nullptr, 0, 5, kEffectParalyze, 0, nullptr);
    player.RemoveTimedEffects(kEffectParalyze);
    EXPECT_FALSE(player.IsParalyzed());
    EXPECT_EQ(screen.handUpdates, 3);
}

TEST_F(PlayerEffectsTest, placeSpellsAndCalmGoToThePlayScreen) {
    // Seven entries give one calm record and six screen events; the last two events carry 40, the
    // value passed as ApplySpell's second argument.
    player.ApplySpell(Spell({{41, 0}, {46, 0}, {47, 0}, {48, 0}, {49, 0}, {50, 0}, {51, 0}}), 40, true, 0, false);
    EXPECT_EQ(screen.calmed, std::vector<int32_t>{4});
    EXPECT_EQ(screen.events,
              (std::vector<std::pair<int32_t, int32_t>>{{14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 40}, {18, 40}}));
}

TEST_F(PlayerEffectsTest, filteredCastsSkipEntriesWithoutASource) {
    const SSpellType& spell = Spell({{25, 10}});
    // The spell is held by const reference, but the entry is written through its stored pointer.
    spell.m_effects[0]->m_source = kSourceNone;
    player.SetHp(50, false);
    // Filtered: the sourceless entry is skipped and hp stays 50.
    player.ApplySpell(spell, 1, true, 0, true);
    EXPECT_EQ(player.Hp(), 50);
    // Unfiltered and friendly, the full 10 lands.
    player.ApplySpell(spell, 1, true, 0, false);
    EXPECT_EQ(player.Hp(), 40);
}

}  // namespace

}  // namespace player_effects_test
