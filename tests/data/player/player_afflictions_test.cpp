/*
 * Tests diseases, abilities and disease spells on the player of the BaseGamePlayerTest fixture.
 * SetUp registers two spells, two diseases that lower Strength and Block, and an ability that
 * raises Endurance. It does this through helpers that hand each effect's ownership to the record's
 * effect list. Tests then infect, cure, gain and lose through the player and check attributes,
 * skills, known spells and the messages the fixture collects. The bool passed to InfectDisease,
 * CureDisease and AddAbility decides whether a message is shown.
 */
#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "data/player/player_fixture.h"
#include "support/spell_records.h"

namespace player_afflictions_test {

namespace {

constexpr uint8_t kCureDiseaseKind = 14;
constexpr uint8_t kCastSpellKind = 31;
constexpr uint8_t kInfectDiseaseKind = 32;
constexpr uint8_t kCreateFoodKind = 52;

// An effect of a disease or an ability.
std::unique_ptr<SEffect> Entry(uint8_t kind, int16_t magnitude, uint8_t subTarget = 0, const char* target = "") {
    return ItemEffect(kind, magnitude, subTarget, target);
}

class PlayerAfflictionsTest : public BaseGamePlayerTest {
protected:
    void SetUp() override {
        BaseGamePlayerTest::SetUp();
        spells.Add(MakeSpell("base_spellheal", kSchoolHeal));
        spells.Add(MakeSpell("base_spelldrain", kSchoolUndead));
        AddDisease("base_dis_plague", "Plague", Entry(kEffectFortifyAttribute, -3, kStrength));
        AddDisease("base_dis_cough", "Cough", Entry(kEffectFortifySkill, -2, kSkillBlock));
        AddAbility("base_abil_tough", "Toughness", Entry(kEffectFortifyAttribute, 4, kEndurance));
    }

    void AddDisease(const char* name, const char* text, std::unique_ptr<SEffect> effect) {
        auto disease = std::make_unique<SDisease>();
        disease->m_name.Set(name);
        disease->m_text.Assign(text);
        // release hands the effect to m_effects, which holds it from then on.
        disease->m_effects.Append(effect.release());
        diseases.Add(std::move(disease));
    }

    SAbility& AddAbility(const char* name, const char* text, std::unique_ptr<SEffect> effect) {
        auto ability = std::make_unique<SAbility>();
        ability->m_name.Set(name);
        ability->m_text.Assign(text);
        if (effect) ability->m_effects.Append(effect.release());
        abilities.Add(std::move(ability));
        // The reference comes from the registry after the move, so callers can append more effects
        // to the stored record.
        return *abilities.Find(name);
    }

    // A spell or a potion of one on-use effect naming a disease.
    const SSpellType& DiseaseSpell(uint8_t kind, const char* disease) {
        auto spell = MakeSpell("base_spellplague", 4);
        auto effect = SpellEffectEntry(kind, 10);
        // The disease name goes into the effect's target, and the tests below expect cure and
        // infect effects to act on that disease.
        effect->m_target.Assign(disease);
        spell->m_effects.Append(effect.release());
        spells.Add(std::move(spell));
        return *spells.FindSpell("base_spellplague");
    }
};

TEST_F(PlayerAfflictionsTest, aDiseaseActsUntilItIsCured) {
    player.InfectDisease("base_dis_plague", true);
    // A second infection by the same disease and one by an unknown name add nothing, as the single
    // infect message shows.
    player.InfectDisease("base_dis_plague", true);
    player.InfectDisease("base_dis_none", true);
    EXPECT_TRUE(player.HasDisease("base_dis_plague"));
    EXPECT_EQ(player.BaseAttribute(kStrength), 15u);
    // Base Strength 15 is left alone, and only the effective value drops by the plague's 3.
    EXPECT_EQ(player.GetAttribute(kStrength), 12);
    SString title;
    player.GetFirstDiseaseTitle(title);
    EXPECT_STREQ(title.Text(), "Plague");
    player.CureDisease("base_dis_plague", true);
    // Curing twice is announced once.
    player.CureDisease("base_dis_plague", true);
    EXPECT_EQ(player.GetAttribute(kStrength), 15);
    player.GetFirstDiseaseTitle(title);
    EXPECT_STREQ(title.Text(), "");
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"You have been infected by Plague.", "You have been cured of Plague."}));
    // With false, neither call adds a message.
    player.InfectDisease("base_dis_cough", false);
    player.CureDisease("base_dis_cough", false);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// The regression: a newcomer's cellar rot left "Hp 46/35" on the character page.
TEST_F(PlayerAfflictionsTest, aDiseaseThatLowersTheMaximaLowersThePointsWithThem) {
    AddDisease("base_dis_rot", "Rot", Entry(kEffectFortifyAttribute, -5, kEndurance));
    player.SetFullHp(false);
    const int32_t fullHp = player.Hp();
    // Rot lowers Endurance by 5, so the maximum falls below the full hp just set, and hp must be
    // pulled down to it.
    player.InfectDisease("base_dis_rot", false);
    ASSERT_LT(player.GetMaxHp(), fullHp) << "the disease lowers the most hp there is";
    EXPECT_EQ(player.Hp(), player.GetMaxHp());
    EXPECT_LE(player.Mana(), player.GetMaxMana());
}

TEST_F(PlayerAfflictionsTest, anEmptyNameAsksForAnyDisease) {
    // Empty and null names both mean any disease.
    EXPECT_FALSE(player.HasDisease(""));
    EXPECT_FALSE(player.HasDisease(nullptr));
    player.InfectDisease("base_dis_cough", false);
    EXPECT_TRUE(player.HasDisease(""));
    EXPECT_TRUE(player.HasDisease(nullptr));
    EXPECT_TRUE(player.HasDisease("base_dis_cough"));
    EXPECT_FALSE(player.HasDisease("base_dis_plague"));
}

TEST_F(PlayerAfflictionsTest, curingOneDiseaseKeepsTheOthersEffects) {
    player.InfectDisease("base_dis_plague", false);
    player.InfectDisease("base_dis_cough", false);
    player.CureDisease("base_dis_plague", false);
    EXPECT_EQ(player.GetAttribute(kStrength), 15);
    // Strength is back to 15, while the cough's -2 still applies to Block.
    EXPECT_EQ(player.GetSkillValue(kSkillBlock), 8);
    // Rebuilding does not count a disease twice.
    player.ReapplyDiseases();
    EXPECT_EQ(player.GetSkillValue(kSkillBlock), 8);
}

TEST_F(PlayerAfflictionsTest, abilitiesAreGainedOnceAndLost) {
    player.AddAbility("base_abil_tough", true);
    // Gaining the same ability twice, and an unknown one, is expected to leave Endurance at 15
    // plus 4 once.
    player.AddAbility("base_abil_tough", true);
    player.AddAbility("base_abil_none", true);
    EXPECT_TRUE(player.HasAbility("base_abil_tough"));
    EXPECT_EQ(player.GetAttribute(kEndurance), 19);
    player.ReapplyAbilities();
    // Reapplying does not add the +4 a second time.
    EXPECT_EQ(player.GetAttribute(kEndurance), 19);
    player.RemoveAbility("base_abil_tough");
    player.RemoveAbility("base_abil_tough");
    EXPECT_FALSE(player.HasAbility("base_abil_tough"));
    EXPECT_EQ(player.GetAttribute(kEndurance), 15);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"You have gained the Toughness ability.",
                                                        "You have lost the Toughness ability."}));
}

TEST_F(PlayerAfflictionsTest, anAbilityTeachesItsSpellsUnlessTheRaceIsBarred) {
    SAbility& magic = AddAbility("base_abil_magic", "", Entry(kCastSpellKind, 0, 0, "base_spellheal"));
    magic.m_effects.Append(Entry(kCastSpellKind, 0, 0, "base_spelldrain").release());
    // A spell name with no record is passed over.
    magic.m_effects.Append(Entry(kCastSpellKind, 0, 0, "base_spellnone").release());
    player.AddAbility("base_abil_magic", true);
    EXPECT_TRUE(player.KnowsSpellByName("base_spellheal"));
    // The spell of kSchoolUndead is expected not to be learned.
    EXPECT_FALSE(player.KnowsSpellByName("base_spelldrain"));
    // A spell entry adds no active effect; a record without a text goes by its name.
    for (uint32_t type = 1; type < kPlayerEffectTypes; ++type) EXPECT_FALSE(player.Effects().Has(type)) << type;
    player.ReapplyAbilities();
    EXPECT_TRUE(player.KnowsSpellByName("base_spellheal"));
    // The ability has empty text, so its message uses the record name, and reapplying shows no
    // second message.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have gained the base_abil_magic ability."});
}

TEST_F(PlayerAfflictionsTest, aCuringPotionAndSpellCureTheNamedDisease) {
    player.InfectDisease("base_dis_plague", false);
    player.InfectDisease("base_dis_cough", false);
    SItemType& potion = AddItemType("base_pcure", kItemPotion, 1);
    // The potion's list starts empty and gets one on-use cure effect that names the plague.
    potion.m_effects = EffectListOf({});
    potion.m_effects->Add(ItemEffect(kCureDiseaseKind, 0, 0, "base_dis_plague", kSourceOnUse));
    // The potion is put in the pack first, and its effects are applied from the returned item.
    player.ApplyItemEffects(*player.AddItems(potion, 1));
    EXPECT_FALSE(player.HasDisease("base_dis_plague"));
    player.ApplySpell(DiseaseSpell(kCureDiseaseKind, "base_dis_cough"), 1, true, -1, false);
    // The empty name asks for any disease, so both diseases are gone.
    EXPECT_FALSE(player.HasDisease(""));
    // The infections passed false and are silent, so only the two cures are announced.
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"You have been cured of Plague.", "You have been cured of Cough."}));
}

TEST_F(PlayerAfflictionsTest, anInfectingSpellIsResistedByTheDiseaseResistance) {
    const SSpellType& spell = DiseaseSpell(kInfectDiseaseKind, "base_dis_plague");
    // Endurance 15 resists 7 percent: most casts infect.
    int infected = 0;
    // Infection is random per cast, so the bounds are loose: at 7 percent resisted, about 46 of 50
    // casts should infect, and the test accepts 36 to 49.
    for (int i = 0; i < 50; ++i) {
        player.ApplySpell(spell, 1, false, -1, false);
        if (player.HasDisease("base_dis_plague")) ++infected;
        // Curing after each cast lets the next cast infect again.
        player.CureDisease("base_dis_plague", false);
    }
    EXPECT_GT(infected, 35);
    EXPECT_LT(infected, 50);

    // Full resistance to the disease keeps it away.
    player.AddTimedEffect(kFromSpell, &spell, 200, 60, 17, 0, "base_dis_plague");
    for (int i = 0; i < 50; ++i) player.ApplySpell(spell, 1, false, -1, false);
    EXPECT_FALSE(player.HasDisease(""));
}

TEST_F(PlayerAfflictionsTest, aCreateFoodSpellFillsThePack) {
    AddItemType("base_bread", kItemComestible, kComestibleFood);
    AddItemType("base_water", kItemComestible, kComestibleWater);
    auto spell = MakeSpell("base_spellfood", 6, {{kCreateFoodKind, 0}});
    player.ApplySpell(*spell, 1, true, -1, false);
    // One cast adds one food and one water comestible.
    EXPECT_EQ(player.CountOwnedItemsByName("base_bread"), 1);
    EXPECT_EQ(player.CountOwnedItemsByName("base_water"), 1);
}

}  // namespace

}  // namespace player_afflictions_test
