/*
 * Exercises how the player's pack takes and gives up items and gold. Money of any kind is turned
 * into the gold counter at once instead of being stored, and gold is clamped between zero and
 * SPlayer::kMaxGold. New items get a starting amount chosen by their class, and removal works by
 * name, by type or by pointer. Each test uses the fixture's registered item types and reads
 * results back through Gold, ItemCount, Item and the messages collected in messages.shown.
 */
#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "data/player/player_fixture.h"

namespace player_pack_test {

namespace {

class PlayerPackTest : public BaseGamePlayerTest {
protected:
    void SetUp() override {
        BaseGamePlayerTest::SetUp();
        // Each unit of this money type is worth 100 gold, and the potion weighs 30, which the
        // weight test relies on.
        AddItemType("base_money_100", kItemMoney, 1, "Gold").m_baseValue = 100;
        AddItemType("base_phealing", kItemPotion, 1, "Healing").m_weight = 30;
        AddItemType("base_sword", kItemWeapon, kWeaponShortSword, "Short sword");
    }
};

TEST_F(PlayerPackTest, moneyTurnsIntoGoldAndNeverStaysInThePack) {
    // The result of 1100 means the player starts here with 100, since ten units of 100 give 100 +
    // 10 × 100. AddItems returns null because nothing was placed in the pack.
    EXPECT_EQ(player.AddItems(*items.FindItemType("base_money_100"), 10), nullptr);
    EXPECT_EQ(player.Gold(), 1100u);
    EXPECT_EQ(player.ItemCount(), 0);

    // A money item handed over whole is converted the same way: one more unit adds 100 and the
    // pack stays empty.
    player.AddOwnedItem(std::make_unique<SItem>(*items.FindItemType("base_money_100")));
    EXPECT_EQ(player.Gold(), 1200u);
    EXPECT_EQ(player.ItemCount(), 0);
}

TEST_F(PlayerPackTest, goldStopsAtTheCapAndAtZero) {
    // The player already holds some gold, yet asking for the cap leaves exactly the cap, so the
    // sum is clamped rather than wrapped.
    player.ReceiveGold(SPlayer::kMaxGold, false, false);
    EXPECT_EQ(player.Gold(), SPlayer::kMaxGold);
    // Neither a maximal ReceiveGold nor INT32_MAX units of 100-gold money push past the cap, which
    // the next check shows to be 1000000000.
    player.ReceiveGold(UINT32_MAX, false, true);
    player.AddItems(*items.FindItemType("base_money_100"), INT32_MAX);
    EXPECT_EQ(player.Gold(), 1000000000u);
    // Taking all but 3 leaves 3. Asking then for 5 empties the purse instead of underflowing, and
    // the message reports the 5 asked, not the 3 taken.
    player.RemoveGold(SPlayer::kMaxGold - 3, false);
    EXPECT_EQ(player.Gold(), 3u);
    player.RemoveGold(5, true);
    EXPECT_EQ(player.Gold(), 0u);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have lost 5\t."});
}

TEST_F(PlayerPackTest, goldMessagesTellTheAmountAskedWithTheCoin) {
    // The second argument decides whether a message is shown, and the third picks "found" over
    // "received". Gold rises 100 + 50 + 7 + 7 = 164 whether or not anything is said.
    player.ReceiveGold(50, true, true);
    player.ReceiveGold(7, true, false);
    player.ReceiveGold(7, false, false);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"You have found 50\t.", "You have received 7\t."}));
    EXPECT_EQ(player.Gold(), 164u);
}

TEST_F(PlayerPackTest, newItemsStartAsTheirKindIsMade) {
    struct Case {
        uint8_t itemClass;
        uint8_t subtype;
        uint32_t lowest;
        uint32_t highest;
    };
    // Maximum condition 800; a wand's first entry gives 7 charges.
    const Case cases[] = {
        {kItemWeapon, kWeaponLongSword, 800, 800},
        {kItemWeapon, kWeaponThrowing, 10, 19},
        {kItemWeapon, kWeaponQuiver, 10, 19},
        {kItemWeapon, kWeaponBoltQuiver, 10, 19},
        {kItemHeavyArmour, kArmourBody, 800, 800},
        {kItemLightArmour, kArmourBoots, 800, 800},
        {kItemAlchemy, 1, 800, 800},
        {kItemKey, kKeySubtypeLockpick, 800, 800},
        {kItemRepair, 1, 800, 800},
        {kItemMagic, kMagicWand, 7, 7},
        {kItemMagic, kMagicEmptyWand, 0, 0},
        {kItemPotion, 1, 0, 0},
        {kItemAccessory, kAccessoryRing, 0, 0},
    };
    // Counts the cases so far, so that each case registers a distinct name, base_kind0 to
    // base_kind12.
    int made = 0;
    for (const Case& c : cases) {
        const std::string name = "base_kind" + std::to_string(made++);
        SItemType& type = AddItemType(name.c_str(), c.itemClass, c.subtype);
        // Every case gets the same maximum condition and one spell-charge effect of magnitude 7,
        // so only class and subtype decide the starting amount.
        type.m_maxCondition = 800;
        type.m_effects = EffectListOf({});
        type.m_effects->Add(ItemEffect(31, 7, 0, "base_spellsparks", kSourceSpellCharge));
        // Twenty draws per type catch amounts chosen at random, such as the 10 to 19 of thrown
        // weapons and quivers.
        for (int i = 0; i < 20; ++i) {
            const SItem* item = player.AddItems(type, 1);
            ASSERT_NE(item, nullptr);
            EXPECT_GE(item->m_amount, c.lowest) << name;
            EXPECT_LE(item->m_amount, c.highest) << name;
        }
    }
    // Without its first entry a wand has no charges.
    SItemType& bare = AddItemType("base_wandbare", kItemMagic, kMagicWand);
    // The same class and subtype with no effect list gives 0 charges, which shows the 7 above
    // comes from the effect entry.
    EXPECT_EQ(player.AddItems(bare, 1)->m_amount, 0u);
}

TEST_F(PlayerPackTest, addingNothingMakesNothing) {
    // Zero and negative counts return null and add nothing. A positive count returns the last item
    // made, here the third one at index 2.
    EXPECT_EQ(player.AddItems(*items.FindItemType("base_sword"), 0), nullptr);
    EXPECT_EQ(player.AddItems(*items.FindItemType("base_sword"), -3), nullptr);
    EXPECT_EQ(player.ItemCount(), 0);
    SItem* last = player.AddItems(*items.FindItemType("base_sword"), 3);
    EXPECT_EQ(player.ItemCount(), 3);
    EXPECT_EQ(last, player.Item(2));
}

TEST_F(PlayerPackTest, eachItemWeighsOnceWhateverItsAmount) {
    // Two potions weigh 2 × 30 = 60, since each is an item of its own.
    player.AddItems(*items.FindItemType("base_phealing"), 2);
    EXPECT_EQ(player.SumItemWeights(), 60u);
    SItemType& arrows = AddItemType("base_arrows", kItemWeapon, kWeaponQuiver);
    arrows.m_weight = 45;
    // A quiver set to an amount of 20 adds only its type weight of 45, giving 105 rather than 45 ×
    // 20.
    player.AddItems(arrows, 1)->m_amount = 20;
    EXPECT_EQ(player.SumItemWeights(), 105u);
}

TEST_F(PlayerPackTest, receivingAndFindingTellWhatCame) {
    // ReceiveItems and FindItems take a name, a count and whether to speak. The silent FindItems
    // still adds its sword, so two swords are counted, and the money unit becomes gold (100 + 100
    // = 200) instead of an item.
    player.ReceiveItems("base_phealing", 3, true);
    player.FindItems("base_sword", 1, true);
    player.FindItems("base_sword", 1, false);
    player.ReceiveItems("base_money_100", 1, true);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"You have received 3 Healing potions.",
                                                        "You have found a Short sword.", "You have received 100\t."}));
    EXPECT_EQ(player.CountOwnedItemsByName("base_phealing"), 3);
    EXPECT_EQ(player.CountOwnedItemsByName("base_sword"), 2);
    EXPECT_EQ(player.Gold(), 200u);
}

TEST_F(PlayerPackTest, unknownNamesAndCountsBelowOneDoNothingAndSayNothing) {
    // Each call here stops before doing anything: an unknown name, a null name or a count of zero.
    player.ReceiveItems("base_nothing", 3, true);
    player.FindItems(nullptr, 3, true);
    player.ReceiveItems("base_sword", 0, true);
    player.RemoveItems("base_nothing", 1);
    player.RemoveItems("base_sword", 0);
    EXPECT_EQ(player.ItemCount(), 0);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlayerPackTest, removingNeedsEnoughOwnedItems) {
    player.ReceiveItems("base_phealing", 2, false);
    // Asking for three potions when only two are owned removes none and says nothing, so removal
    // is all or nothing.
    player.RemoveItems("base_phealing", 3);
    EXPECT_EQ(player.ItemCount(), 2);
    EXPECT_TRUE(messages.shown.empty());
    player.RemoveItems("base_phealing", 2);
    EXPECT_EQ(player.ItemCount(), 0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"You have lost 2 Healing potions."});
}

TEST_F(PlayerPackTest, removingAWornItemEmptiesItsSlot) {
    player.ReceiveItems("base_sword", 2, false);
    SItem* worn = player.Item(0);
    // Puts the first sword in the main hand before one sword of that type is removed.
    player.EquipItem(worn, false);
    player.RemoveOwnedItemsOfType(items.FindItemType("base_sword"), 1);
    EXPECT_EQ(player.MainHandWeapon(), nullptr);
    EXPECT_EQ(player.ItemCount(), 1);
    // Whichever sword remains, it is not equipped, and the main hand is empty.
    EXPECT_FALSE(player.HasInSlots(player.Item(0)));
}

TEST_F(PlayerPackTest, usedUpItemsGoAndOthersStay) {
    SItem* wand = player.AddItems(*items.FindItemType("base_sword"), 1);
    // An amount of 1 keeps the item; only an amount of 0 makes DeleteItemIfUsedUp remove it.
    wand->m_amount = 1;
    player.DeleteItemIfUsedUp(wand);
    EXPECT_EQ(player.ItemCount(), 1);
    wand->m_amount = 0;
    player.DeleteItemIfUsedUp(wand);
    EXPECT_EQ(player.ItemCount(), 0);
}

TEST_F(PlayerPackTest, anItemTakenOutIsTheCallersAndAStrangerIsNotTaken) {
    player.ReceiveItems("base_phealing", 1, false);
    SItem stranger(*items.FindItemType("base_phealing"));
    // A look-alike item that is not in the pack is refused with null, and the pack keeps its
    // potion.
    EXPECT_EQ(player.RemoveOwnedItem(&stranger), nullptr);
    // The returned unique_ptr owns the item, and giving it back through AddOwnedItem restores the
    // count.
    std::unique_ptr<SItem> taken = player.RemoveOwnedItem(player.Item(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(player.ItemCount(), 0);
    player.AddOwnedItem(std::move(taken));
    EXPECT_EQ(player.ItemCount(), 1);
}

}  // namespace

}  // namespace player_pack_test
