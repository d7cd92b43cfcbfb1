/*
 * Hands a package's records to its loaders in id order. Each Take moves the cursor on and
 * remembers the id taken, so a later Fail or CheckRead names that record. Read combines taking,
 * opening an archive on the record and checking that the reader stayed inside it.
 */
#include "engine/packages/record_cursor.h"

#include "engine/base/archive.h"

SReadError CutShort(const SPdb& file, uint16_t id, std::string contents, const SArchive& archive) {
    return file.RecordFault(id, std::move(contents), "cut short", archive.FailedAt());
}

std::unique_ptr<SPdbRecord> SRecordCursor::Take(const char* what) {
    // Post-increment: taken gets the current id, and the cursor moves past it even when the record
    // is missing, so the next Take never retries it.
    taken = id++;
    auto record = file.LoadRecord(taken);
    if (!record) Fail(what, "missing");
    return record;
}

std::unique_ptr<SPdbRecord> SRecordCursor::TakeInto(SArchive& archive, const char* what) {
    auto record = Take(what);
    if (record) archive.OpenRead(record->Data(), record->Size());
    return record;
}

std::unique_ptr<SPdbRecord> SRecordCursor::TakeBytes(const char* what, uint32_t size, const std::string& part) {
    auto record = Take(what);
    // A record shorter than the part counts as a failure, and the record is dropped.
    if (record && record->Size() < size) {
        Fail(what,
             part + " needs " + std::to_string(size) + " bytes; the record holds " + std::to_string(record->Size()));
        return nullptr;
    }
    return record;
}

bool SRecordCursor::Read(const char* what, const std::function<void(SArchive&)>& serialize) {
    SArchive archive;
    // The record is held until Read returns, since the archive reads out of its bytes.
    auto record = TakeInto(archive, what);
    if (!record) return false;
    serialize(archive);
    return CheckRead(archive, what);
}

bool SRecordCursor::Fail(const char* what, std::string why) {
    error = file.RecordFault(taken, what, std::move(why));
    return false;
}

bool SRecordCursor::Fail(const char* what, const SReadError& inRecord) {
    error = file.RecordFault(taken, what, inRecord.what, inRecord.offset);
    return false;
}

bool SRecordCursor::CheckRead(const SArchive& archive, const char* what) {
    if (!archive.Failed()) return true;
    error = CutShort(file, taken, what, archive);
    return false;
}
