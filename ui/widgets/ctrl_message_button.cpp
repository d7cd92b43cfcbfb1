/*
 * A caption button for message boxes: SetupDefault sizes it from its caption and picks the pressed
 * and released bar sets, OnPen hands stylus handling to the shared push-button logic with the
 * stored command, and Draw paints the bar for the current pressed state with the caption centred
 * over it.
 */
#include "ui/widgets/ctrl_message_button.h"

#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/frames.h"
#include "ui/widgets/push_button.h"

namespace {

constexpr uint32_t kCtrlMessageButtonCaptionColor = kInk;
constexpr int kCaptionFont = 1;
constexpr int kMeasureWidth = 100;

}  // namespace

SCtrlMessageButton::SCtrlMessageButton() { m_input = SCtrlInput::kKeys | SCtrlInput::kPen; }

void SCtrlMessageButton::SetupDefault(const char* caption, uint32_t command) {
    SetPos(0, 0);
    m_caption.Assign(caption);
    m_command = command;
    m_barDown = m_game->InterfaceSet<3>(SInterfaceRole::kMessageButtonBarDown);
    m_barUp = m_game->InterfaceSet<3>(SInterfaceRole::kMessageButtonBarUp);
    // Measured in the font the caption is drawn in, whichever font the text layer held before.
    m_text->SelectFont(kCaptionFont, kCtrlMessageButtonCaptionColor, m_game->Interface().textColour);
    int widest = 0, lines = 0;
    m_text->Measure(m_caption.Text(), kMeasureWidth, widest, lines);
    // Room for the bar's ends around the caption: a caption 60 pixels wide gives a button 100
    // wide, or 86 on a small screen.
    m_w = uint16_t(widest + (IsSmallScreen(m_game->ScreenMode()) ? 26 : 40));
    m_h = uint16_t(PictureHeight(m_barDown[0]));
    m_flags = SCtrlFlags::kVisible | SCtrlFlags::kActive;
}

uint32_t SCtrlMessageButton::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    return PushByStylus(*this, x, y, down, drag, false, m_command);
}

void SCtrlMessageButton::Draw() {
    DrawBar(*m_display, (IsPressed() ? m_barDown : m_barUp).data(), true, m_x, m_y, m_w, m_h);
    // The caption shades towards the bar's own colour, cream when released and bronze when pressed.
    m_text->SelectFont(kCaptionFont, kCtrlMessageButtonCaptionColor,
                       IsPressed() ? m_game->Interface().shadeColour : m_game->Interface().textColour);
    // Centres one line vertically in the bar, one pixel low; the text box keeps 8 pixels clear of
    // each end.
    const int top = m_y + (m_h - m_text->LineHeight()) / 2 + 1;
    m_text->DrawText(m_x + 8, top, m_x + m_w - 8, m_y + 24, m_caption.Text(), kTextCentred);
}
