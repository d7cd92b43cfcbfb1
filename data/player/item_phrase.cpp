#include "data/player/item_phrase.h"

#include <cstring>

#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "engine/base/c_string.h"

namespace {

// The wordings of one item and of several; both take the display name, the second after the count.
// Null for a thing named by itself (FormatPlainPhrase).
struct SPhrase {
    const char* one;
    const char* several;
};

SPhrase PhraseFor(const SItemType& type) {
    switch (type.m_class) {
        case kItemBook:
            if (type.m_subtype == kBookSubtypeBook) return {"a book of '%s'", "%u books of '%s'"};
            break;
        case kItemMagic:
            if (type.m_subtype == kMagicScroll) return {"a scroll of %s", "%u scrolls of %s"};
            if (type.m_subtype == kMagicWand) return {"a wand of %s", "%u wands of %s"};
            if (type.m_subtype == kMagicSpellbook) return {"a spellbook of %s", "%u spellbooks of %s"};
            break;
        case kItemCard: return {"a card of '%s'", "%u cards of '%s'"};
        case kItemMoney: return {"%s", "%u items of %s"};  // a single coin is told by its value
        default: break;
    }
    return {nullptr, nullptr};
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The last word of the name, where the plural is made: "Short sword" -> "sword".
const char* LastWord(const char* name) {
    const char* last = name;
    for (const char* c = name; *c; ++c)
        if (*c == ' ') last = c + 1;
    return last;
}

// A name that is already a whole noun phrase and takes no article: a plural ("Moonshine
// mushrooms"), a possessive ("Tobin's silver") or one that brings its own ("The Rasvim").
bool ReadsWithoutArticle(const char* name) {
    if (std::strstr(name, "'s ") || std::strncmp(name, "The ", 4) == 0) return true;
    const char* last = LastWord(name);
    const size_t n = std::strlen(last);
    return n > 2 && last[n - 1] == 's' && last[n - 2] != 's' && IsLetter(last[n - 2]);
}

// A thing without a phrase of its own is named as the pack shows it, "a Short sword", "an Iron key",
// "3 Short swords": a name reads in "You have found %s." when it is a countable noun with its head
// word last. The old "an item of %s" bent every name to fit it.
void FormatPlainPhrase(const char* name, uint32_t count, SString& out) {
    const bool whole = ReadsWithoutArticle(name);
    if (count == 1) {
        if (whole)
            out.Append(name);
        else
            out.AppendFormat("%s %s", ArticleFor(name), name);
        return;
    }
    out.AppendFormat("%u %s", unsigned(count), name);
    if (whole) return;
    const size_t n = std::strlen(name);
    const char end = n ? name[n - 1] : 0;
    const bool sibilant = end == 's' || end == 'x' || (end == 'h' && n > 1 && std::strchr("cs", name[n - 2]));
    out.Append(sibilant ? "es" : "s");
}

}  // namespace

void FormatItemPhrase(const SItemType& type, uint32_t count, SString& out) {
    const char* name = type.m_displayName.Text();
    if (type.m_class == kItemMoney && count == 1)
        return out.AppendFormat("%u%c", unsigned(type.m_baseValue), kCoinSign);
    // Potions and gems are named as the pack names them, "Healing potion", "Ruby gem".
    if (type.m_class == kItemPotion || type.m_class == kItemGem) {
        SString shown;
        shown.Format(type.m_class == kItemPotion ? "%s potion" : "%s gem", name);
        return FormatPlainPhrase(shown.Text(), count, out);
    }
    const SPhrase phrase = PhraseFor(type);
    if (!phrase.one) return FormatPlainPhrase(name, count, out);
    if (count == 1)
        out.AppendFormat(phrase.one, name);
    else
        out.AppendFormat(phrase.several, unsigned(count), name);
}
