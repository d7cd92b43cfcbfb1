// The player's pack: items coming and going with their messages, weights, charges and gold.
#include <algorithm>
#include <cstring>

#include "data/items/item_classes.h"
#include "data/items/item_database.h"
#include "data/player/gold_rules.h"
#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "engine/base/c_string.h"

namespace {

bool IsMoney(const SItemType& type) { return type.m_class == kItemMoney; }

}  // namespace

void SPlayer::addGold(uint64_t amount) { m_gold = GoldAfterIncome(m_gold, amount); }

// Money becomes gold worth base value times n in 64 bits, 25 × 4 giving 100, and returns null;
// otherwise returns the last item added, or null when n < 1, without a random source, or when the
// pack fills, keeping those already added.
SItem* SPlayer::AddItems(const SItemType& type, int32_t n) {
    if (n < 1) return nullptr;
    if (IsMoney(type)) {
        addGold(uint64_t(type.m_baseValue) * uint64_t(n));
        return nullptr;
    }
    if (m_rules.random == nullptr) return nullptr;
    for (int32_t i = 0; i < n; ++i) {
        const int before = m_pack.Count();
        // Each copy is a separate item at full condition, drawn with the random source.
        m_pack.Add(SItem::Create(type, SItem::kFullCondition, *m_rules.random));
        // A full pack has deleted the new item.
        if (m_pack.Count() == before) return nullptr;
    }
    return m_pack.At(m_pack.Count() - 1);
}

// A money item turns into gold of its base value, and the item itself is destroyed on return.
void SPlayer::AddOwnedItem(std::unique_ptr<SItem> item) {
    if (item == nullptr) return;
    if (item->m_type && IsMoney(*item->m_type)) {
        addGold(item->m_type->m_baseValue);
        return;
    }
    m_pack.Add(std::move(item));
}

std::unique_ptr<SItem> SPlayer::RemoveOwnedItem(SItem* item) {
    // Unequipping only what the pack gave up keeps every slot pointing into the pack; dropping the
    // returned pointer deletes the item.
    std::unique_ptr<SItem> taken = m_pack.Take(item);
    if (taken && HasInSlots(item)) UnequipItem(item);
    return taken;
}

void SPlayer::DeleteItemIfUsedUp(SItem* item) {
    if (item && item->m_amount == 0) RemoveOwnedItem(item);
}

void SPlayer::RemoveOwnedItemsOfType(const SItemType* type, int32_t n) {
    // Stops early once no item of the type is left.
    for (int32_t removed = 0; removed < n; ++removed) {
        SItem* item = m_pack.FindByType(type);
        if (item == nullptr) return;
        RemoveOwnedItem(item);
    }
}

const SItemType* SPlayer::removeNamedItems(const char* name, int32_t n) {
    const SItemType* type = m_rules.items && name ? m_rules.items->FindItemType(name) : nullptr;
    // All or nothing: unless the pack holds at least n of the type, nothing is removed; the type
    // is returned for the message.
    if (type == nullptr || n < 1 || m_pack.CountOfType(type) < n) return nullptr;
    RemoveOwnedItemsOfType(type, n);
    return type;
}

void SPlayer::RemoveItems(const char* name, int32_t n) {
    const SItemType* type = removeNamedItems(name, n);
    if (type == nullptr) return;
    SString text("You have lost ");
    FormatItemPhrase(*type, uint32_t(n), text);
    text.Append(".");
    show(text.Text());
}

void SPlayer::HandItemsTo(const char* name, int32_t n, const char* person) {
    const SItemType* type = removeNamedItems(name, n);
    if (type == nullptr) return;
    // The person asked for this very thing: "the Silver locket", not "a Silver locket".
    SString phrase;
    FormatItemPhrase(*type, uint32_t(n), phrase);
    const char* words = phrase.Text();
    // "an Amulet" becomes "the Amulet"; a phrase starting with neither article is used unchanged.
    if (std::strncmp(words, "a ", 2) == 0)
        words += 2;
    else if (std::strncmp(words, "an ", 3) == 0)
        words += 3;
    // The pointer moved only if an article was stripped, so comparing it doubles as the flag.
    const bool definite = words != phrase.Text();
    SString text;
    text.Format("You give %s%s to %s.", definite ? "the " : "", words, person);
    show(text.Text());
}

void SPlayer::giveItems(const char* name, int32_t n, bool announce, const char* verb) {
    const SItemType* type = m_rules.items && name ? m_rules.items->FindItemType(name) : nullptr;
    // An unknown name or n below 1 adds and shows nothing.
    if (type == nullptr || n < 1) return;
    AddItems(*type, n);
    if (!announce) return;
    SString text;
    text.Format("You have %s ", verb);
    FormatItemPhrase(*type, uint32_t(n), text);
    text.Append(".");
    show(text.Text());
}

void SPlayer::ReceiveItems(const char* name, int32_t n, bool announce) { giveItems(name, n, announce, "received"); }

void SPlayer::FindItems(const char* name, int32_t n, bool announce) { giveItems(name, n, announce, "found"); }

// Counts pack entries whose type name key matches, not their amounts.
int SPlayer::CountOwnedItemsByName(const char* name) const {
    if (name == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < m_pack.Count(); ++i) {
        const SItemType* type = m_pack.At(i)->m_type;
        if (type && StrCmp(type->NameKey().Text(), name) == 0) ++count;
    }
    return count;
}

// One type weight per entry, summed in 64 bits and capped at UINT32_MAX.
uint32_t SPlayer::SumItemWeights() const {
    uint64_t sum = 0;
    for (int i = 0; i < m_pack.Count(); ++i)
        if (const SItemType* type = m_pack.At(i)->m_type) sum += type->m_weight;
    return uint32_t(std::min<uint64_t>(sum, UINT32_MAX));
}

void SPlayer::ReceiveGold(uint32_t amount, bool announce, bool found) {
    addGold(amount);
    if (!announce) return;
    SString text;
    text.Format("You have %s %ld%c.", found ? "found" : "received", long(amount), kCoinSign);
    show(text.Text());
}

void SPlayer::RemoveGold(uint32_t amount, bool announce) {
    // How much is taken, and what happens on too little gold, is up to GoldAfterPayment; the
    // message states the asked amount.
    m_gold = GoldAfterPayment(m_gold, amount);
    if (!announce) return;
    SString text;
    text.Format("You have lost %ld%c.", long(amount), kCoinSign);
    show(text.Text());
}
