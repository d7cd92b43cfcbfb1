/*
 * Checks how a world module's save state is saved into a save file and loaded back from it. The
 * save state starts at a base record, here 3100, which holds the player's world position, the
 * facing and the list of maps; each map's state follows in its own record. The fixture writes the
 * save through SaveSaveState, opens it with kSaveTag, and loads it into a second module with
 * LoadSaveState. It marks one diagonal cell per map, so each map's loaded state shows which record
 * it read. The tests cover what each save version holds, the record's bytes, maps the package has
 * since lost, damaged records, and positions outside the map grid.
 */
#include <cstring>
#include <string>

#include "data/package/module.h"
#include "engine/base/archive.h"
#include "engine/files/pdb_writer.h"
#include "support/map_fixture.h"
#include "support/package_builder.h"

namespace module_save_state_test {

namespace {

// A world package of grid maps. Each map's saved state shows which cells were explored, so that a
// test sees which record each map read.
class ModuleSaveStateTest : public MapTest {
protected:
    // The file name lets a saved world and a loaded copy of it be open as separate modules at the
    // same time.
    SModule* openWorld(const std::vector<TestMap>& maps, const char* fileName) {
        TestWorldPackage package;
        package.mapPrefix = "base_s";
        package.maps = maps;
        return OpenPackage(package, fileName);
    }

    // Saves the module as the records from 3100 on and opens the saved file.
    void save(SModule& module, int saveVersion) {
        // The save is written in full, then reopened through saveFile, so that loads read it the
        // way the game reads saves.
        SPdbWriter writer;
        writer.Attach(folder);
        writer.InitSaveHeader("BrimvaleSave1");
        SArchive archive;
        module.SaveSaveState(writer, archive, saveVersion, 3100, names);
        ASSERT_TRUE(writer.Write("BrimvaleSave1"));
        saveFile.Attach(folder);
        ASSERT_TRUE(saveFile.Open("BrimvaleSave1", kSaveTag)) << saveFile.Error().Message();
    }

    // Marks the map's cell (n, n) explored; explored() finds it again.
    static void mark(SModule& module, const char* map, int n) { module.FindMap(map)->SetExplored(n, n); }
    // Returns the first diagonal cell marked explored, or -1 when there is none.
    static int explored(SModule& module, const char* map) {
        for (int n = 0; n < SMap::kSectionCells; ++n)
            if (module.FindMap(map)->IsExplored(n, n)) return n;
        return -1;
    }

    SPdb saveFile;
    // Gives names that read the fixture's item database; save and load must use the same names.
    TestSaveNames names{items};
};

struct SaveVersionCase {
    const char* name;
    int version;
    bool position;
    bool facing;
};

class ModuleSaveVersionTest : public ModuleSaveStateTest, public ::testing::WithParamInterface<SaveVersionCase> {};

TEST_P(ModuleSaveVersionTest, thePositionAndTheMapStatesComeBackAsTheVersionHoldsThem) {
    const std::vector<TestMap> maps = {{"base_s0303", ""}, {"base_s0403", ""}, {"base_s10", ""}};
    SModule* saved = openWorld(maps, "Brimvale");
    ASSERT_NE(saved, nullptr) << modules.Error().Message();
    // The position goes on the second map, so that a restored position differs from the loaded
    // copy's own.
    ASSERT_TRUE(saved->SetPosition(*saved->FindMap("base_s0403"), 10, 20, 3));
    mark(*saved, "base_s0303", 3);
    mark(*saved, "base_s0403", 4);
    mark(*saved, "base_s10", 10);
    save(*saved, GetParam().version);

    SModule* loaded = openWorld(maps, "Copy");
    ASSERT_NE(loaded, nullptr) << modules.Error().Message();
    // The copy sets its own position first. A version that saves no position leaves this one
    // unchanged: 7, 7 on base_s0303, which reads back as 42, 42.
    ASSERT_TRUE(loaded->SetPosition(*loaded->FindMap("base_s0303"), 7, 7, 1));
    SArchive archive;
    ASSERT_TRUE(loaded->LoadSaveState(saveFile, archive, GetParam().version, 3100, names)) << loaded->Error().Message();
    EXPECT_EQ(loaded->WorldX(), GetParam().position ? 66 : 42);
    EXPECT_EQ(loaded->WorldY(), GetParam().position ? 55 : 42);
    // Without a saved facing, the copy's facing of 1 stays.
    EXPECT_EQ(loaded->Facing(), GetParam().facing ? 3 : 1);
    // Map states come back at every version, even where no position does.
    EXPECT_EQ(explored(*loaded, "base_s0303"), 3);
    EXPECT_EQ(explored(*loaded, "base_s0403"), 4);
    EXPECT_EQ(explored(*loaded, "base_s10"), 10);
}

// Version 90 holds neither the position nor the facing, 95 holds the position only, and 116 holds
// both.
const SaveVersionCase kSaveVersions[] = {
    {"version90_noPosition", 90, false, false},
    {"version95_positionWithoutFacing", 95, true, false},
    {"version116_everything", 116, true, true},
};

INSTANTIATE_TEST_SUITE_P(SaveVersions, ModuleSaveVersionTest, ::testing::ValuesIn(kSaveVersions),
                         [](const auto& info) { return std::string(info.param.name); });

// The world map shows a pin only where the player's place is known: a save that holds the position
// gives it, an older one leaves the module without one.
TEST_F(ModuleSaveStateTest, aSavedPositionIsThePlayersAndNoneIsBeforeTheSurface) {
    const std::vector<TestMap> maps = {{"base_s0303", ""}};
    for (int version : {90, 116}) {
        SModule* saved = openWorld(maps, "Brimvale");
        ASSERT_NE(saved, nullptr) << modules.Error().Message();
        // A freshly opened module has no world position until SetPosition gives it one.
        EXPECT_FALSE(saved->HasWorldPosition()) << "a new game below ground";
        ASSERT_TRUE(saved->SetPosition(*saved->FindMap("base_s0303"), 10, 20, 3));
        EXPECT_TRUE(saved->HasWorldPosition());
        save(*saved, version);
        SModule* loaded = openWorld(maps, ("Copy" + std::to_string(version)).c_str());
        ASSERT_NE(loaded, nullptr) << modules.Error().Message();
        SArchive archive;
        ASSERT_TRUE(loaded->LoadSaveState(saveFile, archive, version, 3100, names)) << loaded->Error().Message();
        // A version-90 save holds no position, so the loaded module has none either.
        EXPECT_EQ(loaded->HasWorldPosition(), version > 90) << "version " << version;
        // Closes the save, because the next pass writes and reopens it under the same name.
        saveFile.Close();
    }
}

TEST_F(ModuleSaveStateTest, theRecordListsEveryMapWithTheIdOfItsState) {
    SModule* module = openWorld({{"base_s0303", ""}, {"base_s0403", ""}}, "Brimvale");
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    ASSERT_TRUE(module->SetPosition(*module->FindMap("base_s0303"), 8, 9, 2));
    save(*module, 116);
    auto record = saveFile.LoadRecord(3100);
    ASSERT_NE(record, nullptr);
    // 'V', three pad bytes, x 43, y 44, facing 2, u16 count 2, then each name and its u16 id.
    const std::vector<uint8_t> expected = {'V', 0,   0,   0,   43,  0,   0,    0,    44,   0,   0,   0,
                                           2,   0,   0,   0,   2,   0,   'b',  'a',  's',  'e', '_', 's',
                                           '0', '3', '0', '3', 0,   0,   0x1D, 0x0C, 'b',  'a', 's', 'e',
                                           '_', 's', '0', '4', '0', '3', 0,    0,    0x1E, 0x0C};
    // Only the leading bytes are compared, so any bytes the record holds beyond them are not
    // checked.
    ASSERT_GE(record->Size(), expected.size());
    EXPECT_EQ(std::vector<uint8_t>(record->Data(), record->Data() + expected.size()), expected);
    // Each of the two maps has its state in its own record after 3100, so 3102 exists and 3103
    // does not.
    EXPECT_NE(saveFile.LoadRecord(3102), nullptr);
    EXPECT_EQ(saveFile.LoadRecord(3103), nullptr);
}

TEST_F(ModuleSaveStateTest, mapsThePackageNoLongerHasAreSkipped) {
    SModule* saved = openWorld({{"base_s0303", ""}, {"base_s0503", ""}, {"base_s0403", ""}}, "Old");
    ASSERT_NE(saved, nullptr) << modules.Error().Message();
    mark(*saved, "base_s0303", 3);
    mark(*saved, "base_s0403", 4);
    save(*saved, 116);
    SModule* loaded = openWorld({{"base_s0403", ""}, {"base_s0303", ""}}, "New");
    ASSERT_NE(loaded, nullptr) << modules.Error().Message();
    SArchive archive;
    ASSERT_TRUE(loaded->LoadSaveState(saveFile, archive, 116, 3100, names)) << loaded->Error().Message();
    EXPECT_EQ(explored(*loaded, "base_s0303"), 3);
    EXPECT_EQ(explored(*loaded, "base_s0403"), 4);
}

TEST_F(ModuleSaveStateTest, aDamagedSaveIsRefusedWithTheRecordNamed) {
    SModule* module = openWorld({{"base_s0303", ""}}, "Brimvale");
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    struct Case {
        std::vector<STestRecord> records;
        const char* message;
    };
    // The first case has no records at all. The second stops after 13 bytes, so the facing read at
    // byte 12 runs out. The third lists base_s0303 but has no record for its state.
    const Case cases[] = {
        {{}, "Damaged.pdb: record 3100 (the position and maps of package \"base\"): missing"},
        {{{3100, {'V', 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3}}},
         "record 3100 (the position and maps of package \"base\") at byte 12: cut short"},
        {{{3100, {'V', 0, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0,    0,
                  1,   0, 'b', 'a', 's', 'e', '_', 's', '0', '3', '0', '3', 0, 0, 0x1D, 0x0C}}},
         "record 3101 (the state of map \"base_s0303\"): missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SPdbWriter writer;
        writer.Attach(folder);
        writer.InitSaveHeader("Damaged");
        for (const STestRecord& record : c.records)
            writer.AddRecord(record.id, record.bytes.data(), uint32_t(record.bytes.size()));
        ASSERT_TRUE(writer.Write("Damaged"));
        SPdb save;
        save.Attach(folder);
        ASSERT_TRUE(save.Open("Damaged", kSaveTag));
        SArchive archive;
        // The same module is reused for every case; each failed load must leave an error naming
        // the record.
        EXPECT_FALSE(module->LoadSaveState(save, archive, 116, 3100, names));
        EXPECT_NE(module->Error().Message().find(c.message), std::string::npos) << module->Error().Message();
    }
}

// Far outside the grid, finding the position's map divided near the 32-bit limits and overflowed;
// the play screen's grid over maps 00 .. 99 reaches from cell -28 to cell 2085.
TEST_F(ModuleSaveStateTest, aSavedPositionOffTheMapGridIsRefusedAtTheRead) {
    SModule* module = openWorld({{"base_s0303", ""}}, "Brimvale");
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    struct Row {
        int32_t x, y;
        bool accepted;
    };
    // Positions −28 and 2085 are the grid's edges and are accepted; one cell further out is
    // refused, as are the 32-bit extremes.
    const Row rows[] = {{-28, 2085, true},
                        {2085, -28, true},
                        {-29, 0, false},
                        {0, 2086, false},
                        {INT32_MIN, 0, false},
                        {0, INT32_MAX, false},
                        {INT32_MAX, INT32_MIN, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        std::vector<uint8_t> bytes = {'V', 0, 0, 0};
        // Writes the x, y and facing values as 32-bit little-endian values after the 'V' and its
        // three pad bytes.
        for (int32_t value : {row.x, row.y, int32_t(1)})
            for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(uint32_t(value) >> shift));
        bytes.insert(bytes.end(), {0, 0});  // no maps
        SPdbWriter writer;
        writer.Attach(folder);
        writer.InitSaveHeader("Position");
        writer.AddRecord(3100, bytes.data(), uint32_t(bytes.size()));
        ASSERT_TRUE(writer.Write("Position"));
        SPdb save;
        save.Attach(folder);
        ASSERT_TRUE(save.Open("Position", kSaveTag));
        // Resets the position before each row, so that a refused row can be seen to leave it at
        // 42.
        ASSERT_TRUE(module->SetPosition(*module->FindMap("base_s0303"), 7, 7, 0));
        SArchive archive;
        EXPECT_EQ(module->LoadSaveState(save, archive, 116, 3100, names), row.accepted) << module->Error().Message();
        int x = 0, y = 0;
        // FindPositionMap runs after every load, so the accepted edges, and the kept position
        // after a refusal, both go through the map search.
        module->FindPositionMap(x, y);
        if (row.accepted) {
            EXPECT_EQ(module->WorldX(), row.x);
            continue;
        }
        EXPECT_EQ(module->WorldX(), 42) << "the position recorded before stays";
        // The error gives the byte where the position starts and both coordinates as read.
        EXPECT_NE(module->Error().Message().find("record 3100 (the position and maps of package \"base\") at byte 4: "
                                                 "the world position " +
                                                 std::to_string(row.x) + ", " + std::to_string(row.y) +
                                                 " lies off the map grid"),
                  std::string::npos)
            << module->Error().Message();
    }
}

}  // namespace

}  // namespace module_save_state_test
