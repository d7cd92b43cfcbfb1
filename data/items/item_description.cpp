// What an inventory or a shop tells of an item.
#include <algorithm>

#include "data/effects/effect_lookups.h"
#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "data/items/item_user.h"
#include "data/items/item_words.h"
#include "engine/base/format_count.h"
#include "engine/base/string.h"
#include "engine/draw/screen_mode.h"

namespace {

// Finds the spell named by the target of the list's first effect; null without a list, a first
// effect or such a spell.
const SSpellType* firstSpell(const SEffectList* effects, const SEffectLookups& lookups) {
    const SEffect* first = effects ? effects->Get(0) : nullptr;
    return first ? lookups.FindSpell(first->m_target.Text()) : nullptr;
}

// The item described, or a new one at full condition and charges.
struct SDescribed {
    // Condition, charge and reader checks go through Item(), so a type described without an item
    // is judged as the new one GetDescription builds.
    const SItem& Item() const { return item ? *item : fresh; }
    uint32_t Amount() const { return Item().m_amount; }

    // Null when a type is described on its own; the type's figure and effect lookups then receive
    // null, not fresh.
    const SItem* item;
    SItem fresh;
};

void classLine(const SItemType& type, const char* separator, SString& out) {
    switch (type.m_class) {
        case kItemWeapon:
            // Arrows are shot, not swung: a quiver called a heavy weapon misled a new player.
            if (type.IsAmmunition())
                out.Append("Ammunition");
            else
                out.Append((type.m_flags & kItemLightWeapon) ? "Light weapon" : "Heavy weapon");
            return out.Append(separator);
        case kItemHeavyArmour:
        case kItemLightArmour: out.Append(ItemClassName(type.m_class)); return out.Append(separator);
        // These two always end in a line break, whatever the separator.
        case kItemIngredient: return out.Append("Alchemy ingredient\r");
        case kItemBook:
        case kItemCard: out.Append(ItemSubtypeName(type.m_class, type.m_subtype)); return out.Append(separator);
        case kItemComestible: return out.Append("Comestible\r");
        default: return;
    }
}

// The piece's or the weapon's own figure, then what it gives the reader by the rules the fight
// uses (the skills, the attributes, the rest of what is worn), so that the card agrees with the
// character page and the blows.
void combatLine(const SItemType& type, const SDescribed& described, const SItemUser& reader, ScreenMode screenMode,
                const char* separator, SString& out) {
    const SItem* item = described.item;
    const bool narrow = IsNarrowScreen(screenMode);
    if (type.m_class == kItemHeavyArmour || type.m_class == kItemLightArmour) {
        out.AppendFormat("AC: %u%s", type.GetArmorClass(item), separator);
        int32_t armorClass = 0;
        // The reader's total is added only when ArmorClassWith reports one, measured with the
        // given item or, without one, the new one.
        if (reader.ArmorClassWith(described.Item(), armorClass))
            out.AppendFormat(narrow ? "AC worn: %d%s" : "Your AC with it: %d%s", armorClass, separator);
    } else if (type.m_class == kItemWeapon) {
        // A quiver or a stack of throwing weapons tells how many it holds.
        if (type.IsAmmunition() && item)
            out.AppendFormat("Contains %u %s.\r", item->m_amount, item->m_amount == 1 ? "unit" : "units");
        out.AppendFormat(narrow ? "Dam: %u-%u%s" : "Damage: %u-%u%s", type.GetMinDamage(item), type.GetMaxDamage(item),
                         separator);
        int32_t least = 0, most = 0;
        // Negative blow bounds from the reader's rules show as 0.
        if (reader.BlowRangeWith(described.Item(), least, most))
            out.AppendFormat(narrow ? "Blow: %d-%d%s" : "Your blow: %d-%d%s", std::max(least, 0), std::max(most, 0),
                             separator);
    }
}

// Classes 1 to 4 in enum order: weapons, both armours and accessories.
bool isWorn(const SItemType& type) { return type.m_class >= kItemWeapon && type.m_class <= kItemAccessory; }

// With details, the exact amount over the maximum, each through FormatCount; otherwise the word
// GetConditionWord picks from the two.
void conditionLine(const SItemType& type, const SDescribed& described, bool details, SString& out) {
    const uint32_t amount = described.Amount();
    if (details) {
        SString now;
        SString most;
        FormatCount(amount, now);
        FormatCount(type.m_maxCondition, most);
        return out.AppendFormat("Condition: %s/%s\r", now.Text(), most.Text());
    }
    out.AppendFormat("Condition: %s\r", GetConditionWord(amount, type.m_maxCondition));
}

void effectLines(const SItemType& type, const SDescribed& described, const SEffectLookups& lookups, bool compact,
                 SString& out) {
    const SEffectList* effects = type.EffectsOf(described.item);
    if (effects == nullptr) {
        // Without a list, only worn items, blank scrolls and empty wands tell how much enchantment
        // they can take.
        const bool blank = type.m_class == kItemMagic &&
                           (type.m_subtype == kMagicBlankScroll || type.m_subtype == kMagicEmptyWand);
        if (isWorn(type) || blank) out.AppendFormat("%s\r", GetEnchantabilityWord(type.m_enchantCapacity));
        return;
    }
    // A wand's effects count its charges; a new one is full.
    const int32_t level = !type.IsWand() ? 0 : described.item ? int32_t(described.Amount() & 0xFFFF) : kFullWand;
    // The line break follows only when Describe wrote something, so an empty list adds no blank
    // line.
    const int length = out.Length();
    effects->Describe(lookups, type.GetEffectContext(), level, out, compact);
    if (out.Length() > length) out.Append("\r");
}

void readerLine(const SItemType& type, const SDescribed& described, const SEffectLookups& lookups,
                const SItemUser& reader, SString& out) {
    const SEffectList* effects = type.EffectsOf(described.item);
    if (type.m_class == kItemBook) {
        // A letter or a map is read as often as it is opened: it has no lesson to have learnt.
        if (type.m_subtype != kBookSubtypeBook) return;
        const SEffect* first = effects ? effects->Get(0) : nullptr;
        const char* name = type.m_name.Text();
        // Having read the book is checked first, so a read Fortify skill book never says it can't
        // be learnt.
        if (reader.HasReadBook(name)) return out.Append("You have already read this book.");
        // Only a book whose first effect is Fortify skill can be refused, when the reader cannot
        // raise that skill.
        if (first && first->m_type == kEffectFortifySkill && !reader.CanRaiseSkill(first->m_subTarget))
            return out.Append("You can't learn from this book.");
        return out.Append("You haven't read this book yet.");
    }
    // Past books, only magic items with a list add a remark.
    if (type.m_class != kItemMagic || effects == nullptr) return;
    switch (type.m_subtype) {
        case kMagicSpellbook: {
            const SSpellType* spell = firstSpell(effects, lookups);
            if (spell == nullptr) return;
            // A school the reader may not use is reported before whether the spell is known.
            if (!reader.IsSchoolAllowed(*spell)) return out.Append("You can't learn this spell.");
            return out.Append(reader.KnowsSpell(*spell) ? "You already know this spell."
                                                        : "You don't know this spell.");
        }
        case kMagicWand:
        case kMagicEmptyWand:
            // Wands and scrolls speak only when the reader can't use them.
            if (!reader.CanUseWand(described.Item())) out.Append("You can't use this wand.");
            return;
        case kMagicScroll:
        case kMagicBlankScroll:
            if (!reader.CanReadScroll(described.Item())) out.Append("You can't read this scroll.");
            return;
        default: return;
    }
}

}  // namespace

void SItemType::GetDescription(const SItem* item, const SEffectLookups& lookups, const SItemUser& reader,
                               ScreenMode screenMode, bool details, SString& out) const {
    const bool compact = IsSmallScreen(screenMode);
    // Small screens run the heading figures together with commas; the other lines still end in a
    // line break.
    const char* separator = compact ? ", " : "\r";
    SDescribed described{item, SItem(*this)};
    // The new item is full, with a wand's full charges or else the maximum condition, so a type
    // shown alone reads as undamaged.
    described.fresh.m_amount = IsWand() ? FullCharges(m_effects.get()) : m_maxCondition;
    // The text is rebuilt from empty, since the helpers only append.
    out.Assign("");
    classLine(*this, separator, out);
    combatLine(*this, described, reader, screenMode, separator, out);
    // Weight is kept in hundredths and shown to one decimal, cut not rounded: 1234 gives 12.3.
    if (m_class != kItemMoney) out.AppendFormat("Weight: %u.%u\r", m_weight / 100u, m_weight % 100u / 10u);
    if (isWorn(*this) && m_alignment == kAlignmentGood) out.Append("Requires good alignment\r");
    if (isWorn(*this) && m_alignment == kAlignmentEvil) out.Append("Requires evil alignment\r");
    // Ammunition has no outfit rating. The shown rating is ten times the outfit value, so 7 gives
    // 70.
    if (isWorn(*this) && !IsAmmunition()) {
        const uint32_t rating = 10 * GetOutfitValue(item);
        out.AppendFormat("Outfit: %s", GetOutfitWord(int32_t(rating)));
        if (details) out.AppendFormat(" (%u)", rating);
        out.Append(separator);
    }
    if (HasConditionPrice()) conditionLine(*this, described, details, out);
    // Ingredients get a blank line and an Effects heading before their list.
    if (m_class == kItemIngredient) out.Append("\rEffects:\r");
    effectLines(*this, described, lookups, compact, out);
    // Reader remarks come last and end without a line break.
    readerLine(*this, described, lookups, reader, out);
}
