/*
 * Keeps the game clock as a count of minutes, with the weather laid over it, and derives the day,
 * hour and minute from that count through the clock helpers. A day's roll picks the sky and starts
 * the rain, and a script may set its own sky instead. Heavy rain drives the storm: TryFlash opens
 * a flash at one wall-clock second, and EndFlash closes it at a later second and reports whether
 * far thunder is due.
 */
#include "screens/play/clock_weather.h"

#include <algorithm>

#include "engine/base/minutes_per_day.h"
#include "engine/base/random.h"
#include "screens/play/game_clock.h"
#include "screens/play/wall_clock.h"
#include "screens/play/world_record.h"

namespace {

// A script's roll may reach 100, one past the top day roll of kRolls - 1.
constexpr int32_t kMostScriptRoll = 100;
// Thunder comes at most once in this many wall-clock seconds, on a roll above 80; a second roll of
// 50 or less brings it close, with its clap at once, else it rolls in from afar as the flash ends.
constexpr uint32_t kThunderPauseSeconds = 10;
constexpr int32_t kThunderAbove = 80;
constexpr int32_t kCloseAtMost = 50;

}  // namespace

// Fog, sky drift, sky angle and the rain tick keep their current values.
void SClockWeather::Reset() {
    m_minutes = kStartMinutes;
    m_rain = {};
    m_skyOverride.clear();
    m_weatherRoll = 0;
    m_thunder = m_farThunder = m_lastThunder = 0;
}

// Thunder, fog, sky drift, sky angle and the rain tick are not written, so a loaded game keeps
// whatever the running one had.
void SClockWeather::SaveTo(SWorldRecord& record) const {
    record.minutes = m_minutes;
    record.weatherRoll = m_weatherRoll;
    record.skyOverride = m_skyOverride;
    record.rainIntensity = m_rain.intensity;
    record.rainTarget = m_rain.target;
    record.rainCountdown = m_rain.countdown;
    record.rainDirection = m_rain.direction;
}

void SClockWeather::LoadFrom(const SWorldRecord& record) {
    m_minutes = record.minutes;
    m_weatherRoll = record.weatherRoll;
    m_skyOverride = record.skyOverride;
    m_rain.intensity = record.rainIntensity;
    m_rain.target = record.rainTarget;
    m_rain.countdown = record.rainCountdown;
    m_rain.direction = record.rainDirection;
}

uint32_t SClockWeather::Day() const { return ClockDay(m_minutes); }
uint32_t SClockWeather::Hour() const { return ClockHour(m_minutes); }
uint32_t SClockWeather::MinuteOfHour() const { return ClockMinuteOfHour(m_minutes); }
bool SClockWeather::IsDay() const { return IsDayHour(Hour()); }
// The values are unsigned, so a `then` that lies ahead is caught first: at minute 500, a `then` of
// 600 gives 0 rather than a wrapped count.
uint32_t SClockWeather::MinutesSince(uint32_t then) const { return then > m_minutes ? 0 : m_minutes - then; }
uint32_t SClockWeather::HoursSince(uint32_t then) const { return MinutesSince(then) / kMinutesPerHour; }
uint32_t SClockWeather::DaysSince(uint32_t then) const { return MinutesSince(then) / kMinutesPerDay; }
void SClockWeather::FormatTime(SString& out) const { FormatClockTime(out, m_minutes); }
void SClockWeather::FormatDayTime(SString& out) const { FormatClockDayTime(out, m_minutes); }

void SClockWeather::Roll(int32_t roll, SRandom& random) {
    // A roll of -5 is held to 0 and a roll of 140 to 99, and the rain then rolls from the held
    // value.
    m_weatherRoll = uint32_t(std::clamp(roll, 0, kRolls - 1));
    m_rain.Roll(int32_t(m_weatherRoll), random);
}

void SClockWeather::SetSky(const char* sky, int32_t roll) {
    m_skyOverride = sky ? sky : "";
    m_weatherRoll = uint32_t(std::clamp(roll, 0, kMostScriptRoll));
}

void SClockWeather::StartDry() {
    m_rain = {};
    m_rain.countdown = SRainWeather::kDrySpell;
}

uint32_t SClockWeather::TakeRainElapsed(uint32_t now) {
    // The difference is unsigned, so a tick counter that wraps past zero still gives the true gap.
    const uint32_t elapsed = now - m_lastRainTick;
    m_lastRainTick = now;
    return elapsed;
}

SClockWeather::Thunder SClockWeather::TryFlash(uint32_t now, SRandom& random) {
    if (m_rain.intensity < SRainWeather::kHeavy) return Thunder::kNone;
    if (SecondsSince(m_lastThunder, now) <= kThunderPauseSeconds) return Thunder::kNone;
    if (random.Next(100) <= kThunderAbove) return Thunder::kNone;
    m_farThunder = random.Next(100) > kCloseAtMost;
    m_lastThunder = now;
    m_thunder = 1;
    return m_farThunder != 0 ? Thunder::kFar : Thunder::kClose;
}

bool SClockWeather::EndFlash(uint32_t now, bool& farThunder) {
    // With no flash running, or still within the second it began, there is nothing to end.
    if (m_thunder == 0 || SecondsSince(m_lastThunder, now) == 0) return false;
    farThunder = m_farThunder != 0;
    m_farThunder = 0;
    m_thunder = 0;
    return true;
}

void SClockWeather::TurnSky(int32_t step, int32_t circle) {
    // The angle wraps by one circle only: with a circle of 360, an angle of 5 and a step of 10
    // give 355.
    m_skyAngle -= step;
    if (m_skyAngle < 0) m_skyAngle += circle;
}
