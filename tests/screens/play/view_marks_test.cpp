// What a newcomer sees of the cellar's goblin when reading and fighting it, looked at in the
// pixels: Detect mind opens a box with the goblin's level and hit points, a struck goblin turned
// hostile gets the selection mark beside its name in the target panel, and a blow that lands
// flashes over it in the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/player/player.h"
#include "data/spells/spell_table.h"
#include "render/view_descriptor.h"
#include "screens/play/sample_world_play.h"
#include "support/view_probe.h"

namespace view_marks_test {

namespace {

constexpr int kGoblinX = 18, kGoblinY = 16;
constexpr uint32_t kNorth = 0;
// The sample selection mark's red, which nothing else in the panel shows: the health bar is pure
// red, the frame and the background grey.
bool isMarkRed(uint16_t colour) {
    const int red = colour >> 11, green = (colour >> 5) & 0x3F, blue = colour & 0x1F;
    return red >= 28 && green >= 10 && green <= 20 && blue <= 8;
}
// The hit flash's rays and heart are yellow, unlike the goblin, the walls and the steel.
bool isFlashYellow(uint16_t colour) {
    const int red = colour >> 11, green = (colour >> 5) & 0x3F, blue = colour & 0x1F;
    return red >= 22 && green >= 36 && blue <= 16 && red - blue >= 10;
}
int countYellow(const ViewShot& shot) {
    int count = 0;
    for (uint16_t colour : shot.pixels) count += isFlashYellow(colour) ? 1 : 0;
    return count;
}
constexpr int kFramesPerTry = 60;
constexpr int kTries = 40;

class ViewMarksTest : public SampleWorldPlayTest {
protected:
    // A new game with the player one cell south of the goblin, facing it.
    SCreature& FaceTheGoblin() {
        StartSampleWorld();
        Play().Place().SetCell(kGoblinX, kGoblinY + 1);
        Play().Place().SetFraction(kCellMidPosition, kCellMidPosition);
        Play().Place().SetHeading(kNorth);
        RedrawView(*m_driver);
        return *Play().GridWorld().CurrentMap()->Creatures()[0];
    }
    std::vector<uint16_t> Screen() {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < m_driver->Rig().Height(); ++y)
            for (int x = 0; x < m_driver->Rig().Width(); ++x) pixels.push_back(m_driver->Rig().Pixel(x, y));
        return pixels;
    }
    // The pixels of the mark's red within the first target panel's box.
    int CountMarkInPanel() {
        const STargetPanel& panel = Play().View().TargetPanels().left;
        const STargetPanelBox& box = panel.twoLines;
        int count = 0;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = panel.left; x < panel.left + panel.width; ++x)
                count += isMarkRed(m_driver->Rig().Pixel(x, y)) ? 1 : 0;
        return count;
    }
    // Swings at the goblin until a blow lands; false when none does.
    bool StrikeUntilHit(SCreature& goblin) {
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const int before = goblin.hp;
            m_driver->Press(kActionAttack);
            for (int frame = 0; frame < kFramesPerTry; ++frame) {
                Game().Player().ChangeHp(100, false);
                m_driver->Frame();
                if (goblin.hp < before) return true;
            }
        }
        return false;
    }
};

TEST_F(ViewMarksTest, detectMindCastAtTheCellarGoblinShowsItsLevelAndHitPoints) {
    SCreature& goblin = FaceTheGoblin();
    const uint8_t hp = goblin.hp;
    const SSpellType* spell = Game().Tables().spells.FindSpell("base_spelldetectmind");
    ASSERT_NE(spell, nullptr) << "the sample world has the spell";
    const std::vector<uint16_t> before = Screen();
    std::string text;
    for (int attempt = 0; attempt < kTries && text.empty(); ++attempt) {
        Game().Player().ChangeMana(100, false);
        Play().Combat().BeginCast(*spell, nullptr);
        for (int frame = 0; frame < kFramesPerTry && text.empty(); ++frame) {
            m_driver->Frame();
            text = m_driver->OpenMessageText();
        }
        if (!text.empty() && text.find("Level:") == std::string::npos) {
            // Some other message (a failed cast): close it and cast again.
            m_driver->Press(kActionUse);
            text.clear();
        }
    }
    ASSERT_NE(text.find("Level: "), std::string::npos) << text;
    EXPECT_NE(text.find("Hp: " + std::to_string(hp) + "/"), std::string::npos) << text;
    EXPECT_NE(text.find("Str:"), std::string::npos) << "the sample spell reads the attributes too: " << text;
    m_driver->Frame();
    m_driver->Rig().Shot("detect-mind-goblin");
    const std::vector<uint16_t> after = Screen();
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i] ? 1 : 0;
    EXPECT_GT(changed, int(before.size()) / 20) << "the box is drawn over the play screen";
}

TEST_F(ViewMarksTest, aStruckGoblinGetsTheSelectionMarkAndTheBlowFlashes) {
    SCreature& goblin = FaceTheGoblin();
    ASSERT_FALSE(goblin.IsHostile()) << "peaceful until provoked";
    EXPECT_EQ(CountMarkInPanel(), 0) << "no mark beside a peaceful creature";

    ASSERT_TRUE(StrikeUntilHit(goblin));
    ASSERT_TRUE(goblin.IsHostile());
    ASSERT_NE(Game().PlayView().m_markerA, 0) << "the view has its hit flash picture";
    Play().RedrawView();
    m_driver->Frame();
    const ViewShot flashed = ShootView(*m_driver);
    flashed.Keep("goblin-struck-flash");
    // The next frame without the flash picture, while the goblin still reels from the blow.
    const uint16_t flash = Game().PlayView().m_markerA;
    Game().PlayView().m_markerA = 0;
    Play().RedrawView();
    m_driver->Frame();
    const ViewShot plain = ShootView(*m_driver);
    Game().PlayView().m_markerA = flash;
    EXPECT_GT(countYellow(flashed), countYellow(plain) + 20) << "a flash shows over the goblin";

    Play().RedrawView();
    m_driver->Frame();
    m_driver->Rig().Shot("goblin-struck-panel");
    EXPECT_GT(CountMarkInPanel(), 10) << "the selection mark beside the hostile goblin";
}

}  // namespace

}  // namespace view_marks_test
