// What a newcomer to the sample world is told at the moment it happens, played through the real
// play screen: the signs that mark the landmarks read out what they say, a house closed for the
// night says when it opens, and the jail says how the sentence is served.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/player/player.h"
#include "engine/files/key_actions.h"
#include "screens/play/village_play.h"
#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/sample_person_looks.h"
#include "ui/dialogs/dialog_message.h"

namespace newcomer_words_test {

namespace {

constexpr uint32_t kNorth = 0, kEast = 270;

class NewcomerWordsTest : public VillageTest {
protected:
    // The player on the section of the named position, stood on its cell (x, y) facing `heading`.
    PlayDriver& StandAt(const char* position, int x, int y, uint32_t heading) {
        PlayDriver& driver = StartSampleWorld();
        Play().Travel().TravelToPosition(position, 0);
        driver.RunUntilIdle(50);
        StandInTown(x, y, heading);
        return driver;
    }
    // The pixels of the colour on the whole screen.
    long PixelsOf(uint16_t colour) {
        const std::vector<uint16_t> screen = m_driver->Rig().Capture();
        return long(std::count(screen.begin(), screen.end(), colour));
    }
    // What the box the play screen shows says once the frames have run.
    std::string UseAhead(PlayDriver& driver) {
        SwitchTo(Play().Actions().Interact(-1, 0));
        driver.RunUntilIdle(40);
        return driver.OpenMessageText();
    }
};

struct SignCase {
    const char* name;
    const char* position;
    int x, y;
    uint32_t heading;
    const char* words;
};

class SignsReadTest : public NewcomerWordsTest, public ::testing::WithParamInterface<SignCase> {};

// A landmark's sign that said nothing when used left the newcomer with a "?" on the map and no word.
TEST_P(SignsReadTest, aUsedSignTellsWhatItSays) {
    const SignCase& sign = GetParam();
    PlayDriver& driver = StandAt(sign.position, sign.x, sign.y, sign.heading);
    EXPECT_NE(UseAhead(driver).find(sign.words), std::string::npos) << driver.OpenMessageText();
}

INSTANTIATE_TEST_SUITE_P(
    SampleWorld, SignsReadTest,
    ::testing::Values(SignCase{"scribesStall", "base_s0303townportal", 17, 5, kNorth, "Orla the scribe"},
                      SignCase{"innSign", "base_s0303townportal", 12, 14, kEast, "The Sleeping Ox"},
                      SignCase{"cellarHouse", "base_stairtop", 10, 15, kEast, "The cellar's house"}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

// The regression: the inn turned the player away for the night with no word of when it opens.
TEST_F(NewcomerWordsTest, theInnClosedForTheNightSaysWhenItOpens) {
    PlayDriver& driver = StandAt("base_s0303townportal", 12, 15, kEast);
    Play().ClockWeather().SetMinutes(23 * 60);
    EXPECT_EQ(UseAhead(driver), "It's closed in the night-time. It opens at 6:00 am.");
}

// The regression: the jail gave no word of how to get out. What it says is what frees the player:
// steps about the cell, a minute each.
TEST_F(NewcomerWordsTest, theJailSaysHowTheSentenceIsServedAndTheStepsItNamesServeIt) {
    PlayDriver& driver = StartInTown();
    Game().Player().AddCrime(20);
    Play().Prison().SendToPrison("base_s0303");
    std::string told;
    for (int box = 0; box < 10; ++box) {
        driver.RunUntilIdle(200);
        told += driver.OpenMessageText() + "\n";
        if (Play().SubMode() != SPlaySubMode::kMessage) break;
        Play().OnCommand(SDialogMessage::kOk);
    }
    EXPECT_NE(told.find("To serve your sentence, walk about the cell: each step passes a minute, and after 10 minutes "
                        "you are let out with 2 days gone."),
              std::string::npos)
        << told;
    ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303_jail");
    for (int step = 0; step < 12 && Play().Prison().IsInPrison(); ++step) {
        driver.Press(step % 2 == 0 ? kActionForward : kActionBack);
        driver.RunUntilIdle(100);
    }
    PlayOnThroughMessages(driver);
    EXPECT_FALSE(Play().Prison().IsInPrison());
    EXPECT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303");
}

// The regression: on the area map the marker of the inn's sign, which shows in the cell in front
// of it, covered the arrow of a player standing there. The arrow is drawn over every marker.
TEST_F(NewcomerWordsTest, theAreaMapDrawsThePlayersArrowOverTheMarkerOfTheSignInFront) {
    PlayDriver& driver = StartInTown();
    const uint16_t arrow = ArtColour(250, 220, 60);
    const auto arrowPixels = [&](int x, const char* shot) {
        StandInTown(x, 14, kEast);
        Play().Actions().OpenMapDialog();
        driver.Frames(2);
        driver.Rig().Shot(shot);
        const std::vector<uint16_t> screen = driver.Rig().Capture();
        const long count = std::count(screen.begin(), screen.end(), arrow);
        Play().OnCommand(SStateGame::kMapClosed);
        driver.Frames(2);
        return count;
    };
    const long plain = arrowPixels(11, "area-map-plain");
    ASSERT_GT(plain, 10) << "the arrow shows where no marker is";
    // Cell (12, 14) faces the inn's sign on the west side of (13, 14): its marker lies there.
    EXPECT_GE(arrowPixels(12, "area-map-by-the-inn-sign"), plain);
}

// The regression: Wenna's face in the conversation was a stranger's, in neither her red dress nor
// her long black hair, and Ilse's wore no shawl. Each face wears what the figure the player used
// wears, and the play screen before shows none of it.
TEST_F(NewcomerWordsTest, wennasFaceWearsHerDressAndHair) {
    PlayDriver& driver = StandAt("base_s0303townportal", 12, 17, kEast);
    ASSERT_EQ(PixelsOf(kWennaLook.clothes), 0);
    SwitchTo(Play().Actions().Interact(-1, 0));
    driver.Frames(2);
    ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kConversationScreen));
    driver.Rig().Shot("wenna-talks");
    EXPECT_GT(PixelsOf(kWennaLook.clothes), 100) << "her dress";
    EXPECT_GT(PixelsOf(kWennaLook.hair), 100) << "her long black hair";
}

TEST_F(NewcomerWordsTest, ilsesFaceWearsHerShawlAndDress) {
    PlayDriver& driver = StartInTown();
    SCreature* ilse = TownCreature("base_widow");
    ASSERT_NE(ilse, nullptr);
    ASSERT_EQ(PixelsOf(kIlseLook.headCloth), 0);
    Play().TalkAndContainers().TalkToCreature(*Play().GridWorld().CurrentMap(), *ilse);
    SwitchTo(Play().ObjectEvents().TakePendingScreen());
    driver.Frames(2);
    ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kConversationScreen));
    driver.Rig().Shot("ilse-talks");
    EXPECT_GT(PixelsOf(kIlseLook.headCloth), 100) << "her shawl";
    EXPECT_GT(PixelsOf(kIlseLook.clothes), 10) << "her plum dress";
}

}  // namespace

}  // namespace newcomer_words_test
