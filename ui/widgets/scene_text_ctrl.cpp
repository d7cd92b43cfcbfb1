/*
 * Scrolls wrapped story text upward one pixel per step. Start sets the colours, line height and
 * lines, and places the text half a line above the bottom edge. OnTick then raises m_offset by one
 * each interval: the owner first repaints its background, then drawLines paints the lines in view.
 * Once the offset reaches the lines' total height the control holds, and after m_holdFor
 * milliseconds it marks itself finished. ShowWhole jumps to that end and lengthens the hold, and
 * SetPaused stops and restarts the steps.
 */
#include "ui/widgets/scene_text_ctrl.h"

#include "engine/draw/text.h"
#include "game/game_data.h"
#include "platform/clock.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"
#include "ui/widgets/wrapped_lines.h"

namespace {

// The one screen mode whose scenes are told in the large font.
constexpr ScreenMode kLargeTextScreenMode = ScreenMode::kUnpicked2;

// A linear blend: part 0 gives the blend channel and part equal to whole gives the text channel.
int blendChannel(int blend, int text, int32_t part, int32_t whole) { return blend + (text - blend) * part / whole; }

}  // namespace

// The screen turns the page on a tap on the text, so the stylus is wanted as well as the ticks.
SSceneTextCtrl::SSceneTextCtrl() { m_input = SCtrlInput::kTicks | SCtrlInput::kPen; }

void SSceneTextCtrl::selectFont(uint32_t color) const {
    m_text->SelectFont(m_game->ScreenMode() == kLargeTextScreenMode ? 2 : 1, color, m_blendColor);
}

void SSceneTextCtrl::Start(const char* text) {
    m_blendColor = m_game->Interface().textColour;
    m_textColor = kInk;
    m_finished = 0;
    m_holding = 0;
    m_holdStart = 0;
    m_holdFor = kHoldMs;
    m_lines.Clear();
    selectFont(m_textColor);
    // The line height comes from the font just selected, and must be set before SetText, which
    // multiplies the line count by it to get m_total.
    m_lineHeight = m_text->LineHeight() + 1;
    SetText(text);
    // Starting half a line up puts the first line partly in view at once.
    m_offset = m_lineHeight / 2;
    // With 3 lines of height 12 the total is 36, so the hold begins when the offset reaches 36.
    m_total = m_lines.Count() * m_lineHeight;
    m_lastStep = platform::TickCount();
    SetDirty();
}

void SSceneTextCtrl::SetText(const char* text) {
    m_lines.Clear();
    selectFont(m_textColor);
    ForEachWrappedLine(*m_text, text, int(m_w), [this](const char* start, int length) {
        SString line;
        line.AppendN(start, length);
        m_lines.Add(line);
    });
    m_total = m_lines.Count() * m_lineHeight;
}

void SSceneTextCtrl::SetPaused(bool paused) {
    m_running = paused ? 0 : 1;
    // Restarting the step timer keeps the time spent paused from counting toward the next step.
    if (!paused) m_lastStep = platform::TickCount();
}

uint32_t SSceneTextCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    return down && !drag && Contains(x, y) ? m_id : 0;
}

uint32_t SSceneTextCtrl::OnTick(uint32_t) {
    if (!m_running) return 0;
    const uint32_t now = platform::TickCount();
    if (m_holding) {
        // The unsigned subtraction of tick counts still gives the elapsed time when the counter
        // wraps around.
        if (now - m_holdStart >= m_holdFor) m_finished = 1;
        return 0;
    }
    // Reached or passed: an empty text starts beyond its total of 0, and must still hold and end.
    if (m_offset >= m_total) {
        m_holding = 1;
        m_holdStart = now;
        return 0;
    }
    // Ticks come more often than steps. A step is taken only once m_interval milliseconds have
    // passed since the last one.
    if (now - m_lastStep < m_interval) return 0;
    m_lastStep = now;
    // The owner repaints first, since the control never clears its own old lines.
    if (m_owner) {
        m_owner->SetDirty();
        m_owner->Draw();
    }
    ++m_offset;
    drawLines();
    return 0;
}

bool SSceneTextCtrl::ShowWhole() {
    // Only text that fits the rectangle can be shown whole, because all of it must be in view at
    // the final offset.
    if (m_holding || m_offset >= m_total || m_total > int32_t(m_h)) return false;
    const uint32_t stepsLeft = uint32_t(m_total - m_offset);
    m_offset = m_total;
    m_holding = 1;
    m_holdStart = platform::TickCount();
    // With 40 steps left at a 50 ms interval, the hold lasts 2000 + 2000 = 4000 ms.
    m_holdFor = kHoldMs + stepsLeft * m_interval;
    if (m_owner) {
        m_owner->SetDirty();
        m_owner->Draw();
    }
    drawLines();
    return true;
}

uint32_t SSceneTextCtrl::fadedColor(int32_t part) const {
    return MakeColourWord(blendChannel(ColourWordRed(m_blendColor), ColourWordRed(m_textColor), part, m_lineHeight),
                          blendChannel(ColourWordGreen(m_blendColor), ColourWordGreen(m_textColor), part, m_lineHeight),
                          blendChannel(ColourWordBlue(m_blendColor), ColourWordBlue(m_textColor), part, m_lineHeight));
}

void SSceneTextCtrl::drawLines() {
    const int32_t h = m_h;
    // v is how far the bottom of line k has risen above the bottom edge.
    int32_t v = m_offset;
    int32_t k = 0;
    while (v > h) {
        v -= m_lineHeight;
        ++k;
    }
    // Each later line sits one line height lower. The loop stops at the first line whose bottom is
    // at or below the bottom edge.
    for (; v > 0; ++k, v -= m_lineHeight) {
        // Indices past the last line are skipped rather than read.
        if (k >= m_lines.Count()) continue;
        uint32_t color = m_textColor;
        if (v > h - m_lineHeight)
            color = fadedColor(h - v);
        else if (v < m_lineHeight)
            color = fadedColor(v);
        selectFont(color);
        // The text is clipped at the rectangle's bottom, so the line coming in from below is only
        // partly drawn.
        m_text->DrawText(m_x, m_y + h - v, m_x + m_w, m_y + h, m_lines[k].Text(), kTextCentred);
    }
}
