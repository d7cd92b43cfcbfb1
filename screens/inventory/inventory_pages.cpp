/*
 * Saves and restores the inventory screen's position record. Read fills a scratch copy, so a
 * cut-short record leaves the live fields untouched, then clamps each field to its range.
 */
#include "screens/inventory/inventory_pages.h"

#include "engine/base/archive.h"
#include "engine/base/read_error.h"

namespace {

constexpr uint8_t kInventoryPagesTag = 'X';

// Inclusive range check: a stored page of 12 falls back to kItems.
uint32_t within(uint32_t value, uint32_t first, uint32_t last, uint32_t fallback) {
    return value >= first && value <= last ? value : fallback;
}

}  // namespace

void SInventoryPages::Serialize(SArchive& archive) {
    archive.SerializeTag(kInventoryPagesTag);
    for (uint32_t* word :
         {&page, &returnPage, &subPage, &descriptionView, &itemFilter, &effectsFilter, &questFilter, &spellSchool})
        archive.SerializeU32(*word);
}

bool SInventoryPages::Read(SArchive& archive, SReadError& fault) {
    SInventoryPages read;
    read.Serialize(archive);
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    page = within(read.page, kItems, kLastPage, kItems);
    // The return page may only be one of the four real pages, never a modal sub-mode.
    returnPage = within(read.returnPage, kItems, kSpells, kItems);
    subPage = within(read.subPage, 0, kLastSubPage, 0);
    // A view outside 0..1 falls back to 1, the default.
    descriptionView = within(read.descriptionView, 0, 1, 1);
    itemFilter = within(read.itemFilter, 0, kLastItemFilter, 0);
    effectsFilter = within(read.effectsFilter, 0, kLastEffectsFilter, 0);
    questFilter = within(read.questFilter, 0, kLastQuestFilter, 0);
    spellSchool = within(read.spellSchool, kFirstSchool, kLastSchool, kFirstSchool);
    return true;
}
