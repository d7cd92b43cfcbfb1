#include "ui/dialogs/dialog_message.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/files/key_actions.h"
#include "engine/files/settings.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialogs/message_panel.h"
#include "ui/widgets/dialog_text_ctrl.h"

namespace {

constexpr const char* kCaptions[SDialogMessage::kButtonCount] = {"Ok",   "Cancel", "Yes",  "No",     "Continue",
                                                                 "Left", "Right",  "Open", "Disarm", "Pick"};

constexpr uint32_t kUse = kActionUse;
constexpr uint32_t kRefuse = kActionRefuse;

// The hint's ink on the light panel, shaded towards the panel; dark red once lit. Red in the
// lowest byte.
constexpr uint32_t kPanelTan = 0x90C8E8;
constexpr uint32_t kHintLit = 0x1818B0;

bool isMoveKey(uint32_t key) {
    return key == kActionForward || key == kActionBack || key == kActionTurnLeft || key == kActionTurnRight ||
           key == kActionStrafeLeft || key == kActionStrafeRight;
}

constexpr uint32_t kChoose[] = {SDialogMessage::kOk, SDialogMessage::kYes, SDialogMessage::kContinue};

// A move key puts a box away only once it has stood this long (about half a second): a player
// walking into the cellar's stairs kept pressing forward and lost "The quest has been solved."
// unread in the frame it opened.
constexpr uint32_t kReadingFrames = 12;

bool isButtonBit(uint32_t bit) { return std::has_single_bit(bit) && bit < (1u << SDialogMessage::kButtonCount); }

// The most lines a page shows: 6 on the narrow screens, 8 on the other small ones, 10 on
// the large ones.
int lineLimit(ScreenMode screenType) {
    if (IsNarrowScreen(screenType)) return 6;
    return IsSmallScreen(screenType) ? 8 : 10;
}

}  // namespace

void SDialogMessage::Init(SGameData* game) {
    SDialog::Init(game);
    // The panel is the box's background.
    NoBackground();
    for (SCtrlMessageButton& b : m_buttons) b.Attach(this);
    m_ring.Attach(this);
    // One row of buttons: Up and Down go along it as Left and Right do.
    m_ring.m_rowsInReadingOrder = true;
}

SCtrlMessageButton& SDialogMessage::button(uint32_t bit) { return m_buttons[std::countr_zero(bit)]; }

bool SDialogMessage::showing(uint32_t bit) const {
    const SCtrl* wanted = &m_buttons[std::countr_zero(bit)];
    for (int i = 0; i < m_ctrls.Count(); ++i)
        if (m_ctrls[i] == wanted) return true;
    return false;
}

void SDialogMessage::SetButtons(uint32_t bit) {
    // The index checked where it is used, which the compiler's bounds check can follow.
    const int index = std::countr_zero(bit);
    if (!isButtonBit(bit) || index >= kButtonCount) return;
    SCtrlMessageButton& b = m_buttons[index];
    b.SetupDefault(kCaptions[index], bit);
    AddCtrl(&b);
}

void SDialogMessage::addSetButtons() {
    for (int i = 0; i < kButtonCount; ++i)
        if (m_buttonSet & (1u << i)) SetButtons(1u << i);
}

int SDialogMessage::buttonsWidth() const {
    const int gap = MessageButtonGap(m_game->ScreenMode());
    int width = 0;
    for (int i = 0; i < m_ctrls.Count(); ++i) width += m_ctrls[i]->m_w + (i > 0 ? gap : 0);
    return width;
}

void SDialogMessage::placeButtons() {
    const int gap = MessageButtonGap(m_game->ScreenMode());
    int cursor = (m_w - buttonsWidth()) / 2;
    for (int i = 0; i < m_ctrls.Count(); ++i) {
        SCtrl& b = *m_ctrls[i];
        b.SetPos(int16_t(m_x + cursor), int16_t(m_y + m_buttonsTop));
        cursor += b.m_w + gap;
    }
    lightDefault();
}

void SDialogMessage::lightDefault() {
    for (uint32_t bit : kChoose)
        if (showing(bit)) return m_ring.FocusOn(button(bit));
    if (m_ctrls.Count() > 0) m_ring.FocusOn(*m_ctrls[0]);
}

void SDialogMessage::Show(SDialogTextCtrl* textCtrl, uint32_t buttonSet, bool centreOnScreen) {
    m_textCtrl = textCtrl;
    m_buttonSet = buttonSet & 0xFFFF;
    m_paging = false;
    m_strayKey = false;
    ClearCtrls();
    addSetButtons();

    const ScreenMode type = m_game->ScreenMode();
    const bool small = IsSmallScreen(type), wide = IsLargeScreen(type);
    const SViewDescriptor& view = m_game->PlayView();
    const int rowWidth = buttonsWidth();
    int textWidth = 0;
    const int lines = std::min(textCtrl->MeasurePending(view.m_viewWidth * 4 / 5, textWidth), lineLimit(type));

    const int inset = small ? 40 : 48;
    m_w = std::max((wide ? 20 : 0) + inset + std::max(textWidth, rowWidth + (small ? 10 : 30)), 180);
    // The key hint in the foot reads inside the frame: on a narrow screen "Return: Yes   Escape:
    // No" was wider than the box and ran over the frame's sides.
    if (m_text != nullptr) {
        m_text->SelectFont(0, kDarkGrey, kPanelTan);
        m_w = std::min(std::max(m_w, m_text->TextWidth(keyHint().c_str()) + inset / 2), view.m_screenWidth);
    }
    // A box over the 3-D view stays within it: beside a view narrower than the screen (800x600)
    // the side panel's buttons stay in sight.
    if (!centreOnScreen) m_w = std::min(m_w, int(view.m_viewWidth));
    const int margin = small ? 34 : wide ? 50 : 41;
    const int lineHeight = int(textCtrl->m_fontHeight) + 1;
    const bool hasButtons = m_buttonSet != 0;
    m_h = (lines + (hasButtons ? 1 : 0)) * lineHeight + 2 * margin + 5;
    int textTop = margin;
    const int minimum = small ? 100 : 154;
    if (m_h < minimum) {
        textTop += (minimum - m_h) / (hasButtons ? 4 : 2) + (lines == 1 ? 10 : 0);
        m_h = minimum;
    }
    // The margins take a line more than a box without buttons has to spare: at least the lines
    // counted must fit, or a short box would show no text at all.
    const int textHeight = std::max(m_h - 2 * (margin + 10), lines * lineHeight);

    if (centreOnScreen) {
        SetPos((view.m_screenWidth - m_w) / 2, (view.m_screenHeight - m_h) / 2);
        const SGameScreen* menu = m_game->Screen(kMainMenuScreen);
        if (type == ScreenMode::k640x240 && menu != nullptr && m_game->CurrentScreen() == menu)
            m_x += view.m_screenWidth / 4;
    } else {
        CenterInView();
    }
    // The row sits below the text; after a Continue page the buttons come back to the same place.
    m_buttonsTop = textHeight + (small ? 4 : 0) + margin;
    placeButtons();
    textCtrl->SetRect(int16_t(m_x + (small ? 20 : 24)), int16_t(m_y + textTop), uint16_t(m_w - inset),
                      uint16_t(textHeight));
    textCtrl->m_instant = 1;
    ResetPenGate();
}

void SDialogMessage::drawPanelAndText() {
    DrawMessagePanel(*this);
    if (m_textCtrl) m_textCtrl->Draw();
    drawKeyHint();
}

std::string SDialogMessage::keyHint() const {
    if (m_display == nullptr) return "";
    const SDisplay& display = *m_display;
    const uint32_t orientation =
        display.m_orientation >= 0 && display.m_orientation <= 2 ? uint32_t(display.m_orientation) : 0;
    const std::string use = UseKeyName(m_game->Settings(), IsKeyboardScreen(m_game->ScreenMode()), orientation);
    if (m_ctrls.Count() == 0) return "Any key: close";
    std::string hint;
    const char* yes = showing(kContinue) ? "Continue" : showing(kYes) ? "Yes" : showing(kOk) ? "Ok" : nullptr;
    const char* no = showing(kCancel) ? "Cancel" : showing(kNo) ? "No" : nullptr;
    if (yes != nullptr && !use.empty()) hint = use + ": " + yes;
    if (no != nullptr) hint += (hint.empty() ? "" : "   ") + std::string("Escape: ") + no;
    return hint;
}

void SDialogMessage::drawKeyHint() {
    if (m_text == nullptr) return;
    const std::string hint = keyHint();
    if (hint.empty()) return;
    // In the panel's foot, under the buttons; lit after a key that answered nothing.
    m_text->SelectFont(0, m_strayKey ? kHintLit : kDarkGrey, kPanelTan);
    const int lineH = m_text->LineHeight();
    const int bottom = m_y + m_h - (IsSmallScreen(m_game->ScreenMode()) ? 10 : 16);
    m_text->DrawText(m_x, bottom - lineH, m_x + m_w, bottom, hint.c_str(), kTextCentred);
}

void SDialogMessage::Draw() {
    drawPanelAndText();
    if (m_textCtrl && m_textCtrl->HasPending()) {
        if (!m_paging) {
            ClearCtrls();
            SetButtons(kContinue);
            m_paging = true;
            placeButtons();
            drawPanelAndText();
        }
    } else if (m_paging) {
        RemoveCtrl(&button(kContinue));
        m_paging = false;
        addSetButtons();
        placeButtons();
        drawPanelAndText();
    }
    // Every control over the panel, and the ring over them.
    SetDirty();
    DrawSelf();
    if (m_ctrls.Count() > 0) m_ring.Draw();
}

void SDialogMessage::playClick(bool first) {
    if (m_game->Services().sound)
        m_game->Services().sound->Play(first ? m_game->Interface().sound1 : m_game->Interface().sound2, 10);
}

uint32_t SDialogMessage::OnCommand(uint32_t id) {
    if (id == kContinue) {
        playClick(true);
        if (m_textCtrl) m_textCtrl->m_shownThisRun = 0;
        Draw();
        return 0;
    }
    playClick(false);
    if (m_parent) return m_parent->OnCommand(id);
    return id != 0 ? id : 1;
}

uint32_t SDialogMessage::OnKey(uint32_t key) {
    // The key that opened the box must not also close it.
    if (IsOpenFrame()) return 0;
    if (m_ctrls.Count() == 0) return OnCommand(0);
    static constexpr uint32_t kDecline[] = {kCancel, kNo};
    // The attack key (Return on the keyboard screens, the desktop's key to go on) puts away a box
    // that only tells something; where there is a choice, only the use key says yes.
    const bool onlyTells = !showing(kYes) && !showing(kNo) && !showing(kCancel);
    if (key == kUse && m_ring.Command() != 0) return OnCommand(m_ring.Command());
    if (!onlyTells && m_ring.Move(key)) {
        Draw();
        return 0;
    }
    const bool walksOn = isMoveKey(key) && onlyTells && !m_paging && FramesOpen() >= kReadingFrames;
    if (key == kUse || (key == kActionAttack && onlyTells) || walksOn) {
        for (uint32_t bit : kChoose)
            if (showing(bit)) return OnCommand(bit);
    } else if (key == kRefuse) {
        for (uint32_t bit : kDecline)
            if (showing(bit)) return OnCommand(bit);
        // A box that only tells something has nothing to refuse: Escape puts it away as Ok does.
        if (showing(kOk)) return OnCommand(kOk);
    }
    // Nothing answered: the hint lights up to say the key arrived, and which keys answer.
    if (!m_strayKey) {
        m_strayKey = true;
        Draw();
    }
    return 0;
}

uint32_t SDialogMessage::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    if (m_ctrls.Count() > 0) return SDialog::OnPen(x, y, down, drag);
    if (PenBlocked(down, drag)) return 0;
    const bool release = down == 0 && drag == 0;
    const bool inside = x >= m_x && x < m_x + m_w && y >= m_y && y < m_y + m_h;
    return release && inside ? OnCommand(0) : 0;
}
