/*
 * Reads or writes one sprite record in a single pass, with the archive setting the direction. The
 * fixed fields come first. Each later field is serialized only when the data version reaches the
 * version it is stored from.
 */
#include "data/items/fps_item.h"

#include "engine/base/archive.h"

namespace {

constexpr uint8_t kFpsItemRecordTag = 57;
// The data version from which each of the five bytes is stored.
constexpr int kBytesFrom[5] = {4, 75, 75, 77, 78};
constexpr int kLateTextFrom = 82;
constexpr int kSoundFrom = 107;
constexpr int kPalettesFrom = 18;

}  // namespace

void SFpsItem::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kFpsItemRecordTag);
    m_name.Serialize(archive);
    archive.SerializeU8(m_value);
    archive.SerializeSString(m_text);
    archive.SerializeU16(m_numberA);
    archive.SerializeU16(m_numberB);
    // Byte i goes with kBytesFrom[i]: at version 75 the first three are stored, and from 78 all
    // five.
    for (size_t i = 0; i < m_bytes.size(); ++i)
        if (version >= kBytesFrom[i]) archive.SerializeU8(m_bytes[i]);
    if (version >= kLateTextFrom) archive.SerializeSString(m_lateText);
    if (version >= kSoundFrom) archive.SerializeSString(m_soundName);
    m_frameNames.SerializeCStrs(archive);
    if (version >= kPalettesFrom) SerializePaletteNames(archive, version);
}
