/*
 * Lays text out in one of three bitmap fonts. BreakLine finds where a line ends at CR, LF or a
 * pixel width, with optional word wrap, and Measure, TextWidth, WrapToString and DrawText each
 * step through a text by calling it and then moving past the break. SelectFont sets the current
 * font and derives three shades from a colour pair, caching them per pair. DrawText copies each
 * line into a fixed buffer and hands it to the display as a text block carrying the current font
 * and shades.
 */
#include "engine/draw/text.h"

#include <algorithm>
#include <cstring>

#include "engine/base/string.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/display.h"
#include "engine/draw/font_glyphs.h"
#include "engine/draw/screen_mode.h"

namespace {

// A CR ends a line and the text goes on after it; an LF ends the line and, in Measure,
// WrapToString and DrawText, ends the text there.
constexpr char kCr = 13;
constexpr char kLf = 10;

// The font record to load and the font's height in pixels.
struct FontChoice {
    uint16_t recordId;
    uint8_t height;
};

// Fonts 0, 1 and 2 of a screen mode: the small modes, the large modes and the rest.
std::array<FontChoice, 3> fontsFor(ScreenMode screenMode) {
    // Font 0 is the same record on every mode, while fonts 1 and 2 step up with the screen, so a
    // large screen's font 1 is the middle screens' font 2.
    if (IsSmallScreen(screenMode)) return {{{3011, 16}, {3010, 15}, {3012, 18}}};
    if (IsLargeScreen(screenMode)) return {{{3011, 16}, {3013, 20}, {3014, 26}}};
    return {{{3011, 16}, {3012, 18}, {3013, 20}}};
}

// One channel of a shade: from c1 towards c2 by fraction / 256, truncated toward zero.
int shadeChannel(uint32_t colour1, uint32_t colour2, int shift, int fraction) {
    // Each channel is one byte of 0xBBGGRR; for example, c1 200, c2 100 and fraction 83 give 200 +
    // (-8300 / 256) = 200 - 32 = 168.
    int c1 = int((colour1 >> shift) & 0xFF), c2 = int((colour2 >> shift) & 0xFF);
    return c1 + (c2 - c1) * fraction / 256;
}

uint16_t shade(uint32_t colour1, uint32_t colour2, int fraction) {
    return MakeColor565(shadeChannel(colour1, colour2, 0, fraction), shadeChannel(colour1, colour2, 8, fraction),
                        shadeChannel(colour1, colour2, 16, fraction));
}

// A null text counts as empty, so callers treat it as having no lines.
int textLength(const char* text) { return text ? int(std::strlen(text)) : 0; }

// Where the next line starts after a line that ended at `end`.
int nextLineStart(const char* text, int end, int length) {
    // A single CR or LF is consumed; otherwise the blanks after a wrapped line are skipped so that
    // the next line does not begin with one.
    if (end < length && (text[end] == kCr || text[end] == kLf)) return end + 1;
    while (end < length && text[end] == ' ') ++end;
    return end;
}

}  // namespace

// Every slot holds a font before InitFonts runs, so m_current is never null, even before any font
// is loaded.
SText::SText() {
    for (auto& font : m_fonts) font = std::make_unique<SFont>();
    m_current = m_fonts[1].get();
}

bool SText::Init(SDisplay* display, ScreenMode screenMode, SPdb* database, SReadError& error) {
    m_display = display;
    // On these modes SelectFont forces size 2 whatever size is asked for.
    m_largeText = DrawsLargestFont(screenMode);
    m_lineGap = 0;
    return InitFonts(screenMode, database, error);
}

bool SText::InitFonts(ScreenMode screenMode, SPdb* database, SReadError& error) {
    bool allRead = true;
    const auto choices = fontsFor(screenMode);
    for (int size = 0; size < 3; ++size) {
        std::array<uint16_t, 256> start, end;
        GlyphColumns(choices[size].recordId, start, end);
        m_fonts[size] = std::make_unique<SFont>();
        m_fonts[size]->Init(choices[size].recordId, database, start, end, choices[size].height);
        // Load comes before && allRead, so the later fonts are still loaded after an earlier one
        // fails.
        allRead = m_fonts[size]->Load(error) && allRead;
    }
    m_current = m_fonts[1].get();
    m_block.font = m_current;
    return allRead;
}

void SText::SelectFont(int size, uint32_t colour1, uint32_t colour2) {
    if (m_largeText) size = 2;
    // The clamp keeps an out-of-range size from indexing past the three fonts.
    m_current = m_fonts[std::clamp(size, 0, 2)].get();
    m_block.font = m_current;
    // The shades are looked up or computed only when the pair changes; m_block receives them
    // either way.
    if (colour1 != m_colour1 || colour2 != m_colour2) {
        m_colour1 = colour1;
        m_colour2 = colour2;
        UpdateColours();
    }
    m_block.shades = m_shades;
}

void SText::UpdateColours() {
    // A linear search of the cache; each new pair adds one entry.
    for (int i = 0; i < m_pairs.Count(); ++i) {
        if (m_pairs[i].colour1 == m_colour1 && m_pairs[i].colour2 == m_colour2) {
            m_shades = m_pairs[i].shades;
            return;
        }
    }
    // The shades lie 0, 83 and 171 of 256 of the way from colour1 to colour2, so the first is
    // colour1 itself.
    m_shades = {shade(m_colour1, m_colour2, 0), shade(m_colour1, m_colour2, 83), shade(m_colour1, m_colour2, 171)};
    m_pairs.Add({m_colour1, m_colour2, m_shades});
}

int SText::BreakLine(const char* text, int start, int maxWidth, int& width, bool wordWrap, bool& lineFeed) const {
    const int length = textLength(text);
    width = 0;
    lineFeed = false;
    // At or past the end, the line is empty: width 0, ending at start.
    if (start >= length) return start;
    int i = start;
    for (; i < length; ++i) {
        // A CR or LF ends the line before itself, and its width is not counted.
        if (text[i] == kCr) return i;
        if (text[i] == kLf) {
            lineFeed = true;
            return i;
        }
        width += charWidth(text, i);
        // Each character counts its glyph width plus one pixel of spacing; the loop stops at the
        // character that reaches maxWidth, and that character's width is already in width.
        if (width >= maxWidth) break;
    }
    // The whole rest of the text fitted.
    if (i == length) return length;
    if (!wordWrap) return i;
    // Back from the character that filled the line to the last blank, which ends the line and is
    // not counted. A number stays on the line of the word before it ("Weight: 3.0"), so a blank
    // before a number ends the line only where the line has no other.
    int blankBeforeNumber = -1, widthBeforeNumber = 0;
    // Each step removes the width of the character at back, so when a blank is found, width covers
    // start to back - 1, the line without the blank. For "Item Weight: 3.0" filling at '0', the
    // blank before '3' is kept as a fallback and the blank before "Weight" ends the line, so
    // "Weight: 3.0" moves down whole.
    for (int back = i; back > start && i != start; --back) {
        width -= charWidth(text, back);
        if (text[back] != ' ') continue;
        // back + 1 is at most i, which is below length, so the look-ahead stays inside the text.
        if (!IsNumberCharacter(text[back + 1])) return back;
        if (blankBeforeNumber < 0) {
            blankBeforeNumber = back;
            widthBeforeNumber = width;
        }
    }
    // The only blanks stand before numbers, so the first one found from the end is used.
    if (blankBeforeNumber >= 0) {
        width = widthBeforeNumber;
        return blankBeforeNumber;
    }
    // A line without a blank takes the rest of the text, and its width is the rest's width, so that
    // aligning it stays right.
    width = 0;
    // This path stops at no break, so the width counts every character from start to the end of
    // the text.
    for (int k = start; k < length; ++k) width += charWidth(text, k);
    return length;
}

void SText::Measure(const char* text, int maxWidth, int& widest, int& lines) const {
    widest = lines = 0;
    const int length = textLength(text);
    // Empty text or a zero width leaves widest and lines at 0.
    if (length == 0 || maxWidth == 0) return;
    for (int position = 0; position < length;) {
        int width = 0;
        bool lineFeed = false;
        int end = BreakLine(text, position, maxWidth, width, true, lineFeed);
        if (width != 0) {
            // A line wider than the stored widest sets widest to its width plus one.
            if (width > widest) widest = width + 1;
            ++lines;
            // An LF ends the measured text after its line.
            if (lineFeed) return;
        }
        if (end < length && (text[end] == kCr || text[end] == kLf)) {
            // A line with no width that ends at CR or LF, as between two CRs, is still counted.
            if (width == 0) ++lines;
            position = end + 1;
        } else {
            position = nextLineStart(text, end, length);
        }
    }
}

int SText::TextWidth(const char* text) const {
    int width = 0;
    bool lineFeed = false;
    // With no word wrap and a 1000-pixel limit, this is the width of the first line up to a CR or
    // LF.
    BreakLine(text, 0, 1000, width, false, lineFeed);
    return width;
}

void SText::WrapToString(const char* text, int width, SString& out) const {
    // out is emptied first, so it stays empty for empty text or a zero width.
    out.Assign("");
    const int length = textLength(text);
    if (length == 0 || width == 0) return;
    for (int position = 0; position < length;) {
        int lineWidth = 0;
        bool lineFeed = false;
        int end = BreakLine(text, position, width, lineWidth, true, lineFeed);
        if (end < length && text[end] == kCr) {
            out.AppendN(text + position, end - position);
            out.AppendChar(kCr);
            position = end + 1;
        } else if (end < length && text[end] == kLf) {
            // An LF ends the output: its line is kept, followed by a CR, and the rest of the text
            // is dropped.
            out.AppendN(text + position, end - position);
            out.AppendChar(kCr);
            return;
        } else {
            if (end > position) {
                out.AppendN(text + position, end - position);
                out.AppendChar(kCr);
            }
            // The blanks after the break are skipped below, as they are after a CR, so no output
            // line begins with one.
            position = end;
        }
        while (position < length && text[position] == ' ') ++position;
    }
}

int SText::DrawText(int left, int top, int right, int bottom, const char* text, int flags) {
    const int length = textLength(text);
    // Empty or null text still reports one line.
    if (length == 0) return 1;
    const int width = right - left;
    int y = top;
    int count = 1;
    for (int position = 0;;) {
        int lineWidth = 0;
        bool lineFeed = false;
        // kTextOneLine turns word wrap off, and the break below stops after the first line.
        int end = BreakLine(text, position, width, lineWidth, !(flags & kTextOneLine), lineFeed);
        int x = left;
        if (flags & kTextCentred)
            x = width > lineWidth ? left + (width - lineWidth) / 2 : left;
        else if (flags & kTextRight)
            x = left + width - lineWidth;

        // An over-long line is cut to what the line buffer holds.
        const int copied = std::min(end - position, kLineBufferSize - 1);
        // m_line always ends in a terminator, even when the line is cut.
        std::memcpy(m_line, text + position, size_t(copied));
        m_line[copied] = '\0';
        m_block.font = m_current;
        m_block.shades = m_shades;
        m_block.x = uint16_t(x);
        m_block.y = uint16_t(y);
        m_block.text = m_line;
        // Without a display the lines are still laid out and counted.
        if (m_display) m_display->DrawTextBlock(m_block);

        if (end >= length || (flags & kTextOneLine)) break;
        ++count;
        position = nextLineStart(text, end, length);
        if (lineFeed) break;
        // Each line moves down by the current font's height plus m_lineGap.
        y += m_current->m_height + m_lineGap;
        // Drawing stops once the next line would end more than 3 pixels past bottom; with height
        // 16 and bottom 100, a line at y 82 ends at 98 and is drawn, while one at 88 ends at 104
        // and stops.
        if (m_current->m_height + y > bottom + 3) break;
        if (position >= length) break;
    }
    return count;
}
