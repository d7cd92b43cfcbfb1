// Eastbrook's new trades and talk played through the driver: Orla's stall sells a spellbook, the
// kit's mortar brews a potion from a herb by the world's recipes, and a townsman stopped in the
// street answers a question and points the way from a list.
#include <gtest/gtest.h>

#include <string>

#include "data/items/item_classes.h"
#include "data/items/item_database.h"
#include "screens/inventory/state_inventory.h"
#include "screens/play/village_play.h"
#include "screens/shop/state_shop.h"
#include "tools/sampledata/sample_spell_vendor.h"

namespace village_trades_test {

namespace {

// Headings are degrees as SetHeading takes them; StandInTown adds 7 to each town coordinate, so
// the town cell (16, 3) is grid cell (23, 10), seen facing 270.
constexpr uint32_t kEast = 270;

TEST_F(VillageTest, orlasStallSellsASpellbook) {
    PlayDriver& driver = StartInTown();
    SPlayer& player = Game().Player();
    // The gold check after buying compares with the purse read just before, so this sum need only
    // cover the price.
    player.ReceiveGold(500, false, false);
    // On the sand before her counter, facing it.
    StandInTown(16, 3, kEast);
    // The interaction's answer is a screen id, and SwitchTo makes it current before the assert
    // checks for the conversation.
    SwitchTo(Play().Actions().Interact(-1, 1));
    ASSERT_EQ(Game().CurrentScreen(), &Talk());
    EXPECT_NE(TalkText().find("Spellbooks, scrolls and herbs"), std::string::npos) << TalkText();
    driver.Rig().Shot("village-orla");

    // Command has already switched to the answered screen, so the cast below relies on this assert
    // having passed.
    ASSERT_EQ(Command(SStateDialog::kBuySell), uint32_t(kShopScreen));
    auto& shop = static_cast<SStateShop&>(*Game().CurrentScreen());
    int spellbook = -1, blankScroll = -1, wand = -1;
    // Only magic-class entries count; the first spellbook is kept, while the last blank scroll and
    // wand seen win, as only their presence is checked.
    for (int i = 0; i < shop.m_grid.EntryCount(); ++i) {
        const SItemType& type = *shop.m_grid.Entry(i)->type;
        if (type.m_class != kItemMagic) continue;
        if (type.m_subtype == kMagicSpellbook && spellbook < 0) spellbook = i;
        if (type.m_subtype == kMagicBlankScroll) blankScroll = i;
        if (type.m_subtype == kMagicWand) wand = i;
    }
    ASSERT_GE(spellbook, 0) << "the restocked stall holds spellbooks";
    EXPECT_GE(blankScroll, 0);
    EXPECT_GE(wand, 0);
    driver.Rig().Shot("village-orla-shop");

    shop.m_grid.Select(spellbook);
    const SItemType* book = shop.m_grid.Entry(spellbook)->type;
    // Price and gold are read before kBuy so the expected balance is exact whatever the stall
    // charges.
    const uint32_t price = shop.m_grid.Entry(spellbook)->price, gold = player.Gold();
    Command(SStateShop::kBuy);
    EXPECT_EQ(player.Gold(), gold - price);
    EXPECT_EQ(player.Pack().CountOfType(book), 1) << book->m_name.Text();
    // Each screen answers kGoBack, stepping back shop to conversation, then conversation to play.
    EXPECT_EQ(Command(SStateShop::kBack), uint32_t(kGoBack));
    EXPECT_EQ(Command(SStateDialog::kGoodbye), uint32_t(kGoBack));
    EXPECT_EQ(Game().CurrentScreen(), &Play());
}

TEST_F(VillageTest, theMortarBrewsAHealingPotionFromPowerBerries) {
    PlayDriver& driver = StartInTown();
    SPlayer& player = Game().Player();
    // Above the recipe's level the brew never fails.
    player.SetBaseSkill(kSkillAlchemy, 10);
    // Two berries are given so the count afterwards can show that exactly one was used.
    player.ReceiveItems("base_alc_mortarbeginner", 1, false);
    player.ReceiveItems("base_alc_powerberries", 2, false);
    const SItemType* mortarType = Game().Tables().items.FindItemType("base_alc_mortarbeginner");
    const SItemType* potion = Game().Tables().items.FindItemType("base_phealsmall");
    const SItemType* berries = Game().Tables().items.FindItemType("base_alc_powerberries");
    ASSERT_NE(potion, nullptr);
    // Potions already owned are counted first, so the check is on the difference.
    const int potions = player.Pack().CountOfType(potion);

    // The alchemy dialog is opened from the inventory screen, which the floor pile action leads
    // to.
    SwitchTo(Play().TalkAndContainers().OpenFloorPile());
    ASSERT_EQ(Game().CurrentScreen(), Game().Screen(kInventoryScreen));
    auto& inventory = static_cast<SStateInventory&>(*Game().CurrentScreen());
    const SItem* mortar = player.Pack().FindByType(mortarType);
    ASSERT_NE(mortar, nullptr);
    inventory.OpenAlchemy(*mortar);
    // A frame runs after opening the dialog and before the taps read its buttons' places.
    driver.Frame();
    SDialogAlchemy& alchemy = inventory.m_alchemy;
    const SButtonCtrl& next = alchemy.m_slots[0].next;
    // Taps land two pixels inside a button's top-left corner, within its bounds whatever its size.
    driver.Tap(next.m_x + 2, next.m_y + 2);
    ASSERT_EQ(alchemy.m_potions.RowCount(), 1) << "Power berries make one potion";
    driver.Rig().Shot("village-alchemy");
    driver.Tap(alchemy.m_create.m_x + 2, alchemy.m_create.m_y + 2);
    EXPECT_EQ(player.Pack().CountOfType(potion), potions + 1);
    EXPECT_EQ(player.Pack().CountOfType(berries), 1) << "the brew took one of the two";
}

TEST_F(VillageTest, aTownsmanAnswersTheNewsQuestionAndPointsTheWayFromAList) {
    StartInTown();
    SCreature* townsman = TownCreature("base_townsman");
    ASSERT_NE(townsman, nullptr);
    Play().TalkAndContainers().TalkToCreature(*Play().GridWorld().CurrentMap(), *townsman);
    // Talking leaves the conversation pending; taking it and switching is what makes it the
    // current screen.
    SwitchTo(Play().ObjectEvents().TakePendingScreen());
    ASSERT_EQ(Game().CurrentScreen(), &Talk());
    EXPECT_NE(TalkText().find("Good day to you, Ayla."), std::string::npos) << TalkText();

    ASSERT_FALSE(AskAbout("News").empty());
    // A second shown reply proves at least two, and kFirstAnswer then picks the first.
    ASSERT_TRUE(Talk().m_answers[1].IsShown()) << "two replies: " << TalkText();
    Command(SStateDialog::kFirstAnswer);
    std::string news = TalkText();
    // At most five continue pages are read, so a conversation that keeps paging cannot hang the
    // test; unlike ReadAllPages, " ... " joins stay as shown.
    for (int page = 0; page < 5 && Talk().m_continue.IsShown(); ++page) {
        Command(SStateDialog::kContinue);
        news.append(" ").append(TalkText());
    }
    EXPECT_NE(news.find("she stands on the north side of the north street"), std::string::npos) << news;
    EXPECT_TRUE(Game().Player().HasQuest("base_silverlocket")) << "the tale gives the quest";

    ASSERT_FALSE(AskAbout("The way").empty());
    ASSERT_TRUE(Talk().ListOpen());
    ASSERT_EQ(Talk().m_list.RowCount(), 5) << "the inn, the scribe, the bell, Ilse and Tobin";
    // Row 1 is the second of the five destinations, chosen before kListOk confirms the list.
    Talk().m_list.Select(1);
    Command(SStateDialog::kListOk);
    std::string told = TalkText();
    for (int page = 0; page < 5 && Talk().m_continue.IsShown(); ++page) {
        Command(SStateDialog::kContinue);
        told.append(" ").append(TalkText());
    }
    EXPECT_NE(told.find("Orla's stall stands at the east end"), std::string::npos) << told;
}

}  // namespace

}  // namespace village_trades_test
