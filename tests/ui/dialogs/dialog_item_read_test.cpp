/*
 * Tests the reading dialog over the tool screen. The fixture initialises the dialog on the game,
 * and show opens it with a kind, sets its title and body, hands it to the rig and draws a frame.
 * The tests turn pages with keys and check which arrows show and which are enabled. They also put
 * a result box in front of the page and listen for each kind's opening and closing sounds.
 * Screenshots are taken in two modes, and the pixels of the first text row are sampled to check
 * that the title band does not cover it.
 */
#include "ui/dialogs/dialog_item_read.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "support/sound_log.h"
#include "ui/dialogs/tool_dialog_fixture.h"

namespace dialog_item_read_test {

namespace {

// Enough words for several pages on any screen.
std::string longText(int paragraphs) {
    // Each paragraph is the same two sentences with its own number and a newline, so each step
    // adds one paragraph of nearly equal length.
    std::string text;
    for (int i = 0; i < paragraphs; ++i)
        text +=
            "The river keeps its own counsel, and the mill wheel turns whether or not the miller "
            "sleeps. Paragraph " +
            std::to_string(i + 1) + " ends here.\n";
    return text;
}

class ItemReadTest : public ToolDialogTest {
protected:
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartTools(mode);
        // Init runs only after a good start, and callers still check HasFailure before using the
        // dialog.
        if (!HasFailure()) dialog.Init(&Game());
        return rig;
    }
    void show(uint32_t kind, const char* title, const std::string& body) {
        // Open comes before SetText, the same order threePages uses when it measures pages.
        dialog.Open(kind);
        dialog.SetText(title, body.c_str());
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    // Fills the body up to three pages exactly.
    std::string threePages() {
        // One paragraph is added at a time, and the dialog is reopened on each pass so the page
        // count is that of the current text alone. The loop stops at the first length that
        // paginates into exactly three pages. If none is found below 60, the text of 60 paragraphs
        // is returned, and an assertion on the page count, such as the one in
        // onThreePagesTheArrowsFollowThePage, then fails.
        int paragraphs = 1;
        for (; paragraphs < 60; ++paragraphs) {
            dialog.Open(SDialogItemRead::kBook);
            dialog.SetText("Herbs", longText(paragraphs).c_str());
            if (dialog.m_pageText.PageCount() == 3) break;
        }
        return longText(paragraphs);
    }

    SDialogItemRead dialog;
};

TEST_F(ItemReadTest, aOnePageTextShowsNoArrowsAndTheKeysDoNothing) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    show(SDialogItemRead::kBook, "Notes", "A short note.");
    EXPECT_FALSE(dialog.m_previousPage.IsShown());
    EXPECT_FALSE(dialog.m_nextPage.IsShown());
    rig.Sounds().Clear();
    // Neither key moves past the single page, and neither logs a sound.
    rig.Key(kActionForward);
    rig.Key(kActionBack);
    EXPECT_EQ(dialog.m_pageText.m_page, 0u);
    EXPECT_TRUE(rig.Sounds().Lines().empty());
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(ItemReadTest, onThreePagesTheArrowsFollowThePage) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    const std::string body = threePages();
    show(SDialogItemRead::kBook, "Herbs", body);
    ASSERT_EQ(dialog.m_pageText.PageCount(), 3);
    struct Step {
        uint32_t key;
        uint32_t page;
        bool previous, next;
    };
    // The back key turns to the next page, the forward key to the previous one.
    const Step steps[] = {{0, 0, false, true},
                          {kActionBack, 1, true, true},
                          {kActionBack, 2, true, false},
                          {kActionBack, 2, true, false},
                          {kActionForward, 1, true, true},
                          {kActionForward, 0, false, true},
                          {kActionForward, 0, false, true}};
    // A key of 0 presses nothing, so the first step checks the page as opened. The repeated end
    // steps show that a key at either end leaves the page where it is, with that arrow disabled.
    for (const Step& s : steps) {
        if (s.key) rig.Key(s.key);
        EXPECT_EQ(dialog.m_pageText.m_page, s.page) << s.key;
        // With more than one page, the previous arrow is shown on every page; only its enabled
        // state follows the page.
        EXPECT_TRUE(dialog.m_previousPage.IsShown());
        EXPECT_EQ(dialog.m_previousPage.IsEnabled(), s.previous) << "page " << s.page;
        EXPECT_EQ(dialog.m_nextPage.IsEnabled(), s.next) << "page " << s.page;
        EXPECT_TRUE(rig.MatchesFullRepaint()) << "page " << s.page;
    }
}

TEST_F(ItemReadTest, aResultBoxTakesEveryInputUntilItsOk) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    show(SDialogItemRead::kBook, "Herbs", threePages());
    dialog.ShowResult("Your Alchemy skill has been increased by 1.");
    rig.Frame();
    // The result box becomes the dialog's child, and while it is there neither keys nor taps on
    // the page arrows reach the page text.
    ASSERT_EQ(dialog.m_child, &dialog.m_resultBox);
    EXPECT_TRUE(rig.Shot("reading_result_mode7"));
    // A key that answers nothing (a move key would put the box away, as Ok does).
    rig.Key(kActionSpellBook);
    rig.Tap(dialog.m_nextPage.m_x + 2, dialog.m_nextPage.m_y + 2);
    EXPECT_EQ(dialog.m_pageText.m_page, 0u);
    EXPECT_TRUE(Play().m_commands.empty());
    rig.Key(kActionUse);  // the box's Ok, not the dialog's Close
    // Ok takes the box away without sending any command to the play screen, so the reading dialog
    // stays open.
    EXPECT_EQ(dialog.m_child, nullptr);
    EXPECT_TRUE(Play().m_commands.empty());
    EXPECT_TRUE(rig.MatchesFullRepaint());
    // With the box gone, the back key reaches the page again and turns to page 1.
    rig.Key(kActionBack);
    EXPECT_EQ(dialog.m_pageText.m_page, 1u);
}

TEST_F(ItemReadTest, eachKindOpensAndClosesWithItsSound) {
    struct Case {
        uint32_t kind;
        std::string opening;
        std::string closing;
    };
    // Books and spellbooks share the book sounds, while a letter plays the same letter sound when
    // it opens and when it closes.
    const Case cases[] = {
        {SDialogItemRead::kBook, SoundLog::Line(kBookOpenSound, 10), SoundLog::Line(kBookCloseSound, 10)},
        {SDialogItemRead::kSpellbook, SoundLog::Line(kBookOpenSound, 10), SoundLog::Line(kBookCloseSound, 10)},
        {SDialogItemRead::kLetter, SoundLog::Line(kLetterSound, 10), SoundLog::Line(kLetterSound, 10)}};
    for (const Case& c : cases) {
        UiRig& rig = open();
        ASSERT_FALSE(HasFailure());
        // Sounds are cleared before show, so only this kind's opening sound is logged.
        rig.Sounds().Clear();
        show(c.kind, "", "Meet me at the mill.");
        EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{c.opening}) << c.kind;
        rig.Sounds().Clear();
        // The use key closes the dialog, which plays the closing sound and passes kClose to the
        // play screen.
        rig.Key(kActionUse);
        EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{c.closing}) << c.kind;
        EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogItemRead::kClose}) << c.kind;
    }
}

TEST_F(ItemReadTest, aBookPageAndALetterLookRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        show(SDialogItemRead::kBook, "A Herbal of the Vale", longText(20));
        // The shot is of the page reached with the back key, not of the first page.
        rig.Key(kActionBack);
        const std::string book = "reading_book_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(book));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << book;

        // The letter is shown in the same dialog with an empty title.
        show(SDialogItemRead::kLetter, "", "Dear friend,\nthe key is under the third stone from the well.\nM.");
        const std::string letter = "reading_letter_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(letter));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << letter;
    }
}

// The first line of a book's text lies whole below the title band, on every screen and both kinds
// of book: its top row is page, not band (on the large screens the band reached into the line, and
// "On Blocking" lost the tops of its first words).
TEST_F(ItemReadTest, theFirstLineOfABookIsWholeBelowItsTitleBand) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640, ScreenMode::k800x600}) {
        for (uint32_t kind : {SDialogItemRead::kBook, SDialogItemRead::kSpellbook}) {
            UiRig& rig = open(mode);
            ASSERT_FALSE(HasFailure());
            show(kind, "On Blocking", "Hold the shield a hand's breadth from the body.");
            // The capture is row-major with Width() pixels a row, so row y, column x is at y *
            // Width() + x.
            const std::vector<uint16_t> frame = rig.Capture();
            const STitleTextCtrl& text = dialog.m_pageText;
            const int y = text.m_bodyTop;
            int dark = 0, across = 0;
            // Four pixels are skipped at each side of the control; on a control 200 wide this
            // scans 192 pixels.
            for (int x = text.m_x + 4; x < text.m_x + int(text.m_w) - 4; ++x, ++across) {
                const uint16_t pixel = frame[size_t(y * rig.Width() + x)];
                // The band is dark, the page light: its red channel tells them apart.
                if ((pixel >> 11) < 20) ++dark;
            }
            // Fewer than a tenth of the scanned pixels may be dark: with 192 scanned, across / 10
            // is 19, so at most 18 may have a red value below 20.
            EXPECT_LT(dark, across / 10) << "mode " << ScreenModeNumber(mode) << " kind " << kind;
        }
    }
}

}  // namespace

}  // namespace dialog_item_read_test
