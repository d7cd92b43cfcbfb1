/*
 * Turns the game's one count of minutes into a day number, an hour, a minute and am or pm, and
 * writes them as twelve-hour clock text. Each part is worked out from the same count on its own,
 * so no state is shared and the functions can be called in any order.
 */
#include "screens/play/game_clock.h"

#include "data/rules/day_hours.h"
#include "engine/base/minutes_per_day.h"
#include "engine/base/string.h"

namespace {

constexpr uint32_t kDayHours = 16;
constexpr uint32_t kNoonHour = 12;

// Hours 0 and 12 both give 12, and every other hour gives its remainder: hour 19 gives 7, hour 0
// gives 12.
uint32_t twelveHour(uint32_t hour) { return hour % kNoonHour == 0 ? kNoonHour : hour % kNoonHour; }

}  // namespace

// Days count from 1, so minute 0 is day 1, and a full day's minutes later is day 2.
uint32_t ClockDay(uint32_t minutes) { return minutes / kMinutesPerDay + 1; }
uint32_t ClockHour(uint32_t minutes) { return minutes % kMinutesPerDay / 60; }
uint32_t ClockMinuteOfHour(uint32_t minutes) { return minutes % 60; }
const char* ClockAmPm(uint32_t minutes) { return ClockHour(minutes) < kNoonHour ? "am" : "pm"; }
// Unsigned, the hours before 6:00 wrap round to large numbers and fall out with the evening's.
bool IsDayHour(uint32_t hour) { return hour - kFirstDayHour < kDayHours; }

void FormatClockTime(SString& out, uint32_t minutes) {
    out.Format("%u:%02u %s", twelveHour(ClockHour(minutes)), ClockMinuteOfHour(minutes), ClockAmPm(minutes));
}

void FormatClockDayTime(SString& out, uint32_t minutes) {
    out.Format("Day %u, %u:%02u %s", ClockDay(minutes), twelveHour(ClockHour(minutes)), ClockMinuteOfHour(minutes),
               ClockAmPm(minutes));
}
