// The hands in the 3-D view on every size of view, through the play screen on the sample world's
// new game (a short sword in the weapon hand, a shield in the other): their pictures are drawn for
// a view of 380 by 320 pixels, so a smaller view shows them smaller by the factor it falls short
// in. Each hand lies in the corner that gives it, and the shield takes no more of the view than
// on the reference view: drawn at its own size it covered a third of the view at 240x320.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "render/view_descriptor.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace hands_on_small_views_test {

namespace {

struct HandsCase {
    const char* name;
    ScreenMode mode;
    int viewWidth, viewHeight;
};

void PrintTo(const HandsCase& c, std::ostream* out) { *out << c.name; }

constexpr int kReferenceWidth = 380, kReferenceHeight = 320;

// A picture's size on the view: as on the reference view, or smaller by the factor the view falls
// short in across or down, whichever is less.
int onView(int size, const SViewDescriptor& view) {
    if (view.m_viewWidth >= kReferenceWidth && view.m_viewHeight >= kReferenceHeight) return size;
    return std::min(size * view.m_viewWidth / kReferenceWidth, size * view.m_viewHeight / kReferenceHeight);
}

// The part of a picture the view shows at the percentages, in pixels, as the view's corner holds it.
ViewArea cornerOf(const SViewDescriptor& view, uint16_t picture, uint16_t palette, int widthPercent, int heightPercent,
                  bool right) {
    const std::optional<SPicture> shown = view.FindPicture(picture, palette);
    if (!shown) return {};
    const int w = onView(shown->Width() * std::min(widthPercent, 100) / 100, view);
    const int h = onView(shown->Height() * std::min(heightPercent, 100) / 100, view);
    const int left = right ? view.m_viewWidth - w : 0;
    return {left, view.m_viewHeight - h, left + w, view.m_viewHeight};
}

class HandsOnSmallViewsTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<HandsCase> {};

TEST_P(HandsOnSmallViewsTest, eachHandShowsItsShareInItsCorner) {
    const HandsCase& c = GetParam();
    PlayDriver& driver = StartSampleWorld(c.mode);
    SViewDescriptor& view = Game().PlayView();
    ASSERT_EQ(view.m_viewWidth, c.viewWidth);
    ASSERT_EQ(view.m_viewHeight, c.viewHeight);
    const SFpsBlock hands = view.m_fps;
    ASSERT_NE(hands.m_firstPicture, 0) << "the sword";
    ASSERT_NE(hands.m_secondPicture, 0) << "the shield";
    ASSERT_FALSE(hands.m_secondWithFirst);

    const ViewShot both = RedrawView(driver);
    both.Keep(std::string("hands_") + c.name);
    view.m_fps.m_firstPicture = 0;
    const ViewShot shieldOnly = RedrawView(driver);
    view.m_fps.m_secondPicture = 0;
    const ViewShot none = RedrawView(driver);
    view.m_fps = hands;

    const ViewDifference sword = Difference(shieldOnly, both), shield = Difference(none, shieldOnly);
    const ViewArea swordCorner = cornerOf(view, hands.m_firstPicture, hands.m_firstPalette, hands.m_firstWidthPercent,
                                          hands.m_firstHeightPercent, true);
    const ViewArea shieldCorner = cornerOf(view, hands.m_secondPicture, hands.m_secondPalette,
                                           hands.m_secondWidthPercent, hands.m_secondHeightPercent, false);
    // Each hand shows inside its corner, down to the view's bottom; its top row lies within a few
    // rows of the corner's top, where the picture's first painted row comes.
    constexpr int kUnpaintedRows = 8;
    for (const auto& [name, drawn, corner] :
         {std::tuple{"sword", sword, swordCorner}, std::tuple{"shield", shield, shieldCorner}}) {
        ASSERT_GT(drawn.count, 0) << name;
        EXPECT_TRUE(corner.Contains(drawn.bounds))
            << name << " drawn over (" << drawn.bounds.left << "," << drawn.bounds.top << ")-(" << drawn.bounds.right
            << "," << drawn.bounds.bottom << "), its corner (" << corner.left << "," << corner.top << ")-("
            << corner.right << "," << corner.bottom << ")";
        EXPECT_EQ(drawn.bounds.bottom, c.viewHeight) << name;
        EXPECT_LE(drawn.bounds.top, corner.top + kUnpaintedRows) << name;
    }
    // The shield's share of the view across and down, in thousandths, against its share of the
    // reference view at its own size; a pixel of rounding aside.
    const std::optional<SPicture> picture = view.FindPicture(hands.m_secondPicture, hands.m_secondPalette);
    ASSERT_TRUE(picture.has_value());
    const int referenceAcross = picture->Width() * std::min<int>(hands.m_secondWidthPercent, 100) / 100;
    const int referenceDown = picture->Height() * std::min<int>(hands.m_secondHeightPercent, 100) / 100;
    EXPECT_LE((shield.bounds.Width() - 1) * 1000 / c.viewWidth, referenceAcross * 1000 / kReferenceWidth)
        << "the shield is " << shield.bounds.Width() << " of " << c.viewWidth << " across";
    EXPECT_LE((shield.bounds.Height() - 1) * 1000 / c.viewHeight, referenceDown * 1000 / kReferenceHeight)
        << "the shield is " << shield.bounds.Height() << " of " << c.viewHeight << " down";
}

INSTANTIATE_TEST_SUITE_P(Views, HandsOnSmallViewsTest,
                         ::testing::Values(HandsCase{"portrait240x320", ScreenMode::k240x320, 240, 240},
                                           HandsCase{"square240x240", ScreenMode::k240x240, 240, 160},
                                           HandsCase{"landscape640x240", ScreenMode::k640x240, 480, 240},
                                           HandsCase{"portrait480x640", ScreenMode::k480x640, 480, 480}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace hands_on_small_views_test
