#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/draw/decoded_picture.h"
#include "fill_fixture.h"

namespace decoded_reading_test {

namespace {

using namespace fill_test;

// A picture of random texels as the game holds it: its record, and a decoded copy made by the
// same code the view uses, for the filler's use.
class SDecodedTestPicture {
public:
    SDecodedTestPicture(int format, int width, int height, SDecodedUse use, std::mt19937& random) {
        const SPictureContent content = RandomKeyedContent(format, width, height, random);
        m_texture = std::make_unique<STestTexture>(format, width, height, content.indices, content.colours);
        m_picture = std::make_unique<STestPicture>(format, width, height, content.indices, content.colours);
        m_decoded.Update(*m_picture, SColourSource::OwnTable, use);
        m_withColours = m_texture->Texture();
        UseDecodedColours(m_withColours, m_decoded);
    }

    const SRenderTexture& Indices() const { return m_texture->Texture(); }
    const SRenderTexture& WithColours() const { return m_withColours; }

private:
    std::unique_ptr<STestTexture> m_texture;
    std::unique_ptr<STestPicture> m_picture;
    SDecodedPicture m_decoded;
    SRenderTexture m_withColours;
};

using SOneTexture = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t);

struct SFiller {
    const char* name;
    SOneTexture draw;           // null: the wall overlay, over a second picture
    bool affine;                // drawn at one depth
    bool floorTexture = false;  // 256 texels wide
    SDecodedUse use = SDecodedUse::Any;
};

// Every filler that reads decoded colours where the picture has them draws from them exactly what it
// draws from the indices: opaque and keyed, in clear air, in fog and in fog that changes across the
// polygon, in every orientation. The pictures are large enough that fogged spans also read through
// shaded tables. Keyed upright quads do so from the copy the game makes for them too, whose entries
// lie column by column with index 0 and block 0 left out.
TEST(DecodedReadingTest, decodedColoursDrawWhatTheIndicesDraw) {
    constexpr int kSide = 48;
    const SFiller fillers[] = {
        {"wall", DrawPolyWall, false},
        {"side face", DrawPolySideFace, false},
        {"type 14", DrawPolyType14, false},
        {"type 13", DrawPolyType13, true},
        {"type 14 upright", DrawPolyType14, false, false, SDecodedUse::UprightQuads},
        {"type 13 upright", DrawPolyType13, true, false, SDecodedUse::UprightQuads},
        {"sky", DrawPolySky, true},
        {"billboard", DrawPolyBillboard, true},
        {"wall overlay", nullptr, false},
        {"object face", DrawPolyType10, false, true},
    };
    std::mt19937 random(3);
    for (const SFiller& filler : fillers) {
        for (int format = 0; format <= 2; ++format) {
            const int width = filler.floorTexture ? 256 : int(2 * (8 + random() % 40));
            const SDecodedTestPicture picture(format, width, 2 * (8 + random() % 40), filler.use, random);
            const SDecodedTestPicture overlay(format, picture.Indices().m_width, picture.Indices().m_height, filler.use,
                                              random);
            for (const SPoints& points : RandomPolygons(12, kSide, random())) {
                SPolygonData polygon;
                polygon.vertices = points;
                for (SRenderVertex& vertex : polygon.vertices) vertex.z = filler.affine ? 1024 : vertex.z;
                const int shading = int(random() % 3);
                for (size_t i = 0; i < points.size(); ++i) {
                    polygon.uvs.push_back({int32_t(random() % 2000) - 200, int32_t(random() % 2000) - 200});
                    polygon.shades.push_back(uint16_t(shading == 0 ? 255 : shading == 1 ? 70 : random() % 200));
                }
                const uint32_t fog = 0x0200C008;
                auto render = [&](const SDecodedTestPicture& a, bool colours, int orientation) {
                    STestSurface surface(kSide, kSide, orientation, kBackground);
                    const SRenderTexture& texture = colours ? a.WithColours() : a.Indices();
                    if (filler.draw) {
                        filler.draw(surface.Target(), polygon.Polygon(), texture, fog);
                    } else {
                        DrawPolyWallOverlay(surface.Target(), polygon.Polygon(), texture,
                                            colours ? overlay.WithColours() : overlay.Indices(), fog);
                    }
                    EXPECT_TRUE(surface.GuardsIntact());
                    return surface.Pixels();
                };
                for (int orientation = 0; orientation < 3; ++orientation) {
                    ASSERT_EQ(render(picture, true, orientation), render(picture, false, orientation))
                        << filler.name << ", format " << format << ", shading " << shading << ", orientation "
                        << orientation;
                }
            }
        }
    }
}

}  // namespace

}  // namespace decoded_reading_test
