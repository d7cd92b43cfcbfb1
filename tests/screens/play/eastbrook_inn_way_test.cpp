// The way to Eastbrook's inn as a newcomer finds it from the street: the posts on the way in name
// the inn and its direction, the post at the square's mouth says where the inn's counter is, and
// the grass east of the square, which led only to the backs of the counters, is hedged off.
#include <gtest/gtest.h>

#include <string>

#include "data/map_objects/map_object_type.h"
#include "data/maps/map_cell.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"
#include "tools/sampledata/sample_world_rim.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/widgets/dialog_list_ctrl.h"

namespace eastbrook_inn_way_test {

namespace {

constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3;
// The section's cells sit in the middle of the 35-cell grid.
constexpr int kGridOffset = 7;

class EastbrookInnWayTest : public SampleWorldPlayTest {
protected:
    void ToTown() {
        StartSampleWorld(ScreenMode::k480x640);
        Play().Travel().TravelToPosition("base_s0303townportal", 0);
        m_driver->RunUntilIdle(200);
    }
    // Stands on the town's cell (x, y) facing `side` and uses what is there.
    void UseFrom(int x, int y, int side) {
        ASSERT_EQ(Walker().WalkTo("base_s0303", x, y), "");
        ASSERT_EQ(Walker().Face(x + (side == kEast) - (side == kWest), y + (side == kSouth) - (side == kNorth)), "");
        m_driver->Press(kActionUse);
        m_driver->Frames(2);
    }
    // The row of the open signpost's list whose caption holds `caption`, chosen; what it then says.
    std::string ChooseRow(const std::string& caption) {
        auto* menu = dynamic_cast<SDialogList*>(Play().Child());
        if (menu == nullptr || menu->m_list == nullptr) return "no list";
        int row = -1;
        for (int i = 0; i < menu->m_list->RowCount(); ++i)
            if (std::string(menu->m_list->Row(i).text.Text()).find(caption) != std::string::npos) row = i;
        if (row < 0) return "no row " + caption;
        menu->m_list->Select(row);
        menu->OnCommand(SDialogList::kOk);
        Play().OnCommand(SDialogList::kOk);
        m_driver->Frames(2);
        return m_driver->OpenMessageText();
    }
    void Dismiss() {
        for (int box = 0; box < 5 && m_driver->OpenDialogKind() == "message"; ++box) {
            m_driver->Press(kActionUse);
            m_driver->RunUntilIdle(40);
        }
    }
};

// The town's post at the lane's end names the inn among its ways, east then south; the post at the
// square's mouth, which that row sends the player to, says the inn's counter lies down the path
// south of the square; and the inn's sign stands where that says.
TEST_F(EastbrookInnWayTest, thePostsFromTheStreetLeadToTheInn) {
    ToTown();
    UseFrom(7, 6, kSouth);
    const std::string told = ChooseRow("The inn");
    EXPECT_NE(told.find("Sleeping Ox"), std::string::npos) << told;
    EXPECT_NE(told.find("east along the north street"), std::string::npos) << told;
    EXPECT_NE(told.find("next signpost"), std::string::npos) << told;
    Dismiss();

    UseFrom(11, 6, kSouth);
    const std::string square = m_driver->OpenMessageText();
    EXPECT_NE(square.find("the way to the inn"), std::string::npos) << square;
    EXPECT_NE(square.find("Sleeping Ox"), std::string::npos) << square;
    RedrawView(*m_driver).Keep("eastbrook_square_post");
    Dismiss();

    // Across the square and down the path: the inn's sign on the wall beside it.
    UseFrom(12, 14, kEast);
    const std::string sign = m_driver->OpenMessageText();
    EXPECT_NE(sign.find("The Sleeping Ox, Hale's inn"), std::string::npos) << sign;
}

// The regression: a newcomer took the grass south of the scribe's stall for the way to the inn and
// walked into a dead end behind the counters. Standing at the stall's corner of the street and
// looking south, the player sees the hedge, which no step passes.
TEST_F(EastbrookInnWayTest, theGrassSouthOfTheScribesStallIsHedgedOff) {
    ToTown();
    ASSERT_EQ(Walker().WalkTo("base_s0303", 17, 6), "");
    ASSERT_EQ(Walker().Face(17, 7), "");
    const SMapCell* ahead = Play().GridWorld().GetCell(17 + kGridOffset, 7 + kGridOffset);
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(ahead->centreType, nullptr) << "grass to walk on";
    EXPECT_STREQ(ahead->centreType->m_name.Text(), kThicketType);
    RedrawView(*m_driver).Keep("eastbrook_hedge_south_of_the_stall");
    const int x = Play().Place().X(), y = Play().Place().Y();
    m_driver->Press(kActionForward);
    ASSERT_EQ(Settle(), "");
    EXPECT_EQ(std::pair(Play().Place().X(), Play().Place().Y()), std::pair(x, y)) << "the hedge stops the step";
}

}  // namespace

}  // namespace eastbrook_inn_way_test
