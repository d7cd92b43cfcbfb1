// Saving and loading the play screen's world end to end: the sample world's new game, saved to a
// slot and loaded back through the saved-game manager, then the play screen entered as after a load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data/maps/map.h"
#include "engine/base/archive.h"
#include "engine/files/pdb.h"
#include "engine/files/pdb_writer.h"
#include "game/save_names.h"
#include "game/saved_game_layout.h"
#include "screens/play/sample_world_play.h"
#include "screens/play/world_record.h"

namespace play_save_load_test {

namespace {

// Drives whole saves through the game's saved-game manager, then reaches into the slot's file to
// read, damage and rewrite single records, with snapshots of the world and of the folder to
// compare afterwards.
class PlaySaveLoadTest : public SampleWorldPlayTest {
protected:
    // The manager's message goes into the test's failure output, and the result is returned so a
    // caller can ASSERT on it.
    bool save(uint32_t slot) {
        std::string error;
        const bool saved = Game().SaveNames().SaveGame(slot, error);
        EXPECT_TRUE(saved) << error;
        return saved;
    }
    // Loads the slot and enters the play screen as the load screen does after a load.
    bool load(uint32_t slot, std::string& error) {
        // The step counter only receives the loader's progress. On refusal the screen is not
        // entered, so whatever state a failed load left behind stays for the caller to compare.
        StepCounter loading;
        if (SReadError fault; !Game().SaveNames().LoadGame(slot, loading, fault)) {
            error = fault.Told();
            return false;
        }
        Play().Enter(0, 0, 0, 0);
        // One frame after entering lets the screen run once before the caller inspects sounds,
        // music or state.
        m_driver->Frame();
        return true;
    }
    // Ids are tried one by one from the header record's id, and missing ids are skipped. The loop
    // ends once the map holds as many records as the file reports, or when the ids run past 16
    // bits.
    std::map<uint16_t, std::vector<uint8_t>> records(uint32_t slot) {
        SPdb file;
        file.Attach(*Game().Services().fileFolder);
        EXPECT_TRUE(file.Open(SaveFileName(slot).c_str(), "BrVS")) << file.Error().Message();
        std::map<uint16_t, std::vector<uint8_t>> found;
        for (uint32_t id = kSaveHeaderRecord; found.size() < size_t(file.RecordCount()) && id < 0x10000; ++id)
            if (auto record = file.LoadRecord(uint16_t(id))) found[uint16_t(id)] = record->bytes;
        return found;
    }
    // A fresh save header is written and the records follow in ascending id order, since the map
    // is ordered. A record changed in the map replaces its old bytes, and the others are written
    // as they were read.
    void rewrite(uint32_t slot, const std::map<uint16_t, std::vector<uint8_t>>& found) {
        SPdbWriter writer;
        writer.Attach(*Game().Services().fileFolder);
        writer.InitSaveHeader(SaveFileName(slot).c_str());
        for (const auto& [id, bytes] : found) writer.AddRecord(id, bytes.data(), uint32_t(bytes.size()));
        ASSERT_TRUE(writer.Write(SaveFileName(slot).c_str()));
    }
    // Every file of the program folder with its bytes.
    std::map<std::string, std::vector<char>> folderBytes() {
        // Keyed by file name, so two snapshots compare unequal if any file was added, removed or
        // rewritten with other bytes.
        std::map<std::string, std::vector<char>> files;
        for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
            std::ifstream file(entry.path(), std::ios::binary);
            files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file),
                                                       std::istreambuf_iterator<char>()};
        }
        return files;
    }
    // A game under way on the surface: moved, turned, hours on, heavy rain, a sentence running.
    void playABit() {
        Play().Travel().TravelToPosition("base_surface", 0);
        ASSERT_TRUE(Play().OnSurface());
        Play().Place().SetHeading(90);
        for (int step = 0; step < 5; ++step) Play().Time().TickMinute();
        Play().Time().PassHours(3);
        Play().Time().RollWeather(95);
        // The fields are in the order of SWorldState's inPrison, prisonStart and prison: jailed, a
        // start 100 minutes past the clock, and the jail's name.
        Play().Prison().SetSentence({1, Play().ClockWeather().Minutes() + 100, "base_town_jail"});
        m_driver->Frame();
    }
    // Holds what a load must bring back. The map pointer is left out of ==: the bad-save test
    // compares it on its own, and the good-load test checks the map by its name.
    struct SWorldState {
        int32_t x, y;
        uint32_t heading, minutes, roll;
        SRainWeather rain;
        uint32_t inPrison, prisonStart;
        std::string prison;
        SMap* map;
        bool operator==(const SWorldState& o) const {
            return x == o.x && y == o.y && heading == o.heading && minutes == o.minutes && roll == o.roll &&
                   rain.intensity == o.rain.intensity && rain.target == o.rain.target &&
                   rain.countdown == o.rain.countdown && rain.direction == o.rain.direction && inPrison == o.inPrison &&
                   prisonStart == o.prisonStart && prison == o.prison;
        }
    };
    SWorldState state() {
        const SStateGame& p = Play();
        return {p.Place().X(),
                p.Place().Y(),
                p.Place().Heading(),
                p.ClockWeather().Minutes(),
                p.ClockWeather().WeatherRoll(),
                p.ClockWeather().Rain(),
                p.Prison().Sentence().inPrison,
                p.Prison().Sentence().start,
                p.Prison().Sentence().name,
                p.GridWorld().CurrentMap()};
    }
};

// Everything is changed between save and load: another place, 30 hours on, a new weather roll and
// the sentence lifted. A state equal to the saved one can then only have come from the slot.
TEST_F(PlaySaveLoadTest, aSavedGameComesBackWhereItWasWithItsClockWeatherAndSentenceInFreePlay) {
    StartSampleWorld();
    playABit();
    const SWorldState saved = state();
    ASSERT_TRUE(save(1));

    Play().Travel().TravelToPosition("base_start", 0);
    Play().Time().PassHours(30);
    Play().Time().RollWeather(10);
    // Only inPrison changes. Start and name are carried over, so the comparison shows the load
    // restored that one word.
    Play().Prison().SetSentence({0, Play().Prison().Sentence().start, Play().Prison().Sentence().name});
    std::string error;
    ASSERT_TRUE(load(1, error)) << error;
    EXPECT_EQ(state(), saved);
    EXPECT_TRUE(Play().OnSurface());
    EXPECT_EQ(Play().GridWorld().CurrentMap()->Name(), std::string("base_s0202"));
    EXPECT_EQ(Play().SubMode(), SPlaySubMode::kFree);
    // A nonzero rain channel shows the ambient rain sound was started again on entering.
    EXPECT_EQ(Play().Sounds().Ambient().RainChannel() != 0, true) << "the rain sounds again";
    EXPECT_EQ(Game().Services().music.Name(), "bmus_surfaceday");
}

TEST_F(PlaySaveLoadTest, aGameSavedWhileAMessageWasOpenLoadsInFreePlayWithNothingQueued) {
    StartSampleWorld();
    Play().PlayEvents().ShowMessage("Saved while this was open", 0);
    Play().PlayEvents().QueueMessage("and this waited", 0, nullptr);
    // With a message open and another queued, the save is taken while the sub-mode is not free.
    // The load must still end in free play, with an empty queue and no child screen.
    ASSERT_NE(Play().SubMode(), SPlaySubMode::kFree);
    ASSERT_TRUE(save(1));
    std::string error;
    ASSERT_TRUE(load(1, error)) << error;
    EXPECT_EQ(Play().SubMode(), SPlaySubMode::kFree);
    EXPECT_TRUE(Play().Events().All().empty());
    EXPECT_EQ(Play().Child(), nullptr);
}

// A named case whose function damages the play screen record's bytes in place. The name also
// becomes the test's name.
struct BadWorld {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Words of the record after its tag: heading, x, y, previous x, previous y, facing, clock, roll,
// then the sky name (empty in these saves: one byte, padded to the next word) and the intensity.
void putWord(std::vector<uint8_t>& bytes, size_t word, uint32_t value) {
    // Word w fills bytes 4+4w to 7+4w, low byte first, after the four tag bytes. For example,
    // putWord(r, 1, 40) writes 40, 0, 0, 0 into bytes 8 to 11. Intensity is word 9 because the
    // empty sky name takes word 8.
    for (size_t i = 0; i < 4; ++i) bytes[4 + 4 * word + i] = uint8_t(value >> (8 * i));
}

class PlayBadSaveTest : public PlaySaveLoadTest, public ::testing::WithParamInterface<BadWorld> {};

TEST_P(PlayBadSaveTest, isRefusedWithAMessageTheSlotsStayListedAndNothingChanges) {
    StartSampleWorld();
    playABit();
    // The sky name is emptied so the record has the layout putWord's word numbers assume.
    Play().ClockWeather().SetSkyOverride("");
    ASSERT_TRUE(save(1));
    // Slot 2 holds the same game undamaged, and the last step checks that it still loads.
    ASSERT_TRUE(save(2));
    auto found = records(1);
    ASSERT_EQ(found.count(kSavePlayScreenRecord), 1u);
    GetParam().apply(found[kSavePlayScreenRecord]);
    rewrite(1, found);

    // Both snapshots are taken after the rewrite, so any difference found later comes from the
    // refused load alone.
    const SWorldState before = state();
    const auto files = folderBytes();
    std::string error;
    EXPECT_FALSE(load(1, error));
    // The message must carry the code "3004" and the damaged slot's file name.
    EXPECT_NE(error.find("3004"), std::string::npos) << error;
    EXPECT_NE(error.find("BrimvaleSave1.pdb"), std::string::npos) << error;
    EXPECT_EQ(state(), before);
    EXPECT_EQ(Play().GridWorld().CurrentMap(), before.map);
    EXPECT_TRUE(Game().GameRunning());
    EXPECT_NE(Game().SaveNames().ReadSaveSlotInfo(1), nullptr);
    EXPECT_NE(Game().SaveNames().ReadSaveSlotInfo(2), nullptr);
    // A refused load must not write to any file in the program folder.
    EXPECT_EQ(folderBytes(), files) << "no file changed";

    EXPECT_TRUE(load(2, error)) << error << ": the good slot still loads";
}

// Four records, each refused: cut short to 30 bytes, x set to 40, heading set to 400, and rain
// intensity set to 5000.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayBadSaveTest,
    ::testing::Values(BadWorld{"cutInItsWords", [](std::vector<uint8_t>& r) { r.resize(30); }},
                      BadWorld{"gridX40", [](std::vector<uint8_t>& r) { putWord(r, 1, 40); }},
                      BadWorld{"heading400", [](std::vector<uint8_t>& r) { putWord(r, 0, 400); }},
                      BadWorld{"intensity5000", [](std::vector<uint8_t>& r) { putWord(r, 9, 5000); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace play_save_load_test
