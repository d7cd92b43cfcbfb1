/*
 * Loads one picture record into a standalone entry that owns the record its picture data points
 * into.
 */
#include "engine/packages/data_picture.h"

#include "engine/base/read_error.h"
#include "engine/files/pdb.h"
#include "engine/packages/resource_cache.h"

std::unique_ptr<SPictureEntry> LoadDataPicture(SPdb& package, uint16_t id, SReadError& fault) {
    auto entry = std::make_unique<SPictureEntry>();
    entry->recordId = id;
    entry->record = package.LoadRecord(id);
    if (!entry->record) {
        fault = package.RecordFault(id, "a picture", "missing");
        return nullptr;
    }
    // Names the record in the fault beforehand; Bind then sets only what is wrong and where.
    fault = package.RecordFault(id, "a picture", "");
    // Pictures of the interface package start at the record's first byte.
    if (!entry->Bind(entry->record->bytes, 0, fault)) return nullptr;
    return entry;
}
