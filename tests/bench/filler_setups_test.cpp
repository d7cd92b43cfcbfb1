// Each filler benchmark's set-up draws every pixel of its area, so that none of them times a
// polygon the filler refuses.
#include "bench/setups/filler_setups.h"

#include <gtest/gtest.h>

#include "support/written_pixels.h"

namespace filler_setups_test {

namespace {

using namespace filler_setups;

TEST(FillerBenchSetupsTest, everySetUpDrawsTheWholeArea) {
    for (const FillerSetup& setup : FillerSetups()) {
        for (int format : setup.formats) {
            for (bool fog : {false, true}) {
                if (fog && !setup.hasFog) continue;
                Surface surface;
                const Draw draw = setup.prepare(format, fog);
                EXPECT_EQ(CountWrittenPixels(surface.pixels, [&] { draw(surface.target); }), kPixels)
                    << CaseName(setup, format, fog);
            }
        }
    }
}

// Each compose set-up makes a whole 256 x 256 plane. Its textures A, B and C are one picture, so
// that every texel shows A's colour, or the overlay's where a type that reads it is not clear there.
TEST(FillerBenchSetupsTest, everyComposeSetUpComposesEveryTexel) {
    const FloorSet set(kDecoded, 256);
    const uint16_t* a = set.a.Texture().m_colours;
    const uint16_t* overlay = set.overlay.Texture().m_colours;
    for (const ComposeSetup& setup : ComposeSetups()) {
        const std::vector<uint16_t> plane = setup.Prepare()();
        ASSERT_EQ(plane.size(), 256u * 256u) << setup.Name();
        int composed = 0;
        for (size_t row = 0; row < 256; ++row) {
            for (size_t column = 0; column < 256; ++column) {
                const size_t texel = row * 256 + column;
                const bool overlaid = setup.type >= 4 && overlay[texel] != 0xFFFF;
                const size_t at = setup.layout == SPlaneLayout::Rows ? texel : column * 256 + row;
                composed += plane[at] == (overlaid ? overlay[texel] : a[texel]);
            }
        }
        EXPECT_EQ(composed, 256 * 256) << setup.Name();
    }
}

}  // namespace

}  // namespace filler_setups_test
