/*
 * Tests that a saved game comes back whole after a load, and that a damaged or unwritable file is
 * refused while the running game stays as it was. SaveLoadTest starts a game and then changes the
 * player, an object, a creature, a container and an explored cell of the cave map, and a global.
 * Take gathers those values into a Snapshot, which is compared before the save and after the load.
 * The byte-level tests read the saved records back as a map from record id to bytes, alter them,
 * and write them out again through WriteSave or an SPdbWriter before loading or reading the slot's
 * info. The last test plugs a recording screen object into the save names to check the play and
 * inventory screens' own parts of the save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/base/byte_order.h"
#include "game/saved_game_fixture.h"
#include "game/saved_screens.h"
#include "support/map_fixture.h"

namespace saved_game_test {

namespace {

// Record 3001 written out byte by byte: the count, the current package and map, and each package
// with zero bytes up to a whole word before its first id.
std::vector<uint8_t> PackageIndex(const char* current, const char* map,
                                  std::initializer_list<std::pair<const char*, uint32_t>> packages) {
    // The first four bytes are kept for the package count, which WriteLE32 fills in little-endian
    // order.
    std::vector<uint8_t> index(4);
    WriteLE32(index.data(), uint32_t(packages.size()));
    // Copies each string with its terminating zero, so an empty string still takes one byte.
    const auto text = [&index](const char* t) { std::copy(t, t + std::strlen(t) + 1, std::back_inserter(index)); };
    text(current);
    text(map);
    for (auto [identifier, first] : packages) {
        text(identifier);
        // Pads with zeros to the next multiple of four and adds one more word for the id. In the
        // base-world header test, "base" ends at byte 25, so the size becomes 28 + 4 = 32 and 3010
        // lands in bytes 28..31 as C2 0B 00 00.
        index.resize((index.size() + 3) / 4 * 4 + 4);
        WriteLE32(&index[index.size() - 4], first);
    }
    return index;
}

// Stops at the vector's end when it holds fewer than n bytes, so a record that is too short
// compares unequal instead of being read past its end.
std::vector<uint8_t> Head(const std::vector<uint8_t>& bytes, size_t n) {
    return {bytes.begin(), bytes.begin() + ptrdiff_t(std::min(n, bytes.size()))};
}

// A game under way on the world of the fixture, with something changed in every saved part.
class SaveLoadTest : public SavedGameTest {
protected:
    // Every assertion in SetUp returns at once on failure, so a test never runs on a half-built
    // game.
    void SetUp() override {
        SavedGameTest::SetUp();
        SCharacterChoice choice;
        choice.name = "Ayla";
        choice.race = 3;
        choice.majorSkills = {1, 3, 5, 8, 13, 20};
        ASSERT_TRUE(StartGame(choice)) << error;
        SPlayer& player = game.Player();
        player.ReceiveGold(250, false, false);
        // Adds a timed effect with spell origin, which Take counts.
        player.AddTimedEffect(kFromSpell, game.Tables().spells.FindSpell("base_spellfeather"), 3, 40, 2, 1, nullptr);
        player.UpdateMarkSlots();
        cave = game.Packages().FindMap("base_s0101");
        ASSERT_NE(cave, nullptr);
        player.SetMark(0, *game.Packages().Current(), *cave, 2, 1, 3);
        // Makes the cave the current map, which the Snapshot's currentMap reads back.
        game.Packages().Current()->SetCurrentMap(cave);
        // A visited map keeps its creatures and containers in a save.
        cave->LoadCells(grid, 100);
        // Each of these changes touches a value that Take reads, so losing any part of the save
        // shows up as an unequal Snapshot.
        cave->FindObject(1)->state = 0x1234;
        cave->FindCreature(1)->hp = 5;
        SItemList* chest = cave->FindContainer(1);
        ASSERT_NE(chest, nullptr);
        chest->AddItems(*game.Tables().items.FindItemType("base_gem_amethyst"), 2, *game.Services().random);
        cave->SetExplored(2, 1);
        game.Tables().globals.Find("base_bridgeopen")->m_value.SetNumber(7);
    }

    // What the tests compare before a save and after a load.
    struct Snapshot {
        std::string name;
        uint32_t gold;
        int items;
        std::string mainHand;
        bool knowsCure;
        int spellEffects;
        std::string markMap;
        uint16_t objectState;
        int16_t creatureHp;
        int chestItems;
        bool explored;
        int32_t global;
        std::string currentMap;
        bool operator==(const Snapshot&) const = default;
    };
    // Empty strings stand for no main-hand weapon, no mark and no current map, and -1 stands for a
    // missing chest, so a missing part compares unequal and does not crash.
    Snapshot Take() const {
        const SPlayer& player = game.Player();
        const SMap* map = game.Packages().FindMap("base_s0101");
        int spellEffects = 0;
        // Effect type 0 is skipped, and only effects whose origin is kFromSpell are counted,
        // across all the types below kPlayerEffectTypes.
        for (uint32_t type = 1; type < kPlayerEffectTypes; ++type)
            for (const SActiveEffect& effect : player.Effects().List(type)) spellEffects += effect.origin == kFromSpell;
        const SModule* current = game.Packages().Current();
        return {player.Name().Text(),
                player.Gold(),
                player.ItemCount(),
                player.MainHandWeapon() ? player.MainHandWeapon()->m_type->m_name.Text() : "",
                player.KnowsSpellByName("base_spellcurelightwounds"),
                spellEffects,
                player.Mark(0) ? player.Mark(0)->mapName.Text() : "",
                map->FindObject(1)->state,
                map->FindCreature(1)->hp,
                map->FindContainer(1) ? map->FindContainer(1)->Count() : -1,
                map->IsExplored(2, 1),
                game.Tables().globals.Find("base_bridgeopen")->m_value.Number(),
                current && current->CurrentMap() ? current->CurrentMap()->Name() : ""};
    }

    // Set in SetUp to the base world's "base_s0101" map.
    SMap* cave = nullptr;
    TestGrid grid;
};

TEST_F(SaveLoadTest, aLoadRestoresThePlayerTheMapsTheGlobalsAndTheCurrentMap) {
    const Snapshot saved = Take();
    ASSERT_TRUE(Save()) << error;
    // The save names' tables are expected to be emptied after a save, so their next index is back
    // at 0.
    EXPECT_EQ(game.SaveNames().ItemTypes().Next(), 0) << "the tables are emptied after a save";

    ASSERT_TRUE(StartGame()) << error;
    // A fresh game must differ from the saved one; otherwise the equality after the load would
    // prove nothing.
    ASSERT_NE(Take(), saved);
    // Marked as running so that the test can show the load clears the flag.
    game.SetGameRunning(true);
    ASSERT_TRUE(Load()) << error;
    EXPECT_EQ(Take(), saved);
    EXPECT_EQ(steps.Current(), 18u);
    EXPECT_FALSE(game.GameRunning());
    EXPECT_EQ(game.SaveNames().ItemTypes().Count(), 0);
    EXPECT_EQ(game.SaveNames().Spells().Next(), 0);
}

TEST_F(SaveLoadTest, theHeaderAndThePackageIndexOfABaseWorldAreLaidOutByteForByte) {
    ASSERT_TRUE(Save()) << error;
    auto records = SavedRecords();
    const std::vector<uint8_t>& header = records[kSaveHeaderRecord];
    // The file rounds records up to whole words.
    ASSERT_GE(header.size(), 6u + 8000u + 9u + 1u);
    // Tags 2, 3, 0xFF, version 116, the thumbnail's 8000 bytes; the title after them, no date yet.
    EXPECT_EQ(std::vector<uint8_t>(header.begin(), header.begin() + 6),
              (std::vector<uint8_t>{2, 3, 0xFF, 116, 0x40, 0x1F}));
    // Index 8006 is the 6 leading bytes plus the 8000-byte thumbnail, whose length 0x1F40 is
    // written little-endian in bytes 4 and 5. "The cave" takes 8 bytes and ends with a zero at
    // 8014.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&header[8006])), "The cave");
    // The date follows the title; a zero at 8015 means the date is empty.
    EXPECT_EQ(header[8015], 0);

    // One listed package, the base world, from record 3010; its two maps at 3011 and 3012.
    const std::vector<uint8_t> index = {1,   0,   0,   0, 'b', 'a', 's', 'e', 0, 'b', 'a', 's', 'e',  '_',  's', '0',
                                        '1', '0', '1', 0, 'b', 'a', 's', 'e', 0, 0,   0,   0,   0xC2, 0x0B, 0,   0};
    EXPECT_EQ(Head(records[kSavePackagesRecord], index.size()), index);
    // One record for the package, at 3010, and one for each of its two maps; nothing is written
    // past them.
    EXPECT_TRUE(records.count(3010) && records.count(3011) && records.count(3012));
    EXPECT_FALSE(records.count(3013));
}

TEST_F(SaveLoadTest, anAddOnWorldTakesItsFirstIdAfterTheBaseWorldsMaps) {
    TestWorldPackage addOn;
    addOn.identifier = "isle";
    addOn.mapPrefix = "isle_s";
    addOn.maps = {{"isle_s0101", "The isle", ""}};
    ASSERT_TRUE(addOn.Write(*game.Services().fileFolder, "Isle"));
    ASSERT_TRUE(game.Packages().Open("Isle"));
    ASSERT_TRUE(Save()) << error;
    auto records = SavedRecords();
    // The add-on opened last is the current world, on no map yet; its first id is 3010 + 1 + the
    // base world's two maps.
    const std::vector<uint8_t> index = PackageIndex("isle", "", {{"base", 3010}, {"isle", 3013}});
    EXPECT_EQ(Head(records[kSavePackagesRecord], index.size()), index);
    EXPECT_TRUE(records.count(3013) && records.count(3014));
}

TEST_F(SaveLoadTest, aHeaderWithoutItsTagsStillLoads) {
    ASSERT_TRUE(Save()) << error;
    auto records = SavedRecords();
    std::vector<uint8_t>& header = records[kSaveHeaderRecord];
    // Removes the three tag bytes 2, 3 and 0xFF, so the version byte becomes the first byte.
    header.erase(header.begin(), header.begin() + 3);
    WriteSave(records);
    EXPECT_TRUE(Load()) << error;
    // The slot lists show only what reads as a header, and call the rest damaged.
    const std::unique_ptr<SSaveSlotInfo> info = game.SaveNames().ReadSaveSlotInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->damage.find("its header record is damaged"), std::string::npos) << info->damage;
}

// A named way to damage the saved records; name also becomes the suffix of the test's name.
struct Damage {
    const char* name;
    std::function<void(std::map<uint16_t, std::vector<uint8_t>>&)> apply;
};

class DamagedSaveTest : public SaveLoadTest, public ::testing::WithParamInterface<Damage> {};

// For each kind of damage, the load must fail with an error that names the file. The player, the
// maps, the package count and the running flag must stay unchanged, and the name tables must stay
// empty.
TEST_P(DamagedSaveTest, isRefusedWithAMessageAndTheRunningGameStaysAsItWas) {
    ASSERT_TRUE(Save()) << error;
    auto records = SavedRecords();
    GetParam().apply(records);
    WriteSave(records);
    game.SetGameRunning(true);
    const Snapshot before = Take();
    // The package count is compared as well, so that a failed load that opened a package is
    // caught.
    const int packages = game.Packages().Count();

    EXPECT_FALSE(Load());
    EXPECT_NE(error.find("BrimvaleSave1.pdb"), std::string::npos) << error;
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(game.Packages().Count(), packages);
    EXPECT_TRUE(game.GameRunning());
    EXPECT_EQ(game.SaveNames().ItemTypes().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(
        Damage{"missingPlayer", [](auto& r) { r.erase(kSavePlayerRecord); }},
        Damage{"missingNameTables", [](auto& r) { r.erase(kSaveNamesRecord); }},
        Damage{"missingMapState", [](auto& r) { r.erase(3012); }},
        Damage{"unknownCurrentPackage",
               [](auto& r) {
                   // The current package names one that the index does not list.
                   r[kSavePackagesRecord] = PackageIndex("atlantis", "base_s0101", {{"base", 3010}});
               }},
        Damage{"playerCutShort", [](auto& r) { r[kSavePlayerRecord].resize(r[kSavePlayerRecord].size() / 2); }},
        Damage{"headerCutShort", [](auto& r) { r[kSaveHeaderRecord].resize(100); }},
        Damage{"newerVersion", [](auto& r) { r[kSaveHeaderRecord][3] = 117; }},
        // Name tables that hold only the empty names: the pack's items lie past their end.
        Damage{"indexesPastTheNameTables",
               [](auto& r) { r[kSaveNamesRecord] = {'U', 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Fails a save on purpose and checks that the earlier file keeps its size and time and still
// loads.
TEST_F(SaveLoadTest, aSaveThatCannotBeWrittenFailsAndTheOldFileSurvives) {
    ASSERT_TRUE(Save()) << error;
    const std::string path = PathOf("BrimvaleSave1.pdb");
    const auto oldSize = std::filesystem::file_size(path);
    const auto oldTime = std::filesystem::last_write_time(path);
    // Changes the game, so that a save which did get through would show up as a different file.
    game.Player().ReceiveGold(1, false, false);
    // The folder is read-only; the temporary file's name is taken as well, since the tests may run
    // with the rights to write anywhere.
    std::filesystem::create_directory(path + ".new");
    std::filesystem::permissions(Folder(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_FALSE(Save());
    // Write access is given back to the owner before the checks, so the folder can still be
    // cleaned up when an expectation fails.
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_NE(error.find("BrimvaleSave1.pdb"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::file_size(path), oldSize);
    EXPECT_EQ(std::filesystem::last_write_time(path), oldTime);
    // The untouched old file still loads.
    EXPECT_TRUE(Load()) << error;
}

TEST_F(SaveLoadTest, theSlotInfoShowsTheHeaderAndDeletingASlotAlwaysSucceeds) {
    ASSERT_TRUE(Save(2)) << error;
    std::unique_ptr<SSaveSlotInfo> info = game.SaveNames().ReadSaveSlotInfo(2);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, 116);
    EXPECT_EQ(info->slot, 2u);
    EXPECT_EQ(info->mapTitle, "The cave");
    // 80 × 50 pixels of two bytes each make the header's 8000 thumbnail bytes.
    EXPECT_EQ(info->width, 80);
    EXPECT_EQ(info->height, 50);
    EXPECT_TRUE(game.SaveNames().DeleteSaveSlot(2));
    EXPECT_FALSE(std::filesystem::exists(PathOf("BrimvaleSave2.pdb")));
    // Deleting a slot that no longer exists still reports success.
    EXPECT_TRUE(game.SaveNames().DeleteSaveSlot(2));
    EXPECT_EQ(game.SaveNames().ReadSaveSlotInfo(2), nullptr);
}

// Damage that may edit the records, or change the writer's type and creator before it writes.
struct BadSlot {
    const char* name;
    std::function<void(std::map<uint16_t, std::vector<uint8_t>>&, SPdbWriter&)> apply;
};

class BadSlotTest : public SaveLoadTest, public ::testing::WithParamInterface<BadSlot> {};

// Writes the file itself through an SPdbWriter, so that the file's type and creator can be
// changed. A damaged file must still give an info whose damage text names the path and whose title
// is empty, rather than null as for an empty slot.
TEST_P(BadSlotTest, theSlotListSaysTheFileIsDamaged) {
    ASSERT_TRUE(Save()) << error;
    auto records = SavedRecords();
    SPdbWriter writer;
    writer.Attach(*game.Services().fileFolder);
    // apply runs after InitSaveHeader, so any change it makes to the writer comes last.
    writer.InitSaveHeader("BrimvaleSave1");
    GetParam().apply(records, writer);
    // std::map iterates its ids in ascending order, so the records are added in that order.
    for (const auto& [id, bytes] : records) writer.AddRecord(id, bytes.data(), uint32_t(bytes.size()));
    ASSERT_TRUE(writer.Write("BrimvaleSave1"));
    const std::unique_ptr<SSaveSlotInfo> info = game.SaveNames().ReadSaveSlotInfo(1);
    ASSERT_NE(info, nullptr) << "a damaged file is not an empty slot";
    EXPECT_NE(info->damage.find(PathOf("BrimvaleSave1.pdb")), std::string::npos) << info->damage;
    EXPECT_TRUE(info->mapTitle.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSlotTest,
    ::testing::Values(BadSlot{"wrongCreator", [](auto&, SPdbWriter& w) { w.SetTypeAndCreator("BrVS", "BrVa"); }},
                      BadSlot{"wrongType", [](auto&, SPdbWriter& w) { w.SetTypeAndCreator("DATA", "BrVS"); }},
                      BadSlot{"noHeader", [](auto& r, SPdbWriter&) { r.erase(kSaveHeaderRecord); }},
                      BadSlot{"thirdTagFE", [](auto& r, SPdbWriter&) { r[kSaveHeaderRecord][2] = 0xFE; }},
                      BadSlot{"thumbnailCutShort",
                              [](auto& r, SPdbWriter&) {
                                  // A block of 10 bytes, then the title and the date.
                                  r[kSaveHeaderRecord] = {2, 3, 0xFF, 116, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveLoadTest, aMissingSlotHasNoInfo) { EXPECT_EQ(game.SaveNames().ReadSaveSlotInfo(4), nullptr); }

}  // namespace

namespace {

// The play and inventory screens' parts of a save as the screens will keep them: a word each, a
// thumbnail of one colour and a fixed date.
class RecordingSavedScreens : public SSavedPlayScreen, public SSavedInventory {
public:
    // Counts the calls, so the test can check that a load makes each of them exactly once.
    void ResetWorld() override { ++resets; }
    void LoadDoorAndDropResources() override { ++tableLookups; }
    // Fills every pixel with one colour, which the slot info's first and last thumbnail pixels
    // must show.
    void ViewThumbnail(std::span<uint16_t, kSaveThumbWidth * kSaveThumbHeight> pixels) const override {
        std::fill(pixels.begin(), pixels.end(), uint16_t(0xF81F));
    }
    void FormatDayTime(SString& out) const override { out.Assign("Day 3, 7:05 pm"); }
    void SerializeForSave(SArchive& archive, int) override { serialize(archive, 'W', playWord); }
    // Reads the same tag and word that SerializeForSave wrote, back into playWord.
    bool SerializeForLoad(SArchive& archive, int, SReadError& fault) override {
        return read(archive, 'W', playWord, fault);
    }
    // Reads into a local variable, so checking a saved record leaves playWord as it was.
    bool CheckSaved(SArchive& archive, int, SReadError& fault) const override {
        uint32_t word = 0;
        return read(archive, 'W', word, fault);
    }
    void SerializeUiForSave(SArchive& archive, int) override { serialize(archive, 'X', journalPage); }
    bool SerializeUiForLoad(SArchive& archive, int, SReadError& fault) override {
        return read(archive, 'X', journalPage, fault);
    }
    // Like CheckSaved, reads the page into a local variable so that journalPage does not change.
    bool CheckUiRecord(SArchive& archive, int, SReadError& fault) const override {
        uint32_t page = 0;
        return read(archive, 'X', page, fault);
    }

    int resets = 0;
    int tableLookups = 0;
    uint32_t playWord = 0;
    uint32_t journalPage = 0;

private:
    // The same function serves saving and loading, since the archive itself decides the direction;
    // it writes or reads the tag and then the 32-bit word.
    static bool serialize(SArchive& archive, uint8_t tag, uint32_t& value) {
        archive.SerializeTag(tag);
        archive.SerializeU32(value);
        return !archive.Failed();
    }
    // CutShort is called only when serialize fails; it records where the archive failed, and its
    // result becomes the result of the read.
    static bool read(SArchive& archive, uint8_t tag, uint32_t& value, SReadError& fault) {
        return serialize(archive, tag, value) || fault.CutShort(archive.FailedAt());
    }
};

TEST_F(SaveLoadTest, thePlayAndInventoryScreensKeepTheirPartsAndTheSlotShowsTheirPictureAndDate) {
    RecordingSavedScreens screens;
    game.SaveNames().SetPlayScreen(&screens);
    game.SaveNames().SetInventory(&screens);
    screens.playWord = 0x01020304;
    screens.journalPage = 5;
    ASSERT_TRUE(Save()) << error;
    std::unique_ptr<SSaveSlotInfo> info = game.SaveNames().ReadSaveSlotInfo(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->dateText, "Day 3, 7:05 pm");
    EXPECT_EQ(info->thumbnail[0], 0xF81F);
    EXPECT_EQ(info->thumbnail[kSaveThumbWidth * kSaveThumbHeight - 1], 0xF81F);

    // Clears both values, so that only the load can bring back 0x01020304 and 5.
    screens.playWord = 0;
    screens.journalPage = 0;
    ASSERT_TRUE(Load()) << error;
    EXPECT_EQ(screens.resets, 1);
    EXPECT_EQ(screens.tableLookups, 1) << "after the tables of the load are built";
    EXPECT_EQ(screens.playWord, 0x01020304u);
    EXPECT_EQ(screens.journalPage, 5u);
    // Detaches the local screens before they go out of scope, so the save names keep no pointer to
    // them.
    game.SaveNames().SetPlayScreen(nullptr);
    game.SaveNames().SetInventory(nullptr);
}

}  // namespace

}  // namespace saved_game_test
