/*
 * Checks the player's item queries: lockpick detection, which items can take an enchantment,
 * alignment against fame, race limits on scrolls and wands, and choosing, eating and creating food
 * and water. The table-driven tests restart the base game for each case and give each case a type
 * with a new name, so no case sees the items of another. Charged gives a magic item an effect list
 * whose one entry names a spell. That link lets the scroll and wand checks find the spell's school
 * and test it against the race.
 */
#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "data/player/player_fixture.h"
#include "engine/audio/sound_names.h"
#include "support/spell_records.h"

namespace player_item_checks_test {

namespace {

// The effect kind written into the lists of charged items; only Charged uses it.
constexpr uint8_t kCastSpellKind = 31;

class PlayerItemChecksTest : public BaseGamePlayerTest {
protected:
    SItem* Give(const char* name, uint8_t itemClass, uint8_t subtype) {
        // Adds a new type to the database and gives the player one item of it, returning the
        // player's item.
        return player.AddItems(AddItemType(name, itemClass, subtype), 1);
    }

    // A type whose list charges its holder with the named spell.
    SItem* Charged(const char* name, uint8_t subtype, const char* spell) {
        SItemType& type = AddItemType(name, kItemMagic, subtype);
        type.m_effects = EffectListOf({});
        // The spell's name rides in the effect's text argument with source kSourceSpellCharge.
        type.m_effects->Add(ItemEffect(kCastSpellKind, 5, 0, spell, kSourceSpellCharge));
        return player.AddItems(type, 1);
    }
};

// A key of another subtype doesn't count; only the lockpick subtype does.
TEST_F(PlayerItemChecksTest, onlyALockpickOpensLocks) {
    Give("base_key_door", kItemKey, 1);
    EXPECT_FALSE(player.HasLockpick());
    Give("base_key_lockpick", kItemKey, kKeySubtypeLockpick);
    EXPECT_TRUE(player.HasLockpick());
}

TEST_F(PlayerItemChecksTest, enchantableItemsAreBlankWornPiecesScrollsAndWands) {
    struct Case {
        uint8_t itemClass;
        uint8_t subtype;
        uint16_t capacity;
        bool typeEffects;
        bool ownEffects;
        bool enchantable;
    };
    // Each blank case has capacity above 0 and no effect list at all. A list on the type or on the
    // item refuses it even when the list is empty, as in the last two rows, so the presence of a
    // list decides and not its contents. A written scroll, a potion or a capacity of 0 also
    // refuses.
    const Case cases[] = {
        {kItemWeapon, kWeaponLongSword, 100, false, false, true},
        {kItemHeavyArmour, kArmourHelm, 100, false, false, true},
        {kItemLightArmour, kArmourBoots, 100, false, false, true},
        {kItemAccessory, kAccessoryRing, 100, false, false, true},
        {kItemMagic, kMagicBlankScroll, 100, false, false, true},
        {kItemMagic, kMagicEmptyWand, 100, false, false, true},
        {kItemMagic, kMagicScroll, 100, false, false, false},
        {kItemPotion, 1, 100, false, false, false},
        {kItemWeapon, kWeaponLongSword, 0, false, false, false},
        {kItemWeapon, kWeaponLongSword, 100, true, false, false},
        {kItemWeapon, kWeaponLongSword, 100, false, true, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        StartBaseGame();
        // A new name for each case keeps a case from meeting a type added by an earlier one.
        const std::string name = "base_blank" + std::to_string(made++);
        SItemType& type = AddItemType(name.c_str(), c.itemClass, c.subtype);
        type.m_enchantCapacity = c.capacity;
        if (c.typeEffects) type.m_effects = EffectListOf({});
        SItem* item = player.AddItems(type, 1);
        if (c.ownEffects) item->m_effects = EffectListOf({});
        EXPECT_EQ(player.HasEnchantableItem(), c.enchantable) << name;
    }
}

TEST_F(PlayerItemChecksTest, alignmentFollowsFameForWornPiecesOnly) {
    struct Case {
        uint8_t itemClass;
        uint8_t alignment;
        int32_t fame;
        bool usable;
    };
    // Reading the rows: any alignment passes even at fame -500. At -1 a Good helm is refused and
    // Evil light armour allowed, while an Evil ring is refused at 0, so fame 0 counts on the good
    // side. Potions and magic items fail even with any alignment, so only worn classes can pass.
    const Case cases[] = {
        {kItemWeapon, kAlignmentAny, -500, true},      {kItemWeapon, kAlignmentGood, 0, true},
        {kItemHeavyArmour, kAlignmentGood, -1, false}, {kItemLightArmour, kAlignmentEvil, -1, true},
        {kItemAccessory, kAlignmentEvil, 0, false},    {kItemPotion, kAlignmentAny, 0, false},
        {kItemMagic, kAlignmentAny, 0, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        StartBaseGame();
        player.AddFame(c.fame);
        SItemType& type = AddItemType(("base_aligned" + std::to_string(made++)).c_str(), c.itemClass, 1);
        type.m_alignment = c.alignment;
        EXPECT_EQ(player.CanUseByAlignment(*player.AddItems(type, 1)), c.usable)
            << int(c.itemClass) << "/" << int(c.alignment) << " at " << c.fame;
    }
}

TEST_F(PlayerItemChecksTest, aBarredSchoolsScrollsAndWandsRefuseTheRace) {
    spells.Add(MakeSpell("base_spellheal", kSchoolHeal));
    spells.Add(MakeSpell("base_spelldrain", kSchoolUndead));
    SItem* healScroll = Charged("base_scrheal", kMagicScroll, "base_spellheal");
    SItem* drainScroll = Charged("base_scrdrain", kMagicScroll, "base_spelldrain");
    SItem* healWand = Charged("base_wandheal", kMagicWand, "base_spellheal");
    // A scroll with no effect list names no spell, so no race rule can refuse it.
    SItem* plain = Give("base_scrplain", kItemMagic, kMagicScroll);

    // Race 2 may not use Undead spells.
    EXPECT_TRUE(player.CanReadScroll(*healScroll));
    EXPECT_FALSE(player.CanReadScroll(*drainScroll));
    EXPECT_TRUE(player.CanReadScroll(*plain));
    EXPECT_TRUE(player.CanUseWand(*healWand));
    healWand->m_amount = 0;
    // Emptying the wand's charges refuses it even though its spell is allowed.
    EXPECT_FALSE(player.CanUseWand(*healWand));

    player.SetRace(kUndeadRace);
    EXPECT_FALSE(player.CanReadScroll(*healScroll));
    EXPECT_TRUE(player.CanReadScroll(*drainScroll));
    healWand->m_amount = 3;
    // The charges are restored here, so the refusal comes only from the Heal school barred to the
    // undead.
    EXPECT_FALSE(player.CanUseWand(*healWand));

    // Without a list a wand needs only charges.
    SItem* bare = Give("base_wandbare", kItemMagic, kMagicWand);
    // A new wand with no list is refused until its amount is raised above 0.
    EXPECT_FALSE(player.CanUseWand(*bare));
    bare->m_amount = 1;
    EXPECT_TRUE(player.CanUseWand(*bare));
}

class PlayerFoodTest : public BaseGamePlayerTest {
protected:
    SItemType& Comestible(const char* name, uint8_t subtype, bool spoilt) {
        SItemType& type = AddItemType(name, kItemComestible, subtype);
        // Spoilt replaces the type's flags outright rather than adding to them.
        if (spoilt) type.m_flags = kItemSpoilt;
        return type;
    }
};

TEST_F(PlayerFoodTest, spoiltFoodFeedsOnlyTheUndead) {
    player.AddItems(Comestible("base_food_rotten", kComestibleFood, true), 1);
    player.AddItems(Comestible("base_water", kComestibleWater, false), 1);
    // Race 2 doesn't count spoilt food, so the rotten food leaves it without anything to eat.
    EXPECT_FALSE(player.HasFoodAndWater());
    player.SetRace(kUndeadRace);
    EXPECT_TRUE(player.HasFoodAndWater());
    player.ConsumeFoodAndWater();
    // One food and one water are used up, and since each was a single item the inventory ends
    // empty.
    EXPECT_EQ(player.ItemCount(), 0);
}

TEST_F(PlayerFoodTest, eatingTakesTheFirstFoodAndWaterTheRaceEats) {
    player.AddItems(Comestible("base_food_rotten", kComestibleFood, true), 1);
    player.AddItems(Comestible("base_bread", kComestibleFood, false), 2);
    player.AddItems(Comestible("base_water", kComestibleWater, false), 1);
    player.AddItems(AddItemType("base_phealing", kItemPotion, 1), 1);
    EXPECT_TRUE(player.HasFoodAndWater());
    // The rotten food comes first but race 2 skips it. One of the two breads and the only water
    // are taken, and the potion, which isn't a comestible, is left alone.
    player.ConsumeFoodAndWater();
    EXPECT_EQ(player.CountOwnedItemsByName("base_food_rotten"), 1);
    EXPECT_EQ(player.CountOwnedItemsByName("base_bread"), 1);
    EXPECT_EQ(player.CountOwnedItemsByName("base_water"), 0);
    EXPECT_EQ(player.CountOwnedItemsByName("base_phealing"), 1);
    EXPECT_FALSE(player.HasFoodAndWater());
    // Nothing to drink: the food stays.
    player.ConsumeFoodAndWater();
    EXPECT_EQ(player.CountOwnedItemsByName("base_bread"), 0);
}

TEST_F(PlayerFoodTest, createdFoodIsWhatTheRaceEats) {
    Comestible("base_food_rotten", kComestibleFood, true);
    Comestible("base_bread", kComestibleFood, false);
    Comestible("base_water", kComestibleWater, false);
    // Each call for race 2 adds one bread and one water, since only the unspoilt food fits, and
    // queues one message with the click sound.
    for (int i = 0; i < 10; ++i) player.CreateFood();
    EXPECT_EQ(player.CountOwnedItemsByName("base_bread"), 10);
    EXPECT_EQ(player.CountOwnedItemsByName("base_water"), 10);
    EXPECT_EQ(player.CountOwnedItemsByName("base_food_rotten"), 0);
    ASSERT_EQ(screen.queued.size(), 10u);
    EXPECT_EQ(screen.queued[0].text, "You have created some food.");
    EXPECT_EQ(screen.queued[0].sound, kClickSound);

    // The undead eat both kinds of food.
    player.SetRace(kUndeadRace);
    // For the undead each call picks among both foods, so only "some of each" is checked, not
    // exact counts.
    for (int i = 0; i < 40; ++i) player.CreateFood();
    EXPECT_GT(player.CountOwnedItemsByName("base_food_rotten"), 0);
    EXPECT_GT(player.CountOwnedItemsByName("base_bread"), 10);
}

TEST_F(PlayerFoodTest, aWorldWithoutFittingFoodCreatesNone) {
    Comestible("base_food_rotten", kComestibleFood, true);
    // With only spoilt food in the world, race 2 gets nothing created and no message is queued.
    player.CreateFood();
    EXPECT_EQ(player.ItemCount(), 0);
    EXPECT_TRUE(screen.queued.empty());
    // A drink alone is still created.
    Comestible("base_water", kComestibleWater, false);
    player.CreateFood();
    EXPECT_EQ(player.CountOwnedItemsByName("base_water"), 1);
    EXPECT_EQ(player.ItemCount(), 1);
}

}  // namespace

}  // namespace player_item_checks_test
