#pragma once
// SDialogSpellbook: the play screen's spell book: six tabs for the spell schools and one for the
// scrolls and wands the player carries, a list of the tab's entries, page buttons, Cast and
// Close. The play screen owns one for the whole run and does the casting: the book only fills the
// list, keeps the tab and the selection, plays the book's sounds and hands Cast (218) and Close
// (219) to its parent. It reopens on the tab last used.
// No control of it takes ticks: a tick only draws it.
//
// At the keys a ring lights the list on entry (the tab's open page when the list is empty): Up and
// Down choose a row, the use key or Return casts it, Escape closes. Left and Right turn to the
// previous and next tab from the list or the tabs; a tab the ring moves onto (Tab, Shift+Tab, an
// arrow) is opened at once, as the device's tabs open at a tap, so that the page always shows the
// tab the ring is on.
#include <cstdint>

#include "ui/dialog.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/dialog_list_ctrl.h"
#include "ui/widgets/fill_bmp_ctrl.h"
#include "ui/widgets/key_focus_ctrl.h"
#include "ui/widgets/text_ctrl.h"

class SItem;
class SSpellType;

class SDialogSpellbook : public SDialog {
public:
    static constexpr uint32_t kLayout = 19;
    static constexpr uint32_t kBackground = 207;
    static constexpr uint32_t kFirstTabCommand = 208;
    static constexpr uint32_t kTabs = 7;
    static constexpr uint32_t kItemsTab = 7;
    static constexpr uint32_t kList = 215;
    static constexpr uint32_t kScrollUp = 216;
    static constexpr uint32_t kScrollDown = 217;
    static constexpr uint32_t kCast = 218;
    static constexpr uint32_t kClose = 219;
    static constexpr uint32_t kMessage = 220;

    void Init(SGameData* game) override;
    // Builds the book over the bottom right of the 3-D view and fills the list for the current tab,
    // keeping the selection the list had where that row still exists.
    void Open();
    // Before the book opens: a school tab that lists no spell (a new character's book stands at the
    // first school, which a Battlemage does not know) turns to the first school that lists some.
    // The items tab, and a book whose schools are all empty, stay where they are.
    void TurnToKnownSchool();
    // A tab command (208 to 214) makes its tab current; any command starts the tab afresh at its
    // first row.
    void SelectTab(uint32_t command);
    void UpdateTabButtons();
    void UpdateScrollButtons();
    void PageUp();
    void PageDown();
    // The selected row's spell on a school tab; none on the items tab or without a selection.
    const SSpellType* GetSelectedSpell() const;
    // The selected row's item of the pack on the items tab; none elsewhere, without a selection or
    // for an index the pack no longer has.
    SItem* GetSelectedItem() const;

    // Every control, every time.
    void Draw() override;
    uint32_t OnCommand(uint32_t id) override;
    uint32_t OnKey(uint32_t key) override;
    // A press outside the book closes it, as Close does.
    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override;

    uint32_t m_tab = 1;
    SFillBmpCtrl m_background;
    STextCtrl m_message;
    SButtonCtrl m_tabButtons[kTabs];
    SDialogListCtrl m_list;
    SButtonCtrl m_scrollUp;
    SButtonCtrl m_scrollDown;
    SButtonCtrl m_cast;
    SButtonCtrl m_close;
    SKeyFocusCtrl m_focus;

private:
    // The tab button the ring rests on, or null.
    const SButtonCtrl* litTab() const;
    // Opens the tab `step` places on from the current one, going round.
    void turnTab(int step);
    // The school the player's race may never use.
    bool tabBarred() const;
    bool schoolBarred(uint32_t tab) const;
    bool schoolListsSpells(uint32_t tab) const;
    void addSpellRows();
    void showMessage();
    void playSound(const char* name);
};
