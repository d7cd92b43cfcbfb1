/*
 * Gives every widget its default behaviour. A control binds to a dialog and to that dialog's game
 * services, answers each event with 0 and draws nothing until a widget overrides these. It also
 * keeps its rectangle and state bits.
 */
#include "ui/ctrl.h"

#include "game/game_data.h"
#include "ui/dialog.h"

void SCtrl::Attach(SDialog* dialog) {
    m_owner = dialog;
    // A null dialog leaves the control with no game, display or text service.
    m_game = dialog ? dialog->m_game : nullptr;
    m_display = m_game ? m_game->Services().display.get() : nullptr;
    m_text = m_game ? m_game->Services().text.get() : nullptr;
}

uint32_t SCtrl::OnKey(uint32_t) { return 0; }

uint32_t SCtrl::OnPen(int32_t, int32_t, uint32_t, uint32_t) { return 0; }

uint32_t SCtrl::OnTick(uint32_t) { return 0; }

void SCtrl::Draw() {}

void SCtrl::SetFromTemplate(const std::optional<SLayoutRow>& row) {
    if (!row) {
        m_flags = 0;
        return;
    }
    // Layout rows are relative to the owner, so a row at 10,20 in a dialog at 100,50 places the
    // control at 110,70. Without an owner the row is taken as screen coordinates.
    const int32_t originX = m_owner ? m_owner->m_x : 0;
    const int32_t originY = m_owner ? m_owner->m_y : 0;
    SetRect(int16_t(row->x + originX), int16_t(row->y + originY), row->width, row->height);
    m_id = row->id;
    m_flags = SCtrlFlags::kPlaced;
}

void SCtrl::SetPos(int16_t x, int16_t y) {
    m_x = x;
    m_y = y;
}

void SCtrl::SetRect(int16_t x, int16_t y, uint16_t w, uint16_t h) {
    SetPos(x, y);
    m_w = w;
    m_h = h;
}

void SCtrl::SetVisible(bool on) {
    if (on) {
        m_flags |= SCtrlFlags::kVisible | SCtrlFlags::kDirty;
        return;
    }
    m_flags &= uint16_t(~SCtrlFlags::kVisible);
    if (m_owner) m_owner->SetDirty();
}

void SCtrl::setRedrawn(uint16_t bit, bool on) {
    m_flags = uint16_t(on ? m_flags | bit : m_flags & ~bit);
    SetDirty();
}
