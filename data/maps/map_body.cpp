// SMap's level data: the header in the package's maps record, and the map's own records that the
// package opens with it.
#include <string>

#include "data/map_objects/map_object_type_table.h"
#include "data/maps/cell_record.h"
#include "data/maps/level_item_names.h"
#include "data/maps/level_records.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_header.h"
#include "data/package/module.h"
#include "data/package/module_context.h"
#include "engine/base/archive.h"
#include "engine/files/pdb.h"
#include "engine/packages/record_cursor.h"

namespace {

// Entry `index` of a package's name index, or false with what is wrong when there is none.
template <typename T>
bool pickIndexed(const std::vector<T*>& table, uint16_t index, const char* what, T*& picked, SReadError& fault) {
    // The last valid index is size - 1. With no module, the one-entry null table makes index 0
    // pick none and fails any other index.
    if (index < table.size()) {
        picked = table[index];
        return true;
    }
    // For example, index 7 in a table of five gives "<what> name 7 of 4". The caller returns this
    // result as its failure.
    return fault.Fail(std::string(what) + " name " + std::to_string(index) + " of " + std::to_string(table.size() - 1));
}

// For example, start 30 and length 6 in a size of 35 gives 36 > 35 and fails, while start 35 with
// length 0 still fits.
bool fitsIn(int start, int length, int size) { return start + length <= size; }

}  // namespace

// The header is read into a local first, so a cut-short archive fails before any of the map's
// fields change.
bool SMap::LoadHeader(SArchive& archive, int version, SReadError& fault) {
    SMapHeader header;
    header.Serialize(archive, version);
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    m_title.Assign(header.title.Text());
    m_name.Set(header.name);
    m_flags = header.flags;
    m_dataFogColour = header.fogColour;
    m_dataViewDistance = header.viewDistance;
    ResetFog();
    // Surface maps are kSectionCells square and the others kGridCells, and the stored rectangle
    // below is checked against that size.
    m_width = m_height = IsSurface() ? kSectionCells : kGridCells;
    m_explored.Resize(m_width, m_height);
    // The stored rectangle must fit because readStoredCells walks it cell by cell and LoadRegion
    // indexes m_cellOffsets by it.
    if (!fitsIn(header.storedLeft, header.storedWidth, m_width) ||
        !fitsIn(header.storedTop, header.storedHeight, m_height)) {
        return fault.Fail("the stored cells (" + std::to_string(header.storedLeft) + ", " +
                          std::to_string(header.storedTop) + ") + " + std::to_string(header.storedWidth) + " x " +
                          std::to_string(header.storedHeight) + " pass the map's " + std::to_string(m_width) + " x " +
                          std::to_string(m_height));
    }
    m_storedLeft = header.storedLeft;
    m_storedTop = header.storedTop;
    m_storedWidth = header.storedWidth;
    m_storedHeight = header.storedHeight;

    // These stand in when there is no module. Their single null entry lets name 0 read as none,
    // the same as an empty module index would.
    static const std::vector<SMapObjectType*> kNoTypes{nullptr};
    static const std::vector<SPaletteEntry*> kNoPalettes{nullptr};
    const std::vector<SMapObjectType*>& types = m_module ? m_module->MapObjectTypeIndex() : kNoTypes;
    const std::vector<SPaletteEntry*>& palettes = m_module ? m_module->PaletteIndex() : kNoPalettes;
    // The checks stop at the first bad index, and its message is the one left in fault.
    if (!pickIndexed(types, header.floorType, "the floor is map-object type", m_floorType, fault) ||
        !pickIndexed(palettes, header.floorPalette, "the floor palette is palette", m_floorPalette, fault) ||
        !pickIndexed(types, header.ceilingType, "the ceiling is map-object type", m_ceilingType, fault) ||
        !pickIndexed(palettes, header.ceilingPalette, "the ceiling palette is palette", m_ceilingPalette, fault))
        return false;
    // Maps that name no floor or ceiling have the first texture; the surface has the sky above it.
    const SMapObjectTypeTable* table = m_module ? m_module->Context().mapObjectTypes : nullptr;
    SMapObjectType* texture = table ? table->FindDefaultTexture() : nullptr;
    if (m_floorType == nullptr) m_floorType = texture;
    // A surface map keeps a null ceiling when none is named.
    if (m_ceilingType == nullptr && !IsSurface()) m_ceilingType = texture;
    return true;
}

// m_version is set first because readCreatures, readContainers, readCell and checkCells all read
// with it.
bool SMap::LoadBody(SPdb& file, int version, SReadError& error) {
    m_version = version;
    // Each part's fault names what is wrong and where; the record and its file are added here.
    SReadError fault;
    // The record number is m_cellsRecord plus the part's offset, cut to 16 bits. The part's own
    // fault text and byte offset are passed along with it.
    const auto fail = [&](uint16_t offset, const char* contents) {
        error = file.RecordFault(uint16_t(m_cellsRecord + offset), contents, fault.what, fault.offset);
        return false;
    };

    // The objects come first: a creature whose owner object is closed stays away.
    if (auto record = file.LoadRecord(uint16_t(m_cellsRecord + kObjectsRecordOffset))) {
        SArchive archive;
        archive.OpenRead(record->Data(), record->Size());
        uint8_t idCounter = 0;
        // The counter filled here is local and is not kept on the map.
        SerializeObjectsRecord(archive, version, idCounter, m_objects);
        if (archive.Failed()) {
            fault.CutShort(archive.FailedAt());
            return fail(kObjectsRecordOffset, "the placed objects");
        }
    }
    // The creature and container records stay on the map because visit reads them again at each
    // restock.
    m_creatureRecord = file.LoadRecord(uint16_t(m_cellsRecord + kCreaturesRecordOffset));
    if (m_creatureRecord && !readCreatures(*m_creatureRecord, fault))
        return fail(kCreaturesRecordOffset, "the creatures");
    m_containerRecord = file.LoadRecord(uint16_t(m_cellsRecord + kContainersRecordOffset));
    if (m_containerRecord && !readContainers(*m_containerRecord, false, fault))
        return fail(kContainersRecordOffset, "the item containers");
    // The cells are loaded after the creatures and containers and before the index, because
    // readCellIndex reads each offset through m_cells.
    m_cells = file.LoadRecord(m_cellsRecord);
    if (m_cells && !checkCells(fault)) return fail(0, "the cells");
    // Only surface maps read a cell index, which LoadRegion uses to reach single cells.
    if (!IsSurface()) return true;
    auto index = file.LoadRecord(uint16_t(m_cellsRecord + kCellIndexRecordOffset));
    if (index && !readCellIndex(*index, fault)) return fail(kCellIndexRecordOffset, "the cell index");
    return true;
}

// This runs both at load and at restock, and each time it replaces m_creatures entirely. A fault
// inside the loop leaves only the creatures added before it.
bool SMap::readCreatures(const SPdbRecord& record, SReadError& fault) {
    SArchive archive;
    archive.OpenRead(record.Data(), record.Size());
    SCreaturesRecord read;
    read.Serialize(archive, m_version);
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    static const std::vector<SMonster*> kNoMonsters{nullptr};
    const std::vector<SMonster*>& names = m_module ? m_module->MonsterIndex() : kNoMonsters;
    m_creatures.DeleteAll();
    m_creatureIdCounter = read.idCounter;
    for (size_t i = 0; i < read.creatures.size(); ++i) {
        SLevelCreature& level = read.creatures[i];
        SCreature& creature = level.creature;
        if (!pickIndexed(names, level.monsterName, "is monster", creature.monster, fault)) {
            // The index message gets a 1-based prefix. For example, the third creature with a bad
            // name gives "creature 3 is monster name 9 of 4".
            fault.what = "creature " + std::to_string(i + 1) + " " + fault.what;
            return false;
        }
        // Cells name their creatures by id and 0 names none: a creature of id 0 could never be
        // found nor taken off the grid.
        if (creature.id == 0) {
            fault.what = "creature " + std::to_string(i + 1) + " has id 0, where ids run 1 to " +
                         std::to_string(kLastId);
            return false;
        }
        // A monster the open packages lack leaves no creature behind, nor does a closed owner.
        if (creature.monster == nullptr || ownerClosed(creature)) continue;
        creature.Heal();
        // The list owns a new copy of the read creature, and DeleteAll frees it.
        m_creatures.Add(new SCreature(creature), ListOrder::Appended);
    }
    return true;
}

// With restock set, a container flagged kKeptOnRestock that is still in the list is not added a
// second time. At first load every container is appended, and the list is not cleared here.
bool SMap::readContainers(const SPdbRecord& record, bool restock, SReadError& fault) {
    SArchive archive;
    archive.OpenRead(record.Data(), record.Size());
    uint16_t count = 0;
    archive.SerializeU16(count);
    // The container id counter is read straight into the map.
    archive.SerializeU8(m_containerIdCounter);
    static const std::vector<SItemType*> kNoItems{nullptr};
    SLevelItemNames names(m_module ? m_module->ItemTypeIndex() : kNoItems);
    // A failed read ends the loop and drops that container. The ones before it stay in the list.
    for (uint32_t i = 0; i < count && !archive.Failed(); ++i) {
        auto container = std::make_unique<SItemList>();
        container->Serialize(archive, m_version, names);
        if (archive.Failed()) break;
        // For example, when a restock reads kept container 4 and container 4 is still present, it
        // is skipped so that it is not doubled.
        if (restock && (container->m_flags & kKeptOnRestock) && FindContainer(container->m_id)) continue;
        m_containers.Add(container.release(), ListOrder::Appended);
    }
    return archive.Failed() ? fault.CutShort(archive.FailedAt()) : true;
}

// Every stored cell is resolved into scratch cell and shadow, so the check does not touch the
// grid.
bool SMap::checkCells(SReadError& fault) const {
    SArchive archive;
    archive.OpenRead(m_cells->Data(), m_cells->Size());
    const SCellIndexes indexes = cellIndexes();
    SMapCell cell;
    SMapCellShadow shadow;
    bool resolved = true;
    readStoredCells(archive, [&](int, int, const SCellRecord& record) {
        // Once one cell fails to resolve, the rest are still read to find a cut-short record, but
        // the first fault is kept.
        if (resolved) resolved = indexes.Resolve(record, cell, shadow, fault);
    });
    // A cut-short archive is reported before a resolve failure.
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    return resolved;
}

bool SMap::readCellIndex(const SPdbRecord& record, SReadError& fault) {
    SArchive archive;
    archive.OpenRead(record.Data(), record.Size());
    SCellIndexRecord index;
    // There is one offset per stored cell. For example, a 10 x 8 stored rectangle has 80 offsets,
    // taken row by row as (y - top) * width + (x - left).
    index.Serialize(archive, uint32_t(m_storedWidth * m_storedHeight));
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    // Every offset must start a cell of the cells record, so that reading through the index never
    // leaves the record or trusts a stray byte.
    const SCellIndexes indexes = cellIndexes();
    SMapCell cell;
    SMapCellShadow shadow;
    for (size_t i = 0; i < index.offsets.size(); ++i) {
        SReadError why;
        // readCell fails when there are no cells, when the offset passes the record's end, or when
        // the cell does not read or resolve.
        if (m_cells && readCell(index.offsets[i], indexes, cell, shadow, why)) continue;
        fault.what = "stored cell " + std::to_string(i + 1) + " is at byte " + std::to_string(index.offsets[i]) +
                     " of the cells, " + (why.Failed() ? "where " + why.what : std::string("where no cell is"));
        return false;
    }
    // The offsets are kept only after every one has checked out, so LoadRegion never sees a partly
    // checked index.
    m_cellOffsets = std::move(index.offsets);
    return true;
}
