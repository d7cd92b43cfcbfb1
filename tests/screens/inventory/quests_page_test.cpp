// The journal's Quests page: the player's quests under the four filters with their state pictures,
// the description of the selected quest, and a quest the world's table lacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/quests/quest_table.h"
#include "engine/audio/sound_names.h"
#include "screens/inventory/inventory_fixture.h"

namespace quests_page_test {

namespace {

class QuestsPageTest : public InventoryTest {
protected:
    // Adds four quests to the world's table, then opens the Quests tab; the title is the name from
    // its eighth character on ("base_q_open" gives "open"), and the text is "The tale of "
    // followed by the full name.
    SStateInventory& OpenQuests(ScreenMode mode) {
        StartInventory(mode);
        for (const char* name : {"base_q_open", "base_q_won", "base_q_lost", "base_q_both"}) {
            auto quest = std::make_unique<SQuest>();
            quest->name.Set(name);
            quest->title.Assign(std::string(name).substr(7).c_str());
            quest->text.Assign((std::string("The tale of ") + name).c_str());
            Game().Tables().questTable.Add(std::move(quest));
        }
        // The bag must be open before the Quests tab can be commanded.
        OpenBag(nullptr);
        Command(SStateInventory::kQuestsTab);
        return Inventory();
    }
    // The quests given in this order, then ended as their names say.
    void GiveQuests() {
        // The order in which the quests are added is the order the list shows them under the all
        // filter.
        for (const char* name : {"base_q_open", "base_q_won", "base_q_lost", "base_q_both"}) Player().AddQuest(name);
        // Ending a quest with true marks it solved, and with false marks it failed.
        Player().EndQuest("base_q_won", true);
        Player().EndQuest("base_q_lost", false);
        Player().EndQuest("base_q_both", false);
        // Both bits: solved is read first.
        Player().FindQuest("base_q_both")->state |= 1;
    }
    const SJournalList& List() { return Inventory().m_questsPage.m_list; }
    // The state value of each row, from which the state picture of that row follows.
    std::vector<uint32_t> Values() {
        std::vector<uint32_t> values;
        for (int i = 0; i < List().m_list.RowCount(); ++i) values.push_back(List().m_list.Row(i).value);
        return values;
    }
    // Joins every page of the description, so a check does not depend on where the text breaks.
    std::string Body() {
        std::string body;
        for (const SString& page : List().m_text.m_pages) body += page.Text();
        return body;
    }
};

TEST_F(QuestsPageTest, eachFilterListsItsQuestsAndBothBitsCountAsSolved) {
    SStateInventory& inventory = OpenQuests(ScreenMode::k480x640);
    GiveQuests();
    struct Row {
        uint32_t filter;
        std::vector<std::string> rows;
        std::vector<uint32_t> values;
    };
    // Filter 0 lists all, 1 active, 2 solved and 3 failed; "both" has both bits set and lists only
    // as solved.
    const Row rows[] = {
        {0, {"open", "won", "lost", "both"}, {kQuestActive, kQuestSolved, kQuestFailed, kQuestSolved}},
        {1, {"open"}, {kQuestActive}},
        {2, {"won", "both"}, {kQuestSolved, kQuestSolved}},
        {3, {"lost"}, {kQuestFailed}},
    };
    for (const Row& row : rows) {
        Command(SQuestsPage::kFirstFilter + row.filter);
        const std::string name = "filter " + std::to_string(row.filter);
        // rfind(x, 0) == 0 checks that the last sound line begins with the confirm sound.
        EXPECT_EQ(m_rig->Sounds().Lines().back().rfind(kConfirmSound, 0), 0u) << name;
        EXPECT_EQ(inventory.m_pages.questFilter, row.filter) << name;
        EXPECT_EQ(Rows(List().m_list), row.rows) << name;
        EXPECT_EQ(Values(), row.values) << name;
        // Only the button of the chosen filter is checked.
        for (uint32_t i = 0; i < SQuestsPage::kFilters; ++i)
            EXPECT_EQ(inventory.m_questsPage.m_filterButtons[i].IsChecked(), i == row.filter) << name;
        // The first row is selected and described.
        const SQuest* first = Game().Tables().questTable.Find(List().SelectedKey());
        ASSERT_NE(first, nullptr) << name;
        EXPECT_EQ(List().m_text.m_title.Text(), std::string(first->title.Text())) << name;
        EXPECT_EQ(Body().rfind("The tale of", 0), 0u) << name;
    }
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    // The filter stays while the screen is open, and a new visit starts with all.
    Command(SStateInventory::kItemsTab);
    Command(SStateInventory::kQuestsTab);
    EXPECT_EQ(inventory.m_pages.questFilter, 3u);
    // Closing the screen and opening it again resets the filter to all.
    Command(SStateInventory::kClose);
    OpenBag(nullptr);
    EXPECT_EQ(inventory.m_pages.questFilter, 0u);
}

TEST_F(QuestsPageTest, noQuestsGiveAnEmptyListAndDescriptionUnderEveryFilter) {
    SStateInventory& inventory = OpenQuests(ScreenMode::k240x320);
    // With no quests given, every filter shows no row, no selection, no title and no enabled page
    // buttons.
    for (uint32_t filter = 0; filter < SQuestsPage::kFilters; ++filter) {
        Command(SQuestsPage::kFirstFilter + filter);
        EXPECT_EQ(List().m_list.RowCount(), 0) << filter;
        EXPECT_EQ(List().m_list.m_selected, -1) << filter;
        EXPECT_STREQ(List().m_text.m_title.Text(), "") << filter;
        EXPECT_TRUE(Body().empty()) << filter;
        EXPECT_FALSE(List().m_pageDown.IsEnabled()) << filter;
        EXPECT_FALSE(List().m_pageUp.IsEnabled()) << filter;
    }
    // Switching filters never leaves the Quests page.
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kQuests);
}

// A save from other data may name a quest the table no longer has: it keeps its row under the
// name it was given, with nothing to describe.
TEST_F(QuestsPageTest, aQuestTheTableLacksIsListedUnderItsStoredName) {
    OpenQuests(ScreenMode::k480x640);
    GiveQuests();
    // The player keeps all four quests while the table is emptied, then gets only one of them
    // back.
    Game().Tables().questTable.Clear();
    auto kept = std::make_unique<SQuest>();
    kept->name.Set("base_q_won");
    kept->title.Assign("won");
    Game().Tables().questTable.Add(std::move(kept));
    Command(SQuestsPage::kFirstFilter);
    // Quests the table lacks show their stored names; the one still in the table shows its title.
    EXPECT_EQ(Rows(List().m_list), (std::vector<std::string>{"base_q_open", "won", "base_q_lost", "base_q_both"}));
    // The selected first row, base_q_open, has no table entry, so its description stays empty.
    EXPECT_STREQ(List().m_text.m_title.Text(), "");
    EXPECT_TRUE(Body().empty());
    // A list command on that undescribed row must still leave a frame equal to a full repaint.
    Command(SQuestsPage::kIds.list);
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(QuestsPageTest, pagesOfQuestsTurnWithTheButtons) {
    SStateInventory& inventory = OpenQuests(ScreenMode::k240x320);
    const int visible = int(List().m_list.m_rowsPerPage);
    ASSERT_GE(visible, 2);
    // One more quest than a page holds, e.g. with 10 rows per page: base_q_n10 to base_q_n20 makes
    // two pages.
    for (int i = 0; i <= visible; ++i) {
        const std::string name = "base_q_n" + std::to_string(10 + i);
        auto quest = std::make_unique<SQuest>();
        quest->name.Set(name.c_str());
        quest->title.Assign(name.c_str());
        Game().Tables().questTable.Add(std::move(quest));
        Player().AddQuest(name.c_str());
    }
    // Opening the tab again rebuilds the list so that the new quests appear.
    Command(SStateInventory::kQuestsTab);
    EXPECT_TRUE(List().m_pageDown.IsEnabled());
    // Page down selects the last quest, the only row on the second page.
    Command(SQuestsPage::kIds.pageDown);
    EXPECT_EQ(List().SelectedKey(), "base_q_n" + std::to_string(10 + visible));
    // These quests are titled with their names, so the shown title equals the selected key.
    EXPECT_STREQ(List().m_text.m_title.Text(), List().SelectedKey());
    EXPECT_FALSE(List().m_pageDown.IsEnabled());
    // Page up returns to the first page and selects its first quest.
    Command(SQuestsPage::kIds.pageUp);
    EXPECT_STREQ(List().SelectedKey(), "base_q_n10");
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kQuests);
    m_rig->Shot("quests_page");
}

}  // namespace

}  // namespace quests_page_test
