/*
 * Checks how item widgets draw and take taps: a single item slot that places its picture by screen
 * type and can overlay a mark, and the paper doll that turns taps into equipment slots and draws
 * worn items under their overlays. Pictures are solid colours or keyed masks placed in the
 * interface's picture slots, so bounds and pixel reads show which picture drew where. After each
 * SetScreenMode() the doll needs SetupSlots() so its squares match the new type.
 */
#include "ui/widgets/item_ctrl.h"

#include <gtest/gtest.h>

#include "data/items/item_classes.h"
#include "item_widget_fixture.h"
#include "ui/widgets/player_equip_ctrl.h"

namespace item_ctrl_test {

namespace {

constexpr uint16_t kItem = 0xF800, kEmptySlot = 0x4208, kMark = 0xFFE0, kDoll = 0x2104, kBelt = 0x07E0;
constexpr uint16_t kBeltCover = 0x07FF, kRingCover = 0xF81F;

class ItemCtrlTest : public ItemWidgetTest {};

TEST_F(ItemCtrlTest, anItemIsShrunkOnSmallScreensPlacedInsetOnLargeOnesAndCentredOnTheOthers) {
    game.Interface().pictures[InterfaceRoleSlots(SInterfaceRole::kEmptyItemSlot).first] =
        SolidPicture(40, 40, kEmptySlot);
    auto picture = SolidPicture(50, 50, kItem);
    struct Row {
        ScreenMode type;
        bool withPicture;
        const char* drawn;
        uint16_t colour;
    };
    // For the 60x60 control at (10,10): on 240x320 the 50-pixel item shrinks to 40x40 at the
    // corner. On 480x640 any picture sits unscaled at inset (5,3). On the others it is centred,
    // offset (60-50)/2 = 5 for the item and (60-40)/2 = 10 for the empty slot.
    for (const Row& row :
         {Row{ScreenMode::k240x320, true, "10,10 40x40", kItem}, Row{ScreenMode::k480x640, true, "15,13 50x50", kItem},
          Row{ScreenMode::kUnpicked1, true, "15,15 50x50", kItem},
          Row{ScreenMode::k240x320, false, "10,10 40x40", kEmptySlot},
          Row{ScreenMode::k480x640, false, "15,13 40x40", kEmptySlot},
          Row{ScreenMode::kUnpicked3, false, "20,20 40x40", kEmptySlot}}) {
        game.SetScreenMode(row.type);
        clearScreen();
        SItemCtrl ctrl;
        place(ctrl, 10, 10, 60, 60);
        ctrl.SetItem(row.withPicture ? picture.get() : nullptr, nullptr, 1);
        ctrl.Draw();
        EXPECT_EQ(boundsOf(row.colour), row.drawn) << "type " << row.type;
    }
}

TEST_F(ItemCtrlTest, theMarkLiesOverAnItemButNotOverAnEmptySlot) {
    // The mark has a 2-pixel kMark edge with 0xFFFF inside, and the item still shows at (30,30)
    // through that inside.
    game.Interface().pictures[InterfaceRoleSlots(SInterfaceRole::kItemMark).first] =
        MakePictureEntry(40, 40, [](int x, int y) { return x < 2 || y < 2 ? kMark : uint16_t(0xFFFF); });
    auto picture = SolidPicture(50, 50, kItem);
    SItemCtrl ctrl;
    place(ctrl, 10, 10, 40, 40);
    ctrl.SetItem(picture.get(), nullptr, 1);
    ctrl.m_marked = 1;
    ctrl.Draw();
    EXPECT_EQ(at(10, 10), kMark);
    EXPECT_EQ(at(30, 30), kItem);
    clearScreen();
    // A null picture suppresses the mark even though m_marked is set.
    ctrl.SetItem(nullptr, nullptr, 0);
    ctrl.m_marked = 1;
    ctrl.Draw();
    EXPECT_EQ(countOf(kMark), 0);
}

class PaperDollTest : public ItemWidgetTest {
protected:
    void SetUp() override {
        ItemWidgetTest::SetUp();
        doll.m_id = 60;
        place(doll, 0, 0, 160, 120);
    }
    SPlayerEquipCtrl doll;
};

TEST_F(PaperDollTest, aTapChoosesTheFirstSlotWhoseSquareHoldsItAndNeverTheAmmunitionSlot) {
    struct Row {
        ScreenMode type;
        int x, y;
        uint32_t slot;
    };
    // A hit answers the control id 60 and stores the slot, while a miss answers 0 and leaves the
    // 99 sentinel. On 480x640 slot 1 spans x 85 to 134, so 135 misses. On 240x320 slot 7 spans y
    // 43 to 72, y 73 is in no square, and y 74 is slot 10's.
    for (const Row& row : {
             Row{ScreenMode::k480x640, 85, 6, 1},     Row{ScreenMode::k480x640, 134, 55, 1},
             Row{ScreenMode::k480x640, 135, 6, 0},    Row{ScreenMode::k480x640, 164 + 49, 66, 2},
             Row{ScreenMode::k480x640, 8, 7, 3},      Row{ScreenMode::k480x640, 159, 198, 8},
             Row{ScreenMode::k480x640, 11, 247, 9},   Row{ScreenMode::k480x640, 164, 7, 13},
             Row{ScreenMode::k480x640, 2, 2, 0},  // slot 12's square, which no other reaches
             Row{ScreenMode::k480x640, 9, 9, 3},  // slot 12's square, where slot 3's begins
             Row{ScreenMode::k240x320, 51, 43, 7},    Row{ScreenMode::k240x320, 51 + 29, 43 + 29, 7},
             Row{ScreenMode::k240x320, 51, 73, 0},    Row{ScreenMode::k240x320, 51, 74, 10},
             Row{ScreenMode::kUnpicked5, 33, 28, 7},  Row{ScreenMode::kUnpicked5, 33, 47, 7},
             Row{ScreenMode::kUnpicked5, 33, 48, 10}, Row{ScreenMode::k240x240, 62, 77, 8},
             Row{ScreenMode::kUnpicked1, 66, 4, 1},   Row{ScreenMode::kUnpicked3, 128, 5, 13},
             Row{ScreenMode::kUnpicked4, 8, 154, 9},  Row{ScreenMode::kUnpicked4, 48, 194, 0},
         }) {
        game.SetScreenMode(row.type);
        doll.SetupSlots();
        doll.m_selectedSlot = 99;
        const uint32_t answer = doll.OnPen(row.x, row.y, 1, 0);
        EXPECT_EQ(answer, row.slot ? 60u : 0u) << "type " << row.type << " at " << row.x << "," << row.y;
        EXPECT_EQ(doll.m_selectedSlot, row.slot ? row.slot : 99u)
            << "type " << row.type << " at " << row.x << "," << row.y;
    }
    game.SetScreenMode(ScreenMode::k240x320);
    doll.SetupSlots();
    // SetupSlots() resets the selection to 0, and only a fresh press (down 1, drag 0) gets an
    // answer.
    EXPECT_EQ(doll.m_selectedSlot, 0u);
    EXPECT_EQ(doll.OnPen(51, 43, 1, 1), 0u) << "a drag";
    EXPECT_EQ(doll.OnPen(51, 43, 0, 0), 0u) << "a release";
}

TEST_F(PaperDollTest, whereTwoSquaresOverlapTheLowerSlotWins) {
    game.SetScreenMode(ScreenMode::k240x320);
    doll.SetupSlots();
    // The belt's square moved to overlap the lower half of the helm's.
    doll.m_slotX[kSlotBelt] = doll.m_slotX[kSlotHelm] + 10;
    doll.m_slotY[kSlotBelt] = doll.m_slotY[kSlotHelm] + 10;
    EXPECT_EQ(doll.OnPen(doll.m_slotX[kSlotBelt] + 5, doll.m_slotY[kSlotBelt] + 5, 1, 0), 60u);
    // Where both squares hold the tap, the helm, the lower slot, is chosen.
    EXPECT_EQ(doll.m_selectedSlot, uint32_t(kSlotHelm));
    EXPECT_EQ(doll.OnPen(doll.m_slotX[kSlotBelt] + 25, doll.m_slotY[kSlotBelt] + 25, 1, 0), 60u);
    EXPECT_EQ(doll.m_selectedSlot, uint32_t(kSlotBelt));
}

TEST_F(PaperDollTest, wornItemsLieAtTheirSlotsWithTheirOverlaysAndEmptySlotsShowNeither) {
    const SRoleSlots dollSlots = InterfaceRoleSlots(SInterfaceRole::kPaperDoll);
    game.Interface().pictures[dollSlots.first] = SolidPicture(140, 110, kDoll);
    // Each overlay is a keyed ring: its edge shows, its middle lets the item through.
    auto cover = [](uint16_t colour) {
        return MakePictureEntry(30, 30, [colour](int x, int y) {
            return x == 0 || y == 0 || x == 29 || y == 29 ? colour : uint16_t(0xFFFF);
        });
    };
    // The two ring covers draw nothing because no ring is worn.
    game.Interface().pictures[dollSlots.first + 1] = cover(kBeltCover);
    game.Interface().pictures[dollSlots.first + 2] = cover(kRingCover);
    game.Interface().pictures[dollSlots.first + 3] = cover(kRingCover);
    game.Player().EquipItem(give(addType("belt", kItemLightArmour, kArmourBelt, 10, kBelt)), false);
    game.SetScreenMode(ScreenMode::k240x320);
    doll.SetupSlots();
    doll.Draw();
    // Slot 7 is at (51, 43) on this screen type; items are 30 pixels there.
    EXPECT_EQ(boundsOf(kBelt), "52,44 28x28");
    EXPECT_EQ(boundsOf(kBeltCover), "51,43 30x30");
    EXPECT_EQ(countOf(kRingCover), 0) << "the rings are not worn";
    // The doll picture at the control's corner still shows outside the slots.
    EXPECT_EQ(at(10, 10), kDoll);
}

}  // namespace

}  // namespace item_ctrl_test
