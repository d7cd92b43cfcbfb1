/*
 * Draws a two-colour bar. SetMaximum restarts the count, each Step adds one up to the maximum, and
 * Draw fills the share done in one colour and the rest in the other.
 */
#include "ui/widgets/progress_ctrl.h"

#include <algorithm>

#include "engine/draw/display.h"
#include "ui/colour_word.h"

void SProgressCtrl::Reset() {
    m_fillColor = kValueYellow;
    m_emptyColor = 0;
    m_maximum = 1;
    m_current = 0;
}

void SProgressCtrl::SetMaximum(int32_t maximum) {
    m_maximum = maximum;
    m_current = 0;
    SetDirty();
}

void SProgressCtrl::Step() {
    if (m_current < m_maximum) ++m_current;
    SetDirty();
}

void SProgressCtrl::Draw() {
    // The width is widened to 64 bits before the multiply so a large count cannot overflow. A
    // 100-pixel bar with 3 of 8 done fills 37 pixels.
    const int32_t filled = m_maximum < 1 ? 0 : int32_t(int64_t(m_w) * std::clamp(m_current, 0, m_maximum) / m_maximum);
    m_display->FillRect(m_x, m_y, filled, m_h, ColourWord565(m_fillColor));
    m_display->FillRect(m_x + filled, m_y, m_w - filled, m_h, ColourWord565(m_emptyColor));
}
