/*
 * Tests a cache that reads a package's index of named pictures and palettes, finds entries by
 * name, and loads or unloads their records. The fixture writes a package with a PDB writer, opens
 * it, and reads its index into a freshly initialised cache; each test then works on that cache.
 * Entry 0 is reserved, so a new cache already counts one picture and no name ever finds it. Slot
 * tables are filled only once AssignSlots has run, so the tests call it before asking for slots.
 */
#include "engine/packages/resource_cache.h"

#include "engine/files/pdb_writer.h"
#include "engine/packages/resource_index.h"
#include "support/picture_record.h"
#include "support/temp_folder.h"

namespace resource_cache_test {

namespace {

// Gives a picture record of width by height texels, all colour 0, with a table of the single
// colour 0x1234.
std::vector<uint8_t> blankPicture(int width, int height) {
    return PictureRecord(0, width, height, std::vector<uint32_t>(size_t(width * height), 0), {0x1234});
}

class ResourceCacheTest : public TempFolderTest {
protected:
    // Writes a package with the given pictures and palettes from record 4000 on, opens it and
    // reads its index into the cache.
    void openPackage(const std::vector<SNamedResource>& pictures, const std::vector<SNamedResource>& palettes) {
        SPdbWriter writer;
        writer.Attach(folder);
        writer.SetTypeAndCreator("DATA", kPackageCreator);
        // WriteResourceIndex takes the id by reference and moves it past every record it writes,
        // so after the call it holds the next free id.
        uint16_t id = 4000;
        WriteResourceIndex(writer, id, pictures, palettes);
        writtenNextId = id;
        ASSERT_TRUE(writer.Write("Pkg"));
        package.Attach(folder);
        ASSERT_TRUE(package.Open("Pkg")) << package.Error().Message();
        // Init clears the cache from any earlier call, and nextId starts again at 4000, so
        // ReadIndex walks the same records that were just written.
        cache.Init();
        nextId = 4000;
        ASSERT_TRUE(cache.ReadIndex(package, nextId)) << cache.Error().Message();
    }

    SFileFolder folder{Folder()};
    SPdb package;
    SResourceCache cache;
    // nextId is advanced by ReadIndex and writtenNextId by the writer; the two must agree once a
    // package has been read.
    uint16_t nextId = 0;
    uint16_t writtenNextId = 0;
};

TEST_F(ResourceCacheTest, aNewCacheFindsNothingAndNeverEntryZero) {
    SResourceCache empty;
    empty.Init();
    EXPECT_EQ(empty.FindPicture("bres_any"), nullptr);
    EXPECT_EQ(empty.FindPicture(nullptr), nullptr);
    EXPECT_EQ(empty.FindPalette(""), nullptr);
    EXPECT_EQ(empty.FindPaletteSlot("bres_pal"), 0u);
    // A count of 1 is only the reserved entry 0; the table starts with room for 100.
    EXPECT_EQ(empty.PictureCount(), 1);
    EXPECT_EQ(empty.PictureCapacity(), 100);
}

TEST_F(ResourceCacheTest, namesFindTheirEntriesAndTheIdsRunOn) {
    openPackage(
        {{"bres_wall", blankPicture(2, 2)}, {"bres_door", blankPicture(4, 3)}, {"bres_sky", blankPicture(6, 1)}},
        {{"bres_pal1", std::vector<uint8_t>(32, 1), "p", 7}, {"bres_pal2", std::vector<uint8_t>(32, 2)}});
    // Record 4000 is the picture index, 4001 to 4003 the three pictures, 4004 the palette index,
    // and 4005 and 4006 the two palettes, which leaves 4007 as the next free id.
    EXPECT_EQ(nextId, 4000 + 3 + 1 + 2 + 1);
    EXPECT_EQ(nextId, writtenNextId);
    ASSERT_NE(cache.FindPicture("bres_door"), nullptr);
    EXPECT_EQ(cache.FindPicture("bres_door")->recordId, 4002);
    // The entries are numbered from 1 in index order, so the wall is 1 and the door 2.
    EXPECT_EQ(cache.FindPicture("bres_door"), cache.Picture(2));
    EXPECT_EQ(cache.FindPicture("bres_doo"), nullptr);
    SPaletteEntry* palette = cache.FindPalette("bres_pal1");
    ASSERT_NE(palette, nullptr);
    EXPECT_STREQ(palette->secondText, "p");
    EXPECT_EQ(palette->value, 7);
    EXPECT_EQ(palette->recordId, 4005);
    cache.AssignSlots();
    // Palettes get slots in index order after AssignSlots: pal1 is 1, pal2 is 2.
    EXPECT_EQ(cache.FindPaletteSlot("bres_pal2"), 2u);
}

TEST_F(ResourceCacheTest, aPictureIsLoadedAndCountedOnce) {
    openPackage({{"bres_wall", blankPicture(2, 2)}, {"bres_door", blankPicture(4, 3)}}, {});
    cache.AssignSlots();
    SPictureEntry& door = *cache.FindPicture("bres_door");
    ASSERT_TRUE(cache.LoadPicture(door));
    const uint32_t size = door.size;
    EXPECT_EQ(cache.LoadedBytes(), size);
    // A second load of a record already held adds nothing to LoadedBytes.
    ASSERT_TRUE(cache.LoadPicture(door));
    EXPECT_EQ(cache.LoadedBytes(), size);
    int width = 0, height = 0;
    SResourceCache::PictureSize(door, width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    // The door's slot is 2, its place in the table, and the slot arrays mirror its size and data
    // pointer until it is unloaded.
    EXPECT_EQ(cache.SlotWidths()[2], 4);
    EXPECT_EQ(cache.SlotHeights()[2], 3);
    EXPECT_EQ(cache.SlotData()[2], door.data);

    cache.UnloadPicture(door);
    EXPECT_EQ(cache.LoadedBytes(), 0u);
    EXPECT_EQ(cache.SlotData()[2], nullptr);
    EXPECT_EQ(cache.SlotWidths()[2], 0);
    ASSERT_TRUE(cache.LoadPicture("bres_door"));
    EXPECT_EQ(cache.LoadedBytes(), size);
}

// The decoded pixels, in the picture's own colours and in a palette's, were made from the record's
// texels, so they must go when the record goes.
TEST_F(ResourceCacheTest, unloadingAPictureReleasesItsDecodedPixels) {
    openPackage({{"bres_door", blankPicture(4, 3)}}, {});
    SPictureEntry& door = *cache.FindPicture("bres_door");
    ASSERT_TRUE(cache.LoadPicture(door));
    door.decoded.Update(door.picture, SColourSource::OwnTable);
    EXPECT_EQ(door.decoded.Opaque().size(), 4u * 3);
    const std::vector<uint8_t> palette(door.picture.ColoursUsed() * 2u, 0x42);
    SPicture withPalette = door.picture;
    SReadError error;
    ASSERT_TRUE(withPalette.UsePalette(palette, error)) << error.Message();
    door.decodedWithPalettes.Update(withPalette, 1);
    EXPECT_EQ(door.decodedWithPalettes.Count(), 1u);
    cache.UnloadPicture(door);
    EXPECT_TRUE(door.decoded.Opaque().empty());
    EXPECT_EQ(door.decodedWithPalettes.Count(), 0u);
}

TEST_F(ResourceCacheTest, anEmptyPictureIndexKeepsNoRecordAndThePalettesFollowAtOnce) {
    openPackage({}, {{"bres_pal", std::vector<uint8_t>(8, 3)}});
    // Only the palette index record is kept; the empty picture index at 4000 is not. The palette
    // index is 4001, its palette 4002, and the next free id 4003.
    EXPECT_EQ(cache.KeptIndexRecords(), 1u);
    EXPECT_EQ(cache.FindPalette("bres_pal")->recordId, 4002);
    EXPECT_EQ(nextId, 4003);
    cache.AssignSlots();
    ASSERT_TRUE(cache.LoadPalette(*cache.FindPalette("bres_pal")));
    // Palette slot 1 belongs to the only palette, whose bytes are all 3.
    EXPECT_EQ(cache.SlotPaletteData()[1][0], 3);
}

TEST_F(ResourceCacheTest, theTableGrowsBeforeItsLastSlotIsTaken) {
    SResourceCache grown;
    grown.Init();
    // 98 added entries plus the reserved one make 99 of 100. The next addition doubles the
    // capacity to 200 at once, and the slot arrays grow with it.
    for (int i = 0; i < 98; ++i) grown.AddPicture(std::make_unique<SPictureEntry>());
    EXPECT_EQ(grown.PictureCount(), 99);
    EXPECT_EQ(grown.PictureCapacity(), 100);
    grown.AddPicture(std::make_unique<SPictureEntry>());
    EXPECT_EQ(grown.PictureCapacity(), 200);
    EXPECT_EQ(grown.SlotData().size(), 200u);
}

TEST_F(ResourceCacheTest, aPictureWhoseRecordIsMissingFailsClearly) {
    openPackage({{"bres_wall", blankPicture(2, 2)}}, {});
    SPictureEntry& wall = *cache.FindPicture("bres_wall");
    // No record 4999 was written, so the load has nothing to read.
    wall.recordId = 4999;
    EXPECT_FALSE(cache.LoadPicture(wall));
    EXPECT_NE(cache.Error().Message().find("bres_wall"), std::string::npos) << cache.Error().Message();
    EXPECT_NE(cache.Error().Message().find("4999"), std::string::npos);
    EXPECT_EQ(wall.data, nullptr);
    EXPECT_EQ(cache.LoadedBytes(), 0u);
}

// The fault's byte counts from the record's start, the four bytes before the picture included.
TEST_F(ResourceCacheTest, aDamagedPictureNamesItsRecordAndTheByteOfTheFault) {
    struct Case {
        const char* name;
        std::vector<uint8_t> picture;
        uint32_t offset;
    };
    // Setting the first byte to 3 makes the picture claim format 3, which the loader refuses.
    std::vector<uint8_t> formatThree = blankPicture(2, 2);
    formatThree[0] = 3;
    // The first picture byte sits at offset 4 of the record. The second case stores colour 200
    // where the table holds one colour, and the fault is reported at byte 14.
    const Case cases[] = {{"formatThree", formatThree, 4},
                          {"colourPastTheTable", PictureRecord(0, 2, 1, {0, 200}, {0x1234}), 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear drops the entries and kept index records of the previous case before the package
        // is written and read again.
        cache.Clear();
        openPackage({{"bres_wall", c.picture}}, {});
        EXPECT_FALSE(cache.LoadPicture("bres_wall"));
        const SReadError& error = cache.Error();
        EXPECT_EQ(error.file, PathOf("Pkg.pdb"));
        EXPECT_EQ(error.record, 4001);
        EXPECT_EQ(error.contents, "picture \"bres_wall\"");
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_EQ(cache.FindPicture("bres_wall")->data, nullptr);
    }
}

// A name stored empty reads back as a null name; a refused record of such an entry once built its
// message from the null pointer and ended the program.
TEST_F(ResourceCacheTest, aNamelessPictureWhoseRecordIsRefusedGetsAMessage) {
    std::vector<uint8_t> formatThree = blankPicture(2, 2);
    formatThree[0] = 3;
    // Two bytes are too few to hold any picture, so this record is refused as well.
    const std::vector<uint8_t> cut = {0, 0};
    for (const std::vector<uint8_t>& picture : {formatThree, cut}) {
        cache.Clear();
        openPackage({{"", picture}}, {});
        SPictureEntry* entry = cache.Picture(1);
        ASSERT_NE(entry, nullptr);
        // The name was stored empty, so it reads back as a null pointer, and the message must
        // still show it as "".
        EXPECT_EQ(entry->name.Text(), nullptr);
        EXPECT_FALSE(cache.LoadPicture(*entry));
        EXPECT_NE(cache.Error().Message().find("Pkg.pdb: record 4001 (picture \"\")"), std::string::npos)
            << cache.Error().Message();
    }
}

TEST_F(ResourceCacheTest, aDamagedIndexIsRefused) {
    SPdbWriter writer;
    writer.Attach(folder);
    writer.SetTypeAndCreator("DATA", kPackageCreator);
    const uint8_t truncated[] = {'<', 0, 2, 0, 'a', 0};  // claims two entries, holds half of one
    writer.AddRecord(4000, truncated, sizeof truncated);
    ASSERT_TRUE(writer.Write("Bad"));
    SPdb bad;
    bad.Attach(folder);
    ASSERT_TRUE(bad.Open("Bad"));
    uint16_t id = 4000;
    // The index is refused as a whole, and no entry from its half-read first entry is left behind.
    EXPECT_FALSE(cache.ReadIndex(bad, id));
    EXPECT_NE(cache.Error().Message().find("4000"), std::string::npos) << cache.Error().Message();
    EXPECT_EQ(cache.FindPicture("a"), nullptr);
}

TEST_F(ResourceCacheTest, clearForgetsEntriesAndTheirIndexRecords) {
    openPackage({{"bres_wall", blankPicture(2, 2)}}, {{"bres_pal", std::vector<uint8_t>(8, 3)}});
    ASSERT_TRUE(cache.LoadPicture("bres_wall"));
    cache.Clear();
    EXPECT_EQ(cache.KeptIndexRecords(), 0u);
    EXPECT_EQ(cache.LoadedBytes(), 0u);
    // The reserved entry 0 survives Clear, so the count falls back to 1, not to 0.
    EXPECT_EQ(cache.PictureCount(), 1);
    EXPECT_EQ(cache.FindPicture("bres_wall"), nullptr);
}

}  // namespace

}  // namespace resource_cache_test
