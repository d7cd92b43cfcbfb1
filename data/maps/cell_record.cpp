/*
 * Moves one map cell record, and the companion record that may follow it, through an archive in
 * either direction, then turns the record's stored indexes into an SMapCell and SMapCellShadow. A
 * part is in the bytes only when its flag bit is set, and some palettes and the centre's extra
 * byte also depend on the data version, so the same tests drive reading and writing. Resolve sends
 * every lookup through an SResolver that reports only the first bad index into the shared fault.
 */
#include "data/maps/cell_record.h"

#include "data/maps/map_cell.h"
#include "engine/base/archive.h"
#include "engine/base/read_error.h"

namespace {

// Palettes became optional, each with its own flag, in data version 34; the centre's extra byte
// came with version 43.
constexpr int kOptionalPalettesFrom = 34;
constexpr int kCentreExtraFrom = 43;

// All four walls come first, then all four decorations, not side by side; side s tests kWall << s
// or kDecoration << s, so side 2 uses 0x0040 for its wall and 0x0400 for its decoration.
void serializeSides(SArchive& archive, uint16_t flags, SCellSideRecord (&sides)[4]) {
    for (int s = 0; s < 4; ++s) {
        if (!(flags & (SCellRecord::kWall << s))) continue;
        archive.SerializeU16(sides[s].wallType);
        archive.SerializeU16(sides[s].wallPalette);
        archive.SerializeU8(sides[s].objectId);
    }
    for (int s = 0; s < 4; ++s) {
        if (!(flags & (SCellRecord::kDecoration << s))) continue;
        archive.SerializeU16(sides[s].decorationType);
        archive.SerializeU16(sides[s].decorationPalette);
    }
}

// Before version 34 the palette is stored whatever the flag says: version 33 with the flag clear
// gives true, version 34 with it clear gives false.
bool hasPalette(uint16_t flags, uint16_t paletteFlag, int version) {
    return (flags & paletteFlag) || version < kOptionalPalettesFrom;
}

// Looks indexes up, keeping the first that is past its name index.
class SResolver {
public:
    SResolver(const SCellIndexes& indexes, SReadError& fault) : m_indexes(indexes), m_fault(fault) {}

    SMapObjectType* Type(uint16_t index) { return pick(m_indexes.types, index, "map-object type"); }
    SPaletteEntry* Palette(uint16_t index) { return pick(m_indexes.palettes, index, "palette"); }
    // Every field is looked up whatever the record's flags say; a part the flags left out stays 0
    // and goes through entry 0 like any other index.
    void Side(const SCellSideRecord& record, SMapCellSide& side) {
        side.wallType = Type(record.wallType);
        side.wallPalette = Palette(record.wallPalette);
        side.objectId = record.objectId;
        side.decorationType = Type(record.decorationType);
        side.decorationPalette = Palette(record.decorationPalette);
    }
    bool Failed() const { return m_fault.Failed(); }

private:
    template <typename T>
    T* pick(const std::vector<T*>& index, uint16_t i, const char* what) {
        if (i < index.size()) return index[i];
        // Only the first bad index is reported, so later lookups never overwrite it; the number
        // after "of" is the highest valid index, so index 7 in a five-entry index reads "name 7 of
        // 4".
        if (!m_fault.Failed())
            m_fault.Fail(std::string("a cell names ") + what + " name " + std::to_string(i) + " of " +
                         std::to_string(index.size() - 1));
        return nullptr;
    }

    const SCellIndexes& m_indexes;
    SReadError& m_fault;
};

}  // namespace

// Same order as the main cell, without ceiling, overlays or the centre's extra byte; the upper
// palette follows only its own kUpperPalette bit, with no version test.
void SCompanionRecord::Serialize(SArchive& archive, int version) {
    archive.SerializeU16(flags);
    if (flags & SCellRecord::kFloor) {
        archive.SerializeU16(floorType);
        if (hasPalette(flags, SCellRecord::kFloorPalette, version)) archive.SerializeU16(floorPalette);
    }
    if (flags & SCellRecord::kCentre) {
        archive.SerializeU16(centreType);
        if (hasPalette(flags, SCellRecord::kCentrePalette, version)) archive.SerializeU16(centrePalette);
        archive.SerializeU8(centreId);
    }
    if (flags & SCellRecord::kUpper) {
        archive.SerializeU16(upperType);
        if (flags & kUpperPalette) archive.SerializeU16(upperPalette);
    }
    serializeSides(archive, flags, sides);
    // The one-byte fields may leave the offset odd; padding to 2 keeps what follows aligned.
    archive.Align(2);
}

void SCellRecord::Serialize(SArchive& archive, int version) {
    // When reading, the flags arrive first so every test below sees the stored flags rather than
    // the record's old ones.
    archive.SerializeU16(flags);
    if (flags & kFloor) {
        archive.SerializeU16(floorType);
        if (hasPalette(flags, kFloorPalette, version)) archive.SerializeU16(floorPalette);
        archive.SerializeU16(floorOverlay);
    }
    if (flags & kCeiling) {
        archive.SerializeU16(ceilingType);
        if (hasPalette(flags, kCeilingPalette, version)) archive.SerializeU16(ceilingPalette);
        archive.SerializeU16(ceilingOverlay);
    }
    if (flags & kCentre) {
        archive.SerializeU16(centreType);
        if (hasPalette(flags, kCentrePalette, version)) archive.SerializeU16(centrePalette);
        archive.SerializeU8(centreId);
        // Older data leaves centreExtra as it was, 0 in a fresh record.
        if (version >= kCentreExtraFrom) archive.SerializeU8(centreExtra);
    }
    if (flags & kUpper) {
        archive.SerializeU16(upperType);
        // The main cell's upper palette is stored with kUpper alone, unlike the companion's.
        archive.SerializeU16(upperPalette);
    }
    serializeSides(archive, flags, sides);
    archive.Align(2);
    if (flags & kCompanion) companion.Serialize(archive, version);
}

bool SCellIndexes::Resolve(const SCellRecord& record, SMapCell& cell, SMapCellShadow& shadow, SReadError& fault) const {
    SResolver resolve(*this, fault);
    cell = {};
    cell.floorType = resolve.Type(record.floorType);
    cell.floorPalette = resolve.Palette(record.floorPalette);
    cell.floorOverlay = resolve.Type(record.floorOverlay);
    cell.ceilingType = resolve.Type(record.ceilingType);
    cell.ceilingPalette = resolve.Palette(record.ceilingPalette);
    cell.ceilingOverlay = resolve.Type(record.ceilingOverlay);
    cell.centreType = resolve.Type(record.centreType);
    cell.centrePalette = resolve.Palette(record.centrePalette);
    cell.centreId = record.centreId;
    cell.centreExtra = record.centreExtra;
    cell.upperType = resolve.Type(record.upperType);
    cell.upperPalette = resolve.Palette(record.upperPalette);
    for (int s = 0; s < 4; ++s) resolve.Side(record.sides[s], cell.sides[s]);

    shadow = {};
    if (record.flags & SCellRecord::kCompanion) {
        const SCompanionRecord& companion = record.companion;
        shadow.floorType = resolve.Type(companion.floorType);
        shadow.floorPalette = resolve.Palette(companion.floorPalette);
        shadow.centreType = resolve.Type(companion.centreType);
        shadow.centrePalette = resolve.Palette(companion.centrePalette);
        shadow.centreId = companion.centreId;
        shadow.upperType = resolve.Type(companion.upperType);
        shadow.upperPalette = resolve.Palette(companion.upperPalette);
        for (int s = 0; s < 4; ++s) resolve.Side(companion.sides[s], shadow.sides[s]);
    }
    // The fault is shared, so one that had already failed before the call also makes this return
    // false.
    if (!resolve.Failed()) return true;
    // Clearing keeps callers from using a cell with some parts resolved and others null.
    cell = {};
    shadow = {};
    return false;
}
