/*
 * Implements the push button. The setup calls choose picture mode or bar mode and set the command,
 * hotkey and caption style. Keys and the pen produce the command only while the button is enabled.
 * Draw picks a picture or a bar from the pressed, enabled and checked states, then draws the
 * caption. SetupPicture and SetupText share setupPictures, which resets keying, the disabled
 * picture and repeat, so screens that set those fields directly must do so after setup.
 */
#include "ui/widgets/button_ctrl.h"

#include "engine/draw/display.h"
#include "engine/draw/text.h"
#include "engine/packages/resource_cache.h"
#include "ui/colour_word.h"
#include "ui/frames.h"
#include "ui/widgets/push_button.h"

namespace {

constexpr uint32_t kButtonCtrlCaptionColor = kLightGrey;
constexpr uint32_t kCaptionColorDown = kWhite;
constexpr uint32_t kCaptionBlend = kDarkGrey;

}  // namespace

// A button takes both keys and the pen.
SButtonCtrl::SButtonCtrl() { m_input = SCtrlInput::kKeys | SCtrlInput::kPen; }

void SButtonCtrl::setupPictures(const SPictureSet& pictures, uint32_t command, uint16_t hotkey) {
    m_pictures = pictures;
    m_pictureMode = 1;
    m_command = command;
    m_hotkey = hotkey;
    // The control takes the first picture's size, replacing any earlier size.
    m_w = uint16_t(PictureWidth(pictures[0]));
    m_h = uint16_t(PictureHeight(pictures[0]));
    m_keyed = 0;
    m_hasDisabledPicture = 0;
    m_repeat = 0;
    SetDirty();
}

void SButtonCtrl::SetupPicture(const SPictureSet& pictures, uint32_t command, uint16_t hotkey) {
    setupPictures(pictures, command, hotkey);
    m_showCaption = 0;
}

void SButtonCtrl::SetupText(const SPictureSet& pictures, const char* caption, uint32_t command, uint16_t hotkey) {
    setupPictures(pictures, command, hotkey);
    m_caption.Assign(caption);
    m_showCaption = 1;
    m_font = 1;
    m_textColor = kButtonCtrlCaptionColor;
    m_blendColor = kCaptionBlend;
    m_textColorDown = kCaptionColorDown;
    m_blendColorDown = kCaptionBlend;
}

void SButtonCtrl::SetupBar(const SBarSet& barDown, const SBarSet& barUp, const char* caption, uint32_t command,
                           uint32_t font, uint32_t textColor, uint32_t blendColor, uint32_t textColorDown,
                           uint32_t blendColorDown, uint16_t hotkey) {
    m_barDown = barDown;
    m_barUp = barUp;
    // Unlike the picture setups, this leaves m_keyed, m_repeat and the size as they were; the bar
    // fills the control's current rectangle.
    m_pictureMode = 0;
    m_caption.Assign(caption);
    m_showCaption = 1;
    m_command = command;
    m_font = font;
    m_textColor = textColor;
    m_blendColor = blendColor;
    m_textColorDown = textColorDown;
    m_blendColorDown = blendColorDown;
    m_hotkey = hotkey;
    SetDirty();
}

void SButtonCtrl::SetCaption(const char* text) {
    m_caption.Assign(text);
    SetDirty();
}

// A hotkey of 0 never fires, even for a key of 0.
uint32_t SButtonCtrl::OnKey(uint32_t key) { return IsEnabled() && m_hotkey != 0 && m_hotkey == key ? m_command : 0; }

uint32_t SButtonCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    if (!IsEnabled()) return 0;
    // m_repeat decides whether the stylus fires on press and drag or only on release.
    return PushByStylus(*this, x, y, down, drag, m_repeat != 0, m_command);
}

void SButtonCtrl::Draw() {
    if (m_pictureMode) {
        const SPictureEntry* picture = m_pictures[0];
        // A disabled button with a disabled picture uses the third picture. Otherwise pressed,
        // disabled or checked use the second, and the rest use the first.
        if (!IsEnabled() && m_hasDisabledPicture)
            picture = m_pictures[2];
        else if (IsPressed() || !IsEnabled() || IsChecked())
            picture = m_pictures[1];
        // A missing picture draws nothing, but the caption below is still drawn.
        if (picture && picture->data) {
            if (m_keyed)
                m_display->BlitKeyed(*picture, m_x, m_y);
            else
                m_display->BlitOpaque(*picture, m_x, m_y);
        }
    } else {
        // The released bar shows only when the button is unpressed, enabled and unchecked; any
        // other state shows the pressed bar.
        const SBarSet& bar = looksReleased() && !IsChecked() ? m_barUp : m_barDown;
        DrawBar(*m_display, bar.data(), m_keyed != 0, m_x, m_y, m_w, m_h);
    }
    if (!m_showCaption) return;
    // A disabled button draws its caption in the pressed colours.
    if (looksReleased())
        m_text->SelectFont(int(m_font), m_textColor, m_blendColor);
    else
        m_text->SelectFont(int(m_font), m_textColorDown, m_blendColorDown);
    // A pressed caption sinks with its button: its box loses two pixels on the left, so the centred
    // text moves one pixel right, and drops one pixel.
    const int shiftX = IsPressed() ? 2 : 0, shiftY = IsPressed() ? 1 : 0;
    // The line is centred vertically, then moved 2 pixels down: height 20 with line height 10 puts
    // the top 7 pixels below m_y.
    const int top = m_y + (m_h - m_text->LineHeight()) / 2 + 2;
    m_text->DrawText(m_x + shiftX, top + shiftY, m_x + m_w, top + m_h, m_caption.Text(), kTextCentred);
}
