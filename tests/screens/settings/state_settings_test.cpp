#include "screens/settings/state_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/feldmar2.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/files/game_registry.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "platform/device.h"
#include "platform/headless/headless.h"
#include "platform/messages.h"
#include "platform/registry.h"
#include "screens/settings/key_choices.h"
#include "support/golden_frame.h"
#include "support/png_writer.h"
#include "support/ui_rig.h"
#include "ui/colour_word.h"

namespace state_settings_test {

namespace {

constexpr uint32_t kLitCell = kLightGrey;
constexpr uint32_t kDarkCell = kDarkGrey;

class SettingsScreenTest : public UiRigTest {
protected:
    // The rig in the screen mode with the settings screen opened over the play screen, as the menu
    // opens it over itself.
    SStateSettings& Open(ScreenMode mode) {
        UiRig& rig = Start(mode);
        rig.Game().CurrentScreen()->m_keep = 1;
        rig.Game().SwitchState(kSettingsScreen);
        rig.Frame();
        rig.Sounds().Clear();
        return Settings();
    }
    SStateSettings& Settings() { return static_cast<SStateSettings&>(*m_rig->Game().Screen(kSettingsScreen)); }
    SGameData& Game() { return m_rig->Game(); }
    SSettings& Record() { return Game().Settings(); }

    // Taps the middle of a control. The rig taps in window coordinates, which the game turns for
    // the display's orientation, so the tap is turned back first.
    void TapCtrl(const SCtrl& ctrl) {
        ASSERT_TRUE(ctrl.IsShown()) << "control " << ctrl.m_id << " is not on the screen";
        const int x = ctrl.m_x + ctrl.m_w / 2, y = ctrl.m_y + ctrl.m_h / 2;
        const int width = Game().Services().display->m_width, height = Game().Services().display->m_height;
        switch (Game().Services().display->m_orientation) {
            case 1: m_rig->Tap(height - y, x); break;
            case 2: m_rig->Tap(y, width - x); break;
            default: m_rig->Tap(x, y); break;
        }
    }
    // Opens the screen at every screen mode and calls check in every orientation the mode offers,
    // with a name for the failure message.
    template <typename Check>
    void InEveryModeAndOrientation(Check check) {
        for (ScreenMode mode : {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240, ScreenMode::k640x480,
                                ScreenMode::k480x640, ScreenMode::k480x480, ScreenMode::k800x480, ScreenMode::k800x600,
                                ScreenMode::k640x240}) {
            Open(mode);
            const bool turns = Settings().m_orientations[1].IsShown();
            for (int orientation : turns ? std::vector<int>{1, 2, 0} : std::vector<int>{0}) {
                if (turns) TapCtrl(Settings().m_orientations[orientation]);
                check(mode, "mode " + std::to_string(ScreenModeNumber(mode)) + ", orientation " +
                                std::to_string(orientation));
            }
        }
    }
    int TextWidth(const STextCtrl& ctrl, const char* text) {
        Game().Services().text->SelectFont(int(ctrl.m_font), 0, 0);
        return Game().Services().text->TextWidth(text);
    }
    std::vector<std::string> RowValues() {
        std::vector<std::string> values;
        for (const SStateSettings::SKeyRow& row : Settings().m_rows) values.push_back(row.value.m_words.Text());
        return values;
    }
    // Whether the whole device screen, turned or not, equals what a full repaint draws.
    ::testing::AssertionResult DeviceScreenMatchesFullRepaint() {
        const std::vector<uint16_t> shown = platform::headless::Screen();
        SDisplay& display = *Game().Services().display;
        display.BeginFrame();
        display.FillRect(0, 0, display.m_width, display.m_height, 0xF81F);
        CurrentState(Game())->SetDirty();
        CurrentState(Game())->Draw();
        display.Present();
        const std::vector<uint16_t>& repainted = platform::headless::Screen();
        size_t differing = 0;
        for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != repainted[i];
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differing << " device pixels differ from a full repaint";
    }
};

// Escape did nothing here: it closes the screen as Close does.
TEST_F(SettingsScreenTest, escapeClosesAsCloseDoes) {
    Open(ScreenMode::k800x600);
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 2 10"});
}

TEST_F(SettingsScreenTest, musicCellZeroSilencesTheMusicAndLeavesTheSoundVolume) {
    Open(ScreenMode::k240x320);
    Record().soundVolume = 7;
    TapCtrl(Settings().m_musicCells[0]);
    EXPECT_EQ(Record().musicVolume, 0u);
    EXPECT_EQ(Record().soundVolume, 7u);
    EXPECT_EQ(RegGetDword("MusicVolume", 99), 0u);
    EXPECT_EQ(Settings().m_musicCells[0].m_color, kLitCell);
    for (int i = 1; i < SStateSettings::kVolumeCells; ++i) EXPECT_EQ(Settings().m_musicCells[i].m_color, kDarkCell);
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 1 10"});
    EXPECT_EQ(Game().CurrentScreen(), &Settings());
}

// A settings file that could not be written lost every change without a word.
TEST_F(SettingsScreenTest, aWriteThatFailsIsToldOnceAVisitNamingTheFileAndTheCause) {
    Open(ScreenMode::k240x320);
    std::filesystem::remove(platform::RegistryPath());
    std::filesystem::create_directories(platform::RegistryPath() + "/in the way");
    const size_t before = platform::headless::MessageBoxes().size();
    TapCtrl(Settings().m_musicCells[3]);
    TapCtrl(Settings().m_musicCells[5]);
    ASSERT_EQ(platform::headless::MessageBoxes().size(), before + 1) << "said once, not at every step";
    EXPECT_EQ(platform::headless::MessageBoxes().back().text,
              "The settings could not be written to " + platform::RegistryPath() + ": a folder, not a file.");
    EXPECT_EQ(Record().musicVolume, 5u) << "the change holds for this run";
}

TEST_F(SettingsScreenTest, soundCellTenLightsAllElevenCells) {
    Open(ScreenMode::k240x320);
    TapCtrl(Settings().m_soundCells[3]);
    ASSERT_EQ(Record().soundVolume, 3u);
    EXPECT_EQ(Settings().m_soundCells[4].m_color, kDarkCell);
    TapCtrl(Settings().m_soundCells[10]);
    EXPECT_EQ(Record().soundVolume, 10u);
    EXPECT_EQ(RegGetDword("SoundVolume", 99), 10u);
    for (const SFillColorCtrl& cell : Settings().m_soundCells) {
        EXPECT_EQ(cell.m_color, kLitCell) << "cell " << cell.m_id;
        EXPECT_EQ(m_rig->Pixel(cell.m_x + 1, cell.m_y + 1), ColourWord565(kLitCell)) << "cell " << cell.m_id;
    }
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(SettingsScreenTest, rowZeroStepsThroughTheActionsAndStopsAtUse) {
    Open(ScreenMode::k240x320);
    SStateSettings::SKeyRow& row = Settings().m_rows[0];
    EXPECT_EQ(std::string(row.name.m_words.Text()), "Up arrow:");
    EXPECT_EQ(std::string(row.value.m_words.Text()), "forward");
    std::vector<std::string> seen;
    while (row.next.IsEnabled() && seen.size() < 12) {
        TapCtrl(row.next);
        seen.push_back(row.value.m_words.Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"back", "turn left", "turn right", "strafe left", "strafe right", "spell",
                                              "hit", "use"}));
    EXPECT_EQ(Record().keys[0], uint32_t(kActionUse));
    EXPECT_TRUE(row.previous.IsEnabled());
    // Saved with each step, so that closing the window over the screen keeps it.
    EXPECT_EQ(RegGetDword("Key1", 0), uint32_t(kActionUse));
}

// The device's names alone ("Calendar:") told nobody at a desktop which key a row binds.
TEST_F(SettingsScreenTest, theApplicationButtonsRowsNameTheirDesktopKeys) {
    Open(ScreenMode::k240x320);
    const char* const labels[] = {"Select (Return):", "Calendar (F1):", "Contacts (F2):", "Messaging (F3):",
                                  "Home (F4):"};
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(Settings().m_rows[4 + i].name.m_words.Text(), labels[i]);
}

TEST_F(SettingsScreenTest, rowZeroStepsBackToNoneAndStopsThere) {
    Open(ScreenMode::k240x320);
    SStateSettings::SKeyRow& row = Settings().m_rows[0];
    TapCtrl(row.previous);
    EXPECT_EQ(std::string(row.value.m_words.Text()), "none");
    EXPECT_EQ(Record().keys[0], 0u);
    EXPECT_FALSE(row.previous.IsEnabled());
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

// The arrows have no picture for a step that cannot be taken and fell back on the pressed one: the
// Select row's right arrow, at "use", the last action, looked held down. An arrow at the end of its
// choices is not drawn at all; the value beside it stays.
TEST_F(SettingsScreenTest, anArrowAtTheEndOfItsChoicesIsNotDrawn) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(mode)));
        SStateSettings& settings = Open(mode);
        // The arrows' blue face, well bluer than the screen's grey.
        const auto arrowPixels = [&](const SCtrl& where, int rowShift = 0) {
            int count = 0;
            for (int y = where.m_y + rowShift; y < where.m_y + rowShift + where.m_h; ++y)
                for (int x = where.m_x; x < where.m_x + where.m_w; ++x) {
                    const uint16_t c = m_rig->Pixel(x, y);
                    const int red = ((c >> 11) & 31) * 255 / 31, blue = (c & 31) * 255 / 31;
                    count += blue - red > 40;
                }
            return count;
        };
        const SStateSettings::SKeyRow& select = settings.m_rows[4];
        ASSERT_STREQ(select.value.m_words.Text(), "use");
        const SStateSettings::SKeyRow& below = settings.m_rows[5];
        ASSERT_GT(arrowPixels(below.next), 10) << "an arrow that can step is drawn";
        // Where the Select row's right arrow stood: the next row's, one row up.
        EXPECT_EQ(arrowPixels(below.next, select.value.m_y - below.value.m_y), 0) << "the Select row's right arrow";
        EXPECT_GT(arrowPixels(select.previous), 10);
        m_rig->Shot("settings_select_row_" + std::to_string(ScreenModeNumber(mode)));
        TapCtrl(select.previous);
        EXPECT_STREQ(select.value.m_words.Text(), "hit");
        EXPECT_TRUE(select.next.IsShown()) << "a step back offers the way forward again";
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        TapCtrl(select.next);
        EXPECT_FALSE(select.next.IsShown());
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
    }
}

// The orientation and the view size have controls only where they mean something: the devices
// that can be turned, and the large screens.
TEST_F(SettingsScreenTest, eachScreenModeShowsTheControlsItCanUse) {
    struct Row {
        ScreenMode mode;
        bool orientation, viewSize;
        const char* keysLabel;
    };
    const Row rows[] = {
        {ScreenMode::k320x240, true, false, "Portrait keys:"}, {ScreenMode::k240x320, true, false, "Portrait keys:"},
        {ScreenMode::k240x240, false, false, "Keys:"},         {ScreenMode::k640x480, true, true, "Portrait keys:"},
        {ScreenMode::k480x640, true, true, "Portrait keys:"},  {ScreenMode::k480x480, false, true, "Keys:"},
        {ScreenMode::k800x480, false, true, "Keys:"},          {ScreenMode::k800x600, false, true, "Keys:"},
        {ScreenMode::k640x240, false, false, "Keys:"}};
    for (const Row& row : rows) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(row.mode)));
        SStateSettings& settings = Open(row.mode);
        for (const STopicButtonCtrl& button : settings.m_orientations) EXPECT_EQ(button.IsShown(), row.orientation);
        EXPECT_EQ(settings.m_orientationLabel.IsShown(), row.orientation);
        // The view starts at its largest: only the arrow to a smaller one is offered.
        EXPECT_EQ(settings.m_viewSizeUp.IsShown(), row.viewSize);
        EXPECT_FALSE(settings.m_viewSizeDown.IsShown());
        EXPECT_EQ(settings.m_viewSizeValue.IsShown(), row.viewSize);
        EXPECT_EQ(std::string(settings.m_keysLabel.m_words.Text()), row.keysLabel);
        for (int r = 0; r < kKeyRows; ++r) {
            ASSERT_GE(settings.PageOfRow(r), 0) << "key row " << r << " is left out";
            if (settings.PageOfRow(r) != settings.KeyPage()) continue;
            const SStateSettings::SKeyRow& keyRow = settings.m_rows[r];
            EXPECT_TRUE(keyRow.name.IsShown() && keyRow.value.IsShown()) << r;
            EXPECT_EQ(keyRow.previous.IsShown(), keyRow.previous.IsEnabled());
            EXPECT_EQ(keyRow.next.IsShown(), keyRow.next.IsEnabled());
        }
        EXPECT_TRUE(settings.m_defaultKeys.IsShown() && settings.m_close.IsShown() && settings.m_title.IsShown());
        if (row.orientation) {
            EXPECT_TRUE(settings.m_orientations[0].IsChecked());
        }
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("settings_mode_" + std::to_string(ScreenModeNumber(row.mode)));
    }
}

// Every label holds its text at every screen mode and in every orientation the mode offers.
TEST_F(SettingsScreenTest, everyLabelHoldsItsTextInEveryModeAndOrientation) {
    InEveryModeAndOrientation([&](ScreenMode, const std::string& name) {
        std::vector<const STextCtrl*> labels{&Settings().m_soundLabel, &Settings().m_musicLabel,
                                             &Settings().m_orientationLabel, &Settings().m_viewSizeLabel,
                                             &Settings().m_keysLabel};
        for (const SStateSettings::SKeyRow& row : Settings().m_rows) labels.push_back(&row.name);
        for (const STextCtrl* label : labels) {
            if (!label->IsShown()) continue;
            EXPECT_LE(TextWidth(*label, label->m_words.Text()), int(label->m_w))
                << name << ": \"" << label->m_words.Text() << "\"";
        }
    });
}

// Each option reads on one line, so that none runs down over the option under it ("Right
// Landscape" wrapped over "Default keys" in the 320x240 screen's narrow left column).
TEST_F(SettingsScreenTest, everyOptionTakesOneLineInEveryModeAndOrientation) {
    InEveryModeAndOrientation([&](ScreenMode, const std::string& name) {
        std::vector<const STopicButtonCtrl*> options{&Settings().m_defaultKeys};
        for (const STopicButtonCtrl& option : Settings().m_orientations) options.push_back(&option);
        for (const STopicButtonCtrl* option : options) {
            if (!option->IsShown()) continue;
            Game().Services().text->SelectFont(int(option->m_font), 0, 0);
            EXPECT_EQ(int(option->m_h), Game().Services().text->LineHeight() + 1)
                << name << ": \"" << option->m_topic.Text() << "\"";
        }
    });
}

// A key row's name takes room from its value: every value the row can step to still fits between
// its buttons.
TEST_F(SettingsScreenTest, everyKeyChoiceFitsBetweenItsRowsButtons) {
    InEveryModeAndOrientation([&](ScreenMode mode, const std::string& name) {
        for (int r = 0; r < kKeyRows; ++r) {
            const STextCtrl& value = Settings().m_rows[r].value;
            // A row the layout leaves out (the play keys' on the small screens) shows nothing.
            if (!value.IsActive()) continue;
            for (const SKeyChoice& choice : RowChoices(r, IsKeyboardScreen(mode)))
                EXPECT_LE(TextWidth(value, choice.name), int(value.m_w)) << name << ": \"" << choice.name << "\"";
        }
    });
}

TEST_F(SettingsScreenTest, choosingTheCheckedOrientationDoesNothing) {
    Open(ScreenMode::k240x320);
    const HAL::Display* display = Game().Services().display->m_display.get();
    TapCtrl(Settings().m_orientations[0]);
    EXPECT_TRUE(m_rig->Sounds().Lines().empty());
    EXPECT_EQ(Game().ScreenMode(), ScreenMode::k240x320);
    EXPECT_EQ(Game().Services().display->m_display.get(), display) << "the display was not made again";
    EXPECT_TRUE(Settings().m_orientations[0].IsChecked());
}

// At 240x320 the left landscape turns the display, draws 320x240 in mode 6 and lays the screen
// out again, all before the frame that follows the tap is presented.
TEST_F(SettingsScreenTest, leftLandscapeTurnsTheDisplayAndRedrawsItAllWithinTheFrame) {
    Open(ScreenMode::k240x320);
    m_rig->Shot("settings_portrait_240x320");
    TapCtrl(Settings().m_orientations[1]);
    EXPECT_EQ(Game().ScreenMode(), ScreenMode::k320x240);
    EXPECT_EQ(Game().Services().display->m_orientation, 1);
    EXPECT_EQ(Game().Services().display->m_width, 320);
    EXPECT_EQ(Game().Services().display->m_height, 240);
    EXPECT_EQ(Game().PlayView().m_screenWidth, 320);
    EXPECT_EQ(Record().startMode, 1u);
    EXPECT_EQ(RegGetDword("StartMode", 0), 1u);
    EXPECT_EQ(Settings().EditedOrientation(), 1u);
    EXPECT_FALSE(Settings().m_orientations[0].IsChecked());
    EXPECT_TRUE(Settings().m_orientations[1].IsChecked());
    EXPECT_EQ(std::string(Settings().m_keysLabel.m_words.Text()), "Left landscape keys:");
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 1 10"});
    EXPECT_TRUE(DeviceScreenMatchesFullRepaint());
    // The device screen as the window shows it: the landscape picture turned onto the upright screen.
    WriteShot("settings_left_landscape_on_240x320", platform::headless::Screen(), platform::ScreenWidth(),
              platform::ScreenHeight(), platform::ScreenWidth());
    // The next start picks the turned mode from the stored orientation.
    EXPECT_EQ(ChooseScreenMode(240, 320, RegGetDword("StartMode", 0)).screenMode, ScreenMode::k320x240);

    TapCtrl(Settings().m_orientations[0]);
    EXPECT_EQ(Game().ScreenMode(), ScreenMode::k240x320);
    EXPECT_EQ(Game().Services().display->m_orientation, 0);
    EXPECT_TRUE(DeviceScreenMatchesFullRepaint());
}

TEST_F(SettingsScreenTest, defaultKeysInLeftLandscapeBindTheButtonsTurned) {
    Open(ScreenMode::k240x320);
    TapCtrl(Settings().m_orientations[1]);
    TapCtrl(Settings().m_rows[0].next);
    TapCtrl(Settings().m_rows[3].previous);
    ASSERT_NE(Record().leftKeys[0], uint32_t(kActionTurnLeft));
    const std::vector<uint32_t> portrait(Record().keys, Record().keys + 9);
    TapCtrl(Settings().m_defaultKeys);
    EXPECT_EQ(Record().leftKeys[0], uint32_t(kActionTurnLeft));
    EXPECT_EQ(Record().leftKeys[3], uint32_t(kActionForward));
    EXPECT_EQ(RegGetDword("LKey1", 0), uint32_t(kActionTurnLeft));
    EXPECT_EQ(RegGetDword("LKey4", 0), uint32_t(kActionForward));
    EXPECT_EQ(std::vector<uint32_t>(Record().keys, Record().keys + 9), portrait) << "portrait keys untouched";
    EXPECT_EQ(RowValues()[0], "turn left");
    EXPECT_EQ(RowValues()[3], "forward");
}

TEST_F(SettingsScreenTest, keyboardRowsAreActionsSteppingThroughKeys) {
    Open(ScreenMode::k800x480);
    EXPECT_EQ(std::string(Settings().m_rows[0].name.m_words.Text()), "Forward:");
    EXPECT_EQ(std::string(Settings().m_rows[8].name.m_words.Text()), "Strafe right:");
    EXPECT_EQ(RowValues(),
              (std::vector<std::string>{"w", "s", "q", "e", "space", "c", "return", "a", "d", "i", "m", "r", "o"}));
    // "w" is the row's last key: its right arrow is not drawn, and a tap where it would be does nothing.
    const SButtonCtrl& next = Settings().m_rows[0].next;
    EXPECT_FALSE(next.IsEnabled() || next.IsShown());
    m_rig->Tap(next.m_x + next.m_w / 2, next.m_y + next.m_h / 2);
    EXPECT_EQ(RowValues()[0], "w");
    TapCtrl(Settings().m_rows[0].previous);
    EXPECT_EQ(RowValues()[0], "up arrow");
    EXPECT_EQ(Record().keys[0], 38u);
}

// A key is bound by pressing it: the use key on a key row waits for the next key as the desktop
// sends it, before any binding turns it into an action, so that Return, an arrow or the key of
// another row can be chosen. A row that held the key takes the chosen row's old one; the play keys
// take letters and digits only and keep waiting; Escape leaves the binding and the screen as they
// were. A button's row on a device without a keyboard steps on through the actions instead.
TEST_F(SettingsScreenTest, aKeyRowTakesTheNextKeyPressedAtTheDesktop) {
    struct Case {
        const char* name;
        ScreenMode mode;
        int row;
        std::vector<uint32_t> pressed;
        std::vector<std::pair<int, uint32_t>> bound;  // rows and the words they hold after
        const char* shown;                            // the row's value after
        bool stillWaiting;
    };
    const Case cases[] = {
        {"a letter for the pack", ScreenMode::k480x640, kBindingRows, {'K'}, {{kBindingRows, 'k'}}, "k", false},
        {"the map's letter for the pack, after Return is refused",
         ScreenMode::k480x640,
         kBindingRows,
         {platform::kVkReturn, 'M'},
         {{kBindingRows, 'm'}, {kBindingRows + 1, 'i'}},
         "m",
         false},
        {"Return refused for the pack",
         ScreenMode::k480x640,
         kBindingRows,
         {platform::kVkReturn},
         {{kBindingRows, 'i'}},
         "a letter",
         true},
        {"Escape keeps the pack's letter",
         ScreenMode::k480x640,
         kBindingRows,
         {platform::kVkEscape},
         {{kBindingRows, 'i'}},
         "i",
         false},
        {"backward's key for forward swaps them", ScreenMode::k800x480, 0, {'S'}, {{0, 's'}, {1, 'w'}}, "s", false},
        {"F1 for use", ScreenMode::k800x480, 4, {platform::kVkApp1}, {{4, platform::kVkApp1}}, "F1", false},
        {"Return for use takes it from hit",
         ScreenMode::k800x480,
         4,
         {platform::kVkReturn},
         {{4, 13}, {6, ' '}},
         "return",
         false},
        {"the up button steps on to the next action", ScreenMode::k480x640, 0, {}, {{0, kActionBack}}, "back", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SStateSettings& settings = Open(c.mode);
        // Each case from the defaults: the registry the last case wrote is read again.
        settings.SetDefaultKeys();
        Feldmar2 app;
        app.m_keyboard = IsKeyboardScreen(c.mode) ? 1 : 0;
        app.AdoptGame(m_rig->HandOverGame());
        SGameData& game = *app.Game();
        // Down to the row and the use key, both as the desktop sends them: Down, and Return, which
        // is the device's Select and the keyboards' hit.
        for (int i = 0; i < 30 && settings.RingRowNow() != SStateSettings::kFirstKeyRow + c.row; ++i)
            app.OnKeyDown(platform::kVkDown);
        ASSERT_EQ(settings.RingRowNow(), SStateSettings::kFirstKeyRow + c.row);
        app.OnKeyDown(platform::kVkReturn);
        app.OnKeyUp(platform::kVkReturn);
        const bool binds = settings.BindsKey(c.row);
        EXPECT_EQ(game.WaitsForKeyPress(), binds);
        if (binds) {
            EXPECT_EQ(std::string(settings.m_rows[c.row].value.m_words.Text()), "press a key");
        }
        for (uint32_t key : c.pressed) {
            app.OnKeyDown(key);
            app.OnKeyUp(key);
        }
        for (const auto& [row, word] : c.bound) EXPECT_EQ(settings.GetKey(row), word) << "row " << row;
        EXPECT_EQ(std::string(settings.m_rows[c.row].value.m_words.Text()), c.shown);
        EXPECT_EQ(game.WaitsForKeyPress(), c.stillWaiting);
        EXPECT_EQ(game.CurrentScreen(), &settings) << "a key pressed for a row left the screen";
        if (!c.stillWaiting && c.row >= kBindingRows) {
            EXPECT_EQ(app.MapKey(settings.GetKey(c.row) - 'a' + 'A'), uint32_t(kActionPack));
        }
    }
}

// Every row of Settings is reached at the keys on every screen size: Down from the first row passes
// each row once and comes round, and the row it lights is on the screen, turning to the key rows'
// second page where the screen has no room for them all (240x320 had no play keys at all, 640x480
// no potions). The page arrows by the keys' label turn it by tap as well.
TEST_F(SettingsScreenTest, everyRowIsReachedAtTheKeysOnEveryScreenSize) {
    struct Size {
        ScreenMode mode;
        int width, height;
        bool paged;
        const char* golden;  // the second page, where there is one to look at
    };
    const Size sizes[] = {
        {ScreenMode::k320x240, 320, 240, true, nullptr},
        {ScreenMode::k240x320, 240, 320, true, "settings_keys_page2_mode7"},
        {ScreenMode::k240x240, 240, 240, true, nullptr},
        {ScreenMode::k640x480, 640, 480, true, "settings_keys_page2_mode9"},
        {ScreenMode::k480x640, 480, 640, false, nullptr},
        {ScreenMode::k480x480, 480, 480, false, nullptr},
        {ScreenMode::k800x480, 800, 480, false, nullptr},
        {ScreenMode::k800x600, 800, 584, false, nullptr},
        {ScreenMode::k640x240, 640, 240, true, nullptr},
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE("mode " + std::to_string(ScreenModeNumber(size.mode)));
        SStateSettings& settings = Open(size.mode);
        EXPECT_EQ(settings.KeyPages() > 1, size.paged);
        std::vector<int> expected{SStateSettings::kSoundRow, SStateSettings::kMusicRow, SStateSettings::kDefaultKeysRow,
                                  SStateSettings::kCloseRow};
        if (settings.m_orientations[0].IsShown()) expected.push_back(SStateSettings::kOrientationRow);
        if (IsLargeScreen(size.mode)) expected.push_back(SStateSettings::kViewSizeRow);
        for (int r = 0; r < kKeyRows; ++r) expected.push_back(SStateSettings::kFirstKeyRow + r);
        std::vector<int> reached;
        const int first = settings.RingRowNow();
        for (int i = 0; i < 40; ++i) {
            const int row = settings.RingRowNow();
            if (i > 0 && row == first) break;
            reached.push_back(row);
            const SCtrl* lit = settings.m_focus.Focused();
            ASSERT_NE(lit, nullptr);
            EXPECT_TRUE(lit->IsShown()) << "row " << row << " is lit off the screen";
            EXPECT_LE(settings.m_focus.m_x + settings.m_focus.m_w, size.width) << "row " << row;
            EXPECT_LE(settings.m_focus.m_y + settings.m_focus.m_h, size.height) << "row " << row;
            if (row >= SStateSettings::kFirstKeyRow) {
                const SStateSettings::SKeyRow& keys = settings.m_rows[row - SStateSettings::kFirstKeyRow];
                EXPECT_TRUE(keys.name.IsShown() && keys.value.IsShown()) << "key row " << row << " is not shown";
            }
            if (size.golden != nullptr && row == SStateSettings::kFirstKeyRow + kKeyRows - 1) {
                m_rig->Frame();
                ExpectGolden(size.golden, m_rig->Capture(), size.width, size.height);
                EXPECT_TRUE(m_rig->MatchesFullRepaint());
            }
            m_rig->Key(kActionBack);
        }
        EXPECT_EQ(reached.back() == first, false) << "Down did not come round";
        std::sort(reached.begin(), reached.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(reached, expected);
        if (!size.paged) continue;
        // By tap: the page arrows turn to the first page and to the second, each shown where it
        // has a page to turn to.
        if (settings.KeyPage() == 1) {
            EXPECT_FALSE(settings.m_keysPageNext.IsShown());
            TapCtrl(settings.m_keysPagePrevious);
        }
        ASSERT_EQ(settings.KeyPage(), 0);
        ASSERT_TRUE(settings.m_keysPageNext.IsShown());
        EXPECT_FALSE(settings.m_keysPagePrevious.IsShown());
        TapCtrl(settings.m_keysPageNext);
        EXPECT_EQ(settings.KeyPage(), 1);
        EXPECT_TRUE(settings.m_rows[kKeyRows - 1].value.IsShown());
        EXPECT_FALSE(settings.m_rows[0].value.IsShown());
        TapCtrl(settings.m_keysPagePrevious);
        EXPECT_EQ(settings.KeyPage(), 0);
        EXPECT_TRUE(settings.m_rows[0].value.IsShown());
    }
}

// A keyboard reads only the portrait table, as key codes: an orientation stored by a turned
// device must not have Default keys write action codes there.
TEST_F(SettingsScreenTest, keyboardsBindKeyCodesWhateverTheStoredOrientation) {
    RegSetDwords({{"StartMode", 2}});
    Open(ScreenMode::k800x600);
    EXPECT_EQ(Game().Services().display->m_orientation, 0);
    EXPECT_EQ(Settings().EditedOrientation(), 0u);
    const std::vector<uint32_t> right(Record().rightKeys, Record().rightKeys + 9);
    TapCtrl(Settings().m_rows[6].next);
    TapCtrl(Settings().m_defaultKeys);
    EXPECT_EQ(std::vector<uint32_t>(Record().keys, Record().keys + 9),
              (std::vector<uint32_t>{'w', 's', 'q', 'e', ' ', 'c', 13, 'a', 'd'}));
    EXPECT_EQ(std::vector<uint32_t>(Record().rightKeys, Record().rightKeys + 9), right);
    for (const std::string& value : RowValues()) EXPECT_NE(value, "none");
}

TEST_F(SettingsScreenTest, theViewSizeStepsWithinItsThreeSizes) {
    Open(ScreenMode::k800x600);
    SStateSettings& settings = Settings();
    EXPECT_EQ(std::string(settings.m_viewSizeLabel.m_words.Text()), "View size:");
    EXPECT_EQ(std::string(settings.m_viewSizeValue.m_words.Text()), "largest");
    EXPECT_FALSE(settings.m_viewSizeDown.IsEnabled());
    TapCtrl(settings.m_viewSizeUp);
    TapCtrl(settings.m_viewSizeUp);
    EXPECT_EQ(std::string(settings.m_viewSizeValue.m_words.Text()), "smallest");
    EXPECT_EQ(Record().viewSize, 2u);
    EXPECT_EQ(RegGetDword("ViewSize", 0), 2u);
    EXPECT_FALSE(settings.m_viewSizeUp.IsEnabled());
    TapCtrl(settings.m_viewSizeDown);
    EXPECT_EQ(std::string(settings.m_viewSizeValue.m_words.Text()), "moderate");
    EXPECT_EQ(m_rig->Sounds().Lines().size(), 3u);
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
    m_rig->Shot("settings_800x584");
}

TEST_F(SettingsScreenTest, closingSavesAndGoesBackWithTheQuestionSound) {
    Open(ScreenMode::k240x320);
    Record().keys[2] = uint32_t(kActionAttack);
    // The use key acts on the lit row (the sound volume, on entry); Escape closes.
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Game().CurrentScreen(), Game().Screen(kPlayScreen));
    EXPECT_EQ(RegGetDword("Key3", 0), uint32_t(kActionAttack));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{"interface sound 2 10"});
}

TEST_F(SettingsScreenTest, valuesSurviveARestartThroughTheRegistryFile) {
    Open(ScreenMode::k480x640);
    TapCtrl(Settings().m_soundCells[4]);
    TapCtrl(Settings().m_musicCells[2]);
    TapCtrl(Settings().m_viewSizeUp);
    TapCtrl(Settings().m_rows[5].next);
    TapCtrl(Settings().m_orientations[2]);
    TapCtrl(Settings().m_close);

    // A new start: the game object reads the registry file afresh.
    SStateSettings& settings = Open(ScreenMode::k640x480);
    EXPECT_EQ(Record().soundVolume, 4u);
    EXPECT_EQ(Record().musicVolume, 2u);
    EXPECT_EQ(Record().viewSize, 1u);
    EXPECT_EQ(Record().keys[5], uint32_t(kActionAttack));
    EXPECT_EQ(Record().startMode, 2u);
    EXPECT_EQ(Game().Services().display->m_orientation, 2);
    EXPECT_TRUE(settings.m_orientations[2].IsChecked());
    EXPECT_EQ(settings.m_soundCells[4].m_color, kLitCell);
    EXPECT_EQ(settings.m_soundCells[5].m_color, kDarkCell);
    EXPECT_EQ(std::string(settings.m_viewSizeLabel.m_words.Text()), "Right landscape view size:");
}

// Garbage in the registry file starts the game with sane settings that the screen shows, and the
// next save writes them back mended.
TEST_F(SettingsScreenTest, aDamagedRegistryFileShowsSaneSettingsAndIsRepairedOnTheNextSave) {
    std::ofstream(Folder() + "registry.ini") << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brimvale]\n"
                                                "this line is no setting\n"
                                                "SoundVolume=99\nMusicVolume=4294967295\nStartMode=7\n"
                                                "ViewSize=5\nKey12=1\nKey1=5555\nKey2="
                                             << kActionBack << "\nKey3=garbage\n";
    EXPECT_EQ(ChooseScreenMode(480, 640, RegGetDword("StartMode", 0)).screenMode, ScreenMode::k480x640);
    SStateSettings& settings = Open(ScreenMode::k480x640);
    EXPECT_EQ(Game().Services().display->m_orientation, 0);
    EXPECT_TRUE(settings.m_orientations[0].IsChecked());
    for (int i = 0; i < SStateSettings::kVolumeCells; ++i) {
        EXPECT_EQ(settings.m_soundCells[i].m_color, kLitCell);
        EXPECT_EQ(settings.m_musicCells[i].m_color, kLitCell);
    }
    EXPECT_EQ(std::string(settings.m_viewSizeValue.m_words.Text()), "largest");
    EXPECT_EQ(RowValues()[0], "forward") << "an action no key carries out gives the default";
    EXPECT_EQ(RowValues()[1], "back");
    EXPECT_EQ(RowValues()[2], "turn left") << "an entry that cannot be read gives the default, not no key";
    EXPECT_TRUE(m_rig->MatchesFullRepaint());

    TapCtrl(settings.m_soundCells[10]);
    for (auto [name, value] : {std::pair{"SoundVolume", 10u}, std::pair{"MusicVolume", 10u}, std::pair{"StartMode", 0u},
                               std::pair{"ViewSize", 0u}, std::pair{"Key1", uint32_t(kActionForward)},
                               std::pair{"Key2", uint32_t(kActionBack)}, std::pair{"Key3", uint32_t(kActionTurnLeft)}})
        EXPECT_EQ(RegGetDword(name, 12345), value) << name;
}

}  // namespace

}  // namespace state_settings_test
