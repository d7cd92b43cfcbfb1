// The play screen's 'W' record, both ways, through the play driver's own play screen.
#include "screens/play/world_record.h"

#include <gtest/gtest.h>

#include "engine/base/archive.h"
#include "game/save_names.h"
#include "screens/play/sample_world_play.h"

namespace world_record_test {

namespace {

// Serializes a copy of the record, on its own, at the given version, because `Serialize` runs on a
// non-const object. The bytes returned are the archive's whole written buffer.
std::vector<uint8_t> write(const SWorldRecord& record, int version) {
    SWorldRecord copy = record;
    SArchive archive;
    archive.OpenWrite();
    copy.Serialize(archive, version);
    return {archive.Data(), archive.Data() + archive.GetSize()};
}

class WorldRecordTest : public SampleWorldPlayTest {
protected:
    // Writes the whole play screen at the current save version, the same path a saved game takes.
    std::vector<uint8_t> save() {
        SArchive archive;
        archive.OpenWrite();
        Play().SerializeForSave(archive, SSaveNames::kSaveVersion);
        return {archive.Data(), archive.Data() + archive.GetSize()};
    }
    // Loads the bytes into the play screen. The read fault is dropped, so only success or failure
    // comes back.
    bool load(const std::vector<uint8_t>& bytes, int version = SSaveNames::kSaveVersion) {
        SArchive archive;
        archive.OpenRead(bytes.data(), uint32_t(bytes.size()));
        SReadError fault;
        return Play().SerializeForLoad(archive, version, fault);
    }
    // Runs the check pass only, without loading. A "cut short" fault becomes "short" so the tests
    // can tell a truncated record from a bad value. Any other fault comes back as its own text.
    std::string check(const std::vector<uint8_t>& bytes) {
        SArchive archive;
        archive.OpenRead(bytes.data(), uint32_t(bytes.size()));
        SReadError fault;
        if (Play().CheckSaved(archive, SSaveNames::kSaveVersion, fault)) return "ok";
        return fault.what == "cut short" ? "short" : fault.what;
    }
};

// The sizes pin the layout: the tag padded to 4, seven words of place and clock, the roll, the sky
// name, the rain's four words, the sub-mode, the prison's two words and its name. A change here is
// a change of the saved-game format.
TEST(WorldRecordLayoutTest, theRecordIsLaidOutWordByWordAndVersion98LacksTheDrift) {
    SWorldRecord record;
    record.heading = 90;
    record.x = 3;
    record.y = 4;
    record.minutes = 0x01020304;
    record.rainTarget = 700;
    // Traced at version 116: the tag takes 4 bytes, seven words run to 32, the roll to 36, and an
    // empty sky name padded to 40. The four rain words run to 56, the sub-mode to 60 and the
    // prison's two words to 68, and a one-byte empty prison name gives 69.
    const std::vector<uint8_t> bytes = write(record, 116);
    ASSERT_EQ(bytes.size(), 69u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12),
              (std::vector<uint8_t>{'W', 0, 0, 0, 90, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(bytes[20], 0xFF) << "no previous cell: -1";
    // Minutes of 0x01020304 at bytes 28 to 31 read back as 4, 3, 2, 1, so each word is stored
    // little-endian.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 28, bytes.begin() + 32), (std::vector<uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(bytes[36], 0) << "an empty sky name";
    EXPECT_EQ(bytes[44] | bytes[45] << 8, 700) << "the target after the intensity";
    // Version 98 drops the rain's target, countdown and direction. That is three words, so 69 - 12
    // = 57.
    EXPECT_EQ(write(record, 98).size(), 57u);

    // Both names are set so the record's two strings are no longer empty. The sky name gains 16
    // bytes after padding and the prison name 14.
    record.skyOverride = "bres_sky-thunder";
    record.prisonName = "base_town_jail";
    // 17 bytes of sky name end at 53, padded to 56; the name of 15 bytes ends the record at 99.
    EXPECT_EQ(write(record, 116).size(), 99u);
}

// A table of world states, each saved and loaded back whole.
TEST_F(WorldRecordTest, everyWorldStateComesBackAsItWasSavedInFreePlay) {
    StartSampleWorld();
    struct Row {
        const char* name;
        uint32_t heading;
        int32_t x, y, previousX, previousY;
        uint32_t minutes, roll;
        const char* sky;
        SRainWeather rain;
        uint32_t inPrison, prisonStart;
        const char* prison;
    };
    const Row kRows[] = {
        {"start", 270, 17, 19, -1, -1, 880, 0, "", {0, 0, SRainWeather::kDrySpell, 0}, 0, 0, ""},
        {"rain rising", 0, 0, 0, 1, 0, 5000, 95, "", {875, 950, 0, 1}, 0, 0, ""},
        {"storm falling", 180, 34, 34, 34, 33, 90000, 99, "bres_sky-thunder", {975, 900, 12, -1}, 0, 0, ""},
        {"in prison", 90, 10, 12, 10, 13, 3000, 100, "bres_sky-night", {0, 0, 400, 0}, 1, 2995, "base_town_jail"},
    };
    // Each row sets every value the record holds, so nothing carries over from the previous row
    // into the next save.
    for (const Row& row : kRows) {
        Play().Place().SetHeading(row.heading);
        Play().Place().SetCell(row.x, row.y);
        Play().Place().SetPrevious(row.previousX, row.previousY);
        Play().ClockWeather().SetMinutes(row.minutes);
        Play().ClockWeather().SetWeatherRoll(row.roll);
        Play().ClockWeather().SetSkyOverride(row.sky);
        Play().ClockWeather().SetRain(row.rain);
        Play().Prison().SetSentence({row.inPrison, row.prisonStart, row.prison});
        // A message is open and another is queued when the save is made. After the load the play
        // screen is in free play with no events, so neither is brought back.
        Play().PlayEvents().ShowMessage("Saved while this was open", 0);
        Play().PlayEvents().QueueMessage("and this waited", 0, nullptr);
        const std::vector<uint8_t> bytes = save();
        EXPECT_EQ(check(bytes), "ok") << row.name;

        // `ResetWorld` runs before the load, so every value checked afterwards can only have come
        // from the saved bytes.
        Play().ResetWorld();
        ASSERT_TRUE(load(bytes)) << row.name;
        EXPECT_EQ(Play().Place().Heading(), row.heading) << row.name;
        EXPECT_EQ(Play().Place().X(), row.x) << row.name;
        EXPECT_EQ(Play().Place().Y(), row.y) << row.name;
        EXPECT_EQ(Play().Place().PreviousX(), row.previousX) << row.name;
        EXPECT_EQ(Play().Place().PreviousY(), row.previousY) << row.name;
        EXPECT_EQ(Play().ClockWeather().Minutes(), row.minutes) << row.name;
        EXPECT_EQ(Play().ClockWeather().WeatherRoll(), row.roll) << row.name;
        EXPECT_EQ(Play().ClockWeather().SkyOverride(), row.sky) << row.name;
        EXPECT_EQ(Play().ClockWeather().Rain().intensity, row.rain.intensity) << row.name;
        EXPECT_EQ(Play().ClockWeather().Rain().target, row.rain.target) << row.name;
        EXPECT_EQ(Play().ClockWeather().Rain().countdown, row.rain.countdown) << row.name;
        EXPECT_EQ(Play().ClockWeather().Rain().direction, row.rain.direction) << row.name;
        EXPECT_EQ(Play().Prison().Sentence().inPrison, row.inPrison) << row.name;
        EXPECT_EQ(Play().Prison().Sentence().start, row.prisonStart) << row.name;
        EXPECT_EQ(Play().Prison().Sentence().name, row.prison) << row.name;
        EXPECT_EQ(Play().SubMode(), SPlaySubMode::kFree) << row.name;
        EXPECT_TRUE(Play().Events().All().empty()) << row.name;
    }
}

TEST_F(WorldRecordTest, aVersion98RecordLeavesTheDriftAtZeroAndOneWithoutItsTagReadsFromItsFirstWord) {
    StartSampleWorld();
    SWorldRecord record;
    record.heading = 180;
    record.x = 5;
    record.y = 6;
    record.minutes = 4321;
    record.weatherRoll = 90;
    record.rainIntensity = 750;
    record.rainTarget = 800;
    record.rainCountdown = 50;
    record.rainDirection = 1;
    record.inPrison = 1;
    record.prisonName = "base_town_jail";
    // Rain is set to values unlike the record's before the reset. Target, countdown and direction
    // reading zero after the load therefore come from the version 98 read, not from leftover
    // state.
    Play().ClockWeather().SetRain({1, 2, 3, 1});
    Play().ResetWorld();
    // The record is written at version 98 and loaded at version 98. A read at another version
    // would put every later field out of place.
    ASSERT_TRUE(load(write(record, 98), 98));
    EXPECT_EQ(Play().ClockWeather().Rain().intensity, 750);
    EXPECT_EQ(Play().ClockWeather().Rain().target, 0);
    EXPECT_EQ(Play().ClockWeather().Rain().countdown, 0);
    EXPECT_EQ(Play().ClockWeather().Rain().direction, 0);
    EXPECT_EQ(Play().Prison().Sentence().name, "base_town_jail")
        << "the fields after the drift are read in their place";

    // Erasing the first four bytes removes the tag and its padding. The load still succeeds and
    // reads heading, minutes and target from the shifted words, so a record without its tag starts
    // at heading.
    std::vector<uint8_t> untagged = write(record, 116);
    untagged.erase(untagged.begin(), untagged.begin() + 4);
    Play().ResetWorld();
    ASSERT_TRUE(load(untagged));
    EXPECT_EQ(Play().Place().Heading(), 180u);
    EXPECT_EQ(Play().ClockWeather().Minutes(), 4321u);
    EXPECT_EQ(Play().ClockWeather().Rain().target, 800);
}

struct BadValue {
    const char* name;
    std::function<void(SWorldRecord&)> apply;
};

class WorldRecordRefusalTest : public WorldRecordTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(WorldRecordRefusalTest, isRefusedAndThePlayScreenStaysAsItWas) {
    StartSampleWorld();
    // X and y start at 5, inside the grid, so each case makes one field bad.
    // `previousXAloneMinus1` sets both previous words, and only one of them is -1.
    SWorldRecord record;
    record.x = 5;
    record.y = 5;
    GetParam().apply(record);
    const std::vector<uint8_t> bytes = write(record, 116);
    // A bad value must fail the check with something other than "short". That shows the refusal
    // comes from the value itself, not from reading past the end.
    EXPECT_NE(check(bytes), "ok");
    EXPECT_NE(check(bytes), "short");
    // Minutes and x are taken before the failed load. They must be unchanged after it, so a
    // refused load writes nothing into the screen.
    const uint32_t minutes = Play().ClockWeather().Minutes();
    const int32_t x = Play().Place().X();
    EXPECT_FALSE(load(bytes));
    EXPECT_EQ(Play().ClockWeather().Minutes(), minutes);
    EXPECT_EQ(Play().Place().X(), x);
}

// Each case is named after its field and value. A previous X of -1 is refused when previous Y is
// 4, while the start row's -1, -1 pair saves and loads. A direction of -1 loads in a row, but 2 is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldRecordRefusalTest,
    ::testing::Values(BadValue{"gridX40", [](SWorldRecord& r) { r.x = 40; }},
                      BadValue{"gridYMinus1", [](SWorldRecord& r) { r.y = -1; }},
                      BadValue{"heading400", [](SWorldRecord& r) { r.heading = 400; }},
                      BadValue{"previousXAloneMinus1", [](SWorldRecord& r) { r.previousX = -1, r.previousY = 4; }},
                      BadValue{"facingSide4", [](SWorldRecord& r) { r.facing = 4; }},
                      BadValue{"weatherRoll101", [](SWorldRecord& r) { r.weatherRoll = 101; }},
                      BadValue{"intensity5000", [](SWorldRecord& r) { r.rainIntensity = 5000; }},
                      BadValue{"intensityMinus1", [](SWorldRecord& r) { r.rainIntensity = -1; }},
                      BadValue{"target1001", [](SWorldRecord& r) { r.rainTarget = 1001; }},
                      BadValue{"countdown65536", [](SWorldRecord& r) { r.rainCountdown = 65536; }},
                      BadValue{"direction2", [](SWorldRecord& r) { r.rainDirection = 2; }},
                      BadValue{"inPrison7", [](SWorldRecord& r) { r.inPrison = 7; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldRecordTest, aRecordCutShortAnywhereIsRefused) {
    StartSampleWorld();
    // The prison name is set while the rest of the sentence keeps its values, so the saved screen
    // carries a non-empty name and some cuts fall inside that string.
    Play().Prison().SetSentence(
        {Play().Prison().Sentence().inPrison, Play().Prison().Sentence().start, "base_town_jail"});
    const std::vector<uint8_t> bytes = save();
    // Every prefix is tried, from 0 bytes up to one byte short of the whole save. Each must check
    // as "short" and fail to load.
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + ptrdiff_t(size));
        EXPECT_EQ(check(cut), "short") << size;
        EXPECT_FALSE(load(cut)) << size;
    }
}

}  // namespace

}  // namespace world_record_test
