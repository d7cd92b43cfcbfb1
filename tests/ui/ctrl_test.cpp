/*
 * Tests the base control on its own and attached to a dialog. Attaching copies the owner dialog's
 * game and its display and text services into the control. A layout row places the control
 * relative to its owner, and having no row clears every flag. Hiding dirties the owner, while
 * showing dirties only the control. Parameterised cases check that each state setter both sets its
 * bit and adds the dirty bit.
 */
#include "ui/ctrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "recording_ui.h"

namespace ctrl_test {

namespace {

using ui_test::Log;
using ui_test::RecordingCtrl;

class CtrlTest : public ::testing::Test {
protected:
    // The services must exist before the owner's Init and the control's Attach, because attaching
    // copies their pointers into the control.
    void SetUp() override {
        game.Services().display = std::make_unique<SDisplay>();
        game.Services().text = std::make_unique<SText>();
        owner.Init(&game);
        ctrl.Attach(&owner);
    }

    SGameData game;
    SDialog owner;
    Log log;
    RecordingCtrl ctrl{log, "ctrl", SCtrlInput::kKeys};
};

TEST_F(CtrlTest, attachingTakesTheDialogsGameServices) {
    EXPECT_EQ(ctrl.m_owner, &owner);
    EXPECT_EQ(ctrl.m_game, &game);
    EXPECT_EQ(ctrl.m_display, game.Services().display.get());
    EXPECT_EQ(ctrl.m_text, game.Services().text.get());
}

// The owner sits at (30, 40) and the row gives id 7, offset (5, 6) and size 20 x 10, so the
// control lands at (35, 46). Its flags become exactly kPlaced, with nothing kept from before.
TEST_F(CtrlTest, aLayoutRowPlacesTheControlRelativeToItsOwner) {
    owner.SetPos(30, 40);
    ctrl.SetFromTemplate(SLayoutRow{7, 5, 6, 20, 10});
    EXPECT_EQ(ctrl.m_id, 7);
    EXPECT_EQ(ctrl.m_x, 35);
    EXPECT_EQ(ctrl.m_y, 46);
    EXPECT_EQ(ctrl.m_w, 20);
    EXPECT_EQ(ctrl.m_h, 10);
    EXPECT_EQ(ctrl.m_flags, SCtrlFlags::kPlaced);
    EXPECT_TRUE(ctrl.IsShown());
}

// Even the kChecked bit set beforehand is cleared, so a control with no row is neither placed nor
// shown.
TEST_F(CtrlTest, aMissingLayoutRowLeavesTheControlOut) {
    ctrl.m_flags = SCtrlFlags::kPlaced | SCtrlFlags::kChecked;
    ctrl.SetFromTemplate(std::nullopt);
    EXPECT_EQ(ctrl.m_flags, 0);
    EXPECT_FALSE(ctrl.IsShown());
}

TEST_F(CtrlTest, hidingRepaintsTheOwnerAndShowingOnlyTheControl) {
    ctrl.m_flags = SCtrlFlags::kVisible | SCtrlFlags::kActive;
    ctrl.SetVisible(false);
    EXPECT_FALSE(ctrl.IsShown());
    EXPECT_TRUE(owner.IsDirty()) << "the owner paints its background over the hidden control";

    owner.ClearDirty();
    ctrl.SetVisible(true);
    EXPECT_TRUE(ctrl.IsShown());
    EXPECT_TRUE(ctrl.IsDirty());
    EXPECT_FALSE(owner.IsDirty());
}

// A state change redraws the control even when the bit already had the asked value.
struct FlagCase {
    const char* name;
    uint16_t before;
    // Applied to a fresh SCtrl whose flags are first set to before; after is compared with the
    // whole flag word.
    std::function<void(SCtrl&)> change;
    uint16_t after;
};
// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& out, const FlagCase& c) { return out << c.name; }

class CtrlFlagTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(CtrlFlagTest, changesTheBitAndMarksTheControlDirty) {
    SCtrl ctrl;
    ctrl.m_flags = GetParam().before;
    GetParam().change(ctrl);
    EXPECT_EQ(ctrl.m_flags, GetParam().after);
}

// Every case gains 0x02, even enableEnabled and checkChecked, whose bit was already set. For
// press, 0x30 becomes 0x33: 0x01 and 0x02 are added and the other bits are kept.
INSTANTIATE_TEST_SUITE_P(Cases, CtrlFlagTest,
                         ::testing::Values(FlagCase{"enableEnabled", 0x04, [](SCtrl& c) { c.SetEnabled(true); }, 0x06},
                                           FlagCase{"disable", 0x34, [](SCtrl& c) { c.Disable(); }, 0x32},
                                           FlagCase{"releaseReleased", 0x00, [](SCtrl& c) { c.Release(); }, 0x02},
                                           FlagCase{"press", 0x30, [](SCtrl& c) { c.SetPressed(true); }, 0x33},
                                           FlagCase{"checkChecked", 0x08, [](SCtrl& c) { c.SetChecked(true); }, 0x0A},
                                           FlagCase{"uncheck", 0x38, [](SCtrl& c) { c.SetChecked(false); }, 0x32}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace ctrl_test
