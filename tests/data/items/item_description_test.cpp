// What an inventory or a shop tells of an item, in both layouts, and what it tells its reader.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "support/effect_world.h"

namespace item_description_test {

namespace {

constexpr int64_t kNewItem = -1;

// The item types of the cases, each with its own numbers.
struct Shop {
    // Each field below is set only where a case needs it; the rest keep what MakeItemType gives.
    // The expected texts show how each number reads: 150 enchant capacity reads "Moderately
    // enchantable", 50 reads "Slightly enchantable", and a type with none reads "Unenchantable".
    Shop() {
        // The half-worn cases expect damage 6-8 from these 10-15 at a condition of 500 out of
        // 1000. A new sword expects the full range.
        sword = MakeItemType("sword", kItemWeapon, kWeaponShortSword);
        // Without this flag the same weapon class reads "Heavy weapon", as the hammer does.
        sword->m_flags = kItemLightWeapon;
        sword->m_minDamage = 10;
        sword->m_maxDamage = 15;
        sword->m_weight = 250;
        sword->m_outfit = 6;
        sword->m_enchantCapacity = 150;

        hammer = MakeItemType("hammer", kItemWeapon, kWeaponHammer);
        hammer->m_minDamage = 10;
        hammer->m_maxDamage = 15;
        hammer->m_weight = 400;
        hammer->m_outfit = 6;
        // A larger maximum lets the detailed case show shortened counts: 15000 of 20000 prints as
        // "15K/20K". An amount of 1000 against it reads "broken" with damage 0-0.
        hammer->m_maxCondition = 20000;

        plate = MakeItemType("plate", kItemHeavyArmour, kArmourBody);
        plate->m_armorClass = 20;
        plate->m_weight = 1000;
        plate->m_outfit = 5;
        // Alignment adds a "Requires ... alignment" line. The quiver below shows the evil form.
        plate->m_alignment = kAlignmentGood;
        plate->m_effects = ListOf(ItemEffect(15, 150));

        quiver = MakeItemType("quiver", kItemWeapon, kWeaponQuiver);
        quiver->m_flags = kItemLightWeapon;
        quiver->m_minDamage = 3;
        quiver->m_maxDamage = 5;
        quiver->m_weight = 50;
        // No outfit is set here, and the quiver's expected text has no Outfit or Condition line.
        // Its amount is printed as a count of units instead.
        quiver->m_alignment = kAlignmentEvil;

        ring = MakeItemType("ring", kItemAccessory, kAccessoryRing);
        ring->m_weight = 10;
        ring->m_outfit = 9;
        ring->m_effects = ListOf(ItemEffect(1, 5, 1));

        root = MakeItemType("root", kItemIngredient);
        root->m_weight = 10;
        // Of these three effects, the expected text names only the first. The other two read
        // "Unknown effect".
        root->m_effects = ListOf(ItemEffect(3, 10), ItemEffect(26, 3), ItemEffect(9, 4));

        potion = MakeItemType("potion", kItemPotion);
        potion->m_weight = 50;
        potion->m_effects = ListOf(ItemEffect(3, 10));

        wand = MakeItemType("wand", kItemMagic, kMagicWand);
        wand->m_weight = 30;
        // The wand holds 10 charges. Its item's amount gives how many are left.
        wand->m_effects = ListOf(ItemEffect(31, 10, 0, "base_recall", kSourceSpellCharge));

        emptyWand = MakeItemType("empty_wand", kItemMagic, kMagicEmptyWand);
        emptyWand->m_weight = 30;
        emptyWand->m_enchantCapacity = 50;

        scroll = MakeItemType("scroll", kItemMagic, kMagicScroll);
        scroll->m_weight = 10;
        auto fireball = ItemEffect(31, 1, 0, "base_fireball", kSourceSpellCharge);
        // The expected text reads this as "at skill level 40" in both layouts.
        fireball->m_magnitudePerLevel = 40;
        scroll->m_effects = ListOf(std::move(fireball));

        spellbook = MakeItemType("spellbook", kItemMagic, kMagicSpellbook);
        spellbook->m_weight = 100;
        spellbook->m_effects = ListOf(ItemEffect(31, 1, 0, "base_recall", kSourceSpellCharge));

        book = MakeItemType("book_alchemy", kItemBook, kBookSubtypeBook);
        book->m_weight = 100;
        book->m_effects = ListOf(ItemEffect(1, 2, 16));
        // Subtype 2 is the letter kind. Its text has no line about having read it.
        letter = MakeItemType("letter", kItemBook, 2);
        letter->m_weight = 5;

        gold = MakeItemType("gold", kItemMoney);
        gold->m_weight = 1;
        bread = MakeItemType("bread", kItemComestible, kComestibleFood);
        bread->m_weight = 30;
        lockpick = MakeItemType("lockpick", kItemKey, kKeySubtypeLockpick);
        lockpick->m_weight = 20;
        lockpick->m_maxCondition = 100;
    }

    std::unique_ptr<SItemType> sword, hammer, plate, quiver, ring, root, potion, wand, emptyWand, scroll, spellbook,
        book, letter, gold, bread, lockpick;
};

// One row of the table: the type to describe, the item amount (kNewItem for no item), the layout,
// whether details are wanted, and the exact text expected.
struct DescriptionCase {
    const char* name;
    const SItemType* type;
    int64_t amount;
    ScreenMode screenMode;
    bool details;
    const char* text;
};

// Describes the type through an item of the given amount. For kNewItem it passes no item at all,
// so the type speaks for a fresh one. For example, the sword then shows damage 10-15 and
// "perfect".
std::string describe(const EffectWorld& world, const SItemType& type, int64_t amount, ScreenMode screenMode,
                     bool details) {
    SItem item(type);
    // The cast wraps -1 to a huge value, but then the item is not passed at all.
    item.m_amount = uint32_t(amount);
    // The output starts non-empty, so a describer that appended instead of replacing would fail
    // every case. The money case, expecting "", shows the text is replaced.
    SString out("stale");
    type.GetDescription(amount == kNewItem ? nullptr : &item, world.lookups, world.player, screenMode, details, out);
    return out.Text();
}

// Each row runs on its own. The world and the types are shared and never changed here.
TEST(ItemDescriptionTest, everyClassInBothLayouts) {
    const EffectWorld world;
    const Shop shop;
    // clang-format off
    const DescriptionCase cases[] = {
        {"swordAtHalf", shop.sword.get(), 500, ScreenMode::k640x480, false,
         "Light weapon\rDamage: 6-8\rWeight: 2.5\rOutfit: regular\rCondition: average\rModerately enchantable\r"},
        {"swordAtHalfSmall", shop.sword.get(), 500, ScreenMode::kUnpicked2, false,
         "Light weapon, Damage: 6-8, Weight: 2.5\rOutfit: regular, Condition: average\rModerately enchantable\r"},
        {"swordAtHalfNarrow", shop.sword.get(), 500, ScreenMode::kUnpicked5, false,
         "Light weapon, Dam: 6-8, Weight: 2.5\rOutfit: regular, Condition: average\rModerately enchantable\r"},
        {"swordAtHalfDetails", shop.sword.get(), 500, ScreenMode::k640x480, true,
         "Light weapon\rDamage: 6-8\rWeight: 2.5\rOutfit: regular (40)\rCondition: 500/1000\rModerately enchantable\r"},
        {"newSword", shop.sword.get(), kNewItem, ScreenMode::k640x480, false,
         "Light weapon\rDamage: 10-15\rWeight: 2.5\rOutfit: fashionable\rCondition: perfect\rModerately enchantable\r"},
        {"brokenHammer", shop.hammer.get(), 1000, ScreenMode::k640x480, false,
         "Heavy weapon\rDamage: 0-0\rWeight: 4.0\rOutfit: plain\rCondition: broken\rUnenchantable\r"},
        {"hammerCountsShortened", shop.hammer.get(), 15000, ScreenMode::k640x480, true,
         "Heavy weapon\rDamage: 8-12\rWeight: 4.0\rOutfit: regular (50)\rCondition: 15K/20K\rUnenchantable\r"},
        {"armourWithEffects", shop.plate.get(), kNewItem, ScreenMode::k640x480, false,
         "Heavy armor\rAC: 20\rWeight: 10.0\rRequires good alignment\rOutfit: regular\rCondition: perfect\r"
         "+50% Poison resistance\r"},
        {"quiverCountsItsArrows", shop.quiver.get(), 20, ScreenMode::k640x480, false,
         "Ammunition\rContains 20 units.\rDamage: 3-5\rWeight: 0.5\rRequires evil alignment\rUnenchantable\r"},
        {"quiverOfOne", shop.quiver.get(), 1, ScreenMode::kUnpicked2, false,
         "Ammunition, Contains 1 unit.\rDamage: 3-5, Weight: 0.5\rRequires evil alignment\rUnenchantable\r"},
        {"ringNeverWears", shop.ring.get(), 0, ScreenMode::k640x480, false, "Weight: 0.1\rOutfit: swell\r+5 Block\r"},
        {"ingredient", shop.root.get(), 0, ScreenMode::k640x480, false,
         "Alchemy ingredient\rWeight: 0.1\r\rEffects:\rRestore health\rUnknown effect\rUnknown effect\r"},
        {"ingredientSmall", shop.root.get(), 0, ScreenMode::kUnpicked2, false,
         "Alchemy ingredient\rWeight: 0.1\r\rEffects:\rRestore health, Unknown effect, Unknown effect\r"},
        {"potion", shop.potion.get(), 0, ScreenMode::k640x480, false, "Weight: 0.5\rHeals 10 hp\r"},
        {"wandHalfFull", shop.wand.get(), 5, ScreenMode::k640x480, false, "Weight: 0.3\rCasts Recall (5 out of 10 charges)\r"},
        {"wandChargesAreTheLow16Bits", shop.wand.get(), 0x10007, ScreenMode::k640x480, false,
         "Weight: 0.3\rCasts Recall (7 out of 10 charges)\r"},
        {"newWandIsFull", shop.wand.get(), kNewItem, ScreenMode::k640x480, false, "Weight: 0.3\rCasts Recall (10 charges)\r"},
        {"emptyWandMayBeEnchanted", shop.emptyWand.get(), 0, ScreenMode::k640x480, false, "Weight: 0.3\rSlightly enchantable\r"},
        {"scroll", shop.scroll.get(), 0, ScreenMode::k640x480, false, "Weight: 0.1\rCasts Fireball at skill level 40\r"},
        // Lists word their entries in full on every screen.
        {"scrollSmall", shop.scroll.get(), 0, ScreenMode::kUnpicked2, false, "Weight: 0.1\rCasts Fireball at skill level 40\r"},
        {"spellbook", shop.spellbook.get(), 0, ScreenMode::k640x480, false,
         "Weight: 1.0\rTeaches Recall\rYou don't know this spell."},
        {"book", shop.book.get(), 0, ScreenMode::k640x480, false,
         "Book\rWeight: 1.0\rTeaches Alchemy (+2)\rYou haven't read this book yet."},
        {"bookSmall", shop.book.get(), 0, ScreenMode::kUnpicked2, false,
         "Book, Weight: 1.0\rTeaches Alchemy (+2)\rYou haven't read this book yet."},
        // A letter is read as often as it is opened: no word of having read it.
        {"letter", shop.letter.get(), 0, ScreenMode::k640x480, false, "Letter\rWeight: 0.0\r"},
        {"moneyWeighsNothing", shop.gold.get(), 50, ScreenMode::k640x480, false, ""},
        {"food", shop.bread.get(), 0, ScreenMode::k640x480, false, "Comestible\rWeight: 0.3\r"},
        {"lockpickWears", shop.lockpick.get(), 80, ScreenMode::k640x480, false, "Weight: 0.2\rCondition: good\r"},
    };
    // clang-format on
    for (const DescriptionCase& c : cases) {
        // Names the failing row in the test output, since all rows share one loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(world, *c.type, c.amount, c.screenMode, c.details), c.text);
    }
}

// The player's state builds up and is never undone, so each expectation depends on the changes
// made before it.
TEST(ItemDescriptionTest, theReaderLearnsWhatItCanDoWithTheItem) {
    EffectWorld world;
    const Shop shop;
    // Keeps only the text after the last '\r'. If there were no '\r', rfind would give npos, npos
    // + 1 wraps to 0, and the whole text would be kept. Texts that end in '\r' give "".
    auto last = [&](const SItemType& type) {
        const std::string text = describe(world, type, 5, ScreenMode::k640x480, false);
        return text.substr(text.rfind('\r') + 1);
    };
    EXPECT_EQ(last(*shop.spellbook), "You don't know this spell.");
    world.player.knownSpells.insert("base_recall");
    EXPECT_EQ(last(*shop.spellbook), "You already know this spell.");
    // The spell is still known here, yet barring its school changes the answer. A barred school
    // outranks an already known spell.
    world.player.barredSchools.insert(kSchoolEnvironment);
    EXPECT_EQ(last(*shop.spellbook), "You can't learn this spell.");

    EXPECT_EQ(last(*shop.wand), "");
    // With wands barred the wand gains a last line; before that its text ended in '\r'.
    world.player.canUseWands = false;
    EXPECT_EQ(last(*shop.wand), "You can't use this wand.");
    // A wand that was never filled tells nothing of its use.
    EXPECT_EQ(last(*shop.emptyWand), "");

    EXPECT_EQ(last(*shop.scroll), "");
    // Scrolls follow the same pattern as wands: no closing line until reading them is barred.
    world.player.canReadScrolls = false;
    EXPECT_EQ(last(*shop.scroll), "You can't read this scroll.");

    // 16 matches the third argument of the book's effect, so this makes the book's skill one the
    // player has maxed.
    world.player.maxedSkills.insert(16);
    EXPECT_EQ(last(*shop.book), "You can't learn from this book.");
    // Having read the book outranks being unable to learn from it, so the order of these two
    // changes matters to the expected texts.
    world.player.readBooks.insert("book_alchemy");
    EXPECT_EQ(last(*shop.book), "You have already read this book.");
}

// An item's own effect list is described in place of its type's. An empty wand written with 4
// charges and an amount of 2 reads like a filled wand. It no longer reads "Slightly enchantable".
TEST(ItemDescriptionTest, theItemsOwnEffectsComeBeforeItsTypes) {
    const EffectWorld world;
    const Shop shop;
    SItem written(*shop.emptyWand);
    written.m_amount = 2;
    written.m_effects = ListOf(ItemEffect(31, 4, 0, "base_recall", kSourceSpellCharge));
    SString out;
    shop.emptyWand->GetDescription(&written, world.lookups, world.player, ScreenMode::k640x480, false, out);
    EXPECT_STREQ(out.Text(), "Weight: 0.3\rCasts Recall (2 out of 4 charges)\r");
}

}  // namespace

}  // namespace item_description_test
