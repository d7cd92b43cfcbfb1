#include "render/fill/floor_composites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floor_fixture.h"

namespace floor_composites_test {

namespace {

using namespace fill_test;

constexpr uint32_t kGreyFog = 0x0200C008;  // 0x8410 spread

// A floor's decoded textures, overlays and masks of random bits, `rows` texels tall.
struct SFloorPictures {
    SFloorPictures(int format, int rows)
        : a(format, 256, rows, 1),
          b(format, 256, rows, 2),
          c(format, 256, rows, 3),
          overlay(format, 256, rows, 4, true),
          mask1(RandomMask(rows, 5)),
          mask2(RandomMask(rows, 6)) {}

    static std::unique_ptr<STestTexture> RandomMask(int rows, unsigned seed) {
        std::mt19937 random(seed);
        std::vector<uint8_t> bits(std::max<size_t>(floor_texels::kMaskBytes, size_t(rows + 1) / 2 * 16));
        for (uint8_t& byte : bits) byte = uint8_t(random());
        return MakeMask(bits);
    }

    // What a floor of the type reads, decoded or by its indices; B of type 4 and C of type 5 are
    // the overlay.
    SFloorInputs Inputs(int type, bool decoded) const {
        auto of = [decoded](const SModelTexture& texture) { return decoded ? &texture.Decoded() : &texture.Texture(); };
        SFloorInputs inputs{of(a), of(b), of(c), Of(mask1), Of(mask2)};
        if (type == 4) inputs.b = of(overlay);
        if (type == 5) inputs.c = of(overlay);
        return inputs;
    }

    SModelTexture a, b, c, overlay;
    std::unique_ptr<STestTexture> mask1, mask2;
};

// The layers of a floor type from its inputs, as the dispatcher sets them for composing.
SFloorLayers LayersOf(int type, const SFloorInputs& in) {
    const bool readsB = type >= 2, readsC = type == 3 || type == 5;
    const bool readsMask1 = type == 2 || type == 3 || type == 5, readsMask2 = type == 3;
    SFloorLayers layers;
    EXPECT_TRUE(SetFloorLayers(layers, *in.a, readsB ? in.b : nullptr, readsC ? in.c : nullptr,
                               readsMask1 ? in.mask1 : nullptr, readsMask2 ? in.mask2 : nullptr));
    return layers;
}

using SComposedFiller = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t);
constexpr SComposedFiller kComposedFillers[] = {DrawPolyComposedFloorNS, DrawPolyComposedFloorEW,
                                                DrawPolyComposedFloorFree};

// A composed plane with A's size, in the layout its family reads.
struct SComposed {
    SComposed(int type, SFloorFamily family, const SFloorInputs& decoded)
        : colours(ComposeFloor(type, LayersOf(type, decoded),
                               family == SFloorFamily::EW ? SPlaneLayout::Columns : SPlaneLayout::Rows)),
          plane(*decoded.a) {
        plane.m_colours = colours.data();
    }
    std::vector<uint16_t> colours;
    SRenderTexture plane;
};

std::string Where(int type, SFloorFamily family, int format, int rows, bool fog) {
    return "type " + std::to_string(type) + " " + FamilyName(family) + " format " + std::to_string(format) + ", " +
           std::to_string(rows) + " rows" + (fog ? ", fogged" : ", clear");
}

// Random polygons reaching past the surface and the textures, clear and fogged: a floor drawn from
// its composed colours by the type-1 spans shows every pixel as its own type's filler does, from
// the pictures' indices and from their decoded colours, in every family, format and height (a
// plane kept column by column is as long as A is tall).
TEST(FloorCompositesTest, aComposedFloorDrawsEveryPixelAsItsTypesFiller) {
    constexpr int kSide = 32;
    const std::vector<SPoints> polygons = RandomPolygons(12, kSide, 31);
    for (int rows : {32, 300}) {
        for (int format = 0; format <= 2; ++format) {
            const SFloorPictures pictures(format, rows);
            std::mt19937 random(9);
            std::uniform_int_distribution<int32_t> u(-1000, 4096 + 1000), v(-1000, rows * 16 + 1000);
            for (int type = 1; type <= 5; ++type) {
                const SFloorInputs decoded = pictures.Inputs(type, true), indices = pictures.Inputs(type, false);
                for (SFloorFamily family : kFamilies) {
                    const SComposed composed(type, family, decoded);
                    const SComposedFiller composedFiller = kComposedFillers[int(family)];
                    for (bool fog : {false, true}) {
                        for (const SPoints& points : polygons) {
                            SPolygonData data;
                            data.vertices = points;
                            for (size_t i = 0; i < points.size(); ++i) {
                                data.uvs.push_back({u(random), v(random)});
                                data.shades.push_back(uint16_t(fog ? random() % 128 : 128 + random() % 64));
                            }
                            const SFloorFiller filler = FloorFiller(type, family);
                            const std::vector<uint16_t> expected =
                                RenderFloor(filler, data, decoded, kSide, kSide, 0, kGreyFog);
                            ASSERT_EQ(RenderFloor(filler, data, indices, kSide, kSide, 0, kGreyFog), expected)
                                << Where(type, family, format, rows, fog);
                            STestSurface surface(kSide, kSide, 0, kBackground);
                            composedFiller(surface.Target(), data.Polygon(), composed.plane, kGreyFog);
                            ASSERT_TRUE(surface.GuardsIntact());
                            ASSERT_EQ(surface.Pixels(), expected) << Where(type, family, format, rows, fog);
                        }
                    }
                }
            }
        }
    }
}

// Whole quads at one texel per pixel and closer, where spans are drawn from lines of colours.
TEST(FloorCompositesTest, nearFloorsDrawnFromLinesOfColoursAgree) {
    const SFloorPictures pictures(1, 64);
    for (int type = 1; type <= 5; ++type) {
        const SFloorInputs decoded = pictures.Inputs(type, true);
        for (SFloorFamily family : kFamilies) {
            const SComposed composed(type, family, decoded);
            const bool turned = family == SFloorFamily::EW;
            for (int32_t texels : {64, 16}) {
                for (uint16_t shade : {uint16_t(128), uint16_t(60)}) {
                    const SPolygonData quad = FloorRectangle(0, 0, turned ? 64 : 128, turned ? 128 : 64, 0, 0,
                                                             texels * 32, texels * 16, turned, shade);
                    const int width = turned ? 64 : 128, height = turned ? 128 : 64;
                    const std::vector<uint16_t> expected =
                        RenderFloor(FloorFiller(type, family), quad, decoded, width, height, 0, kGreyFog);
                    STestSurface surface(width, height, 0, kBackground);
                    kComposedFillers[int(family)](surface.Target(), quad.Polygon(), composed.plane, kGreyFog);
                    EXPECT_EQ(surface.Pixels(), expected)
                        << Where(type, family, 1, 64, shade < 128) << ", " << texels << " texels";
                }
            }
        }
    }
}

// A plane with no colours, or not 256 wide, draws nothing.
TEST(FloorCompositesTest, aPlaneWithoutColoursOrNot256WideDrawsNothing) {
    const SModelTexture a(0, 256, 16);
    SRenderTexture noColours = a.Texture();
    SRenderTexture narrow = a.Decoded();
    narrow.m_width = 128;
    const SPolygonData quad = FloorRectangle(0, 0, 8, 8, 0, 0, 128, 128, false);
    for (const SRenderTexture* plane : {&noColours, &narrow}) {
        for (SComposedFiller filler : kComposedFillers) {
            STestSurface surface(8, 8, 0, kBackground);
            filler(surface.Target(), quad.Polygon(), *plane, kGreyFog);
            EXPECT_EQ(surface.Pixels(), std::vector<uint16_t>(64, kBackground));
        }
    }
}

class FloorCompositesCacheTest : public ::testing::Test {
protected:
    static SFloorCompositeKey Key(int type, uint64_t first, SPlaneLayout layout = SPlaneLayout::Rows) {
        SFloorCompositeKey key{type, layout};
        for (int i = 0; i < SFloorCompositeKey::kSources; ++i) key.m_serials[i] = first + uint64_t(i);
        return key;
    }

    const SFloorPictures pictures{0, 16};
    const SFloorLayers layers = LayersOf(3, pictures.Inputs(3, true));
    SFloorComposites composites;
};

// A floor is composed once and then found; another state of any of its pictures (another serial)
// or another layout is composed anew, and keeps its own colours.
TEST_F(FloorCompositesCacheTest, aPlaneIsKeptUntilOneOfItsPicturesChanges) {
    const uint16_t* plane = composites.Find(Key(3, 10), layers);
    ASSERT_NE(plane, nullptr);
    const std::vector<uint16_t> expected = ComposeFloor(3, layers, SPlaneLayout::Rows);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), plane));
    EXPECT_EQ(composites.Find(Key(3, 10), layers), plane);
    EXPECT_EQ(composites.Count(), 1u);
    for (int source = 0; source < SFloorCompositeKey::kSources; ++source) {
        SFloorCompositeKey changed = Key(3, 10);
        changed.m_serials[source] = 99;
        EXPECT_NE(composites.Find(changed, layers), plane) << "source " << source;
    }
    EXPECT_NE(composites.Find(Key(3, 10, SPlaneLayout::Columns), layers), plane);
    EXPECT_EQ(composites.Count(), 7u);
    EXPECT_EQ(composites.Find(Key(3, 10), layers), plane);
}

// A picture the type reads that no decoded copy names, or layers that read indices, give no plane;
// a serial the type does not read may be anything.
TEST_F(FloorCompositesCacheTest, aPictureWithoutADecodedCopyIsNotComposed) {
    SFloorCompositeKey noMask2 = Key(3, 10);
    noMask2.m_serials[4] = 0;
    EXPECT_EQ(composites.Find(noMask2, layers), nullptr);
    EXPECT_NE(composites.Find(noMask2 = Key(2, 10), layers), nullptr);
    noMask2.m_serials[2] = noMask2.m_serials[4] = 0;
    EXPECT_NE(composites.Find(noMask2, layers), nullptr);
    EXPECT_EQ(composites.Find(Key(0, 10), layers), nullptr);
    EXPECT_EQ(composites.Find(Key(6, 10), layers), nullptr);
    const SFloorLayers indices = LayersOf(3, pictures.Inputs(3, false));
    EXPECT_EQ(composites.Find(Key(3, 20), indices), nullptr);
}

// Many floors keep at most kMaxBytes of planes; the one used longest ago goes first.
TEST_F(FloorCompositesCacheTest, theKeptPlanesStayWithinTheirBound) {
    const SFloorPictures tall(0, 2048);  // 1 MiB a plane
    const SFloorLayers tallLayers = LayersOf(2, tall.Inputs(2, true));
    const size_t planeBytes = 256 * 2048 * sizeof(uint16_t);
    const size_t fit = SFloorComposites::kMaxBytes / planeBytes;
    const uint16_t* first = composites.Find(Key(2, 1000), tallLayers);
    for (uint64_t i = 1; i < 2 * fit; ++i) {
        ASSERT_NE(composites.Find(Key(2, 1000 + 10 * i), tallLayers), nullptr);
        EXPECT_EQ(composites.Find(Key(2, 1000), tallLayers), first) << "kept while used";
        EXPECT_LE(composites.Count(), fit);
        EXPECT_LE(composites.Bytes(), SFloorComposites::kMaxBytes + 4096);
    }
    EXPECT_EQ(composites.Count(), fit);
}

}  // namespace

}  // namespace floor_composites_test
