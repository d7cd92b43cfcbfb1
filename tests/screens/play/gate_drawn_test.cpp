// The dungeon's gate as the player sees it from the lever room: its bars across the way while it
// is shut, and drawn open whenever a creature may pass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/map_objects/map_object_type.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"
#include "ui/dialogs/dialog_message.h"

namespace gate_drawn_test {

namespace {

constexpr uint32_t kSouth = 180;
constexpr uint32_t kWest = 90;
constexpr int kNorthSide = 0;
constexpr int32_t kFloor = -518;
constexpr int32_t kStoreyTop = 213;
// The gate in the lever room's south wall; the lever in its west wall, pulled from the cell east
// of it; and the place two cells north of the gate the player looks at it from.
constexpr int kGateX = 25, kGateY = 23;
constexpr int kLeverStandX = 23, kLeverStandY = 21;
constexpr int kLookX = 25, kLookY = 21;

class GateDrawnTest : public SampleWorldPlayTest {
protected:
    bool EnterDungeon() {
        PlayDriver& driver = StartSampleWorld();
        Play().Travel().TravelToPosition("base_dungeonfoot", 0);
        driver.RunUntilIdle(120);
        return std::string(Play().GridWorld().CurrentMap()->Name()) == "base_dungeon";
    }
    SPlacedObject* Gate() {
        const SMapCell* cell = Play().GridWorld().GetCell(kGateX, kGateY);
        return cell != nullptr ? Play().GridWorld().CurrentMap()->FindObject(cell->centreId) : nullptr;
    }
    void Stand(int x, int y, uint32_t heading) {
        Play().Place().SetCell(x, y);
        Play().Place().SetHeading(heading);
    }
    // The shot of the gate's doorway, looked at from the north.
    ViewShot Doorway(const char* name) {
        Stand(kLookX, kLookY, kSouth);
        const ViewShot shot = RedrawView(*m_driver);
        shot.Keep(name);
        return shot;
    }
};

// The regression: the lever's script opened the gate by clearing its flag alone, the object's
// name taken for its type; the shaman walked into a cell whose bars were still drawn shut. The
// gate's own type answers the script: it opens as a door does, and the way is open only as it is
// drawn open.
TEST_F(GateDrawnTest, theGateTheLeverOpensIsDrawnOpenOnceItCanBePassed) {
    ASSERT_TRUE(EnterDungeon());
    SPlacedObject* gate = Gate();
    ASSERT_NE(gate, nullptr);
    const SMapCell& cell = *Play().GridWorld().GetCell(kGateX, kGateY);
    ASSERT_NE(cell.centreType, nullptr);
    ASSERT_TRUE(cell.centreType->IsBlocking(gate));
    const ViewShot shut = Doorway("gate_shut");
    const ViewArea doorway = FaceArea(*m_driver, kGateX, kGateY, kNorthSide, kFloor, kStoreyTop);
    ASSERT_FALSE(doorway.Empty());

    Stand(kLeverStandX, kLeverStandY, kWest);
    m_driver->Press(kActionUse);
    m_driver->RunUntilIdle(20);
    ASSERT_EQ(m_driver->OpenMessageText(), "Somewhere to the south a gate grinds open.");
    Play().OnCommand(SDialogMessage::kOk);
    for (int frame = 0; frame < 100; ++frame) m_driver->Frame();
    EXPECT_FALSE(cell.centreType->IsBlocking(gate)) << "the way through is open";
    const ViewShot open = Doorway("gate_open");
    int changed = 0;
    for (int y = std::max(doorway.top, 0); y < std::min(doorway.bottom, open.height); ++y)
        for (int x = std::max(doorway.left, 0); x < std::min(doorway.right, open.width); ++x)
            changed += open.At(x, y) != shut.At(x, y) ? 1 : 0;
    EXPECT_GT(changed, doorway.Width() * doorway.Height() / 8) << "the bars are drawn open";
}

}  // namespace

}  // namespace gate_drawn_test
