// The items page through the game object: the grid and its filter, the tabs and arrows, taps and
// double taps, the paper doll's slots and the two views.
#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/files/key_actions.h"
#include "support/sound_log.h"
#include "tests/screens/inventory/inventory_fixture.h"

namespace items_page_test {

namespace {

// Every test here starts the inventory on the 240x320 screen before its own body runs; the base
// SetUp has to run first so that the rig exists when StartInventory uses it.
class ItemsPageTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        StartInventory(ScreenMode::k240x320);
    }
    // Reads the enabled state of each category tab in order, so a test can check the whole pattern
    // of tabs in one expectation.
    std::vector<bool> EnabledTabs() {
        std::vector<bool> enabled;
        for (const SButtonCtrl& tab : Inventory().m_categoryTabs) enabled.push_back(tab.IsEnabled());
        return enabled;
    }
};

TEST_F(ItemsPageTest, anEmptyListSelectsNothingAndOffersNothing) {
    SStateInventory& inventory = OpenBag(&m_pile);
    EXPECT_EQ(inventory.m_grid.m_selected, -1);
    EXPECT_EQ(inventory.SelectedEntry(), nullptr);
    // Text() can return null for a title never set, so a null title is read as an empty string
    // before comparing.
    EXPECT_EQ(inventory.m_info.m_title.Text() ? std::string(inventory.m_info.m_title.Text()) : "", "");
    EXPECT_EQ(PanelBody(), "");
    EXPECT_FALSE(inventory.m_use.IsShown());
    EXPECT_FALSE(inventory.m_previousPage.IsEnabled());
    EXPECT_FALSE(inventory.m_nextPage.IsEnabled());
    // Nine category tabs; with nothing listed, only the first is enabled, and it is the checked
    // filter.
    EXPECT_EQ(EnabledTabs(), (std::vector<bool>{true, false, false, false, false, false, false, false, false}));
    EXPECT_TRUE(inventory.m_categoryTabs[0].IsChecked());
}

TEST_F(ItemsPageTest, tabsEnableOnlyForClassesPresentAndSpellbooksDoNotEnableTheBooksTab) {
    Give(Type("sword", kItemWeapon, kWeaponShortSword));
    Give(Type("spells", kItemMagic, kMagicSpellbook));
    Give(Type("pick", kItemKey, kKeySubtypeLockpick));
    SStateInventory& inventory = OpenBag(nullptr);
    // Three items enable four tabs, at indexes 0, 1, 7 and 8; index 4, the books tab, stays off
    // although a spellbook is in the pack.
    EXPECT_EQ(EnabledTabs(), (std::vector<bool>{true, true, false, false, false, false, false, true, true}));

    // Commanding the books tab directly still applies its filter, even though the tab is disabled.
    Command(SStateInventory::kFirstCategoryTab + 4);
    EXPECT_EQ(inventory.m_grid.EntryCount(), 1) << "the books filter lists the spellbook";
    EXPECT_FALSE(inventory.m_categoryTabs[4].IsEnabled()) << "the tab stays disabled while it is the filter";
    EXPECT_FALSE(inventory.m_categoryTabs[0].IsChecked());
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

// Sixteen separate gems fill more than one page: a next-page step moves the grid's first row from
// 0 to 15 and selects entry 15, the only entry on the second page.
TEST_F(ItemsPageTest, theNextPageArrowOnTheLastPageOnlyClicks) {
    const SItemType& gem = Type("gem", kItemGem, 1);
    for (int i = 0; i < 16; ++i) Give(gem, uint32_t(i));  // different amounts never stack
    SStateInventory& inventory = OpenBag(nullptr);
    EXPECT_FALSE(inventory.m_previousPage.IsEnabled());
    EXPECT_TRUE(inventory.m_nextPage.IsEnabled());
    Command(SStateInventory::kNextPage);
    EXPECT_EQ(inventory.m_grid.m_first, 15);
    EXPECT_EQ(inventory.m_grid.m_selected, 15);
    EXPECT_TRUE(inventory.m_previousPage.IsEnabled());
    EXPECT_FALSE(inventory.m_nextPage.IsEnabled());
    // The sound log is cleared so that only the second, refused page step is checked.
    m_rig->Sounds().Clear();
    Command(SStateInventory::kNextPage);
    // On the last page the step changes nothing and plays only the click sound.
    EXPECT_EQ(inventory.m_grid.m_first, 15);
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    Command(SStateInventory::kPreviousPage);
    EXPECT_EQ(inventory.m_grid.m_first, 0);
    EXPECT_EQ(inventory.m_grid.m_selected, 0);
}

// One tap gap, and whether that gap counts as a double tap that takes the item.
struct TapCase {
    const char* name;
    uint32_t gap;  // milliseconds between the taps
    bool taken;
};

class DoubleTapTest : public ItemsPageTest, public ::testing::WithParamInterface<TapCase> {};

// In the container view a double tap takes the item.
TEST_P(DoubleTapTest, countsBetweenOneAnd400Milliseconds) {
    Put(m_pile, Type("gem", kItemGem, 1));
    SStateInventory& inventory = OpenContainer(m_pile, nullptr);
    // Only the container view takes an item on a double tap, so the test stops here if another
    // view opened.
    ASSERT_TRUE(inventory.ContainerView());
    Select(0);
    Command(SStateInventory::kItemGrid);
    // The cases fix the window: a gap of 0 ms is not a double tap, gaps of 1 and 400 ms are, and
    // 401 ms is too late.
    m_rig->AdvanceClock(GetParam().gap);
    Command(SStateInventory::kItemGrid);
    EXPECT_EQ(m_pile.Count(), GetParam().taken ? 0 : 1);
    EXPECT_EQ(Player().ItemCount(), GetParam().taken ? 1 : 0);
}

// Each case's name becomes its test name, so a failure reports the gap by name.
INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTapTest,
                         ::testing::Values(TapCase{"sameTick", 0, false}, TapCase{"oneMs", 1, true},
                                           TapCase{"at400", 400, true}, TapCase{"at401", 401, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second tap lands 100 ms after the first, inside the window, but on another entry, so nothing
// is taken and the tap index moves to 1.
TEST_F(ItemsPageTest, aDoubleTapOnAnotherEntryIsAFirstTap) {
    const SItemType& gem = Type("gem", kItemGem, 1);
    Put(m_pile, gem, 1);
    Put(m_pile, gem, 2);
    SStateInventory& inventory = OpenContainer(m_pile, nullptr);
    Select(0);
    Command(SStateInventory::kItemGrid);
    m_rig->AdvanceClock(100);
    Select(1);
    Command(SStateInventory::kItemGrid);
    EXPECT_EQ(m_pile.Count(), 2);
    EXPECT_EQ(inventory.m_lastTapIndex, 1);
}

TEST_F(ItemsPageTest, aTapOnAWornPieceOnTheDollOpensItsTabWithItSelected) {
    const SItemType& shield = Type("shield", kItemLightArmour, kArmourShield);
    Give(Type("sword", kItemWeapon, kWeaponShortSword));
    SItem& worn = Give(shield, 1000);
    Player().EquipItem(&worn, true);
    SStateInventory& inventory = OpenBag(nullptr);
    // The paper doll shows only in the compact view.
    Command(SStateInventory::kCompactView);
    inventory.m_doll.m_selectedSlot = kSlotSecondHand;
    Command(SStateInventory::kPaperDoll);
    // A tap on the worn shield's slot switches the grid to filter 2 and selects that very item.
    EXPECT_EQ(inventory.m_pages.itemFilter, 2u);
    ASSERT_NE(inventory.SelectedEntry(), nullptr);
    EXPECT_EQ(inventory.SelectedEntry()->item, &worn);

    inventory.m_doll.m_selectedSlot = kSlotHelm;
    Command(SStateInventory::kPaperDoll);
    EXPECT_EQ(inventory.m_pages.itemFilter, 2u) << "an empty slot does nothing";
}

TEST_F(ItemsPageTest, switchingBetweenPackAndContainerKeepsTheFilterAndSelectsTheFirstEntry) {
    Give(Type("sword", kItemWeapon, kWeaponShortSword));
    Give(Type("axe", kItemWeapon, kWeaponAxe));
    Put(m_pile, Type("dagger", kItemWeapon, kWeaponShortSword));
    SStateInventory& inventory = OpenBag(&m_pile);
    Command(SStateInventory::kFirstCategoryTab + 1);
    Select(1);
    // In the pack's view, Take swaps the grid to the pile instead of taking anything.
    Command(SStateInventory::kTake);
    EXPECT_TRUE(inventory.ContainerView());
    // The two grids look alike: the panel says which one shows.
    EXPECT_EQ(PanelBody(), "What lies here. Drop shows your pack; ALL takes what you can carry.");
    EXPECT_EQ(inventory.m_pages.itemFilter, 1u);
    EXPECT_EQ(inventory.m_grid.m_selected, 0);
    EXPECT_EQ(inventory.SelectedEntry()->item, m_pile.At(0));
    // In the pile's view, Drop swaps the grid back to the pack.
    Command(SStateInventory::kDrop);
    EXPECT_FALSE(inventory.ContainerView());
    EXPECT_EQ(PanelBody(), "Your pack. Take shows what lies here.");
    EXPECT_EQ(inventory.m_grid.m_selected, 0);
}

// The screen opens in the description view; each view button swaps to the other view.
TEST_F(ItemsPageTest, theViewButtonsSwapThePanelAndTheDoll) {
    Give(Type("sword", kItemWeapon, kWeaponShortSword, "Short sword"));
    SStateInventory& inventory = OpenBag(nullptr);
    ASSERT_EQ(inventory.m_pages.descriptionView, 1u);
    EXPECT_FALSE(inventory.m_doll.IsShown());
    EXPECT_TRUE(inventory.m_compactView.IsShown());
    EXPECT_FALSE(PanelBody().empty()) << "the description shows";
    TapOn(inventory.m_compactView);
    EXPECT_EQ(inventory.m_pages.descriptionView, 0u);
    EXPECT_TRUE(inventory.m_doll.IsShown());
    EXPECT_TRUE(inventory.m_descriptionView.IsShown());
    EXPECT_EQ(PanelBody(), "") << "the compact view of this screen shows the title alone";
    // After each swap, the frame drawn step by step must equal a full repaint.
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    TapOn(inventory.m_descriptionView);
    EXPECT_FALSE(inventory.m_doll.IsShown());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(ItemsPageTest, aStatusMessageStaysThreeSecondsAndThenTheDescriptionReturns) {
    Give(Type("sword", kItemWeapon, kWeaponShortSword, "Short sword"));
    SStateInventory& inventory = OpenBag(nullptr);
    inventory.ShowStatus("Hello.");
    EXPECT_EQ(PanelBody(), "Hello.");
    // At 2900 ms the status message still shows; the next two frames are expected to carry the
    // clock past three seconds.
    m_rig->AdvanceClock(2900);
    m_rig->Frame();
    EXPECT_EQ(PanelBody(), "Hello.");
    m_rig->Frames(2);
    EXPECT_NE(PanelBody(), "Hello.");
    // Once the status expires, the panel's title returns to the selected item.
    EXPECT_STREQ(inventory.m_info.m_title.Text(), "Short sword");
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Loaders drop items whose type the world no longer has; a list that holds one all the same shows
// only the others.
TEST_F(ItemsPageTest, anItemWithoutATypeIsNeverShown) {
    // A default-made SItem has no type; it is added straight to the pile so that it is not given
    // one.
    m_pile.Add(std::make_unique<SItem>());
    Put(m_pile, Type("gem", kItemGem, 1));
    SStateInventory& inventory = OpenContainer(m_pile, nullptr);
    EXPECT_EQ(inventory.m_grid.EntryCount(), 1);
    // Only the gem counts toward the tabs; the typeless item lists nowhere and enables no tab.
    EXPECT_EQ(EnabledTabs(), (std::vector<bool>{true, false, false, false, false, false, false, false, true}));
    Select(0);
    Command(SStateInventory::kTake);
    EXPECT_EQ(inventory.m_grid.EntryCount(), 0);
    // Taking the only listed entry empties the grid, but the typeless item is still counted in the
    // pile.
    EXPECT_EQ(m_pile.Count(), 1) << "the item without a type stays where it was";
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Take all, in the floor view where Use would stand, takes what the load allows and says what
// stayed behind and why.
struct TakeAllCase {
    const char* name;
    std::vector<uint32_t> weights;  // hundredths; 0 for a purse of 50 gold, kHeavy for more than the capacity
    // How many items should end up in the pack; gold that is taken is counted apart.
    int taken;
    // The panel text expected afterwards, written with ordinary digits.
    const char* told;
};

// Marks a weight that the loop turns into one hundredth above the player's capacity.
constexpr uint32_t kHeavy = UINT32_MAX;

class TakeAllTest : public ItemsPageTest, public ::testing::WithParamInterface<TakeAllCase> {};

TEST_P(TakeAllTest, takesWhatTheLoadAllowsAndSaysWhatStayed) {
    const TakeAllCase& c = GetParam();
    // A fixed strength fixes the carry capacity that the heavy items exceed.
    Player().SetBaseAttribute(kStrength, 20);
    const uint32_t capacity = uint32_t(Player().GetMaxCarryWeight());
    int types = 0;
    for (uint32_t weight : c.weights) {
        const std::string name = "thing" + std::to_string(types++);
        // The weight picks the class and the name: 0 makes money called Gold, kHeavy makes a
        // miscellaneous Anvil, and any other weight makes a Ruby gem.
        SItemType& type = Type(name.c_str(),
                               weight == 0        ? kItemMoney
                               : weight == kHeavy ? kItemMiscellaneous
                                                  : kItemGem,
                               1,
                               weight == kHeavy ? "Anvil"
                               : weight == 0    ? "Gold"
                                                : "Ruby");
        // The purse is worth 50, which is the amount the expected text reports.
        if (weight == 0) type.m_baseValue = 50;
        // One hundredth over the capacity, so an Anvil can never be carried, even alone.
        type.m_weight = weight == kHeavy ? capacity + 1 : weight;
        Put(m_pile, type);
    }
    SStateInventory& inventory = OpenBag(&m_pile);
    EXPECT_FALSE(inventory.m_takeAll.IsShown()) << "the pack's view takes nothing";
    // Switches to the pile's view, where Take all replaces Use.
    Command(SStateInventory::kTake);
    ASSERT_TRUE(inventory.m_takeAll.IsShown());
    EXPECT_FALSE(inventory.m_use.IsShown());
    // Gold before taking, so the purse that was picked up can be measured.
    const uint32_t gold = Player().Gold();
    // At the keys: Tab round the ring to it, then the use key.
    for (int i = 0; i < 40 && inventory.m_focus.Focused() != &inventory.m_takeAll; ++i) m_rig->Key(kActionNextFocus);
    ASSERT_EQ(inventory.m_focus.Focused(), &inventory.m_takeAll);
    m_rig->Key(kActionUse);
    EXPECT_EQ(Player().ItemCount(), c.taken);
    // Whatever is left in the pile, e.g. for goldToo: 3 things − 2 taken − 50 gold / 50 = 0; for
    // heavyStays: 3 − 2 − 0 = 1.
    EXPECT_EQ(m_pile.Count(), int(c.weights.size()) - c.taken - (Player().Gold() - gold) / 50);
    SString told(c.told);
    ToDigitGlyphs(told);  // the panel writes its digits small
    EXPECT_EQ(PanelBody(), told.Text());
    // Take all leaves the grid on the pile; it does not swap back to the pack.
    EXPECT_TRUE(inventory.ContainerView()) << "the pile stays in view";
}

const TakeAllCase kTakeAllCases[] = {
    {"nothing", {}, 0, "Nothing lies here."},
    {"one", {100}, 1, "You take a Ruby gem."},
    {"three", {100, 100, 100}, 3, "You take 3 things."},
    {"goldToo", {100, 0, 100}, 2, "You take 2 things and 50 gold."},
    {"heavyStays", {100, kHeavy, 100}, 2, "You take 2 things. Too heavy to carry: an Anvil."},
    {"onlyHeavy", {kHeavy, kHeavy}, 0, "2 things are too heavy to carry."},
};

// Each pile case is named after its name field.
INSTANTIATE_TEST_SUITE_P(Piles, TakeAllTest, ::testing::ValuesIn(kTakeAllCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace items_page_test
