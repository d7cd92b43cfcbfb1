// Whom the target panel gives a bar of health in the sample world: a monster, peaceful or not, is
// something to fight and shows how near its end it is; the innkeeper behind his counter and a
// townsman in the street are people the player talks to, and show their name alone.
#include <gtest/gtest.h>

#include <string>

#include "screens/play/village_play.h"

namespace target_panel_bar_test {

namespace {

constexpr uint32_t kEast = 270;
// The inn's counter stands on the west side of the town's cell (13, 15), beside the path.
constexpr int kInnPathX = 12;
constexpr int kInnY = 15;
// The bar's colours: hostile and neutral.
constexpr uint16_t kHostileBar = 0xF800;
constexpr uint16_t kNeutralBar = 0x07E0;

class TargetPanelBarTest : public VillageTest {
protected:
    // The first panel's text, and whether its bar's first pixel, just inside the frame, has a bar's
    // colour, in a frame drawn afresh.
    std::pair<std::string, bool> FirstPanel() {
        Play().RedrawView();
        m_driver->Frames(2);
        const SLookTarget& target = Play().View().LookTargets()[0];
        if (!target.shown) return {"", false};
        const STargetPanel& panel = Play().View().TargetPanels().left;
        const STargetPanelBox& box = target.lines > 1 ? panel.twoLines : panel.oneLine;
        const uint16_t pixel = m_driver->Rig().Pixel(panel.left + 1, box.top + 3);
        return {target.text, pixel == kHostileBar || pixel == kNeutralBar};
    }
};

// The regression: the innkeeper at his counter had a full green bar, as a foe does.
TEST_F(TargetPanelBarTest, onlyMonstersShowABarOfHealth) {
    PlayDriver& driver = StartSampleWorld();
    // The cellar's goblin, peaceful until provoked, stands ahead of the start.
    const auto [goblin, goblinBar] = FirstPanel();
    driver.Rig().Shot("target-bar-goblin");
    EXPECT_EQ(goblin, "Cave goblin");
    EXPECT_TRUE(goblinBar) << "a monster shows its health";

    StartInTown();
    StandInTown(kInnPathX, kInnY, kEast);
    const auto [innkeeper, innkeeperBar] = FirstPanel();
    m_driver->Rig().Shot("target-bar-innkeeper");
    EXPECT_EQ(innkeeper, "Hale the\rinnkeeper");
    EXPECT_FALSE(innkeeperBar) << "the innkeeper is no foe";

    SCreature* townsman = TownCreature("base_townsman");
    ASSERT_NE(townsman, nullptr);
    StandInTown(townsman->x - 1, townsman->y, kEast);
    const auto [person, personBar] = FirstPanel();
    m_driver->Rig().Shot("target-bar-townsman");
    EXPECT_FALSE(person.empty()) << "the townsman ahead is named";
    EXPECT_FALSE(personBar) << "a townsman is no foe";
}

}  // namespace

}  // namespace target_panel_bar_test
