/*
 * Tests SMusicModule::Build, which joins a song's header and patterns with a bank's samples into
 * one module image that platform::Music can load. From the checks, the image is a 1,084-byte
 * header built from the song with the bank's sample headers laid in. The bank's pattern slots
 * follow, each the song's pattern size, with unused ones zeroed or made the end pattern, and then
 * the bank's samples back to back. A later Build over the same bank and the same pattern size
 * keeps the samples already in the image. Another bank or larger patterns rebuild it. A refused
 * build keeps the previous image and leaves a reason in Error().
 */
#include "engine/audio/music_module.h"

#include <gtest/gtest.h>

#include "platform/sound_library.h"
#include "support/sound_fixtures.h"
#include "tools/sampledata/sample_music.h"

namespace music_module_test {

namespace {

// Header bytes before the first pattern slot; the tag "M.K." fills its last four.
constexpr size_t kHeader = 1084;

// Bank: two samples of 4 and 6 words, three pattern slots; song: two patterns of 1,024 bytes.
class MusicModuleTest : public ::testing::Test {
protected:
    // Samples of 4 and 6 words take 8 and 12 bytes.
    SMusicBank bank = MakeBank("forest", 3, {4, 6});
    SMusicSong song = MakeSong("walk", "forest", 2);
    SMusicModule module;
};

TEST_F(MusicModuleTest, imageTakesHeaderFromTheSongAndSamplesFromTheBank) {
    ASSERT_TRUE(module.Build(song, &bank));
    const std::vector<uint8_t>& image = module.Image();
    // 1,084 + 3 × 1,024 + 8 + 12 = 4,196 bytes.
    ASSERT_EQ(image.size(), kHeader + 3 * 1024 + 8 + 12);

    // The image opens with the song's name, zero-terminated.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(image.data())), "walk");
    // Sample headers 0 and 1 are the bank's, header 2 stays the song's (empty).
    EXPECT_TRUE(std::equal(image.begin() + 20, image.begin() + 80, bank.header.begin() + 20));
    EXPECT_TRUE(std::equal(image.begin() + 80, image.begin() + 110, song.header.begin() + 80));
    // One more order entry: the empty end pattern P - 1, marked on row 0.
    EXPECT_EQ(image[950], 3);
    EXPECT_EQ(image[952], 0);
    EXPECT_EQ(image[953], 1);
    EXPECT_EQ(image[954], 2);
    EXPECT_EQ(std::string(image.begin() + 1080, image.begin() + 1084), "M.K.");
    EXPECT_TRUE(std::equal(song.patterns[1].begin(), song.patterns[1].end(), image.begin() + kHeader + 1024));
    EXPECT_EQ(image[kHeader + 2 * 1024 + 4], 0xB0);
    // The end pattern's slot has one nonzero byte, at offset 4; the other 1,023 are zero.
    EXPECT_EQ(std::count(image.begin() + kHeader + 2 * 1024, image.begin() + kHeader + 3 * 1024, 0), 1023);
    // Samples back to back after the pattern slots.
    EXPECT_TRUE(std::equal(bank.samples[0].begin(), bank.samples[0].end(), image.begin() + kHeader + 3 * 1024));
    EXPECT_TRUE(std::equal(bank.samples[1].begin(), bank.samples[1].end(), image.begin() + kHeader + 3 * 1024 + 8));
}

// With three patterns in three slots, the order length stays 3, entry 955 is 0, and slot 2 holds
// the song's third pattern.
TEST_F(MusicModuleTest, aSongFillingEverySlotGetsNoEndPattern) {
    SMusicSong full = MakeSong("full", "forest", 3);
    ASSERT_TRUE(module.Build(full, &bank));
    EXPECT_EQ(module.Image()[950], 3);
    EXPECT_EQ(module.Image()[955], 0);
    EXPECT_EQ(module.Image()[kHeader + 2 * 1024 + 4], full.patterns[2][4]);
}

TEST_F(MusicModuleTest, theSameBankKeepsItsSamplesButNotTheOldPatterns) {
    SMusicSong full = MakeSong("full", "forest", 3);
    ASSERT_TRUE(module.Build(full, &bank));
    // The bank is changed after the first build, so a Build that reuses the samples shows the old
    // bytes.
    bank.samples[0].assign(8, 0x11);  // a rebuilt image would show this
    SMusicSong shorter = MakeSong("short", "forest", 1);
    ASSERT_TRUE(module.Build(shorter, &bank));
    const std::vector<uint8_t>& image = module.Image();
    EXPECT_NE(image[kHeader + 3 * 1024], 0x11);
    // The one-pattern song puts its end pattern in slot 2, so slot 1 must be cleared of the
    // previous song's pattern.
    EXPECT_EQ(std::count(image.begin() + kHeader + 1024, image.begin() + kHeader + 2 * 1024, 0), 1024)
        << "the previous song's second pattern must not stay in the image";

    SMusicBank other = MakeBank("cave", 3, {4, 6});
    other.samples[0].assign(8, 0x22);
    // Another bank rebuilds the image and brings in its changed sample.
    ASSERT_TRUE(module.Build(shorter, &other));
    EXPECT_EQ(module.Image()[kHeader + 3 * 1024], 0x22);
}

// The samples lie behind the pattern area, so an image kept from a song with smaller patterns had
// no room for a later song's larger ones.
TEST_F(MusicModuleTest, aSongWithLargerPatternsOverTheSameBankRebuildsTheImage) {
    ASSERT_TRUE(module.Build(song, &bank));
    SMusicSong wide = MakeSong("wide", "forest", 2);
    wide.patternSize = 2048;
    for (std::vector<uint8_t>& pattern : wide.patterns) pattern.resize(2048, 0x33);
    // Each slot grows to 2,048 bytes: 1,084 + 6,144 + 20.
    ASSERT_TRUE(module.Build(wide, &bank));
    const std::vector<uint8_t>& image = module.Image();
    ASSERT_EQ(image.size(), kHeader + 3 * 2048 + 8 + 12);
    EXPECT_TRUE(std::equal(wide.patterns[1].begin(), wide.patterns[1].end(), image.begin() + kHeader + 2048));
    EXPECT_EQ(image[kHeader + 2 * 2048 + 4], 0xB0);
    EXPECT_TRUE(std::equal(bank.samples[0].begin(), bank.samples[0].end(), image.begin() + kHeader + 3 * 2048));

    // Going back to 1,024-byte patterns shrinks the image and moves the samples back down.
    ASSERT_TRUE(module.Build(song, &bank));
    EXPECT_EQ(module.Image().size(), kHeader + 3 * 1024 + 8 + 12);
    EXPECT_TRUE(
        std::equal(bank.samples[1].begin(), bank.samples[1].end(), module.Image().begin() + kHeader + 3 * 1024 + 8));
}

// 255 slots of 65,534 bytes and one sample of 32,481 words fill 16 MB to the byte; one byte more per
// pattern is too much.
TEST_F(MusicModuleTest, anImageOverSixteenMegabytesIsRefusedWithItsSize) {
    // 1,084 + 255 × 65,534 + 2 × 32,481 = 16,777,216; at 65,535 per slot it is 255 bytes more,
    // 16,777,471.
    const SMusicBank large = MakeBank("large", 255, {32481});
    SMusicSong fits = MakeSong("fits", "large", 1);
    fits.patternSize = 65534;
    ASSERT_TRUE(module.Build(fits, &large)) << module.Error().Message();
    EXPECT_EQ(module.Image().size(), SMusicModule::kLargestImage);

    SMusicSong tooLarge = fits;
    tooLarge.name = "huge";
    tooLarge.patternSize = 65535;
    EXPECT_FALSE(module.Build(tooLarge, &large));
    // The refused build leaves the fitting image in place.
    EXPECT_EQ(module.Image().size(), SMusicModule::kLargestImage);
    EXPECT_EQ(module.Error().Message(),
              "(song \"huge\"): over bank \"large\" it would take 16777471 bytes, more than the 16777216 a song may "
              "take");
}

// The game's own music: the bank's pattern units measure the songs' patterns, so the image is as
// large whether its slots are sized by the one or by the other.
TEST(SampleMusicModuleTest, theSampleSongsPatternsAreAsLargeAsTheBanksPatternUnits) {
    const SMusicBank bank = SampleBank();
    size_t samples = 0;
    // Adds up the sample bytes of the whole bank, which the image must carry once after the slots.
    for (int j = 0; j < bank.sampleCount; ++j) samples += bank.SampleBytes(j);
    for (const SMusicSong& song : SampleSongs()) {
        SMusicModule module;
        ASSERT_TRUE(module.Build(song, &bank)) << song.name;
        EXPECT_EQ(song.patternSize, bank.patternUnits * 256u) << song.name;
        EXPECT_EQ(module.Image().size(), kHeader + bank.patternSlots * bank.patternUnits * 256u + samples) << song.name;
    }
}

struct RefusedCase {
    const char* name;
    const char* reason;
    // spoil receives copies of the song and bank and the pointer passed to Build, so a case can
    // replace the bank with null.
    void (*spoil)(SMusicSong& song, SMusicBank& bank, const SMusicBank*& bankToUse);
};

// Makes GoogleTest print a case by its name rather than its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class MusicModuleRefusalTest : public MusicModuleTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(MusicModuleRefusalTest, unplayableSongsLeaveTheImageAlone) {
    ASSERT_TRUE(module.Build(song, &bank));
    const std::vector<uint8_t> before = module.Image();
    SMusicSong badSong = song;
    SMusicBank badBank = bank;
    // Renamed so that messages show which name they use: the bank's own name "other", or the
    // song's bank name "forest".
    badBank.name = "other";
    const SMusicBank* bankToUse = &badBank;
    // The refused Build must leave the image byte for byte as the good build made it.
    GetParam().spoil(badSong, badBank, bankToUse);
    EXPECT_FALSE(module.Build(badSong, bankToUse));
    EXPECT_EQ(module.Image(), before);
    EXPECT_NE(module.Error().what.find(GetParam().reason), std::string::npos) << module.Error().Message();
}

// The four cases: four patterns for three slots, a bank with no slots, a null bank, and an order
// length of 128 at byte 950, which Build reports as a full order table.
INSTANTIATE_TEST_SUITE_P(
    Refused, MusicModuleRefusalTest,
    ::testing::Values(
        RefusedCase{"morePatternsThanSlots", "4 patterns are more than the 3 pattern slots",
                    [](SMusicSong& s, SMusicBank&, const SMusicBank*&) { s.patterns.resize(4, s.patterns[0]); }},
        RefusedCase{"bankWithoutSlots", "bank \"other\" has no pattern slots",
                    [](SMusicSong&, SMusicBank& b, const SMusicBank*&) { b.patternSlots = 0; }},
        RefusedCase{"missingBank", "its bank \"forest\" is missing",
                    [](SMusicSong&, SMusicBank&, const SMusicBank*& use) { use = nullptr; }},
        RefusedCase{"orderTableFull", "its order table is full",
                    [](SMusicSong& s, SMusicBank&, const SMusicBank*&) { s.header[950] = 128; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicModuleTest, theModulePlayerTakesTheImage) {
    ASSERT_TRUE(module.Build(song, &bank));
    platform::Music music;
    // The built image loads into the platform's module player.
    EXPECT_TRUE(music.Load(module.Image().data(), module.Image().size()));
}

}  // namespace

}  // namespace music_module_test
