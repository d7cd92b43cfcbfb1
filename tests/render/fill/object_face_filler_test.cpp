#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "floor_fixture.h"
#include "render/fill/object_face_sampler.h"
#include "render/fill/span_functions.h"

namespace object_face_filler_test {

namespace {

using namespace fill_test;

const SFloorFiller kFace = FloorFiller(10, SFloorFamily::Free);

// At one depth the start, middle and end samples lie on a line, so the fit has no second
// difference and steps linearly from the start sample. The fit takes the end sample (the last
// pixel's centre) to lie at t = n, one pixel further, so a face of one texel per pixel steps 255/256
// texel per pixel from half a texel: pixel (x, y) shows column (0.5 + 255x / 256) and row first + y,
// also on rows beyond 256, whose coefficients pass 32 bits.
TEST(ObjectFaceFillerTest, faceAtOneDepthShowsTheExactLinearTexels) {
    for (int format = 0; format <= 2; ++format) {
        const SModelTexture texture(format, 256, 512);
        for (int firstRow : {0, 300, 496}) {
            const SPolygonData face =
                FloorRectangle(0, 0, 256, 16, 0, firstRow * 16, 4096, (firstRow + 16) * 16, false);
            for (int orientation = 0; orientation <= 3; ++orientation) {
                // Orientation 3 stands for orientation 0 reading the decoded colours.
                const SRenderTexture& read = orientation == 3 ? texture.Decoded() : texture.Texture();
                const std::vector<uint16_t> pixels = RenderFloor(kFace, face, {&read}, 256, 16, orientation % 3);
                for (int y = 0; y < 16; ++y) {
                    for (int x = 0; x < 256; ++x) {
                        ASSERT_EQ(pixels[size_t(y * 256 + x)], texture.At((128 + 255 * x) / 256, firstRow + y))
                            << "format " << format << " first row " << firstRow << " orientation " << orientation
                            << " pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

// A span of one pixel shows the start sample: u 0 to 10 texels over the pixel gives column 5 at its
// centre.
TEST(ObjectFaceFillerTest, onePixelSpanDrawsTheStartTexel) {
    const SModelTexture texture(0, 256, 16);
    const SPolygonData face = FloorRectangle(3, 0, 4, 4, 0, 0, 160, 64, false);
    const std::vector<uint16_t> pixels = RenderFloor(kFace, face, {&texture.Texture()}, 6, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(pixels[size_t(y * 6 + x)], x == 3 ? texture.At(5, y) : kBackground);
    }
}

// The left side bulges right past the right side and back: from the first row whose start lies
// right of its end, no row is drawn, though the rows below the bulge have spans again (the floor
// filler draws them).
TEST(ObjectFaceFillerTest, rowWhoseStartLiesRightOfItsEndEndsThePolygon) {
    const SModelTexture texture(0, 256, 16);
    SPolygonData face;
    face.vertices = {
        {0, 0, 1024}, {20 * 16, 0, 1024}, {20 * 16, 20 * 16, 1024}, {0, 20 * 16, 1024}, {30 * 16, 10 * 16, 1024}};
    face.uvs = {{0, 0}, {320, 0}, {320, 256}, {0, 256}, {480, 128}};
    face.shades.assign(5, 128);
    const std::vector<uint16_t> drawn = RenderFloor(kFace, face, {&texture.Texture()}, 32, 20);
    const std::vector<uint16_t> floor =
        RenderFloor(FloorFiller(1, SFloorFamily::NS), face, {&texture.Texture()}, 32, 20);
    auto rowDrawn = [](const std::vector<uint16_t>& pixels, int y) {
        for (int x = 0; x < 32; ++x) {
            if (pixels[size_t(y * 32 + x)] != kBackground) return true;
        }
        return false;
    };
    for (int y = 0; y < 20; ++y) {
        // The left side reaches x = 20 (the right side) at y = 6 2/3 and is back left of it at 13 1/3.
        EXPECT_EQ(rowDrawn(drawn, y), y <= 6) << "row " << y;
        EXPECT_EQ(rowDrawn(floor, y), y <= 6 || y >= 13) << "floor row " << y;
    }
}

// Faces at steep angles with coordinates far beyond a 256 x 512 texture: the fit is clamped
// between its samples, so nothing outside the texture is read (the sanitizer watches the texels'
// own buffer), and the picture is the same in every orientation.
TEST(ObjectFaceFillerTest, readsStayInsideTheTextureAndOrientationsAgree) {
    constexpr int kSide = 40;
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> u(-3000, 4096 + 3000), v(-3000, 8192 + 3000);
    for (int format = 0; format <= 2; ++format) {
        const SModelTexture texture(format, 256, 512, 9);
        for (const SPoints& points : RandomPolygons(60, kSide, 17)) {
            const SPolygonData face = RandomlyMapped(points, u, v, random);
            const std::vector<uint16_t> upright = RenderFloor(kFace, face, {&texture.Texture()}, kSide, kSide, 0);
            for (int orientation = 1; orientation <= 2; ++orientation)
                ASSERT_EQ(RenderFloor(kFace, face, {&texture.Texture()}, kSide, kSide, orientation), upright);
            ASSERT_EQ(RenderFloor(kFace, face, {&texture.Decoded()}, kSide, kSide), upright) << "decoded";
        }
    }
}

// A span reads without clamping only when every position its fit steps through lies inside the
// texture: the ends alone do not tell, since the parabola can bulge out between them.
TEST(ObjectFaceFillerTest, aFitIsInsideOnlyWhenEveryPixelOfItIs) {
    struct SCase {
        const char* what;
        uint32_t start;
        int32_t step, step2;
        int count;
        bool inside;
    };
    constexpr int32_t kMax = (64 << 20) - 1;
    const SCase cases[] = {
        {"level, inside", 1 << 20, 1 << 18, 0, 200, true},
        {"level, running past the far edge", 1 << 20, 1 << 20, 0, 64, false},
        {"starting below the edge", uint32_t(-1), 1 << 18, 0, 10, false},
        {"bulging below zero between two inside ends", 10 << 20, -(1 << 20), 1 << 15, 97, false},
        {"bulging but staying inside", 40 << 20, -(1 << 18), 1 << 12, 129, true},
        {"curving past the far edge at its middle", 10 << 20, 1 << 21, -(1 << 15), 129, false},
        {"a single pixel inside", 63 << 20, 1 << 30, 1 << 30, 1, true},
        {"no pixels", uint32_t(-5), 0, 0, 0, true},
    };
    for (const SCase& c : cases) {
        bool everyPixel = true;
        uint32_t position = c.start, step = uint32_t(c.step);
        for (int k = 0; k < c.count; ++k, position += step, step += uint32_t(c.step2))
            everyPixel = everyPixel && int32_t(position) >= 0 && int32_t(position) <= kMax;
        EXPECT_EQ(everyPixel, c.inside) << c.what << ": the case itself";
        EXPECT_EQ(FitStaysWithin(c.start, c.step, c.step2, c.count, kMax), c.inside) << c.what;
    }
}

// A span whose fit stays inside reads, at pixel k, the texel of the fit's exact value there
// (start + k step + k (k - 1) / 2 step2 of each coordinate), also where the steps are large, the
// fit bends back and the rows reach the 1,024th, whose positions need 30 bits.
TEST(ObjectFaceFillerTest, anInsideSpanReadsTheTexelsOfItsExactFit) {
    constexpr int kRows = 1024;
    constexpr int32_t kColumnMax = (256 << 20) - 1, kRowMax = (kRows << 20) - 1;
    std::mt19937 random(21);
    std::vector<uint16_t> colours(size_t(256) * kRows);
    for (uint16_t& colour : colours) colour = uint16_t(random());
    SFloorLayers layers;
    layers.m_format = SFloorLayers::kDecoded;
    layers.m_colours[0] = colours.data();
    layers.m_columnMax = kColumnMax;
    layers.m_rowMax = kRowMax;
    const SSpanFunction draw = DrawSpan<SInsideFaceSampler<SFloorLayers::kDecoded>, SPlainShade>;
    auto exact = [](uint32_t start, int32_t step, int32_t step2, int64_t k) {
        return int64_t(int32_t(start)) + k * step + k * (k - 1) / 2 * step2;
    };
    int spans = 0;
    while (spans < 2000) {
        const int count = 1 + int(random() % 400);
        const int32_t scale = 1 << (10 + random() % 14);
        SSpanState span;
        span.m_count = count;
        span.m_pixelStep = 1;
        span.m_layers = &layers;
        span.m_varying = uint32_t(random() % uint32_t(kColumnMax));
        span.m_secondVarying = uint32_t(random() % uint32_t(kRowMax));
        span.m_varyingStep = int32_t(random() % uint32_t(2 * scale)) - scale;
        span.m_secondStep = int32_t(random() % uint32_t(2 * scale)) - scale;
        span.m_varyingStep2 = int32_t(random() % uint32_t(scale >> 6 | 1)) - (scale >> 7);
        span.m_secondStep2 = int32_t(random() % uint32_t(scale >> 6 | 1)) - (scale >> 7);
        if (!FitStaysWithin(span.m_varying, span.m_varyingStep, span.m_varyingStep2, count, kColumnMax) ||
            !FitStaysWithin(span.m_secondVarying, span.m_secondStep, span.m_secondStep2, count, kRowMax))
            continue;
        ++spans;
        std::vector<uint16_t> pixels(static_cast<size_t>(count));
        span.m_first = pixels.data();
        draw(span);
        for (int k = 0; k < count; ++k) {
            const int64_t column = exact(span.m_varying, span.m_varyingStep, span.m_varyingStep2, k);
            const int64_t row = exact(span.m_secondVarying, span.m_secondStep, span.m_secondStep2, k);
            ASSERT_EQ(pixels[size_t(k)], colours[size_t((row >> 20) * 256 + (column >> 20))])
                << "span " << spans << ", pixel " << k;
        }
    }
}

}  // namespace

}  // namespace object_face_filler_test
