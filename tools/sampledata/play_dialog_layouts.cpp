#include "tools/sampledata/play_dialog_layouts.h"

#include <algorithm>

#include "data/spells/spell_schools.h"
#include "engine/files/settings.h"
#include "tools/sampledata/font_strips.h"
#include "tools/sampledata/interface_art.h"
#include "tools/sampledata/layout_rows.h"
#include "ui/dialogs/dialog_mark_recall.h"
#include "ui/dialogs/dialog_potion.h"
#include "ui/dialogs/dialog_rest.h"
#include "ui/dialogs/dialog_ship_travel.h"
#include "ui/dialogs/dialog_spellbook.h"

namespace {

using Rest = SDialogRest;
using Book = SDialogSpellbook;
using Potions = SDialogPotion;
using Ship = SDialogShipTravel;
using Marks = SDialogMarkRecall;

// What the dialogs are built around on a screen mode, in pixels: the sample pictures' sizes (as
// interface_art.cpp draws them) and the height of a line of text.
struct Metrics {
    int margin;
    int line;
    int button;
    int tabW, tabH;
    int fire;
    int shipW, shipH;
    int arrowW = 20, arrowH = 12;  // the interface's arrow buttons, on every screen
};

constexpr Metrics kSmall{6, 15, 24, 24, 18, 40, 100, 60};
constexpr Metrics kLarge{10, 26, 36, 36, 28, 60, 200, 120};

SLayoutMode modeBlock(ScreenMode mode, int w, int h, std::vector<SLayoutRow> rows) {
    return {mode, uint16_t(w), uint16_t(h), std::move(rows)};
}

// A list with its page buttons at its right edge, top and bottom.
void addPagedList(std::vector<SLayoutRow>& rows, const Metrics& k, int listId, int upId, int downId, int x, int y,
                  int w, int h) {
    const int listW = w - k.arrowW - k.margin / 2;
    rows.push_back(ClampedRow(listId, x, y, listW, h));
    rows.push_back(ClampedRow(upId, x + w - k.arrowW, y, k.arrowW, k.arrowH));
    rows.push_back(ClampedRow(downId, x + w - k.arrowW, y + h - k.arrowH, k.arrowW, k.arrowH));
}

// Tabs across the top, the tab's message below them, the list, Cast and Close at the bottom. The
// tabs are text bars as wide as their schools' names, in as many rows as the names need.
SLayoutMode spellBook(ScreenMode mode, const Metrics& k, const SLayoutRow& view, bool large) {
    const int w = std::min(int(view.width) - 4, large ? 420 : 228);
    const int h = std::min(int(view.height) - 4, large ? 380 : 210);
    const int m = k.margin;
    std::vector<SLayoutRow> rows{ClampedRow(Book::kBackground, 0, 0, w, h)};
    // A name's ink keeps off the bar's rims, with a little air on either side.
    constexpr int kNamePadding = 4;
    SSpellSchools schools;
    schools.Init();
    const int barH = TextButtonBarHeight(large), gap = m / 2;
    int x = m, y = m;
    for (int i = 0; i < int(Book::kTabs); ++i) {
        const int tabW = StripTextWidth(schools.TabName(i + 1).c_str(), k.line) - 1 + 2 * kNamePadding;
        if (x > m && x + tabW > w - m) {
            x = m;
            y += barH + gap;
        }
        rows.push_back(ClampedRow(int(Book::kFirstTabCommand) + i, x, y, tabW, barH));
        x += tabW + gap;
    }
    const int messageY = y + barH + gap;
    rows.push_back(ClampedRow(Book::kMessage, m, messageY, w - 2 * m, 2 * k.line));
    const int listY = messageY + 2 * k.line + m / 2;
    addPagedList(rows, k, Book::kList, Book::kScrollUp, Book::kScrollDown, m, listY, w - 2 * m,
                 h - listY - k.button - m - m / 2);
    rows.push_back(ClampedRow(Book::kCast, m, h - m - k.button, k.button, k.button));
    rows.push_back(ClampedRow(Book::kClose, w - m - k.button, h - m - k.button, k.button, k.button));
    return modeBlock(mode, w, h, rows);
}

// The prompt, the list, Drink and Close at the bottom.
SLayoutMode potions(ScreenMode mode, const Metrics& k, const SLayoutRow& view, bool large) {
    const int w = std::min(int(view.width), large ? 400 : 200);
    const int h = std::min(int(view.height), large ? 300 : 160);
    const int m = k.margin;
    std::vector<SLayoutRow> rows{ClampedRow(Potions::kBackground, 0, 0, w, h),
                                 ClampedRow(Potions::kPrompt, m, m, w - 2 * m, k.line)};
    const int listY = m + k.line + m / 2;
    addPagedList(rows, k, Potions::kList, Potions::kScrollUp, Potions::kScrollDown, m, listY, w - 2 * m,
                 h - listY - k.button - m - m / 2);
    rows.push_back(ClampedRow(Potions::kDrink, m, h - m - k.button, k.button, k.button));
    rows.push_back(ClampedRow(Potions::kClose, w - m - k.button, h - m - k.button, k.button, k.button));
    return modeBlock(mode, w, h, rows);
}

// A box in the middle of the screen, as large as the scene wants and the screen allows.
SLayoutRow sceneBox(int id, int screenW, int screenH, int wantW, int wantH, const Metrics& k) {
    const int w = std::min(screenW - 4 * k.margin, wantW), h = std::min(screenH - 4 * k.margin, wantH);
    return ClampedRow(id, (screenW - w) / 2, (screenH - h) / 2, w, h);
}

// The fire, "Resting...", the counter and its unit, the report and Continue, in a box on the screen.
// The small screens give the box what width they have, for the report's lines on the low ones. A
// box cut short both ways (the square screen) sets the fire beside the title and the counter, so
// that the report keeps the rows its many narrow lines take.
SLayoutMode rest(ScreenMode mode, const Metrics& k, int screenW, int screenH, bool large) {
    const int wantW = large ? 400 : 280, wantH = large ? 380 : 240;
    const SLayoutRow box = sceneBox(Rest::kInnerFrame, screenW, screenH, wantW, wantH, k);
    const bool fireBeside = box.width < wantW && box.height < wantH;
    const int m = k.margin, left = box.x + m, inner = box.width - 2 * m, centre = box.x + box.width / 2;
    const int fireX = fireBeside ? left : centre - k.fire / 2, fireY = box.y + (fireBeside ? m : 2 * m);
    const int titleX = fireBeside ? fireX + k.fire + m : left, titleW = inner - (titleX - left);
    const int titleY = fireBeside ? fireY : fireY + k.fire + m / 2, countY = titleY + k.line + 4;
    const int reportY = std::max(countY + k.line + 4, fireBeside ? fireY + k.fire : 0) + m / 2;
    const int buttonY = box.y + box.height - m - k.button;
    const int counterW = 2 * k.line;
    return modeBlock(mode, screenW, screenH,
                     {ClampedRow(Rest::kOuterFrame, 0, 0, screenW, screenH), box,
                      ClampedRow(Rest::kFire, fireX, fireY, k.fire, k.fire),
                      ClampedRow(Rest::kTitle, titleX, titleY, titleW, k.line + 4),
                      ClampedRow(Rest::kCounter, centre - counterW - 2, countY, counterW, k.line + 4),
                      ClampedRow(Rest::kUnit, centre + 2, countY, box.width / 2 - m, k.line + 4),
                      ClampedRow(Rest::kReport, left, reportY, inner, buttonY - reportY - m / 2),
                      ClampedRow(Rest::kContinue, centre - k.button / 2, buttonY, k.button, k.button)});
}

// The framed ship, the voyage's text and OK, in a box on the screen.
SLayoutMode shipTravel(ScreenMode mode, const Metrics& k, int screenW, int screenH, bool large) {
    const SLayoutRow box = sceneBox(Ship::kInnerFrame, screenW, screenH, large ? 420 : 210, large ? 380 : 220, k);
    const int m = k.margin, frame = 8;
    const int shipY = box.y + m + frame, textY = shipY + k.shipH + frame + m;
    const int buttonY = box.y + box.height - m - k.button;
    return modeBlock(mode, screenW, screenH,
                     {ClampedRow(Ship::kOuterFrame, 0, 0, screenW, screenH), box,
                      ClampedRow(Ship::kOk, box.x + (box.width - k.button) / 2, buttonY, k.button, k.button),
                      ClampedRow(Ship::kShip, box.x + (box.width - k.shipW) / 2, shipY, k.shipW, k.shipH),
                      ClampedRow(Ship::kText, box.x + m, textY, box.width - 2 * m, buttonY - textY - m / 2)});
}

// The title, the slots with page buttons, OK and Cancel, on the parchment.
SLayoutMode markRecall(ScreenMode mode, const Metrics& k, const SLayoutRow& view, bool large) {
    const int w = std::min(int(view.width) - 8, large ? 400 : 200);
    const int h = std::min(int(view.height) - 8, large ? 320 : 170);
    const int m = k.margin, titleH = k.line + 6;
    std::vector<SLayoutRow> rows{ClampedRow(Marks::kBackground, 0, 0, w, h),
                                 ClampedRow(Marks::kTitle, m, m, w - 2 * m, titleH)};
    const int listY = m + titleH + m / 2;
    addPagedList(rows, k, Marks::kList, Marks::kPageUp, Marks::kPageDown, m, listY, w - 2 * m,
                 h - listY - k.button - m - m / 2);
    rows.push_back(ClampedRow(Marks::kOk, w / 2 - k.button - m, h - m - k.button, k.button, k.button));
    rows.push_back(ClampedRow(Marks::kCancel, w / 2 + m, h - m - k.button, k.button, k.button));
    return modeBlock(mode, w, h, rows);
}

}  // namespace

void AddPlayDialogModes(std::vector<SLayoutDialog>& dialogs, ScreenMode mode, int screenWidth, int screenHeight,
                        const SLayoutRow& view) {
    const bool large = IsLargeScreen(mode);
    const Metrics& k = large ? kLarge : kSmall;
    LayoutDialogOf(dialogs, Rest::kLayout).modes.push_back(rest(mode, k, screenWidth, screenHeight, large));
    LayoutDialogOf(dialogs, Book::kLayout).modes.push_back(spellBook(mode, k, view, large));
    LayoutDialogOf(dialogs, Potions::kLayout).modes.push_back(potions(mode, k, view, large));
    LayoutDialogOf(dialogs, Ship::kLayout).modes.push_back(shipTravel(mode, k, screenWidth, screenHeight, large));
    LayoutDialogOf(dialogs, Marks::kLayout).modes.push_back(markRecall(mode, k, view, large));
}
