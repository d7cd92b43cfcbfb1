/*
 * Reads and writes one sky record with a single routine for both directions. Fields added in later
 * data versions are serialized only once the version passes their threshold, so older records load
 * with the struct's defaults.
 */
#include "data/world/sky_type.h"

#include "engine/base/archive.h"

namespace {

constexpr uint8_t kSkyTypeTag = 'A';
constexpr int kPictureNameAfter = 38;
constexpr int kFogAndVisibilityAfter = 31;
constexpr int kCloudScrollAfter = 75;

}  // namespace

void SSkyType::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kSkyTypeTag);
    archive.SerializeName(name);
    if (version > kPictureNameAfter) archive.SerializeSString(pictureName);
    // When reading, a record with no picture name, or an empty one, takes the sky's own name as
    // its picture name.
    if (!archive.IsWriting() && pictureName.IsEmpty() && name.Text()) pictureName.Assign(name.Text());
    archive.SerializeU8(kind);
    archive.SerializeU8(key);
    if (version > kFogAndVisibilityAfter) {
        archive.SerializeU16(fogColour);
        archive.SerializeU8(visibility);
    }
    if (version > kCloudScrollAfter) {
        // The signed scroll passes through an unsigned byte, so -1 is stored as 255 and read back
        // as -1.
        auto bits = uint8_t(cloudScroll);
        archive.SerializeU8(bits);
        cloudScroll = int8_t(bits);
    }
}
