// The span loops one by one: the AVX2 build reads a line of colours sixteen pixels at a time where
// a span steps at most two texels a pixel, and must draw exactly the pixels the plain build draws, for
// steps up and down the line, spans that end on its last texel or start on its first, lines just
// long enough to be read that way, side by side pixels and pixels apart, plain and fogged. It also
// keeps the tile of column spans column by column, and must leave the surface as the plain build's
// tile of rows does.
#include "render/fill/span_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "fill_fixture.h"
#include "render/fill/floor_samplers.h"
#include "render/fill/span_functions.h"

namespace span_loops_test {

namespace {

// One span over a line of `texels` colours, every position it reads inside the line.
struct SLineSpan {
    int count;
    int32_t step;
    uint32_t start;
};

// Spans of every kind the expansion meets and some it leaves to the plain reading: steps of none,
// of a little, of exactly one and two texels either way and of more; counts around the sixteen
// pixels read at once; starts at either end of the line and anywhere between.
std::vector<SLineSpan> SpansOver(uint32_t texels, std::mt19937& random) {
    const uint32_t end = texels << 12;  // first position past the line
    std::vector<SLineSpan> spans;
    const int32_t steps[] = {0, 1, 511, 2048, 4095, 4096, 4097, 6000, 8192, 8193, 20000, -1, -700, -4096, -4097, -8192};
    const int counts[] = {1, 15, 16, 17, 33, 64, 65, 200};
    for (const int32_t chosen : steps) {
        for (const int wanted : counts) {
            // As many pixels as fit the line at this step.
            const uint64_t reach = uint64_t(std::abs(int64_t(chosen)));
            const int count = reach == 0 ? wanted : int(std::min<uint64_t>(wanted, (end - 1) / reach + 1));
            const uint32_t range = uint32_t(reach * uint64_t(count - 1));
            const uint32_t lowest = chosen < 0 ? range : 0, highest = chosen < 0 ? end - 1 : end - 1 - range;
            for (const uint32_t start : {lowest, highest, lowest + uint32_t(random() % (highest - lowest + 1))})
                spans.push_back({count, chosen, start});
        }
    }
    return spans;
}

std::vector<uint16_t> RandomColours(size_t count, std::mt19937& random) {
    std::vector<uint16_t> colours(count);
    for (uint16_t& colour : colours) colour = uint16_t(random());
    return colours;
}

// Draws the span with the given loops into pixels that are `pixelStep` apart, the rest left as
// they were, and answers every pixel of the surface.
std::vector<uint16_t> Drawn(SSpanFunction function, SSpanState span, SSpanLoops loops, int pixelStep) {
    std::vector<uint16_t> pixels(size_t(span.m_count) * pixelStep, 0x1234);
    span.m_first = pixels.data();
    span.m_pixelStep = pixelStep;
    const SSpanLoops chosen = g_spanLoops;
    g_spanLoops = loops;
    function(span);
    g_spanLoops = chosen;
    return pixels;
}

struct SShading {
    const char* name;
    uint32_t factor;
    int32_t fogValue, fogStep;
};
constexpr SShading kShadings[] = {{"clear", 32, 1024, 0}, {"fog", 13, 13 * 32, 0}, {"changing fog", 0, 200, 3}};

// Draws every span over the line with both loops and expects the same pixels; at full factor
// those are the line's texels at the positions stepped to.
void ExpectLoopsAgree(const SSpanPair& functions, SSpanState line, const std::vector<uint16_t>& colours,
                      uint32_t texels, std::mt19937& random, bool steppedFog = false) {
    for (const SShading& shading : kShadings) {
        if (steppedFog != (shading.fogStep != 0) && shading.factor < 32) continue;
        SCOPED_TRACE(shading.name);
        for (const SLineSpan& each : SpansOver(texels, random)) {
            SCOPED_TRACE(testing::Message()
                         << "count " << each.count << " step " << each.step << " start " << each.start);
            SSpanState span = line;
            span.m_count = each.count;
            span.m_varying = each.start;
            span.m_varyingStep = each.step;
            span.m_fog = 0x0400F81F;
            span.m_factor = shading.factor;
            span.m_fogValue = shading.fogValue;
            span.m_fogStep = shading.fogStep;
            const SSpanFunction function = functions.For(shading.factor);
            for (const int pixelStep : {1, 3}) {
                const std::vector<uint16_t> plain = Drawn(function, span, SSpanLoops::Plain, pixelStep);
                if (shading.factor == 32) {
                    uint32_t position = each.start;
                    for (int k = 0; k < each.count; ++k, position += uint32_t(each.step))
                        ASSERT_EQ(plain[size_t(k) * pixelStep], colours[line.m_constant * texels + (position >> 12)]);
                }
                if (RunsSpanLoops(SSpanLoops::Avx2)) {
                    ASSERT_EQ(Drawn(function, span, SSpanLoops::Avx2, pixelStep), plain) << "pixel step " << pixelStep;
                }
            }
        }
    }
}

// Rows of decoded colours, as walls, side faces and the sky read them; rows of eight texels are
// the shortest read sixteen pixels at a time (sixteen at steps over a texel), and a row of seven is
// read the plain way.
TEST(SpanLoopsTest, decodedRowsDrawTheSameThroughBothLoops) {
    std::mt19937 random(11);
    for (const uint32_t width : {7u, 8u, 15u, 16u, 40u, 128u}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        constexpr int kRows = 3;
        const std::vector<uint16_t> colours = RandomColours(width * kRows, random);
        SSpanState line;
        line.m_data = reinterpret_cast<const uint8_t*>(colours.data());
        line.m_stride = int32_t(width);
        line.m_constant = kRows - 1;
        ExpectLoopsAgree(SelectDecodedSpans<SOpaqueRowSampler>(), line, colours, width, random);
        ExpectLoopsAgree(SelectDecodedSpans<SOpaqueRowSampler, SSteppedFogShade>(), line, colours, width, random, true);
    }
}

// Floors of one decoded texture along a row (facings 0 and 2), a composed plane kept column by
// column down a column (1 and 3), and the lines of colours near floors are drawn from.
TEST(SpanLoopsTest, floorLinesDrawTheSameThroughBothLoops) {
    std::mt19937 random(12);
    constexpr uint32_t kRows = 24;
    const std::vector<uint16_t> colours = RandomColours(floor_texels::kRowTexels * kRows, random);
    SFloorLayers layers;
    layers.m_colours[0] = colours.data();
    layers.m_rows = int32_t(kRows);
    SSpanState line;
    line.m_layers = &layers;
    {
        SCOPED_TRACE("along a row");
        layers.m_format = SFloorLayers::kDecoded;
        line.m_constant = int32_t(kRows - 2);
        constexpr SSpanPair kRow = {
            &DrawSpan<SFloorSamplers<1, SFloorFamily::NS>::Sampler<SFloorLayers::kDecoded>, SFogShade>,
            &DrawSpan<SFloorSamplers<1, SFloorFamily::NS>::Sampler<SFloorLayers::kDecoded>, SPlainShade>};
        ExpectLoopsAgree(kRow, line, colours, floor_texels::kRowTexels, random);
        const SSpanFunction fromLine =
            &DrawSpan<SFloorLineSamplers<1, SFloorFamily::NS>::Sampler<SFloorLayers::kDecoded>, SPlainShade>;
        ExpectLoopsAgree({fromLine, fromLine}, line, colours, floor_texels::kRowTexels, random);
    }
    {
        SCOPED_TRACE("down a column");
        layers.m_format = SFloorLayers::kDecodedColumns;
        line.m_constant = 200;
        using SColumn = SFloorSamplers<1, SFloorFamily::EW>::Sampler<SFloorLayers::kDecodedColumns>;
        ExpectLoopsAgree({&DrawSpan<SColumn, SFogShade>, &DrawSpan<SColumn, SPlainShade>}, line, colours, kRows,
                         random);
    }
}

// Walls, side faces and keyed upright quads over a picture already on a surface stored row by row,
// some wider than a tile, some reaching past the surface, whose width and height are not whole
// tiles or whole turns of eight: both loops leave the same pixels and touch nothing beyond.
TEST(SpanLoopsTest, columnSpansThroughTheTileDrawTheSameThroughBothLoops) {
    using namespace fill_test;
    if (!RunsSpanLoops(SSpanLoops::Avx2)) GTEST_SKIP() << "this CPU runs the plain loops alone";
    constexpr int kWidth = 77, kHeight = 53;
    constexpr uint32_t kFog = 0x0200C008;
    std::mt19937 random(13);
    const auto backdrop = MakeCoordinateTexture(0, 15, 15);
    const std::unique_ptr<STestTexture> pictures[] = {RandomKeyedTexture(0, 16, 16, random),
                                                      RandomKeyedTexture(2, 40, 24, random)};
    std::uniform_int_distribution<int32_t> coordinate(-40, 700);
    using SDraw = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t);
    for (const SPoints& points : RandomPolygons(40, kWidth, 7)) {
        const SPolygonData data = RandomlyMapped(points, coordinate, coordinate, random);
        for (const SDraw draw : {SDraw(DrawPolyWall), SDraw(DrawPolySideFace), SDraw(DrawPolyType14)}) {
            for (const auto& picture : pictures) {
                std::vector<uint16_t> drawn[2];
                for (const SSpanLoops loops : {SSpanLoops::Plain, SSpanLoops::Avx2}) {
                    STestSurface surface(kWidth, kHeight, 0, kBackground);
                    const SSpanLoops chosen = g_spanLoops;
                    g_spanLoops = loops;
                    DrawPolyWall(surface.Target(),
                                 Rectangle(0, 0, 16 * kWidth, 16 * kHeight, {{{0, 0}, {240, 0}, {240, 240}, {0, 240}}})
                                     .Polygon(),
                                 *backdrop, kBlackFog);
                    draw(surface.Target(), data.Polygon(), *picture, kFog);
                    g_spanLoops = chosen;
                    EXPECT_TRUE(surface.GuardsIntact());
                    drawn[loops == SSpanLoops::Avx2] = surface.Pixels();
                }
                ASSERT_EQ(drawn[1], drawn[0]);
            }
        }
    }
}

}  // namespace

}  // namespace span_loops_test
