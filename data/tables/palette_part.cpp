/*
 * Reads the palette part's entries from version 42 on and appends each entry's palette names to
 * the holder that its record name finds.
 */
#include "data/tables/palette_part.h"

#include "data/tables/palette_holder.h"
#include "engine/base/archive.h"

void SPalettePartEntry::Serialize(SArchive& archive, int) {
    archive.SerializeCStr(holderName);
    paletteNames.SerializeCStrs(archive);
}

void SPalettePart::Serialize(SArchive& archive, int version) {
    if (version >= kFromVersion) m_entries.SerializeList(archive, version, ListOrder::Appended);
}

void SPalettePart::AddTo(const std::function<SPaletteHolder*(const char*)>& find) const {
    for (int i = 0; i < m_entries.Count(); ++i) {
        const SPalettePartEntry& entry = *m_entries[i];
        // A null name skips the lookup altogether. The names are appended without any check
        // against those the holder already has.
        SPaletteHolder* holder = entry.holderName ? find(entry.holderName) : nullptr;
        if (holder == nullptr) continue;
        for (int k = 0; k < entry.paletteNames.Count(); ++k) holder->m_paletteNames.Append(entry.paletteNames[k]);
    }
}
