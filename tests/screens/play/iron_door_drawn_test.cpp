// The dungeon's locked iron door as the player faces it: grey iron, not the brown planks of the
// wooden door of the hall, at every screen size.
#include <gtest/gtest.h>

#include <string>

#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace iron_door_drawn_test {

namespace {

constexpr uint32_t kSouth = 180;
constexpr uint32_t kEast = 270;
constexpr int kNorthSide = 0;
constexpr int kWestSide = 3;
constexpr int32_t kFloor = -518;
constexpr int32_t kStoreyTop = 213;
constexpr ScreenMode kScreenModes[] = {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600};

struct Door {
    const char* name;
    int standX, standY;
    uint32_t heading;
    int doorX, doorY, side;
    bool iron;
};
// The hall's wooden door east of the stairs, and the iron door south of the archer's room.
constexpr Door kDoors[] = {{"wooden", 23, 14, kEast, 24, 14, kWestSide, false},
                           {"iron", 27, 15, kSouth, 27, 16, kNorthSide, true}};

class IronDoorDrawnTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<ScreenMode> {};

// Summed over the middle of the doorway, wood is redder than it is blue; the iron is not.
TEST_P(IronDoorDrawnTest, theIronDoorIsGreyWhereTheWoodenDoorIsBrown) {
    PlayDriver& driver = StartSampleWorld(GetParam());
    Play().Travel().TravelToPosition("base_dungeonfoot", 0);
    driver.RunUntilIdle(120);
    ASSERT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_dungeon");
    for (const Door& door : kDoors) {
        SCOPED_TRACE(door.name);
        Play().Place().SetCell(door.standX, door.standY);
        Play().Place().SetHeading(door.heading);
        const ViewShot shot = RedrawView(driver);
        shot.Keep(std::string("door_") + door.name + "_" + std::to_string(shot.width));
        const ViewArea face = FaceArea(driver, door.doorX, door.doorY, door.side, kFloor, kStoreyTop);
        ASSERT_FALSE(face.Empty());
        long red = 0, blue = 0;
        for (int y = face.top + face.Height() / 4; y < face.bottom - face.Height() / 4; ++y)
            for (int x = face.left + face.Width() / 4; x < face.right - face.Width() / 4; ++x) {
                if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                red += (shot.At(x, y) >> 11) & 31;
                blue += shot.At(x, y) & 31;
            }
        ASSERT_GT(red + blue, 0) << "the door is lit";
        if (door.iron)
            EXPECT_LE(red, blue) << "red " << red << ", blue " << blue;
        else
            EXPECT_GT(red, blue * 5 / 4) << "red " << red << ", blue " << blue;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, IronDoorDrawnTest, ::testing::ValuesIn(kScreenModes),
                         [](const auto& info) { return "mode" + std::to_string(ScreenModeNumber(info.param)); });

}  // namespace

}  // namespace iron_door_drawn_test
