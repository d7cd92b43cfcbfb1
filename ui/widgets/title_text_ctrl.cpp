/*
 * Shows a title on the first page and a body split into pages that fit the control. Setup stores
 * the fonts, colours and margins and empties the pages. SetText measures the title to find where
 * the body starts, wraps the body inside the margins and splits its lines into pages, the first
 * page holding fewer lines below the title. Draw paints the background if wanted, the title on
 * page 0 only, then the lines of m_page. Both Setup and SetText reset m_page to 0.
 */
#include "ui/widgets/title_text_ctrl.h"

#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "ui/colour_word.h"

namespace {
constexpr char kTitleTextCtrlCr = 13;
constexpr char kTitleTextCtrlLf = 10;
}  // namespace

void STitleTextCtrl::Setup(uint32_t titleFont, uint32_t titleColor, uint32_t bodyColor, uint32_t bgColor, uint32_t bgOn,
                           uint32_t margin, uint32_t topMargin, uint32_t titleColor2, uint32_t titleColor3) {
    m_titleFont = titleFont;
    m_titleColor = titleColor;
    m_bodyColor = bodyColor;
    m_bgColor = bgColor;
    m_bgOn = bgOn;
    m_margin = margin;
    m_topMargin = topMargin;
    m_titleColor2 = titleColor2;
    m_titleColor3 = titleColor3;
    m_bodyFont = 1;
    m_titleTwoLines = 1;
    m_titleOneLine = 0;
    m_title.Assign("");
    m_pages.clear();
    m_page = 0;
    SetDirty();
}

void STitleTextCtrl::SetText(const char* title, const char* body, uint32_t useColor2, uint32_t useColor3) {
    m_useColor2 = useColor2;
    m_useColor3 = useColor3;
    m_title.Assign(title ? title : "");
    // The margin is taken off both sides.
    const int width = int(m_w) - 2 * int(m_margin);
    const ScreenMode type = m_game->ScreenMode();

    m_text->SelectFont(int(m_titleFont), m_titleColor, m_bgColor);
    int widest = 0, n = 0;
    m_text->Measure(m_title.Text(), width, widest, n);
    // A non-empty title keeps room for two lines except on small screens, so the body starts at
    // the same height whether the title wraps or not. m_titleOneLine then forces exactly one line.
    if (m_titleTwoLines && !m_title.IsEmpty() && n < 2 && !IsSmallScreen(type)) n = 2;
    if (m_titleOneLine) n = 1;
    // Two title lines of height 11 with a top margin of 4 put the body at m_y + 28.
    m_bodyTop = m_y + n * (m_text->LineHeight() + 1) + int32_t(m_topMargin);
    if (IsLargeScreen(type))
        m_bodyTop += 2;
    else if (IsSmallScreen(type) && m_titleTwoLines && n < 2 && !IsNarrowScreen(type))
        m_bodyTop += 4;

    m_pages.clear();
    m_text->SelectFont(int(m_bodyFont), m_bodyColor, m_bgColor);
    const int lineH = m_text->LineHeight() + 1;
    // The number of body lines that fit between the body's top and the control's bottom; it is
    // zero or negative when the title fills the control.
    const int firstPageLines = (m_y + int(m_h) - m_bodyTop) / lineH;
    // A control lower than one line still shows a line a page.
    const int laterPageLines = std::max(1, int(m_h) / lineH);

    SString text(body);
    // Line feeds become carriage returns, so every break in the body is the one character the page
    // split looks for.
    for (int i = 0; i < text.Length(); ++i)
        if (text.At(i) == kTitleTextCtrlLf) text.SetAt(i, kTitleTextCtrlCr);
    SString wrapped;
    m_text->WrapToString(text.Text(), width, wrapped);

    // A title that leaves no room below it leaves page 0 without body lines.
    if (firstPageLines <= 0 && !wrapped.IsEmpty()) m_pages.emplace_back("");
    SString page;
    int linesOnPage = 0;
    const char* lines = wrapped.Text();
    // Blank lines after the last word would only page on to a page with nothing on it.
    int end = wrapped.Length();
    while (end > 0 && lines[end - 1] == kTitleTextCtrlCr && (end == 1 || lines[end - 2] == kTitleTextCtrlCr)) --end;
    for (int start = 0, i = 0; i < end; ++i) {
        if (lines[i] != kTitleTextCtrlCr) continue;
        // Each carriage return closes a line, which goes onto the current page together with its
        // return.
        page.AppendN(lines + start, i - start);
        page.AppendChar(kTitleTextCtrlCr);
        start = i + 1;
        // Until the first page is pushed the first page's smaller capacity applies, and every
        // later page uses laterPageLines.
        const int capacity = m_pages.empty() ? firstPageLines : laterPageLines;
        if (++linesOnPage >= capacity) {
            m_pages.push_back(page);
            page.Assign("");
            linesOnPage = 0;
        }
    }
    // The last partly filled page is kept. An empty body still gives one page, so page 0 exists
    // for the title.
    if (!page.IsEmpty() || m_pages.empty()) m_pages.push_back(page);
    m_page = 0;
    SetDirty();
}

uint32_t STitleTextCtrl::titleColour() const {
    if (m_useColor3) return m_titleColor3;
    if (m_useColor2) return m_titleColor2;
    return m_titleColor;
}

void STitleTextCtrl::Draw() {
    if (!IsShown()) return;
    if (m_bgOn) m_display->FillRect(m_x, m_y, m_w, m_h, ColourWord565(m_bgColor));
    // The right edge is one pixel past the inner margin.
    const int left = m_x + int(m_margin), right = m_x + int(m_w) - int(m_margin) + 1, bottom = m_y + m_h;
    if (m_page == 0) {
        m_text->SelectFont(int(m_titleFont), titleColour(), m_bgColor);
        m_text->DrawText(left, m_y + int(m_topMargin), right, bottom, m_title.Text(),
                         m_titleOneLine ? kTextOneLine : 0);
    }
    // A page index past the last page draws the title, if any, but no body.
    if (m_page >= m_pages.size()) return;
    m_text->SelectFont(int(m_bodyFont), m_bodyColor, m_bgColor);
    const int top = m_page == 0 ? m_bodyTop : m_y + int(m_topMargin);
    m_text->DrawText(left, top, right, bottom, m_pages[m_page].Text(), 0);
}
