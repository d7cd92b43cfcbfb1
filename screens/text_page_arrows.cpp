/*
 * Keeps a pair of page arrows in step with a text panel's page. Turn moves m_page within 0 to
 * PageCount() - 1 and then calls Update, which hides both arrows when not offered or when an
 * unturned text has a single page, and otherwise shows both, enabling each only where it can move
 * the page.
 */
#include "screens/text_page_arrows.h"

#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/title_text_ctrl.h"

bool STextPageArrows::Turn(STitleTextCtrl& panel, uint32_t id) const {
    if (id != up.m_id && id != down.m_id) return false;
    if (id == up.m_id && panel.m_page > 0) --panel.m_page;
    if (id == down.m_id && int(panel.m_page) + 1 < panel.PageCount()) ++panel.m_page;
    panel.SetDirty();
    Update(panel, true);
    return true;
}

void STextPageArrows::Update(const STitleTextCtrl& panel, bool offered) const {
    // A panel on a later page keeps its arrows even if PageCount drops to one, so the reader can
    // turn back.
    if (!offered || (panel.m_page == 0 && panel.PageCount() <= 1)) {
        if (up.IsShown() || down.IsShown()) {
            up.Hide();
            down.Hide();
        }
        return;
    }
    up.SetVisible(true);
    down.SetVisible(true);
    up.SetEnabled(panel.m_page > 0);
    down.SetEnabled(int(panel.m_page) + 1 < panel.PageCount());
}

void STextPageArrows::EndPanelAbove(STitleTextCtrl& panel) const {
    const bool inside = up.m_w > 0 && up.m_x >= panel.m_x && up.m_x < panel.m_x + panel.m_w && up.m_y > panel.m_y &&
                        up.m_y < panel.m_y + panel.m_h;
    // The panel's height becomes the gap above the up arrow less one, e.g. panel y 40 and arrow y
    // 100 give 59.
    if (inside) panel.SetRect(panel.m_x, panel.m_y, panel.m_w, uint16_t(up.m_y - panel.m_y - 1));
}
