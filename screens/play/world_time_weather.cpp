// The weather: a new roll each day (and after time passed at once), the rain's drift a minute at a
// time, the thunder of heavy rain on the surface with its flash, and what scripts set of it.
#include <algorithm>

#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "engine/base/random.h"
#include "engine/files/unix_time.h"
#include "game/game_data.h"
#include "render/render.h"
#include "screens/play/clock_weather.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/world_sounds.h"
#include "screens/play/world_time.h"

namespace {

// Scripts speak of rain 0..100, tenths of the intensity.
constexpr int32_t kScriptRainScale = SRainWeather::kMost / 100;
constexpr int32_t kMostScriptRain = 100;
// The rain's colour by day and by night.
constexpr uint16_t kDayRain = 0xA534;
constexpr uint16_t kNightRain = 0x6B4D;

}  // namespace

void SWorldTime::UpdateWeather(bool newRoll) {
    SRandom* random = m_screen.Game().Services().random.get();
    if (random == nullptr) return;
    if (newRoll) {
        RollWeather(random->Next(SClockWeather::kRolls));
        return;
    }
    m_clockWeather.DriftRain(*random);
    if (m_screen.OnSurface()) {
        thunder(GetUnixTime());
    } else if (m_clockWeather.Flashes()) {
        // Below ground no flash shows.
        m_clockWeather.SetFlashing(false);
        UpdateSkyAndFog(false);
    }
    ApplyRain(m_clockWeather.RainIntensity() == 0);
    m_sounds.UpdateRainSound();
}

void SWorldTime::RollWeather(int32_t roll) {
    if (m_screen.Game().Services().random == nullptr) return;
    m_clockWeather.Roll(roll, *m_screen.Game().Services().random);
    ApplyRain(m_clockWeather.RainIntensity() == 0);
    m_sounds.UpdateRainSound();
}

void SWorldTime::thunder(uint32_t now) {
    const SClockWeather::Thunder flash = m_clockWeather.TryFlash(now, *m_screen.Game().Services().random);
    if (flash == SClockWeather::Thunder::kNone) return;
    if (flash == SClockWeather::Thunder::kClose) m_screen.PlaySound(kThunderCloseSound, kLoudestVolume);
    UpdateSkyAndFog(false);
}

void SWorldTime::PlayPendingThunder() {
    bool farThunder = false;
    if (!m_clockWeather.Flashes() || !m_clockWeather.EndFlash(GetUnixTime(), farThunder)) return;
    if (farThunder) m_screen.PlaySound(kThunderFarSound, kLoudestVolume);
    UpdateSkyAndFog(false);
}

void SWorldTime::ApplyRain(bool reset) {
    SRender* render = m_screen.Game().Services().render.get();
    SRandom* random = m_screen.Game().Services().random.get();
    if (render == nullptr || random == nullptr) return;
    if (reset)
        render->ResetRain(m_clockWeather.RainIntensity(), rainColour(), *random);
    else
        render->SetRainCount(m_clockWeather.RainIntensity(), rainColour(), *random);
}

void SWorldTime::SetSkyOverride(const char* sky, int32_t roll) {
    m_clockWeather.SetSky(sky, roll);
    UpdateSkyAndFog(true);
}

int32_t SWorldTime::ScriptRain() const { return m_clockWeather.RainIntensity() / kScriptRainScale; }

// A script's rain holds where it is set until its countdown runs out, then drifts as any rain.
void SWorldTime::SetScriptRain(int32_t rain) {
    if (m_screen.Game().Services().random == nullptr) return;
    m_clockWeather.HoldRain(std::clamp(rain, 0, kMostScriptRain) * kScriptRainScale,
                            *m_screen.Game().Services().random);
    ApplyRain(m_clockWeather.RainIntensity() == 0);
    m_sounds.UpdateRainSound();
}

uint16_t SWorldTime::rainColour() const { return m_clockWeather.IsDay() ? kDayRain : kNightRain; }
