#include "app/feldmar2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/brimvale_main.h"
#include "app/help_keys.h"
#include "engine/files/key_actions.h"
#include "engine/files/settings.h"
#include "framework/drivers/video_detect.h"
#include "framework/hal_clock.h"
#include "game/game_data.h"
#include "platform/device.h"
#include "platform/headless/headless.h"
#include "platform/window.h"
#include "screens/play/state_game.h"
#include "screens/screen_factory.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "ui/dialogs/dialog_text_edit.h"

namespace feldmar2_test {

namespace {

struct ModeCase {
    uint32_t width, height, startMode;
    ScreenMode mode;
    bool keyboard;
    uint32_t interval, storedHeight;
};

TEST(ScreenModeTest, eachScreenSizeHasItsModeAndPace) {
    const ModeCase rows[] = {
        {480, 640, 0, ScreenMode::k480x640, false, 30, 640},
        {480, 640, 1, ScreenMode::k640x480, false, 30, 640},
        {640, 480, 0, ScreenMode::k480x640, false, 30, 480},
        {640, 480, 2, ScreenMode::k640x480, false, 30, 480},
        {240, 320, 0, ScreenMode::k240x320, false, 40, 320},
        {240, 320, 1, ScreenMode::k320x240, false, 40, 320},
        {320, 240, 0, ScreenMode::k240x320, false, 40, 240},
        {320, 240, 1, ScreenMode::k320x240, false, 40, 240},
        {240, 240, 1, ScreenMode::k240x240, false, 40, 240},
        {480, 480, 0, ScreenMode::k480x480, false, 30, 480},
        {800, 480, 0, ScreenMode::k800x480, true, 30, 480},
        {800, 600, 1, ScreenMode::k800x600, true, 30, 584},
        {640, 240, 0, ScreenMode::k640x240, true, 40, 240},
        // No orientation the settings know: portrait.
        {240, 320, 7, ScreenMode::k240x320, false, 40, 320},
        {640, 480, 3, ScreenMode::k480x640, false, 30, 480},
    };
    for (const ModeCase& row : rows) {
        const SScreenChoice choice = ChooseScreenMode(row.width, row.height, row.startMode);
        const std::string what = std::to_string(row.width) + "x" + std::to_string(row.height) + " start " +
                                 std::to_string(row.startMode);
        EXPECT_TRUE(choice.supported) << what;
        EXPECT_EQ(choice.screenMode, row.mode) << what;
        EXPECT_EQ(choice.keyboard, row.keyboard) << what;
        EXPECT_EQ(choice.frameInterval, row.interval) << what;
        EXPECT_EQ(choice.height, row.storedHeight) << what;
    }
    EXPECT_TRUE(ChooseScreenMode(320, 240, 0).landscapeNative);
    EXPECT_FALSE(ChooseScreenMode(240, 320, 0).landscapeNative);
    EXPECT_FALSE(ChooseScreenMode(1024, 768, 0).supported);
}

class MainTest : public TempFolderTest {};

// A size of no device opened a window (4096x4096 took 110 MB) only to refuse the size in a box,
// without the sizes there are.
TEST_F(MainTest, aScreenOfNoDeviceIsRefusedWithTheListBeforeAWindowIsMade) {
    for (const char* size : {"1024x768", "4096x4096", "1x1", "320x320"}) {
        const char* argv[] = {"brimvale", "--screen", size};
        testing::internal::CaptureStderr();
        EXPECT_EQ(BrimvaleMain(3, argv), 2) << size;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(std::string("--screen ") + size + " is no device's screen"), std::string::npos) << said;
        EXPECT_NE(said.find("800x600 or 640x240"), std::string::npos) << said;
    }
    EXPECT_TRUE(platform::headless::CreatedWindows().empty());
    EXPECT_TRUE(platform::headless::MessageBoxes().empty());
}

// They answered "unknown option" with status 2; they answer on the standard output, with status
// 0, and open no window.
TEST_F(MainTest, helpAndVersionAnswerWithoutAWindow) {
    struct Row {
        const char* option;
        const char* answer;
    };
    for (const Row& row : {Row{"--help", "usage: brimvale"}, Row{"--help", "upright landscape layout choose 800x600"},
                           Row{"--help", "  use, choose, OK     Return    Space\n"}, Row{"-h", "usage: brimvale"},
                           Row{"--version", "Brim Vale 1.01\n"}}) {
        const char* argv[] = {"brimvale", row.option};
        testing::internal::CaptureStdout();
        EXPECT_EQ(BrimvaleMain(2, argv), 0) << row.option;
        const std::string shown = testing::internal::GetCapturedStdout();
        EXPECT_NE(shown.find(row.answer), std::string::npos) << row.option << ": " << shown;
    }
    EXPECT_TRUE(platform::headless::CreatedWindows().empty());
}

// 16384x16384 asked the desktop for a window of gigabytes, which hung before the game could
// refuse the size; 99999999999 overflowed. Both are refused before any window.
TEST_F(MainTest, anAbsurdScreenSizeIsRefusedBeforeAWindowIsMade) {
    for (const char* size : {"16384x16384", "99999999999x1", "4097x320"}) {
        const char* argv[] = {"brimvale", "--screen", size};
        testing::internal::CaptureStderr();
        EXPECT_EQ(BrimvaleMain(3, argv), 2) << size;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("each from 1 to 4096"), std::string::npos) << said;
    }
    EXPECT_TRUE(platform::headless::CreatedWindows().empty());
}

// A second start, while the game runs already, opens no window of its own: it brings the running
// game forward, says so in one line and ends as having done its work.
TEST_F(MainTest, aSecondStartEndsWithSuccessAndOneLine) {
    platform::headless::AddExistingMutex(HAL::FrameworkName(Feldmar2::kAppId));
    const char* argv[] = {"brimvale", "--screen", "240x320"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(BrimvaleMain(3, argv), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Brim Vale is already running.\n");
    EXPECT_TRUE(platform::headless::CreatedWindows().empty());
}

TEST_F(MainTest, aMissingInterfacePackageIsNamedWithItsFolder) {
    const char* argv[] = {"brimvale", "--screen", "240x320"};
    EXPECT_NE(BrimvaleMain(3, argv), 0);
    ASSERT_EQ(platform::headless::MessageBoxes().size(), 1u);
    const std::string& text = platform::headless::MessageBoxes()[0].text;
    EXPECT_NE(text.find("BrimvaleData.pdb"), std::string::npos) << text;
    EXPECT_NE(text.find(Folder()), std::string::npos) << text;
}

// The play screen, writing down the actions and taps it receives.
class RecordingPlayScreen : public SStateGame {
public:
    void Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) override { SState::Enter(p1, p2, p3, p4); }
    uint32_t OnKey(uint32_t key) override {
        log.push_back("key " + std::to_string(key));
        return 0;
    }
    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override {
        log.push_back("pen " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(down) +
                      std::to_string(drag));
        return 0;
    }
    uint32_t OnTick(uint32_t) override { return 0; }
    std::vector<std::string> log;
};

// A main game class over a game object whose current screen is a recording play screen, drawn on
// a headless 240x320 device.
class Feldmar2Test : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        HAL::VideoDetect::Forget();
        platform::Window* window = OpenTestWindow(240, 320);
        auto game = std::make_unique<SGameData>();
        game->SetScreenMode(ScreenMode::k240x320);
        game->Services().display = std::make_unique<SDisplay>();
        game->Services().display->Init(window, 240, 320, ScreenMode::k240x320);
        game->SetDisplayMode(true);
        auto screen = std::make_unique<RecordingPlayScreen>();
        play = screen.get();
        game->SetPlayScreenLinksOf(PlayScreenLinksOf);
        game->SetScreen(kPlayScreen, std::move(screen));
        play->Init(game.get());
        game->SwitchState(kPlayScreen);
        app.AdoptGame(std::move(game));
    }
    void TearDown() override {
        app.AdoptGame(nullptr);
        HAL::VideoDetect::Forget();
        HeadlessTest::TearDown();
    }
    // Runs paced frames for the given time.
    void runFor(uint32_t milliseconds) {
        const uint32_t end = HAL::GetTime() + milliseconds;
        while (int32_t(HAL::GetTime() - end) < 0) app.OnFrame();
    }
    int count(const std::string& entry) const { return int(std::count(play->log.begin(), play->log.end(), entry)); }
    // How often the play screen was sent the action.
    int sent(uint32_t action) const { return count("key " + std::to_string(action)); }

    Feldmar2 app;
    RecordingPlayScreen* play = nullptr;
};

TEST_F(Feldmar2Test, keysMapThroughTheTableOfTheOrientation) {
    EXPECT_EQ(app.MapKey(platform::kVkReturn), uint32_t(kActionUse));
    EXPECT_EQ(app.MapKey(platform::kVkApp4), uint32_t(kActionAttack));
    EXPECT_EQ(app.MapKey('W'), 0u);
    app.Game()->Services().display->SetOrientation(2);
    EXPECT_EQ(app.MapKey(platform::kVkApp1), uint32_t(kActionAttack));
}

// The desktop's arrows do not turn with the display: in every orientation each moves the way the
// upright picture shows, Up forward, whatever the turned table binds to the device's Up button.
TEST_F(Feldmar2Test, theDesktopArrowsMoveAsThePictureShowsInEveryOrientation) {
    struct Case {
        int orientation;
        uint32_t key;
        uint32_t action;
    };
    const Case cases[] = {
        {0, platform::kVkUp, kActionForward},    {0, platform::kVkDown, kActionBack},
        {0, platform::kVkLeft, kActionTurnLeft}, {0, platform::kVkRight, kActionTurnRight},
        {1, platform::kVkUp, kActionForward},    {1, platform::kVkDown, kActionBack},
        {1, platform::kVkLeft, kActionTurnLeft}, {1, platform::kVkRight, kActionTurnRight},
        {2, platform::kVkUp, kActionForward},    {2, platform::kVkDown, kActionBack},
        {2, platform::kVkLeft, kActionTurnLeft}, {2, platform::kVkRight, kActionTurnRight},
    };
    for (const Case& c : cases) {
        app.Game()->Services().display->SetOrientation(c.orientation);
        EXPECT_EQ(app.MapKey(c.key), c.action) << "orientation " << c.orientation << ", key " << c.key;
    }
    // A binding changed for the left landscape follows its button: the button the desktop's Up
    // stands for there is the device's Right, position 3 of the table.
    app.Game()->Settings().leftKeys[3] = kActionStrafeLeft;
    app.Game()->Services().display->SetOrientation(1);
    EXPECT_EQ(app.MapKey(platform::kVkUp), uint32_t(kActionStrafeLeft));
}

TEST_F(Feldmar2Test, keyboardsMapLettersOfEitherCaseToThePositionsAction) {
    app.m_keyboard = 1;
    uint32_t* keys = app.Game()->Settings().keys;
    const uint32_t letters[9] = {'w', 's', 'q', 'e', ' ', 'c', 13, 'a', 'd'};
    std::copy(std::begin(letters), std::end(letters), keys);
    EXPECT_EQ(app.MapKey('C'), uint32_t(kActionSpellBook));
    EXPECT_EQ(app.MapKey('W'), uint32_t(kActionForward));
    EXPECT_EQ(app.MapKey(platform::kVkReturn), uint32_t(kActionAttack));
    // The arrows move and turn as on every screen, unless a row binds them to something else.
    EXPECT_EQ(app.MapKey(platform::kVkUp), uint32_t(kActionForward));
    EXPECT_EQ(app.MapKey(platform::kVkDown), uint32_t(kActionBack));
    EXPECT_EQ(app.MapKey(platform::kVkLeft), uint32_t(kActionTurnLeft));
    EXPECT_EQ(app.MapKey(platform::kVkRight), uint32_t(kActionTurnRight));
    keys[7] = platform::kVkLeft;
    EXPECT_EQ(app.MapKey(platform::kVkLeft), uint32_t(kActionStrafeLeft));
    EXPECT_EQ(app.MapKey(platform::kVkApp1), 0u);
}

// --help listed no keys; the keys it now lists are the ones a new player's bindings answer, on the
// devices with buttons and on those with a keyboard, Escape included.
TEST_F(Feldmar2Test, theKeysHelpListsDoWhatItSays) {
    for (bool keyboard : {false, true}) {
        app.m_keyboard = keyboard ? 1 : 0;
        const std::span<const uint32_t, 9> defaults = DefaultBindings(0, keyboard);
        std::copy(defaults.begin(), defaults.end(), app.Game()->Settings().keys);
        for (const SHelpKey& row : HelpKeys()) {
            for (uint32_t key : keyboard ? std::vector<uint32_t>{row.keyboard[0], row.keyboard[1]}
                                         : std::vector<uint32_t>{row.button}) {
                if (key == 0) continue;
                const int before = sent(row.action);
                app.OnKeyDown(key);
                app.OnKeyUp(key);
                EXPECT_EQ(sent(row.action), before + 1)
                    << row.what << (keyboard ? " keyboard key " : " button ") << key;
            }
        }
    }
    EXPECT_NE(HelpKeysText().find("  turn left           Left      Q or Left\n"), std::string::npos) << HelpKeysText();
}

TEST_F(Feldmar2Test, aHeldMovementKeyRepeatsWhileThePlayScreenIsIdle) {
    app.OnKeyDown(platform::kVkUp);
    EXPECT_EQ(sent(kActionForward), 1);
    runFor(100);
    const int repeats = sent(kActionForward) - 1;
    EXPECT_GE(repeats, 2);
    EXPECT_LE(repeats, 4);

    play->Place().SetMoving(true);
    runFor(100);
    EXPECT_EQ(sent(kActionForward) - 1, repeats) << "no repeat while a step is animated";
    play->Place().SetMoving(false);

    app.OnKeyDown(platform::kVkReturn);
    app.OnKeyUp(platform::kVkReturn);
    const int beforeRelease = sent(kActionForward);
    runFor(100);
    EXPECT_EQ(sent(kActionForward), beforeRelease) << "releasing any bound key ends the repeat";
    EXPECT_EQ(sent(kActionUse), 1) << "use is sent once and not repeated";
}

// Standing still, the program should wake once per frame: it slept a millisecond after every frame
// on top of waiting for the next one.
TEST_F(Feldmar2Test, aFrameHandsBackWithoutSleepingAndTheWaitRunsToTheNextFrame) {
    const uint32_t interval = 40;  // the pace of the slow screens
    app.m_fastPace = 0;
    const uint32_t first = app.m_lastFrame;
    uint32_t before = 0;
    do {
        before = HAL::GetTime();
        app.OnFrame();
    } while (app.m_lastFrame == first);
    EXPECT_EQ(HAL::GetTime(), before) << "the frame slept after its work";
    app.OnFrame();
    EXPECT_EQ(HAL::GetTime(), before + interval) << "one wait lasts until the next frame is due";
    app.OnFrame();
    EXPECT_EQ(app.m_lastFrame, before + interval);
}

struct DesktopKeyCase {
    const char* name;
    uint32_t key;
    bool shift;
    bool keyboard;
    uint32_t action;
};

// No device button refuses or moves the focus ring; on a desktop Escape does the one, for the
// dialogs' Cancel and No, and Tab the other (Shift+Tab backwards), unless a keyboard binds Tab. The
// keys no binding names were dropped, so the splash, which any key should leave, stayed; they go
// to the screens as such now, Shift and Ctrl alone apart.
TEST_F(Feldmar2Test, theDesktopsOwnKeysSendTheirActionsWhileNoBindingTakesThem) {
    constexpr DesktopKeyCase kCases[] = {
        {"escape", platform::kVkEscape, false, false, kActionRefuse},
        {"tab", platform::kVkTab, false, false, kActionNextFocus},
        {"shiftTab", platform::kVkTab, true, false, kActionPreviousFocus},
        {"tabOnAKeyboard", platform::kVkTab, false, true, kActionNextFocus},
        {"shiftTabOnAKeyboard", platform::kVkTab, true, true, kActionPreviousFocus},
        {"aLetterNoBindingNames", 'X', false, false, kActionUnboundKey},
        {"aLetterNoBindingNamesOnAKeyboard", 'X', false, true, kActionUnboundKey},
        {"backspace", platform::kVkBack, false, false, kActionUnboundKey},
        {"shiftAloneIsNoPress", platform::kVkLeftShift, true, false, 0},
        {"ctrlAloneIsNoPress", platform::kVkLeftControl, false, true, 0},
    };
    for (const DesktopKeyCase& c : kCases) {
        app.m_keyboard = c.keyboard ? 1 : 0;
        platform::headless::SetKeyDown(platform::kVkLeftShift, c.shift);
        play->log.clear();
        app.OnKeyDown(c.key);
        platform::headless::SetKeyDown(platform::kVkLeftShift, false);
        EXPECT_EQ(play->log, c.action == 0 ? std::vector<std::string>{}
                                           : std::vector<std::string>{"key " + std::to_string(c.action)})
            << c.name;
    }
    // A keyboard player who bound Tab keeps the binding.
    app.m_keyboard = 1;
    app.Game()->Settings().keys[4] = platform::kVkTab;
    play->log.clear();
    app.OnKeyDown(platform::kVkTab);
    EXPECT_EQ(play->log, std::vector<std::string>{"key " + std::to_string(kActionUse)});
}

TEST_F(Feldmar2Test, aKeyNoBindingNamesLeavesAHeldStepRepeating) {
    app.OnKeyDown(platform::kVkUp);
    app.OnKeyDown('X');
    EXPECT_EQ(sent(kActionUnboundKey), 1);
    const int before = sent(kActionForward);
    runFor(100);
    EXPECT_GE(sent(kActionForward) - before, 2);
}

TEST_F(Feldmar2Test, aBoundLetterHeldOnAKeyboardRepeats) {
    app.m_keyboard = 1;
    app.Game()->Settings().keys[5] = 'c';
    app.OnKeyDown('C');
    platform::headless::SetKeyDown('C', true);
    runFor(100);
    platform::headless::SetKeyDown('C', false);
    EXPECT_GE(sent(kActionSpellBook), 3);
}

// A key that types text (its character follows it as a message of its own) does nothing else while
// a name is typed: Space, the use key of the keyboard layouts, would take the name half typed.
TEST_F(Feldmar2Test, aKeyThatTypesTextLeavesItsBindingAloneWhileANameIsTyped) {
    app.m_keyboard = 1;
    uint32_t* keys = app.Game()->Settings().keys;
    keys[4] = ' ';
    keys[5] = 'c';
    SDialogTextEdit field;
    field.Init(app.Game());
    play->SetChild(&field);
    for (uint32_t key : {uint32_t(platform::kVkSpace), uint32_t('C')}) app.OnKeyDown(key);
    EXPECT_EQ(play->log, std::vector<std::string>{}) << "no binding acted";
    play->SetChild(nullptr);
    app.OnKeyDown(platform::kVkSpace);
    EXPECT_EQ(sent(app.MapKey(platform::kVkSpace)), 1) << "without a field it acts";
}

TEST_F(Feldmar2Test, anArrowHeldOnAKeyboardRepeats) {
    app.m_keyboard = 1;
    app.OnKeyDown(platform::kVkUp);
    EXPECT_EQ(sent(kActionForward), 1);
    platform::headless::SetKeyDown(platform::kVkUp, true);
    runFor(100);
    platform::headless::SetKeyDown(platform::kVkUp, false);
    EXPECT_GE(sent(kActionForward), 3);
}

TEST_F(Feldmar2Test, tapsAreRoundedToEvenAndAHeldStylusRepeatsWhereItWas) {
    app.OnStylusDown(101, 57);
    EXPECT_EQ(play->log.front(), "pen 100,56 10");
    runFor(100);
    EXPECT_GE(count("pen 101,57 10"), 2) << "the repeat uses the position as the window gave it";
    app.OnStylusUp(101, 57);
    const size_t before = play->log.size();
    runFor(100);
    EXPECT_EQ(play->log.back(), "pen 100,56 00");
    EXPECT_EQ(play->log.size(), before);
}

TEST_F(Feldmar2Test, inputBeforeTheGameObjectExistsIsIgnored) {
    Feldmar2 early;
    early.OnKeyDown(platform::kVkUp);
    early.OnStylusDown(3, 4);
    early.OnKeyUp(platform::kVkUp);
    EXPECT_EQ(early.m_heldAction, 0);
    EXPECT_EQ(early.m_stylusHeld, 1);  // the stored stylus state still follows the events
}

}  // namespace

}  // namespace feldmar2_test
