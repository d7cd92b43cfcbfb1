// The inn's sign on Eastbrook's wall as the player faces it: drawn the same way round as its
// picture, its arrow pointing right along the wall to the counter, at every screen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "screens/play/village_play.h"
#include "support/view_probe.h"

namespace wall_sign_drawn_test {

namespace {

constexpr uint32_t kEast = 270;
// The sign hangs on the west side of the town's cell (13, 14), and object 14 is its own.
constexpr int kSignX = 13, kSignY = 14;
constexpr uint8_t kSignObject = 14;
// The screen modes of 240 x 320, 480 x 640 and 800 x 600.
constexpr ScreenMode kScreenModes[] = {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600};

// The 5-6-5 colour's brightness, each channel widened to 8 bits.
int Brightness(uint16_t colour) {
    return ((colour >> 11) & 31) * 255 / 31 + ((colour >> 5) & 63) * 255 / 63 + (colour & 31) * 255 / 31;
}

class WallSignDrawnTest : public VillageTest, public ::testing::WithParamInterface<ScreenMode> {};

// The sign's pixels are where the view differs with the sign and without it. Its paint is the
// brightest there; in the arrow's band (the lower third of the board) the arrowhead is the column
// with the tallest run of paint, and it lies right of the middle in the picture.
TEST_P(WallSignDrawnTest, theInnSignFacedHeadOnReadsAsItsPicture) {
    PlayDriver& driver = StartSampleWorld(GetParam());
    Play().Travel().TravelToPosition("base_s0303townportal", 0);
    driver.RunUntilIdle(50);
    ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303");
    StandInTown(kSignX - 1, kSignY, kEast);
    const ViewShot with = RedrawView(driver);
    SPlacedObject* sign = Play().GridWorld().CurrentMap()->FindObject(kSignObject);
    ASSERT_NE(sign, nullptr);
    sign->flags &= uint16_t(~SPlacedObject::kVisible);
    Play().CellViews().RebuildAllCellViews();
    const ViewShot without = RedrawView(driver);
    with.Keep("inn_sign_" + std::to_string(with.width));
    const ViewDifference sign_area = Difference(without, with);
    ASSERT_GT(sign_area.count, 200) << "the sign is drawn";
    const ViewArea& box = sign_area.bounds;
    int brightest = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) brightest = std::max(brightest, Brightness(with.At(x, y)));
    const int band = box.top + box.Height() * 2 / 3;
    int tallestColumn = -1, tallest = 0;
    for (int x = box.left; x < box.right; ++x) {
        int paint = 0;
        for (int y = band; y < box.bottom; ++y)
            if (with.At(x, y) != without.At(x, y) && Brightness(with.At(x, y)) * 4 >= brightest * 3) ++paint;
        if (paint > tallest) tallest = paint, tallestColumn = x;
    }
    ASSERT_GT(tallest, 0);
    EXPECT_GT(tallestColumn, (box.left + box.right) / 2)
        << "the arrowhead stands at column " << tallestColumn << " of " << box.left << ".." << box.right;
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, WallSignDrawnTest, ::testing::ValuesIn(kScreenModes),
                         [](const auto& info) { return "mode" + std::to_string(ScreenModeNumber(info.param)); });

}  // namespace

}  // namespace wall_sign_drawn_test
