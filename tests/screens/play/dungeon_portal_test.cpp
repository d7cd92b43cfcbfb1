// The dungeon's glowing way back to Eastbrook, seen from two cells in front while no key is
// pressed: the view is drawn again by itself as the portal's rings swell and shrink.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace dungeon_portal_test {

namespace {

class DungeonPortalTest : public SampleWorldPlayTest {
protected:
    // The grid cell whose centre is the portal; false when the dungeon has none.
    bool FindPortal(int& x, int& y) {
        for (y = 0; y < SGridWorld::kGridSize; ++y)
            for (x = 0; x < SGridWorld::kGridSize; ++x)
                if (const SMapCell* cell = Play().GridWorld().GetCell(x, y);
                    cell && cell->centreType && std::string(cell->centreType->m_name.Text()) == "base_portal")
                    return true;
        return false;
    }
};

TEST_F(DungeonPortalTest, thePortalGlowsThroughItsFramesWhileNoKeyIsPressed) {
    ASSERT_TRUE(GoDownToTheDungeon());
    // No creature wanders into the view while it is watched: only the portal moves.
    SMap& dungeon = *Play().GridWorld().CurrentMap();
    for (int i = dungeon.Creatures().Count() - 1; i >= 0; --i) {
        SCreature* creature = dungeon.Creatures()[i];
        Play().RemoveCreatureFromCell(dungeon, *creature);
        dungeon.RemoveCreature(creature->id);
    }
    int x = 0, y = 0;
    ASSERT_TRUE(FindPortal(x, y));
    Play().Place().SetCell(x - 2, y);
    Play().Place().SetHeading(kFacingEast);
    // The cells round the new place are built and take their light over the frames after it.
    m_driver->Frames(7);
    const ViewShot first = RedrawView(*m_driver);
    first.Keep("dungeon-portal-0");
    // Four nearby updates of 200 ms each: the ping-pong over three frames shows every one.
    std::vector<ViewShot> shots{first};
    for (int update = 1; update <= 4; ++update) {
        for (int frame = 0; frame < 7; ++frame) m_driver->Frame();
        shots.push_back(ShootView(*m_driver));
        shots.back().Keep("dungeon-portal-" + std::to_string(update));
    }
    std::set<std::vector<uint16_t>> distinct;
    for (const ViewShot& shot : shots) distinct.insert(shot.pixels);
    EXPECT_GE(distinct.size(), 3u) << "the portal shows each of its three frames";
    // Only the middle of the view, where the portal stands, changes.
    const ViewDifference changed = Difference(first, shots[1]);
    EXPECT_GT(changed.count, 0);
    EXPECT_GT(changed.bounds.left, first.width / 4);
    EXPECT_LT(changed.bounds.right, first.width * 3 / 4);
}

}  // namespace

}  // namespace dungeon_portal_test
