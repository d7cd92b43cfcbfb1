#pragma once
// SKeyFocusCtrl: the keyboard's focus on a screen that the device drove by stylus alone. It rests
// on one of its owner's controls that a tap commands and shows which with a ring around it. The
// arrows move it to the nearest such control in their direction on screen, Tab and Shift+Tab to the
// next and previous one in reading order; the use key gives that control's command, as a tap on it
// does, and nothing else: a stray key never presses a button the player has not moved to. The owner
// hands it its keys (SDialog::m_keyFocus) before its controls.
#include <cstdint>
#include <vector>

#include "ui/ctrl.h"

class SKeyFocusCtrl : public SCtrl {
public:
    // Joins the owner's controls (after the others, so that the ring is drawn over them), takes
    // the owner's keys and rests on the first control, in the order they were added, that a tap
    // commands and that is shown and enabled. The owner calls it once its controls are placed.
    void Install();
    // Joins the owner's controls again, after those added since, for a screen that changes what it
    // shows: rests on `preferred` when it takes the focus, else on the control that gives the
    // command the ring's control gave (a topic of the same place in a list built anew), else on the
    // first, as Install does.
    void Reinstall(const SCtrl* preferred = nullptr);
    // Rests on the control, which moves the ring round it.
    void FocusOn(const SCtrl& ctrl);
    // Rests on `first` with the ring round it and `last` both: a row of several controls, as a
    // volume bar's cells.
    void FocusOn(const SCtrl& first, const SCtrl& last);
    // The command of the control the ring last rested on, also when that control is gone.
    uint32_t LastCommand() const { return m_focusedCommand; }
    // The control the ring rests on while it is still one of the owner's, else null.
    const SCtrl* Focused() const;
    // The control the ring rests on when it takes the direction and use keys itself (a list, the
    // item grid): the owner offers them to it before the ring moves.
    SCtrl* KeyTaker() const;
    // A direction key (forward, back, turn left, turn right) moves the focus and answers true, also
    // when no control lies that way; so do the next and previous focus keys, which go round from
    // the last control to the first and back. Any other key answers false.
    bool Move(uint32_t key);
    // The command of the focused control while it is shown and enabled; 0 otherwise.
    uint32_t Command() const;
    void Draw() override;

    // Up and Down step to the previous and next control in reading order, as Shift+Tab and Tab do,
    // on a form whose rows do not line up in columns (creation): the nearest control below would
    // pass over a short row beside a long one, and some controls could then never be reached.
    bool m_rowsInReadingOrder = false;
    // Left and Right too, on a small box whose rows hold buttons at both ends (the bet's stake
    // buttons over Ok and Cancel): the nearest control across the box may lie on another row, and
    // the ring would jump past the one the player reads next.
    bool m_sidewaysInReadingOrder = false;
    // The rows as the screen shows them, on a page of many small rows side by side (the pack's
    // filter buttons beside its description, the character sheet's raise buttons): Left and Right
    // step to the previous and next control in reading order, going on to the next row at a row's
    // end; Up and Down go to the row above or below, to its control nearest under or over the lit
    // one, going round at the last row. The nearest control on screen could lie rows away, or in
    // a column the player was not reading (Right at the filter row's end lit the menu button).
    bool m_walkRows = false;

private:
    // Whether the focus may rest on the control.
    static bool takesFocus(const SCtrl& ctrl);
    // The control the focus reaches going (dx, dy) from the focused one, or null.
    const SCtrl* nearest(int dx, int dy) const;
    // The control `step` places on from the focused one in reading order, going round; null when
    // the focus has nowhere else to go.
    const SCtrl* inReadingOrder(int step) const;
    // The control in the row `step` rows on from the focused one whose middle lies nearest under
    // or over the focused one's, going round; null when the focus has nowhere else to go.
    const SCtrl* inNextRow(int step) const;
    // The controls the focus may rest on, row by row from the top and left to right in a row.
    std::vector<const SCtrl*> readingOrder() const;
    std::vector<std::vector<const SCtrl*>> readingRows() const;

    const SCtrl* m_focused = nullptr;
    // The command of the control the ring last rested on, kept for Reinstall: the control itself
    // may be gone by then.
    uint32_t m_focusedCommand = 0;
    int m_thickness = 1;
};
