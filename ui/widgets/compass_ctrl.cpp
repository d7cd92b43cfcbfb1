/*
 * Draws a compass strip scrolled against the play screen's heading at three degrees a pixel,
 * wrapping at the strip's ends, then blends the two caps over its edges, then draws the overlay's
 * inked column runs as letters that scroll with it. Setup must run first: it records the pictures
 * and measures the strip and the left cap. Every pass reads StripOffset, so strip and letters stay
 * aligned; on small screens both skip the strip's first and last rows.
 */
#include "ui/widgets/compass_ctrl.h"

#include <algorithm>
#include <span>

#include "engine/draw/decoded_picture.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/packages/resource_cache.h"
#include "game/game_data.h"
#include "game/play_screen_view.h"
#include "ui/picture_sets.h"

void SCompassCtrl::Setup(const SPictureEntry* strip, const SPictureEntry* overlay, const SPictureEntry* leftCap,
                         const SPictureEntry* rightCap) {
    m_strip = strip;
    m_overlay = overlay;
    m_leftCap = leftCap;
    m_rightCap = rightCap;
    m_stripW = PictureWidth(strip);
    m_stripH = PictureHeight(strip);
    m_capW = PictureWidth(leftCap);
    m_degreesPerPixel = 3;
    m_offset = 10;
    SetDirty();
}

int32_t SCompassCtrl::StripOffset() const {
    const SPlayScreenView* play = m_game->PlayScreenView();
    const int32_t heading = play ? int32_t(play->PlayerHeading() % 360) : 0;
    // Negated so the strip moves against the turn, then turned into columns and shifted so the
    // heading's column lands mid-control: at heading 90, 3 degrees a pixel, a 60-pixel control and
    // offset 10, 270 / 3 - 30 + 10 = 70.
    const int32_t a = (360 - heading) % 360;
    return a / m_degreesPerPixel - m_w / 2 + m_offset;
}

void SCompassCtrl::drawWrapped(const SPictureEntry& picture, int sourceY, int rows) {
    if (m_stripW <= 0) return;
    // The offset can be negative, as near north with a wide control, and C++ % keeps the sign, so
    // it is brought back into 0 to width - 1.
    int column = StripOffset() % m_stripW;
    if (column < 0) column += m_stripW;
    for (int x = 0; x < m_w;) {
        const int run = std::min<int>(m_w - x, m_stripW - column);
        m_display->BlitOpaqueRect(picture, m_x + x, m_y, column, sourceY, run, rows);
        x += run;
        // Only the first run starts mid-strip; every later run begins at the strip's left column.
        column = 0;
    }
}

void SCompassCtrl::Draw() {
    if (m_strip == nullptr || m_strip->data == nullptr) return;
    // The small screens leave out the strip's top and bottom rows.
    const bool small = IsSmallScreen(m_game->ScreenMode());
    const int sourceY = small ? 1 : 0, rows = small ? m_stripH - 2 : m_stripH;
    drawWrapped(*m_strip, sourceY, rows);
    if (m_leftCap && m_leftCap->data) m_display->BlitBlend(*m_leftCap, m_x, m_y, 0, m_capW, PictureHeight(m_leftCap));
    if (m_rightCap && m_rightCap->data)
        m_display->BlitBlend(*m_rightCap, m_x + m_w - m_capW, m_y, 0, m_capW, PictureHeight(m_rightCap));
    if (m_overlay && m_overlay->data) drawLetters(*m_overlay, sourceY, rows);
}

void SCompassCtrl::drawLetters(const SPictureEntry& overlay, int sourceY, int rows) {
    if (m_stripW <= 0) return;
    // A letter is a run of the overlay's columns with ink in them.
    overlay.decoded.Update(overlay.picture, SColourSource::OwnTable);
    const SDecodedPicture& pixels = overlay.decoded;
    const std::span<const uint16_t> keyed = pixels.Keyed();
    const int width = std::min(pixels.Width(), m_stripW), last = std::min(pixels.Height(), sourceY + rows);
    const auto inked = [&](int column) {
        for (int y = sourceY; y < last; ++y)
            if (keyed[size_t(y) * size_t(pixels.Width()) + size_t(column)] != SPicture::kTransparent) return true;
        return false;
    };
    int offset = StripOffset() % m_stripW;
    if (offset < 0) offset += m_stripW;
    for (int first = 0; first < width; ++first) {
        if (!inked(first)) continue;
        int end = first + 1;
        while (end < width && inked(end)) ++end;
        // Each copy of the letter the wrapping strip brings into the control, drawn only where all
        // of it lies between the caps: cut by the strip's end, a letter read as another one.
        for (int x = (first - offset + m_stripW) % m_stripW; x < m_w; x += m_stripW)
            if (x >= m_capW && x + end - first <= m_w - m_capW)
                m_display->BlitKeyedRect(overlay, m_x + x, m_y, first, sourceY, end - first, rows);
        // Column end holds no ink or is past the width, so the loop's increment may skip it.
        first = end;
    }
}
