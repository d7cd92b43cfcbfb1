// The sounds of the world through the play driver on the sample world, as the recording sound
// output writes them down: the objects' loops by distance and layer, the rain's loop, the
// ambient voices, the music of the place and the fight counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "engine/audio/sound_names.h"
#include "platform/headless/headless.h"
#include "screens/play/sample_world_play.h"
#include "support/sound_log.h"
#include "tools/sampledata/sample_ambient_places.h"

namespace play_sound_test {

namespace {

constexpr int64_t kWallClock = 1'700'000'000;

class PlaySoundTest : public SampleWorldPlayTest {
protected:
    // Lists each ambient loop as its name and volume, in the order the ambient sounds keep them,
    // so a test can compare the whole set at once.
    std::vector<std::pair<std::string, int>> loops() {
        std::vector<std::pair<std::string, int>> found;
        for (const SAmbientSounds::SLoop& loop : Play().Sounds().Ambient().Loops())
            found.emplace_back(loop.sound->name, loop.volume);
        return found;
    }
    // Counts the logged lines for one sound. Each started loop writes one line, so the count is
    // the number of channels the sound took.
    int channelsOf(const std::string& name) { return int(LinesOf(name).size()); }
};

// Each row places one fountain at the player's cell plus (dx, dy), and the rows trace the volumes.
// On layer one it plays at 5 in the player's cell, 4 one cell away and 2 at two cells. Layer two
// is one quieter, 4 in the player's cell and 2 at two cells away. Rows that would fall below 1,
// such as (5, 4) nine cells away, are held at 1.
TEST_F(PlaySoundTest, aLoopIsQuieterWithDistanceAndOnTheSecondLayerButNeverSilent) {
    StartSampleWorld();
    struct Row {
        int dx, dy, layer, volume;
    };
    const Row kRows[] = {{0, 0, 1, 5}, {0, 0, 2, 4}, {1, 0, 1, 4}, {0, -2, 2, 2},
                         {4, 0, 1, 1}, {5, 4, 1, 1}, {9, 0, 2, 1}, {-6, -7, 2, 1}};
    for (const Row& row : kRows) {
        // Each row starts with no loops and an empty log. Without this, an equal loop left from an
        // earlier row could share its channel and write no line, and the row's single expected
        // line would be missing.
        Play().Sounds().StopAll(false);
        Sounds().Clear();
        const int x = Play().Place().X() + row.dx, y = Play().Place().Y() + row.dy;
        if (row.layer == 1)
            Play().Sounds().PlayLayerOneAmbient("bsnd_fountain", x, y);
        else
            Play().Sounds().PlayLayerTwoAmbient("bsnd_fountain", x, y);
        EXPECT_EQ(Sounds().Lines(), std::vector<std::string>{"bsnd_fountain " + std::to_string(row.volume) + " looped"})
            << row.dx << "," << row.dy << " layer " << row.layer;
    }
    // The last row's loop is still playing, so the count stays at 1 only if the unknown name adds
    // no loop of its own.
    Play().Sounds().PlayLayerOneAmbient("bsnd_nosuchsound", Play().Place().X(), Play().Place().Y());
    EXPECT_EQ(Play().Sounds().Ambient().Loops().size(), 1u) << "an unknown sound plays nothing";
}

TEST_F(PlaySoundTest, equalSoundsAtEqualVolumeShareOneChannel) {
    StartSampleWorld();
    Play().Sounds().StopAll(false);
    Sounds().Clear();
    const int x = Play().Place().X(), y = Play().Place().Y();
    // All three fountains are two cells away by rows plus columns, including (-1, +1), so each
    // would play at 3 and they share one channel.
    Play().Sounds().PlayLayerOneAmbient("bsnd_fountain", x + 2, y);
    Play().Sounds().PlayLayerOneAmbient("bsnd_fountain", x, y - 2);
    Play().Sounds().PlayLayerOneAmbient("bsnd_fountain", x - 1, y + 1);
    EXPECT_EQ(channelsOf("bsnd_fountain"), 1) << "three fountains two cells away";
    // At three cells this fountain plays at 2, a different volume, so it takes a new loop. The
    // drip beside it has the same volume but is a different sound, so it also gets its own loop.
    Play().Sounds().PlayLayerOneAmbient("bsnd_fountain", x + 3, y);
    Play().Sounds().PlayLayerOneAmbient("bsnd_drip", x + 3, y);
    EXPECT_EQ(loops(),
              (std::vector<std::pair<std::string, int>>{{"bsnd_fountain", 3}, {"bsnd_fountain", 2}, {"bsnd_drip", 2}}));
    std::vector<std::string> stops;
    for (const SAmbientSounds::SLoop& loop : Play().Sounds().Ambient().Loops()) {
        EXPECT_GT(loop.channel, 0) << "a handle is never 0 or -1";
        stops.push_back("stop " + std::to_string(loop.channel));
    }
    // The log is cleared before StopAll, so it then holds only the stop lines, one per loop in the
    // order the loops are listed.
    Sounds().Clear();
    Play().Sounds().StopAll(false);
    EXPECT_TRUE(Play().Sounds().Ambient().Loops().empty());
    EXPECT_EQ(Sounds().Lines(), stops);
}

TEST_F(PlaySoundTest, theSurfaceHasItsFountainAndBirdsByDayAndTheCaveItsDripsAndEachItsMusic) {
    PlayDriver& driver = StartSampleWorld();
    EXPECT_EQ(Game().Services().music.Name(), "bmus_dungeon") << "the cellar";
    // Pins the headless wall clock so the birds' ten-second wait is measured from a known second.
    platform::headless::SetLocalTime(kWallClock);
    Play().Travel().TravelToPosition("base_surface", 0);
    ASSERT_TRUE(Play().OnSurface());
    ASSERT_TRUE(Play().ClockWeather().IsDay());
    EXPECT_EQ(Game().Services().music.Name(), "bmus_surfaceday");
    // The fountain stands two cells from the position: 10 - 2, five less on the first layer.
    EXPECT_EQ(loops(), (std::vector<std::pair<std::string, int>>{{"bsnd_fountain", 3}}));

    // The birds sing at once, then not again within 10 wall-clock seconds.
    Sounds().Clear();
    // The birds are logged at volume 6 as a one-shot line with no "looped", unlike the fountain.
    driver.Frames(3);
    EXPECT_EQ(LinesOf("bsnd_birds"), std::vector<std::string>{"bsnd_birds 6"});
    platform::headless::SetLocalTime(kWallClock + 10);
    driver.Frames(3);
    EXPECT_EQ(LinesOf("bsnd_birds").size(), 1u);
    platform::headless::SetLocalTime(kWallClock + 11);
    driver.Frames(3);
    EXPECT_EQ(LinesOf("bsnd_birds").size(), 2u);
    // A clock set back does not silence them for the time it went back.
    platform::headless::SetLocalTime(kWallClock - 3600);
    driver.Frames(3);
    platform::headless::SetLocalTime(kWallClock - 3600 + 11);
    driver.Frames(3);
    EXPECT_EQ(LinesOf("bsnd_birds").size(), 3u);

    // The birds keep quiet at night; the night has its own music.
    Play().ClockWeather().SetMinutes(23 * 60);
    // Changing the minutes alone does not switch the music; the area refresh picks the night
    // piece.
    Play().Sounds().RefreshArea();
    EXPECT_EQ(Game().Services().music.Name(), "bmus_surfacenight");
    Sounds().Clear();
    // This is a hundred seconds past the last song, far beyond the wait, so only the night keeps
    // the birds quiet.
    platform::headless::SetLocalTime(kWallClock + 100);
    driver.Frames(3);
    EXPECT_TRUE(LinesOf("bsnd_birds").empty());

    Play().Travel().TravelToPosition(kCavePosition, 0);
    ASSERT_FALSE(Play().OnSurface());
    EXPECT_EQ(Game().Services().music.Name(), "bmus_dungeon");
    // The cave plays two drip loops at 3 and 2, and the fountain left on the surface is not
    // started again.
    EXPECT_EQ(loops(), (std::vector<std::pair<std::string, int>>{{"bsnd_drip", 3}, {"bsnd_drip", 2}}))
        << "two drips, two and three cells away";
    EXPECT_TRUE(LinesOf("bsnd_fountain").empty());
}

TEST_F(PlaySoundTest, aCreatureOfTheLastMonsterTurnMuttersNowAndThenUntilItIsGone) {
    PlayDriver& driver = StartSampleWorld();
    platform::headless::SetLocalTime(kWallClock);
    SMap& cellar = *Play().GridWorld().CurrentMap();
    SCreature* goblin = cellar.FindCreature(1);
    ASSERT_NE(goblin, nullptr);
    // Asking for a pass lets the next frames run a monster turn, which puts the goblin among the
    // creatures of the last turn.
    Play().MonsterTurns().RequestPass();
    driver.Frames(3);
    // Distance here is rows plus columns, and the mutter is logged at 10 minus it. For example,
    // three cells away gives volume 7.
    const int distance = std::abs(Play().Place().X() - goblin->x) + std::abs(Play().Place().Y() - goblin->y);
    ASSERT_LT(distance, 10) << "near enough to be heard above the softest";
    const std::string mutter = std::string(kGoblinVoiceSound) + " " + std::to_string(10 - distance);
    EXPECT_EQ(LinesOf(kGoblinVoiceSound), std::vector<std::string>{mutter}) << "louder the nearer it stands";

    // Not again within 10 wall-clock seconds, though its turn is long over.
    platform::headless::SetLocalTime(kWallClock + 10);
    driver.Frames(3);
    EXPECT_EQ(LinesOf(kGoblinVoiceSound).size(), 1u);
    platform::headless::SetLocalTime(kWallClock + 11);
    driver.Frames(3);
    EXPECT_EQ(LinesOf(kGoblinVoiceSound), (std::vector<std::string>{mutter, mutter}));

    // Taken off the grid, it says nothing more.
    Play().RemoveCreatureFromCell(cellar, *goblin);
    // Thirty seconds is well past the wait, so the silence comes from the goblin being off the
    // grid.
    platform::headless::SetLocalTime(kWallClock + 30);
    driver.Frames(3);
    EXPECT_EQ(LinesOf(kGoblinVoiceSound).size(), 2u);
}

TEST_F(PlaySoundTest, aLoopStillHeardAfterAStepGoesOnAndOnlyTheOnesLeftBehindStop) {
    StartSampleWorld();
    Play().Travel().TravelToPosition("base_surface", 0);
    ASSERT_EQ(loops().size(), 1u);
    // Remembers the handle so the test can check that a refresh without moving keeps the very same
    // channel.
    const int channel = Play().Sounds().Ambient().Loops().front().channel;
    Sounds().Clear();
    Play().Sounds().RefreshArea();
    EXPECT_TRUE(Sounds().Lines().empty()) << "nothing stopped or started again";
    EXPECT_EQ(Play().Sounds().Ambient().Loops().front().channel, channel);
    // One step south puts the fountain three cells away, which means volume 2. The new loop is
    // started first and the old channel stopped after, as the expected order shows.
    Play().Place().SetCell(Play().Place().X(), Play().Place().Y() + 1);  // a step further from the fountain
    Play().Sounds().RefreshArea();
    EXPECT_EQ(Sounds().Lines(),
              (std::vector<std::string>{"bsnd_fountain 2 looped", "stop " + std::to_string(channel)}));
}

TEST_F(PlaySoundTest, theRainLoopTurnsHeavyOnceAtFiveHundredAndStopsUnderground) {
    StartSampleWorld();
    Play().Travel().TravelToPosition("base_surface", 0);
    Sounds().Clear();
    // 499 starts the light loop and a drop to 450 changes nothing. Reaching 500 stops it and
    // starts the heavy loop, and higher values keep the heavy one. Intensity 0 stops whatever
    // plays.
    const std::pair<int32_t, std::vector<std::string>> kSteps[] = {
        {499, {SoundLog::LoopedLine(kRainSound, 10)}},
        {450, {}},
        {500, {"stop", SoundLog::LoopedLine(kHeavyRainSound, 10)}},
        {501, {}},
        {975, {}},
        {0, {"stop"}},
    };
    for (const auto& [intensity, expected] : kSteps) {
        Sounds().Clear();
        SRainWeather rain = Play().ClockWeather().Rain();
        rain.intensity = intensity;
        Play().ClockWeather().SetRain(rain);
        Play().Sounds().UpdateRainSound();
        std::vector<std::string> lines = Sounds().Lines();
        // Stop lines carry channel handles that vary from run to run, so they are cut down to
        // "stop" before comparing.
        for (std::string& line : lines)
            if (line.rfind("stop ", 0) == 0) line = "stop";
        EXPECT_EQ(lines, expected) << intensity;
    }
    // The script speaks in tenths, so 80 becomes intensity 800, which is heavy rain.
    Play().ScriptScreen().SetWeatherRain(80);
    ASSERT_TRUE(Play().Sounds().Ambient().HeavyRain());
    const int channel = Play().Sounds().Ambient().RainChannel();
    ASSERT_GT(channel, 0);
    Sounds().Clear();
    // Going underground stops the rain channel, and its stop is the first line logged, while the
    // weather itself goes on.
    Play().Travel().TravelToPosition(kCavePosition, 0);
    EXPECT_EQ(Play().ClockWeather().RainIntensity(), 800) << "it still rains up there";
    EXPECT_EQ(Play().Sounds().Ambient().RainChannel(), 0);
    EXPECT_EQ(Sounds().Lines().front(), "stop " + std::to_string(channel));
    EXPECT_TRUE(LinesOf(kRainSound).empty() && LinesOf(kHeavyRainSound).empty());
}

TEST_F(PlaySoundTest, rainGrowingMinuteByMinuteSwitchesToTheHeavyLoopOnceAsItPassesFiveHundred) {
    StartSampleWorld();
    Play().Travel().TravelToPosition("base_surface", 0);
    Play().ClockWeather().SetRain({490, 530, 0, 1});
    Sounds().Clear();
    // Thirty minute ticks carry the rain from below 500 to at least 510. It must start the light
    // loop once, switch to heavy once and stop exactly one channel.
    for (int minute = 0; minute < 30; ++minute) Play().Time().TickMinute();
    EXPECT_GE(Play().ClockWeather().RainIntensity(), 510);
    EXPECT_EQ(LinesOf(kRainSound), std::vector<std::string>{SoundLog::LoopedLine(kRainSound, 10)});
    EXPECT_EQ(LinesOf(kHeavyRainSound), std::vector<std::string>{SoundLog::LoopedLine(kHeavyRainSound, 10)});
    EXPECT_EQ(LinesOf("stop").size(), 1u);
}

TEST_F(PlaySoundTest, theMusicResumesAfterAPauseAndStartsAgainAfterAStop) {
    StartSampleWorld();
    SGameMusic& music = Game().Services().music;
    Play().Sounds().UpdateMusic();
    const int channel = music.Channel();
    ASSERT_GT(channel, 0) << "the dungeon's piece plays";
    // Stopping with true pauses the music rather than freeing its channel, so the next update can
    // resume it.
    Play().Sounds().StopAll(true);
    EXPECT_TRUE(music.Paused());
    Play().Sounds().UpdateMusic();
    EXPECT_FALSE(music.Paused());
    EXPECT_EQ(music.Channel(), channel) << "the same piece goes on where it was";
    // A full stop frees the channel on the speaker, so the next update must open a new one.
    Play().Sounds().StopMusic();
    EXPECT_FALSE(Game().Services().sound->Speaker()->FindChannel(channel));
    Play().Sounds().UpdateMusic();
    EXPECT_EQ(music.Name(), "bmus_dungeon");
    EXPECT_NE(music.Channel(), channel) << "started again from its beginning";
    EXPECT_TRUE(Game().Services().sound->Speaker()->FindChannel(music.Channel()));
}

TEST_F(PlaySoundTest, aHostileCreatureBesideThePlayerBringsFightMusicForFourMonsterTurnsAfterIt) {
    PlayDriver& driver = StartSampleWorld();
    // A monster turn as the frame begins it when one is asked for.
    const auto monsterTurn = [&] {
        Play().MonsterTurns().RequestPass();
        driver.Frame();
    };
    SMap& cellar = *Play().GridWorld().CurrentMap();
    SCreature* goblin = cellar.FindCreature(1);
    ASSERT_NE(goblin, nullptr);
    // Aggression alone is not enough: at three cells the area refresh counts no fight turns.
    goblin->MakeAggressive();
    Play().Sounds().RefreshArea();
    EXPECT_EQ(Play().MonsterTurns().FightTurns(), 0u) << "three cells away it is no threat yet";
    Play().RemoveCreatureFromCell(cellar, *goblin);
    // Puts the goblin one cell north of the player, which is close enough for the refresh to set
    // four fight turns and the fight music.
    ASSERT_TRUE(Play().GridWorld().PlaceCreatureNear(cellar, *goblin, Play().Place().X(), Play().Place().Y() - 1));
    Play().Sounds().RefreshArea();
    EXPECT_EQ(Play().MonsterTurns().FightTurns(), 4u);
    EXPECT_EQ(Game().Services().music.Name(), "bmus_fight");

    // With the goblin gone nothing renews the count, so each monster turn takes one off. The
    // dungeon piece returns on the turn the count reaches 0.
    Play().RemoveCreatureFromCell(cellar, *goblin);
    for (uint32_t turn = 1; turn <= 4; ++turn) {
        monsterTurn();
        EXPECT_EQ(Play().MonsterTurns().FightTurns(), 4 - turn) << turn;
        EXPECT_EQ(Game().Services().music.Name(), turn < 4 ? "bmus_fight" : "bmus_dungeon") << turn;
    }
    // One more turn at 0 leaves the count at 0 rather than wrapping the unsigned value.
    monsterTurn();
    EXPECT_EQ(Play().MonsterTurns().FightTurns(), 0u);
}

}  // namespace

}  // namespace play_sound_test
