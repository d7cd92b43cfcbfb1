#pragma once
// SClockWeather: the game clock and the weather over it: the minutes since the game began, the day's
// weather roll and a script's sky, the rain and its drift, a storm's flash with its thunder, and the
// sky the view shows from them (its fog, whether its clouds drift, how far they have turned). The
// play screen decides when time passes and what follows; this keeps the state and its own rules.
#include <cstdint>
#include <string>

#include "screens/play/fog_distances.h"
#include "screens/play/rain_weather.h"

class SRandom;
class SString;
struct SWorldRecord;

class SClockWeather {
public:
    // A new game starts on the afternoon of day 1.
    static constexpr uint32_t kStartMinutes = 14 * 60 + 40;
    // A day's weather roll is one of this many, from 0.
    static constexpr int32_t kRolls = 100;

    // The clock at the start, dry with the hour's sky and no storm; the sky's look stays as drawn.
    void Reset();
    // The saved game's part: the clock, the weather roll, a script's sky and the rain.
    void SaveTo(SWorldRecord& record) const;
    void LoadFrom(const SWorldRecord& record);

    // The clock, in minutes; minute 0 is the first minute of day 1.
    uint32_t Minutes() const { return m_minutes; }
    void SetMinutes(uint32_t minutes) { m_minutes = minutes; }
    void Advance(uint32_t minutes) { m_minutes += minutes; }
    uint32_t Day() const;
    uint32_t Hour() const;
    uint32_t MinuteOfHour() const;
    bool IsDay() const;
    // Since the clock stood at `then`: minutes, whole hours, whole days; 0 when `then` lies ahead.
    uint32_t MinutesSince(uint32_t then) const;
    uint32_t HoursSince(uint32_t then) const;
    uint32_t DaysSince(uint32_t then) const;
    void FormatTime(SString& out) const;
    void FormatDayTime(SString& out) const;

    // Which of the hour's skies the weather shows: 0 to 99 by a day's roll, up to 100 by a script.
    uint32_t WeatherRoll() const { return m_weatherRoll; }
    void SetWeatherRoll(uint32_t roll) { m_weatherRoll = roll; }
    // A new day's weather from a roll, held to 0..99, with the rain it starts.
    void Roll(int32_t roll, SRandom& random);
    // A script's sky by name (empty: the hour's sky) and its roll, held to 0..100.
    void SetSky(const char* sky, int32_t roll);
    const std::string& SkyOverride() const { return m_skyOverride; }
    void SetSkyOverride(const std::string& sky) { m_skyOverride = sky; }

    const SRainWeather& Rain() const { return m_rain; }
    void SetRain(const SRainWeather& rain) { m_rain = rain; }
    int32_t RainIntensity() const { return m_rain.intensity; }
    // A new game begins dry, for the longest spell a roll gives.
    void StartDry();
    // One game minute of the rain's drift.
    void DriftRain(SRandom& random) { m_rain.Drift(random); }
    // A script's rain at that intensity (0..1000), held until its countdown runs out.
    void HoldRain(int32_t intensity, SRandom& random) { m_rain.Hold(intensity, random); }
    // The wall-clock milliseconds the rain's streaks have to move on since they last did.
    uint32_t TakeRainElapsed(uint32_t now);

    // A storm's flash shows the thunder sky; its thunder sounds at once when close, from afar as the
    // flash ends.
    enum class Thunder { kNone, kClose, kFar };
    // Heavy rain may flash at the wall-clock second `now`, at most once in a while.
    Thunder TryFlash(uint32_t now, SRandom& random);
    // The flash ends a wall-clock second after it began: true then, with whether the far thunder
    // is to sound.
    bool EndFlash(uint32_t now, bool& farThunder);
    bool Flashes() const { return m_thunder != 0; }
    void SetFlashing(bool flashing) { m_thunder = flashing ? 1 : 0; }
    bool FarThunderWaits() const { return m_farThunder != 0; }
    // The wall-clock second of the last thunder.
    uint32_t LastThunder() const { return m_lastThunder; }
    void SetLastThunder(uint32_t second) { m_lastThunder = second; }

    // The sky the view shows: its fog, and whether its clouds drift and how far they have turned.
    const SFogDistances& Fog() const { return m_fog; }
    void SetFog(const SFogDistances& fog) { m_fog = fog; }
    bool SkyDrifts() const { return m_skyDrift != 0; }
    void SetSkyDrifts(bool drifts) { m_skyDrift = drifts ? 1 : 0; }
    int32_t SkyAngle() const { return m_skyAngle; }
    // The clouds turn on by the step (16.16 degrees), round the circle.
    void TurnSky(int32_t step, int32_t circle);

private:
    uint32_t m_minutes = 0;
    std::string m_skyOverride;  // empty for the hour's sky
    uint32_t m_weatherRoll = 0;
    SRainWeather m_rain;
    uint32_t m_thunder = 0;     // a storm's flash shows the thunder sky
    uint32_t m_farThunder = 0;  // the flash's thunder sounds from afar as it ends
    uint32_t m_lastThunder = 0;
    uint32_t m_lastRainTick = 0;
    SFogDistances m_fog;  // in cells; the renderer's are 336 times these
    uint32_t m_skyDrift = 0;
    int32_t m_skyAngle = 0;  // 16.16 degrees
};
