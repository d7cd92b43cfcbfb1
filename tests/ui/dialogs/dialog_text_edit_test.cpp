#include "ui/dialogs/dialog_text_edit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "platform/messages.h"
#include "support/golden_frame.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "tools/sampledata/interface_layout.h"
#include "ui/dialogs/play_dialog_fixture.h"
#include "ui/typed_keys.h"

namespace dialog_text_edit_test {

namespace {

constexpr char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";
constexpr char kDigits[] = "1234567890";

// The key of a character of a typing script: '^' is shift, '<' backspace.
uint32_t commandOf(char c) {
    if (c == '^') return SDialogTextEdit::kShift;
    if (c == '<') return SDialogTextEdit::kBackspace;
    if (c == ' ') return SDialogTextEdit::kSpace;
    if (const char* letter = std::strchr(kLetters, c)) return SDialogTextEdit::kFirstKey + uint32_t(letter - kLetters);
    return SDialogTextEdit::kFirstDigit + uint32_t(std::strchr(kDigits, c) - kDigits);
}

class TextEditTest : public PlayDialogTest {
protected:
    UiRig& open(ScreenMode mode, const char* text) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        dialog.Init(&Game());
        show(text);
        return rig;
    }
    void show(const char* text) {
        dialog.Open();
        m_rig->OpenDialog(dialog);
        dialog.SetText(text);
        m_rig->Frame();
    }
    void type(const char* keys) {
        for (const char* c = keys; *c; ++c) dialog.OnCommand(commandOf(*c));
    }
    void tapKey(char c) {
        const SButtonCtrl& key = dialog.m_keys[commandOf(c) - SDialogTextEdit::kFirstKey];
        m_rig->Tap(key.m_x + key.m_w / 2, key.m_y + key.m_h / 2);
    }

    SDialogTextEdit dialog;
};

TEST_F(TextEditTest, typingGivesTextAndShiftMode) {
    struct Case {
        const char* what;
        const char* initial;
        const char* keys;
        const char* text;
        uint8_t mode;
        int fieldWidth = 0;  // 0: the layout's
    };
    const std::string fifty(50, 'a');
    const Case cases[] = {
        {"words start with capitals", "", "red fox", "Red Fox", 0},
        {"a given name starts in lower case", "Ann", "a", "Anna", 0},
        {"shift once", "Ann", "^a", "AnnA", 0},
        {"shift three times returns to lower case", "Ann", "^^^a", "Anna", 0},
        {"caps lock holds through spaces", "", "^ab cd", "AB CD", 2},
        {"digits and the space never change in caps lock", "", "^1 2", "1 2", 2},
        {"a digit in shift mode ends it", "", "1a", "1a", 0},
        {"backspace to an empty text", "A", "<", "", 1},
        {"backspace to a trailing space", "Red F", "<", "Red ", 1},
        {"backspace into a word", "Red", " <", "Red", 0},
        {"backspace on an empty text", "", "a<<", "", 1},
        {"caps lock survives backspace", "A", "^^<", "", 2},
        {"the fifty-first character, and a space still switches", fifty.c_str(), "b ", fifty.c_str(), 1, 4000},
        {"a refused wide character, and a space still switches", "Ab", "c ", "Ab", 1, -1},
    };
    open(ScreenMode::k240x320, "");
    ASSERT_FALSE(HasFailure());
    Game().Services().text->SelectFont(1, 0, 0);
    const int justAb = Game().Services().text->TextWidth("Ab") + 3;
    for (const Case& c : cases) {
        show(c.initial);
        if (c.fieldWidth) dialog.m_field.m_w = uint16_t(c.fieldWidth > 0 ? c.fieldWidth : justAb);
        type(c.keys);
        EXPECT_STREQ(dialog.GetText(), c.text) << c.what;
        EXPECT_EQ(dialog.m_shiftMode, c.mode) << c.what;
    }
}

// Only the on-screen keys typed: a character's name could not be typed on the desktop's own
// keyboard. Its characters now type into the open field, backspace and Return as keys, the words'
// capitals coming as the on-screen keyboard gives them.
TEST_F(TextEditTest, theDesktopKeyboardTypesIntoTheOpenField) {
    open(ScreenMode::k240x320, "");
    ASSERT_FALSE(HasFailure());
    for (uint32_t c : {'a', 'n', 'n', ' ', 'O', 'x'}) EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), c));
    EXPECT_TRUE(TypeIntoOpenField(Game(), TypedCharacter(platform::kVkBack, {})));
    EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), '7'));
    EXPECT_STREQ(dialog.GetText(), "Ann O7");
    EXPECT_FALSE(TypeIntoOpenField(Game(), TypedCharacter(platform::kVkUp, {}))) << "an arrow types nothing";
    // Ctrl+Backspace deletes a word on a desktop: it is no backspace of the name's.
    EXPECT_FALSE(TypeIntoOpenField(Game(), TypedCharacter(platform::kVkBack, {false, true})));
    EXPECT_STREQ(dialog.GetText(), "Ann O7");
    CurrentState(Game())->SetChild(nullptr);
    EXPECT_FALSE(TypeIntoOpenField(Game(), 'a')) << "without a field the key goes to its binding";
}

// The regression: "Åsa Ørn-Čé" typed on a desktop came out as "Asa OrnCe", the marks and the
// hyphen lost without a word. A name keeps Latin-1's letters, which every font draws, the hyphen
// and the apostrophe, in the case typed or the one a word's start gives them.
TEST_F(TextEditTest, aTypedNameKeepsAccentedLettersHyphensAndApostrophes) {
    struct Case {
        const char* keys;  // on-screen keys first
        std::u32string typed;
        const char* text;
        uint8_t mode;
    };
    const Case cases[] = {
        {"", U"\u00C5sa \u00D8rn-O'Neil", "\xC5sa \xD8rn-O'Neil", SDialogTextEdit::kLowerCase},
        {"", U"\u00E5sa \u00F8rn", "\xC5sa \xD8rn", SDialogTextEdit::kLowerCase},
        {"^", U"\u00E5sa", "\xC5SA", SDialogTextEdit::kCapsLock},
        {"", U"Stra\u00DFe Zo\u00EB",
         "Stra\xDF"
         "e Zo\xEB",
         SDialogTextEdit::kLowerCase},
        {"", U"\u00FF\u00E6", "\xFF\xE6", SDialogTextEdit::kLowerCase},  // no capital ÿ in Latin-1
    };
    for (const Case& c : cases) {
        open(ScreenMode::k240x320, "");
        ASSERT_FALSE(HasFailure());
        type(c.keys);
        for (char32_t point : c.typed) EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), uint32_t(point)));
        EXPECT_STREQ(dialog.GetText(), c.text) << c.text;
        EXPECT_EQ(dialog.m_shiftMode, c.mode) << c.text;
        EXPECT_EQ(dialog.m_child, nullptr) << c.text << ": nothing refused";
    }
}

// The accented name is drawn as typed on every screen: its field's pixels differ from those of the
// same name without marks (a glyph the font lacked drew nothing, and so did a mark it lacked).
TEST_F(TextEditTest, anAccentedNameDrawsItsMarksOnEveryScreen) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600}) {
        std::vector<uint16_t> frames[2];
        for (int marked = 0; marked < 2; ++marked) {
            open(mode, "");
            ASSERT_FALSE(HasFailure());
            for (char32_t point : std::u32string(marked ? U"\u00C5sa \u00D8rn" : U"Asa Orn"))
                TypeCodePointIntoOpenField(Game(), uint32_t(point));
            m_rig->Frame();
            frames[marked] = m_rig->Capture();
        }
        EXPECT_NE(frames[0], frames[1]) << mode;
    }
}

// What no font draws (Latin Extended-A's Č, a sign, a euro) is refused at once: a box over the
// field says what a name can hold, its Ok returns to the field with the text as it was, and the
// typing goes on.
TEST_F(TextEditTest, aCharacterNoFontDrawsIsRefusedAtOnceInPlainWords) {
    for (char32_t refused : {U'\u010C', U'!', U'\u20AC', U'\u00D7'}) {
        open(ScreenMode::k480x640, "");
        ASSERT_FALSE(HasFailure());
        for (char32_t point : std::u32string(U"\u00D8rn")) TypeCodePointIntoOpenField(Game(), uint32_t(point));
        EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), uint32_t(refused)));
        ASSERT_EQ(dialog.m_child, &dialog.m_notice) << uint32_t(refused);
        EXPECT_NE(TextCtrlLines(dialog.m_noticeText).find("A name can hold letters A-Z and a-z"), std::string::npos)
            << TextCtrlLines(dialog.m_noticeText);
        EXPECT_FALSE(TextFieldOpen(Game())) << "the box takes the keys";
        m_rig->Frame();
        Game().OnKey(kActionUse);
        m_rig->Frame();
        EXPECT_EQ(dialog.m_child, nullptr);
        EXPECT_EQ(CurrentState(Game())->m_child, &dialog) << "the field is still open";
        EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), U'\u00E9'));
        EXPECT_STREQ(dialog.GetText(), "\xD8rn\xE9");
    }
}

TEST_F(TextEditTest, captionsAndIndicatorFollowTheMode) {
    open(ScreenMode::k240x320, "");
    ASSERT_FALSE(HasFailure());
    const SButtonCtrl& q = dialog.m_keys[0];
    const SButtonCtrl& one = dialog.m_keys[SDialogTextEdit::kFirstDigit - SDialogTextEdit::kFirstKey];
    struct Step {
        const char* keys;
        const char* q;
        const char* indicator;
    };
    for (const Step& step : {Step{"", "Q", "\x92"}, Step{"a", "q", ""}, Step{"^^", "Q", "\x93"}, Step{"^", "q", ""}}) {
        type(step.keys);
        EXPECT_STREQ(q.m_caption.Text(), step.q) << step.keys;
        EXPECT_STREQ(dialog.m_shiftIndicator.m_words.Text(), step.indicator) << step.keys;
        EXPECT_STREQ(one.m_caption.Text(), "1");
    }
}

TEST_F(TextEditTest, keysTypeByStylusWithAClickAndOkGoesToTheParentWithAHeavyClick) {
    UiRig& rig = open(ScreenMode::k240x320, "");
    ASSERT_FALSE(HasFailure());
    rig.Frame();
    rig.Sounds().Clear();
    for (char c : std::string("bo ^")) tapKey(c);
    EXPECT_STREQ(dialog.GetText(), "Bo ");
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>(3, SoundLog::Line(kKeyClickSound, 10)))
        << "shift is silent";
    rig.Key(kActionForward);
    EXPECT_STREQ(dialog.GetText(), "Bo ") << "the device's buttons type nothing";
    rig.Sounds().Clear();
    rig.Tap(dialog.m_ok.m_x + 2, dialog.m_ok.m_y + 2);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

// A name typed at a desktop is taken with Return and left with Escape, as with the buttons; the
// key that opened the field closes nothing, and the other buttons neither type nor close.
TEST_F(TextEditTest, selectAcceptsTheTextAndEscapeLeavesItAsTheButtonsDo) {
    struct Case {
        uint32_t key;
        std::vector<uint32_t> commands;
    };
    for (const Case& c :
         {Case{kActionUse, {25}}, Case{kActionRefuse, {26}}, Case{kActionForward, {}}, Case{kActionAttack, {}}}) {
        UiRig& rig = open(ScreenMode::k240x320, "Ann");
        ASSERT_FALSE(HasFailure());
        Play().m_commands.clear();
        dialog.Open();
        dialog.SetText("Ann");
        Game().OnKey(c.key);
        EXPECT_TRUE(Play().m_commands.empty()) << c.key << " in the frame the field opened";
        rig.Frame();
        rig.Key(c.key);
        EXPECT_EQ(Play().m_commands, c.commands) << c.key;
        EXPECT_STREQ(dialog.GetText(), "Ann") << c.key;
    }
}

// On the keyboard layouts Return is bound to hit and Space to use: Return went to the hit binding,
// which the field ignores, so a name could not be taken from the keyboard at all. Return takes it on
// every layout; Space types a space as the on-screen key does.
TEST_F(TextEditTest, returnTakesTheNameWhateverItIsBoundTo) {
    UiRig& rig = open(ScreenMode::k800x600, "Ann");
    ASSERT_FALSE(HasFailure());
    rig.Frame();
    Play().m_commands.clear();
    EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), ' '));
    EXPECT_TRUE(TypeIntoOpenField(Game(), TypedCharacter(platform::kVkReturn, {})));
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    EXPECT_STREQ(dialog.GetText(), "Ann ");
    EXPECT_FALSE(TypeIntoOpenField(Game(), TypedCharacter(platform::kVkReturn, {true, true})))
        << "a shortcut takes nothing";
}

TEST_F(TextEditTest, aKeyTheLayoutLacksIsLeftOutAndTheOthersStillType) {
    UiRig& rig = StartPlay(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    std::vector<SLayoutDialog> dialogs = SampleLayout(false);
    for (SLayoutDialog& d : dialogs)
        for (SLayoutMode& mode : d.modes)
            if (d.id == SDialogTextEdit::kLayout && mode.mode == ScreenMode::k240x320)
                std::erase_if(mode.rows, [](const SLayoutRow& row) { return row.id == commandOf('e'); });
    const std::vector<uint8_t> bytes = SLayoutRecord::Build(dialogs);
    Game().Interface().layout = SLayoutRecord(bytes);
    dialog.Init(&Game());
    show("");
    rig.Frame();
    EXPECT_FALSE(dialog.m_keys[commandOf('e') - SDialogTextEdit::kFirstKey].IsShown());
    for (char c : std::string("red")) tapKey(c);
    EXPECT_STREQ(dialog.GetText(), "Rd");
    Game().Interface().layout = SLayoutRecord();
}

TEST_F(TextEditTest, onlyTheOuterFrameFollowsTheScreenType) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        open(mode, "");
        ASSERT_FALSE(HasFailure());
        const SFrameSet small = Game().InterfaceSet<9>(SInterfaceRole::kSmallFrameSet);
        const SFrameSet large = Game().InterfaceSet<9>(SInterfaceRole::kLargeFrameSet);
        EXPECT_EQ(dialog.m_outerFrame.m_frameSet, mode == ScreenMode::k240x320 ? small : large) << mode;
        EXPECT_EQ(dialog.m_keyboardFrame.m_frameSet, small) << mode;
        EXPECT_EQ(dialog.m_fieldFrame.m_frameSet, small) << mode;
    }
}

// With the device's buttons alone: the ring lights the first letter on opening, the arrows move it,
// Select types the lit key and, on OK, takes the name. A character typed at a desktop keyboard
// hands Select back to OK, so that a typist still ends the name with Return.
TEST_F(TextEditTest, theRingLightsAKeyTheArrowsMoveItAndSelectTypesIt) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        SCOPED_TRACE(int(mode));
        UiRig& rig = open(mode, "");
        ASSERT_FALSE(HasFailure());
        rig.Frame();
        Play().m_commands.clear();
        const auto litLetter = [&]() -> char {
            const SCtrl* lit = dialog.m_focus.Focused();
            for (int i = 0; i < SDialogTextEdit::kLetterCount; ++i)
                if (lit == &dialog.m_keys[size_t(i)]) return kLetters[i];
            return 0;
        };
        EXPECT_EQ(litLetter(), 'q') << "no key is lit on opening";
        rig.Key(kActionTurnRight);
        EXPECT_EQ(litLetter(), 'w');
        rig.Key(kActionUse);
        EXPECT_STREQ(dialog.GetText(), "W") << "Select did not type the lit key";
        rig.Key(kActionBack);
        const char below = litLetter();
        EXPECT_TRUE(below == 'a' || below == 's') << below;
        rig.Key(kActionUse);
        EXPECT_EQ(std::string(dialog.GetText()), std::string("W") + below);
        EXPECT_TRUE(Play().m_commands.empty());
        if (mode == ScreenMode::k480x640) ExpectGolden("text_edit_ring_mode10", rig.Capture(), 480, 640);
        // Round to OK, which takes the name.
        for (int i = 0; i < 60 && dialog.m_focus.Focused() != &dialog.m_ok; ++i) rig.Key(kActionNextFocus);
        ASSERT_EQ(dialog.m_focus.Focused(), &dialog.m_ok);
        rig.Key(kActionUse);
        EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});

        // Typed at the desktop, then Select: the name is taken, nothing typed.
        show("");
        Play().m_commands.clear();
        rig.Key(kActionTurnRight);
        EXPECT_TRUE(TypeCodePointIntoOpenField(Game(), 'b'));
        rig.Key(kActionUse);
        EXPECT_STREQ(dialog.GetText(), "B");
        EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    }
}

// A half-typed name in each shift mode, in a small and a large screen mode.
TEST_F(TextEditTest, theKeyboardLooksRight) {
    struct Shot {
        const char* keys;
        const char* name;
    };
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        for (const Shot& shot : {Shot{"red ", "shift"}, Shot{"red f", "lower"}, Shot{"red ^f", "caps"}}) {
            UiRig& rig = open(mode, "");
            ASSERT_FALSE(HasFailure());
            type(shot.keys);
            rig.Frame();
            const std::string name = std::string("text_edit_") + shot.name + "_mode" +
                                     std::to_string(ScreenModeNumber(mode));
            EXPECT_TRUE(rig.Shot(name));
            EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
        }
    }
}

}  // namespace

}  // namespace dialog_text_edit_test
