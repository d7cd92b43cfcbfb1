// Where the 3-D view lies on the screen, and the display following the screen mode.
#include "game/game_data.h"
#include "game/play_screen_controls.h"
#include "render/render.h"

void SGameData::ComputeViewport() {
    const SLayoutRow row = GetLayoutCtrl(play_controls::kLayout, play_controls::kView).value_or(SLayoutRow{});
    int x = row.x, y = row.y, w = row.width, h = row.height;
    if (IsLargeScreen(m_screenMode)) {
        // The player's view size (0 full, 1 and 2 smaller) draws the view nearer its 380x320
        // smallest, per display orientation.
        const uint32_t sizes[] = {m_settings.viewSize, m_settings.leftViewSize, m_settings.rightViewSize};
        const int orientation = m_services.display ? m_services.display->m_orientation : 0;
        const int v = orientation >= 0 && orientation <= 2 ? int(sizes[orientation]) : 0;
        x += (w - 380) * v / 4;
        y += (h - 320) * v / 4;
        w -= (w - 380) * v / 2;
        h -= (h - 320) * v / 2;
    }
    m_playView.m_viewX = x;
    m_playView.m_viewY = y;
    m_playView.m_viewWidth = w;
    m_playView.m_viewHeight = h;
}

void SGameData::SetDisplayMode(bool keepDisplay) {
    ComputeViewport();
    if (!m_services.display) return;
    m_services.display->SetMode(m_screenMode, keepDisplay);
    m_playView.m_screenWidth = m_services.display->m_width;
    m_playView.m_screenHeight = m_services.display->m_height;
    if (m_services.render) m_services.render->UpdateProjection();
}
