// The load screen's page on every screen mode, over a game of the sample world: the ground around
// the rows is the menu pages' tiled background, and the rows lie on a dark panel inside the
// screens' frame. The page was one dark colour from edge to edge, at 800x600 as everywhere.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "screens/loadsave/load_save_fixture.h"
#include "tools/layout_expectations.h"
#include "ui/colour_word.h"

namespace load_save_page_test {

namespace {

TEST_F(LoadSaveTest, theRowsLieOnAFramedPanelOnTheTiledPage) {
    for (const LayoutScreenMode& listed : kLayoutScreenModes) {
        const ScreenMode mode = listed.mode;
        const std::string name = "mode " + std::to_string(ScreenModeNumber(mode));
        SCOPED_TRACE(name);
        StartSampleWorld(mode);
        SStateLoadSave& screen = Open(SStateLoadSave::kLoadMode);
        m_driver->Rig().Shot("load-page-mode" + std::to_string(ScreenModeNumber(mode)));
        const SBorderCtrl& panel = screen.m_listFrame;
        ASSERT_TRUE(panel.IsShown());
        const uint16_t dark = ColourWord565(kInk);
        // Left of the title, above the panel, the page shows its tile: more than a couple of
        // colours.
        std::set<uint16_t> ground;
        for (int y = 0; y < panel.m_y; ++y)
            for (int x = 0; x < screen.m_title.m_x; ++x) ground.insert(m_driver->Rig().Pixel(x, y));
        EXPECT_GT(ground.size(), 2u) << "the page is a plain colour";
        // The panel's frame runs round it; inside, between the rows' texts, lies the dark ground
        // their text is blended with.
        const int middle = panel.m_y + int(panel.m_h) / 2;
        EXPECT_NE(m_driver->Rig().Pixel(panel.m_x, middle), dark) << "the panel's left edge";
        EXPECT_NE(m_driver->Rig().Pixel(panel.m_x + panel.m_w - 1, middle), dark) << "the panel's right edge";
        // The last row: the first is lit on entry.
        const SCtrl& text = screen.m_rows[SStateLoadSave::kSlots - 1].text;
        EXPECT_EQ(m_driver->Rig().Pixel(text.m_x + text.m_w - 2, text.m_y + 1), dark) << "inside the panel";
    }
}

}  // namespace

}  // namespace load_save_page_test
