// What the slot lists show of a saved game, and deleting one.
#include "engine/base/archive.h"
#include "engine/base/byte_order.h"
#include "engine/files/pdb_writer.h"
#include "game/game_data.h"
#include "game/save_names.h"
#include "game/saved_game_layout.h"
#include "platform/files.h"

std::unique_ptr<SPdb> SSaveNames::openSaveFile(uint32_t slot, SReadError& fault) const {
    auto file = std::make_unique<SPdb>();
    // The game's file folder is attached only when the game has one.
    if (m_game && m_game->Services().fileFolder) file->Attach(*m_game->Services().fileFolder);
    if (!file->Open(SaveFileName(slot).c_str(), kSaveTag)) {
        fault = file->Error();
        return nullptr;
    }
    // A file that opens but is not a saved game is refused, and the fault names its path.
    if (!file->IsSaveGame()) {
        fault = {file->Path(), {}, "", {}, "it is not a saved game"};
        return nullptr;
    }
    return file;
}

std::unique_ptr<SSaveSlotInfo> SSaveNames::ReadSaveSlotInfo(uint32_t slot) const {
    auto info = std::make_unique<SSaveSlotInfo>();
    info->slot = slot;
    SReadError fault;
    std::unique_ptr<SPdb> file = openSaveFile(slot, fault);
    if (file == nullptr) {
        // Only a name that nothing stands under is an empty slot.
        const SFileFolder folder = m_game && m_game->Services().fileFolder ? *m_game->Services().fileFolder
                                                                           : SFileFolder();
        // A failed open means an empty slot only when nothing stands at the resolved path;
        // anything else there, a folder included, is listed with the open's fault as its damage.
        if (!platform::PathIsTaken(folder.Resolve(CompletePdbName(SaveFileName(slot).c_str()).c_str()))) return nullptr;
        info->damage = fault.Message();
        return info;
    }
    std::unique_ptr<SPdbRecord> record = file->LoadRecord(kSaveHeaderRecord);
    if (record == nullptr) {
        // The file's own read error is used when it has one.
        info->damage = file->Error().Failed() ? file->Error().Message() : file->Path() + ": it has no header record";
        return info;
    }
    SArchive archive;
    archive.OpenRead(record->Data(), record->Size());
    // The list offers only what reads as a header, tags and all.
    bool tagged = true;
    // Once a tag fails, && stops calling SerializeTag for the tags after it; the reads below still
    // run, and all their results are judged together.
    for (uint8_t tag : kSaveHeaderTags) tagged = tagged && archive.SerializeTag(tag);
    archive.SerializeU8(info->version);
    const uint8_t* pixels = nullptr;
    uint16_t length = 0;
    archive.SerializeBlob(pixels, length);
    archive.SerializeString(info->mapTitle);
    archive.SerializeString(info->dateText);
    // A thumbnail cut short would be drawn from past the record.
    if (!tagged || archive.Failed() || length != kSaveThumbBytes) {
        // A damaged slot shows no half-read title or date.
        info->mapTitle.clear();
        info->dateText.clear();
        info->damage = file->Path() + ": its header record is damaged";
        return info;
    }
    // Each pixel is two little-endian bytes: pixel i starts at byte 2 * i.
    for (size_t i = 0; i < info->thumbnail.size(); ++i) info->thumbnail[i] = ReadLE16(pixels + 2 * i);
    return info;
}

bool SSaveNames::DeleteSaveSlot(uint32_t slot) const {
    SPdbWriter writer;
    if (m_game && m_game->Services().fileFolder) writer.Attach(*m_game->Services().fileFolder);
    writer.DeleteFile(SaveFileName(slot).c_str());
    // Answers true whatever DeleteFile did, including when the slot had no file.
    return true;
}
