/*
 * Checks the player's equipment slots, worn effects, wear and breakage, and the outfit rating with
 * its words. Give reuses a type already registered under the name or adds one, then puts one piece
 * in the pack; EquipItem chooses the slot from the class and subtype, and its bool asks for the
 * second slot of a pair. Worn entries are counted again each time a piece is equipped or taken
 * off, an item's own list replacing its type's. BreakItem and WearBoots lower a piece's m_amount,
 * and a piece that falls below a tenth of its type's maximum condition is taken off but stays in
 * the pack.
 */
#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "data/player/player_fixture.h"

namespace player_equipment_test {

namespace {

// Effect kind whose magnitude the outfit rating takes, as outfitWordsByRating shows with a rating
// equal to the entry's size.
constexpr uint8_t kFortifyOutfitKind = 58;

class PlayerEquipmentTest : public BaseGamePlayerTest {
protected:
    // Looking the type up first lets a later call with the same name add a second piece of the
    // same type.
    SItem* Give(const char* name, uint8_t itemClass, uint8_t subtype, const char* displayName = "") {
        SItemType* type = items.FindItemType(name);
        if (type == nullptr) type = &AddItemType(name, itemClass, subtype, displayName);
        return player.AddItems(*type, 1);
    }

    // A ring whose type's list holds a worn Fortify outfit entry of that size.
    SItem* OutfitRing(int16_t points) {
        SItem* ring = Give("base_ring_outfit", kItemAccessory, kAccessoryRing);
        auto effects = EffectListOf({});
        effects->Add(ItemEffect(kFortifyOutfitKind, points));
        ring->m_effects = std::move(effects);
        return ring;
    }

    int32_t Outfit() {
        bool changed = false;
        // The changed flag is discarded; the tests that need it call GetOutfitRating directly.
        return player.GetOutfitRating(changed);
    }
};

TEST_F(PlayerEquipmentTest, aSecondRingGoesToTheSecondSlotOnlyWhenAskedFor) {
    SItem* first = Give("base_ring_a", kItemAccessory, kAccessoryRing);
    SItem* second = Give("base_ring_b", kItemAccessory, kAccessoryRing);
    SItem* third = Give("base_ring_c", kItemAccessory, kAccessoryRing);
    player.EquipItem(first, false);
    player.EquipItem(second, true);
    EXPECT_EQ(player.EquippedItem(kSlotFirstRing), first);
    EXPECT_EQ(player.EquippedItem(kSlotSecondRing), second);
    // Without the second-slot request the third ring replaces the one in the first slot.
    player.EquipItem(third, false);
    EXPECT_EQ(player.EquippedItem(kSlotFirstRing), third);
    EXPECT_FALSE(player.HasInSlots(first));
    // The replaced ring stays in the pack.
    EXPECT_EQ(player.ItemCount(), 3);
}

TEST_F(PlayerEquipmentTest, wearingAPieceElsewhereMovesIt) {
    SItem* sword = Give("base_sword", kItemWeapon, kWeaponShortSword);
    player.EquipItem(sword, false);
    // Equipping a worn piece with true moves it from the main hand to the second hand.
    player.EquipItem(sword, true);
    EXPECT_EQ(player.EquippedItem(kSlotMainHand), nullptr);
    EXPECT_EQ(player.EquippedItem(kSlotSecondHand), sword);
    // Taken from the pack, it is worn nowhere: no slot keeps a pointer to it.
    std::unique_ptr<SItem> taken = player.RemoveOwnedItem(sword);
    EXPECT_EQ(taken.get(), sword);
    for (uint32_t slot = 0; slot < SPlayer::kEquipmentSlots; ++slot) EXPECT_EQ(player.EquippedItem(slot), nullptr);
}

TEST_F(PlayerEquipmentTest, piecesThatAreNotWornStayOutOfTheSlots) {
    SItem* potion = Give("base_potion", kItemPotion, 1);
    player.EquipItem(potion, false);
    EXPECT_FALSE(player.HasInSlots(potion));
    // A null piece is ignored by both calls.
    player.EquipItem(nullptr, false);
    player.UnequipItem(nullptr);
    // A piece the pack does not own is not worn.
    SItem stranger(*items.FindItemType("base_potion"));
    stranger.m_type = &AddItemType("base_ring_stranger", kItemAccessory, kAccessoryRing);
    player.EquipItem(&stranger, false);
    EXPECT_FALSE(player.HasInSlots(&stranger));
}

TEST_F(PlayerEquipmentTest, wornEffectsFollowTheDressSlots) {
    SItem* ring = Give("base_ring_skill", kItemAccessory, kAccessoryRing);
    std::vector<std::unique_ptr<SEffect>> entries;
    entries.push_back(ItemEffect(kEffectFortifySkill, 5, kSkillLightWeapon));
    // Only the worn (constant) entries act while worn.
    entries.push_back(ItemEffect(kEffectFortifySkill, 40, kSkillLightWeapon, "", kSourceOnUse));
    items.FindItemType("base_ring_skill")->m_effects = EffectListOf(std::move(entries));
    SItem* quiver = Give("base_quiver", kItemWeapon, kWeaponQuiver);
    items.FindItemType("base_quiver")->m_effects = EffectListOf({});
    items.FindItemType("base_quiver")->m_effects->Add(ItemEffect(kEffectFortifySkill, 7, kSkillLightWeapon));

    const int32_t base = player.GetSkillValue(kSkillLightWeapon);
    player.EquipItem(quiver, false);
    EXPECT_EQ(player.EquippedItem(kSlotAmmunition), quiver);
    // The quiver lands in the ammunition slot but its 7 is not added to the skill.
    EXPECT_EQ(player.GetSkillValue(kSkillLightWeapon), base);
    player.EquipItem(ring, false);
    EXPECT_EQ(player.GetSkillValue(kSkillLightWeapon), base + 5);
    // Refreshing again does not count the ring twice.
    player.EquipItem(ring, false);
    EXPECT_EQ(player.GetSkillValue(kSkillLightWeapon), base + 5);
    // An item's own list stands in for its type's.
    ring->m_effects = EffectListOf({});
    ring->m_effects->Add(ItemEffect(kEffectFortifySkill, 2, kSkillLightWeapon));
    player.EquipItem(ring, false);
    // The item's own 2 replaces the type's 5.
    EXPECT_EQ(player.GetSkillValue(kSkillLightWeapon), base + 2);
    player.UnequipItem(ring);
    // Taking the ring off removes its 2 again.
    EXPECT_EQ(player.GetSkillValue(kSkillLightWeapon), base);
}

TEST_F(PlayerEquipmentTest, aWeaponWornBelowATenthBreaksOutOfTheHand) {
    SItem* sword = Give("base_sword", kItemWeapon, kWeaponLongSword, "Long sword");
    sword->m_amount = 150;
    player.EquipItem(sword, false);
    player.BreakItem(sword, 60, SWearCause::Fighting);
    // 150 less 60 leaves 90, below a tenth of the maximum, so the sword leaves the main hand yet
    // stays first in the pack.
    EXPECT_EQ(sword->m_amount, 90u);
    EXPECT_EQ(player.EquippedItem(kSlotMainHand), nullptr);
    EXPECT_EQ(player.Item(0), sword);
    EXPECT_EQ(screen.handUpdates, 1);
    ASSERT_EQ(screen.queued.size(), 1u);
    EXPECT_EQ(screen.queued[0].text, "Your Long sword broke!.");
}

TEST_F(PlayerEquipmentTest, wearBreaksOnlyBelowATenthOfTheMaximum) {
    struct Case {
        uint16_t maxCondition;
        uint32_t condition;
        int32_t wear;
        uint32_t after;
        bool broken;
    };
    const Case cases[] = {
        {1000, 150, 50, 100, false},                           // exactly a tenth holds
        {1000, 150, 51, 99, true},   {1000, 20, 50, 0, true},  // not below 0
        {1000, 50, -1, 50, true},                              // no wear: the test alone
        {1000, 500, -5, 500, false}, {0, 0, 10, 0, false},     // no maximum: never breaks, never divides by 0
    };
    for (const Case& c : cases) {
        // A fresh game per case, and a type name made from condition and wear, so no case inherits
        // another's piece.
        StartBaseGame();
        screen.queued.clear();
        SItemType& type =
            AddItemType(("base_helm" + std::to_string(c.condition) + "_" + std::to_string(c.wear)).c_str(),
                        kItemHeavyArmour, kArmourHelm, "Iron helm");
        type.m_maxCondition = c.maxCondition;
        SItem* helm = player.AddItems(type, 1);
        helm->m_amount = c.condition;
        player.EquipItem(helm, false);
        player.BreakItem(helm, c.wear, SWearCause::Struck);
        EXPECT_EQ(helm->m_amount, c.after) << c.condition << " - " << c.wear;
        EXPECT_EQ(!player.HasInSlots(helm), c.broken) << c.condition << " - " << c.wear;
        if (c.broken) {
            ASSERT_EQ(screen.queued.size(), 1u);
            EXPECT_EQ(screen.queued[0].text, "Your Iron helm broke!");
        } else {
            EXPECT_TRUE(screen.queued.empty());
        }
    }
}

TEST_F(PlayerEquipmentTest, bootsWearByOneUnderALightPackAndMoreUnderAHeavyOne) {
    SItem* boots = Give("base_boots", kItemLightArmour, kArmourBoots);
    player.EquipItem(boots, false);
    // Under a light pack one step of wear costs exactly 1.
    player.WearBoots();
    EXPECT_EQ(boots->m_amount, 999u);

    // 100,000 hundredths carried: wear 1 to 5.
    AddItemType("base_anvil", kItemMiscellaneous).m_weight = 50000;
    // Two anvils of 50000 make the 100,000 carried.
    player.ReceiveItems("base_anvil", 2, false);
    uint32_t lowest = 999;
    uint32_t highest = 0;
    // A hundred steps let both the least and the most wear of a step be seen.
    for (int minute = 0; minute < 100; ++minute) {
        const uint32_t before = boots->m_amount;
        player.WearBoots();
        lowest = std::min(lowest, before - boots->m_amount);
        highest = std::max(highest, before - boots->m_amount);
    }
    EXPECT_EQ(lowest, 1u);
    EXPECT_EQ(highest, 5u);

    // Boots in the pack only do not wear.
    player.UnequipItem(boots);
    const uint32_t kept = boots->m_amount;
    player.WearBoots();
    EXPECT_EQ(boots->m_amount, kept);
}

TEST_F(PlayerEquipmentTest, theOutfitCountsTheBodyArmourMostAndTheQuiverNot) {
    struct Piece {
        const char* name;
        uint8_t itemClass;
        uint8_t subtype;
    };
    const Piece pieces[] = {
        {"base_mail", kItemHeavyArmour, kArmourBody},
        {"base_cap", kItemLightArmour, kArmourHelm},
        {"base_quiver", kItemWeapon, kWeaponQuiver},
    };
    for (const Piece& piece : pieces) {
        AddItemType(piece.name, piece.itemClass, piece.subtype).m_outfit = 5;
        player.EquipItem(player.AddItems(*items.FindItemType(piece.name), 1), false);
    }
    // (5 x 20 + 5 x 8) / 10; the quiver adds nothing.
    bool changed = true;
    // The body piece weighs 20 and the helm 8: (100 + 40) / 10 = 14, and this call reports no
    // change.
    EXPECT_EQ(player.GetOutfitRating(changed), 14);
    EXPECT_FALSE(changed);

    // Drunkenness 50 takes half away.
    player.Drink(150, &pieces);
    // Drunkenness 50 halves the rating to 7, and the call now reports a change.
    EXPECT_EQ(player.GetOutfitRating(changed), 7);
    EXPECT_TRUE(changed);
}

// A player with nothing worn rates 1, not 0.
TEST_F(PlayerEquipmentTest, anUndressedPlayerRatesOne) { EXPECT_EQ(Outfit(), 1); }

TEST_F(PlayerEquipmentTest, outfitWordsByRating) {
    struct Case {
        int16_t rating;
        const char* word;
    };
    // Each band's word holds from its lowest to its highest rating; 96 and above, even 500, is
    // "swell".
    const Case cases[] = {
        {1, "threadbare"},   {10, "threadbare"},  {11, "shabby"},       {20, "shabby"},
        {21, "plain"},       {40, "plain"},       {41, "regular"},      {60, "regular"},
        {61, "dressy"},      {80, "dressy"},      {81, "well dressed"}, {90, "well dressed"},
        {91, "fashionable"}, {95, "fashionable"}, {96, "swell"},        {500, "swell"},
    };
    SItem* ring = OutfitRing(0);
    for (const Case& c : cases) {
        // The ring's own entry is set to the rating, then the ring is equipped again so the worn
        // totals are counted anew.
        ring->m_effects->Get(0)->m_baseMagnitude = c.rating;
        player.EquipItem(ring, false);
        EXPECT_EQ(Outfit(), c.rating);
        EXPECT_STREQ(player.GetOutfitWord(), c.word) << c.rating;
    }
}

}  // namespace

}  // namespace player_equipment_test
