/*
 * Tests of the plain button, the message button and the topic button. A table of cases drives each
 * kind through one pen event from a chosen pressed and enabled state, then checks the answer and
 * whether the button stays pressed. Other tests cover hotkeys, the picture drawn for each state,
 * where captions fall, and how topic and message buttons size themselves. Results are read from
 * the widget fixture's screen as the bounds and counts of distinct colours.
 */
#include <gtest/gtest.h>

#include "engine/files/key_actions.h"
#include "support/picture_entry.h"
#include "ui/colour_word.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/ctrl_message_button.h"
#include "ui/widgets/topic_button_ctrl.h"
#include "widget_fixture.h"

namespace button_test {

namespace {

// kDown and kMove are both 1 because they fill different arguments: kDown is the pen-down value
// and kMove the drag value.
constexpr uint32_t kDown = 1, kUp = 0, kMove = 1;
// Any non-zero id serves here. A fire shows as an answer equal to it; every other outcome answers
// 0.
constexpr uint32_t kCommand = 42;

// These are bit flags, so a case can combine kinds. For example, kButton | kTopic is 5, and kAll,
// 7, takes all three kinds.
enum Kind { kButton = 1, kMessage = 2, kTopic = 4, kAll = 7 };

// One event on a button in a known state: where (inside or at an offset outside), which event,
// with the repeat and enabled bits, and what it answers and leaves.
struct PressCase {
    const char* name;
    int kinds;  // the buttons the row holds for
    // The pressed state is set directly before the single event, not reached through earlier
    // events.
    bool pressedBefore;
    int px, py;  // relative to the button at (20, 10), 30x16
    uint32_t down, drag;
    // Only the plain button receives the repeat flag in run; for the other kinds it is ignored.
    bool repeat, enabled;
    bool fires, pressedAfter;
};

// This lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class PressMachineTest : public WidgetTest, public ::testing::WithParamInterface<PressCase> {
protected:
    // The answer and the pressed state after the event, for a button of the kind.
    std::pair<uint32_t, bool> run(Kind kind, const PressCase& c) {
        SCtrl* ctrl = nullptr;
        // The default branch serves kTopic, the only remaining kind.
        switch (kind) {
            case kButton:
                button.m_command = kCommand;
                button.m_repeat = c.repeat;
                ctrl = &button;
                break;
            case kMessage:
                message.m_command = kCommand;
                ctrl = &message;
                break;
            default:
                topic.m_command = kCommand;
                ctrl = &topic;
                break;
        }
        // At (20, 10) and 30x16, offsets 0 to 29 and 0 to 15 are inside. So the table's 30 and 16
        // are the first points outside on the right and below, and -1 is the first point outside
        // on the left.
        place(*ctrl, 20, 10, 30, 16);
        ctrl->SetPressed(c.pressedBefore);
        ctrl->SetEnabled(c.enabled);
        const uint32_t answer = ctrl->OnPen(20 + c.px, 10 + c.py, c.down, c.drag);
        return {answer, ctrl->IsPressed()};
    }

    SButtonCtrl button;
    SCtrlMessageButton message;
    STopicButtonCtrl topic;
};

TEST_P(PressMachineTest, answersAndLeavesTheButtonPressedAsThePartSays) {
    const PressCase& c = GetParam();
    for (Kind kind : {kButton, kMessage, kTopic}) {
        // Disabled cases leave out the message button, because it presses and fires regardless of
        // its enabled bit.
        if (!(c.kinds & kind)) continue;
        const auto [answer, pressed] = run(kind, c);
        EXPECT_EQ(answer, c.fires ? kCommand : 0u) << "button kind " << kind;
        EXPECT_EQ(pressed, c.pressedAfter) << "button kind " << kind;
    }
}

// Read together, the rows say the following. A press inside presses. A release inside a pressed
// button fires and releases. A repeating button fires on the press and on moves while pressed, but
// not on release. Leaving the rectangle releases without firing. A disabled plain or topic button
// keeps its state and answers 0. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressMachineTest,
    ::testing::Values(
        PressCase{"pressInsidePresses", kAll, false, 5, 5, kDown, 0, false, true, false, true},
        PressCase{"pressInsideFiresWhenRepeating", kButton, false, 5, 5, kDown, 0, true, true, true, true},
        PressCase{"moveIntoAReleasedButtonDoesNothing", kAll, false, 5, 5, kDown, kMove, false, true, false, false},
        PressCase{"releaseOverAReleasedButtonDoesNotFire", kAll, false, 5, 5, kUp, 0, false, true, false, false},
        PressCase{"moveInsideWhilePressedWaits", kAll, true, 5, 5, kDown, kMove, false, true, false, true},
        PressCase{"moveInsideWhilePressedFiresWhenRepeating", kButton, true, 5, 5, kDown, kMove, true, true, true,
                  true},
        PressCase{"releaseInsideFires", kAll, true, 5, 5, kUp, 0, false, true, true, false},
        PressCase{"releaseInsideDoesNotFireWhenRepeating", kButton, true, 5, 5, kUp, 0, true, true, false, false},
        PressCase{"lastColumnAndRowAreInside", kAll, true, 29, 15, kUp, 0, false, true, true, false},
        PressCase{"dragOffTheRightEdgeReleases", kAll, true, 30, 5, kDown, kMove, false, true, false, false},
        PressCase{"releaseBelowReleasesWithoutFiring", kAll, true, 5, 16, kUp, 0, false, true, false, false},
        PressCase{"releaseLeftOfItWhenRepeating", kButton, true, -1, 5, kUp, 0, true, true, false, false},
        PressCase{"pressOutsideDoesNothing", kAll, false, -1, 5, kDown, 0, false, true, false, false},
        PressCase{"disabledIgnoresThePress", kButton | kTopic, false, 5, 5, kDown, 0, false, false, false, false},
        PressCase{"disabledIgnoresTheRelease", kButton | kTopic, true, 5, 5, kUp, 0, false, false, false, true},
        PressCase{"disabledRepeaterIgnoresThePress", kButton, false, 5, 5, kDown, 0, true, false, false, false},
        PressCase{"messageButtonPressesWhileDisabled", kMessage, false, 5, 5, kDown, 0, false, false, false, true},
        PressCase{"messageButtonFiresWhileDisabled", kMessage, true, 5, 5, kUp, 0, false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

class ButtonTest : public WidgetTest {};

TEST_F(ButtonTest, aHotkeyFiresOnlyAnEnabledButtonAndNeverWhenItIs0) {
    SButtonCtrl button;
    STopicButtonCtrl topic;
    SCtrlMessageButton message;
    place(button, 0, 0, 10, 10);
    place(topic, 0, 20, 10, 10);
    place(message, 0, 40, 10, 10);
    // All three share the command, but only the plain and topic buttons get a hotkey.
    button.m_command = topic.m_command = message.m_command = kCommand;
    button.m_hotkey = topic.m_hotkey = kActionUse;
    EXPECT_EQ(button.OnKey(kActionUse), kCommand);
    EXPECT_EQ(topic.OnKey(kActionUse), kCommand);
    EXPECT_EQ(button.OnKey(kActionAttack), 0u);
    EXPECT_EQ(message.OnKey(kActionUse), 0u) << "a message button answers no key";

    button.Disable();
    topic.Disable();
    EXPECT_EQ(button.OnKey(kActionUse), 0u);
    EXPECT_EQ(topic.OnKey(kActionUse), 0u);

    button.SetEnabled(true);
    topic.SetEnabled(true);
    button.m_hotkey = topic.m_hotkey = 0;
    // Key 0 equals the cleared hotkey by value, yet neither kind fires on it.
    EXPECT_EQ(button.OnKey(0), 0u);
    EXPECT_EQ(topic.OnKey(0), 0u);
}

// Picture mode: normal, pressed, disabled pictures of three colours.
TEST_F(ButtonTest, aPictureButtonShowsThePictureOfItsState) {
    // Each state's picture has its own colour, so the bounds show which picture was drawn.
    auto normal = SolidPicture(12, 8, 0x001F), pressed = SolidPicture(12, 8, 0x07E0), off = SolidPicture(12, 8, 0xF800);
    SButtonCtrl button;
    // The size is given as 0x0 because SetupPicture takes the size of the normal picture, 12x8.
    place(button, 30, 20, 0, 0);
    button.SetupPicture({normal.get(), pressed.get(), off.get()}, kCommand, 0);
    EXPECT_EQ(button.m_w, 12);
    EXPECT_EQ(button.m_h, 8);
    struct Row {
        const char* name;
        bool pressedState, enabled, checked, disabledPicture;
        uint16_t shown;
    };
    // A checked button shows the pressed picture. A disabled button without its own picture also
    // falls back to the pressed one. With its own picture, the disabled picture wins even over
    // pressed.
    for (Row row : {Row{"normal", false, true, false, false, 0x001F}, Row{"pressed", true, true, false, false, 0x07E0},
                    Row{"checked", false, true, true, false, 0x07E0},
                    Row{"disabledWithoutItsPicture", false, false, false, false, 0x07E0},
                    Row{"disabledWithItsPicture", false, false, false, true, 0xF800},
                    Row{"disabledAndPressedWithItsPicture", true, false, false, true, 0xF800}}) {
        button.SetPressed(row.pressedState);
        button.SetEnabled(row.enabled);
        button.SetChecked(row.checked);
        button.m_hasDisabledPicture = row.disabledPicture;
        button.Draw();
        EXPECT_EQ(boundsOf(row.shown), "30,20 12x8") << row.name;
    }
}

TEST_F(ButtonTest, aPressedCaptionSinksOneRightAndOneDown) {
    auto picture = SolidPicture(40, 16, 0x0010);
    SButtonCtrl button;
    place(button, 10, 10, 0, 0);
    button.SetupText({picture.get(), picture.get(), nullptr}, "ab", kCommand, 0);
    // Two blocks of 4 columns, 1 apart: 9 wide, centred in 40 at 10 + (40 - 9) / 2 = 25; the top
    // is 10 + (16 - 6) / 2 + 2 = 17. Released captions are light grey, pressed ones white, centred
    // in the 38 columns from 12: 12 + (38 - 9) / 2 = 26.
    button.Draw();
    EXPECT_EQ(boundsOf(ColourWord565(kLightGrey)), "25,17 9x6");
    button.SetPressed(true);
    button.Draw();
    EXPECT_EQ(boundsOf(ColourWord565(kWhite)), "26,18 9x6");
}

TEST_F(ButtonTest, aBarButtonDrawsItsReleasedOrPressedBarAndCaptionColours) {
    auto up = SolidPicture(4, 12, 0x0011), down = SolidPicture(4, 12, 0x0800);
    SButtonCtrl button;
    place(button, 0, 0, 30, 12);
    // The first picture set is the pressed bar and the second the released bar: 0x0011 fills the
    // control until it is checked. The caption's released colour is 0x0000FF and its pressed
    // colour 0x00FF00.
    button.SetupBar({down.get(), down.get(), down.get()}, {up.get(), up.get(), up.get()}, "x", kCommand, 1, 0x0000FF, 0,
                    0x00FF00, 0, 0);
    button.Draw();
    EXPECT_EQ(boundsOf(0x0011), "0,0 30x12");
    // The caption "x" is one block, so its colour covers exactly kBlockWidth by kBlockHeight
    // pixels.
    EXPECT_EQ(countOf(ColourWord565(0x0000FF)), kBlockWidth * kBlockHeight);
    button.SetChecked(true);
    button.Draw();
    EXPECT_EQ(countOf(0x0011), 0) << "a checked button shows the pressed bar";
    EXPECT_EQ(countOf(ColourWord565(0x0000FF)), kBlockWidth * kBlockHeight) << "under the released caption";
    button.SetPressed(true);
    button.Draw();
    EXPECT_EQ(countOf(ColourWord565(0x00FF00)), kBlockWidth * kBlockHeight) << "a pressed one in the pressed colours";
}

class TopicButtonTest : public WidgetTest {};

TEST_F(TopicButtonTest, aTopicIsAsHighAsItsWrappedLinesPlusOneEach) {
    STopicButtonCtrl topic;
    place(topic, 0, 0, 0, 0);
    // The bullet is 4 wide, + 2 on a small screen: in 44 - 6 = 38 columns, words of three letters
    // (5 columns each with the spacing) go two to a line.
    topic.Setup("abc def ghi jkl mno", kCommand, 5, 6, 44, 0, 0xFFFFFF, 0, 0);
    // The indent is the 4-column bullet plus the 2-column gap.
    EXPECT_EQ(topic.m_indent, 6u);
    // Five three-letter words at two per line take three lines, each one row taller than a block.
    EXPECT_EQ(topic.m_h, 3 * (kBlockHeight + 1));
    topic.SetText("abc");
    // SetText wraps again and sets the height to match.
    EXPECT_EQ(topic.m_h, kBlockHeight + 1);
}

// The bullet is 4 wide; the gap after it is 2 on a small screen as the topic is set up, 4 on the
// others and whenever its text changes.
TEST_F(TopicButtonTest, theGapAfterTheBulletIsTwoOnlyOnSmallScreensAsTheTopicIsSetUp) {
    struct Row {
        ScreenMode mode;
        bool textChanged;
        uint32_t indent;
    };
    for (Row row : {Row{ScreenMode::k240x320, false, 6}, Row{ScreenMode::k240x320, true, 8},
                    Row{ScreenMode::k480x640, false, 8}, Row{ScreenMode::k480x640, true, 8}}) {
        // One number per row tells the rows apart in failure messages.
        SCOPED_TRACE(int(row.mode) * 10 + row.textChanged);
        game.SetScreenMode(row.mode);
        STopicButtonCtrl topic;
        place(topic, 0, 0, 0, 0);
        topic.Setup("abc def", kCommand, 5, 6, 44, 0, 0xFFFFFF, 0, 0);
        if (row.textChanged) topic.SetText("ghi");
        EXPECT_EQ(topic.m_indent, row.indent);
    }
}

TEST_F(TopicButtonTest, aPressedOrCheckedTopicLightsUpUnlessDisabled) {
    STopicButtonCtrl topic;
    place(topic, 0, 0, 0, 0);
    topic.Setup("ab", kCommand, 10, 20, 60, 0, 0x0000FF, 0, 0);
    topic.Draw();
    // The bullet at the left edge, the text after the indent.
    EXPECT_EQ(boundsOf(ColourWord565(0x0000FF)), "10,20 15x6");
    // The rows are pressed, checked, and pressed while disabled; the last one must not light up.
    for (auto [pressed, checked, enabled, lit] :
         {std::tuple{true, false, true, true}, std::tuple{false, true, true, true},
          std::tuple{true, false, false, false}}) {
        clearScreen();
        topic.SetPressed(pressed);
        topic.SetChecked(checked);
        topic.SetEnabled(enabled);
        topic.Draw();
        EXPECT_EQ(countOf(ColourWord565(STopicButtonCtrl::kHighlight)) > 0, lit);
    }
}

class MessageButtonTest : public WidgetTest {
protected:
    // The game's message-button bars (slots 43 to 45 released, 46 to 48 pressed), each piece of
    // one colour.
    void useBars(int height, uint16_t up, uint16_t down) {
        // Slots 43 to 45 get the released colour and 46 to 48 the pressed colour.
        for (int i = 0; i < 6; ++i) game.Interface().pictures[43 + i] = SolidPicture(4, height, i < 3 ? up : down);
    }
};

TEST_F(MessageButtonTest, itIsSizedByItsCaptionAndTheScreenType) {
    useBars(22, 0x1000, 0x1003);
    SCtrlMessageButton message;
    place(message, 30, 30, 0, 0);
    // "Ok": two characters of 5 columns with their spacing, measured as 10 + 1.
    message.SetupDefault("Ok", 25);
    // SetupDefault moves the button back to x 0, so callers place it afterwards, as the next test
    // does with SetPos.
    EXPECT_EQ(message.m_x, 0);
    // The caption's 11 columns are padded by 26 on this screen type and by 40 on 640x480.
    EXPECT_EQ(message.m_w, 11 + 26);
    EXPECT_EQ(message.m_h, 22);
    // The flags are exactly visible and active, with no other bit set.
    EXPECT_EQ(message.m_flags, SCtrlFlags::kVisible | SCtrlFlags::kActive);
    game.SetScreenMode(ScreenMode::k640x480);
    message.SetupDefault("Ok", 25);
    EXPECT_EQ(message.m_w, 11 + 40);

    useBars(30, 0x0042, 0x0042);
    message.SetupDefault("Yes", 26);
    // "Yes" measures 3 * 5 + 1 = 16, and the new bars' height of 30 becomes the button's height.
    EXPECT_EQ(message.m_w, 16 + 40);
    EXPECT_EQ(message.m_h, 30);
}

TEST_F(MessageButtonTest, itsCaptionIsDarkOnTheBarOfItsState) {
    useBars(24, 0x0011, 0x0800);
    game.SetScreenMode(ScreenMode::k640x480);
    SCtrlMessageButton message;
    place(message, 0, 0, 0, 0);
    message.SetupDefault("Ok", 25);
    message.SetPos(10, 10);
    message.Draw();
    // Between x + 8 and x + w - 8, centred; top = 10 + (24 - 6) / 2 + 1.
    EXPECT_EQ(boundsOf(ColourWord565(kInk)), "30,20 9x6");
    // The top-left corner is a bar pixel, which shows the bar of the current state.
    EXPECT_EQ(at(10, 10), 0x0011);
    message.SetPressed(true);
    message.Draw();
    EXPECT_EQ(at(10, 10), 0x0800);
}

}  // namespace

}  // namespace button_test
