// The inventory screen's frame through the game object: the status line, closing with the weight
// check and the container-closed notification, the way to the main menu and back to play.
#include "screens/inventory/state_inventory.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "screens/menu/state_main.h"
#include "support/sound_log.h"
#include "tests/screens/inventory/inventory_fixture.h"

namespace state_inventory_test {

namespace {

// Opens the inventory in the small mode with strength 10 and keeps the carry limit in hundredths,
// which the status line and the closing cases measure against.
class InventoryFrameTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        StartInventory(ScreenMode::k240x320);
        Player().SetBaseAttribute(kStrength, 10);
        // Read after strength is set to 10, so every test sees the limit for that strength.
        m_capacity = uint32_t(Player().GetMaxCarryWeight());
        ASSERT_GT(m_capacity, 1000u);
    }
    // One item in the pack weighing the hundredths.
    void Carry(uint32_t weight) {
        // Each weight gets a type of its own name, 1234 making "load1234", so loads of different
        // weights never share a type.
        SItemType& type = Type(("load" + std::to_string(weight)).c_str(), kItemGem, 1);
        type.m_weight = uint16_t(weight);
        Give(type);
    }
    std::string Glyphs(const char* text) {
        SString rewritten(text);
        ToDigitGlyphs(rewritten);
        return rewritten.Text();
    }

    // The carry limit in hundredths.
    uint32_t m_capacity = 0;
};

TEST_F(InventoryFrameTest, theStatusShowsTheShortGoldAndThePackAgainstTheCapacity) {
    const std::pair<uint32_t, const char*> cases[] = {
        {9999, "9999"}, {10'000, "10K"}, {999'999, "999K"}, {1'000'000, "1M"}, {1'000'000'000, "1B"}};
    Carry(1234);
    for (auto [gold, shown] : cases) {
        // Gold is emptied before each amount, so the receipt sets it exactly.
        Player().RemoveGold(Player().Gold(), false);
        Player().ReceiveGold(gold, false, false);
        OpenBag(nullptr);
        // One decimal, truncated: a capacity of 2345 gives 23, then 2345 % 100 = 45 and 45 / 10 =
        // 4, making "23.4"; the carried 1234 reads 12.3 the same way.
        const std::string capacity = std::to_string(m_capacity / 100) + "." + std::to_string(m_capacity % 100 / 10);
        EXPECT_EQ(Status(), Glyphs((std::string("Gold: ") + shown + "\t\rPack: 12.3/" + capacity).c_str())) << gold;
        // Closing each time lets the next OpenBag build the status anew.
        Command(SStateInventory::kClose);
    }
}

struct CloseCase {
    const char* name;
    // Maps the capacity to the load to carry.
    uint32_t (*weight)(uint32_t capacity);
    const char* message;  // null for none
};

class ClosingTest : public InventoryFrameTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTest, returnsToThePlayScreenAndWarnsOfTheLoad) {
    // The load is given before the bag opens, so the check on closing sees it.
    Carry(GetParam().weight(m_capacity));
    OpenBag(nullptr);
    EXPECT_EQ(Command(SStateInventory::kClose), kGoBack);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
    if (GetParam().message) {
        ASSERT_EQ(Host().messages.size(), 1u);
        EXPECT_EQ(Host().messages[0], GetParam().message);
        EXPECT_EQ(Host().buttonSets[0], SDialogMessage::kOk);
    } else {
        EXPECT_TRUE(Host().messages.empty());
    }
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kBagCloseSound, 10)});
}

// With a capacity of 2000: 2000 gives no warning, 2001 and 3000 the lighter one, 3001 the heavy
// one; c * 3 / 2 truncates for an odd capacity.
INSTANTIATE_TEST_SUITE_P(Loads, ClosingTest,
                         ::testing::Values(CloseCase{"atTheCapacity", [](uint32_t c) { return c; }, nullptr},
                                           CloseCase{"oneAbove", [](uint32_t c) { return c + 1; },
                                                     "You carry too much - your attack capabilities are decreased."},
                                           CloseCase{"halfAgain", [](uint32_t c) { return c * 3 / 2; },
                                                     "You carry too much - your attack capabilities are decreased."},
                                           CloseCase{"pastHalfAgain", [](uint32_t c) { return c * 3 / 2 + 1; },
                                                     "You carry way too much - you can't move."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryFrameTest, theContainerClosedNotificationGoesOutOnlyWhenAContainerWasGiven) {
    OpenBag(nullptr);
    Command(SStateInventory::kClose);
    EXPECT_TRUE(Host().closed.empty()) << "the bag alone";

    // Over a pile the notification goes out, but without an object.
    OpenBag(&m_pile);
    Command(SStateInventory::kClose);
    ASSERT_EQ(Host().closed.size(), 1u) << "the bag over a pile";
    EXPECT_EQ(Host().closed[0].object, nullptr);

    SPlacedObject chest{};
    // A chest is named as the notification's object.
    OpenContainer(m_pile, &chest);
    Command(SStateInventory::kClose);
    ASSERT_EQ(Host().closed.size(), 2u) << "a chest";
    EXPECT_EQ(Host().closed[1].object, &chest);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_EQ(Host().closed.size(), 2u) << "told once, though the screen was also left";
}

TEST_F(InventoryFrameTest, theMainMenuKeepsTheInventoryAndContinueResumesPlay) {
    OpenBag(&m_pile);
    SStateInventory& inventory = Inventory();
    // The menu opens over a kept play screen and inventory, clears the inventory's parameter
    // words, stops the ambient sound once and plays the confirm sound first.
    EXPECT_EQ(Command(SStateInventory::kMainMenu), kMainMenuScreen);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kMainMenuScreen));
    EXPECT_EQ(Game().StackDepth(), 2) << "the play screen and the inventory kept";
    for (uintptr_t word : inventory.m_param) EXPECT_EQ(word, 0u);
    EXPECT_EQ(Host().ambientStops, 1);
    EXPECT_EQ(m_rig->Sounds().Lines().front(), SoundLog::Line(kConfirmSound, 10));

    m_rig->Frame();
    const SDialogListCtrl& rows = static_cast<SStateMain&>(*Game().CurrentScreen()).m_list;
    ASSERT_GT(rows.RowCount(), 0);
    ASSERT_STREQ(rows.Row(0).text.Text(), "Continue game");
    // Taps 10 pixels in from the list's left edge, halfway down its first row, where Continue was
    // checked to be.
    m_rig->Tap(rows.m_x + 10, rows.m_y + int(rows.m_rowHeight) / 2);
    EXPECT_EQ(Game().CurrentScreen(), &Play());
    EXPECT_EQ(Game().StackDepth(), 0);
    EXPECT_EQ(inventory.m_ctrls.Count(), 0) << "the inventory was left";
    // Continue drops the kept inventory: the pile it showed is told put away, once, so that the
    // view draws what was taken from it no more.
    ASSERT_EQ(Host().closed.size(), 1u);
    EXPECT_EQ(Host().closed[0].object, nullptr);
}

TEST_F(InventoryFrameTest, pageTabsSwitchPagesAndTheItemsTabClearsTheFilter) {
    const SItemType& sword = Type("sword", kItemWeapon, kWeaponShortSword);
    Give(sword);
    SStateInventory& inventory = OpenBag(nullptr);
    // Category tab 1 sets the items filter to 1.
    TapOn(inventory.m_categoryTabs[1]);
    EXPECT_EQ(inventory.m_pages.itemFilter, 1u);
    TapOn(inventory.m_pageTabButtons[2]);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kQuests);
    EXPECT_TRUE(inventory.m_pageTabButtons[2].IsChecked());
    EXPECT_FALSE(inventory.m_grid.IsShown()) << "the quests page is empty for now";
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    TapOn(inventory.m_pageTabButtons[0]);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kItems);
    // Back on the items page the filter is 0 again.
    EXPECT_EQ(inventory.m_pages.itemFilter, 0u);
    EXPECT_TRUE(inventory.m_grid.IsShown());
}

TEST_F(InventoryFrameTest, enteringAgainStartsOnTheItemsPageButKeepsTheViewAndTheSchool) {
    SStateInventory& inventory = OpenBag(nullptr);
    Command(SStateInventory::kCompactView);
    // The school is set straight on the pages state, with no school button involved.
    inventory.m_pages.spellSchool = 5;
    Command(SStateInventory::kQuestsTab);
    Command(SStateInventory::kClose);
    OpenBag(nullptr);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kItems);
    // The compact view survives closing and reopening, as the school does.
    EXPECT_EQ(inventory.m_pages.descriptionView, 0u);
    EXPECT_EQ(inventory.m_pages.spellSchool, 5u);
    // The Spells page itself starts at the first school whenever it is built.
    Command(SStateInventory::kSpellsTab);
    EXPECT_EQ(inventory.m_pages.spellSchool, 1u);
}

}  // namespace

}  // namespace state_inventory_test
