/*
 * Tests the sound table, which keeps music banks, songs and sounds. It covers a write-and-read
 * round trip through package records, entries from a second package joining the first, playing
 * sounds through the SSound wrapper, clearing, destruction, and refusal of damaged chunk records.
 * The fixture builds the written table, opens SSound with default settings, and attaches the read
 * table and the SSound to each other in both directions. Playing a song needs the wrapper to find
 * the song's bank in the table, and the table's sounds play through the wrapper. What was played
 * is checked with the headless PullAudio and Peak.
 */
#include "data/world/sound_table.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/files/settings.h"
#include "support/audio_level.h"
#include "support/record_package.h"
#include "support/sound_fixtures.h"

namespace sound_table_test {

namespace {

using platform::headless::PullAudio;

// The wave is mono at 44,100 Hz with every sample equal to level. The defaults give one second at
// 8000, which is loud enough for Peak to see.
std::unique_ptr<SSoundType> makeSound(const std::string& name, int16_t level = 8000, size_t frames = 44100) {
    auto sound = std::make_unique<SSoundType>();
    sound->name = name;
    sound->sampleImage = MakeWave(44100, 1, std::vector<int16_t>(frames, level));
    return sound;
}

// Two banks, three songs and three sounds, written by one table and read by another.
class SoundTableTest : public RecordPackageTest {
protected:
    void SetUp() override {
        RecordPackageTest::SetUp();
        // bmus_lost names bmus_nowhere, which no bank here has; the music test relies on that.
        written.AddBank(std::make_unique<SMusicBank>(MakeBank("bmus_forest", 3, {2000, 6})));
        written.AddBank(std::make_unique<SMusicBank>(MakeBank("bmus_cave", 2, {4})));
        written.AddSong(std::make_unique<SMusicSong>(MakeSong("bmus_walk", "bmus_forest", 2)));
        written.AddSong(std::make_unique<SMusicSong>(MakeSong("bmus_dark", "bmus_cave", 1)));
        written.AddSong(std::make_unique<SMusicSong>(MakeSong("bmus_lost", "bmus_nowhere", 1)));
        for (const char* name : {kClickSound, "bsnd_door", "bsnd_thunder"}) written.AddSound(makeSound(name));
        sound.Open(settings);
        table.Attach(&sound);
        sound.Attach(&table);
    }

    // Writes the table at the given version and loads it from a package of those records.
    bool load(int version = 114) { return table.Load(OpenRecords(written.Write(version), version)); }

    SSoundTable written;
    SSettings settings;
    SSound sound;
    SSoundTable table;
};

TEST_F(SoundTableTest, everyEntryIsFoundByNameAfterARoundTrip) {
    ASSERT_TRUE(load()) << Refusal();
    // After loading, the cursor points just past the last record: kFirstRecord plus the number of
    // records written.
    EXPECT_EQ(cursor->id, kFirstRecord + written.Write(114).size()) << "the cursor ends after the table";
    ASSERT_NE(table.FindBank("bmus_forest"), nullptr);
    EXPECT_EQ(table.FindBank("bmus_forest")->samples, MakeBank("bmus_forest", 3, {2000, 6}).samples);
    ASSERT_NE(table.FindSong("bmus_dark"), nullptr);
    EXPECT_EQ(table.FindSong("bmus_dark")->bankName, "bmus_cave");
    ASSERT_NE(table.FindSound("bsnd_door"), nullptr);
    EXPECT_EQ(table.FindSound("bsnd_door")->sampleImage, makeSound("bsnd_door")->sampleImage);
    EXPECT_EQ(table.FindSound("bsnd_nothing"), nullptr);
    // A sound's name finds no song, because the lists are searched separately.
    EXPECT_EQ(table.FindSong("bsnd_door"), nullptr) << "songs and sounds are apart";
    EXPECT_EQ(table.FindBank(nullptr), nullptr);
    // Only the sound list is checked for ascending name-hash order.
    for (const auto* list : {&table.Sounds()})
        for (int i = 1; i < list->Count(); ++i)
            EXPECT_LE((*list)[i - 1]->NameKey().Hash(), (*list)[i]->NameKey().Hash()) << "sorted by name hash";
}

TEST_F(SoundTableTest, aSecondPackagesEntriesJoinTheFirsts) {
    ASSERT_TRUE(load()) << Refusal();
    SSoundTable more;
    more.AddSound(makeSound("bsnd_bell"));
    SPdb second;
    second.Attach(folder);
    // The second package carries the two records of a one-sound table as records 7 and 8, and the
    // cursor starts at 7.
    ASSERT_TRUE(WriteTestPackage(folder, "More", {{7, more.Write(114)[0]}, {8, more.Write(114)[1]}}));
    ASSERT_TRUE(second.Open("More"));
    SRecordCursor fromSecond{second, 7, 114, {}};
    ASSERT_TRUE(table.Load(fromSecond)) << fromSecond.error.Message();
    // The three sounds from the first load plus bsnd_bell.
    EXPECT_EQ(table.Sounds().Count(), 4);
    EXPECT_NE(table.FindSound("bsnd_bell"), nullptr);
    EXPECT_NE(table.FindSound(kClickSound), nullptr);
}

TEST_F(SoundTableTest, playSoundFindsTheSoundByNameOrPlaysNothing) {
    ASSERT_TRUE(load()) << Refusal();
    // An unknown name returns 0 and makes nothing audible.
    EXPECT_EQ(table.PlaySound("bsnd_nothing", 10), 0);
    EXPECT_EQ(Peak(PullAudio(100)), 0);

    SSoundType& door = *table.FindSound("bsnd_door");
    // The second argument selects the volume step; each step keeps its own library sound in the
    // entry's cache, made on first play.
    EXPECT_GT(table.PlaySound("bsnd_door", 7), 0);
    platform::Sound* first = door.cache[7].get();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(table.PlaySound("bsnd_door", 7), 0);
    EXPECT_EQ(door.cache[7].get(), first) << "step 7 keeps its one library sound";
    // After two plays at step 7, no other step has a cached sound.
    for (int step = 0; step < SSoundType::kVolumeSteps; ++step)
        EXPECT_EQ(door.cache[step] != nullptr, step == 7) << step;
    EXPECT_GT(Peak(PullAudio(100)), 0);
}

TEST_F(SoundTableTest, theWrapperFindsASongsBankInTheTable) {
    ASSERT_TRUE(load()) << Refusal();
    // PlayMusic resolves bmus_walk's bank bmus_forest through the attached table and returns a
    // nonzero id.
    EXPECT_GT(sound.PlayMusic(*table.FindSong("bmus_walk")), 0);
    EXPECT_GT(Peak(PullAudio(4410)), 0);
    EXPECT_EQ(sound.PlayMusic(*table.FindSong("bmus_lost")), 0) << "its bank is in no package";
}

TEST_F(SoundTableTest, destroyingTheTableStopsItsSounds) {
    // This table is attached to the wrapper, but the wrapper is not attached to it, and it is
    // destroyed while its sound is still looping.
    auto owned = std::make_unique<SSoundTable>();
    owned->Attach(&sound);
    owned->AddSound(makeSound(kRainSound, 8000, 100));
    sound.PlayLooped(*owned->FindSound(kRainSound), 10);
    EXPECT_GT(Peak(PullAudio(100)), 0);
    owned.reset();
    EXPECT_EQ(Peak(PullAudio(100)), 0);
}

TEST_F(SoundTableTest, clearingDeletesEveryEntry) {
    ASSERT_TRUE(load()) << Refusal();
    table.Clear();
    EXPECT_EQ(table.Banks().Count() + table.Songs().Count() + table.Sounds().Count(), 0);
    EXPECT_EQ(table.FindBank("bmus_forest"), nullptr);
}

TEST_F(SoundTableTest, aChunkThatCountsMoreEntriesThanThePackageHoldsIsRefused) {
    SRecordList records = written.Write(114);
    // The refusal names the record after the last one written, as "missing".
    records[0][6] = 4;  // four sounds where three follow
    EXPECT_FALSE(table.Load(OpenRecords(records, 114)));
    EXPECT_NE(Refusal().find("record " + std::to_string(kFirstRecord + records.size()) +
                             " (the sound and music table): missing"),
              std::string::npos)
        << Refusal();
}

TEST_F(SoundTableTest, aChunkRecordCutShortIsRefused) {
    SRecordList records = written.Write(114);
    // The refusal comes at byte 4, the end of what the cut record holds.
    records[0].resize(1);  // the tag; the record reads back with its trailer and padding, 4 bytes
    EXPECT_FALSE(table.Load(OpenRecords(records, 114)));
    EXPECT_NE(Refusal().find("record 100 (the sound and music table) at byte 4: cut short"), std::string::npos)
        << Refusal();
}

}  // namespace

}  // namespace sound_table_test
