/*
 * Draws a label and its value side by side, the pair centred across the control, the label in one
 * colour and the value in another; setting either text marks the control for a repaint.
 */
#include "ui/widgets/name_text_ctrl.h"

#include "engine/draw/text.h"
#include "ui/colour_word.h"

void SNameTextCtrl::SetDefaults() {
    m_font = 1;
    m_labelColor = kValueYellow;
    m_valueColor = kLightGrey;
    m_blendColor = kInk;
}

void SNameTextCtrl::SetLabel(const char* text) {
    m_label.Assign(text);
    SetDirty();
}

void SNameTextCtrl::SetValue(const char* text) {
    m_value.Assign(text);
    SetDirty();
}

void SNameTextCtrl::Draw() {
    m_text->SelectFont(int(m_font), m_labelColor, m_blendColor);
    int labelW = 0, valueW = 0, lines = 0;
    m_text->Measure(m_label.Text(), m_w, labelW, lines);
    // The value is measured in only the width the label and the gap leave.
    m_text->Measure(m_value.Text(), m_w - labelW - kGap, valueW, lines);
    // Label, gap and value are centred as one run: what width they leave is split evenly on both
    // sides.
    const int left = m_x + (m_w - valueW - labelW - kGap) / 2;
    m_text->DrawText(left, m_y, left + labelW + kGap, m_y + m_h, m_label.Text(), 0);
    m_text->SelectFont(int(m_font), m_valueColor, m_blendColor);
    m_text->DrawText(left + labelW + kGap, m_y, m_x + m_w, m_y + m_h, m_value.Text(), 0);
}
