/*
 * Tests SDialogListCtrl through a fixture that builds a styled list of numbered rows and then
 * drives keys, pen events, auto-sizing, paging, selection lookups, layout and drawing against it.
 * SetStyle has to come before Layout: an unstyled list lays out no rows a page and ignores taps.
 * OnKey and OnPen answer kId when they handle an event and 0 otherwise. m_action records what the
 * event did: 0 for a move, 1 for a choice, -1 for a clear. The key test presets it to 5 so that an
 * untouched field shows.
 */
#include "ui/widgets/dialog_list_ctrl.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/key_actions.h"
#include "ui/colour_word.h"
#include "widget_fixture.h"

namespace dialog_list_ctrl_test {

namespace {

constexpr uint32_t kId = 40;
// Text and ground colours as passed to SetStyle; the drawing tests compare pixels against their
// ColourWord565 forms.
constexpr uint32_t kInk = 0x0000FF, kPaper = 0x402010;

// Rows are as tall as the block font, 6 pixels.
constexpr int kRow = kBlockHeight;

class DialogListCtrlTest : public WidgetTest {
protected:
    // A styled list of `rows` rows ("r0", "r1", ... with keys "k0", ... and ids 100, 101, ...) at
    // (10, 10), 60 wide and `height` high, laid out.
    SDialogListCtrl& makeList(int rows, int height = 3 * kRow) {
        place(list, 10, 10, 60, height);
        list.m_id = uint16_t(kId);
        list.SetStyle(1, kInk, kPaper, nullptr);
        // The one fixture list is reused by every table row, so old rows are dropped first.
        list.ClearRows();
        for (int i = 0; i < rows; ++i) {
            const std::string n = std::to_string(i);
            list.AddRow3(("k" + n).c_str(), ("r" + n).c_str(), "");
            // SetRow with null texts keeps each text as it is; it still clears the low byte of the
            // row's value, as the selection test shows.
            list.SetRow(i, nullptr, nullptr, nullptr);
        }
        // Ids are written straight into m_rows because AddRow3 takes none.
        for (int i = 0; i < rows; ++i) list.m_rows[i].id = uint32_t(100 + i);
        // Layout(false) selects row 0 and starts the page at the top.
        list.Layout(false);
        return list;
    }
    // The middle of row `row` of the page (row 0 at the top).
    int rowY(int row) const { return 10 + row * kRow + kRow / 2; }

    SDialogListCtrl list;
};

// With 3 rows a page, the page follows the selection.
TEST_F(DialogListCtrlTest, keysMoveTheSelectionWrappingAtBothEnds) {
    struct Row {
        const char* name;
        int rows, selected;
        uint32_t key;
        int expected, top;
        uint32_t answer;
        int action;
    };
    // With three rows a page, the top moves in whole pages: selecting row 3 or 4 puts row 3 on
    // top, and row 2 puts row 0 there. A move answers kId even on an empty list, while use answers
    // 0 and leaves m_action alone unless a row is selected.
    const Row rows[] = {
        {"upWithoutRowsKeepsNoSelection", 0, -1, kActionForward, -1, 0, kId, 0},
        {"downWithoutRowsKeepsNoSelection", 0, -1, kActionBack, -1, 0, kId, 0},
        {"useWithoutRowsIsNothing", 0, -1, kActionUse, -1, 0, 0, 5},
        {"upFromNoneTakesTheFirst", 1, -1, kActionForward, 0, 0, kId, 0},
        {"upOnTheOnlyRowStays", 1, 0, kActionForward, 0, 0, kId, 0},
        {"downOnTheOnlyRowStays", 1, 0, kActionBack, 0, 0, kId, 0},
        {"useChoosesTheSelectedRow", 1, 0, kActionUse, 0, 0, kId, 1},
        {"useWithoutSelectionIsNothing", 1, -1, kActionUse, -1, 0, 0, 5},
        {"upFromNoneOfFive", 5, -1, kActionForward, 0, 0, kId, 0},
        {"downFromNoneOfFive", 5, -1, kActionBack, 0, 0, kId, 0},
        {"upFromTheFirstWrapsToTheLast", 5, 0, kActionForward, 4, 3, kId, 0},
        {"downFromTheLastWrapsToTheFirst", 5, 4, kActionBack, 0, 0, kId, 0},
        {"downOntoTheNextPage", 5, 2, kActionBack, 3, 3, kId, 0},
        {"upOntoThePreviousPage", 5, 3, kActionForward, 2, 0, kId, 0},
        {"anotherKeyIsNothing", 5, 2, kActionTurnLeft, 2, 0, 0, 5},
    };
    for (const Row& row : rows) {
        makeList(row.rows);
        list.Select(row.selected);
        // Preset so that rows expecting 5 prove the key left m_action untouched.
        list.m_action = 5;
        EXPECT_EQ(list.OnKey(row.key), row.answer) << row.name;
        EXPECT_EQ(list.m_selected, row.expected) << row.name;
        EXPECT_EQ(list.m_top, row.top) << row.name;
        EXPECT_EQ(list.m_action, row.action) << row.name;
    }
}

// The control is 20 high: rows 0 to 2 lie wholly inside, row 3 is cut at 18 + 2.
TEST_F(DialogListCtrlTest, theStylusSelectsRowByRowAndAReleaseChoosesOnlyWhenAsked) {
    struct Event {
        int y;
        uint32_t down, drag;
        uint32_t answer;
        int selected, action;
    };
    struct Row {
        const char* name;
        int rows;
        uint32_t clearOnOutside, renotify;
        std::vector<Event> events;
    };
    // cut = 29 lies inside the 20-high control (y 10 to 29) but on row 3, which spans 28 to 33, so
    // it counts as outside; y = 40 is below the control.
    const int outside = 40, cut = 10 + 3 * kRow + 1;
    const Row rows[] = {
        {"pressSelectsAndDragMovesRowByRow",
         5,
         0,
         0,
         {{rowY(1), 1, 0, kId, 1, 0}, {rowY(1), 1, 1, 0, 1, 0}, {rowY(2), 1, 1, kId, 2, 0}, {rowY(2), 0, 0, 0, 2, 0}}},
        {"renotifyChoosesOnRelease", 5, 0, 1, {{rowY(1), 1, 0, kId, 1, 0}, {rowY(1), 0, 0, kId, 1, 1}}},
        {"aReleaseOnAnotherRowChooses", 5, 0, 0, {{rowY(0), 0, 0, kId, 0, 1}}},
        {"aPartlyVisibleRowIsOutside", 5, 0, 0, {{rowY(0), 1, 0, kId, 0, 0}, {cut, 1, 0, 0, 0, 0}}},
        {"aPartlyVisibleRowClearsWhenAsked", 5, 1, 0, {{rowY(0), 1, 0, kId, 0, 0}, {cut, 1, 0, kId, -1, -1}}},
        {"outsideClearsWhenAsked", 5, 1, 0, {{rowY(0), 1, 0, kId, 0, 0}, {outside, 0, 0, kId, -1, -1}}},
        {"outsideOtherwiseIsNothing", 5, 0, 0, {{rowY(0), 1, 0, kId, 0, 0}, {outside, 1, 0, 0, 0, 0}}},
        {"belowTheLastRowIsOutside", 2, 1, 0, {{rowY(1), 1, 0, kId, 1, 0}, {rowY(2), 1, 0, kId, -1, -1}}},
    };
    for (const Row& row : rows) {
        // Two pixels taller than three rows, so row 3 is partly visible.
        makeList(row.rows, 3 * kRow + 2);
        list.Select(-1);
        list.m_clearOnOutside = row.clearOnOutside;
        list.m_renotify = row.renotify;
        for (size_t i = 0; i < row.events.size(); ++i) {
            const Event& e = row.events[i];
            EXPECT_EQ(list.OnPen(20, e.y, e.down, e.drag), e.answer) << row.name << " event " << i;
            EXPECT_EQ(list.m_selected, e.selected) << row.name << " event " << i;
            // m_action is compared only for handled events, because an unhandled one leaves
            // whatever the previous event wrote.
            if (e.answer != 0) {
                EXPECT_EQ(list.m_action, e.action) << row.name << " event " << i;
            }
        }
    }
}

TEST_F(DialogListCtrlTest, aListNotYetStyledTakesNoTap) {
    place(list, 10, 10, 60, 20);
    list.m_clearOnOutside = 1;
    list.AddRowId(1, "a");
    list.Layout(false);
    // Without SetStyle, Layout gives zero rows a page, and neither a tap nor an outside release
    // with m_clearOnOutside set is taken.
    EXPECT_EQ(list.m_rowsPerPage, 0u);
    EXPECT_EQ(list.OnPen(20, 12, 1, 0), 0u);
    EXPECT_EQ(list.OnPen(100, 100, 0, 0), 0u);
    list.Select(0);
    EXPECT_EQ(list.m_top, 0);
}

TEST_F(DialogListCtrlTest, autoSizeShowsEightRowsOfNineAndPagesTheRest) {
    makeList(9);
    list.m_rows[4].text.Assign("widest row");
    // The width is the widest row, the ten characters of "widest row", plus 1 and 10 more, i.e. 10
    // * 5 + 11 = 61; eight of the nine rows fit, and the height is eight rows.
    list.AutoSize(200);
    EXPECT_EQ(list.m_w, 10 * kBlockAdvance + 1 + 10);
    EXPECT_EQ(list.m_rowsPerPage, 8u);
    EXPECT_EQ(list.m_h, 8 * kRow);
    EXPECT_EQ(list.m_selected, 0);
    // Paging moves the top and the selection together by a page; a second PageDown stays on the
    // last page, whose top row is 8.
    list.PageDown();
    EXPECT_EQ(list.m_top, 8);
    EXPECT_EQ(list.m_selected, 8);
    list.PageDown();
    EXPECT_EQ(list.m_top, 8) << "no page past the last";
    list.PageUp();
    list.PageUp();
    EXPECT_EQ(list.m_top, 0) << "no page before the first";
    EXPECT_EQ(list.m_selected, 0);
}

TEST_F(DialogListCtrlTest, selectingFindsRowsAndTheQueriesAnswerNothingWithoutASelection) {
    makeList(5);
    // Selecting by id also moves the page, so row 3 of 5 puts row 3 on top.
    list.SelectById(103);
    EXPECT_EQ(list.m_selected, 3);
    EXPECT_EQ(list.m_top, 3);
    EXPECT_EQ(list.GetSelectedId(), 103u);
    EXPECT_STREQ(list.GetSelectedText(), "r3");
    EXPECT_STREQ(list.GetSelectedKey(), "k3");
    list.SelectByText("r1");
    EXPECT_EQ(list.m_selected, 1);
    // An unknown id falls back to row 0, and an index past the end is clamped to the last row.
    list.SelectById(999);
    EXPECT_EQ(list.m_selected, 0) << "no such id selects the first row";
    list.Select(17);
    EXPECT_EQ(list.m_selected, 4) << "past the end selects the last";
    // With no selection the queries answer 0 and empty strings.
    list.Select(-1);
    EXPECT_EQ(list.GetSelectedId(), 0u);
    EXPECT_STREQ(list.GetSelectedText(), "");
    EXPECT_STREQ(list.GetSelectedKey(), "");

    list.m_rows[2].value = 0x1203;
    // SetRow replaces only the texts that are not null and clears the value's low byte: 0x1203
    // becomes 0x1200.
    list.SetRow(2, "key", nullptr, "side");
    list.SetRow(7, "x", "x", "x");
    EXPECT_STREQ(list.Row(2).key.Text(), "key");
    EXPECT_STREQ(list.Row(2).text.Text(), "r2");
    EXPECT_EQ(list.Row(2).value, 0x1200u);

    list.Select(4);
    // ClearRows also drops the selection, and Select cannot pick a row that no longer exists.
    list.ClearRows();
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.GetSelectedId(), 0u);
    list.Select(3);
    EXPECT_EQ(list.m_selected, -1);
    makeList(0).SelectById(1);
    EXPECT_EQ(list.m_selected, -1);
}

TEST_F(DialogListCtrlTest, layoutKeepsAValidSelectionOnlyWhenAsked) {
    makeList(5);
    list.Select(3);
    // Layout(true) keeps a selection that is in range, Layout(false) resets it to row 0, and an
    // out-of-range selection such as 9 is reset even with true.
    list.Layout(true);
    EXPECT_EQ(list.m_selected, 3);
    list.Layout(false);
    EXPECT_EQ(list.m_selected, 0);
    list.m_selected = 9;
    list.Layout(true);
    EXPECT_EQ(list.m_selected, 0);
}

// Rows at y 10, 16, 22; the text from x + 1.
TEST_F(DialogListCtrlTest, theSelectedRowIsFilledAcrossTheWidthInSwappedOrHighlightColours) {
    makeList(5);
    list.m_frameOn = 0;
    list.Select(1);
    list.Draw();
    // Without a frame, the ground covers three rows of 6, that is 60 x 18. The selected row swaps
    // colours: an ink fill from x = 10 with paper text from x + 1.
    EXPECT_EQ(boundsOf(ColourWord565(kPaper)), "10,10 60x18") << "the ground, and the selected row's text";
    EXPECT_EQ(at(10, 16), ColourWord565(kInk)) << "the selected row in the text colour";
    EXPECT_EQ(at(11, 16), ColourWord565(kPaper)) << "its text in the ground colour";
    EXPECT_EQ(at(11, 10), ColourWord565(kInk)) << "another row's text";

    // After SetHighlight the selected row uses fixed fill and text colours; the 9 x 6 text bounds
    // cover "r1" starting at x + 1.
    list.SetHighlight();
    list.Draw();
    EXPECT_EQ(boundsOf(ColourWord565(0x062A86)), "10,16 60x6");
    EXPECT_EQ(boundsOf(ColourWord565(kHighlightYellow)), "11,16 9x6");
}

TEST_F(DialogListCtrlTest, theRightColumnShowsSideTextsOrThePictureTheValueBytePicks) {
    makeList(3);
    list.m_frameOn = 0;
    list.Select(-1);
    list.m_rows[0].side.Assign("s");
    list.SetSideText(20);
    list.Draw();
    // The side column starts at x + w - 20 = 10 + 60 - 20 = 50.
    EXPECT_EQ(at(50, 10), ColourWord565(kInk)) << "the side text at x + w - 20";
    EXPECT_EQ(at(46, 10), ColourWord565(kPaper)) << "the row text stops before the column";

    // A 2 x 2 picture of a single colour is built as record bytes and bound, then placed at index
    // 1 of the side table.
    const std::vector<uint8_t> green = PictureRecord(0, 2, 2, {0, 0, 0, 0}, {0x07E0});
    SPictureEntry picture;
    picture.record = std::make_unique<SPdbRecord>();
    picture.record->bytes = green;
    SReadError error;
    ASSERT_TRUE(picture.Bind(picture.record->bytes, 0, error)) << error.Message();
    const SPictureEntry* table[] = {nullptr, &picture};
    // The table is indexed by the value's low byte: 0x301 picks entry 1, which draws at row 1's y
    // of 16; row 0's entry is null and row 2's byte 7 lies past the two entries.
    list.m_rows[1].value = 0x301;
    list.m_rows[2].value = 7;
    list.SetSidePictures(table);
    list.Draw();
    EXPECT_EQ(boundsOf(0x07E0), "50,16 2x2") << "only the row whose value byte is in the table";
}

}  // namespace

}  // namespace dialog_list_ctrl_test
