// The items page's actions through the game object: equipping with its slot rules and refusals,
// the hand question, reading, dropping and taking.
#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "support/sound_log.h"
#include "tests/screens/inventory/inventory_fixture.h"

namespace item_actions_test {

namespace {

// Bit ORed into an item type's m_flags by the refusal cases; with it set, the inventory refuses to
// equip or use the item and names the item's kind in the message.
constexpr uint8_t kUnusableType = 0x10;

// Every test starts on an open 240x320 inventory with the player's race set to 3.
class ItemActionsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        StartInventory(ScreenMode::k240x320);
        Player().SetRace(3);
    }
    // Selects the grid's entry that holds the item.
    void SelectItem(const SItem& item) {
        SStateInventory& inventory = Inventory();
        // Grid entries are matched by the item pointer they show, so a stacked entry is found
        // through whichever item it points at. If no entry matches, ADD_FAILURE records it and the
        // test carries on with the old selection.
        for (int i = 0; i < inventory.m_grid.EntryCount(); ++i)
            if (inventory.m_grid.Entry(i)->item == &item) return Select(i);
        ADD_FAILURE() << "the grid does not show the item";
    }
    // Panel text shows its digits as glyphs, so an expected sentence is put through the same
    // ToDigitGlyphs step before it is compared.
    std::string Glyphs(const std::string& text) {
        SString rewritten(text.c_str());
        ToDigitGlyphs(rewritten);
        return rewritten.Text();
    }
    // Returns the item worn in the slot, or nullptr when the slot is empty, as the later checks
    // expect.
    SItem* Slot(uint32_t slot) { return Player().EquippedItem(slot); }
};

// What the hands and ring fingers hold before, and the piece equipped.
struct EquipCase {
    const char* name;
    const char* mainHand;  // "" for empty
    const char* secondHand;
    // How many rings are put on before the piece: the first goes on with false, the second with
    // true.
    int rings;
    const char* piece;
    // Where the piece ends; 0 for the hand question.
    uint32_t slot;
    // Type names expected in the two hand slots afterwards; "" stands for an empty slot.
    const char* mainHandAfter;
    const char* secondHandAfter;
};

class EquipCasesTest : public ItemActionsTest, public ::testing::WithParamInterface<EquipCase> {
protected:
    // Builds the item a case names. The name's prefix picks the class and subtype, so "sword1" and
    // "sword2" are both short swords but of different types. An existing type with the full name
    // is reused, otherwise a new one is made. An empty name yields nullptr, so that hand stays
    // empty.
    SItem* Make(const std::string& what) {
        if (what.empty()) return nullptr;
        struct Kind {
            const char* name;
            uint8_t itemClass, subtype;
        };
        static constexpr Kind kKinds[] = {
            {"sword", kItemWeapon, kWeaponShortSword},   {"axe", kItemWeapon, kWeaponAxe},
            {"shortbow", kItemWeapon, kWeaponShortBow},  {"longbow", kItemWeapon, kWeaponLongBow},
            {"shield", kItemLightArmour, kArmourShield}, {"ring", kItemAccessory, kAccessoryRing}};
        for (const Kind& kind : kKinds)
            if (what.rfind(kind.name, 0) == 0) {
                SItemType* type = Game().Tables().items.FindItemType(what.c_str());
                if (type == nullptr) type = &Type(what.c_str(), kind.itemClass, kind.subtype);
                return &Give(*type, 1000);
            }
        ADD_FAILURE() << what;
        return nullptr;
    }
    // Maps an empty slot to "", so it can be compared directly with the case's expected names.
    std::string Name(uint32_t slot) {
        const SItem* item = Slot(slot);
        return item ? item->m_type->m_name.Text() : "";
    }
};

TEST_P(EquipCasesTest, putsThePieceInItsSlotOrAsksWhichHand) {
    const EquipCase& c = GetParam();
    // The second argument of EquipItem picks the hand: false fills the main hand and true the
    // second hand.
    if (SItem* held = Make(c.mainHand)) Player().EquipItem(held, false);
    if (SItem* held = Make(c.secondHand)) Player().EquipItem(held, true);
    // With two rings, ring0 goes on with false and ring1 with true, so both ring slots are full
    // before the piece is equipped.
    for (int i = 0; i < c.rings; ++i) Player().EquipItem(Make("ring" + std::to_string(i)), i == 1);
    SItem& piece = *Make(c.piece);
    // Opens the inventory with no container, so only the pack is shown.
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(piece);
    inventory.EquipOrRemove();
    // A case with slot 0 expects the hand chooser to open as the child and the page to switch to
    // the hand question. The piece is not put in any slot until a hand is picked, so the check
    // stops there.
    if (c.slot == 0) {
        EXPECT_EQ(inventory.m_child, &inventory.m_handChooser);
        EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kHandQuestion);
        EXPECT_FALSE(Player().HasInSlots(&piece));
        return;
    }
    EXPECT_EQ(inventory.m_child, nullptr);
    EXPECT_EQ(Slot(c.slot), &piece);
    EXPECT_EQ(Name(kSlotMainHand), c.mainHandAfter);
    EXPECT_EQ(Name(kSlotSecondHand), c.secondHandAfter);
    // A successful equip ends with the wear sound; refusals play other sounds.
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kWearSound, 10));
}

// Each case's name becomes its test name. The pairs show the hand rules: a short bow is pushed out
// by a shield, but a long bow keeps its place beside one. A long bow, in turn, empties the second
// hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, EquipCasesTest,
    ::testing::Values(
        EquipCase{"swordInEmptyHands", "", "", 0, "sword2", kSlotMainHand, "sword2", ""},
        EquipCase{"secondSwordToTheFreeHand", "sword1", "", 0, "sword2", kSlotSecondHand, "sword1", "sword2"},
        EquipCase{"swordReplacesAShortBow", "shortbow", "", 0, "sword2", kSlotMainHand, "sword2", ""},
        EquipCase{"swordReplacesALongBow", "longbow", "", 0, "sword2", kSlotMainHand, "sword2", ""},
        EquipCase{"thirdSwordAsks", "sword1", "shield", 0, "sword2", 0, "", ""},
        EquipCase{"axeTakesTheMainHand", "sword1", "", 0, "axe", kSlotMainHand, "axe", ""},
        EquipCase{"bowEmptiesTheSecondHand", "sword1", "shield", 0, "longbow", kSlotMainHand, "longbow", ""},
        EquipCase{"shieldPushesOutAShortBow", "shortbow", "", 0, "shield", kSlotSecondHand, "", "shield"},
        EquipCase{"shieldStaysBesideALongBow", "longbow", "", 0, "shield", kSlotSecondHand, "longbow", "shield"},
        EquipCase{"firstRing", "", "", 0, "ring9", kSlotFirstRing, "", ""},
        EquipCase{"secondRingGoesLeft", "", "", 1, "ring9", kSlotSecondRing, "", ""},
        EquipCase{"thirdRingAsks", "", "", 2, "ring9", 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Both ring slots are full, so a third ring opens the hand question. Tapping the chooser's button
// 5 puts the ring in the second ring slot, closes the chooser, returns to the items page and names
// the left hand in the panel.
TEST_F(ItemActionsTest, theHandQuestionPutsAThirdRingOnTheChosenHand) {
    const SItemType& ring = Type("ring", kItemAccessory, kAccessoryRing, "Copper");
    Player().EquipItem(&Give(ring), false);
    Player().EquipItem(&Give(Type("gold ring", kItemAccessory, kAccessoryRing)), true);
    SItem& third = Give(Type("iron ring", kItemAccessory, kAccessoryRing, "Iron"));
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(third);
    inventory.EquipOrRemove();
    ASSERT_EQ(inventory.m_child, &inventory.m_handChooser);
    m_rig->Frame();
    TapOn(inventory.m_handChooser.m_buttons[5]);  // Left
    EXPECT_EQ(inventory.m_child, nullptr);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kItems);
    EXPECT_EQ(Slot(kSlotSecondRing), &third);
    EXPECT_NE(PanelBody().find("in your left hand."), std::string::npos) << PanelBody();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// For this type, a piece with 99 in m_amount counts as broken: it is refused with a click and
// stays in the main hand. Raising it to 100 lets the same command remove it with the wear sound.
TEST_F(ItemActionsTest, aBrokenPieceCanBeNeitherWieldedNorRemoved) {
    SItemType& sword = Type("sword", kItemWeapon, kWeaponShortSword);
    SItem& worn = Give(sword, 99);
    Player().EquipItem(&worn, false);
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(worn);
    inventory.EquipOrRemove();
    EXPECT_EQ(Slot(kSlotMainHand), &worn);
    EXPECT_EQ(PanelBody(), "This item is broken - you cannot wield it.");
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kClickSound, 10));

    worn.m_amount = 100;
    inventory.EquipOrRemove();
    EXPECT_EQ(Slot(kSlotMainHand), nullptr);
    EXPECT_EQ(m_rig->Sounds().Lines().back(), SoundLog::Line(kWearSound, 10));
}

// The maximum condition is 0 and the amount is 0, yet the tunic is still equipped, so the broken
// check does not refuse a type whose maximum is 0.
TEST_F(ItemActionsTest, aMaximumConditionOf0CountsAsUndamaged) {
    SItemType& cloth = Type("tunic", kItemLightArmour, kArmourBody);
    cloth.m_maxCondition = 0;
    SItem& tunic = Give(cloth, 0);
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(tunic);
    inventory.EquipOrRemove();
    EXPECT_EQ(Slot(kSlotArmour), &tunic);
}

// Each call toggles the sword, so the messages alternate between removed and wielded. After
// kCompactView the same actions use the short "Removed:"/"Wielded:" forms, which include the
// type's name.
TEST_F(ItemActionsTest, removingSaysItInTheWordsOfTheView) {
    SItem& worn = Give(Type("sword", kItemWeapon, kWeaponShortSword, "Blade"), 1000);
    Player().EquipItem(&worn, false);
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(worn);
    inventory.EquipOrRemove();
    EXPECT_EQ(PanelBody().rfind("You have removed ", 0), 0u) << PanelBody();
    SelectItem(worn);
    inventory.EquipOrRemove();
    EXPECT_EQ(PanelBody().rfind("You have wielded ", 0), 0u) << PanelBody();
    Command(SStateInventory::kCompactView);
    SelectItem(worn);
    inventory.EquipOrRemove();
    EXPECT_EQ(PanelBody().rfind("Removed: ", 0), 0u) << PanelBody();
    SelectItem(worn);
    inventory.EquipOrRemove();
    EXPECT_EQ(PanelBody(), "Wielded: Blade.");
}

struct RefusalCase {
    const char* name;
    uint8_t itemClass, subtype;
    bool threat, unusable;
    // Chooses UseItem when true and EquipOrRemove when false.
    bool use;  // the use command, else equip
    const char* message;
};

class RefusalTest : public ItemActionsTest, public ::testing::WithParamInterface<RefusalCase> {};

// Threat is set on the host and the unusable bit on the type. After either command, no child
// screen is open, the item is in no slot, and the panel gives the case's reason.
TEST_P(RefusalTest, leavesEverythingAsItWasAndSaysWhy) {
    const RefusalCase& c = GetParam();
    SItemType& type = Type("thing", c.itemClass, c.subtype);
    if (c.unusable) type.m_flags |= kUnusableType;
    SItem& item = Give(type, 1000);
    Host().threat = c.threat;
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(item);
    if (c.use)
        inventory.UseItem();
    else
        inventory.EquipOrRemove();
    EXPECT_EQ(inventory.m_child, nullptr);
    EXPECT_FALSE(Player().HasInSlots(&item));
    EXPECT_EQ(PanelBody(), c.message);
}

// The threat refusal covers armour and rings here, but not weapons or shields, as the next test
// shows. Each message depends on class and subtype: book subtypes 1, 2 and 3 say books, letters
// and maps. An unusable weapon reads "wield", except a quiver, which reads "select".
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"armourUnderThreat", kItemHeavyArmour, kArmourBody, true, false, false,
                    "You cannot equip or remove anything (except weapons and shields) when there might be immediate "
                    "threat."},
        RefusalCase{"ringUnderThreat", kItemAccessory, kAccessoryRing, true, false, false,
                    "You cannot equip or remove anything (except weapons and shields) when there might be immediate "
                    "threat."},
        RefusalCase{"unusableSword", kItemWeapon, kWeaponShortSword, false, true, false, "You cannot wield this item."},
        RefusalCase{"unusableQuiver", kItemWeapon, kWeaponQuiver, false, true, false, "You cannot select this item."},
        RefusalCase{"unusableHelm", kItemLightArmour, kArmourHelm, false, true, false, "You cannot equip this item."},
        RefusalCase{"bookUnderThreat", kItemBook, 1, true, false, true,
                    "You cannot read books when there might be immediate threat."},
        RefusalCase{"letterUnderThreat", kItemBook, 2, true, false, true,
                    "You cannot read letters when there might be immediate threat."},
        RefusalCase{"mapUnderThreat", kItemBook, 3, true, false, true,
                    "You cannot examine maps when there might be immediate threat."},
        RefusalCase{"unusableMap", kItemBook, 3, false, true, true, "You cannot read this map."},
        RefusalCase{"unusableLetter", kItemBook, 2, false, true, true, "You cannot read this letter."},
        RefusalCase{"mortarUnderThreat", kItemAlchemy, 1, true, false, true,
                    "You cannot mix potions when there might be immediate threat."},
        RefusalCase{"unusableMortar", kItemAlchemy, 1, false, true, true, "You cannot use this item."},
        RefusalCase{"unusableIngredient", kItemIngredient, 1, false, true, true, "You cannot eat this ingredient."},
        RefusalCase{"unusablePotion", kItemPotion, 1, false, true, true, "You cannot quaff this potion."},
        RefusalCase{"spellbookUnderThreat", kItemMagic, kMagicSpellbook, true, false, true,
                    "You cannot read spellbooks when there might be immediate threat."},
        RefusalCase{"unusableSpellbook", kItemMagic, kMagicSpellbook, false, true, true,
                    "You cannot read this spellbook."},
        RefusalCase{"hammerUnderThreat", kItemRepair, 1, true, false, true,
                    "You cannot repair items when there might be immediate threat."}),
    [](const auto& info) { return std::string(info.param.name); });

// Under threat, both the sword and the shield still reach their slots, unlike the armour and ring
// cases above.
TEST_F(ItemActionsTest, weaponsAndShieldsCanBeWieldedUnderThreat) {
    SItem& sword = Give(Type("sword", kItemWeapon, kWeaponShortSword), 1000);
    SItem& shield = Give(Type("shield", kItemLightArmour, kArmourShield), 1000);
    Host().threat = true;
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(sword);
    inventory.EquipOrRemove();
    SelectItem(shield);
    inventory.EquipOrRemove();
    EXPECT_EQ(Slot(kSlotMainHand), &sword);
    EXPECT_EQ(Slot(kSlotSecondHand), &shield);
}

// Reading applies the book's effects: after the tap, skill 1 reads 2. The reader shows its result
// box as its own child. Closing with kReadingClosed returns kStay, goes back to the items page,
// keeps the book selected and still matches a full repaint.
TEST_F(ItemActionsTest, readingABookOpensItAndShowsWhatItTaught) {
    Player().SetBaseAttribute(2, 10);
    SItemType& book = Type("blockbook", kItemBook, kBookSubtypeBook, "On Blocking");
    std::vector<std::unique_ptr<SEffect>> effects;
    effects.push_back(ItemEffect(1, 2, 1));
    book.m_effects = EffectListOf(std::move(effects));
    book.m_firstText.Assign("Hold the shield high.");
    SItem& item = Give(book);
    SStateInventory& inventory = OpenBag(nullptr);
    SelectItem(item);
    ASSERT_TRUE(inventory.m_use.IsShown());
    TapOn(inventory.m_use);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kReading);
    EXPECT_EQ(inventory.m_child, &inventory.m_reader);
    EXPECT_EQ(inventory.m_reader.m_child, &inventory.m_reader.m_resultBox);
    EXPECT_EQ(Player().GetSkillValue(1), 2);
    m_rig->Frame();
    inventory.m_reader.ResetOpen();
    EXPECT_EQ(Command(SStateInventory::kReadingClosed), kStay);
    EXPECT_EQ(inventory.m_child, nullptr);
    EXPECT_EQ(inventory.m_pages.page, SInventoryPages::kItems);
    EXPECT_EQ(inventory.SelectedEntry()->item, &item);
    m_rig->Frame();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Three potions of one type share a single entry with count 3. Dropping one moves one item to the
// pile and leaves the entry with count 2. The entry now points at an item still in the pack, not
// the one dropped.
TEST_F(ItemActionsTest, droppingOneOfAStackLeavesTheOthersInTheEntry) {
    const SItemType& potion = Type("potion", kItemPotion, 1, "Healing");
    for (int i = 0; i < 3; ++i) Give(potion);
    SStateInventory& inventory = OpenBag(&m_pile);
    Select(0);
    ASSERT_EQ(inventory.SelectedEntry()->count, 3);
    TapOn(inventory.m_drop);
    EXPECT_EQ(m_pile.Count(), 1);
    EXPECT_EQ(Player().ItemCount(), 2);
    ASSERT_NE(inventory.SelectedEntry(), nullptr);
    EXPECT_EQ(inventory.SelectedEntry()->count, 2);
    EXPECT_NE(inventory.SelectedEntry()->item, m_pile.At(0));
    EXPECT_TRUE(Player().Pack().Holds(inventory.SelectedEntry()->item));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kDropSound, 10)});
    EXPECT_EQ(PanelBody().rfind("You have dropped ", 0), 0u) << PanelBody();
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// 999'999'990 plus the coins' 50 would pass kMaxGold, so the purse stops at the cap, and the
// status shows it as "1B". The message still states the coins' value of 50. Coins leave both the
// pile and the pack empty, so no entry stays selected.
TEST_F(ItemActionsTest, takingGoldHoldsThePurseAtTheCapAndSaysTheValue) {
    SItemType& coins = Type("coins", kItemMoney, 1);
    coins.m_baseValue = 50;
    Put(m_pile, coins, 0);
    Player().ReceiveGold(999'999'990, false, false);
    SStateInventory& inventory = OpenContainer(m_pile, nullptr);
    Select(0);
    TapOn(inventory.m_take);
    EXPECT_EQ(Player().Gold(), SPlayer::kMaxGold);
    EXPECT_EQ(m_pile.Count(), 0);
    EXPECT_EQ(Player().ItemCount(), 0) << "gold is not an item of the pack";
    EXPECT_EQ(PanelBody(), Glyphs("You have taken 50 gold."));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kMoneySound, 10)});
    EXPECT_EQ(inventory.SelectedEntry(), nullptr);
    EXPECT_NE(Status().find("Gold: " + Glyphs("1B")), std::string::npos);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// Without a container, the take and drop buttons are hidden, and their commands sent directly
// change nothing: the pack still holds its one item.
TEST_F(ItemActionsTest, withoutAContainerThereIsNoTakeOrDrop) {
    SItem& sword = Give(Type("sword", kItemWeapon, kWeaponShortSword), 1000);
    SStateInventory& inventory = OpenBag(nullptr);
    EXPECT_FALSE(inventory.m_take.IsShown());
    EXPECT_FALSE(inventory.m_drop.IsShown());
    SelectItem(sword);
    Command(SStateInventory::kDrop);
    Command(SStateInventory::kTake);
    EXPECT_EQ(Player().ItemCount(), 1);
    EXPECT_FALSE(inventory.ContainerView());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

}  // namespace

}  // namespace item_actions_test
