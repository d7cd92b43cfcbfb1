/*
 * Keeps an owning list of items and moves it through archives in two forms: the level-data form
 * written by Serialize, and the saved-game form written by SaveState and read back by LoadState or
 * LoadPlayerState. Both loaders share loadFields. It resets the fields, reads only the parts whose
 * presence bits are set and replaces the whole item list. For each item it reads, it calls back so
 * that the player loader can match positions against equipment indexes.
 */
#include "data/items/item_list.h"

#include "data/items/item_type.h"
#include "engine/base/archive.h"
#include "engine/base/read_error.h"

namespace {

constexpr uint8_t kContainerTag = 'K';
// Presence bits of a saved container.
constexpr uint8_t kSavedFlags = 1;
constexpr uint8_t kSavedPlace = 2;
constexpr uint8_t kSavedItems = 4;
constexpr int kFirstEquipmentSlot = 1;

}  // namespace

// Ownership passes from the unique_ptr to m_items, which holds raw pointers.
void SItemList::Add(std::unique_ptr<SItem> item) { m_items.Add(item.release(), ListOrder::Appended); }

bool SItemList::Holds(const SItem* item) const {
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i] == item) return true;
    return false;
}

// Matches by pointer identity, not by type; the removed pointer is wrapped again so that the
// caller owns it.
std::unique_ptr<SItem> SItemList::Take(SItem* item) {
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i] == item) return std::unique_ptr<SItem>(m_items.RemoveAt(i));
    return nullptr;
}

// Always removes index 0, so the other list empties front first and its items keep their order
// here.
void SItemList::MoveAllFrom(SItemList& other) {
    while (other.Count() > 0) Add(std::unique_ptr<SItem>(other.m_items.RemoveAt(0)));
}

// Types compare by address, so two distinct SItemType objects with equal names never match.
SItem* SItemList::FindByType(const SItemType* type) const {
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i]->m_type == type) return m_items[i];
    return nullptr;
}

int SItemList::CountOfType(const SItemType* type) const {
    int count = 0;
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items[i]->m_type == type) ++count;
    return count;
}

void SItemList::AddItems(const SItemType& type, int n, SRandom& random) {
    for (int i = 0; i < n; ++i) Add(SItem::Create(type, SItem::kFullCondition, random));
}

// A null type matches nothing, so nothing is deleted. i advances only past items that don't match,
// because RemoveAt shifts the next item into slot i. Example: [A,B,A] with type A and n=1 deletes
// index 0, n reaches 0, and [B,A] is left.
void SItemList::RemoveItems(const SItemType* type, int n) {
    for (int i = 0; i < m_items.Count() && n > 0;) {
        if (type == nullptr || m_items[i]->m_type != type) {
            ++i;
            continue;
        }
        delete m_items.RemoveAt(i);
        --n;
    }
}

// The items themselves are not part of this form; only the loot rules follow the place.
void SItemList::Serialize(SArchive& archive, int version, SItemTypeNames& names) {
    archive.SerializeTag(kContainerTag);
    archive.SerializeU8(m_id);
    archive.SerializeU8(m_flags);
    archive.SerializeU8(m_x);
    archive.SerializeU8(m_y);
    SerializeLootRules(archive, version, m_rules, names);
}

void SItemList::SaveState(SArchive& archive, SItemTypeNames& names) const {
    // Copies into locals because the method is const, while the archive calls take references they
    // may write through.
    uint8_t id = m_id;
    archive.SerializeU8(id);
    // Either coordinate below kNowhere counts as placed; x=3, y=255 still saves both bytes.
    const bool placed = m_x < kNowhere || m_y < kNowhere;
    // A bit is set only for a part that differs from its default, so an unflagged, unplaced, empty
    // container saves just the id and a zero byte.
    uint8_t bits = uint8_t((m_flags ? kSavedFlags : 0) | (placed ? kSavedPlace : 0) | (Count() ? kSavedItems : 0));
    archive.SerializeU8(bits);
    uint8_t flags = m_flags, x = m_x, y = m_y;
    if (bits & kSavedFlags) archive.SerializeU8(flags);
    if (bits & kSavedPlace) {
        archive.SerializeU8(x);
        archive.SerializeU8(y);
    }
    if (!(bits & kSavedItems)) return;
    uint16_t count = m_items.Count();
    archive.SerializeU16(count);
    for (int i = 0; i < count; ++i) m_items[i]->SerializeSaved(archive, names);
}

template <typename OnItem>
bool SItemList::loadFields(SArchive& archive, SItemTypeNames& names, SReadError& fault, const std::string& damaged,
                           OnItem onItem) {
    uint8_t bits = 0;
    archive.SerializeU8(bits);
    // Defaults come first so that an absent part loads as flags 0 and coordinates kNowhere, which
    // is what SaveState leaves out.
    m_flags = 0;
    m_x = m_y = kNowhere;
    if (bits & kSavedFlags) archive.SerializeU8(m_flags);
    if (bits & kSavedPlace) {
        archive.SerializeU8(m_x);
        archive.SerializeU8(m_y);
    }
    // The old items go even when the record holds none, so a load always replaces the list.
    m_items.DeleteAll();
    // On a read failure the result is whatever fault.CutShort returns for the failing position.
    if (!(bits & kSavedItems)) return !archive.Failed() || fault.CutShort(archive.FailedAt());
    uint16_t count = 0;
    archive.SerializeU16(count);
    for (int i = 0; i < count && !archive.Failed(); ++i) {
        auto item = std::make_unique<SItem>();
        item->SerializeSaved(archive, names);
        // An item whose own read failed is discarded rather than added.
        if (archive.Failed()) break;
        // A damaged effect list stops the whole load with the caller's message; items already read
        // stay in the list.
        if (item->m_effects && !item->m_effects->Fault().empty()) return fault.Fail(damaged);
        // An item whose type the data lost is dropped; the items after it still read.
        onItem(i, item->m_type ? item.get() : nullptr);
        // The callback's position counts items in the record, not in m_items, so dropped items
        // still advance it.
        if (item->m_type) Add(std::move(item));
    }
    return !archive.Failed() || fault.CutShort(archive.FailedAt());
}

bool SItemList::LoadState(SArchive& archive, SItemTypeNames& names, SReadError& fault) {
    // Ordinary containers ignore each item; the message names the container by the id the caller
    // read earlier.
    return loadFields(archive, names, fault, "the items of container " + std::to_string(m_id) + " are damaged",
                      [](int, SItem*) {});
}

bool SItemList::LoadPlayerState(SArchive& archive, SItemTypeNames& names, SEquipmentIndexes& indexes,
                                SEquipmentSlots& slots, SReadError& fault) {
    archive.SerializeU8(m_id);
    return loadFields(archive, names, fault, "the pack is damaged", [&](int position, SItem* item) {
        // Entry 0 is never matched. Only the first slot holding this position takes the item, and
        // its index becomes -1 so that it can't match again. Example: indexes[3]=2 sets slots[3]
        // to the third item read, or to null if that item was dropped.
        for (size_t slot = kFirstEquipmentSlot; slot < indexes.size(); ++slot) {
            if (indexes[slot] != position) continue;
            slots[slot] = item;
            indexes[slot] = -1;
            return;
        }
    });
}
