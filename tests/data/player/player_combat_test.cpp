/*
 * Checks the player's combat numbers: armour class from worn pieces scaled by the armour skills
 * and Dexterity, shield blocks rolled from the fixture's `random`, fist damage by Strength and
 * Dexterity that halves under a heavy load, and weapon wear and skill use counts. The Wear helper
 * builds a new item type, adds one piece of it to the pack and equips it, so each test dresses the
 * player step by step. The block test replays the player's rolls with a second SRandom seeded like
 * `random`, so it holds only while GetArmorClassWithBlock draws its Next(100) rolls in the order
 * the test mirrors.
 */
#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "data/player/player_fixture.h"

namespace player_combat_test {

namespace {

// Read as a skill index through UseCount; the weapon test expects CountWeaponUse to raise it by
// one while both hands hold weapons.
constexpr uint32_t kDualWield = 4;

// Fixture whose helpers dress the shared `player` with newly made item types.
class PlayerCombatTest : public BaseGamePlayerTest {
protected:
    // Worn at once: a new piece of the class and subtype with that armour class or damage.
    SItem* Wear(const char* name, uint8_t itemClass, uint8_t subtype, uint16_t value, bool second = false) {
        // Each call adds a new type under the given name, so a test uses a new name for each
        // piece.
        SItemType& type = AddItemType(name, itemClass, subtype);
        // One value serves as the armour class and as both damage ends, so the same helper makes
        // armour and weapons; a weapon made here deals exactly that value.
        type.m_armorClass = value;
        type.m_minDamage = value;
        type.m_maxDamage = value;
        SItem* item = player.AddItems(type, 1);
        // With `second` true the piece goes to the second slot of a pair, such as the second hand.
        player.EquipItem(item, second);
        return item;
    }
    // Dexterity below 10 adds no armour class.
    void ClumsyPlayer() { player.SetBaseAttribute(kDexterity, 5); }
};

// For a body piece of 20, the table shows Heavy Armor 0 gives nothing, 33 the full 20, 16 gives 9
// and 66 adds half again, 30.
TEST_F(PlayerCombatTest, theArmourSkillsScaleTheWornPieces) {
    ClumsyPlayer();
    Wear("base_plate", kItemHeavyArmour, kArmourBody, 20);
    const struct {
        uint16_t heavyArmor;
        int32_t armorClass;
    } cases[] = {{0, 0}, {16, 9}, {33, 20}, {66, 30}};
    for (const auto& c : cases) {
        player.SetBaseSkill(kSkillHeavyArmor, c.heavyArmor);
        EXPECT_EQ(player.GetArmorClass(), c.armorClass) << "Heavy Armor " << c.heavyArmor;
    }
    // Dexterity adds a tenth, and the light pieces go by their own skill.
    player.SetBaseAttribute(kDexterity, 25);
    player.SetBaseSkill(kSkillLightArmor, 33);
    Wear("base_cap", kItemLightArmour, kArmourHelm, 4);
    // 30 from the body piece at Heavy Armor 66, the cap's full 4 at Light Armor 33, and 2 from
    // Dexterity 25.
    EXPECT_EQ(player.GetArmorClass(), 30 + 4 + 2);
}

TEST_F(PlayerCombatTest, aBlockedShieldCountsTwiceOrThriceByTheBlockSkill) {
    ClumsyPlayer();
    player.SetBaseSkill(kSkillLightArmor, 33);
    Wear("base_buckler", kItemLightArmour, kArmourShield, 10);
    // Without a block roll the buckler counts once: its 10 at Light Armor 33.
    EXPECT_EQ(player.GetArmorClassWithBlock(false), 10);
    // The two values take both branches: at 30 or less one roll against the skill doubles; above
    // it a roll under half the skill triples, and only if it fails a second roll under two thirds
    // doubles. For 60 that is under 30 to triple, else under 40 to double.
    for (uint16_t block : {20, 60}) {
        SCOPED_TRACE(block);
        player.SetBaseSkill(kSkillBlock, block);
        // Both sources start from seed 77, so `twin` predicts every roll the player makes in this
        // pass; the second roll is drawn only after the first fails, as the player must do it.
        SRandom twin;
        twin.Seed(77);
        random.Seed(77);
        const uint32_t usesBefore = player.UseCount(kSkillBlock);
        int blocks = 0;
        for (int blow = 0; blow < 200; ++blow) {
            int factor = 1;
            if (block <= 30)
                factor = twin.Next(100) < block ? 2 : 1;
            else if (twin.Next(100) < block / 2)
                factor = 3;
            else if (twin.Next(100) < 2 * block / 3)
                factor = 2;
            // Each blow whose factor exceeds 1 is a block, and the use count must grow by exactly
            // that many.
            blocks += factor > 1;
            ASSERT_EQ(player.GetArmorClassWithBlock(true), 10 * factor) << "blow " << blow;
        }
        // A block adds one use, and the count stops at 255.
        EXPECT_EQ(player.UseCount(kSkillBlock), std::min<uint32_t>(usesBefore + blocks, 255));
    }
}

// A weapon held in the second hand adds no armour and gives no block, even at Block 100.
TEST_F(PlayerCombatTest, aWeaponInTheSecondHandIsNoShield) {
    ClumsyPlayer();
    player.SetBaseSkill(kSkillBlock, 100);
    Wear("base_dagger", kItemWeapon, kWeaponShortSword, 3, true);
    EXPECT_EQ(player.GetArmorClassWithBlock(true), 0);
    // With no shield no block can succeed, so no use is counted.
    EXPECT_EQ(player.UseCount(kSkillBlock), 0u);
}

// At Strength and Dexterity 16 bare hands deal 2 to 4; a load of 60000 halves both ends, rounding
// down.
TEST_F(PlayerCombatTest, fistsDealByStrengthAndDexterityAndHalfWhenOverloaded) {
    player.SetBaseAttribute(kStrength, 16);
    player.SetBaseAttribute(kDexterity, 16);
    int32_t min = 0;
    int32_t max = 0;
    // The last argument false leaves worn weapons unworn, as the weapon test shows.
    player.GetDamageRange(min, max, false);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(2, 4));
    SItemType& anvil = AddItemType("base_anvil", kItemMiscellaneous);
    anvil.m_weight = 60000;
    player.AddItems(anvil, 1);
    player.GetDamageRange(min, max, false);
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(1, 2));
}

// The sword goes to the main hand, the dagger to the second hand.
TEST_F(PlayerCombatTest, weaponsWearByWhatTheyDealAndTrainTheirSkills) {
    SItem* sword = Wear("base_sword", kItemWeapon, kWeaponLongSword, 20);
    SItem* dagger = Wear("base_dagger", kItemWeapon, kWeaponShortSword, 200, true);
    const uint32_t swordBefore = sword->m_amount;
    const uint32_t daggerBefore = dagger->m_amount;
    int32_t min = 0;
    int32_t max = 0;
    // Asking for the range alone wears nothing.
    player.GetDamageRange(min, max, false);
    EXPECT_EQ(sword->m_amount, swordBefore);
    // With true both held weapons lose condition.
    player.GetDamageRange(min, max, true);
    EXPECT_LT(sword->m_amount, swordBefore);
    EXPECT_LT(dagger->m_amount, daggerBefore);

    const uint32_t heavy = player.UseCount(kSkillHeavyWeapon);
    const uint32_t dual = player.UseCount(kDualWield);
    // With both hands armed, the heavy weapon count rises by 2 and kDualWield by 1.
    player.CountWeaponUse();
    EXPECT_EQ(player.UseCount(kSkillHeavyWeapon), heavy + 2);
    EXPECT_EQ(player.UseCount(kDualWield), dual + 1);
}

// A null target gives the bare range 2 to 4 that fistsDeal... expects at the same attributes.
TEST_F(PlayerCombatTest, aBlowAtNoTargetRollsThePlainRange) {
    player.SetBaseAttribute(kStrength, 16);
    player.SetBaseAttribute(kDexterity, 16);
    for (int blow = 0; blow < 50; ++blow) {
        const int32_t damage = player.RollHitDamage(nullptr);
        ASSERT_GE(damage, 2);
        ASSERT_LE(damage, 4);
    }
}

}  // namespace

}  // namespace player_combat_test
