// The spell book's tabs read their schools' names ("Heal", "Protection" ... "Magic"), where they
// showed bare numbers 1 to 7, and each name fits its tab on every screen. Read from the frame
// through the play screen: the columns of a tab that hold the caption's light ink span about as
// much as the name, far more than a digit.
#include <gtest/gtest.h>

#include <string>

#include "data/spells/spell_table.h"
#include "engine/draw/display.h"
#include "engine/draw/text.h"
#include "screens/play/sample_world_play.h"
#include "support/screen_fit.h"

namespace spell_book_tabs_test {

namespace {

bool isLight(uint16_t pixel) { return (pixel >> 11) >= 22 && ((pixel >> 5) & 63) >= 44; }

class SpellBookTabsTest : public SampleWorldPlayTest, public ::testing::WithParamInterface<ScreenMode> {};

TEST_P(SpellBookTabsTest, everyTabReadsItsSchoolsNameWhole) {
    PlayDriver& driver = StartSampleWorld(GetParam());
    driver.RunUntilIdle(200);
    Play().Actions().OpenSpellBook();
    driver.Frame();
    driver.Rig().Shot("spell_book_tabs_mode" + std::to_string(ScreenModeNumber(GetParam())));
    const SDisplay& display = *Game().Services().display;
    std::string faults;
    for (const std::string& fault : ControlsThatDoNotFit(Play(), display.m_width, display.m_height))
        faults += "  " + fault + "\n";
    EXPECT_EQ(faults, "");

    SText& text = *Play().Dialogs().Spellbook().m_text;
    text.SelectFont(1, 0, 0);
    for (uint32_t i = 0; i < SDialogSpellbook::kTabs; ++i) {
        const SButtonCtrl& tab = Play().Dialogs().Spellbook().m_tabButtons[i];
        const std::string name = Game().Tables().spells.Schools().TabName(int(i + 1));
        int first = -1, last = -1;
        for (int x = tab.m_x; x < tab.m_x + int(tab.m_w); ++x)
            for (int y = tab.m_y; y < tab.m_y + int(tab.m_h); ++y)
                if (isLight(driver.Rig().Pixel(x, y))) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        const int span = first < 0 ? 0 : last - first + 1;
        EXPECT_GE(2 * span, text.TextWidth(name.c_str())) << "tab " << i + 1 << " should read \"" << name << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SpellBookTabsTest,
    ::testing::Values(ScreenMode::k240x320, ScreenMode::k240x240, ScreenMode::k480x640, ScreenMode::k800x600),
    [](const auto& info) { return "mode" + std::to_string(ScreenModeNumber(info.param)); });

}  // namespace

}  // namespace spell_book_tabs_test
