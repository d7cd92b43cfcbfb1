// The cellar's two flights as the player faces them: the one leading down sinks into the dark low
// in its arch, the one leading up climbs towards the arch's top, at every screen size.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace stairs_drawn_test {

namespace {

constexpr uint32_t kNorth = 0;
constexpr uint32_t kEast = 270;
// The screen modes of 240 x 320, 480 x 640 and 800 x 600.
constexpr ScreenMode kScreenModes[] = {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600};

struct Flight {
    const char* name;
    int standX, standY;
    uint32_t heading;
    uint8_t object;
    bool down;
};
// Down to the dungeon in the east wall, up to the crossroads in the nook.
constexpr Flight kFlights[] = {{"down", 21, 15, kEast, 8, true}, {"up", 21, 19, kNorth, 5, false}};

int Brightness(uint16_t colour) {
    return ((colour >> 11) & 31) * 255 / 31 + ((colour >> 5) & 63) * 255 / 63 + (colour & 31) * 255 / 31;
}

class StairsDrawnTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<ScreenMode> {};

// The flight's pixels are where the view differs with it and without it. Its darkest quarter, the
// passage beyond the steps, lies below the middle of those rows for a flight going down and above
// it for one going up.
TEST_P(StairsDrawnTest, aFlightDownSinksLowInItsArchAndAFlightUpClimbsHigh) {
    PlayDriver& driver = StartSampleWorld(GetParam());
    ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_cellar");
    for (const Flight& flight : kFlights) {
        SCOPED_TRACE(flight.name);
        Play().Place().SetCell(flight.standX, flight.standY);
        Play().Place().SetHeading(flight.heading);
        SPlacedObject* stairs = Play().GridWorld().CurrentMap()->FindObject(flight.object);
        ASSERT_NE(stairs, nullptr);
        stairs->flags |= SPlacedObject::kVisible;
        Play().CellViews().RebuildAllCellViews();
        const ViewShot with = RedrawView(driver);
        stairs->flags &= uint16_t(~SPlacedObject::kVisible);
        Play().CellViews().RebuildAllCellViews();
        const ViewShot without = RedrawView(driver);
        stairs->flags |= SPlacedObject::kVisible;
        Play().CellViews().RebuildAllCellViews();
        with.Keep(std::string("stairs_") + flight.name + "_" + std::to_string(with.width));
        const ViewArea box = Difference(without, with).bounds;
        ASSERT_GT(box.Height(), 10) << "the flight is drawn";
        int brightest = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (with.At(x, y) != without.At(x, y)) brightest = std::max(brightest, Brightness(with.At(x, y)));
        long rows = 0, count = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (with.At(x, y) != without.At(x, y) && Brightness(with.At(x, y)) * 4 < brightest) rows += y, ++count;
        ASSERT_GT(count, 0);
        const double darkRow = double(rows) / double(count), middle = (box.top + box.bottom) / 2.0;
        if (flight.down)
            EXPECT_GT(darkRow, middle) << "the passage's dark lies at row " << darkRow << " of " << box.top << ".."
                                       << box.bottom;
        else
            EXPECT_LT(darkRow, middle) << "the dark above the steps lies at row " << darkRow << " of " << box.top
                                       << ".." << box.bottom;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, StairsDrawnTest, ::testing::ValuesIn(kScreenModes),
                         [](const auto& info) { return "mode" + std::to_string(ScreenModeNumber(info.param)); });

}  // namespace

}  // namespace stairs_drawn_test
