/*
 * A bulleted text button whose height follows its wrapped text. Setup and SetupSimple store the
 * text, command and colours and then measure, which sets the bullet's indent and rewrites m_h.
 * OnKey and OnPen answer m_command only while the control is enabled. Draw paints the bullet and
 * text in the highlight colour while the button is pressed or checked.
 */
#include "ui/widgets/topic_button_ctrl.h"

#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "ui/widgets/push_button.h"

namespace {

// Pixels between the bullet and the text: fewer on the small screens, as a control is set up.
constexpr uint32_t kBulletGap = 4;
constexpr uint32_t kSmallScreenBulletGap = 2;

}  // namespace

STopicButtonCtrl::STopicButtonCtrl() { m_input = SCtrlInput::kKeys | SCtrlInput::kPen; }

void STopicButtonCtrl::Setup(const char* text, uint32_t command, int16_t x, int16_t y, uint16_t w, uint16_t h,
                             uint32_t textColor, uint32_t blendColor, uint16_t hotkey) {
    SetRect(x, y, w, h);
    // SetupSimple clears the hotkey, so the hotkey is stored only after it.
    SetupSimple(text, command, textColor, kHighlight, blendColor);
    m_hotkey = hotkey;
}

void STopicButtonCtrl::SetupSimple(const char* text, uint32_t command, uint32_t textColor, uint32_t highlightColor,
                                   uint32_t blendColor) {
    m_topic.Assign(text);
    m_command = command;
    m_textColor = textColor;
    m_highlightColor = highlightColor;
    m_blendColor = blendColor;
    m_hotkey = 0;
    m_font = 1;
    measure(IsSmallScreen(m_game->ScreenMode()) ? kSmallScreenBulletGap : kBulletGap);
}

void STopicButtonCtrl::SetText(const char* text) {
    m_topic.Assign(text);
    measure(kBulletGap);
}

void STopicButtonCtrl::measure(uint32_t gap) {
    m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    // A bullet glyph 6 pixels wide with a gap of 4 indents the text by 10.
    m_indent = uint32_t(m_text->GlyphWidth(uint8_t(kBullet[0]))) + gap;
    int widest = 0, lines = 0;
    m_text->Measure(m_topic.Text(), int(m_w) - int(m_indent), widest, lines);
    // The height given to Setup is replaced here: 3 lines in a font 9 high make the control 30
    // high.
    m_h = uint16_t(lines * (m_text->LineHeight() + 1));
    SetDirty();
}

uint32_t STopicButtonCtrl::OnKey(uint32_t key) {
    // A hotkey of 0 means none, so no key press matches it.
    return IsEnabled() && m_hotkey != 0 && m_hotkey == key ? m_command : 0;
}

uint32_t STopicButtonCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    // A disabled button ignores the stylus entirely, including presses.
    if (!IsEnabled()) return 0;
    return PushByStylus(*this, x, y, down, drag, false, m_command);
}

void STopicButtonCtrl::Draw() {
    const bool lit = IsEnabled() && (IsPressed() || IsChecked());
    m_text->SelectFont(int(m_font), lit ? m_highlightColor : m_textColor, m_blendColor);
    // The bullet is clipped to the indent plus one column so it cannot run into the text.
    m_text->DrawText(m_x, m_y, m_x + int(m_indent) + 1, m_y + m_h, kBullet, 0);
    m_text->DrawText(m_x + int(m_indent), m_y, m_x + m_w, m_y + m_h, m_topic.Text(), 0);
}
