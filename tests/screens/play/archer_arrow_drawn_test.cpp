// The dungeon archer's arrow as the player sees it coming: point first, not lying sideways across
// the view as the bow holds an arrow (a newcomer saw arrows fly at him broadside).
#include <gtest/gtest.h>

#include "data/items/fps_item.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace archer_arrow_drawn_test {

namespace {

constexpr uint32_t kFacingEastHeading = 270;
constexpr int kWestSide = 3;

class ArcherArrowDrawnTest : public SampleWorldPlayTest {};

TEST_F(ArcherArrowDrawnTest, theArcherShootsAnArrowSeenPointFirst) {
    ASSERT_TRUE(GoDownToTheDungeon());
    SMap& map = *Play().GridWorld().CurrentMap();
    SCreature* archer = nullptr;
    for (int i = 0; i < map.Creatures().Count(); ++i)
        if (std::string(map.Creatures()[i]->monster->m_name.Text()) == "base_dungeonarcher")
            archer = map.Creatures()[i];
    ASSERT_NE(archer, nullptr);
    const SFpsItem* arrow = Game().Tables().items.FindFpsItem(archer->monster->m_baseType->m_missile);
    ASSERT_NE(arrow, nullptr) << "the archer's missile has a picture";

    // The archer's room, the player at its west end looking east along a row the archer is out of.
    Play().RemoveCreatureFromCell(map, *archer);
    Play().Place().SetCell(25, 12);
    Play().Place().SetHeading(kFacingEastHeading);
    const ViewShot before = RedrawView(*m_driver);
    Play().Combat().QueueMonsterAttackAnim(29, 12, kWestSide, map, *archer, *arrow, 0);
    m_driver->Frames(4);
    const ViewShot flying = ShootView(*m_driver);
    flying.Keep("archer_arrow_coming");

    const ViewDifference arrowDrawn = Difference(before, flying);
    ASSERT_GT(arrowDrawn.count, 20) << "the arrow shows in flight";
    // Seen coming, an arrow is about as high as it is wide; from the side it was six times wider.
    EXPECT_LE(arrowDrawn.bounds.Width(), 2 * arrowDrawn.bounds.Height())
        << arrowDrawn.bounds.Width() << " x " << arrowDrawn.bounds.Height();
}

}  // namespace

}  // namespace archer_arrow_drawn_test
