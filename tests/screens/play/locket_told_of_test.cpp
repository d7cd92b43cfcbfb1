// The widow's locket reaches the journal by the ways newcomers go: Tobin, whom every newcomer
// found, sends the player to Ilse as he takes his ring back, and Hale's common room tells of it.
// Each row talks to the person in Eastbrook through the real conversation.
#include <gtest/gtest.h>

#include <string>

#include "data/persons/npc_table.h"
#include "data/player/player.h"
#include "game/script/script_context.h"
#include "screens/play/village_play.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_village_quest.h"

namespace locket_told_of_test {

namespace {

class LocketToldOfTest : public VillageTest {
protected:
    void TalkTo(const char* personName) {
        SNpcType* person = Game().Tables().npcTypes.Find(personName);
        ASSERT_NE(person, nullptr) << personName;
        Game().Services().scriptContext->SetupForConversation(person);
        SwitchTo(Play().TalkAndContainers().TalkToPerson(Play().GridWorld().CurrentMap(), *person, nullptr));
        if (Game().CurrentScreen() != &Talk()) SwitchTo(kConversationScreen);
        ASSERT_EQ(Game().CurrentScreen(), &Talk());
    }
    std::string ReadOn(std::string heard) {
        for (int page = 0; page < 5 && Talk().m_continue.IsShown(); ++page) {
            Command(SStateDialog::kContinue);
            heard.append(" ").append(TalkText());
        }
        return heard;
    }
};

TEST_F(LocketToldOfTest, tobinSendsThePlayerToIlseAsHeTakesHisRingBack) {
    StartInTown();
    SPlayer& player = Game().Player();
    player.AddQuest(kSampleQuest);
    player.ReceiveItems(kSampleQuestItem, 1, false);
    TalkTo(kSampleMerchant);
    const std::string heard = AskAbout("Ring");
    EXPECT_TRUE(player.IsQuestSolved(kSampleQuest)) << heard;
    EXPECT_NE(heard.find("Ilse the widow lost something too"), std::string::npos) << heard;
    EXPECT_TRUE(player.HasQuest(kLocketQuest)) << "the journal says where Ilse stands";

    // Asked for work afterwards, he says it again.
    player.RemoveQuest(kLocketQuest);
    const std::string work = AskAbout("Work");
    EXPECT_NE(work.find("Ilse the widow lost her mother's locket"), std::string::npos) << work;
    EXPECT_TRUE(player.HasQuest(kLocketQuest));

    // With the locket home he sends nobody after it any more.
    player.EndQuest(kLocketQuest, true);
    ASSERT_TRUE(player.IsQuestSolved(kLocketQuest));
    Command(SStateDialog::kGoodbye);
    TalkTo(kSampleMerchant);
    const std::string done = AskAbout("Work");
    EXPECT_EQ(done.find("lost her mother's locket"), std::string::npos) << done;
    EXPECT_NE(done.find("brought her locket home"), std::string::npos) << done;
}

TEST_F(LocketToldOfTest, halesCommonRoomTellsOfTheLocket) {
    StartInTown();
    TalkTo(kSampleInnKeeper);
    ASSERT_FALSE(AskAbout("Rumours").empty());
    ASSERT_TRUE(Talk().ListOpen());
    int locketRow = -1;
    for (int row = 0; row < Talk().m_list.RowCount(); ++row)
        if (std::string(Talk().m_list.Row(row).key.Text()) == "locket") locketRow = row;
    ASSERT_GE(locketRow, 0) << "a row for the locket";
    Talk().m_list.Select(locketRow);
    Command(SStateDialog::kListOk);
    m_driver->Frame();
    const std::string told = ReadOn(TalkText()) + " " + m_driver->OpenMessageText();
    EXPECT_NE(told.find("Ilse the widow lost her mother's locket"), std::string::npos) << told;
    EXPECT_TRUE(Game().Player().HasQuest(kLocketQuest)) << "the rumour gives the quest";
}

}  // namespace

}  // namespace locket_told_of_test
