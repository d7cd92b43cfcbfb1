/*
 * Holds a world package's map-object types and reads or writes their chunk. Each chunk entry is a
 * type code that picks the class through CreateType, followed by that type's own record; the
 * chunk's palette part comes after the last entry. Load reads into a separate array and moves the
 * types into the table only when the whole record has read and fits, keeping the record alive
 * because the types' texts point into it. The table also decides which types keep their pictures
 * loaded and releases the others.
 */
#include "data/map_objects/map_object_type_table.h"

#include <string>

#include "data/map_objects/map_object_factory.h"
#include "data/package/module_load_order.h"
#include "data/tables/palette_part.h"
#include "data/tables/table_record.h"
#include "engine/base/archive.h"
#include "engine/packages/record_cursor.h"

namespace {

constexpr uint8_t kTexture = 1;
constexpr uint8_t kFireAnimation = 34;
// Types with code kFireAnimation or with this name are kept loaded by MarkKeepLoaded.
constexpr char kFireAnimationName[] = "bres_animfire";

bool isBlockClass(int typeCode) { return typeCode == 7 || typeCode == 8 || typeCode == 41; }

// Messages count entries from 1: index 2 of a type with a name key gives entry 3 followed by that
// name in quotes.
std::string entryName(int index, const SMapObjectType* type) {
    const char* name = type ? type->NameKey().Text() : nullptr;
    return "entry " + std::to_string(index + 1) + (name ? " (\"" + std::string(name) + "\")" : "");
}

}  // namespace

SMapObjectTypeTable::SMapObjectTypeTable() = default;

SMapObjectTypeTable::~SMapObjectTypeTable() = default;

std::unique_ptr<SMapObjectType> SMapObjectTypeTable::CreateType(int typeCode) {
    // The factory answers null for a code with no class. The flags start from the code's defaults
    // row, and Serialize may replace them when it reads.
    std::unique_ptr<SMapObjectType> type = MakeMapObjectType(typeCode);
    if (!type) return nullptr;
    type->m_typeCode = uint8_t(typeCode);
    type->SetTable(this);
    type->m_flags = type->Defaults().flags;
    if (isBlockClass(typeCode)) type->m_flags |= SMapObjectType::kBlockClass;
    return type;
}

std::string SMapObjectTypeTable::serializeChunk(SArchive& archive, int version, SPtrArray<SMapObjectType>& types,
                                                SPalettePart& palettes) {
    archive.SerializeTag(kChunkTag);
    archive.Align(2);
    // When writing, the count is the array's own count; when reading, SerializeU16 replaces it
    // with the stored count.
    uint16_t count = types.Count();
    archive.SerializeU16(count);
    const bool reading = !archive.IsWriting();
    // An archive failure ends the loop without a fault text, and the palette part is then skipped.
    for (int i = 0; i < count && !archive.Failed(); ++i) {
        // The code comes twice: before the record, to choose the class, and inside it.
        uint8_t code = reading ? 0 : types[i]->m_typeCode;
        archive.SerializeU8(code);
        if (!reading) {
            types[i]->Serialize(archive, version);
            continue;
        }
        if (archive.Failed()) break;
        std::unique_ptr<SMapObjectType> type = CreateType(code);
        // Types read before the bad entry stay in `types`; Load deletes them when the read fails.
        if (!type)
            return entryName(i, nullptr) + " has type code " + std::to_string(code) +
                   "; map-object types have codes 1 to 43";
        type->Serialize(archive, version);
        if (archive.Failed()) break;
        // The code inside the record must match the code that chose the class, or the type would
        // behave as a different class.
        if (type->m_typeCode != code)
            return entryName(i, type.get()) + " holds type code " + std::to_string(type->m_typeCode) + " after code " +
                   std::to_string(code);
        // While reading, the array does not own the pointer, so the type has to be moved into the
        // table or deleted.
        types.Append(type.release());
    }
    if (!archive.Failed()) palettes.Serialize(archive, version);
    return {};
}

bool SMapObjectTypeTable::Load(SRecordCursor& cursor) {
    // Not owning, so that the types can move into the table once the whole chunk has been read.
    SPtrArray<SMapObjectType> read{m_types.Step(), false};
    SPalettePart palettes;
    std::unique_ptr<SPdbRecord> chunk;
    const bool whole = ReadTableRecord(
        cursor, SModuleTable::MapObjectTypes,
        [&](SArchive& archive) {
            std::string fault = serializeChunk(archive, cursor.version, read, palettes);
            // The check counts the types already in the table, so several chunks together can
            // still overfill it.
            if (fault.empty() && uint32_t(Count()) + read.Count() > SPtrArray<SMapObjectType>::kMaxCount)
                fault = "its " + std::to_string(read.Count()) + " entries overfill the table";
            return fault;
        },
        &chunk);
    if (!whole) {
        // `read` does not own its types, so they must be deleted here or they would leak.
        read.DeleteAll();
        return false;
    }
    // Sorted insertion keeps lookups by name working, including the palette lookup on the next
    // line.
    for (int i = 0; i < read.Count(); ++i) m_types.Add(read[i], ListOrder::Sorted);
    // Each palette in the part goes to the type found under its name.
    palettes.AddTo([this](const char* name) -> SPaletteHolder* { return Find(name); });
    // Read texts point into this record, so it is kept for as long as the types are.
    m_chunks.push_back(std::move(chunk));
    return true;
}

void SMapObjectTypeTable::Write(SArchive& archive, int version, SPalettePart* palettes) {
    // Without palettes from the caller, an empty palette part is written.
    SPalettePart none;
    serializeChunk(archive, version, m_types, palettes ? *palettes : none);
}

// The table takes ownership and inserts the type in sorted order.
void SMapObjectTypeTable::Add(std::unique_ptr<SMapObjectType> type) { m_types.Add(type.release(), ListOrder::Sorted); }

SMapObjectType* SMapObjectTypeTable::FindDefaultTexture() const {
    // Answers the first code-1 type in the table's sorted order, or null when there is none.
    for (int i = 0; i < m_types.Count(); ++i)
        if (m_types[i]->m_typeCode == kTexture) return m_types[i];
    return nullptr;
}

void SMapObjectTypeTable::ResolvePictures(std::vector<uint8_t>& marks) {
    for (int i = 0; i < m_types.Count(); ++i) m_types[i]->ResolvePictures(m_cache, marks);
}

void SMapObjectTypeTable::MarkKeepLoaded() {
    const uint16_t fireHash = HashName(kFireAnimationName);
    for (int i = 0; i < m_types.Count(); ++i) {
        SMapObjectType& type = *m_types[i];
        // Every call sets or clears the flag on every type, so a type that no longer matches loses
        // it.
        type.SetKeepLoaded(type.m_typeCode == kFireAnimation || type.NameKey().Matches(kFireAnimationName, fireHash));
    }
}

void SMapObjectTypeTable::ReleaseUnmarkedPictures() {
    for (int i = 0; i < m_types.Count(); ++i) {
        SMapObjectType& type = *m_types[i];
        // Types that are not loaded are skipped, and kept-loaded types hold on to their pictures.
        if (type.IsLoaded() && !type.KeepLoaded()) type.ReleasePictures();
    }
}

void SMapObjectTypeTable::Clear() {
    // The types are deleted before the records that their texts point into.
    m_types.DeleteAll();
    m_chunks.clear();
}
