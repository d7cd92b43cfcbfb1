#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fill_fixture.h"
#include "render/fill/fog_blend.h"
#include "support/direct_floors.h"

namespace shaded_palette_test {

namespace {

using namespace fill_test;

constexpr int kSide = 64;
constexpr uint32_t kGreyFog = 0x0200C008;   // 0x8410 spread
constexpr uint32_t kWhiteFog = 0x07E0F81F;  // 0xFFFF spread
constexpr uint16_t kFullShade = 255;

// A picture of few colours, a quarter of them the key colour, so that a polygon over the surface
// asks for far more pixels than its table has colours and fogged spans read shaded tables.
std::unique_ptr<STestTexture> FewColours(int format, int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    const int colours = format == 0 ? 32 : 64;
    const int entries = format == 0 ? width * height : width * height / 4;
    std::vector<uint32_t> indices(static_cast<size_t>(entries));
    for (uint32_t& index : indices) index = random() % uint32_t(format == 0 ? colours : colours / 4);
    std::vector<uint16_t> table(static_cast<size_t>(colours));
    for (uint16_t& colour : table) {
        colour = random() % 4 == 0 ? SPicture::kTransparent : uint16_t(random());
        if (colour == kBackground) colour = 0x1234;
    }
    return std::make_unique<STestTexture>(format, width, height, indices, table);
}

using SDraw = std::function<void(const SRasterTarget&, const SFillPolygon&, uint32_t fog)>;

struct SCase {
    std::string name;
    SDraw draw;
    bool keyed = false;  // pixels may keep the background
};

// Every filler whose fog factor holds along a span (a side face's does at one shade), each with its
// own pictures.
std::vector<SCase> Cases(int format) {
    auto picture = std::shared_ptr<STestTexture>(FewColours(format, 64, 64, 3));
    auto floorA = std::shared_ptr<STestTexture>(FewColours(format, 256, 64, 5));
    auto floorB = std::shared_ptr<STestTexture>(FewColours(format, 256, 64, 7));
    auto floorC = std::shared_ptr<STestTexture>(FewColours(format, 256, 64, 9));
    auto mask1 = std::shared_ptr<STestTexture>(FewColours(0, 16, 128, 11));
    auto mask2 = std::shared_ptr<STestTexture>(FewColours(0, 16, 128, 13));
    auto one = [picture](auto filler) {
        return [=](const SRasterTarget& t, const SFillPolygon& p, uint32_t fog) { filler(t, p, *picture, fog); };
    };
    auto floor1 = [=](auto filler) {
        return [=](const SRasterTarget& t, const SFillPolygon& p, uint32_t fog) { filler(t, p, *floorA, fog); };
    };
    // The floors the game composes, drawn straight from their textures.
    auto direct = [=](int type, SFloorFamily family) {
        return [=](const SRasterTarget& t, const SFillPolygon& p, uint32_t fog) {
            DrawFloorDirect(
                type, family, t, p,
                {&floorA->Texture(), &floorB->Texture(), &floorC->Texture(), &mask1->Texture(), &mask2->Texture()},
                fog);
        };
    };
    return {
        {"wall", one(DrawPolyWall)},
        {"wall overlay", [=](const SRasterTarget& t, const SFillPolygon& p,
                             uint32_t fog) { DrawPolyWallOverlay(t, p, *picture, *picture, fog); }},
        {"side face", one(DrawPolySideFace)},
        {"sky", one(DrawPolySky)},
        {"billboard", one(DrawPolyBillboard), true},
        {"type 13", one(DrawPolyType13), true},
        {"type 14", one(DrawPolyType14), true},
        {"object face", floor1(DrawPolyType10)},
        {"floor 1", floor1(DrawPolyFloor1NS)},
        {"floor 1 east-west", direct(1, SFloorFamily::EW)},
        {"floor 1 free", floor1(DrawPolyFloor1Free)},
        {"floor 2", direct(2, SFloorFamily::NS)},
        {"floor 3", direct(3, SFloorFamily::Free)},
        {"floor 4", direct(4, SFloorFamily::EW)},
        {"floor 5", direct(5, SFloorFamily::NS)},
    };
}

// The whole surface, reading the first 64 x 64 texels of any picture, at one shade.
std::vector<uint16_t> Render(const SCase& c, uint16_t shade, uint32_t fog) {
    const SPolygonData data =
        Rectangle(0, 0, 16 * kSide, 16 * kSide, {SRenderUv{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, shade);
    STestSurface surface(kSide, kSide, 0, kBackground);
    c.draw(surface.Target(), data.Polygon(), fog);
    EXPECT_TRUE(surface.GuardsIntact());
    return surface.Pixels();
}

// Fogged, every filler draws exactly the pixels it draws at full factor, each blended on its own,
// whether a span blends its pixels or reads a shaded table; the key colour keeps its pixel even
// where fog would whiten every colour.
TEST(ShadedPaletteTest, foggedPixelsAreThePlainOnesBlended) {
    struct SFog {
        uint32_t fog;
        uint16_t shade;
    };
    for (int format : {0, 1, 2}) {
        for (const SCase& c : Cases(format)) {
            const std::vector<uint16_t> plain = Render(c, kFullShade, kGreyFog);
            for (const SFog f : {SFog{kGreyFog, 64}, SFog{kGreyFog, 8}, SFog{kWhiteFog, 0}, SFog{kWhiteFog, 100}}) {
                const uint32_t factor = fog::FactorOfShade8(f.shade * 8);
                const std::vector<uint16_t> fogged = Render(c, f.shade, f.fog);
                size_t wrong = 0, drawn = 0;
                for (size_t i = 0; i < plain.size(); ++i) {
                    const bool left = c.keyed && plain[i] == kBackground;
                    drawn += !left;
                    wrong += fogged[i] != (left ? kBackground : Blend(plain[i], f.fog, factor));
                }
                EXPECT_EQ(wrong, 0u) << c.name << ", format " << format << ", shade " << f.shade;
                EXPECT_GT(drawn, plain.size() / 2) << c.name;
            }
        }
    }
}

}  // namespace

}  // namespace shaded_palette_test
