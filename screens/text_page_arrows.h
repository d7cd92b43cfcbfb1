#pragma once
// The up and down arrows that turn the pages of an item's description, as the inventory and the
// shop show them: offered only while the text has a page to turn to (or has been turned), each
// enabled where it would move the page.
#include <cstdint>

class SButtonCtrl;
class STitleTextCtrl;

struct STextPageArrows {
    SButtonCtrl& up;
    SButtonCtrl& down;

    // Turns the panel's page when `id` is one of the arrows' commands; whether it was.
    bool Turn(STitleTextCtrl& panel, uint32_t id) const;
    // Shows or hides the arrows for the panel's pages; `offered` false hides them whatever the text.
    void Update(const STitleTextCtrl& panel, bool offered) const;
    // Where the arrows stand in the panel's corner, its lines end above them and the rest goes
    // on the next page.
    void EndPanelAbove(STitleTextCtrl& panel) const;
};
