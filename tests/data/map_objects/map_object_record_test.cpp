/*
 * Checks that the map-object type table's chunk comes back from its writer through its loader at
 * each data version, that a damaged chunk is refused and adds no type, that the palette part adds
 * names to the types it names, and that loaded types stay ordered by name hash. The fixture writes
 * a table into one record and loads it into `read` at the same version. `read` keeps its types
 * from one load to the next, so two round trips act like two packages opened in turn.
 */
#include <gtest/gtest.h>

#include "data/map_objects/map_object_fixture.h"
#include "data/tables/palette_part.h"
#include "support/record_bytes.h"
#include "support/record_package.h"

namespace map_object_record_test {

namespace {

class MapObjectRecordTest : public RecordPackageTest {
protected:
    // The table's chunk as its writer writes it, read back by its loader into `read`.
    bool RoundTrip(SMapObjectTypeTable& written, int version, SPalettePart* palettes = nullptr) {
        // Writer and loader get the same version, so a field that version lacks is left out on
        // both sides. The one written chunk becomes the only record of the package opened at that
        // version.
        const SRecordList records = {
            WrittenBytes([&](SArchive& archive) { written.Write(archive, version, palettes); })};
        return read.Load(OpenRecords(records, version));
    }

    // Only the version test clears it. The palette and hash tests load into it twice and rely on
    // the first chunk's types still being there.
    SMapObjectTypeTable read;
};

// A palette part as a package holds it: its entries written and read back, their names pointing
// into the bytes kept here.
struct SReadPalettePart {
    struct SEntry {
        const char* holderName;
        std::vector<const char*> paletteNames;
    };

    // The entries are written as a list and read back into `part` at one version, so the read
    // meets the layout the write made.
    explicit SReadPalettePart(const std::vector<SEntry>& entries) {
        SPtrArray<SPalettePartEntry> written;
        for (const SEntry& entry : entries) {
            auto* record = new SPalettePartEntry;
            record->holderName = entry.holderName;
            for (const char* name : entry.paletteNames) record->paletteNames.Append(name);
            written.Add(record, ListOrder::Appended);
        }
        constexpr int kVersion = SPalettePart::kFromVersion;
        bytes = WrittenBytes([&](SArchive& archive) { written.SerializeList(archive, kVersion, ListOrder::Appended); });
        ReadBytes(bytes, [&](SArchive& archive) { part.Serialize(archive, kVersion); });
    }

    // Declared before `part`, so it is destroyed after it and the names `part` read out of it stay
    // valid for as long as `part` lives.
    std::vector<uint8_t> bytes;
    SPalettePart part;
};

// Copies each name into a string so that whole lists compare by value and print readably when a
// check fails.
std::vector<std::string> names(const SPtrArray<const char>& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
    return out;
}

// A null expectation demands a null pointer, not an empty string; any other expectation is
// compared as text.
void expectText(const char* actual, const char* expected, const std::string& what) {
    if (expected == nullptr)
        EXPECT_EQ(actual, nullptr) << what;
    else
        EXPECT_STREQ(actual, expected) << what;
}

// The same door and city door written and read at each data version: what an older record lacks
// stays empty, and before version 11 the flags come from the code's defaults.
TEST_F(MapObjectRecordTest, eachDataVersionKeepsTheFieldsItHas) {
    // Per version: which params survive, the initial state and the flags read back. Version 9
    // keeps only param 1 and gets the default door flags 0x0005; 10 adds param 2; from 11 the
    // written 0x1234 comes back; 59 adds the initial state 7; 106 adds param 3; 108 adds param 4.
    struct Row {
        int version;
        const char *param1, *param2, *param3, *param4;
        uint8_t initialState;
        uint16_t doorFlags, cityDoorFlags;
    };
    for (Row row : {Row{9, "p1", nullptr, nullptr, nullptr, 0, 0x0005, 0x4002},
                    Row{10, "p1", "p2", nullptr, nullptr, 0, 0x0005, 0x4002},
                    Row{11, "p1", "p2", nullptr, nullptr, 0, 0x1234, 0x4001},
                    Row{59, "p1", "p2", nullptr, nullptr, 7, 0x1234, 0x4001},
                    Row{106, "p1", "p2", "p3", nullptr, 7, 0x1234, 0x4001},
                    Row{108, "p1", "p2", "p3", "p4", 7, 0x1234, 0x4001}}) {
        const std::string at = "version " + std::to_string(row.version);
        read.Clear();
        SMapObjectTypeTable written;
        auto door = MakeMapObject(written, 20, "base_door", {"bres_door", nullptr, "bres_doorframe"});
        door->m_text = "A door";
        door->m_linkedType = "bres_animfire";
        door->m_place[0] = 1;
        door->m_place[1] = -2;
        door->m_place[2] = 3;
        door->m_place[3] = 4;
        door->m_placeA = 5;
        door->m_placeB = -6;
        door->m_param1 = "p1";
        door->m_param2 = "p2";
        door->m_param3 = "p3";
        door->m_param4 = "p4";
        door->m_initialState = 7;
        door->m_flags = 0x1234;
        door->m_paletteNames.Append("bres_doorpal");
        written.Add(std::move(door));
        auto cityDoor = MakeMapObject(written, 11, "base_citydoor");
        cityDoor->m_flags = 0x0001;
        written.Add(std::move(cityDoor));

        // Refusal() gives the loader's message when it refuses the chunk.
        ASSERT_TRUE(RoundTrip(written, row.version)) << at << ": " << Refusal();
        const SMapObjectType* readDoor = read.Find("base_door");
        ASSERT_NE(readDoor, nullptr) << at;
        EXPECT_EQ(readDoor->m_typeCode, 20) << at;
        EXPECT_EQ(readDoor->Table(), &read) << at;
        EXPECT_STREQ(readDoor->m_text, "A door") << at;
        EXPECT_STREQ(readDoor->m_linkedType, "bres_animfire") << at;
        EXPECT_EQ((std::vector<int>{readDoor->m_place[0], readDoor->m_place[1], readDoor->m_place[2],
                                    readDoor->m_place[3], readDoor->m_placeA, readDoor->m_placeB}),
                  (std::vector<int>{1, -2, 3, 4, 5, -6}))
            << at;
        expectText(readDoor->m_param1, row.param1, at + " param 1");
        expectText(readDoor->m_param2, row.param2, at + " param 2");
        expectText(readDoor->m_param3, row.param3, at + " param 3");
        expectText(readDoor->m_param4, row.param4, at + " param 4");
        EXPECT_EQ(readDoor->m_initialState, row.initialState) << at;
        EXPECT_EQ(readDoor->m_flags, row.doorFlags) << at;
        ASSERT_EQ(readDoor->PictureNameCount(), 3) << at;
        EXPECT_STREQ(readDoor->PictureName(0), "bres_door") << at;
        EXPECT_EQ(readDoor->PictureName(1), nullptr) << at << ": an empty name keeps its place";
        EXPECT_STREQ(readDoor->PictureName(2), "bres_doorframe") << at;
        ASSERT_EQ(readDoor->m_paletteNames.Count(), 1) << at;
        EXPECT_STREQ(readDoor->m_paletteNames[0], "bres_doorpal") << at;
        // The city door is written with 0x0001 and, from version 11, reads back as 0x4001; before
        // that the default 0x4002 takes its place.
        EXPECT_EQ(read.Find("base_citydoor")->m_flags, row.cityDoorFlags) << at;
    }
}

TEST_F(MapObjectRecordTest, aDamagedChunkIsRefusedAndAddsNothing) {
    // Each row spoils the written bytes in one way and names a piece of the refusal message it
    // expects.
    struct Row {
        const char* name;
        void (*spoil)(std::vector<uint8_t>&);
        const char* expected;
    };
    // One door "base_door": tag 25, pad, count at 2; the code byte at 4, then its record: the name
    // (5 to 14), an empty text (15) and the code again at 16.
    for (Row row : {Row{"code0", [](std::vector<uint8_t>& r) { r[4] = 0; },
                        "record 100 (the map-object type table): entry 1 has type code 0; map-object types have "
                        "codes 1 to 43"},
                    Row{"code44", [](std::vector<uint8_t>& r) { r[4] = 44; }, "entry 1 has type code 44"},
                    Row{"code255", [](std::vector<uint8_t>& r) { r[4] = 255; }, "entry 1 has type code 255"},
                    Row{"codesDisagree", [](std::vector<uint8_t>& r) { r[16] = 22; },
                        "entry 1 (\"base_door\") holds type code 22 after code 20"},
                    // A second entry would start where the palette part does, with its count's byte 0.
                    Row{"countTooHigh", [](std::vector<uint8_t>& r) { r[2] = 2; }, "entry 2 has type code 0"},
                    Row{"cutInTheName", [](std::vector<uint8_t>& r) { r.resize(10); }, "cut short"}}) {
        // Each row writes a fresh one-door chunk at version 114, so every spoil starts from the
        // same bytes.
        SMapObjectTypeTable written;
        written.Add(MakeMapObject(written, 20, "base_door", {"bres_door"}));
        std::vector<uint8_t> bytes = WrittenBytes([&](SArchive& archive) { written.Write(archive, 114); });
        // Stops the row if the writer's layout no longer puts the code bytes where the spoils
        // expect them.
        ASSERT_EQ(bytes[4], 20) << "the layout above holds";
        ASSERT_EQ(bytes[16], 20) << "the layout above holds";
        row.spoil(bytes);
        SMapObjectTypeTable table;
        // A fresh table for each row. For countTooHigh the first entry is whole and only the
        // second fails, so a count of 0 shows that a refused chunk keeps no entry it had already
        // read.
        EXPECT_FALSE(table.Load(OpenRecords({bytes}, 114))) << row.name;
        EXPECT_NE(Refusal().find(row.expected), std::string::npos) << row.name << ": " << Refusal();
        EXPECT_EQ(table.Count(), 0) << row.name;
    }
}

// From data version 42 the chunk ends in further palette names for its types, or for types of a
// package opened before; names of no type are read and dropped.
TEST_F(MapObjectRecordTest, thePalettePartAddsPaletteNamesToTheTypesItNames) {
    // The first package holds only base_wall and has no palette part of its own.
    SMapObjectTypeTable first;
    first.Add(MakeMapObject(first, 5, "base_wall"));
    ASSERT_TRUE(RoundTrip(first, 42)) << Refusal();

    SMapObjectTypeTable second;
    auto door = MakeMapObject(second, 20, "base_door");
    door->m_paletteNames.Append("bres_own");
    second.Add(std::move(door));
    // Names a type of this chunk, a type that no package has, and base_wall from the earlier
    // package.
    SReadPalettePart palettes({{"base_door", {"bres_added1", "bres_added2"}},
                               {"base_gone", {"bres_lost"}},
                               {"base_wall", {"bres_forthewall"}}});
    ASSERT_TRUE(RoundTrip(second, 42, &palettes.part)) << Refusal();
    // The door keeps its own name first, then the part's names in the part's order.
    EXPECT_EQ(names(read.Find("base_door")->m_paletteNames),
              (std::vector<std::string>{"bres_own", "bres_added1", "bres_added2"}));
    // base_wall, from the earlier load, gains its one name. base_gone's name is dropped without
    // the chunk being refused.
    ASSERT_EQ(read.Find("base_wall")->m_paletteNames.Count(), 1);
    EXPECT_STREQ(read.Find("base_wall")->m_paletteNames[0], "bres_forthewall");
}

TEST_F(MapObjectRecordTest, beforeVersion42ThereIsNoPalettePart) {
    SMapObjectTypeTable written;
    written.Add(MakeMapObject(written, 20, "base_door"));
    SReadPalettePart palettes(std::vector<SReadPalettePart::SEntry>{{"base_door", {"bres_added"}}});
    // At version 41 the writer leaves the palette part out, so these bytes equal those written
    // without one.
    const std::vector<uint8_t> with41 =
        WrittenBytes([&](SArchive& archive) { written.Write(archive, 41, &palettes.part); });
    const std::vector<uint8_t> without = WrittenBytes([&](SArchive& archive) { written.Write(archive, 41); });
    EXPECT_EQ(with41, without);
    // Loading those bytes reads no palette part, so the door ends up with no palette names.
    ASSERT_TRUE(read.Load(OpenRecords({with41}, 41))) << Refusal();
    EXPECT_EQ(read.Find("base_door")->m_paletteNames.Count(), 0);
}

// The two names hash alike: characters 11 places apart are shifted alike.
TEST_F(MapObjectRecordTest, typesSortByNameHashAndAnEqualHashGoesBehind) {
    const char* early = "a0123456789b";
    const char* late = "b0123456789a";
    ASSERT_EQ(HashName(early), HashName(late));
    SMapObjectTypeTable firstPackage;
    firstPackage.Add(MakeMapObject(firstPackage, 1, early));
    firstPackage.Add(MakeMapObject(firstPackage, 5, "base_wall"));
    // The early name comes in the first package and the late one in the second, so with equal
    // hashes load order decides.
    ASSERT_TRUE(RoundTrip(firstPackage, 114)) << Refusal();
    SMapObjectTypeTable secondPackage;
    secondPackage.Add(MakeMapObject(secondPackage, 1, late));
    secondPackage.Add(MakeMapObject(secondPackage, 1, "base_grass"));
    ASSERT_TRUE(RoundTrip(secondPackage, 114)) << Refusal();

    ASSERT_EQ(read.Count(), 4);
    // Across both loads the types stay in non-decreasing hash order.
    for (int i = 1; i < read.Count(); ++i)
        EXPECT_LE(read.GetTypeAt(i - 1)->NameKey().Hash(), read.GetTypeAt(i)->NameKey().Hash());
    int earlyAt = -1, lateAt = -1;
    for (int i = 0; i < read.Count(); ++i) {
        if (read.GetTypeAt(i) == read.Find(early)) earlyAt = i;
        if (read.GetTypeAt(i) == read.Find(late)) lateAt = i;
    }
    // The later-loaded name sits right behind the one it ties with.
    EXPECT_EQ(lateAt, earlyAt + 1);
    // Positions outside 0 to Count()-1 give null at either end.
    EXPECT_EQ(read.GetTypeAt(4), nullptr);
    EXPECT_EQ(read.GetTypeAt(-1), nullptr);
}

TEST_F(MapObjectRecordTest, theDefaultTextureIsTheFirstTextureInHashOrder) {
    SMapObjectTypeTable written;
    for (const char* name : {"base_grass", "base_sand", "base_stone"}) written.Add(MakeMapObject(written, 1, name));
    written.Add(MakeMapObject(written, 5, "base_wall"));
    EXPECT_EQ(read.FindDefaultTexture(), nullptr);
    ASSERT_TRUE(RoundTrip(written, 114)) << Refusal();
    // Walks the hash order to the first type of code 1, whatever its name.
    const SMapObjectType* first = nullptr;
    for (int i = 0; i < read.Count() && !first; ++i)
        if (read.GetTypeAt(i)->m_typeCode == 1) first = read.GetTypeAt(i);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(read.FindDefaultTexture(), first);
    read.Clear();
    EXPECT_EQ(read.Count(), 0);
    EXPECT_EQ(read.FindDefaultTexture(), nullptr);
}

}  // namespace

}  // namespace map_object_record_test
