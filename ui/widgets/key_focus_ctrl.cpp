#include "ui/widgets/key_focus_ctrl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/audio/sound_names.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialog.h"

namespace {

// The ring stands one pixel clear of the control, so that it never covers what the control draws.
constexpr int kRingGap = 1;

// The distance of the gap between [from, from + size) and [otherFrom, otherFrom + otherSize); 0
// when they overlap.
int gapBetween(int from, int size, int otherFrom, int otherSize) {
    if (otherFrom >= from + size) return otherFrom - (from + size);
    if (from >= otherFrom + otherSize) return from - (otherFrom + otherSize);
    return 0;
}

}  // namespace

void SKeyFocusCtrl::Install() {
    m_focusedCommand = 0;
    Reinstall();
}

void SKeyFocusCtrl::Reinstall(const SCtrl* preferred) {
    // Last of the owner's controls, so that the ring is drawn over those added since.
    m_owner->m_ctrls.Remove(this);
    m_owner->AddCtrl(this);
    m_owner->m_keyFocus = this;
    m_focused = nullptr;
    const SPtrArray<SCtrl>& ctrls = m_owner->Ctrls();
    const SCtrl* first = nullptr;
    const SCtrl* same = nullptr;
    for (int i = 0; i < ctrls.Count(); ++i) {
        const SCtrl& ctrl = *ctrls[i];
        if (!takesFocus(ctrl)) continue;
        if (&ctrl == preferred) {
            FocusOn(ctrl);
            return;
        }
        if (first == nullptr) first = &ctrl;
        if (same == nullptr && m_focusedCommand != 0 && ctrl.TapCommand() == m_focusedCommand) same = &ctrl;
    }
    if (same != nullptr) first = same;
    if (first != nullptr) FocusOn(*first);
}

const SCtrl* SKeyFocusCtrl::Focused() const {
    if (m_focused == nullptr || m_owner == nullptr) return nullptr;
    // A control the owner dropped (a topic list built anew) may be gone: it is only compared here.
    const SPtrArray<SCtrl>& ctrls = m_owner->Ctrls();
    for (int i = 0; i < ctrls.Count(); ++i)
        if (ctrls[i] == m_focused) return m_focused;
    return nullptr;
}

SCtrl* SKeyFocusCtrl::KeyTaker() const {
    const SCtrl* focused = Focused();
    if (focused == nullptr || !focused->TakesArrows() || !takesFocus(*focused)) return nullptr;
    // The owner's own pointer to it, which it may hand keys to.
    const SPtrArray<SCtrl>& ctrls = m_owner->Ctrls();
    for (int i = 0; i < ctrls.Count(); ++i)
        if (ctrls[i] == focused) return ctrls[i];
    return nullptr;
}

bool SKeyFocusCtrl::takesFocus(const SCtrl& ctrl) {
    return ctrl.IsShown() && ctrl.IsEnabled() && ctrl.TapCommand() != 0;
}

void SKeyFocusCtrl::FocusOn(const SCtrl& ctrl) { FocusOn(ctrl, ctrl); }

void SKeyFocusCtrl::FocusOn(const SCtrl& first, const SCtrl& last) {
    m_focused = &first;
    m_focusedCommand = first.TapCommand();
    m_thickness = IsSmallScreen(m_game->ScreenMode()) ? 1 : 2;
    const int border = kRingGap + m_thickness;
    const int left = std::min(first.m_x, last.m_x), top = std::min(first.m_y, last.m_y);
    const int right = std::max(first.m_x + first.m_w, last.m_x + last.m_w);
    const int bottom = std::max(first.m_y + first.m_h, last.m_y + last.m_h);
    // Kept within the owner (a control at the screen's edge, the pack's grid at 320x240): the ring
    // then lies over the control's own edge rather than off the screen.
    const int ringLeft = std::max(left - border, int(m_owner->m_x));
    const int ringTop = std::max(top - border, int(m_owner->m_y));
    const int ringRight = m_owner->m_w > 0 ? std::min(right + border, int(m_owner->m_x + m_owner->m_w))
                                           : right + border;
    const int ringBottom = m_owner->m_h > 0 ? std::min(bottom + border, int(m_owner->m_y + m_owner->m_h))
                                            : bottom + border;
    SetRect(int16_t(ringLeft), int16_t(ringTop), uint16_t(std::max(ringRight - ringLeft, 0)),
            uint16_t(std::max(ringBottom - ringTop, 0)));
    // The old ring lies over whatever surrounds the control it left: only a repaint takes it away.
    m_owner->SetDirty();
}

bool SKeyFocusCtrl::Move(uint32_t key) {
    const SCtrl* next = nullptr;
    switch (key) {
        case kActionForward:
            next = m_walkRows ? inNextRow(-1) : m_rowsInReadingOrder ? inReadingOrder(-1) : nearest(0, -1);
            break;
        case kActionBack:
            next = m_walkRows ? inNextRow(1) : m_rowsInReadingOrder ? inReadingOrder(1) : nearest(0, 1);
            break;
        case kActionTurnLeft:
            next = m_walkRows || m_sidewaysInReadingOrder ? inReadingOrder(-1) : nearest(-1, 0);
            break;
        case kActionTurnRight: next = m_walkRows || m_sidewaysInReadingOrder ? inReadingOrder(1) : nearest(1, 0); break;
        case kActionNextFocus: next = inReadingOrder(1); break;
        case kActionPreviousFocus: next = inReadingOrder(-1); break;
        default: return false;
    }
    if (next != nullptr) {
        m_game->PlaySound(kClickSound, 10);
        FocusOn(*next);
    }
    return true;
}

// The candidates are weighed by how far on they lie and, four times as heavily, by how far they
// stand aside of the focused control's row or column: down from the left of two buttons side by
// side goes to what lies under it, not across to its neighbour.
const SCtrl* SKeyFocusCtrl::nearest(int dx, int dy) const {
    if (Focused() == nullptr) return nullptr;
    const SCtrl& from = *m_focused;
    // Doubled centres, so that they stay whole.
    const int fromX = 2 * from.m_x + from.m_w, fromY = 2 * from.m_y + from.m_h;
    const SCtrl* best = nullptr;
    int bestScore = std::numeric_limits<int>::max();
    const SPtrArray<SCtrl>& ctrls = m_owner->Ctrls();
    for (int i = 0; i < ctrls.Count(); ++i) {
        const SCtrl& to = *ctrls[i];
        if (&to == &from || !takesFocus(to)) continue;
        const int toX = 2 * to.m_x + to.m_w, toY = 2 * to.m_y + to.m_h;
        const int ahead = (toX - fromX) * dx + (toY - fromY) * dy;
        if (ahead <= 0) continue;
        const int aside = dx != 0 ? gapBetween(from.m_y, from.m_h, to.m_y, to.m_h)
                                  : gapBetween(from.m_x, from.m_w, to.m_x, to.m_w);
        const int offCentre = std::abs(dx != 0 ? toY - fromY : toX - fromX);
        const int score = ahead + 8 * aside + offCentre / 2;
        if (score < bestScore) {
            bestScore = score;
            best = &to;
        }
    }
    return best;
}

// A control joins the row above it when its middle lies within the height of that row's first
// control: a button a few pixels lower than the label beside it still reads as on its line.
std::vector<std::vector<const SCtrl*>> SKeyFocusCtrl::readingRows() const {
    std::vector<const SCtrl*> order;
    const SPtrArray<SCtrl>& ctrls = m_owner->Ctrls();
    for (int i = 0; i < ctrls.Count(); ++i)
        if (takesFocus(*ctrls[i])) order.push_back(ctrls[i]);
    // Doubled middles, so that they stay whole.
    const auto middle = [](const SCtrl* ctrl) { return 2 * ctrl->m_y + ctrl->m_h; };
    std::stable_sort(order.begin(), order.end(), [&](const SCtrl* a, const SCtrl* b) { return middle(a) < middle(b); });
    std::vector<std::vector<const SCtrl*>> rows;
    for (auto row = order.begin(); row != order.end();) {
        const int rowBottom = 2 * ((*row)->m_y + (*row)->m_h);
        const auto rowEnd =
            std::find_if(row + 1, order.end(), [&](const SCtrl* ctrl) { return middle(ctrl) >= rowBottom; });
        std::stable_sort(row, rowEnd, [](const SCtrl* a, const SCtrl* b) { return a->m_x < b->m_x; });
        rows.emplace_back(row, rowEnd);
        row = rowEnd;
    }
    return rows;
}

std::vector<const SCtrl*> SKeyFocusCtrl::readingOrder() const {
    std::vector<const SCtrl*> order;
    for (const std::vector<const SCtrl*>& row : readingRows()) order.insert(order.end(), row.begin(), row.end());
    return order;
}

const SCtrl* SKeyFocusCtrl::inNextRow(int step) const {
    const std::vector<std::vector<const SCtrl*>> rows = readingRows();
    if (rows.empty()) return nullptr;
    const int count = int(rows.size());
    int at = -1;
    for (int r = 0; r < count && at < 0; ++r)
        if (std::find(rows[size_t(r)].begin(), rows[size_t(r)].end(), m_focused) != rows[size_t(r)].end()) at = r;
    // A focus on a control that took itself out (hidden, disabled) starts again from the first.
    if (at < 0) return rows.front().front();
    const std::vector<const SCtrl*>& next = rows[size_t((at + step + count) % count)];
    // Doubled centres, so that they stay whole.
    const int fromX = 2 * m_focused->m_x + m_focused->m_w;
    const SCtrl* best = nullptr;
    int bestScore = std::numeric_limits<int>::max();
    for (const SCtrl* to : next) {
        // One that stands under or over the lit control comes first, then the nearest centre.
        const int aside = gapBetween(m_focused->m_x, m_focused->m_w, to->m_x, to->m_w);
        const int score = 8 * aside + std::abs(2 * to->m_x + to->m_w - fromX);
        if (score < bestScore) {
            bestScore = score;
            best = to;
        }
    }
    return best != m_focused ? best : nullptr;
}

const SCtrl* SKeyFocusCtrl::inReadingOrder(int step) const {
    const std::vector<const SCtrl*> order = readingOrder();
    const auto at = std::find(order.begin(), order.end(), m_focused);
    if (order.empty()) return nullptr;
    // A focus on a control that took itself out (hidden, disabled) starts again from the first.
    if (at == order.end()) return order.front();
    const int count = int(order.size());
    const SCtrl* next = order[size_t(((at - order.begin()) + step + count) % count)];
    return next != m_focused ? next : nullptr;
}

uint32_t SKeyFocusCtrl::Command() const {
    const SCtrl* focused = Focused();
    return focused != nullptr && takesFocus(*focused) ? focused->TapCommand() : 0;
}

void SKeyFocusCtrl::Draw() {
    const SCtrl* focused = Focused();
    // While a dialog is open over the owner the keys are the dialog's: one ring shows, its own.
    if (focused == nullptr || !focused->IsShown() || m_owner->Child() != nullptr) return;
    const int thickness = m_thickness;
    const uint16_t colour = ColourWord565(kHighlightYellow);
    m_display->FillRect(m_x, m_y, m_w, thickness, colour);
    m_display->FillRect(m_x, m_y + m_h - thickness, m_w, thickness, colour);
    m_display->FillRect(m_x, m_y, thickness, m_h, colour);
    m_display->FillRect(m_x + m_w - thickness, m_y, thickness, m_h, colour);
}
