// Eastbrook's street seen facing east: its floors are drawn from planes of their colours kept
// column by column, and each of their pixels is the one the floor pictures' own indices give.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/display.h"
#include "render/fill/fillers.h"
#include "render/fill/floor_composites.h"
#include "render/polygon_fillers.h"
#include "render/render.h"
#include "screens/play/village_play.h"
#include "support/back_buffer_pixels.h"
#include "support/direct_floors.h"
#include "support/view_probe.h"

namespace composed_floors_test {

namespace {

constexpr uint32_t kEast = 270;
constexpr uint16_t kPoison = 0xF81F;

int g_composedCalls = 0;

// The east-west composed filler, counted.
void CountedComposed(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane,
                     uint32_t fog) {
    ++g_composedCalls;
    DrawPolyComposedFloorEW(target, polygon, plane, fog);
}

// The same floor (type 1, the only kind the sample world has) drawn straight from the picture's
// indices: the plane's texture is the picture's own apart from its colours.
void FromIndices(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane, uint32_t fog) {
    SRenderTexture indices = plane;
    indices.m_colours = nullptr;
    DrawFloorDirect(1, SFloorFamily::EW, target, polygon, {&indices}, fog);
}

void Nothing(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t) {}

class ComposedFloorsTest : public VillageTest {
protected:
    // The last frame's polygons drawn again over a poisoned back buffer with these east-west
    // composed floors; answers the back buffer.
    std::vector<uint16_t> Rasterize(SPolygonFillers::OneTexture composedEastWest) {
        SPolygonFillers fillers = kPolygonFillers;
        fillers.composedFloor[SPolygonFillers::kEastWest] = composedEastWest;
        const std::span<uint16_t> pixels = BackBufferPixels(*Game().Services().display);
        std::fill(pixels.begin(), pixels.end(), kPoison);
        Game().Services().render->RasterizePolygons(fillers);
        return {pixels.begin(), pixels.end()};
    }
};

TEST_F(ComposedFloorsTest, theStreetFacingEastShowsItsFloorsFromPlanesKeptByColumns) {
    StartInTown();
    Play().Time().PassHours((12 + 24 - Play().ClockWeather().Hour()) % 24);
    Play().ScriptScreen().SetWeatherRain(0);
    Play().Time().SetSkyOverride(nullptr, 0);
    StandInTown(1, 6, kEast);
    const ViewShot shot = RedrawView(*m_driver);
    shot.Keep("composed-floors-eastbrook-east");
    EXPECT_GT(Game().PlayView().FloorComposites().Count(), 0u);

    g_composedCalls = 0;
    const std::vector<uint16_t> composed = Rasterize(CountedComposed);
    EXPECT_GT(g_composedCalls, 0);
    ASSERT_FALSE(composed.empty());
    EXPECT_EQ(Rasterize(FromIndices), composed);
    // The floors' pixels: those the composed floors cover where nothing else does.
    const std::vector<uint16_t> withoutFloors = Rasterize(Nothing);
    int floorPixels = 0;
    for (size_t i = 0; i < composed.size(); ++i) floorPixels += withoutFloors[i] == kPoison && composed[i] != kPoison;
    EXPECT_GT(floorPixels, shot.width * shot.height / 10);
}

}  // namespace

}  // namespace composed_floors_test
