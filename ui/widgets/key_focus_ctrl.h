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
    // Rests on the control, which moves the ring round it.
    void FocusOn(const SCtrl& ctrl);
    const SCtrl* Focused() const { return m_focused; }
    // A direction key (forward, back, turn left, turn right) moves the focus and answers true, also
    // when no control lies that way; so do the next and previous focus keys, which go round from
    // the last control to the first and back. Any other key answers false.
    bool Move(uint32_t key);
    // The command of the focused control while it is shown and enabled; 0 otherwise.
    uint32_t Command() const;
    void Draw() override;

private:
    // Whether the focus may rest on the control.
    static bool takesFocus(const SCtrl& ctrl);
    // The control the focus reaches going (dx, dy) from the focused one, or null.
    const SCtrl* nearest(int dx, int dy) const;
    // The control `step` places on from the focused one in reading order, going round; null when
    // the focus has nowhere else to go.
    const SCtrl* inReadingOrder(int step) const;
    // The controls the focus may rest on, row by row from the top and left to right in a row.
    std::vector<const SCtrl*> readingOrder() const;

    const SCtrl* m_focused = nullptr;
};
