// The clock, passing time and the weather, through the play driver on the sample world.
#include <gtest/gtest.h>

#include <set>

#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/world/sky_table.h"
#include "engine/audio/sound_names.h"
#include "engine/base/string.h"
#include "platform/headless/headless.h"
#include "screens/play/play_script_screen.h"
#include "screens/play/sample_world_play.h"

namespace play_time_test {

namespace {

constexpr uint32_t kHour = 60;
// A game day is 1440 minutes, and the clock's minute count runs on across days.
constexpr uint32_t kDay = 24 * kHour;
constexpr int64_t kWallClock = 1'700'000'000;

class PlayTimeTest : public SampleWorldPlayTest {
protected:
    // The picture slots of the sample skies whose names begin so.
    std::set<uint16_t> skySlots(const char* prefix, std::initializer_list<const char*> names) {
        // Looks up each sky as the prefix plus a suffix, such as "bres_sky-day" plus "cloud", and
        // collects the picture slots. The day, dusk and night sets then each cover every weather
        // variant.
        std::set<uint16_t> slots;
        for (const char* name : names) {
            SSkyView view;
            EXPECT_TRUE(Game().Tables().skyTable.Get((std::string(prefix) + name).c_str(), view)) << prefix << name;
            slots.insert(uint16_t(view.pictureSlot));
        }
        return slots;
    }
    // This is the picture slot the play view currently uses for its sky.
    uint16_t skyShown() { return Game().PlayView().m_skyPicture; }
    void toSurface() {
        Play().Travel().TravelToPosition("base_surface", 0);
        ASSERT_NE(Play().GridWorld().CurrentMap(), nullptr);
        ASSERT_TRUE(Play().OnSurface());
    }
    // Counts the thunder claps and flashes over `seconds` wall-clock seconds, `minutes` game
    // minutes a second, and answers the seconds at which thunder came.
    std::vector<int64_t> thunderOver(int seconds, int minutes) {
        // Each outer step sets the wall clock one second later. Each inner step runs one weather
        // update. A change of the last-thunder mark counts as thunder and records that second.
        std::vector<int64_t> times;
        for (int second = 0; second < seconds; ++second) {
            platform::headless::SetLocalTime(kWallClock + second);
            for (int minute = 0; minute < minutes; ++minute) {
                const uint32_t before = Play().ClockWeather().LastThunder();
                Play().Time().UpdateWeather(false);
                if (Play().ClockWeather().LastThunder() != before) times.push_back(second);
            }
        }
        return times;
    }
};

TEST_F(PlayTimeTest, theClockFormatsItsTimeAndDayAsTheMapDialogAndTheSlotListShowThem) {
    StartSampleWorld();
    struct Row {
        uint32_t minutes;
        const char* time;
        const char* dayTime;
    };
    // Day numbers start at 1. For example, 2 × 1440 + 19 × 60 + 5 is day 3, 19:05, shown as 7:05
    // pm. Both minute 0 and minute 720 print hour 12.
    const Row kRows[] = {{0, "12:00 am", "Day 1, 12:00 am"},
                         {59, "12:59 am", "Day 1, 12:59 am"},
                         {720, "12:00 pm", "Day 1, 12:00 pm"},
                         {780, "1:00 pm", "Day 1, 1:00 pm"},
                         {880, "2:40 pm", "Day 1, 2:40 pm"},
                         {kDay - 1, "11:59 pm", "Day 1, 11:59 pm"},
                         {2 * kDay + 19 * kHour + 5, "7:05 pm", "Day 3, 7:05 pm"}};
    for (const Row& row : kRows) {
        Play().ClockWeather().SetMinutes(row.minutes);
        SString time, dayTime;
        Play().ClockWeather().FormatTime(time);
        Play().FormatDayTime(dayTime);
        EXPECT_STREQ(time.Text(), row.time) << row.minutes;
        EXPECT_STREQ(dayTime.Text(), row.dayTime) << row.minutes;
    }
}

TEST_F(PlayTimeTest, dayRunsFromSixUntilTenAtNightAndTheSpansSinceCountNothingBackwards) {
    StartSampleWorld();
    const std::pair<uint32_t, bool> kHours[] = {
        {5 * kHour + 59, false}, {6 * kHour, true}, {21 * kHour + 59, true}, {22 * kHour, false}, {0, false}};
    for (auto [minutes, day] : kHours) {
        // Adding a day checks the hours on day 2, so IsDay is seen to depend on the hour within
        // the day only. Day lasts from minute 360 through 1319.
        Play().ClockWeather().SetMinutes(kDay + minutes);
        EXPECT_EQ(Play().ClockWeather().IsDay(), day) << minutes;
        EXPECT_EQ(!Play().ClockWeather().IsDay(), !day) << minutes;
    }
    // The minute count 3 × 1440 + 90 = 4410 gives day 4 at hour 1, minute 30.
    Play().ClockWeather().SetMinutes(3 * kDay + 90);
    EXPECT_EQ(Play().ClockWeather().Day(), 4u);
    EXPECT_EQ(Play().ClockWeather().Hour(), 1u);
    EXPECT_EQ(Play().ClockWeather().MinuteOfHour(), 30u);

    // The spans since a time, as the clock and the scripts see them; a time ahead gives 0.
    struct Span {
        uint32_t then, minutes, hours, days;
    };
    // The clock now stands at 4410. From 1440 the span is 2970 minutes, which floors to 49 hours
    // and 2 days. From 0 it is 4410 minutes, giving 73 hours and 3 days. A later time gives 0
    // rather than wrapping.
    for (const Span& span : {Span{3 * kDay, 90, 1, 0}, Span{kDay, 2 * kDay + 90, 49, 2}, Span{kDay - 1, 2971, 49, 2},
                             Span{0, 3 * kDay + 90, 73, 3}, Span{3 * kDay + 90, 0, 0, 0}, Span{3 * kDay + 91, 0, 0, 0},
                             Span{5 * kDay, 0, 0, 0}}) {
        SCOPED_TRACE(span.then);
        const SClockWeather& clock = Play().ClockWeather();
        EXPECT_EQ(clock.MinutesSince(span.then), span.minutes);
        EXPECT_EQ(clock.HoursSince(span.then), span.hours);
        EXPECT_EQ(clock.DaysSince(span.then), span.days);
        const SScriptPlayScreen& scripts = Play().ScriptScreen();
        EXPECT_EQ(scripts.MinutesSince(span.then), span.minutes);
        EXPECT_EQ(scripts.HoursSince(span.then), span.hours);
        EXPECT_EQ(scripts.DaysSince(span.then), span.days);
    }
}

TEST_F(PlayTimeTest, eachTickIsOneMinuteWithItsWeatherAndANewDayClearsTheMarksOnce) {
    StartSampleWorld();
    SPlacedObject* door = Play().GridWorld().CurrentMap()->FindObject(1);
    ASSERT_NE(door, nullptr);
    // Minute 1438 ticks to 1439, still the same day, and then to 1440, midnight, which clears the
    // restocked mark.
    Play().ClockWeather().SetMinutes(kDay - 2);
    door->flags |= SPlacedObject::kRestocked;
    Play().Time().TickMinute();
    EXPECT_EQ(Play().ClockWeather().Minutes(), kDay - 1);
    EXPECT_NE(door->flags & SPlacedObject::kRestocked, 0) << "the same day";
    Play().Time().TickMinute();
    EXPECT_EQ(door->flags & SPlacedObject::kRestocked, 0) << "midnight";

    struct Span {
        uint32_t from, hours;
        bool cleared;
    };
    // The rows are: 10:00 plus 2 hours stays within the day; 23:00 plus 2 hours crosses one
    // midnight; 23:00 plus 48 hours crosses two, and the mark is still simply cleared.
    const Span kSpans[] = {{10 * kHour, 2, false}, {23 * kHour, 2, true}, {23 * kHour, 48, true}};
    for (const Span& span : kSpans) {
        Play().ClockWeather().SetMinutes(span.from);
        door->flags |= SPlacedObject::kRestocked;
        Play().Time().PassHours(span.hours);
        EXPECT_EQ(Play().ClockWeather().Minutes(), span.from + span.hours * kHour);
        EXPECT_EQ((door->flags & SPlacedObject::kRestocked) == 0, span.cleared) << span.from << "+" << span.hours;
    }
    Play().ClockWeather().SetMinutes(10 * kHour);
    // 600 + 1 day + 2 hours + 3 minutes = 600 + 1440 + 120 + 3 = 2163, which is kDay + 12 hours +
    // 3.
    Play().Time().PassTime(1, 2, 3);
    EXPECT_EQ(Play().ClockWeather().Minutes(), kDay + 12 * kHour + 3);
}

TEST_F(PlayTimeTest, passingHoursOverSixOrTenAtNightChangesTheSkyOnTheSameDayAndOtherHoursLeaveIt) {
    StartSampleWorld();
    toSurface();
    const std::set<uint16_t> day = skySlots("bres_sky-day", {"", "cloud", "rain"});
    const std::set<uint16_t> dusk = skySlots("bres_sky-dusk", {"", "cloud", "rain"});
    const std::set<uint16_t> night = skySlots("bres_sky-night", {"", "cloud", "rain"});
    Play().ClockWeather().SetMinutes(2 * kDay + 4 * kHour);
    // A full sky update fixes the 4 am night sky as the starting point.
    Play().Time().UpdateSkyAndFog(true);
    ASSERT_TRUE(night.count(skyShown())) << "4 am";
    // Two hours from 4 am crosses 6 am, so the sky changes within the same day to dusk or day.
    Play().Time().PassHours(2);
    const uint16_t dawn = skyShown();
    EXPECT_TRUE(dusk.count(dawn) || day.count(dawn)) << "dawn at 6 am";
    // Neither a new day nor night: the sky is left as it was.
    Play().ClockWeather().SetMinutes(2 * kDay + 10 * kHour);
    Play().Time().PassHours(2);
    EXPECT_EQ(skyShown(), dawn) << "noon";
    Play().ClockWeather().SetMinutes(2 * kDay + 21 * kHour);
    Play().Time().PassHours(1);
    EXPECT_TRUE(night.count(skyShown())) << "10 pm";
}

TEST_F(PlayTimeTest, aRollAboveSeventyStartsRainWhichTheRendererAndTheLoopFollow) {
    StartSampleWorld();
    toSurface();
    // A roll of 70 stays dry, 71 gives 275, 99 gives 975, and 0 ends the rain. Both raining rows
    // match 25 × (roll − 60).
    const std::pair<int32_t, int32_t> kRolls[] = {{70, 0}, {71, 275}, {99, 975}, {0, 0}};
    for (auto [roll, intensity] : kRolls) {
        Play().Time().RollWeather(roll);
        EXPECT_EQ(int32_t(Play().ClockWeather().WeatherRoll()), roll);
        EXPECT_EQ(Play().ClockWeather().RainIntensity(), intensity) << roll;
        EXPECT_EQ(Play().Sounds().Ambient().RainChannel() != 0, intensity != 0) << roll;
    }
    // A script speaks of rain in tenths.
    Play().ScriptScreen().SetWeatherRain(40);
    EXPECT_EQ(Play().ClockWeather().RainIntensity(), 400);
    EXPECT_EQ(Play().ScriptScreen().WeatherRain(), 40);
    // The 250 here is the roll, held to 100; the sky name goes in as the script's sky.
    Play().ScriptScreen().SetWeatherCloud("bres_sky-thunder", 250);
    EXPECT_EQ(int32_t(Play().ClockWeather().WeatherRoll()), 100) << "a script's roll is held to 0..100";
}

TEST_F(PlayTimeTest, thunderComesOnlyInHeavyRainAtMostOnceInTenSecondsAndNeverUnderground) {
    StartSampleWorld();
    toSurface();
    // A roll of 99 gives intensity 975, heavy rain.
    Play().Time().RollWeather(99);
    // Sixty seconds at thirty updates a second. Every gap between thunders must then exceed ten
    // seconds.
    const std::vector<int64_t> times = thunderOver(60, 30);
    ASSERT_GE(times.size(), 2u) << "heavy rain thunders";
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 10) << i;
    EXPECT_FALSE(LinesOf(kThunderCloseSound).empty() && LinesOf(kThunderFarSound).empty());

    // Just below heavy, for as long as it holds there.
    SRainWeather belowHeavy;
    belowHeavy.intensity = 499;
    // The dry-spell countdown keeps the rain at 499 for the whole run. The last-thunder mark is
    // reset so the ten-second wait cannot be what keeps it quiet.
    belowHeavy.countdown = SRainWeather::kDrySpell;
    Play().ClockWeather().SetRain(belowHeavy);
    Play().ClockWeather().SetLastThunder(0);
    EXPECT_TRUE(thunderOver(60, 30).empty());

    Play().Time().RollWeather(99);
    Play().Travel().TravelToPosition("base_cave", 0);
    ASSERT_FALSE(Play().OnSurface());
    Play().ClockWeather().SetLastThunder(0);
    // Heavy rain is rolled again, but underground no thunder comes and no flash is left showing.
    EXPECT_TRUE(thunderOver(60, 30).empty());
    EXPECT_FALSE(Play().ClockWeather().Flashes());
}

TEST_F(PlayTimeTest, theFlashShowsTheThunderSkyUntilTheNextSecondAndAFarThunderSoundsAsItEnds) {
    PlayDriver& driver = StartSampleWorld();
    toSurface();
    SSkyView thunderSky;
    ASSERT_TRUE(Game().Tables().skyTable.Get("bres_sky-thunder", thunderSky));
    Play().Time().RollWeather(99);
    Sounds().Clear();
    // The clock steps eleven seconds at a time so the ten-second wait never holds thunder back.
    // The loop gives up after 1000 tries.
    for (int64_t second = 0; !Play().ClockWeather().Flashes() && second < 1000; ++second) {
        platform::headless::SetLocalTime(kWallClock + second * 11);
        Play().Time().UpdateWeather(false);
    }
    ASSERT_TRUE(Play().ClockWeather().Flashes());
    EXPECT_EQ(skyShown(), thunderSky.pictureSlot);
    // A thunder either sounds its close clap at once or waits, and sounds far when the flash ends.
    // The expected counts follow from which way it went.
    const bool far = Play().ClockWeather().FarThunderWaits();
    EXPECT_EQ(LinesOf(kThunderCloseSound).size(), far ? 0u : 1u);
    driver.Frame();
    EXPECT_TRUE(Play().ClockWeather().Flashes()) << "the same second";
    // Setting the clock one second past the thunder makes the next frame end the flash and bring
    // the hour's sky back.
    platform::headless::SetLocalTime(int64_t(Play().ClockWeather().LastThunder()) + 1);
    driver.Frame();
    EXPECT_FALSE(Play().ClockWeather().Flashes());
    EXPECT_NE(skyShown(), thunderSky.pictureSlot);
    EXPECT_EQ(LinesOf(kThunderFarSound).size(), far ? 1u : 0u);
}

}  // namespace

}  // namespace play_time_test
