/*
 * Tests the smith's repair dialog through a tool-screen rig: each test gives the player items and
 * gold, opens the dialog at a price factor, then drives it with keys and reads back rows, prices,
 * the gold line, sounds and the commands sent to the parent. open must run before any Give, and
 * show after the items, since the rows are built when the dialog opens. A price follows from the
 * missing condition, the factor and the Mercantile skill; a repair takes the gold, fills the item
 * and drops its row.
 */
#include "ui/dialogs/dialog_repair_shop.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/files/key_actions.h"
#include "support/sound_log.h"
#include "ui/dialogs/tool_dialog_fixture.h"

namespace dialog_repair_shop_test {

namespace {

class RepairShopTest : public ToolDialogTest {
protected:
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartTools(mode);
        // Init runs only if the rig started; every test then stops on HasFailure before it touches
        // the dialog.
        if (!HasFailure()) dialog.Init(&Game());
        return rig;
    }
    // factor goes to Open as it is: at 100 a repair costs the missing condition in gold, and at
    // 250 two and a half times that.
    void show(uint32_t factor = 100) {
        dialog.Open(factor);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    // A second call with the same name finds the type the first one made and gives another item of
    // it, so one type can be in the pack twice.
    SItem& sword(uint32_t condition, const char* name = "Sword") {
        const std::string id = std::string("base_") + name;
        SItemType* type = Game().Tables().items.FindItemType(id.c_str());
        if (type == nullptr) type = &Tool(id.c_str(), kItemWeapon, kWeaponLongSword, name);
        return Give(*type, condition);
    }
    // Each row's side column holds its price text, tab included, so the expected strings end in a
    // tab.
    std::vector<std::string> sides() const {
        std::vector<std::string> prices;
        for (int i = 0; i < dialog.m_list.RowCount(); ++i) prices.emplace_back(dialog.m_list.Row(i).side.Text());
        return prices;
    }

    SDialogRepairShop dialog;
};

// The full repair of 300 points at the factor, less the player's haggling percentage; never below
// 1 gold, however good the haggling or small the damage.
TEST_F(RepairShopTest, aRepairCostsTheMissingConditionAtTheFactorLessTheHaggling) {
    struct Case {
        uint32_t factor;
        uint16_t mercantile;  // a fifth of Mercantile x 2 / 7 is the percentage taken off
        const char* price;
    };
    // The sword at 700 of 1000 lacks 300 points: 35 Mercantile takes 10 per cent off for 270, 350
    // and 700 would take it all and land on the 1 gold floor, and a factor of 0 costs 1 too.
    const Case cases[] = {{100, 35, "270\t"}, {100, 0, "300\t"}, {250, 0, "750\t"},
                          {100, 350, "1\t"},  {100, 700, "1\t"}, {0, 0, "1\t"}};
    for (const Case& c : cases) {
        open();
        ASSERT_FALSE(HasFailure());
        Player().SetBaseSkill(kSkillMercantile, c.mercantile);
        sword(700);
        show(c.factor);
        EXPECT_EQ(sides(), std::vector<std::string>{c.price})
            << "factor " << c.factor << ", Mercantile " << c.mercantile;
    }
}

TEST_F(RepairShopTest, onlyDamagedWeaponsAndArmourAreListedInPackOrder) {
    open();
    ASSERT_FALSE(HasFailure());
    // Quiver, throwing-knife and bolt-quiver types stay out though damaged, as do the ring and the
    // repair tool; the full Whole sword and the Ghost mace with a maximum of 0 stay out as well.
    Give(Tool("base_quiver", kItemWeapon, kWeaponQuiver, "Quiver"), 10);
    Give(Tool("base_knives", kItemWeapon, kWeaponThrowing, "Knives"), 10);
    Give(Tool("base_bolts", kItemWeapon, kWeaponBoltQuiver, "Bolts"), 10);
    Give(Tool("base_mail", kItemHeavyArmour, kArmourBody, "Mail"), 500);
    Give(Tool("base_ring", kItemAccessory, kAccessoryRing, "Ring"), 10);
    Give(Tool("base_hammer", kItemRepair, 1, "Hammer"), 10);
    sword(1000, "Whole");
    Give(Tool("base_ghost", kItemWeapon, kWeaponMace, "Ghost mace", 0), 0);
    Give(Tool("base_cap", kItemLightArmour, kArmourHelm, "Cap"), 999);
    sword(1);
    show();
    // Rows keep pack order, not condition order: Cap at 999 comes before Sword at 1.
    EXPECT_EQ(Rows(dialog.m_list), (std::vector<std::string>{"Mail", "Cap", "Sword"}));
    // A row's key is its place in the list, not in the pack: Sword is the tenth item given but row
    // 2.
    EXPECT_STREQ(dialog.m_list.Row(2).key.Text(), "2");
}

TEST_F(RepairShopTest, theGoldShowsInItsShortFormInSmallDigits) {
    struct Case {
        uint32_t gold;
        const char* shown;
    };
    // Up to four digits show whole; above that the value is cut down, not rounded, so 999999 shows
    // 999K and not 1M.
    const Case cases[] = {{9999, "9999"}, {12345, "12K"}, {999999, "999K"}, {1000000, "1M"}, {1000000000, "1B"}};
    for (const Case& c : cases) {
        open();
        ASSERT_FALSE(HasFailure());
        Player().ReceiveGold(c.gold, false, false);
        show();
        SString expected;
        expected.Format("Player gold:\r%s\t", c.shown);
        // ToDigitGlyphs maps the expected text to its small-digit form, the form the gold line is
        // compared in.
        ToDigitGlyphs(expected);
        EXPECT_STREQ(dialog.m_gold.m_words.Text(), expected.Text()) << c.gold;
    }
}

TEST_F(RepairShopTest, repairingTheLastRowPaysMendsAndSelectsTheNewLastRow) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().ReceiveGold(1000, false, false);
    sword(900, "First");
    sword(800, "Second");
    // Third at 700 costs 300 at factor 100, leaving 700 of the 1000 gold.
    SItem& last = sword(700, "Third");
    show();
    // Row 2 is the last of three; once it is mended and gone, the selection moves back to row 1
    // and does not point past the end.
    dialog.m_list.Select(2);
    rig.Sounds().Clear();
    rig.Key(kActionUse);
    EXPECT_EQ(last.m_amount, 1000u);
    EXPECT_EQ(Player().Gold(), 700u);
    EXPECT_EQ(Rows(dialog.m_list), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(dialog.m_list.m_selected, 1);
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kRepairedSound, 10)});
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(RepairShopTest, tooLittleGoldOrNoSelectionDoesNothing) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // 299 is one short of the 300 this repair costs, so the first Use does nothing.
    Player().ReceiveGold(299, false, false);
    SItem& item = sword(700);
    show();
    rig.Sounds().Clear();
    rig.Key(kActionUse);
    // With no row selected, the gold is raised to exactly 300, so the second Use fails only for
    // want of a row.
    dialog.m_list.Select(-1);
    Player().ReceiveGold(1, false, false);
    rig.Key(kActionUse);
    EXPECT_EQ(item.m_amount, 700u);
    EXPECT_EQ(Player().Gold(), 300u);
    EXPECT_EQ(dialog.m_list.RowCount(), 1);
    EXPECT_TRUE(rig.Sounds().Lines().empty());
}

TEST_F(RepairShopTest, closeGoesToTheParentWithItsSound) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    show();
    rig.Sounds().Clear();
    rig.Key(kActionRefuse);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogRepairShop::kClose});
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

TEST_F(RepairShopTest, theSmithsListLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        // 12345 gold shows as 12K in the shot's gold line.
        Player().ReceiveGold(12345, false, false);
        sword(700, "Long sword");
        Give(Tool("base_mail", kItemHeavyArmour, kArmourBody, "Chain mail"), 250);
        Give(Tool("base_cap", kItemLightArmour, kArmourHelm, "Leather cap"), 990);
        show(100);
        const std::string name = "repair_shop_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_repair_shop_test
