/*
 * Moves a named script through the archive: tag, name, a value byte only after version 51, then
 * the program as a blob with a 16-bit length.
 */
#include "data/scripts/named_script.h"

#include "engine/base/archive.h"

namespace {

constexpr uint8_t kNamedScriptTag = '(';
constexpr int kValueAfter = 51;

}  // namespace

void SNamedScript::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kNamedScriptTag);
    archive.SerializeName(name);
    if (version > kValueAfter) archive.SerializeU8(value);
    const uint8_t* bytes = program.data();
    auto length = uint16_t(program.size());
    archive.SerializeBlob(bytes, length);
    // On reading, the blob's bytes are copied into program, so the script owns its code.
    if (!archive.IsWriting()) program.assign(bytes, bytes + length);
}
