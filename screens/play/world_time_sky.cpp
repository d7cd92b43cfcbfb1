// Sky, fog and view distance: chosen again whenever the map, the hour, the weather or a script's
// sky changes.
#include <algorithm>

#include "data/map_objects/draw_records.h"
#include "data/maps/map.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/render.h"
#include "screens/play/clock_weather.h"
#include "screens/play/grid_world.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_time.h"

namespace {

constexpr const char* kThunderSky = "bres_sky-thunder";

void setDistances(SViewDescriptor& view, const SFogDistances& fog) {
    view.m_fogDistance = fog.fogStart * SRender::kUnitsPerCell;
    view.m_farDistance = fog.viewDistance * SRender::kUnitsPerCell;
}

}  // namespace

void SWorldTime::UpdateSkyAndFog(bool refresh) {
    if (m_gridWorld.CurrentMap() == nullptr) return;
    SViewDescriptor& view = m_screen.Game().PlayView();
    const bool surface = m_gridWorld.CurrentMap()->IsSurface();
    if (surface) {
        // A storm's sky first, then a script's; a script's sky the table does not know is dropped
        // for good, so the hour's sky shows from then on.
        SSkyView sky;
        const SSkyTable& skies = m_screen.Game().Tables().skyTable;
        SClockWeather& weather = m_clockWeather;
        const bool thunderSky = weather.Flashes() && skies.Get(kThunderSky, sky);
        if (!thunderSky && !weather.SkyOverride().empty() && !skies.Get(weather.SkyOverride().c_str(), sky))
            weather.SetSkyOverride("");
        if (!thunderSky && weather.SkyOverride().empty())
            skies.PickForHour(int(m_clockWeather.Hour()), int(weather.WeatherRoll()), sky);
        weather.SetSkyDrifts(sky.cloudScroll != 0);
        weather.SetFog(SurfaceFog(sky.visibility, m_clockWeather.IsDay()));
        view.m_fogColour = sky.fogColour;
        view.m_flags |= SViewDescriptor::kSky | SViewDescriptor::kRain;
        view.m_skyPicture = uint16_t(sky.pictureSlot);
        view.m_skyPalette = 0;
    } else {
        // Below ground the sky's place is the ceiling's.
        m_clockWeather.SetSkyDrifts(false);
        m_clockWeather.SetFog(UndergroundFog(m_gridWorld.CurrentMap()->ViewDistance()));
        view.m_fogColour = m_gridWorld.CurrentMap()->FogColour();
        view.m_flags &= uint16_t(~(SViewDescriptor::kSky | SViewDescriptor::kRain));
        view.m_skyPicture = FirstPicture(m_gridWorld.CurrentMap()->CeilingType());
        view.m_skyPalette = PaletteSlot(m_gridWorld.CurrentMap()->CeilingPalette());
    }
    setDistances(view, m_clockWeather.Fog());
    SRender* render = m_screen.Game().Services().render.get();
    if (render != nullptr) {
        render->UpdateProjection();
        if (surface && m_screen.Game().Services().random)
            render->SetRainCount(m_clockWeather.RainIntensity(), rainColour(), *m_screen.Game().Services().random);
    }
    m_view.MarkStale();
    if (!refresh) return;
    // Persons go home for the night; by day, and always below ground, they stand where they belong.
    const bool night = surface && !m_clockWeather.IsDay();
    m_persons.RemoveFromGrid(night);
    if (!night) m_persons.RestorePlaces();
    m_gridWorld.RenumberGrid();
}
