// The target panels as the play screen draws them over its 3-D view.
#include <gtest/gtest.h>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "engine/draw/text.h"
#include "screens/play/state_game.h"
#include "support/map_fixture.h"
#include "support/play_driver.h"

namespace target_panel_drawing_test {

namespace {

using TargetPanelDrawingTest = PlayDriverTest;

// The width of each CR-separated line of the text in the panel font.
std::vector<int> lineWidths(SGameData& game, const std::string& text) {
    std::vector<int> widths;
    // Font 1 is selected with the interface's colours before measuring, so the widths are those of
    // the font the panel uses.
    game.Services().text->SelectFont(1, game.Interface().textColour, game.Interface().shadeColour);
    size_t start = 0;
    // The loop runs while start is at most the size, so empty text still gives one width. For
    // "A\rB", start goes 0, 2, 4 and gives two widths.
    while (start <= text.size()) {
        size_t end = text.find('\r', start);
        if (end == std::string::npos) end = text.size();
        widths.push_back(game.Services().text->TextWidth(text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return widths;
}

TEST_F(TargetPanelDrawingTest, aLabelWrapsAtThePanelWidthAndKeepsTwoLines) {
    PlayDriver& driver = Start();
    SStateGame& play = driver.Play();
    // Every wrapped line must fit within this width; the assertion keeps the limit large enough to
    // test.
    const int width = play.View().TargetPanels().left.textWidth;
    ASSERT_GT(width, 20);
    struct Row {
        const char* text;
        int lines;
    };
    const Row rows[] = {
        {"Rat", 1},
        {"", 0},
        {"The old grey wolf of the northern woods that nobody has ever seen by day or by night", 2},
    };
    for (const Row& row : rows) {
        SLookTarget label;
        play.View().SetLabelText(label, row.text);
        EXPECT_EQ(label.lines, row.lines) << row.text;
        // An empty label has no lines, and lineWidths would still report one width for it, so the
        // row is skipped.
        if (row.lines == 0) continue;
        const std::vector<int> widths = lineWidths(driver.Game(), label.text);
        EXPECT_EQ(int(widths.size()), row.lines) << label.text;
        for (int lineWidth : widths) EXPECT_LE(lineWidth, width) << label.text;
    }
}

// A hostile creature two cells ahead: the left panel shows a framed box with its name and a red
// bar of its health; the right panel, with no second creature, is not drawn.
TEST_F(TargetPanelDrawingTest, theCreatureAheadIsNamedInTheLeftPanel) {
    PlayDriver& driver = Start();
    SStateGame& play = driver.Play();
    std::unique_ptr<SMonster> orc = MakeMapMonster("base_orc", 20);
    orc->m_displayName.Assign("Orc");
    SCreature* creature = play.GridWorld().CurrentMap()->AddCreature(orc.get(), 5, 3);
    ASSERT_NE(creature, nullptr);
    creature->state = SCreature::kAggressive;
    // With hp set to 10, the checks below expect the red bar to end half way across the panel.
    creature->hp = 10;
    TestGrid grid;
    grid.Cell(5, 3).creatures[0] = creature->id;
    // The view reads creatures from this grid, so the orc's id must be in cell (5, 3). The grid is
    // a local, so it is unset at the end.
    play.GridWorld().UseGrid(&grid);
    play.ClockWeather().SetFog({0, 7});
    play.RedrawWhenStill();
    driver.Frames(2);
    driver.Rig().Shot("target_panel");

    ASSERT_TRUE(play.View().LookTargets()[0].shown);
    EXPECT_EQ(play.View().LookTargets()[0].text, "Orc");
    const STargetPanel& left = play.View().TargetPanels().left;
    const STargetPanelBox& box = left.oneLine;
    UiRig& rig = driver.Rig();
    EXPECT_EQ(rig.Pixel(left.left, box.top + 3), 0) << "the frame";
    EXPECT_EQ(rig.Pixel(left.left + 1, box.top + 3), 0xF800) << "the bar's start";
    // The bar fills the inner width between the frame's one-pixel sides. For width 60, half of 58
    // is 29, so pixel left + 29 is red and left + 31 is not.
    const int barEnd = left.left + 1 + (left.width - 2) / 2;
    EXPECT_EQ(rig.Pixel(barEnd - 1, box.top + 3), 0xF800) << "half health, half the bar";
    EXPECT_NE(rig.Pixel(barEnd + 1, box.top + 3), 0xF800);
    const STargetPanel& right = play.View().TargetPanels().right;
    // A black pixel at the right panel's left edge would be its frame.
    EXPECT_NE(rig.Pixel(right.left, box.top + 3), 0) << "no second creature, no frame";
    play.GridWorld().UseGrid(nullptr);
}

}  // namespace

}  // namespace target_panel_drawing_test
