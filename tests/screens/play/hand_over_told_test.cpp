// A quest's thing handed in reads as a hand-over: the answer that takes it says whom the player gave
// it to, where a thing a door or a trap takes still reads as lost. Each row talks to the person in
// Eastbrook through the real conversation, asks the topic that takes the thing and reads the page.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/persons/npc_table.h"
#include "data/player/player.h"
#include "data/scripts/script_command_ids.h"
#include "game/script/script_context.h"
#include "screens/play/village_play.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_village_quest.h"

namespace hand_over_told_test {

namespace {

struct SHandOver {
    const char* name;
    const char* person;
    const char* quest;
    const char* item;
    const char* topic;
    const char* told;
    // The creature the player meets the person as in the street, talked to as the play screen
    // does; null for a person at a counter.
    const char* creature;
};

const SHandOver kHandOvers[] = {
    {"ring", kSampleMerchant, kSampleQuest, kSampleQuestItem, "Ring",
     "You give Tobin's silver ring to Tobin the trader.", nullptr},
    {"locket", kLocketOwner, kLocketQuest, kLocketItem, "Locket", "You give the Silver locket to Ilse.", "base_widow"},
};

class HandOverToldTest : public VillageTest, public ::testing::WithParamInterface<SHandOver> {};

TEST_P(HandOverToldTest, theAnswerThatTakesTheThingSaysWhoWasGivenIt) {
    const SHandOver& c = GetParam();
    StartInTown();
    SPlayer& player = Game().Player();
    player.AddQuest(c.quest);
    player.ReceiveItems(c.item, 1, false);
    SNpcType* person = Game().Tables().npcTypes.Find(c.person);
    ASSERT_NE(person, nullptr);
    // What the play screen does when the player speaks to the person.
    if (c.creature != nullptr) {
        SCreature* creature = TownCreature(c.creature);
        ASSERT_NE(creature, nullptr) << c.creature;
        Play().TalkAndContainers().TalkToCreature(*Play().GridWorld().CurrentMap(), *creature);
        SwitchTo(Play().ObjectEvents().TakePendingScreen());
    } else {
        Game().Services().scriptContext->SetupForConversation(person);
        SwitchTo(Play().TalkAndContainers().TalkToPerson(Play().GridWorld().CurrentMap(), *person, nullptr));
    }
    if (Game().CurrentScreen() != &Talk()) SwitchTo(kConversationScreen);
    ASSERT_EQ(Game().CurrentScreen(), &Talk());

    const std::string heard = AskAbout(c.topic);
    m_driver->Rig().Shot(std::string("hand_over_") + c.name);
    EXPECT_TRUE(player.IsQuestSolved(c.quest)) << heard;
    EXPECT_EQ(player.CountOwnedItemsByName(c.item), 0);
    EXPECT_NE(heard.find(c.told), std::string::npos) << heard;
    EXPECT_EQ(heard.find("You have lost"), std::string::npos) << heard;
    // Met again, the person knows the player.
    if (c.creature != nullptr) {
        Command(SStateDialog::kGoodbye);
        Play().TalkAndContainers().TalkToCreature(*Play().GridWorld().CurrentMap(), *TownCreature(c.creature));
        SwitchTo(Play().ObjectEvents().TakePendingScreen());
        EXPECT_EQ(TalkText().find("a stranger"), std::string::npos) << TalkText();
        EXPECT_NE(TalkText().find("You again, friend!"), std::string::npos) << TalkText();
    }
}

INSTANTIATE_TEST_SUITE_P(QuestThings, HandOverToldTest, ::testing::ValuesIn(kHandOvers),
                         [](const auto& info) { return std::string(info.param.name); });

// Outside a conversation the same command takes the thing as lost.
TEST_F(VillageTest, aScriptOutsideAConversationStillLosesTheThing) {
    StartInTown();
    SPlayer& player = Game().Player();
    player.ReceiveItems(kLocketItem, 1, false);
    SScriptContext& context = *Game().Services().scriptContext;
    context.SetupForObjectNpc(0, nullptr, Play().GridWorld().CurrentMap(), nullptr, nullptr, SGridPlace{},
                              SScriptOutputMode::PlayScreen);
    std::optional<SScriptValue> result;
    context.CallCommand("player", kRemoveItem, SScriptValue(kLocketItem), SScriptValue(int32_t(1)), SScriptValue(),
                        result);
    EXPECT_EQ(player.CountOwnedItemsByName(kLocketItem), 0);
    m_driver->Frame();
    EXPECT_NE(m_driver->OpenMessageText().find("You have lost a Silver locket."), std::string::npos)
        << m_driver->OpenMessageText();
}

}  // namespace

}  // namespace hand_over_told_test
