/*
 * Scenes and their pages are read and written by the same Serialize calls, so the field order is
 * shared both ways. The data version decides whether a page has a script name (after 101) and a
 * scene a second text (after 112). Pages keep their file order.
 */
#include "data/scenes/scene.h"

#include "engine/base/archive.h"

namespace {

constexpr uint8_t kSceneTag = '6';
constexpr uint8_t kPageTag = '7';
constexpr int kScriptNameAfter = 101;
constexpr int kSecondTextAfter = 112;

}  // namespace

void SScenePage::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kPageTag);
    archive.SerializeSString(pictureName);
    archive.SerializeSString(text);
    if (version > kScriptNameAfter) archive.SerializeSString(scriptName);
}

void SScene::Serialize(SArchive& archive, int version) {
    archive.SerializeTag(kSceneTag);
    archive.SerializeName(name);
    archive.SerializeSString(musicName);
    if (version > kSecondTextAfter) archive.SerializeSString(secondText);
    pages.SerializeList(archive, version, ListOrder::Appended);
}
