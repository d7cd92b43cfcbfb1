/*
 * A fresh touch inside answers the control's id; a card's printed picture sits 8,5 pixels in on
 * small screens, 10,6 on others.
 */
#include "ui/widgets/card_tap_ctrl.h"

#include "engine/draw/screen_mode.h"
#include "game/game_data.h"

uint32_t SCardTapCtrl::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    return down != 0 && drag == 0 && Contains(x, y) ? m_id : 0;
}

int SCardTapCtrl::OverlayX(int x) const { return x + (IsSmallScreen(m_game->ScreenMode()) ? 8 : 10); }

int SCardTapCtrl::OverlayY(int y) const { return y + (IsSmallScreen(m_game->ScreenMode()) ? 5 : 6); }
