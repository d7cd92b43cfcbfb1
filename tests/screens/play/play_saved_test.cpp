/*
 * Checks the play screen's own save record through an in-memory archive, with no save file
 * involved. Each check saves the screen at the current save version, resets the world, and reads
 * the bytes back. Other checks damage single words of the record or shorten it, and the load must
 * then refuse and leave the reset state untouched. The rest cover the reset's start values, the
 * slot list's day-and-time text, the thumbnail taken from the last view drawn, and a new game
 * resetting the screen before sending the player to the start position.
 */
#include <gtest/gtest.h>

#include "data/player/character_choice.h"
#include "engine/base/archive.h"
#include "engine/base/string.h"
#include "engine/files/file_layer.h"
#include "game/game_data.h"
#include "render/render.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"
#include "support/step_counter.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/world_packages.h"

namespace play_saved_test {

namespace {

class PlaySavedTest : public PlayDriverTest {
protected:
    // The archive's bytes are copied out, so the record outlives the archive.
    std::vector<uint8_t> save(SStateGame& play) {
        SArchive archive;
        archive.OpenWrite();
        play.SerializeForSave(archive, SSaveNames::kSaveVersion);
        return {archive.Data(), archive.Data() + archive.GetSize()};
    }
    // Reads at the same save version used for writing. The read error's text is dropped, and only
    // the screen's accept or refuse is returned.
    bool load(SStateGame& play, const std::vector<uint8_t>& bytes) {
        SArchive archive;
        archive.OpenRead(bytes.data(), uint32_t(bytes.size()));
        SReadError fault;
        return play.SerializeForLoad(archive, SSaveNames::kSaveVersion, fault);
    }
};

// A game saved while a message box was open comes back where the player stood, in free play.
TEST_F(PlaySavedTest, theRecordKeepsPlaceHeadingAndClockAndResumesInFreePlay) {
    SStateGame& play = Start().Play();
    play.Place().SetHeading(90);
    play.Place().SetCell(12, 30);
    play.Place().SetPrevious(13, 30);
    // 3 * 1440 + 5 minutes is five minutes past midnight on the fourth day.
    play.ClockWeather().SetMinutes(3 * 1440 + 5);
    play.PlayEvents().ShowMessage("Saved while this was open", 0);
    const std::vector<uint8_t> bytes = save(play);
    // The record opens with its tag, and the tag's first byte is 'W'.
    ASSERT_EQ(bytes.front(), 'W');

    play.ResetWorld();
    ASSERT_TRUE(load(play, bytes));
    EXPECT_EQ(play.Place().Heading(), 90u);
    // The facing side is checked as well: with heading 90 it reads 3.
    EXPECT_EQ(play.Place().FacingSide(), 3u);
    EXPECT_EQ(play.Place().X(), 12);
    EXPECT_EQ(play.Place().Y(), 30);
    EXPECT_EQ(play.Place().PreviousX(), 13);
    EXPECT_EQ(play.Place().PreviousY(), 30);
    EXPECT_EQ(play.ClockWeather().Minutes(), 3u * 1440 + 5);
    EXPECT_EQ(play.SubMode(), SPlaySubMode::kFree);

    // A record without its tag starts with the heading.
    const std::vector<uint8_t> untagged(bytes.begin() + 4, bytes.end());
    play.ResetWorld();
    ASSERT_TRUE(load(play, untagged));
    EXPECT_EQ(play.Place().Y(), 30);
}

// Words of the record (after the tag): heading, x, y, previous x, previous y, facing, clock.
struct BadRecord {
    // Word is an index counted after the tag, as listed above. Value is written into that word low
    // byte first.
    const char* what;
    int word;
    uint32_t value;
};

class PlaySavedRefusalTest : public PlaySavedTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(PlaySavedRefusalTest, aRecordOutsideTheGridIsRefusedAndChangesNothing) {
    SStateGame& play = Start().Play();
    // A valid previous cell is set, so in the previous-x and previous-y cases the damaged word is
    // the only bad value.
    play.Place().SetPrevious(4, 4);
    std::vector<uint8_t> bytes = save(play);
    const BadRecord& bad = GetParam();
    for (int i = 0; i < 4; ++i) bytes[size_t(4 + 4 * bad.word + i)] = uint8_t(bad.value >> (8 * i));
    play.ResetWorld();
    // After the reset x is set to 7, so a load that wrote x before refusing would show.
    play.Place().SetCell(7, play.Place().Y());
    EXPECT_FALSE(load(play, bytes)) << bad.what;
    EXPECT_EQ(play.Place().X(), 7) << bad.what;
    // 14 * 60 + 40 = 880 is the reset's clock. It must still stand, so no word of the refused
    // record reached the clock.
    EXPECT_EQ(play.ClockWeather().Minutes(), 14u * 60 + 40) << bad.what;
}

// 0xFFFFFFFF is -1 read as a signed 32-bit word. In "previous x alone" only previous x is damaged,
// while previous y keeps its saved 4.
INSTANTIATE_TEST_SUITE_P(Cases, PlaySavedRefusalTest,
                         ::testing::Values(BadRecord{"heading 360", 0, 360}, BadRecord{"x 35", 1, 35},
                                           BadRecord{"x -1", 1, 0xFFFFFFFF}, BadRecord{"y 35", 2, 35},
                                           BadRecord{"previous x alone -1", 3, 0xFFFFFFFF},
                                           BadRecord{"previous y 40", 4, 40}));

TEST_F(PlaySavedTest, aShortRecordIsRefused) {
    SStateGame& play = Start().Play();
    std::vector<uint8_t> bytes = save(play);
    // Dropping two bytes leaves the last word incomplete.
    bytes.resize(bytes.size() - 2);
    EXPECT_FALSE(load(play, bytes));
}

// The reset gives a new game's start: day 1 in the afternoon, facing east, nothing queued, no map.
TEST_F(PlaySavedTest, theResetGivesTheStartValuesAndEmptiesTheQueues) {
    SStateGame& play = Start().Play();
    play.Place().SetHeading(0);
    play.ClockWeather().SetMinutes(99999);
    play.PlayEvents().QueueMessage("left over", 0, nullptr);
    play.Combat().Queue().Push(std::make_unique<SCombatAnim>());
    play.Travel().TravelToPosition("base_elsewhere", 0);
    play.PlayEvents().ShowMessage("open", 0);
    play.ResetWorld();
    // 270 is east, as in the golden-frame test's headings. 880 minutes is the 2:40 pm that the
    // slot list shows for a new game.
    EXPECT_EQ(play.Place().Heading(), 270u);
    EXPECT_EQ(play.ClockWeather().Minutes(), 14u * 60 + 40);
    EXPECT_EQ(play.Place().PreviousX(), -1);
    EXPECT_EQ(play.GridWorld().CurrentMap(), nullptr);
    EXPECT_EQ(play.GridWorld().Package(), nullptr);
    EXPECT_TRUE(play.Events().All().empty());
    EXPECT_EQ(play.Combat().Queue().Count(), 0u);
    EXPECT_TRUE(play.Travel().PositionTravels().empty());
    EXPECT_EQ(play.Child(), nullptr);
    EXPECT_EQ(play.SubMode(), SPlaySubMode::kFree);
}

TEST_F(PlaySavedTest, theSlotListShowsTheDayAndTheTime) {
    SStateGame& play = Start().Play();
    const std::pair<uint32_t, const char*> kCases[] = {{0, "Day 1, 12:00 am"},
                                                       {14 * 60 + 40, "Day 1, 2:40 pm"},
                                                       {1440 + 12 * 60, "Day 2, 12:00 pm"},
                                                       {2 * 1440 + 19 * 60 + 5, "Day 3, 7:05 pm"}};
    // Day is minutes / 1440 + 1, on a 12-hour clock where hour 0 shows as 12 am and hour 12 as 12
    // pm. For example, 2 * 1440 + 19 * 60 + 5 gives day 3 and 19:05, shown as 7:05 pm.
    for (auto [minutes, expected] : kCases) {
        play.ClockWeather().SetMinutes(minutes);
        SString text;
        play.FormatDayTime(text);
        EXPECT_STREQ(text.Text(), expected) << minutes;
    }
}

// The slot list shows the view the player left: the screens over the play screen have drawn over
// it on the display since.
TEST_F(PlaySavedTest, theThumbnailIsTheLastViewDrawn) {
    PlayDriver& driver = Start();
    SStateGame& play = driver.Play();
    std::array<uint16_t, kSaveThumbWidth * kSaveThumbHeight> view;
    driver.Game().Services().render->MakeViewThumbnail(view);
    // The reference must not be all zero, or a blank thumbnail would pass.
    ASSERT_NE(std::count(view.begin(), view.end(), 0), int(view.size())) << "the room is drawn";
    // Blacking out the display proves the thumbnail comes from the last view drawn, not from what
    // is on screen now.
    driver.Game().Services().display->FillRect(0, 0, driver.Rig().Width(), driver.Rig().Height(), 0);
    std::array<uint16_t, kSaveThumbWidth * kSaveThumbHeight> pixels;
    // Pre-filled with 0xFFFF, so a call that wrote nothing cannot match the reference.
    pixels.fill(0xFFFF);
    play.ViewThumbnail(pixels);
    EXPECT_EQ(pixels, view);
}

// The game's own play screen takes part in a new game: it is reset, and entering it for the new
// game sends the player to the start position the new game named.
TEST_F(PlaySavedTest, aNewGameResetsThePlayScreenAndEnteringItTravelsToTheStartPosition) {
    PlayDriver& driver = Start();
    SGameData& game = driver.Game();
    std::string error;
    // NewGame loads the packages from the file folder, so all four are written first.
    ASSERT_TRUE(WriteMusicPackage(SFileFolder(), error)) << error;
    ASSERT_TRUE(WriteSoundPackage(SFileFolder(), error)) << error;
    ASSERT_TRUE(WriteResourcePackage(SFileFolder(), error)) << error;
    ASSERT_TRUE(WriteWorldPackage(SFileFolder(), error)) << error;
    SStateGame& play = driver.Play();
    // A clock far from the start value, so the reset by NewGame is seen.
    play.ClockWeather().SetMinutes(5000);
    StepCounter loading;
    SCharacterChoice choice;
    choice.name = "Ayla";
    SReadError fault;
    ASSERT_TRUE(game.SaveNames().NewGame(loading, choice, fault)) << fault.Told();
    EXPECT_EQ(play.ClockWeather().Minutes(), 14u * 60 + 40);
    EXPECT_EQ(game.StartPosition(), "base_start");
    play.Enter(1, 0, 0, 0);
    // The only travel queued is to the start position NewGame named.
    EXPECT_EQ(play.Travel().PositionTravels(), std::vector<std::string>{"base_start"});
    // The first frame of the new game, for a person to look at.
    driver.Frames(2);
    driver.Rig().Shot("new_game_first_frame");
}

}  // namespace

}  // namespace play_saved_test
