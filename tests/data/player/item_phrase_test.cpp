/*
 * Checks FormatItemPhrase, which writes a phrase for a count of one item type, chosen by the
 * type's class, subtype and display name. Each row builds a type through MakeItemType with a base
 * value of 250. The expected text follows a leading "[" that must survive, which shows the call
 * appends rather than overwrites.
 */
#include "data/player/item_phrase.h"

#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "support/item_records.h"

namespace item_phrase_test {

namespace {

TEST(ItemPhraseTest, phrasesByClassAndCount) {
    struct Case {
        uint8_t itemClass;
        uint8_t subtype;
        const char* displayName;
        uint32_t count;
        const char* phrase;
    };
    // Money at count 1 is written as its base value in gold, while other counts fall back to "N
    // items of". Single items take "an" before a vowel and "a" otherwise, and count 0 is plural.
    // Plurals add "es" after s, x and ch and "s" elsewhere. Books of the book subtype, cards and
    // magic items are phrased with "of", with book titles and cards quoted. Ingredient names get
    // neither article nor suffix, and some miscellaneous names are expected bare.
    const Case cases[] = {
        {kItemMoney, 1, "Gold", 1, "250\t"},
        {kItemMoney, 1, "Gold", 10, "10 items of Gold"},
        {kItemBook, kBookSubtypeBook, "Old Roads", 1, "a book of 'Old Roads'"},
        {kItemBook, kBookSubtypeBook, "Old Roads", 2, "2 books of 'Old Roads'"},
        {kItemBook, 2, "Note", 1, "a Note"},
        {kItemBook, 2, "Note", 2, "2 Notes"},
        {kItemPotion, 1, "Healing", 1, "a Healing potion"},
        {kItemPotion, 1, "Unholy power", 1, "an Unholy power potion"},
        {kItemPotion, 1, "Healing", 3, "3 Healing potions"},
        {kItemGem, 1, "Amethyst", 1, "an Amethyst gem"},
        {kItemGem, 1, "Ruby", 1, "a Ruby gem"},
        {kItemGem, 1, "Ruby", 4, "4 Ruby gems"},
        {kItemMagic, kMagicScroll, "Light", 1, "a scroll of Light"},
        {kItemMagic, kMagicScroll, "Light", 2, "2 scrolls of Light"},
        {kItemMagic, kMagicWand, "Sparks", 1, "a wand of Sparks"},
        {kItemMagic, kMagicWand, "Sparks", 5, "5 wands of Sparks"},
        {kItemMagic, kMagicSpellbook, "Feather", 1, "a spellbook of Feather"},
        {kItemMagic, kMagicSpellbook, "Feather", 2, "2 spellbooks of Feather"},
        {kItemMagic, kMagicBlankScroll, "Blank scroll", 1, "a Blank scroll"},
        {kItemCard, 1, "Dragon", 1, "a card of 'Dragon'"},
        {kItemCard, 1, "Dragon", 6, "6 cards of 'Dragon'"},
        {kItemWeapon, kWeaponLongSword, "Long sword", 1, "a Long sword"},
        {kItemWeapon, kWeaponLongSword, "Long sword", 0, "0 Long swords"},
        {kItemKey, 1, "Iron key", 1, "an Iron key"},
        {kItemKey, 1, "Iron key", 2, "2 Iron keys"},
        {kItemMiscellaneous, 0, "Tobin's silver ring", 1, "Tobin's silver ring"},
        {kItemIngredient, 1, "Moonshine mushrooms", 1, "Moonshine mushrooms"},
        {kItemIngredient, 1, "Moonshine mushrooms", 4, "4 Moonshine mushrooms"},
        {kItemMiscellaneous, 0, "The Rasvim stone", 1, "The Rasvim stone"},
        {kItemMiscellaneous, 0, "Glass", 1, "a Glass"},
        {kItemMiscellaneous, 0, "Glass", 2, "2 Glasses"},
        {kItemMiscellaneous, 0, "Torch", 2, "2 Torches"},
        {kItemMiscellaneous, 0, "Box", 2, "2 Boxes"},
        {kItemMiscellaneous, 0, "Lute", 2, "2 Lutes"},
    };
    for (const Case& c : cases) {
        auto type = MakeItemType("base_thing", c.itemClass, c.subtype, c.displayName);
        // 250 is the figure the single-money row prints.
        type->m_baseValue = 250;
        SString out("[");
        FormatItemPhrase(*type, c.count, out);
        EXPECT_EQ(std::string(out.Text()), std::string("[") + c.phrase) << c.phrase;
    }
}

}  // namespace

}  // namespace item_phrase_test
