/*
 * Holds one sound effect's RIFF WAVE image and makes library sounds from it on demand. Load reads
 * the record through Serialize and cuts the image to the length its RIFF head declares. It then
 * hands the image to TakeImage, which keeps it only if the platform library accepts it.
 * CreateSound builds one library sound per volume step from the kept image and caches it until a
 * new image is taken.
 */
#include "engine/audio/sound_type.h"

#include <cstring>

#include "engine/base/archive.h"
#include "engine/base/byte_order.h"
#include "engine/packages/record_cursor.h"

namespace {

// The image is aligned to 4 in records after this data version.
constexpr int kAlignedImageAfter = 109;
// "RIFF" and the size of what follows it.
constexpr uint32_t kRiffHead = 8;

}  // namespace

bool SSoundType::TakeImage(std::vector<uint8_t> bytes, SReadError& fault) {
    std::string why = platform::Sound::ImageFault(bytes.data(), bytes.size());
    if (!why.empty()) return fault.Fail(std::move(why));
    sampleImage = std::move(bytes);
    // Cached sounds were built from the old bytes, so each step is dropped and rebuilt from the
    // new image on its next use.
    for (auto& sound : cache) sound.reset();
    return true;
}

platform::Sound* SSoundType::CreateSound(int step) {
    // A step outside 0 .. 10, such as -1 or 11, gives null instead of indexing past the cache.
    if (step < 0 || step >= kVolumeSteps) return nullptr;
    if (!cache[step]) {
        auto sound = std::make_unique<platform::Sound>();
        // A failed load caches nothing, so the next call for this step tries again.
        if (!sound->Load(sampleImage.data(), sampleImage.size())) return nullptr;
        cache[step] = std::move(sound);
    }
    return cache[step].get();
}

void SSoundType::Serialize(SArchive& archive, int version) {
    archive.SerializeString(name);
    for (uint16_t& value : wordValues) archive.SerializeU16(value);
    for (uint8_t& value : byteValues) archive.SerializeU8(value);
    if (version > kAlignedImageAfter) archive.Align(4);
    // The image runs to the record's end, so on reading it is sized to whatever remains after the
    // header values and any padding.
    if (!archive.IsWriting()) sampleImage.resize(archive.Remaining());
    archive.SerializeBytes(sampleImage.data(), uint32_t(sampleImage.size()));
}

bool SSoundType::Load(SRecordCursor& cursor, const char* what) {
    if (!cursor.Read(what, [&](SArchive& archive) { Serialize(archive, cursor.version); })) return false;
    if (!trimImage()) return cursor.Fail(what, "sound \"" + name + "\" holds no whole RIFF WAVE image");
    // The same refusal as the interface sounds': a rate or size the game cannot play.
    SReadError fault;
    if (TakeImage(std::move(sampleImage), fault)) return true;
    fault.what = "sound \"" + name + "\": " + fault.what;
    return cursor.Fail(what, fault);
}

void SSoundType::Write(SRecordList& records, int version) {
    AppendRecord(records, [&](SArchive& archive) { Serialize(archive, version); });
}

bool SSoundType::trimImage() {
    if (sampleImage.size() < kRiffHead || std::memcmp(sampleImage.data(), "RIFF", 4) != 0) return false;
    const uint32_t whole = ReadLE32(sampleImage.data() + 4);
    // A declared length of 36 needs at least 44 bytes; a 50-byte image is cut to 44, dropping the
    // trailing padding.
    if (whole > sampleImage.size() - kRiffHead) return false;
    sampleImage.resize(kRiffHead + whole);
    return true;
}
