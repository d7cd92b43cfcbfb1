// The keyboard's focus among a dialog's buttons: which way each arrow goes on a small grid, where Tab
// and Shift+Tab go in reading order, what they pass over, what the use key gives, and the ring it
// draws round the control it rests on.
#include "ui/widgets/key_focus_ctrl.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/files/key_actions.h"
#include "ui/colour_word.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/text_ctrl.h"
#include "widget_fixture.h"

namespace key_focus_ctrl_test {

namespace {

// A dialog that keeps the last command it was given.
class CommandDialog : public SDialog {
public:
    uint32_t OnCommand(uint32_t id) override {
        m_last = id;
        return 0;
    }
    uint32_t m_last = 0;
};

// The grid, the buttons' commands their letters:
//
//     A  B      label (no command)
//     C  D
//     E E E E   (one wide button)
//
struct ButtonPlace {
    char name;
    int x, y, w, h;
};
constexpr std::array<ButtonPlace, 5> kGrid = {{
    {'A', 10, 10, 30, 12},
    {'B', 60, 10, 30, 12},
    {'C', 10, 40, 30, 12},
    {'D', 60, 40, 30, 12},
    {'E', 10, 70, 80, 12},
}};

class KeyFocusTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        owner.Init(&game);
        owner.m_w = kScreenW;
        owner.m_h = kScreenH;
        owner.NoBackground();
        // The label comes first: the focus starts on the first control a tap commands, not the first.
        put(label, 110, 10, 40, 12);
        for (size_t i = 0; i < kGrid.size(); ++i) {
            const ButtonPlace& at = kGrid[i];
            put(buttons[i], at.x, at.y, at.w, at.h);
            buttons[i].m_command = uint32_t(at.name);
        }
        focus.Attach(&owner);
        focus.Install();
    }
    // The button named by its letter.
    SButtonCtrl& button(char name) { return buttons[size_t(name - 'A')]; }
    char focused() const { return focus.Focused() ? char(focus.Focused()->TapCommand()) : '-'; }
    // Placed as the fixture places a control, then handed to the dialog that keeps the commands.
    void put(SCtrl& ctrl, int x, int y, int w, int h) {
        place(ctrl, x, y, w, h).Attach(&owner);
        owner.AddCtrl(&ctrl);
    }

    CommandDialog owner;
    STextCtrl label;
    std::array<SButtonCtrl, kGrid.size()> buttons;
    SKeyFocusCtrl focus;
};

TEST_F(KeyFocusTest, startsOnTheFirstControlATapCommands) {
    EXPECT_EQ(focused(), 'A');
    EXPECT_EQ(owner.m_keyFocus, &focus);
}

struct MoveCase {
    const char* name;
    char from;
    uint32_t key;
    char to;
    char unavailable;  // a button disabled for the case, or 0
    char lowered = 0;  // a button moved 4 pixels down for the case, still beside its neighbour; or 0
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

class KeyFocusMoveTest : public KeyFocusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(KeyFocusMoveTest, theKeyGoesToTheNextButtonItsWay) {
    const MoveCase& c = GetParam();
    if (c.unavailable != 0) button(c.unavailable).Disable();
    if (c.lowered != 0) button(c.lowered).m_y += 4;
    focus.FocusOn(button(c.from));
    EXPECT_TRUE(focus.Move(c.key));
    EXPECT_EQ(focused(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Grid, KeyFocusMoveTest,
                         ::testing::Values(MoveCase{"downGoesBeneathNotAcross", 'A', kActionBack, 'C', 0},
                                           MoveCase{"downFromTheRightColumnStaysInIt", 'B', kActionBack, 'D', 0},
                                           MoveCase{"rightGoesAlongTheRow", 'A', kActionTurnRight, 'B', 0},
                                           MoveCase{"leftGoesAlongTheRow", 'D', kActionTurnLeft, 'C', 0},
                                           MoveCase{"upGoesAbove", 'C', kActionForward, 'A', 0},
                                           MoveCase{"downReachesTheWideButton", 'D', kActionBack, 'E', 0},
                                           MoveCase{"nothingAboveStays", 'A', kActionForward, 'A', 0},
                                           MoveCase{"nothingRightStays", 'B', kActionTurnRight, 'B', 0},
                                           MoveCase{"aDisabledButtonIsPassedOver", 'B', kActionBack, 'E', 'D'}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading order on the grid is A B C D E; Tab goes round from the last to the first.
INSTANTIATE_TEST_SUITE_P(
    ReadingOrder, KeyFocusMoveTest,
    ::testing::Values(MoveCase{"nextAlongTheRow", 'A', kActionNextFocus, 'B', 0},
                      MoveCase{"nextFromARowsEndGoesToTheNextRowsStart", 'B', kActionNextFocus, 'C', 0},
                      MoveCase{"nextFromTheLastGoesRoundToTheFirst", 'E', kActionNextFocus, 'A', 0},
                      MoveCase{"previousFromTheFirstGoesRoundToTheLast", 'A', kActionPreviousFocus, 'E', 0},
                      MoveCase{"previousFromARowsStartGoesToTheRowAbovesEnd", 'C', kActionPreviousFocus, 'B', 0},
                      MoveCase{"aDisabledButtonIsPassedOver", 'C', kActionNextFocus, 'E', 'D'},
                      MoveCase{"aButtonSetALittleLowerStaysInItsRow", 'E', kActionNextFocus, 'A', 0, 'A'},
                      MoveCase{"itsNeighbourStillFollowsIt", 'A', kActionNextFocus, 'B', 0, 'A'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyFocusTest, tabWithNothingElseToGoToStays) {
    for (char other : {'B', 'C', 'D', 'E'}) button(other).Disable();
    EXPECT_TRUE(focus.Move(kActionNextFocus));
    EXPECT_EQ(focused(), 'A');
    EXPECT_TRUE(focus.Move(kActionPreviousFocus));
    EXPECT_EQ(focused(), 'A');
}

TEST_F(KeyFocusTest, onlyTheDirectionAndFocusKeysMoveIt) {
    for (uint32_t key : {uint32_t(kActionUse), uint32_t(kActionAttack), uint32_t(kActionStrafeLeft),
                         uint32_t(kActionRefuse), uint32_t(kActionSpellBook)}) {
        EXPECT_FALSE(focus.Move(key)) << key;
        EXPECT_EQ(focused(), 'A') << key;
    }
}

// Through the dialog, as the game hands it keys: only the use key presses, and only the button
// the focus rests on.
TEST_F(KeyFocusTest, theUseKeyPressesTheFocusedButtonOnly) {
    owner.OnKey(kActionBack);
    owner.OnKey(kActionTurnRight);
    EXPECT_EQ(owner.m_last, 0u) << "a move presses nothing";
    owner.OnKey(kActionUse);
    EXPECT_EQ(owner.m_last, uint32_t('D'));
    owner.m_last = 0;
    button('D').Disable();
    owner.OnKey(kActionUse);
    EXPECT_EQ(owner.m_last, 0u) << "a disabled button is not pressed by the key either";
}

// The ring: one pixel clear of the button all round, one pixel thick on the small screens, in the
// highlight yellow; the button's own rectangle is left to the button.
TEST_F(KeyFocusTest, theRingGoesRoundTheFocusedButtonAndMovesWithIt) {
    const uint16_t yellow = ColourWord565(kHighlightYellow);
    focus.Draw();
    EXPECT_EQ(boundsOf(yellow), "8,8 34x16");
    EXPECT_EQ(countOf(yellow), 2 * 34 + 2 * 14);
    EXPECT_EQ(at(9, 9), kGround) << "the gap";
    clearScreen();
    owner.ClearDirty();
    focus.Move(kActionTurnRight);
    EXPECT_TRUE(owner.IsDirty()) << "the old ring goes only with a repaint";
    focus.Draw();
    EXPECT_EQ(boundsOf(yellow), "58,8 34x16");
}

}  // namespace

}  // namespace key_focus_ctrl_test
