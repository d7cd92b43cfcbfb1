#include "tools/sampledata/play_screen_layout.h"

#include <algorithm>
#include <vector>

#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "game/play_screen_controls.h"
#include "tools/sampledata/font_strips.h"
#include "tools/sampledata/interface_art.h"

namespace {

struct Rect {
    int x, y, w, h;
};

SLayoutRow row(uint16_t id, const Rect& r) { return {id, uint16_t(r.x), uint16_t(r.y), uint16_t(r.w), uint16_t(r.h)}; }

// The band is cut into a grid of cells, columns across and rows down; a control takes a block of
// cells, inset by a pixel so that neighbours do not touch.
class BandGrid {
public:
    BandGrid(const Rect& band, int columns, int rows) : m_band(band), m_columns(columns), m_rows(rows) {}
    Rect Cells(int column, int row, int columns, int rows) const {
        const int x0 = m_band.x + m_band.w * column / m_columns,
                  x1 = m_band.x + m_band.w * (column + columns) / m_columns;
        const int y0 = m_band.y + m_band.h * row / m_rows, y1 = m_band.y + m_band.h * (row + rows) / m_rows;
        return {x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2};
    }

private:
    Rect m_band;
    int m_columns, m_rows;
};

// A text button (an action or a move): as high as the text buttons' bar (a taller one would show a
// second bar under the first), centred in its cells.
SLayoutRow textButton(uint16_t id, const Rect& cells, int barHeight) {
    const int h = std::min(barHeight, cells.h + 2);
    return row(id, {cells.x, cells.y + (cells.h - h) / 2, cells.w, h});
}

// The portrait in its cells. The portraits are 50 pixels square, and a control narrower than that
// shows one shrunk to 40: it then stands as that square, centred down its cells, where the taller
// control left a black box under the face (240x320).
Rect portraitIn(const Rect& cells) {
    constexpr int kPortraitSide = 50, kShrunkSide = 40;
    if (cells.w >= kPortraitSide || cells.h < kShrunkSide) return cells;
    const int x = cells.x + cells.w / 2 - kShrunkSide / 2;
    return {x, cells.y + (cells.h - kShrunkSide) / 2, kShrunkSide, kShrunkSide};
}

// The six movement buttons: turn left, forward, turn right over strafe left, back, strafe right.
void addMovement(std::vector<SLayoutRow>& rows, const BandGrid& grid, int column, int row, int perButton, int bar) {
    for (int i = 0; i < 6; ++i)
        rows.push_back(textButton(uint16_t(play_controls::kTurnLeft + i),
                                  grid.Cells(column + (i % 3) * perButton, row + i / 3, perButton, 1), bar));
}

// The compass in its frame, centred down its cells: the frame holds the strip as tall as it is
// drawn (the small screens leave out its top and bottom rows), so that no empty ground shows
// under it.
void addCompass(std::vector<SLayoutRow>& rows, const Rect& cells, ScreenMode mode, bool large) {
    const int strip = CompassHeight(large) - (IsSmallScreen(mode) ? 2 : 0);
    const int edge = SmallFrameBorder();
    const int h = std::min(cells.h, strip + 2 * edge);
    const Rect frame{cells.x, cells.y + (cells.h - h) / 2, cells.w, h};
    rows.push_back(row(play_controls::kCompassBorder, frame));
    rows.push_back(row(play_controls::kCompass, {frame.x + edge, frame.y + edge, frame.w - 2 * edge, h - 2 * edge}));
}

// The narrowest cell of a move button: the ink of its widest caption ("<<", the line's width less
// the empty column after it) clear of the rims of the bar's ends (two pixels each), and the pixel
// of inset either side that the grid keeps between neighbours.
int moveCellWidth(int fontHeight) {
    constexpr int kBarRim = 2;
    return StripTextWidth("<<", fontHeight) - 1 + 2 * kBarRim + 2;
}

// The action buttons' ids in the order they are laid out: attack, spells, potions, rest.
uint16_t actionButton(int i) {
    constexpr uint32_t kActions[4] = {play_controls::kAttack, play_controls::kSpellBook, play_controls::kPotions,
                                      play_controls::kRest};
    return uint16_t(kActions[i]);
}

// The automap and its panel: the largest block of whole cells that fits the area, an odd number
// each way with the player's cell at the middle, centred in the area. The map draws from its top
// left by whole cells, so any rest of a larger control showed the map cut short on one side; in
// the low band it was a strip of three rows over an empty one.
void addAutomap(std::vector<SLayoutRow>& rows, const Rect& area, ScreenMode mode) {
    const int cell = AutomapCellSize(mode);
    auto oddCells = [cell](int pixels) { return std::max(1, (pixels / cell - 1) / 2 * 2 + 1) * cell; };
    const int w = std::min(area.w, oddCells(area.w)), h = std::min(area.h, oddCells(area.h));
    const Rect map{area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
    rows.push_back(row(play_controls::kSecondPanel, map));
    rows.push_back(row(play_controls::kAutomap, map));
}

// The part of a panel's cells inside the frame the panel draws over its edge: a map laid over the
// frame ran its last row of cells into it at the screen's bottom and read as cut off (800x600's
// side panel). The low band has no rows to spare for that, and its map takes the band's height in
// whole cells.
Rect insideFrame(const Rect& cells, const Rect& panel) {
    const int edge = SmallFrameBorder();
    const int x0 = std::max(cells.x, panel.x + edge), y0 = std::max(cells.y, panel.y + edge);
    const int x1 = std::min(cells.x + cells.w, panel.x + panel.w - edge),
              y1 = std::min(cells.y + cells.h, panel.y + panel.h - edge);
    return {x0, y0, x1 - x0, y1 - y0};
}

// A band below the view too low for four rows of captions (the landscape screens, 320x240 and
// 640x480) takes two: the portrait, square, and the bars; the action buttons two by two; the
// compass over the six movement buttons in one row; the automap at the right end.
void addLowBand(std::vector<SLayoutRow>& rows, const Rect& band, ScreenMode mode, bool large, int bar, int fontHeight) {
    const int half = band.h / 2, lower = band.y + half;
    // Cells inset by a pixel on each side, as the grid's are.
    auto cells = [](int x, int y, int w, int h) { return Rect{x + 1, y + 1, w - 2, h - 2}; };
    int x = band.x;
    rows.push_back(row(play_controls::kPortrait, {x, band.y, band.h, band.h}));
    x += band.h;
    const int barW = band.h / 5;
    rows.push_back(row(play_controls::kHpBar, cells(x, band.y, barW, band.h)));
    rows.push_back(row(play_controls::kManaBar, cells(x + barW, band.y, barW, band.h)));
    x += 2 * barW;
    const int actionW = band.w * 5 / 32;
    for (int i = 0; i < 4; ++i)
        rows.push_back(
            textButton(actionButton(i), cells(x + (i % 2) * actionW, band.y + (i / 2) * half, actionW, half), bar));
    x += 2 * actionW;
    const int moveW = std::max(band.w / 16, moveCellWidth(fontHeight));
    // The compass frame takes its row's full height, which on the small screens is just its own.
    addCompass(rows, {x + 1, band.y, 6 * moveW - 2, half}, mode, large);
    // In one row the moves lie as the thumbs find them: strafe left, turn left, forward, back,
    // turn right, strafe right.
    constexpr uint32_t kMovesInARow[6] = {play_controls::kStrafeLeft, play_controls::kTurnLeft,
                                          play_controls::kForward,    play_controls::kBack,
                                          play_controls::kTurnRight,  play_controls::kStrafeRight};
    for (int i = 0; i < 6; ++i)
        rows.push_back(
            textButton(uint16_t(kMovesInARow[i]), cells(x + i * moveW, lower, moveW, band.y + band.h - lower), bar));
    x += 6 * moveW;
    // The automap takes the band's full height: inset like the cells, five rows of the large
    // screens' cells no longer fitted 640x480's band.
    addAutomap(rows, {x + 1, band.y, band.x + band.w - x - 2, band.h}, mode);
}

}  // namespace

SLayoutMode PlayScreenLayout(ScreenMode mode, int screenWidth, int screenHeight, const SLayoutRow& view,
                             int fontHeight) {
    SLayoutMode layout{mode, uint16_t(screenWidth), uint16_t(screenHeight), {view}};
    std::vector<SLayoutRow>& rows = layout.rows;
    const bool below = view.height < screenHeight && view.width == screenWidth;
    const Rect band = below ? Rect{0, view.height, screenWidth, screenHeight - view.height}
                            : Rect{view.width, 0, screenWidth - view.width, screenHeight};
    rows.push_back(row(play_controls::kPanel, band));
    const bool large = IsLargeScreen(mode);
    const int bar = TextButtonBarHeight(large);
    if (below && band.h / 4 < fontHeight + 2) {
        addLowBand(rows, band, mode, large, bar, fontHeight);
    } else if (below) {
        // Twelve columns by four rows: portrait and bars, the action buttons, the compass over the
        // movement buttons, the automap. A twelfth of a narrow band is too thin for a move's
        // caption ("<<" and ">>" spilled over the bar's ends at 240 wide): the moves then take
        // what they need and the automap gives it up.
        const BandGrid grid(band, 12, 4);
        rows.push_back(row(play_controls::kPortrait, portraitIn(grid.Cells(0, 0, 2, 4))));
        const Rect bars = grid.Cells(2, 0, 1, 4);
        rows.push_back(row(play_controls::kHpBar, {bars.x, bars.y, bars.w / 2, bars.h}));
        rows.push_back(row(play_controls::kManaBar, {bars.x + bars.w / 2 + 1, bars.y, bars.w / 2, bars.h}));
        for (int i = 0; i < 4; ++i) rows.push_back(textButton(actionButton(i), grid.Cells(3, i, 3, 1), bar));
        const int movesX = band.x + band.w / 2;
        const int movesW = 3 * std::max(band.w / 12, moveCellWidth(fontHeight));
        const BandGrid moves({movesX, band.y, movesW, band.h}, 3, 4);
        addCompass(rows, moves.Cells(0, 0, 3, 2), mode, large);
        addMovement(rows, moves, 0, 2, 1, bar);
        const BandGrid automap({movesX + movesW, band.y, band.x + band.w - movesX - movesW, band.h}, 1, 1);
        addAutomap(rows, insideFrame(automap.Cells(0, 0, 1, 1), band), mode);
    } else {
        // Six columns by twelve rows: portrait and bars, the action buttons (two by two, or one
        // a row where the large font's "Potions" needs the band's width), the compass, the
        // movement buttons, the automap.
        const BandGrid grid(band, 6, 12);
        rows.push_back(row(play_controls::kPortrait, grid.Cells(0, 0, 4, 2)));
        rows.push_back(row(play_controls::kHpBar, grid.Cells(4, 0, 1, 2)));
        rows.push_back(row(play_controls::kManaBar, grid.Cells(5, 0, 1, 2)));
        const int actionRows = large ? 4 : 2;
        for (int i = 0; i < 4; ++i) {
            const Rect cells = large ? grid.Cells(0, 2 + i, 6, 1) : grid.Cells((i % 2) * 3, 2 + i / 2, 3, 1);
            rows.push_back(textButton(actionButton(i), cells, bar));
        }
        const int compassRow = 2 + actionRows;
        addCompass(rows, grid.Cells(0, compassRow, 6, 1), mode, large);
        addMovement(rows, grid, 0, compassRow + 1, 2, bar);
        addAutomap(rows, insideFrame(grid.Cells(0, compassRow + 3, 6, 9 - compassRow), band), mode);
    }
    return layout;
}
