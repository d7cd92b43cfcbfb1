#include "tools/sampledata/character_screen_layout.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "screens/inventory/character_header.h"
#include "screens/inventory/character_page.h"
#include "screens/inventory/skills_page.h"
#include "screens/inventory/state_inventory.h"
#include "tools/sampledata/inventory_screen_layout.h"
#include "tools/sampledata/journal_screen_layout.h"
#include "tools/sampledata/layout_rows.h"

namespace {

using Header = SCharacterHeader;
using Main = SCharacterPage;
using Skills = SSkillsPage;

constexpr int kPortrait = 50;  // the sample portraits' size

// The sizes the sample pictures are drawn at (inventory_art.cpp) and the font's measures.
struct Metrics {
    ScreenMode mode;
    int margin, line, raise, headerButton;
    int frame, headerFrame;  // the thickness of the tabs' frames and of the header's
    double charW;            // a rough mean width of a character of font 1

    int TextW(const char* text) const { return int(double(std::strlen(text)) * charW) + 4; }
};

Metrics metricsOf(ScreenMode mode, int fontHeight) {
    const bool large = IsLargeScreen(mode);
    // A line is at least as high as a raise button, so that the buttons of two lines never meet.
    const int raise = large ? 22 : 13;
    return {mode,          large ? 4 : 2,   std::max(large ? fontHeight + 1 : fontHeight, raise),
            raise,         large ? 26 : 16, large ? 14 : 3,
            large ? 4 : 3, fontHeight * 0.5};
}

// Rows added while they fit on the screen; what falls below its bottom is left out.
struct Page {
    std::vector<SLayoutRow>& rows;
    int height;

    void Add(uint32_t id, int x, int y, int w, int h) {
        if (y + h <= height) rows.push_back(ClampedRow(int(id), x, y, w, h));
    }
};

struct Area {
    int x, y, w;
};

// The status of the frame moved to the place given, with its frame round it; left out where the
// screen has no room for it there.
void moveStatus(std::vector<SLayoutRow>& rows, int x, int y, int height) {
    const auto isStatus = [](const SLayoutRow& row) {
        return row.id == SStateInventory::kStatusText || row.id == SStateInventory::kStatusFrame;
    };
    // The frame lies round the text by the same margin on every side.
    int textW = 0, textH = 0, frameW = 0, frameH = 0;
    for (const SLayoutRow& row : rows) {
        if (row.id == SStateInventory::kStatusText) textW = row.width, textH = row.height;
        if (row.id == SStateInventory::kStatusFrame) frameW = row.width, frameH = row.height;
    }
    const int insetX = std::max((frameW - textW) / 2, 0), insetY = std::max((frameH - textH) / 2, 0);
    if (y + textH + insetY > height) {
        std::erase_if(rows, isStatus);
        return;
    }
    for (SLayoutRow& row : rows) {
        if (!isStatus(row)) continue;
        const bool frame = row.id == SStateInventory::kStatusFrame;
        row.x = uint16_t(std::max(x - (frame ? insetX : 0), 0));
        row.y = uint16_t(std::max(y - (frame ? insetY : 0), 0));
    }
}

// The status text's width and height, as the items page gives them.
std::pair<int, int> statusSize(const std::vector<SLayoutRow>& rows) {
    for (const SLayoutRow& row : rows)
        if (row.id == SStateInventory::kStatusText) return {row.width, row.height};
    return {0, 0};
}

int statusFrameWidth(const std::vector<SLayoutRow>& rows) {
    for (const SLayoutRow& row : rows)
        if (row.id == SStateInventory::kStatusFrame) return row.width;
    return 0;
}

int bandBottom(const std::vector<SLayoutRow>& rows) {
    for (const SLayoutRow& row : rows)
        if (row.id == SStateInventory::kPageFrame) return row.y;
    return 0;
}

// The portrait with its two buttons, the name beside it and the tabs under the name; answers the
// header's bottom edge.
int addHeader(Page& page, const Metrics& k, Area area) {
    const int m = k.margin;
    const int px = area.x + 2, py = area.y + 2;
    page.Add(Header::kPortrait, px, py, kPortrait, kPortrait);
    const int rightX = px + kPortrait + 2 * m, rightW = area.x + area.w - rightX;
    const int buttonsW = 2 * k.headerButton + m;
    page.Add(Header::kName, rightX, area.y, std::max(rightW - buttonsW - m, 0), std::max(k.line, k.headerButton));
    page.Add(Header::kRename, area.x + area.w - buttonsW, area.y, k.headerButton, k.headerButton);
    page.Add(Header::kChoosePortrait, area.x + area.w - k.headerButton, area.y, k.headerButton, k.headerButton);
    // The tabs flow in rows under the name.
    constexpr const char* kNames[Header::kSubPages] = {"Main", "Skills", "Abilities", "Diseases", "Active effects"};
    int x = rightX, y = area.y + std::max(k.line, k.headerButton) + m;
    for (int tab = 0; tab < Header::kSubPages; ++tab) {
        // The tabs' words are measured closer than the labels', so that three fit a row on the
        // small screens.
        const int w = int(double(std::strlen(kNames[tab])) * k.charW * 0.8) + k.line + 4;
        if (x > rightX && x + w > area.x + area.w) {
            x = rightX;
            y += k.line;
        }
        page.Add(Header::kTabs[tab], x, y, w, k.line);
        x += w + m;
    }
    // The frames draw their sides inside their rectangles: each rectangle reaches past the tabs by
    // the frame's thickness.
    const int tabsTop = area.y + std::max(k.line, k.headerButton) + m, tabsBottom = y + k.line;
    page.Add(Header::kTabsFrame, rightX - m, tabsTop - m, area.x + area.w - rightX + m,
             tabsBottom - tabsTop + m + k.frame);
    const int bottom = std::max(py + kPortrait + 2, tabsBottom + k.frame) + m;
    page.Add(Header::kHeaderFrame, area.x - m, area.y - m, area.w + 2 * m, bottom - area.y + m + k.headerFrame);
    // The line that parts the header from the columns beside it; one column has nothing beside it,
    // and a line under the header's own frame only drew an empty box.
    if (IsOneColumnScreen(k.mode)) return bottom + k.headerFrame + m;
    page.Add(Header::kFurtherFrame, area.x - m, bottom + k.headerFrame, area.w + 2 * m, k.frame);
    return bottom + k.headerFrame + k.frame + m;
}

// A label and its value side by side in a cell of a row: the label as wide as its text.
void addPair(Page& page, const Metrics& k, uint32_t label, uint32_t value, const char* text, int x, int y, int w) {
    const int labelW = std::min(k.TextW(text), w / 2 + w / 4);
    page.Add(label, x, y, labelW, k.line);
    page.Add(value, x + labelW, y, w - labelW, k.line);
}

struct RowCell {
    uint32_t label, value;
    const char* widest;  // the widest value the cell shows
};

// Cells side by side while they fit the column, the rest on the lines below, each `lines` lines
// high. Each label as wide as the text the page gives it on this screen mode (the narrow screens
// show the level on the experience line, under a longer label), each value as wide as its widest,
// and what a line leaves shared among its values; the measures are rough, so a line takes cells
// up to a fifth wider than the column and narrows its values to it. Answers the bottom edge.
int addRow(Page& page, const Metrics& k, Area area, int y, std::initializer_list<RowCell> cells, int lines = 1) {
    std::vector<RowCell> line;
    int lineW = 0, valuesW = 0;
    const auto cellW = [&](const RowCell& cell) {
        return k.TextW(Main::LabelText(cell.label, k.mode)) + k.TextW(cell.widest);
    };
    const auto place = [&]() {
        const int spare = (area.w - lineW) / int(line.size());
        int x = area.x;
        for (const RowCell& cell : line) {
            const int labelW = k.TextW(Main::LabelText(cell.label, k.mode));
            int valueW = k.TextW(cell.widest);
            valueW = spare < 0 ? valueW + (area.w - lineW) * valueW / valuesW : valueW + spare;
            page.Add(cell.label, x, y, labelW, k.line);
            page.Add(cell.value, x + labelW, y, valueW, lines * k.line);
            x += labelW + valueW;
        }
        y += lines * k.line;
        line.clear();
        lineW = valuesW = 0;
    };
    for (const RowCell& cell : cells) {
        if (!line.empty() && (lineW + cellW(cell)) * 4 / 5 > area.w) place();
        line.push_back(cell);
        lineW += cellW(cell);
        valuesW += k.TextW(cell.widest);
    }
    place();
    return y;
}

// Race to outfit, the fame bar beside the fame (under it where the column is narrow); answers the
// bottom edge. The 640x240 screen breaks the experience before the next level's, so its row has
// two lines.
int addValues(Page& page, const Metrics& k, Area area) {
    // The one-column screens say the level on the experience line: a level cell would say it twice.
    int y = IsOneColumnScreen(k.mode)
                ? addRow(page, k, area, area.y, {{142, 143, "Etherim"}, {381, 382, "1000"}})
                : addRow(page, k, area, area.y, {{142, 143, "Etherim"}, {367, 368, "50"}, {381, 382, "1000"}});
    y = addRow(page, k, area, y, {{365, 366, "0 (next lvl: 400)"}}, k.mode == ScreenMode::k640x240 ? 2 : 1);
    const bool barBeside = k.TextW("Fame:") + k.TextW("Neutral") <= area.w / 2;
    addPair(page, k, 378, 380, Main::LabelText(378, k.mode), area.x, y, barBeside ? area.w / 2 : area.w);
    if (!barBeside) y += k.line;
    page.Add(Main::kFameBar, area.x + (barBeside ? area.w / 2 : 0), y, barBeside ? area.w / 2 : area.w, k.line);
    y += k.line;
    y = addRow(page, k, area, y, {{389, 390, "10-20"}, {391, 392, "10"}, {393, 394, "60/60"}});
    y = addRow(page, k, area, y, {{395, 410, "85/85"}, {396, 397, "threadbare (10)"}});
    return y + k.margin;
}

// The attributes with their raise buttons and the unspent points, framed; answers the bottom.
int addAttributes(Page& page, const Metrics& k, Area area) {
    constexpr uint32_t kLabelIds[Main::kAttributes] = {369, 371, 375, 383, 386};
    // The rows keep a margin inside the frame's pieces, whose lines and corners lie anywhere
    // within their thickness.
    const int inset = k.frame + k.margin;
    const int left = area.x + inset, width = area.w - 2 * inset;
    int y = area.y + inset;
    page.Add(563, left, y, width, k.line);
    y += k.line;
    // The labels as wide as the widest this screen shows, so that the values ("15 (15)") keep the rest.
    int widest = 0;
    for (uint32_t id : kLabelIds) widest = std::max(widest, k.TextW(Main::LabelText(id, k.mode)));
    const int labelW = std::min(widest, width / 2 + width / 8);
    const int buttonX = left + width - k.raise;
    for (int i = 0; i < Main::kAttributes; ++i) {
        page.Add(kLabelIds[i], left, y, labelW, k.line);
        page.Add(Main::kValueIds[Main::kFirstAttribute + i], left + labelW, y, buttonX - left - labelW, k.line);
        page.Add(Main::kRaises[i], buttonX, y + (k.line - k.raise) / 2, k.raise, k.raise);
        y += k.line;
    }
    // The points' label takes all the line but the count, however long the screen's text is.
    const int countW = k.TextW("99");
    page.Add(398, left, y, width - countW, k.line);
    page.Add(Main::kValueIds[Main::kPoints], left + width - countW, y, countW, k.line);
    y += k.line + inset;
    page.Add(Main::kAttributeFrame, area.x, area.y, area.w, y - area.y);
    return y + k.margin;
}

// The resistances and the undo button; answers the bottom.
int addResistances(Page& page, const Metrics& k, Area area) {
    int y = area.y + k.margin;
    page.Add(401, area.x, y, area.w, k.line);
    y += k.line;
    constexpr std::pair<uint32_t, uint32_t> kRows[] = {{402, 403}, {404, 405}, {406, 407}, {408, 409}};
    for (const auto& [label, value] : kRows) {
        // Every label as wide as the widest, so that the values line up.
        addPair(page, k, label, value, "Paralysis:", area.x, y, area.w);
        y += k.line;
    }
    page.Add(Main::kUndo, area.x, y, area.w, k.line);
    return y + k.line + k.margin;
}

// One column of skill rows under its title; answers the bottom.
int addSkillRows(Page& page, const Metrics& k, Area area, uint32_t title, int first, int count) {
    int y = area.y;
    page.Add(title, area.x, y, area.w, k.line);
    y += k.line;
    const int valueW = k.TextW("100"), buttonX = area.x + area.w - k.raise;
    for (int row = first; row < first + count; ++row) {
        page.Add(Skills::LabelId(row), area.x, y, buttonX - valueW - area.x, k.line);
        page.Add(Skills::ValueId(row), buttonX - valueW, y, valueW, k.line);
        page.Add(Skills::RaiseId(row), buttonX, y + (k.line - k.raise) / 2, k.raise, k.raise);
        y += k.line;
    }
    return y;
}

struct Columns {
    Area header, values, left, right;
};

// Tall screens stack the header, the values and the two blocks side by side; wide ones put the
// blocks one under the other in a right-hand column from the top.
Columns columnsOf(int width, int height, int top, const Metrics& k) {
    const int m = k.margin;
    if (width > height) {
        const int half = width / 2;
        const Area column{half + m, top + m, half - 2 * m};
        return {{m, top + m, half - 2 * m}, {m, 0, half - 2 * m}, column, column};
    }
    const int half = (width - 3 * m) / 2;
    return {{m, top + m, width - 2 * m}, {m, 0, width - 2 * m}, {m, 0, half}, {2 * m + half, 0, half}};
}

// Side by side, the attributes' column takes up to seven twelfths of the two: its rows hold a label,
// a value, a raise button and the frame around them, the resistances beside it only a label and a
// percentage. The resistances keep room for the status's frame centred under them.
void widenAttributes(Columns& columns, const Metrics& k, int statusFrameW) {
    const int shared = columns.left.w + columns.right.w;
    const int rightW = std::max(shared - shared * 7 / 12, std::min(statusFrameW + 2 * k.margin, shared / 2));
    columns.left.w = shared - rightW;
    columns.right.x = columns.left.x + columns.left.w + k.margin;
    columns.right.w = rightW;
}

SLayoutMode characterLayout(ScreenMode mode, int width, int height, int fontHeight, uint32_t subPage) {
    SLayoutMode layout = InventoryFramePageLayout(mode, width, height, fontHeight);
    const Metrics k = metricsOf(mode, fontHeight);
    const auto [statusW, statusH] = statusSize(layout.rows);
    Page page{layout.rows, height};
    Columns columns = columnsOf(width, height, bandBottom(layout.rows), k);
    const bool wide = width > height;
    const int headerBottom = addHeader(page, k, columns.header);
    if (!wide) columns.left.y = columns.right.y = headerBottom;
    switch (subPage) {
        case 0: {
            columns.values.y = headerBottom;
            const int valuesBottom = addValues(page, k, columns.values);
            if (!wide) {
                columns.left.y = columns.right.y = valuesBottom;
                widenAttributes(columns, k, statusFrameWidth(layout.rows));
            }
            const int attributesBottom = addAttributes(page, k, columns.left);
            if (wide) columns.right.y = attributesBottom;
            const int undoBottom = addResistances(page, k, columns.right);
            if (wide)
                moveStatus(layout.rows, columns.values.x, valuesBottom, height);
            else
                // Centred under the resistances, where at the column's left edge its frame met
                // the attributes' frame.
                moveStatus(layout.rows, columns.right.x + std::max(columns.right.w - statusW, 0) / 2, undoBottom,
                           height);
            break;
        }
        case 1: {
            Area primary = wide ? columns.values : columns.left;
            if (wide) primary.y = headerBottom;
            const Area others = columns.right;
            int y = addSkillRows(page, k, primary, Skills::kPrimaryTitle, 0, Skills::kPrimaryRows);
            addPair(page, k, Skills::kPointsLabel, Skills::kPoints, "Available points:", primary.x, y, primary.w);
            y += k.line;
            page.Add(Skills::kUndo, primary.x, y, primary.w, k.line);
            addSkillRows(page, k, others, Skills::kOtherTitle, Skills::kPrimaryRows,
                         Skills::kRows - Skills::kPrimaryRows);
            moveStatus(layout.rows, primary.x, y + k.line + k.margin, height);
            break;
        }
        default: {
            // The list sheets: under the header, or in the right-hand column on wide screens.
            const Area list = wide ? columns.right : Area{columns.header.x, headerBottom, columns.header.w};
            // A screen too short for the sheet and the status under it leaves the status out.
            const int under = height - statusH - k.margin;
            const bool statusFits = under - headerBottom >= CharacterListHeight(mode, fontHeight, subPage);
            const int statusY = wide ? headerBottom : statusFits ? under : height;
            AddCharacterListRows(layout.rows, mode, fontHeight, subPage, list.x, list.y, list.w,
                                 (wide ? height : statusY) - k.margin);
            moveStatus(layout.rows, columns.header.x, statusY, height);
            break;
        }
    }
    return layout;
}

}  // namespace

void AddCharacterScreenModes(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int width, int height,
                             int fontHeight) {
    for (uint32_t subPage = 0; subPage < 5; ++subPage)
        LayoutDialogOf(dialogs, uint16_t(SStateInventory::kCharacterLayouts[subPage]))
            .modes.push_back(characterLayout(mode, width, height, fontHeight, subPage));
}
