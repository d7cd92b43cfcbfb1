/*
 * Keeps one text with its font, colours and alignment. Each setter marks the control dirty, then
 * Layout measures the wrapped text to find where drawing starts, so Draw only reads m_textX and
 * m_textY. Layout reads the control's rectangle, so it must run again after the rectangle moves.
 * Draw can first paint the text four times in black, offset by one or two pixels, under the
 * coloured text.
 */
#include "ui/widgets/text_ctrl.h"

#include <string>

#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "game/game_data.h"

void STextCtrl::SetText(const char* text) {
    m_words.Assign(text);
    SetDirty();
    Layout();
}

void STextCtrl::SetTextEx(const char* text, uint32_t align, uint32_t font, uint32_t textColor, uint32_t blendColor) {
    m_words.Assign(text);
    m_align = align;
    m_font = font;
    m_textColor = textColor;
    m_blendColor = blendColor;
    SetDirty();
    Layout();
}

void STextCtrl::SetLineCut(const char* text) {
    // The font is selected before measuring so the widths match those Draw will use.
    m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    std::string line = text;
    if (m_text->TextWidth(line.c_str()) > int(m_w)) {
        while (!line.empty() && m_text->TextWidth((line + "...").c_str()) > int(m_w)) line.pop_back();
        line += "...";
    }
    SetText(line.c_str());
}

void STextCtrl::SetBlendColor(uint32_t color) {
    m_blendColor = color;
    SetDirty();
}

void STextCtrl::Layout() {
    m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    int widest = 0, lines = 0;
    m_text->Measure(m_words.Text(), m_w, widest, lines);
    const int tall = lines * (m_text->LineHeight() + 1);
    m_textX = m_x;
    m_textY = m_y;
    if (m_align & STextAlign::kMiddle) {
        // Text taller than the control stays at the top rather than being centred upward.
        if (tall < m_h) m_textY = m_y + (m_h - tall) / 2;
    } else if (m_align & STextAlign::kBottom) {
        m_textY = m_y + m_h - tall;
    }
    // Bottom-aligned text taller than the control would start above it, so it starts at the top
    // and runs off the bottom instead.
    if (m_textY < m_y) m_textY = m_y;
}

void STextCtrl::Draw() {
    m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    // The right edge is measured from the text's start, and the bottom from the control.
    const int right = m_textX + m_w, bottom = m_y + m_h;
    if (m_align & STextAlign::kLeft) {
        // Left-aligned text never has an outline.
        m_text->DrawText(m_textX, m_textY, right, bottom, m_words.Text(), 0);
        return;
    }
    const int flags = m_align & STextAlign::kCentred ? kTextCentred : kTextRight;
    if (m_outline) {
        // The outline is offset two pixels on large screens and one elsewhere.
        const int d = IsLargeScreen(m_game->ScreenMode()) ? 2 : 1;
        // Colour 0 for both text and blend draws the outline. The real colours are selected again
        // before the main text.
        m_text->SelectFont(int(m_font), 0, 0);
        for (auto [dx, dy] : {std::pair{d, 0}, std::pair{-d, 0}, std::pair{0, -d}, std::pair{0, d}})
            m_text->DrawText(m_textX + dx, m_textY + dy, right + dx, bottom + dy, m_words.Text(), flags);
        m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    }
    m_text->DrawText(m_textX, m_textY, right, bottom, m_words.Text(), flags);
}
