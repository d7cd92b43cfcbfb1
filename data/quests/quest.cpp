/*
 * Reads or writes one quest record: tag, name, title and text, whatever the version.
 */
#include "data/quests/quest.h"

#include "engine/base/archive.h"

void SQuest::Serialize(SArchive& archive, int) {
    constexpr uint8_t kTag = 9;
    archive.SerializeTag(kTag);
    archive.SerializeName(name);
    archive.SerializeSString(title);
    archive.SerializeSString(text);
}
