// The polygon list benchmarks' frame holds the work they claim: 500 polygons whose sort moves
// nearly every key, and whose occlusion pass judges every polygon, hiding some behind the walls.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench/setups/sky_frame.h"

namespace polygon_list_setup_test {

namespace {

using namespace sky_frame;

bool SameKey(const SRenderSortKey& a, const SRenderSortKey& b) { return a.m_polygon == b.m_polygon; }

TEST(PolygonListBenchSetupTest, theSortMovesNearlyEveryKeyOfAFullFrame) {
    SortFrame frame;
    ASSERT_EQ(frame.render->m_frame.polygonCount, SRender::kMaxPolygons);
    for (int sort = 0; sort < 2; ++sort) {
        frame.Sort();
        const SRenderSortKey* keys = frame.render->m_frame.sortKeys;
        EXPECT_TRUE(std::is_permutation(keys, keys + SRender::kMaxPolygons, frame.unsorted.begin(), SameKey));
        int moved = 0;
        for (int i = 0; i < SRender::kMaxPolygons; ++i)
            moved += keys[i].m_polygon != frame.unsorted[size_t(i)].m_polygon;
        EXPECT_GE(moved, SRender::kMaxPolygons * 9 / 10);
    }
}

TEST(PolygonListBenchSetupTest, theOcclusionPassJudgesEveryPolygonAndHidesSome) {
    SortFrame frame;
    frame.Sort();
    auto& polygons = frame.render->m_frame.polygons;
    for (SRenderPolygon& polygon : polygons) polygon.m_flags &= uint8_t(~SRenderPolygon::kVisible);
    frame.render->CullHidden();
    const int visible = int(std::count_if(std::begin(polygons), std::end(polygons), [](const SRenderPolygon& p) {
        return (p.m_flags & SRenderPolygon::kVisible) != 0;
    }));
    // Most of the scattered quads show; the walls among them hide a few.
    EXPECT_GT(visible, SRender::kMaxPolygons * 9 / 10);
    EXPECT_LT(visible, SRender::kMaxPolygons);
}

}  // namespace

}  // namespace polygon_list_setup_test
