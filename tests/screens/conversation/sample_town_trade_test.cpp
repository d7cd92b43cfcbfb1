// The sample world's traders in a new game, as far as the play screen takes it: the conversation,
// the shop and the inn are entered with the words the play screen hands over when the player
// talks to a counter in Eastbrook, and what they change survives a save and a load.
#include <gtest/gtest.h>

#include <string>

#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "data/player/character_choice.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "screens/conversation/state_dialog.h"
#include "screens/interior/state_dialog_interior.h"
#include "screens/new_game_rig.h"
#include "screens/play/state_game.h"
#include "screens/shop/state_shop.h"
#include "support/text_ctrl_lines.h"
#include "tools/sampledata/sample_cards.h"
#include "tools/sampledata/sample_merchants.h"

namespace sample_town_trade_test {

namespace {

// Drives a new game's sample world as far as the play screen takes a trader. Each helper mirrors
// one step the play screen or the player takes: finding the town and its counter, handing a
// person's entry words to the person's screen, and pressing command ids. The tests run their
// helpers in order: StartNewGame, then TalkTo, then Command presses.
class SampleTownTradeTest : public NewGameRigTest {
protected:
    // The town map is looked up by name in the current package each time it is asked for, so it is
    // null when the package has no map of that name.
    SMap* Town() { return Game().Packages().Current()->FindMap("base_s0303"); }
    // The counter object whose person is `person`, on the town's map.
    SPlacedObject* Counter(const char* person) {
        // With no town there is no counter, so the scan is skipped and null comes back as for a
        // person without one.
        SMap* town = Town();
        if (town == nullptr) return nullptr;
        // Linear scan of the map's placed objects; the first whose use text equals the person's
        // name wins, and null means none matched.
        for (int i = 0; i < town->Objects().Count(); ++i)
            if (town->Objects()[i]->useText.Equals(person)) return town->Objects()[i];
        return nullptr;
    }
    // What the play screen does when the player uses the counter: the person's screen opens.
    void TalkTo(const char* name, ScreenId screen) {
        // An unknown name fails the assertion, which returns from this helper only; the caller
        // then goes on with the previous screen current.
        SNpcType* person = Game().Tables().npcTypes.Find(name);
        ASSERT_NE(person, nullptr) << name;
        // The script context is set up for the person before the screen switch, so the answers'
        // scripts run on the first frame already see whom they talk to.
        Game().Services().scriptContext->SetupForConversation(person);
        SState& play = *Current();
        // Kept on the stack, the play screen stays under the person's screen, which is why Goodbye
        // or Leave returning kGoBack lands back on it.
        play.KeepOnStack(true);
        // The entry words carry the person, the counter and the town map; the counter may be null
        // if the map has no object for the person.
        play.HandOn(SPersonEntry{person, Counter(name), Town()}.Words());
        Game().SwitchState(screen);
        // One frame lets the new screen take the words and show its greeting or menu.
        m_rig->Frame();
    }
    // Presses a command on whatever screen is current, follows any screen id it returns, and hands
    // that id back so the test can check where the press led.
    uint32_t Command(uint32_t id) {
        const uint32_t answer = Current()->OnCommand(id);
        if (answer != kStay) Game().SwitchState(ScreenId(answer));
        m_rig->Frame();
        // kStay comes back when the press stayed on the same screen.
        return answer;
    }
    SGameData& Game() { return m_rig->Game(); }
    SPlayer& Player() { return Game().Player(); }
    // Game time in minutes, read from the play screen's clock, which is where sleeping at the inn
    // moves time forward.
    uint32_t Minutes() { return SStateGame::Of(Game())->ClockWeather().Minutes(); }
};

// One long path through the merchant and the inn, checked at each step, ending with a save and
// load that must bring back what the path changed.
TEST_F(SampleTownTradeTest, talkBuySellSleepLeaveSaveAndLoad) {
    StartNewGame(ScreenMode::k480x640);
    ASSERT_NE(Town(), nullptr);
    ASSERT_NE(Counter(kSampleMerchant), nullptr);
    // 500 extra gold, so the first shop row and the inn room can be paid for.
    Player().ReceiveGold(500, false, false);

    TalkTo(kSampleMerchant, kConversationScreen);
    auto& talk = static_cast<SStateDialog&>(*Current());
    ASSERT_EQ(&talk, Game().Screen(kConversationScreen));
    EXPECT_NE(TextCtrlLines(talk.m_text).find("Looking to buy or sell, Tamsin?"), std::string::npos)
        << TextCtrlLines(talk.m_text);
    // The greeting is not one of the buttons; the merchant offers two topics.
    ASSERT_EQ(talk.TopicButtons().size(), 2u);
    m_rig->Shot("sample_tobin_mode10_greeting");
    Command(SStateDialog::kFirstTopic);
    // At most five Continue pages, so a page that never ends fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 5 && talk.m_continue.IsShown(); ++i) Command(SStateDialog::kContinue);
    ASSERT_TRUE(talk.m_answers[0].IsShown());
    m_rig->Shot("sample_tobin_mode10_question");
    Command(SStateDialog::kFirstAnswer);
    EXPECT_TRUE(Player().HasQuest(kSampleQuest)) << "the answer's script gave the quest";
    EXPECT_NE(TextCtrlLines(talk.m_text).find("Thank you!"), std::string::npos);

    // Buy/sell must lead to the shop screen, not just return kStay.
    ASSERT_EQ(Command(SStateDialog::kBuySell), uint32_t(kShopScreen));
    auto& shop = static_cast<SStateShop&>(*Current());
    ASSERT_GT(shop.m_grid.EntryCount(), 0) << "the restocked stock";
    // The price is read before buying, so the drop in gold can be checked: with 500 gold and a row
    // priced 40, gold goes from 500 to 460.
    const uint32_t price = shop.m_grid.Entry(0)->price;
    const uint32_t before = Player().Gold();
    const int owned = Player().ItemCount();
    Command(SStateShop::kBuy);
    EXPECT_EQ(Player().Gold(), before - price);
    EXPECT_EQ(Player().ItemCount(), owned + 1);
    m_rig->Shot("sample_tobin_mode10_shop");
    // A copper ring is put in the pack so there is something the merchant can be offered.
    Player().ReceiveItems("base_ring_copper", 1, false);
    // This first Sell press comes before any row is picked; the ring's row is then looked up in
    // the grid, picked, and the second Sell acts on it.
    Command(SStateShop::kSell);
    const int rings = Player().CountOwnedItemsByName("base_ring_copper");
    ASSERT_GT(shop.m_grid.EntryCount(), 0);
    const uint32_t beforeSale = Player().Gold();
    for (int i = 0; i < shop.m_grid.EntryCount(); ++i)
        if (std::string(shop.m_grid.Entry(i)->type->m_name.Text()) == "base_ring_copper") shop.m_grid.Select(i);
    Command(SStateShop::kSell);
    // The sale goes through a deal dialog because the ring's worth is above what the merchant
    // pays; Yes accepts his price.
    ASSERT_TRUE(shop.DealOpen()) << "the ring is worth more than the merchant pays";
    Command(SStateShop::kYes);
    // Gold rises by exactly the merchant's highest price, not by the ring's worth.
    EXPECT_EQ(Player().Gold(), beforeSale + kSampleMerchantMaxPrice);
    EXPECT_EQ(Player().CountOwnedItemsByName("base_ring_copper"), rings - 1);
    // Back leaves the shop for the talk it was opened from, and Goodbye then leaves the talk for
    // the play screen under it.
    EXPECT_EQ(Command(SStateShop::kBack), uint32_t(kGoBack));
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    ASSERT_EQ(Current(), Game().Screen(kPlayScreen));

    // The inn keeper's counter opens the inn's own screen, not a conversation.
    TalkTo(kSampleInnKeeper, kInteriorScreen);
    auto& inn = static_cast<SStateDialogInterior&>(*Current());
    ASSERT_EQ(&inn, Game().Screen(kInteriorScreen));
    ASSERT_NE(inn.Building(), nullptr);
    m_rig->Shot("sample_inn_mode10_menu");
    const uint32_t goldBeforeRoom = Player().Gold(), minutesBeforeRoom = Minutes();
    // The room price is read before sleeping so the drop in gold can be checked against it.
    const uint32_t room = inn.RoomPrice();
    Command(SStateDialogInterior::kSleep);
    // Sleep asks first; Yes in the message dialog confirms and pays.
    Command(SDialogMessage::kYes);
    EXPECT_EQ(Player().Gold(), goldBeforeRoom - room);
    // A night's sleep is 8 hours: 480 minutes added to the clock.
    EXPECT_EQ(Minutes(), minutesBeforeRoom + 8 * 60);
    // The rest dialog closes before the inn's commands answer again.
    Command(SDialogRest::kContinue);
    ASSERT_EQ(Command(SStateDialogInterior::kTalk), uint32_t(kConversationScreen));
    // Talk opened from a building shows Back where Goodbye stands elsewhere; `talk` still refers
    // to the one conversation screen, entered again.
    EXPECT_STREQ(talk.m_goodbye.m_topic.Text(), "Back");
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    // Back returns to the inn, not to the play screen.
    ASSERT_EQ(Current(), &inn);
    EXPECT_EQ(Command(SStateDialogInterior::kLeave), uint32_t(kGoBack));
    ASSERT_EQ(Current(), Game().Screen(kPlayScreen));

    // Gold, items, time and the quest are noted after the path, then compared after loading.
    const uint32_t gold = Player().Gold(), minutes = Minutes();
    const int items = Player().ItemCount();
    std::string error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    // Gold is emptied between save and load, so the check below can only pass if the load restores
    // it.
    Player().RemoveGold(Player().Gold(), false);
    SReadError fault;
    // Slot 1 is loaded, the same slot the save above wrote to.
    ASSERT_TRUE(Game().SaveNames().LoadGame(1, m_steps, fault)) << fault.Told();
    EXPECT_EQ(Player().Gold(), gold);
    EXPECT_EQ(Player().ItemCount(), items);
    EXPECT_EQ(Minutes(), minutes);
    EXPECT_TRUE(Player().HasQuest(kSampleQuest));
}

// On the smallest screen: the inn keeper's single topic opens a list of rumours, and the card
// player's tale runs through its pages to her services.
TEST_F(SampleTownTradeTest, theInnKeepersRumoursComeFromAListAndTheCardPlayersTaleFollowsOn) {
    StartNewGame(ScreenMode::k240x320);
    TalkTo(kSampleInnKeeper, kConversationScreen);
    auto& talk = static_cast<SStateDialog&>(*Current());
    ASSERT_EQ(talk.TopicButtons().size(), 1u);
    // The only topic is the first topic button.
    Command(SStateDialog::kFirstTopic);
    ASSERT_TRUE(talk.ListOpen());
    ASSERT_EQ(talk.m_list.RowCount(), 3) << "the goblin, the east road and the widow's locket";
    m_rig->Shot("sample_hale_mode7_rumours");
    talk.m_list.Select(0);
    // OK takes the lit first row, the goblin rumour.
    Command(SStateDialog::kListOk);
    const std::string text = TextCtrlLines(talk.m_text);
    // The keeper's words lead to the rumour rather than close a talk that has not begun.
    const size_t lead = text.find("This is what they say in the common room:");
    ASSERT_NE(lead, std::string::npos) << text;
    EXPECT_GT(text.find("A goblin lurks under the crossroads."), lead) << text;
    // The closing line must not show after a rumour picked from the list.
    EXPECT_EQ(text.find("That is all I know."), std::string::npos) << text;
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));

    // The same conversation screen is entered again for the next person, so the `talk` reference
    // still holds.
    TalkTo(kSampleCardPlayer, kConversationScreen);
    ASSERT_EQ(talk.TopicButtons().size(), 1u);
    Command(SStateDialog::kFirstTopic);
    // Up to five Continue pages, as in the merchant's talk.
    for (int i = 0; i < 5 && talk.m_continue.IsShown(); ++i) Command(SStateDialog::kContinue);
    EXPECT_NE(TextCtrlLines(talk.m_text).find("Ask me for Cards"), std::string::npos) << TextCtrlLines(talk.m_text);
    // Service buttons stand in a fixed order, Buy/sell first and Cards fifth, so index 4 is the
    // card game.
    EXPECT_TRUE(talk.m_services[0].IsShown()) << "she trades";
    EXPECT_TRUE(talk.m_services[4].IsShown()) << "and plays cards";
}

// A card game hands the card table other entry words; the shop opened after it still stocks from
// the map the card player stands on.
TEST_F(SampleTownTradeTest, theCardPlayersShopKeepsItsWaresAfterAGame) {
    // Gold is added so the card player's bet can be accepted.
    StartNewGame(ScreenMode::k480x640);
    Player().ReceiveGold(500, false, false);
    TalkTo(kSampleCardPlayer, kConversationScreen);
    auto& talk = static_cast<SStateDialog&>(*Current());
    // Cards opens the bet dialog; accepting it moves to the card game screen.
    Command(SStateDialog::kCards);
    ASSERT_EQ(Command(SDialogCardBet::kAccept), uint32_t(kCardGameScreen));
    // Going back from the card game must land on the same conversation, which then opens the shop.
    Game().SwitchState(kGoBack);
    m_rig->Frame();
    ASSERT_EQ(Current(), &talk);
    ASSERT_EQ(Command(SStateDialog::kBuySell), uint32_t(kShopScreen));
    auto& shop = static_cast<SStateShop&>(*Current());
    EXPECT_GT(shop.m_grid.EntryCount(), 0) << "her wares";
}

}  // namespace

}  // namespace sample_town_trade_test
