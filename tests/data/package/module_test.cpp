/*
 * Opens world packages through the fixtures' module list and checks what each package yields: its
 * header, the record ids its tables and name indexes are read from in each data version, its maps
 * and their grid lookups, and how a damaged or incomplete package is refused. Each test fills a
 * TestWorldPackage, which is written into the test folder and opened by name. The layout puts the
 * header at 3999 and the picture index at 4000, so anything added before the tables shifts every
 * later id. Parameterised suites run tables of load-order and damage cases, and ModuleGridTest
 * opens a five-map package and sets its current map before each test. Refusals must name file,
 * record and byte, and must leave the cache and earlier modules as they were.
 */
#include "data/package/module.h"

#include "data/package/module_records.h"
#include "engine/files/pdb_writer.h"
#include "support/map_fixture.h"
#include "support/module_fixture.h"
#include "support/package_builder.h"
#include "support/picture_record.h"

namespace module_test {

namespace {

// Stand-ins for the type tables' records: only their addresses are compared.
alignas(8) unsigned char fakeTypes[4];
// Two distinct addresses inside fakeTypes that are never dereferenced: a name answered by the
// wrong callback would show up as the other pointer.
SItemType* fakeItem() { return reinterpret_cast<SItemType*>(&fakeTypes[2]); }
SMonster* fakeMonster() { return reinterpret_cast<SMonster*>(&fakeTypes[3]); }

// A 1x1 picture record: PictureRecord takes width and height as its second and third arguments, as
// the package-picture test below checks with 2 and 1.
std::vector<uint8_t> blankPicture() { return PictureRecord(0, 1, 1, {0}, {0x1234}); }

using TableIds = std::vector<std::pair<std::string, uint16_t>>;

// One load-order case: name becomes the instantiated test's name, tables lists each table's record
// id in read order before the palette shift, and mapsRecord is the maps record's id before that
// shift.
struct LoadOrderCase {
    const char* name;
    int version;
    TableIds tables;
    uint16_t mapsRecord;
};

// MapTest supplies the table log, the type registry and the lookup callbacks; the parameter picks
// one data version's expected layout.
class ModuleLoadOrderTest : public MapTest, public ::testing::WithParamInterface<LoadOrderCase> {};

// With no pictures and no map prefix, record 4000 is the empty picture index, 4001 the empty
// palette index, 4002 and 4003 stay unused and the tables start at 4004. The gaps in the ids show
// where the name-index records lie.
const LoadOrderCase kLoadOrders[] = {
    {"version72_namesBesideTheirTables",
     72,
     {{"the ability table", 4004},      {"the alchemy recipe table", 4005}, {"the disease table", 4006},
      {"the script globals", 4007},     {"the item database", 4008},        {"the map-object type table", 4012},
      {"the monster table", 4016},      {"the dialogue table", 4019},       {"the face table", 4020},
      {"the person type table", 4021},  {"the quest table", 4022},          {"the scene table", 4023},
      {"the sky table", 4024},          {"the named script table", 4025},   {"the sound and music table", 4026},
      {"the spell effect table", 4027}, {"the spell table", 4028},          {"the interior table", 4029},
      {"the race table", 4030},         {"the skill table", 4031},          {"the attribute table", 4032}},
     4033},
    {"version71_namesAfterTheLastTable",
     71,
     {{"the ability table", 4004},      {"the alchemy recipe table", 4005}, {"the disease table", 4006},
      {"the script globals", 4007},     {"the item database", 4008},        {"the map-object type table", 4012},
      {"the monster table", 4013},      {"the dialogue table", 4015},       {"the face table", 4016},
      {"the person type table", 4017},  {"the quest table", 4018},          {"the scene table", 4019},
      {"the sky table", 4020},          {"the named script table", 4021},   {"the sound and music table", 4022},
      {"the spell effect table", 4023}, {"the spell table", 4024},          {"the interior table", 4025},
      {"the race table", 4026},         {"the skill table", 4027},          {"the attribute table", 4028}},
     4033},
};

TEST_P(ModuleLoadOrderTest, tablesAndNameIndexesFollowInTheirOrder) {
    // Starts logging each table the module reads, with its record id, into tableLog, which is
    // compared below.
    RecordTables();
    SMapObjectType* wall = AddType(5, "base_wall");
    SMapObjectType* water = AddType(1, "base_water");
    std::vector<std::string> asked;
    // Item and monster lookups write into one log with D: and E: prefixes, so both the names and
    // their order across the two indexes can be checked.
    context.findItemType = [&](const char* name) {
        asked.push_back(std::string("D:") + name);
        return fakeItem();
    };
    context.findMonster = [&](const char* name) {
        asked.push_back(std::string("E:") + name);
        return fakeMonster();
    };
    TestWorldPackage package;
    package.version = GetParam().version;
    package.palettes = {{"base_pal", std::vector<uint8_t>(32, 0)}};
    package.names = {{SNameIndex::MapObjectTypes, {"base_wall", "base_gone"}},
                     {SNameIndex::ItemTypes, {"base_sword"}},
                     {SNameIndex::Monsters, {"base_rat"}},
                     {SNameIndex::Palettes, {"base_pal", "base_nopal"}}};
    package.maps = {{"base_s0101", "Harbour"}};
    // The palette index now holds one entry: every table id moves on by one.
    SModule* module = OpenPackage(package);
    // On failure the module list's error is printed, naming the record that stopped the load.
    ASSERT_NE(module, nullptr) << modules.Error().Message();

    TableIds expected = GetParam().tables;
    // Example: the version 72 ability table, listed at 4004, is expected at 4005.
    for (auto& table : expected) ++table.second;
    EXPECT_EQ(tableLog, expected);
    // Each index was read from its own record: a shifted order would look names up in the wrong table.
    EXPECT_EQ(asked, (std::vector<std::string>{"D:base_sword", "E:base_rat"}));
    // Slot 0 of each name index stays null; base_wall resolves to its registered type, and
    // base_gone, never added, stays null.
    EXPECT_EQ(module->MapObjectTypeIndex(), (std::vector<SMapObjectType*>{nullptr, wall, nullptr}));
    // No floor index is set here, and the floor falls back to base_water, as in the floor test
    // below.
    EXPECT_EQ(module->DefaultFloorType(), water);
    EXPECT_EQ(module->ItemTypeIndex(), (std::vector<SItemType*>{nullptr, fakeItem()}));
    EXPECT_EQ(module->MonsterIndex(), (std::vector<SMonster*>{nullptr, fakeMonster()}));
    // base_pal was loaded from the package into the cache, while base_nopal has no palette and
    // leaves its slot null.
    EXPECT_EQ(module->PaletteIndex(), (std::vector<SPaletteEntry*>{nullptr, cache.FindPalette("base_pal"), nullptr}));
    ASSERT_EQ(module->Maps().Count(), 1);
    // The first map's cells record follows the maps record, and the palette shift adds one more:
    // 4033 + 1 + 1 = 4035 for both versions.
    EXPECT_EQ(module->Maps()[0]->CellsRecord(), GetParam().mapsRecord + 1 + 1);
}

// Each instantiation is named after its case, such as version72_namesBesideTheirTables.
INSTANTIATE_TEST_SUITE_P(DataVersions, ModuleLoadOrderTest, ::testing::ValuesIn(kLoadOrders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleTest, theHeaderIsReadIntoTheModule) {
    TestWorldPackage package;
    package.version = 96;
    package.headerValue = 0x01020304;
    package.flagA = 0;
    package.flagB = 7;
    package.name = "Brim Vale";
    package.identifier = "base";
    package.text = "The vale and its towns";
    package.valueA = 300;
    package.valueB = 12;
    SModule* module = OpenPackage(package);
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    const SModuleHeader& header = module->Header();
    EXPECT_EQ(header.value, 0x01020304u);
    EXPECT_EQ(module->DataVersion(), 96);
    EXPECT_EQ(header.flagA, 0);
    EXPECT_EQ(header.flagB, 7);
    EXPECT_STREQ(header.name.Text(), "Brim Vale");
    EXPECT_STREQ(module->Identifier().Text(), "base");
    // The name prefix is the identifier with an underscore appended: base becomes base_.
    EXPECT_STREQ(module->NamePrefix().Text(), "base_");
    // The stored hash is HashName5 of that same prefix, not of the bare identifier.
    EXPECT_EQ(module->PrefixHash(), HashName5("base_"));
    EXPECT_STREQ(header.text.Text(), "The vale and its towns");
    EXPECT_EQ(header.valueA, 300);
    EXPECT_EQ(header.valueB, 12);
    // Without a map prefix no package picture is read.
    EXPECT_EQ(module->PackagePicture(), nullptr);
    // The written file carries the default creator; a different creator is refused, as the damage
    // cases show.
    EXPECT_EQ(module->File()->Header().creator[0], 'B');
}

TEST_F(ModuleTest, aMapPrefixBringsThePackagePictureInTheTwoIdsAfterThePalettes) {
    RecordTables();
    TestWorldPackage package;
    package.pictures = {{"base_wall", blankPicture()}, {"base_door", blankPicture()}};
    package.palettes = {{"base_pal", std::vector<uint8_t>(8, 0)}};
    package.mapPrefix = "base_s";
    package.packagePicture = PictureRecord(0, 2, 1, {0, 1}, {0x1111, 0x2222});
    SModule* module = OpenPackage(package);
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    // 4000 picture index, 4001-4002 pictures, 4003 palette index, 4004 palette, 4005 'L', 4006 picture.
    ASSERT_NE(module->PackagePicture(), nullptr);
    // Two pictures and one palette push the picture three ids past the 4003 it would have in a
    // package with only a map prefix.
    EXPECT_EQ(module->PackagePicture()->recordId, 4006);
    // The stored size counts four bytes ahead of the picture data, so it is the raw picture's size
    // plus 4.
    EXPECT_EQ(module->PackagePicture()->size, 4 + package.packagePicture.size());
    int width = 0, height = 0;
    // PictureSize reads the dimensions back from the cached record, matching the 2 by 1 given to
    // PictureRecord.
    SResourceCache::PictureSize(*module->PackagePicture(), width, height);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    ASSERT_FALSE(tableLog.empty());
    // Tables start right after the package picture, at 4007 instead of 4004.
    EXPECT_EQ(tableLog[0].second, 4007);
}

TEST_F(MapTest, mapsKeepFileOrderAndEachReadsItsLevelDataFromItsOwnRecords) {
    AddType(1, "base_sign");
    TestWorldPackage package;
    package.mapPrefix = "base_s";
    package.maps = {{"base_s0202", "Crossing", "object 1 base_sign text-a=crossing"},
                    {"base_s0101", "Harbour", "object 1 base_sign text-a=harbour"},
                    {"base_cave", "Old Cave", "object 2 base_sign text-a=cave"}};
    SModule* module = OpenPackage(package);
    ASSERT_NE(module, nullptr) << modules.Error().Message();
    ASSERT_EQ(module->Maps().Count(), 3);
    // Maps stay in file order: Harbour is second as written, although base_s0101 would sort before
    // base_s0202.
    EXPECT_STREQ(module->Maps()[1]->Title().Text(), "Harbour");
    EXPECT_EQ(module->FindMap("base_cave"), module->Maps()[2]);
    // A map name that is not in the package finds nothing.
    EXPECT_EQ(module->FindMap("base_s0303"), nullptr);
    // The maps record is record 4033; each map's data starts five ids after the one before.
    const std::vector<std::pair<uint16_t, const char*>> expected = {{4034, "crossing"},
                                                                    {4039, "harbour"},
                                                                    {4044, "cave"}};
    for (int i = 0; i < 3; ++i) {
        const SMap& map = *module->Maps()[i];
        EXPECT_EQ(map.CellsRecord(), expected[size_t(i)].first);
        ASSERT_EQ(map.Objects().Count(), 1);
        // Each map's single object carries its own use text, so a map reading another map's
        // records would show the wrong word.
        EXPECT_STREQ(map.Objects()[0]->useText.Text(), expected[size_t(i)].second);
    }
}

TEST_F(MapTest, theDefaultFloorIsTheNamedTypeOrElseWaterAndThePaletteComesFromTheCache) {
    SMapObjectType* water = AddType(1, "base_water");
    SMapObjectType* grass = AddType(1, "base_grass");
    TestWorldPackage package;
    package.palettes = {{"base_dusk", std::vector<uint8_t>(8, 0)}};
    package.names = {{SNameIndex::MapObjectTypes, {"base_sand", "base_grass"}}, {SNameIndex::Palettes, {"base_dusk"}}};
    struct Case {
        uint16_t floor, palette;
        SMapObjectType* floorType;
        bool hasPalette;
    };
    // Floor 0 names no type and gives base_water; floor 2 is base_grass, a registered type; floor
    // 1 is base_sand, never added, so it also falls back to base_water. Palette 0 gives none and
    // palette 1 gives base_dusk.
    for (const Case& c : {Case{0, 0, water, false}, Case{2, 1, grass, true}, Case{1, 0, water, false}}) {
        SCOPED_TRACE(c.floor);
        // Modules and cache are cleared and the cache is set up again each round, so the package
        // opens afresh and base_dusk is loaded again.
        modules.Clear();
        cache.Clear();
        cache.Init();
        package.floorIndex = c.floor;
        package.paletteIndex = c.palette;
        SModule* module = OpenPackage(package);
        ASSERT_NE(module, nullptr) << modules.Error().Message();
        EXPECT_EQ(module->DefaultFloorType(), c.floorType);
        EXPECT_EQ(module->DefaultPalette(), c.hasPalette ? cache.FindPalette("base_dusk") : nullptr);
    }
}

// Maps on a grid: the prefix base_s and sections (3, 3), (4, 3), (3, 2) and (0, 3).
class ModuleGridTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        TestWorldPackage package;
        package.mapPrefix = "base_s";
        package.maps = {
            {"base_s0303", ""}, {"base_s0403", ""}, {"base_s0302", ""}, {"base_s0003", ""}, {"base_cave", ""}};
        module = OpenPackage(package);
        ASSERT_NE(module, nullptr) << modules.Error().Message();
        // Neighbour lookups count from the current map, here section (3, 3).
        module->SetCurrentMap(module->FindMap("base_s0303"));
    }
    SModule* module = nullptr;
};

TEST_F(ModuleGridTest, neighboursAreFoundByTheirGridNumbers) {
    struct Case {
        int dx, dy;
        const char* expected;
    };
    // Offsets add to (3, 3): (-3, 0) reaches (0, 3), (-4, 0) and (0, -4) would need a negative
    // grid number, and (1, 1) lands on (4, 4), which no map has; (0, 0) gives the current map
    // itself.
    for (const Case& c : {Case{1, 0, "base_s0403"}, Case{0, -1, "base_s0302"}, Case{-3, 0, "base_s0003"},
                          Case{-4, 0, nullptr}, Case{0, -4, nullptr}, Case{1, 1, nullptr}, Case{0, 0, "base_s0303"}}) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        SMap* found = module->FindNeighbourMap(c.dx, c.dy);
        EXPECT_EQ(found, c.expected ? module->FindMap(c.expected) : nullptr);
    }
    // FindMapAt takes absolute grid numbers, not offsets from the current map.
    EXPECT_EQ(module->FindMapAt(4, 3), module->FindMap("base_s0403"));
}

TEST_F(ModuleGridTest, aMapNameWithoutGridNumbersHasNoNeighboursAndNoPosition) {
    SMap* cave = module->FindMap("base_cave");
    int x = -1, y = -1;
    // base_cave carries no grid numbers, so no position is parsed from its name.
    EXPECT_FALSE(module->ParseMapCoords(*cave, x, y));
    module->SetCurrentMap(cave);
    EXPECT_EQ(module->FindNeighbourMap(1, 0), nullptr);
    // A grid map takes the position; the refused call on the cave must leave it as set here, with
    // world x 42 and facing 2 rather than 3.
    ASSERT_TRUE(module->SetPosition(*module->FindMap("base_s0303"), 7, 7, 2));
    EXPECT_FALSE(module->SetPosition(*cave, 10, 10, 3));
    EXPECT_EQ(module->WorldX(), 42);
    EXPECT_EQ(module->Facing(), 2);
}

TEST_F(ModuleGridTest, positionsCountFromTheGridAndLeadBackToTheirSection) {
    struct Case {
        const char* map;
        int localX, localY;
        int worldX, worldY;
        const char* positionMap;
    };
    // A section's cells lie 7 .. 27 in the play screen's grid; cells outside belong to neighbours.
    for (const Case& c :
         {Case{"base_s0303", 7, 7, 42, 42, "base_s0303"}, Case{"base_s0303", 27, 27, 62, 62, "base_s0303"},
          Case{"base_s0303", 6, 7, 41, 42, nullptr}, Case{"base_s0303", 28, 7, 63, 42, "base_s0403"},
          Case{"base_s0003", 7, 7, -21, 42, "base_s0003"}}) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.localX));
        ASSERT_TRUE(module->SetPosition(*module->FindMap(c.map), c.localX, c.localY, 1));
        // In every case world x is 21 × section x + local x − 28: (3, 3) at 7 gives 63 + 7 − 28 =
        // 42, and (0, 3) at 7 gives −21.
        EXPECT_EQ(module->WorldX(), c.worldX);
        EXPECT_EQ(module->WorldY(), c.worldY);
        int x = 0, y = 0;
        // World x 41 is cell 27 of section (2, 3), which no map covers, while 63 is cell 7 of (4,
        // 3), so the position leads there.
        SMap* found = module->FindPositionMap(x, y);
        EXPECT_EQ(found, c.positionMap ? module->FindMap(c.positionMap) : nullptr);
    }
}

// A damage case edits the package before it is written; message is a substring that the refusal
// must contain.
struct DamageCase {
    const char* name;
    void (*damage)(TestWorldPackage&);
    const char* message;  // a part of the error
};

// A ModuleTest fixture that runs once per damage case.
class ModuleDamageTest : public ModuleTest, public ::testing::WithParamInterface<DamageCase> {};

// The damaged packages have one picture and a map prefix, so their tables start at 4005 and their
// maps record is 4034.
const DamageCase kDamage[] = {
    {"wrongCreator", [](TestWorldPackage& p) { p.creator = "Othr"; }, "creator is not \"BrVa\""},
    // Records read back with the container's trailer and padding (zeros up to the next multiple of
    // four), so the cuts lie beyond those.
    {"truncatedTableRecord", [](TestWorldPackage& p) { p.tables[SModuleTable::Sounds] = {{','}}; },
     "Brimvale.pdb: record 4027 (the sound and music table) at byte 4: cut short"},
    {"tableWithEntriesThisBuildCannotRead",
     [](TestWorldPackage& p) {
         p.tables[SModuleTable::Quests] = {{8, 0, 2, 0}};
     },
     "record 4023 (the quest table): lists 2 entries"},
    {"nameIndexCutShort",
     [](TestWorldPackage& p) {
         // Two records stand in for the map-object type table and its name index at 4014, and the
         // refusal points at the second.
         p.tables[SModuleTable::MapObjectTypes] = {{25, 0, 0, 0, 0, 0}, {'C', 0, 9, 0}};
     },
     "record 4014 (the map-object type names) at byte 8: cut short"},
    {"floorBeyondTheTypeNames", [](TestWorldPackage& p) { p.floorIndex = 3; },
     "record 4034 (the maps record): the default floor is map-object type name 3 of 1"},
    {"paletteBeyondThePaletteNames", [](TestWorldPackage& p) { p.paletteIndex = 1; },
     "record 4034 (the maps record): the default palette is palette name 1 of 0"},
    // The byte counts from the record's start, the four bytes before the picture included.
    {"packagePictureDamaged", [](TestWorldPackage& p) { p.packagePicture = {0, 0, 40, 0, 40, 0, 0, 0}; },
     "record 4004 (the package picture) at byte 1612: picture texels of 40x40 reach past the end of the record"},
};

// Every damaged package carries pictures, so that a refused one shows it left none in the cache.
TEST_P(ModuleDamageTest, aDamagedPackageIsRefusedWithAMessageAndLeavesNothingBehind) {
    TestWorldPackage package;
    package.pictures = {{"base_wall", blankPicture()}};
    package.mapPrefix = "base_s";
    package.names = {{SNameIndex::MapObjectTypes, {"base_wall"}}};
    // The damage is applied before writing, so the file on disk carries it.
    GetParam().damage(package);
    ASSERT_TRUE(package.Write(folder, "Brimvale"));
    EXPECT_FALSE(modules.Open("Brimvale"));
    EXPECT_NE(modules.Error().Message().find(GetParam().message), std::string::npos) << modules.Error().Message();
    // After the refusal no module is counted or left current.
    EXPECT_EQ(modules.Count(), 0);
    EXPECT_EQ(modules.Current(), nullptr);
    EXPECT_EQ(cache.PictureCount(), 1);
    // No index record from the refused package is kept.
    EXPECT_EQ(cache.KeptIndexRecords(), 0u);
}

TEST_F(ModuleTest, aRefusedPackageLeavesTheOnesOpenedBeforeItAsTheyWere) {
    TestWorldPackage good;
    good.identifier = "bres";
    good.pictures = {{"bres_wall", blankPicture()}};
    good.palettes = {{"bres_pal", std::vector<uint8_t>(8, 0)}};
    // The good package uses identifier bres, so its picture and palette names differ from the
    // damaged package's base_ names.
    SModule* opened = OpenPackage(good, "BrimvaleRes");
    ASSERT_NE(opened, nullptr) << modules.Error().Message();
    TestWorldPackage damaged;
    damaged.pictures = {{"base_door", blankPicture()}};
    damaged.palettes = {{"base_pal", std::vector<uint8_t>(8, 0)}};
    // Only the sky table is damaged, so the refusal comes after the damaged package's picture and
    // palette were read, and these must be undone.
    damaged.tables[SModuleTable::Skies] = {{'B', 0, 1, 0}};
    EXPECT_EQ(OpenPackage(damaged), nullptr);
    EXPECT_EQ(modules.Count(), 1);
    // The module opened first stays current.
    EXPECT_EQ(modules.Current(), opened);
    EXPECT_NE(cache.FindPicture("bres_wall"), nullptr);
    EXPECT_NE(cache.FindPalette("bres_pal"), nullptr);
    EXPECT_EQ(cache.FindPicture("base_door"), nullptr);
    EXPECT_EQ(cache.FindPalette("base_pal"), nullptr);
    // The two kept index records both come from the first package, since a refused one keeps none.
    EXPECT_EQ(cache.KeptIndexRecords(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Packages, ModuleDamageTest, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleTest, aPackageThatEndsEarlyNamesTheRecordItLacks) {
    // Short holds only record 3999 with two bytes, too few for the header.
    ASSERT_TRUE(WriteTestPackage(folder, "Short", {{3999, {1, 2}}}));
    SArchive archive;
    archive.OpenWrite();
    SModuleHeader header;
    header.Serialize(archive);
    SPdbWriter writer;
    writer.Attach(folder);
    // kPackageCreator passes the creator check, so each file fails only at the record it lacks.
    writer.SetTypeAndCreator("DATA", kPackageCreator);
    writer.AddRecordFromArchive(kModuleHeaderRecord, archive);
    // NoIndex ends after the header, so record 4000 is the first one missing.
    ASSERT_TRUE(writer.Write("NoIndex"));
    uint16_t id = kModuleFirstIndexRecord;
    // Adds empty picture and palette indexes to the same writer, so NoTables keeps the header and
    // the indexes but lacks the first table at 4004.
    WriteResourceIndex(writer, id, {}, {});
    ASSERT_TRUE(writer.Write("NoTables"));

    const char* cases[][2] = {{"Short", "Short.pdb: record 3999 (the header) at byte 4: cut short"},
                              {"NoIndex", "NoIndex.pdb: record 4000 (the picture index): missing"},
                              {"NoTables", "NoTables.pdb: record 4004 (the ability table): missing"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(modules.Open(c[0]));
        // PathOf puts the test folder in front, so the whole message, path included, must match.
        EXPECT_EQ(modules.Error().Message(), PathOf(c[1]));
    }
}

TEST_F(ModuleTest, aMissingFileIsNamedWithItsFolder) {
    // Nothing was written under this name, so opening fails at the file itself.
    EXPECT_FALSE(modules.Open("Brimvale"));
    EXPECT_NE(modules.Error().Message().find(PathOf("Brimvale.pdb")), std::string::npos) << modules.Error().Message();
    EXPECT_EQ(modules.Count(), 0);
}

}  // namespace

}  // namespace module_test
