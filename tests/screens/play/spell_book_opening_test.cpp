// The spell book as a new character first opens it in the sample world: on a school the character
// knows spells of, its rows drawn on the page, not on an empty Heal tab that says the character
// knows none.
#include <gtest/gtest.h>

#include "data/spells/spell_schools.h"
#include "screens/play/sample_world_play.h"
#include "ui/colour_word.h"

namespace spell_book_opening_test {

namespace {

// A Battlemage's major skills: none of them is the Heal school.
constexpr std::array<uint8_t, 6> kBattlemageSkills{2, 5, 1, 10, 9, 11};

class SpellBookOpeningTest : public SampleWorldPlayTest {
protected:
    // The list's pixels in the page's ink: its rows' words.
    int ListInk() {
        const SDialogListCtrl& list = Play().m_spellbook.m_list;
        const uint16_t ink = ColourWord565(kPageInk);
        int count = 0;
        for (int y = list.m_y; y < list.m_y + list.m_h; ++y)
            for (int x = list.m_x; x < list.m_x + list.m_w; ++x) count += m_driver->Rig().Pixel(x, y) == ink;
        return count;
    }
};

TEST_F(SpellBookOpeningTest, aBattlemagesBookOpensOnASchoolItKnowsWithItsSpellsDrawn) {
    SCharacterChoice battlemage = ayla();
    battlemage.majorSkills = kBattlemageSkills;
    PlayDriver& driver = StartSampleWorld(ScreenMode::k480x640, battlemage);
    ASSERT_TRUE(Game().Player().KnownSpells(kSchoolHeal).empty());
    ASSERT_FALSE(Play().m_spellbook.m_tab == SDialogSpellbook::kItemsTab);
    driver.Press(kActionSpellBook);
    driver.Frame();
    ASSERT_EQ(driver.OpenDialogKind(), "spellbook");
    const uint32_t tab = Play().m_spellbook.m_tab;
    EXPECT_NE(tab, uint32_t(kSchoolHeal));
    EXPECT_FALSE(Game().Player().KnownSpells(int(tab)).empty()) << "tab " << tab;
    EXPECT_TRUE(Play().m_spellbook.m_tabButtons[tab - 1].IsChecked());
    EXPECT_GT(ListInk(), 20) << "the school's spells are written on the page";
    driver.Rig().Shot("spell_book_battlemage_480x640");

    // A tab the player turns to stays, empty or not, until the book closes.
    Play().m_spellbook.SelectTab(SDialogSpellbook::kFirstTabCommand + kSchoolHeal - 1);
    EXPECT_EQ(Play().m_spellbook.m_tab, uint32_t(kSchoolHeal));
}

}  // namespace

}  // namespace spell_book_opening_test
