#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/feldmar2.h"
#include "data/maps/map.h"
#include "engine/audio/sound_names.h"
#include "engine/files/file_layer.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"
#include "support/sound_fixtures.h"
#include "tools/sampledata/world_packages.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/widgets/dialog_list_ctrl.h"

namespace sample_world_walk_test {

namespace {

constexpr uint32_t kNorth = 0;
constexpr uint32_t kYesKey = kActionUse;

// The sample world played through the driver: its plate, sign, banner and stairs do what a player
// is told they do.
class SampleWorldWalkTest : public PlayDriverTest {
protected:
    void SetUp() override {
        PlayDriverTest::SetUp();
        PlayDriver& driver = Start();
        std::string error;
        ASSERT_TRUE(WriteWorldPackage(SFileFolder(), error)) << error;
        SGameData& game = driver.Game();
        ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
        game.Tables().Build(nullptr);
        AddToneSounds(game.Tables().soundTable, {kTeleportSound, kStairUpSound, kStairUpBareSound, kClickSound});
        play().Travel().TravelToPosition("base_start", 0);
        driver.Frame();
        // Waking tells the ways out and gives the cellar's quest.
        EXPECT_NE(driver.OpenMessageText().find("You wake"), std::string::npos) << driver.OpenMessageText();
        DismissMessages();
        driver.Rig().Sounds().Clear();
    }
    SStateGame& play() { return m_driver->Play(); }
    // Plays on, putting away every message, until play is idle.
    void DismissMessages() {
        for (int i = 0; i < 20 && !m_driver->RunUntilIdle(40); ++i)
            if (m_driver->OpenDialogKind() == "message") m_driver->Press(kActionUse);
    }
    std::string mapName() {
        return play().GridWorld().CurrentMap() != nullptr ? play().GridWorld().CurrentMap()->Name() : "";
    }
    std::pair<int, int> place() { return {play().Place().X(), play().Place().Y()}; }
    void StandAt(int x, int y, uint32_t heading) {
        play().Place().SetCell(x, y);
        play().Place().SetHeading(heading);
    }
    bool Played(const char* sound) {
        for (const std::string& line : m_driver->Rig().Sounds().Lines())
            if (line.rfind(sound, 0) == 0) return true;
        return false;
    }
};

// From the start, west along the south wall and north onto the plate: a teleport to the
// crossroads.
TEST_F(SampleWorldWalkTest, thePlateTeleportsToTheCrossroads) {
    PlayDriver& driver = *m_driver;
    ASSERT_EQ(mapName(), "base_cellar");
    ASSERT_EQ(place(), std::pair(18, 19));
    const uint32_t route[] = {kActionTurnLeft,  kActionForward, kActionForward, kActionForward,
                              kActionTurnRight, kActionForward, kActionForward, kActionForward};
    for (uint32_t action : route) {
        driver.Press(action);
        ASSERT_TRUE(driver.RunUntilIdle(20) || play().SubMode() == SPlaySubMode::kTravelFade ||
                    driver.OpenDialogKind() == "message");
    }
    // The first step onto the plate solves the sample quest, whose messages wait to be closed.
    for (int i = 0; i < 20 && !driver.RunUntilIdle(40); ++i)
        if (driver.OpenDialogKind() == "message") driver.Press(kActionUse);
    EXPECT_TRUE(driver.RunUntilIdle(40));
    EXPECT_TRUE(Played(kTeleportSound));
    EXPECT_EQ(mapName(), "base_s0202");
    EXPECT_EQ(place(), std::pair(10 + 7, 14 + 7));
}

// The sign tells the ways out, the banner asks and answers.
TEST_F(SampleWorldWalkTest, theSignAndTheBannerSpeak) {
    PlayDriver& driver = *m_driver;
    StandAt(20, 15, kNorth);
    driver.Press(kActionUse);
    driver.Frames(2);
    EXPECT_EQ(driver.OpenMessageText(),
              "Mind the goblin: its bite poisons and festers. A cure lies where you woke. Two ways lead up to the "
              "crossroads: the glowing plate by the west wall, and the stairs in the nook south-east of here, east of "
              "where you woke. Two steps east of this sign, at the east end of this row, stairs go down to the "
              "dungeon, where a cave brute keeps the hall: "
              "go down only when you are ready.");
    DismissMessages();
    ASSERT_EQ(driver.OpenDialogKind(), "");

    StandAt(16, 15, kNorth);
    driver.Press(kActionUse);
    driver.Frames(2);
    EXPECT_EQ(driver.OpenMessageText(), "Take the banner of Brim Vale down?");
    driver.Press(kYesKey);
    driver.Frames(2);
    EXPECT_EQ(driver.OpenMessageText(), "It is nailed fast to the wall.");
}

// Walking into the stairs in the nook solves the cellar's quest as the plate does, and climbs them,
// through the stairs' fade, to the top beside the crossroads; walking into those stairs goes back
// down to their foot.
TEST_F(SampleWorldWalkTest, theStairsLeadUpAndDownAgain) {
    PlayDriver& driver = *m_driver;
    StandAt(21, 19, kNorth);
    driver.Press(kActionForward);
    driver.Frames(3);
    EXPECT_NE(driver.OpenMessageText().find("Cellar Escape quest has been solved"), std::string::npos)
        << driver.OpenMessageText();
    DismissMessages();
    EXPECT_TRUE(driver.Game().Player().IsQuestSolved("base_cellarquest"));
    EXPECT_TRUE(Played(kStairUpBareSound));
    EXPECT_EQ(mapName(), "base_s0202");
    EXPECT_EQ(place(), std::pair(12 + 7, 16 + 7));
    EXPECT_EQ(play().Place().Heading(), 180u) << "facing away from the stairs";
    // Input waits for the first frame after the arrival.
    driver.Frame();

    driver.Press(kActionTurnLeft);
    ASSERT_TRUE(driver.RunUntilIdle(20));
    EXPECT_EQ(play().Place().Heading(), 270u);
    driver.Press(kActionTurnLeft);
    ASSERT_TRUE(driver.RunUntilIdle(20));
    EXPECT_EQ(play().Place().Heading(), 0u);
    driver.Press(kActionForward);
    EXPECT_TRUE(driver.RunUntilIdle(80));
    EXPECT_EQ(mapName(), "base_cellar");
    EXPECT_EQ(place(), std::pair(21, 19));
}

// The signpost at the top of the stairs offers its choice list; the chosen row's key runs its
// script again, which answers it.
TEST_F(SampleWorldWalkTest, theSignpostAnswersTheChoiceMade) {
    PlayDriver& driver = *m_driver;
    play().Travel().TravelToPosition("base_stairtop", 0);
    driver.Frame();
    ASSERT_EQ(place(), std::pair(12 + 7, 16 + 7));
    driver.Press(kActionUse);
    driver.Frames(2);
    auto* menu = dynamic_cast<SDialogList*>(play().Child());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_list, nullptr);
    ASSERT_EQ(menu->m_list->RowCount(), 2);
    menu->m_list->Select(0);
    ASSERT_EQ(menu->OnCommand(SDialogList::kOk), SDialogList::kOk);
    play().OnCommand(SDialogList::kOk);
    driver.Frames(2);
    EXPECT_EQ(driver.OpenMessageText(),
              "Eastbrook lies south-east of the crossroads: follow the east road to the signpost where a lane turns "
              "south, and the lane leads into the town.");
}

}  // namespace

}  // namespace sample_world_walk_test
