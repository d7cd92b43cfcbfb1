// Reading a saved game. The whole file is read and checked first against tables of its own, so that
// a damaged or foreign save is refused while the running game is still as it was; only then is
// the world rebuilt and the save read over it. Both passes walk the records through one table,
// which says for each record how the check reads it and how the load does.
#include "engine/base/archive.h"
#include "engine/packages/loading_steps.h"
#include "game/game_data.h"
#include "game/save_names.h"
#include "game/save_package_index.h"
#include "game/saved_game_layout.h"
#include "game/saved_screens.h"
#include "game/world_tables.h"

namespace {

constexpr uint32_t kLoadSteps = 18;

// One record of the save, loaded, with an archive reading it.
struct SLoadedRecord {
    std::unique_ptr<SPdbRecord> bytes;
    SArchive archive;

    bool Load(SPdb& file, uint16_t id) {
        bytes = file.LoadRecord(id);
        if (bytes) archive.OpenRead(bytes->Data(), bytes->Size());
        return bytes != nullptr;
    }
};

// A save file, open, and what its check found for the read that follows.
struct SCheckedSave {
    std::unique_ptr<SPdb> file;
    int version = 0;
    SSavePackageIndex index;
};

// The check reads into tables of the save's own and touches nothing of the game.
struct SCheckPass {
    SCheckedSave& save;
    SSaveNames names;
    const SSavedPlayScreen* playScreen;
    const SSavedInventory* inventory;
};

// The read goes over the rebuilt world, through the game's name tables.
struct SReadPass {
    SCheckedSave& save;
    SSaveNames& names;
    SGameData& game;
    SSavedPlayScreen* playScreen;
    SSavedInventory* inventory;
};

// Each pass of a record is handed the error already naming the file and the record; it answers
// false with what is wrong and, where known, at which byte.
bool checkHeader(SCheckPass& pass, SArchive& header, SReadError& fault) {
    // The tags when they are there, the version, and past the thumbnail the map title and the
    // date, which the slot lists read.
    for (uint8_t tag : kSaveHeaderTags) header.SerializeTag(tag);
    const uint32_t versionAt = header.GetSize();
    uint8_t version = 0;
    header.SerializeU8(version);
    header.Skip(kSaveVersionToTitle - 1);
    std::string text;
    header.SerializeString(text);
    header.SerializeString(text);
    if (header.Failed()) return fault.CutShort(header.FailedAt());
    if (version > SSaveNames::kSaveVersion)
        return fault.Fail("version " + std::to_string(version) + " is newer than this game", versionAt);
    pass.save.version = version;
    return true;
}

// Against nothing: every name resolves to none, but each index the records hold must lie inside
// its table.
bool checkNameTables(SCheckPass& pass, SArchive& archive, SReadError& fault) {
    pass.names.ReadNameTables(archive);
    return archive.Failed() ? fault.CutShort(archive.FailedAt()) : true;
}

bool readNameTables(SReadPass& pass, SArchive& archive, SReadError&) {
    pass.names.ReadNameTables(archive);
    return true;
}

bool checkPackages(SCheckPass& pass, SArchive& archive, SReadError& fault) {
    SSavePackageIndex& index = pass.save.index;
    index.Serialize(archive);
    if (archive.Failed()) return fault.CutShort(archive.FailedAt());
    if (!index.Find(index.current))
        return fault.Fail("the current package \"" + index.current + "\" is not among its packages");
    for (const SSavePackageIndex::Entry& entry : index.packages) {
        if (entry.firstId < kSaveFirstPackageRecord || entry.firstId > 0xFFFF)
            return fault.Fail("package \"" + entry.identifier + "\" starts at record " + std::to_string(entry.firstId) +
                              ", outside its records");
        // A fault there lies in the package's own records, which it names.
        if (!SModule::CheckSaveState(*pass.save.file, pass.save.version, uint16_t(entry.firstId),
                                     entry.identifier.c_str(), fault))
            return false;
    }
    return true;
}

bool readPackages(SReadPass& pass, SArchive& archive, SReadError& fault) {
    const SCheckedSave& save = pass.save;
    SModuleList& packages = pass.game.Packages();
    for (const SSavePackageIndex::Entry& entry : save.index.packages) {
        // The save keeps the state of add-on worlds that are not open now; it stays unread.
        SModule* package = packages.FindById(entry.identifier.c_str());
        if (package &&
            !package->LoadSaveState(*save.file, archive, save.version, uint16_t(entry.firstId), pass.names)) {
            fault = package->Error();
            return false;
        }
    }
    SModule* current = packages.FindById(save.index.current.c_str());
    if (current == nullptr) return fault.Fail("the world \"" + save.index.current + "\" it was saved in is not open");
    packages.SetCurrent(current);
    current->SetCurrentMap(current->FindMap(save.index.currentMap.c_str()));
    return true;
}

bool checkGlobals(SCheckPass&, SArchive& archive, SReadError& fault) {
    SGlobalTable globals;
    return globals.LoadValues(archive, fault);
}

bool readGlobals(SReadPass& pass, SArchive& archive, SReadError& fault) {
    return pass.game.Tables().globals.LoadValues(archive, fault);
}

bool checkPlayer(SCheckPass& pass, SArchive& archive, SReadError& fault) {
    // Into a player of the check's own.
    SPlayer player;
    if (!player.ReadSaveRecord(archive, pass.save.version, pass.names, fault)) return false;
    return pass.names.NamedPastTheTables() ? fault.Fail("it names more than the name tables hold") : true;
}

bool readPlayer(SReadPass& pass, SArchive& archive, SReadError& fault) {
    return pass.game.Player().ReadSaveRecord(archive, pass.save.version, pass.names, fault);
}

bool checkPlayScreen(SCheckPass& pass, SArchive& archive, SReadError& fault) {
    return !pass.playScreen || pass.playScreen->CheckSaved(archive, pass.save.version, fault);
}

bool readPlayScreen(SReadPass& pass, SArchive& archive, SReadError& fault) {
    return !pass.playScreen || pass.playScreen->SerializeForLoad(archive, pass.save.version, fault);
}

bool checkInventory(SCheckPass& pass, SArchive& archive, SReadError& fault) {
    return !pass.inventory || pass.inventory->CheckUiRecord(archive, pass.save.version, fault);
}

bool readInventory(SReadPass& pass, SArchive& archive, SReadError& fault) {
    return !pass.inventory || pass.inventory->SerializeUiForLoad(archive, pass.save.version, fault);
}

// The records of a save in the order both passes take them.
const struct SSaveRecordStep {
    SSaveRecord id;
    const char* contents;  // what the messages call the record
    bool (*check)(SCheckPass& pass, SArchive& archive, SReadError& fault);
    // Null for a record the load has no more to take from than the check found.
    bool (*read)(SReadPass& pass, SArchive& archive, SReadError& fault);
} kSaveRecordSteps[] = {
    {kSaveHeaderRecord, "the header", checkHeader, nullptr},
    // The names come before the records that refer to them.
    {kSaveNamesRecord, "the name tables", checkNameTables, readNameTables},
    {kSavePackagesRecord, "the package index", checkPackages, readPackages},
    {kSaveGlobalsRecord, "the script globals", checkGlobals, readGlobals},
    {kSavePlayerRecord, "the player", checkPlayer, readPlayer},
    {kSavePlayScreenRecord, "the play screen", checkPlayScreen, readPlayScreen},
    {kSaveInventoryRecord, "the inventory", checkInventory, readInventory},
};

// Reads the whole save against tables of its own, changing nothing of the game; false, with the
// fault, when the load must be refused.
bool checkSave(SCheckPass& pass, SReadError& fault) {
    SPdb& file = *pass.save.file;
    // Every record must be there before any is read; the lowest id missing is named.
    SLoadedRecord records[std::size(kSaveRecordSteps)];
    const SSaveRecordStep* missing = nullptr;
    for (size_t i = 0; i < std::size(kSaveRecordSteps); ++i) {
        const SSaveRecordStep& step = kSaveRecordSteps[i];
        if (!records[i].Load(file, step.id) && (!missing || step.id < missing->id)) missing = &step;
    }
    if (missing) {
        fault = file.RecordFault(missing->id, missing->contents, "missing");
        return false;
    }
    for (size_t i = 0; i < std::size(kSaveRecordSteps); ++i) {
        const SSaveRecordStep& step = kSaveRecordSteps[i];
        fault = file.RecordFault(step.id, step.contents, "");
        if (!step.check(pass, records[i].archive, fault)) return false;
    }
    return true;
}

// Reads the checked save over the rebuilt world.
bool readSave(SReadPass& pass, SReadError& fault) {
    SPdb& file = *pass.save.file;
    SLoadedRecord record;
    for (const SSaveRecordStep& step : kSaveRecordSteps) {
        if (!step.read) continue;
        record.Load(file, step.id);
        fault = file.RecordFault(step.id, step.contents, "");
        if (!step.read(pass, record.archive, fault)) return false;
    }
    if (pass.names.NamedPastTheTables()) {
        fault = {file.Path(), {}, "", {}, "a map names more than the name tables hold"};
        return false;
    }
    return true;
}

}  // namespace

bool SSaveNames::LoadGame(uint32_t slot, SLoadingSteps& loading, SReadError& fault) {
    SCheckedSave save;
    save.file = openSaveFile(slot, fault);
    SCheckPass check{save, {}, m_playScreen, m_inventory};
    if (!save.file || !checkSave(check, fault)) {
        fault.refusal = "The saved game cannot be loaded";
        return false;
    }
    SGameData& game = *m_game;
    loading.Start(kLoadSteps);
    game.SetGameRunning(false);
    if (!prepareWorld(loading, fault)) return false;
    SReadPass read{save, *this, game, m_playScreen, m_inventory};
    const bool whole = readSave(read, fault);
    Clear();
    loading.Step();
    if (!whole) fault.refusal = "The saved game could not be read";
    return whole;
}
