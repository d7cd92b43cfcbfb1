/*
 * Reads a Palm database file. Open resolves and opens the file, parses its big-endian header,
 * checks the creator, then reads the record table, giving each entry an offset, an id and a size
 * that runs to the next entry's offset or the end of the file. LoadRecord then reads a record's
 * bytes by id. Any failure in Open fills m_error through fail, which also closes the file, so a
 * failed database holds no file and no entries.
 */
#include "engine/files/pdb.h"

#include <cstring>

#include "engine/base/byte_order.h"
#include "engine/files/unix_time.h"
#include "platform/files.h"

void SPdbHeader::Init() {
    *this = SPdbHeader{};
    std::strcpy(name, "db");
    attributes = 8;
    version = 1;
    // Both dates start as the current Palm time.
    creationDate = modificationDate = GetPalmTime();
    // The type and creator are four blanks until they are set.
    std::memcpy(type, "    ", 4);
    std::memcpy(creator, "    ", 4);
}

void SPdbHeader::ReadFrom(const uint8_t* b) {
    std::memcpy(name, b, 32);
    // The stored name need not be terminated, so its last byte is forced to 0.
    name[31] = '\0';
    attributes = ReadBE16(b + 32);
    version = ReadBE16(b + 34);
    creationDate = ReadBE32(b + 36);
    modificationDate = ReadBE32(b + 40);
    backupDate = ReadBE32(b + 44);
    modificationNumber = ReadBE32(b + 48);
    appInfo = ReadBE32(b + 52);
    sortInfo = ReadBE32(b + 56);
    std::memcpy(type, b + 60, 4);
    std::memcpy(creator, b + 64, 4);
    uniqueIdSeed = ReadBE32(b + 68);
    nextRecordList = ReadBE32(b + 72);
    recordCount = ReadBE16(b + 76);
}

void SPdbHeader::WriteTo(uint8_t* b) const {
    std::memcpy(b, name, 32);
    WriteBE16(b + 32, attributes);
    WriteBE16(b + 34, version);
    WriteBE32(b + 36, creationDate);
    WriteBE32(b + 40, modificationDate);
    WriteBE32(b + 44, backupDate);
    WriteBE32(b + 48, modificationNumber);
    WriteBE32(b + 52, appInfo);
    WriteBE32(b + 56, sortInfo);
    std::memcpy(b + 60, type, 4);
    std::memcpy(b + 64, creator, 4);
    WriteBE32(b + 68, uniqueIdSeed);
    WriteBE32(b + 72, nextRecordList);
    WriteBE16(b + 76, recordCount);
}

std::string CompletePdbName(const char* name) {
    std::string completed = name ? name : "";
    // Any name that contains ".pdb" anywhere is left alone; "save" becomes "save.pdb", and
    // "a.pdbx" stays as it is.
    if (completed.find(".pdb") == std::string::npos) completed += ".pdb";
    return completed;
}

SPdb::SPdb() { m_header.Init(); }

SPdb::~SPdb() { Close(); }

bool SPdb::fail(std::string what, std::optional<uint16_t> record, std::string contents) {
    m_error = {m_path, record, std::move(contents), {}, std::move(what)};
    // Every failure closes the file and clears the entries, so a half-opened database is never
    // left behind.
    Close();
    return false;
}

bool SPdb::Open(const char* name, const char* creator) {
    Close();
    // Without a set folder, the platform's program folder is used.
    const SFileFolder programFolder = m_folder ? *m_folder : SFileFolder();
    const SFileFolder& folder = programFolder;
    std::string completed = CompletePdbName(name);
    // m_path is set before the file is opened, so every error names the file.
    m_path = folder.Resolve(completed.c_str());
    m_error = {};

    m_file = FileOpen(folder, completed.c_str());
    if (m_file == nullptr) return fail(platform::LastFileFault());
    uint64_t fileSize = FileSize(m_file);
    uint8_t header[kPdbHeaderSize];
    if (fileSize < kPdbHeaderSize || !FileReadAt(m_file, 0, kPdbHeaderSize, header))
        return fail("too short for a database header");
    m_header.ReadFrom(header);

    const char* expected = creator ? creator : kPackageCreator;
    // Without a given creator the package creator is expected; only four bytes are compared.
    if (!HasCreator(expected)) return fail("its creator is not \"" + std::string(expected, 4) + "\"");
    return readEntries(fileSize);
}

// Every offset must lie inside the file and none may run backwards, so that no size can wrap and no
// record read can leave the file.
bool SPdb::readEntries(uint64_t fileSize) {
    uint32_t count = m_header.recordCount;
    // Computed in 64 bits, so a large record count cannot wrap past the file-size check.
    uint64_t tableEnd = kPdbHeaderSize + uint64_t(count) * kPdbEntrySize;
    if (tableEnd > fileSize)
        return fail("the record table of " + std::to_string(count) + " records runs past the end of the file");

    std::vector<uint8_t> table(count * kPdbEntrySize);
    if (count > 0 && !FileReadAt(m_file, kPdbHeaderSize, uint32_t(table.size()), table.data()))
        return fail("the record table cannot be read");

    m_entries.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = table.data() + i * kPdbEntrySize;
        Entry& entry = m_entries[i];
        entry.offset = ReadBE32(e);
        // Only bytes 0 to 3 (the offset) and 6 to 7 (the id) of each entry are used.
        entry.id = uint16_t((e[6] << 8) | e[7]);
        // The first record may start right after the table and each later one no earlier than the
        // one before, so sizes are differences that cannot wrap; offsets 100, 100 and 140 give
        // sizes 0 and 40.
        uint32_t lowest = i == 0 ? uint32_t(tableEnd) : m_entries[i - 1].offset;
        if (entry.offset < lowest || entry.offset > fileSize)
            return fail("has offset " + std::to_string(entry.offset) + ", outside " + std::to_string(lowest) + ".." +
                            std::to_string(fileSize),
                        entry.id, "entry " + std::to_string(i) + " of the record table");
        if (i > 0) m_entries[i - 1].size = entry.offset - m_entries[i - 1].offset;
    }
    // The last record runs to the end of the file.
    if (count > 0) m_entries.back().size = uint32_t(fileSize - m_entries.back().offset);
    return true;
}

std::unique_ptr<SPdbRecord> SPdb::LoadRecord(uint16_t id) {
    // The first entry with the id wins; an unknown id returns null without setting m_error.
    for (const Entry& entry : m_entries) {
        if (entry.id != id) continue;
        auto record = std::make_unique<SPdbRecord>();
        record->bytes.resize(entry.size);
        // A zero-size record skips the read and comes back empty.
        if (entry.size > 0 && !FileReadAt(m_file, entry.offset, entry.size, record->bytes.data())) {
            m_error = RecordFault(id, "", "cannot be read");
            return nullptr;
        }
        return record;
    }
    return nullptr;
}

SReadError SPdb::RecordFault(uint16_t id, std::string contents, std::string what,
                             std::optional<uint32_t> offset) const {
    return {m_path, id, std::move(contents), offset, std::move(what)};
}

bool SPdb::IsSaveGame() const { return std::memcmp(m_header.type, kSaveTag, 4) == 0; }

bool SPdb::HasCreator(const char* tag) const { return std::memcmp(m_header.creator, tag, 4) == 0; }

void SPdb::Close() {
    // Close can run again with no file held: it closes only a file it holds.
    if (m_file) FileClose(m_file);
    m_file = nullptr;
    m_entries.clear();
}
