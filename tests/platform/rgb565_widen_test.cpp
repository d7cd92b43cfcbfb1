// RGB565 widened to 32-bit window pixels by arithmetic: every vector path writes exactly what the
// colour table would, at every factor, for both channel orders and an opaque alpha, including the
// pixels past the last whole vector.
#include "platform/shared/rgb565_widen.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/shared/window_scaler.h"

namespace rgb565_widen_test {

namespace {

using platform::ChannelShifts;
using platform::VectorPath;

// Red goes to the top byte and the fourth value, zero here, adds no alpha; the other layout puts
// red in the low byte and sets the alpha byte to 0xFF in every pixel.
const ChannelShifts kRedHigh{16, 8, 0, 0};
const ChannelShifts kRedLowOpaque{0, 8, 16, 0xFF000000u};

// Each 5- or 6-bit channel becomes 8 bits by repeating its top bits below it. For 0x8410, red
// 10000 becomes 0x84, green 100000 becomes 0x82 and blue 10000 becomes 0x84, which gives 0x848284.
TEST(Rgb565WidenTest, channelsRepeatTheirTopBitsIntoTheLowOnes) {
    const struct {
        uint16_t pixel;
        uint32_t redHigh, redLowOpaque;
    } cases[] = {
        {0x0000, 0x000000, 0xFF000000}, {0xFFFF, 0xFFFFFF, 0xFFFFFFFF}, {0xF800, 0xFF0000, 0xFF0000FF},
        {0x07E0, 0x00FF00, 0xFF00FF00}, {0x001F, 0x0000FF, 0xFFFF0000}, {0x8410, 0x848284, 0xFF848284},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WidenPixel(c.pixel, kRedHigh), c.redHigh) << std::hex << c.pixel;
        EXPECT_EQ(platform::WidenPixel(c.pixel, kRedLowOpaque), c.redLowOpaque) << std::hex << c.pixel;
    }
}

// A layout with red at bit 24 is not one of the two vector layouts, so it falls back to the plain
// path, which runs with any layout.
TEST(Rgb565WidenTest, onlyTheUsualLayoutsGoTheVectorWays) {
    EXPECT_NE(platform::BestVectorPath(kRedHigh), VectorPath::kPlain);
    EXPECT_NE(platform::BestVectorPath(kRedLowOpaque), VectorPath::kPlain);
    EXPECT_EQ(platform::BestVectorPath({24, 16, 8, 0xFF}), VectorPath::kPlain);
    EXPECT_TRUE(platform::RunsVectorPath(VectorPath::kPlain, {24, 16, 8, 0xFF}));
}

// Each vector path is a parameter; a path the running CPU lacks is skipped rather than failed.
class WidenPathTest : public testing::TestWithParam<VectorPath> {
protected:
    void SetUp() override {
        if (!platform::RunsVectorPath(GetParam(), kRedHigh)) GTEST_SKIP() << "this CPU does not run the path";
    }
};

// Every 16-bit colour is checked at factors 1 to 5 in both channel orders, with each source pixel
// written factor times in a row.
TEST_P(WidenPathTest, writesEveryColourAsTheTableWouldAtEveryFactor) {
    std::vector<uint16_t> colours(0x10000);
    std::iota(colours.begin(), colours.end(), uint16_t(0));
    for (const ChannelShifts& shifts : {kRedHigh, kRedLowOpaque})
        for (int factor = 1; factor <= 5; ++factor) {
            // A count that leaves a tail past the last whole vector, starting off any alignment.
            const int count = 0x10000 - 13;
            // One extra slot past the row holds a marker value, so any write beyond count * factor
            // pixels shows up in the last assert.
            std::vector<uint32_t> out(size_t(count) * factor + 1, 0xDEADBEEF);
            // Reading from colours + 1 gives an unaligned source; count 65523 then reaches index
            // 65523, still inside the 65536 colours.
            platform::WidenRow(colours.data() + 1, count, factor, shifts, GetParam(), out.data());
            for (int i = 0; i < count; ++i)
                for (int k = 0; k < factor; ++k)
                    ASSERT_EQ(out[size_t(i) * factor + k], platform::WidenPixel(colours[size_t(i) + 1], shifts))
                        << "factor " << factor << " pixel " << i;
            // A marker that is still unchanged shows the tail loop stopped at the row's end.
            EXPECT_EQ(out.back(), 0xDEADBEEF) << "factor " << factor << " wrote past the row";
        }
}

// Lengths 0 to 40 cover rows shorter than one vector, exact multiples and every remainder. The
// last 20 entries of the array are zero.
TEST_P(WidenPathTest, shortRowsAreWholeWhateverTheirLength) {
    const uint16_t screen[40] = {0xF800, 0x07E0, 0x001F, 0x1234, 0xFFFF, 0x8410, 0x4208, 0xABCD, 0x0001, 0x0020,
                                 0x0800, 0x7BEF, 0x39E7, 0xC618, 0x2945, 0xEF7D, 0x0F0F, 0xF0F0, 0x5555, 0xAAAA};
    for (int count = 0; count <= 40; ++count)
        for (int factor : {1, 2, 3, 4}) {
            // With count 0 the buffer is empty, so WidenRow must write nothing.
            std::vector<uint32_t> out(size_t(count * factor), 0);
            platform::WidenRow(screen, count, factor, kRedHigh, GetParam(), out.data());
            for (int i = 0; i < count * factor; ++i)
                ASSERT_EQ(out[size_t(i)], platform::WidenPixel(screen[i / factor], kRedHigh))
                    << "count " << count << " factor " << factor << " at " << i;
        }
}

// Gives each instantiation a readable name in place of an index.
std::string PathName(const testing::TestParamInfo<VectorPath>& info) {
    switch (info.param) {
        case VectorPath::kPlain: return "Plain";
        case VectorPath::kSse2: return "Sse2";
        case VectorPath::kAvx2: return "Avx2";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Rgb565Widen, WidenPathTest,
                         testing::Values(VectorPath::kPlain, VectorPath::kSse2, VectorPath::kAvx2), PathName);

// The scaler gives the window the same bytes through the arithmetic as through the table, for a
// changed area that starts and ends off any vector's edge.
TEST(Rgb565WidenTest, theScalerDrawsTheSameWindowByArithmeticAsByTable) {
    const int screenWidth = 53, screenHeight = 7;
    std::vector<uint16_t> screen(size_t(screenWidth * screenHeight));
    // The multiply and shift give a varied 16-bit pattern, so neighbouring pixels differ.
    for (size_t i = 0; i < screen.size(); ++i) screen[i] = uint16_t(i * 2654435761u >> 7);
    std::vector<uint32_t> table(0x10000);
    // The table holds what WidenPixel gives in the red-low layout, so both draws should produce
    // the same pixels.
    for (uint32_t c = 0; c < 0x10000; ++c) table[c] = platform::WidenPixel(uint16_t(c), kRedLowOpaque);
    // The widths include equal, double and in-between sizes of the 53-pixel screen.
    for (int windowWidth : {53, 60, 106, 170, 230}) {
        const int windowHeight = 40;
        platform::WindowScaler scaler;
        scaler.Fit(screenWidth, screenHeight, windowWidth, windowHeight);
        // Both windows start at 7, so pixels outside the changed area are compared too and must
        // stay untouched.
        std::vector<uint32_t> byTable(size_t(windowWidth * windowHeight), 7), byArithmetic = byTable;
        const platform::Rect update{3, 1, 50, 6};
        platform::WindowPixels pixels{reinterpret_cast<uint8_t*>(byTable.data()), windowWidth * 4, 4, windowWidth,
                                      windowHeight};
        scaler.Draw(screen.data(), screenWidth * 2, update, table.data(), pixels);
        pixels.pixels = reinterpret_cast<uint8_t*>(byArithmetic.data());
        // Only the second draw gets the shifts, so it takes the arithmetic path, while the table
        // is passed to both draws.
        pixels.shifts = &kRedLowOpaque;
        scaler.Draw(screen.data(), screenWidth * 2, update, table.data(), pixels);
        EXPECT_EQ(byArithmetic, byTable) << "window width " << windowWidth;
    }
}

}  // namespace

}  // namespace rgb565_widen_test
