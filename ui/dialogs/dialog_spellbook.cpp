/*
 * Fills and runs the spell book. Open rebuilds every control for the current tab m_tab, counted
 * from 1, where the last tab holds the carried magic items. It fills the list from the player's
 * known spells or items unless the school is barred, and puts back the remembered selection and
 * the ring. Tab commands pass through OnCommand to SelectTab, which resets the list and reopens
 * the book. OnKey turns tabs with Left and Right and opens any tab the ring lands on, so m_tab
 * matches the ring's tab. Cast and Close only play the closing sound and go to the parent.
 */
#include "ui/dialogs/dialog_spellbook.h"

#include <string>

#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "engine/audio/sound_names.h"
#include "engine/base/number_text.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_placing.h"
#include "ui/dialogs/magic_item_rows.h"
#include "ui/dialogs/paged_list.h"
#include "ui/dialogs/press_outside.h"

namespace {

constexpr uint32_t kPage = kPageTan;

// A picture set of two pictures of a role: normal and pressed.
SPictureSet pictureSet(const SGameData& game, SInterfaceRole role, int first) {
    // The third picture stays null: these buttons have only a normal and a pressed picture.
    return {game.InterfacePicture(role, first), game.InterfacePicture(role, first + 1), nullptr};
}

}  // namespace

void SDialogSpellbook::Init(SGameData* game) {
    SDialog::Init(game);
    m_refuseCommand = kClose;
    m_tab = 1;
    // Cast and Close stand at the book's two bottom corners, under the wide list: Right from Cast
    // reads on to Close rather than up into the list.
    m_focus.m_sidewaysInReadingOrder = true;
    m_background.Attach(this);
    m_message.Attach(this);
    for (SButtonCtrl& tab : m_tabButtons) tab.Attach(this);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_list, &m_scrollUp, &m_scrollDown, &m_cast, &m_close, &m_focus})
        ctrl->Attach(this);
}

bool SDialogSpellbook::tabBarred() const { return schoolBarred(m_tab); }

bool SDialogSpellbook::schoolBarred(uint32_t tab) const {
    // An undead player is barred from the heal school; any other player is barred from the undead
    // school.
    return m_game->Player().IsUndead() ? tab == kSchoolHeal : tab == kSchoolUndead;
}

bool SDialogSpellbook::schoolListsSpells(uint32_t tab) const {
    return !schoolBarred(tab) && !m_game->Player().KnownSpells(int(tab)).empty();
}

void SDialogSpellbook::TurnToKnownSchool() {
    if (m_tab == kItemsTab || schoolListsSpells(m_tab)) return;
    // Schools 1 to 6 are tried in order and the first that lists spells wins; if none lists any,
    // m_tab stays as it was.
    for (uint32_t school = 1; school < kItemsTab; ++school) {
        if (!schoolListsSpells(school)) continue;
        m_tab = school;
        // The new school starts at its first row with nothing chosen, as SelectTab does.
        m_list.m_selected = -1;
        m_list.m_top = 0;
        UpdateTabButtons();
        return;
    }
}

void SDialogSpellbook::Open() {
    // Styling the list clears its selection: the book comes back to the row last chosen.
    const int32_t remembered = m_list.m_selected;
    // A tab turned at the keys keeps the ring where it was: on the tabs, or on the list.
    const bool ringOnTabs = litTab() != nullptr;
    ClearCtrls();
    SetLayout(kLayout);
    PlaceInViewCorner(*this);

    m_background.SetTile(m_game->InterfacePicture(SInterfaceRole::kSpellBookBackground));
    m_background.m_tileMode = SFillBmpCtrl::kTiled;
    PlaceCtrl(m_background, kBackground);
    m_message.SetTextEx("", STextAlign::kLeft, 1, kPageInk, kPage);
    PlaceCtrl(m_message, kMessage);
    // Each tab reads its school's name; the chosen one stays pressed.
    const SBarSet up = m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp);
    const SBarSet down = m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown);
    const uint32_t ink = m_game->Interface().textColour, shade = m_game->Interface().shadeColour;
    for (uint32_t i = 0; i < kTabs; ++i) {
        SButtonCtrl& tab = m_tabButtons[i];
        // A tab the layout does not place is skipped and gets no caption or check.
        if (!PlaceCtrl(tab, kFirstTabCommand + i)) continue;
        // Button i shows school i + 1, because the buttons count from 0 and m_tab counts from 1.
        const std::string name = m_game->Tables().spells.Schools().TabName(int(i + 1));
        tab.SetupBar(down, up, name.c_str(), kFirstTabCommand + i, 1, ink, shade, kWhite, shade, 0);
        tab.SetChecked(i + 1 == m_tab);
    }
    m_list.SetStyle(1, kPageInk, kPage, nullptr);
    m_list.m_id = kList;
    PlaceCtrl(m_list, kList);
    if (PlaceCtrl(m_scrollUp, kScrollUp)) SetupArrowButton(m_scrollUp, *m_game, true, kScrollUp);
    if (PlaceCtrl(m_scrollDown, kScrollDown)) SetupArrowButton(m_scrollDown, *m_game, false, kScrollDown);
    if (PlaceCtrl(m_cast, kCast))
        m_cast.SetupPicture(pictureSet(*m_game, SInterfaceRole::kSpellBookButtons, 0), kCast, kActionUse);
    if (PlaceCtrl(m_close, kClose))
        m_close.SetupPicture(pictureSet(*m_game, SInterfaceRole::kSpellBookButtons, 2), kClose, 0);

    m_list.ClearRows();
    // On a barred school the list stays empty, and showMessage gives the reason.
    if (!tabBarred()) {
        if (m_tab == kItemsTab) {
            AddMagicItemRows(m_list, m_game->Player(), m_game->Tables().spells, false);
        } else {
            addSpellRows();
        }
    }
    // The selection goes back only after the rows are in, so Layout works from the new rows.
    m_list.m_selected = remembered;
    m_list.Layout(true);
    showMessage();
    UpdateScrollButtons();
    const SCtrl* lit = &m_list;
    // The ring goes to the current tab's button if it was on the tabs before or the list has no
    // row to light. For example, an empty items tab (m_tab 7) lights m_tabButtons[6].
    if (ringOnTabs || m_list.RowCount() == 0) lit = &m_tabButtons[m_tab - 1];
    m_focus.Install();
    // Focus goes only to an active control; otherwise the ring is left as Install set it.
    if (lit->IsActive()) m_focus.FocusOn(*lit);
    ResetPenGate();
}

void SDialogSpellbook::addSpellRows() {
    for (const SSpellType* spell : m_game->Player().KnownSpells(int(m_tab)))
        m_list.AddRowLabel(spell->NameKey().Text(), spell->m_displayName.Text(), 0);
}

void SDialogSpellbook::showMessage() {
    SString text;
    // The barred cases come first, so a barred school always names the bar. The empty-list texts
    // show only when no row was added.
    if (m_tab == kSchoolHeal && m_game->Player().IsUndead())
        text.Assign("You can't have any heal spells, since you're undead.");
    else if (m_tab == kSchoolUndead && !m_game->Player().IsUndead())
        text.Assign("You can't have any undead spells, since you aren't undead.");
    else if (m_list.RowCount() > 0)
        text.Assign("");
    else if (m_tab == kItemsTab)
        text.Assign("You don't have any magical items.");
    else
        text.Format("You don't know any %s.", m_game->Tables().spells.GetSchoolName(int(m_tab)));
    m_message.SetText(text.Text());
    m_message.Layout();
    SetDirty();
}

void SDialogSpellbook::SelectTab(uint32_t command) {
    if (command >= kFirstTabCommand && command < kFirstTabCommand + kTabs) m_tab = command - kFirstTabCommand + 1;
    // This reset happens before Open, so the selection Open remembers is -1 and the new tab starts
    // unselected.
    m_list.m_selected = -1;
    m_list.m_top = 0;
    UpdateTabButtons();
    Open();
}

void SDialogSpellbook::UpdateTabButtons() {
    for (uint32_t i = 0; i < kTabs; ++i) m_tabButtons[i].SetChecked(i + 1 == m_tab);
    DirtyAllCtrls();
}

void SDialogSpellbook::UpdateScrollButtons() { UpdatePageButtons(m_list, m_scrollUp, m_scrollDown); }

void SDialogSpellbook::PageUp() { PageListUp(m_list, m_scrollUp, m_scrollDown); }

void SDialogSpellbook::PageDown() { PageListDown(m_list, m_scrollUp, m_scrollDown); }

const SSpellType* SDialogSpellbook::GetSelectedSpell() const {
    if (m_tab == kItemsTab) return nullptr;
    return m_game->Tables().spells.FindSpell(m_list.GetSelectedKey());
}

SItem* SDialogSpellbook::GetSelectedItem() const {
    if (m_tab != kItemsTab) return nullptr;
    const char* key = m_list.GetSelectedKey();
    // An empty key means no row is chosen.
    if (key[0] == '\0') return nullptr;
    // On the items tab a row's key is the item's index in the pack, as decimal text.
    return m_game->Player().Item(StrToInt(key));
}

void SDialogSpellbook::Draw() {
    DirtyAllCtrls();
    SDialog::Draw();
}

const SButtonCtrl* SDialogSpellbook::litTab() const {
    const SCtrl* lit = m_focus.Focused();
    for (const SButtonCtrl& tab : m_tabButtons)
        if (lit == &tab) return &tab;
    return nullptr;
}

void SDialogSpellbook::turnTab(int step) {
    // The tab goes round both ends. From m_tab 1 with step -1: (0 - 1 + 7) % 7 = 6, so the command
    // is 214, the items tab. From m_tab 7 with step +1: (6 + 1 + 7) % 7 = 0, so the command is
    // 208.
    const int tab = (int(m_tab) - 1 + step + int(kTabs)) % int(kTabs);
    // Going through OnCommand plays the page sound and reopens the book on the new tab.
    OnCommand(kFirstTabCommand + uint32_t(tab));
}

uint32_t SDialogSpellbook::OnKey(uint32_t key) {
    // While a child dialog is open, every key goes to it.
    if (m_child != nullptr) return SDialog::OnKey(key);
    const SCtrl* lit = m_focus.Focused();
    const bool onTabs = litTab() != nullptr;
    // Left and Right turn tabs only from the list or the tabs. On Cast or Close they fall through
    // to the ring's own movement.
    if ((key == kActionTurnLeft || key == kActionTurnRight) && (onTabs || lit == &m_list)) {
        turnTab(key == kActionTurnLeft ? -1 : 1);
        Draw();
        return 0;
    }
    if (key == kActionUse || key == kActionAttack) {
        // The lit row is cast, as Cast casts the chosen one.
        if (lit == &m_list) return OnCommand(kCast);
        // The lit tab is open already: the use key goes on to its list, and on a tab that lists
        // nothing it answers as Cast does, as it did before the book had a ring.
        if (onTabs) {
            if (m_list.RowCount() == 0) return OnCommand(kCast);
            m_focus.FocusOn(m_list);
            Draw();
            return 0;
        }
    }
    const uint32_t result = SDialog::OnKey(key);
    // The base handler may have moved the ring onto another tab. That tab is opened at once, and
    // because the ring is on the tabs, Open keeps it there.
    if (const SButtonCtrl* tab = litTab(); tab != nullptr && tab != &m_tabButtons[m_tab - 1]) {
        OnCommand(tab->TapCommand());
        Draw();
    }
    return result;
}

void SDialogSpellbook::playSound(const char* name) { m_game->PlaySound(name, 10); }

uint32_t SDialogSpellbook::OnCommand(uint32_t id) {
    if (id >= kFirstTabCommand && id < kFirstTabCommand + kTabs) {
        playSound(kBookPageSound);
        SelectTab(id);
        return 0;
    }
    switch (id) {
        case kList: playSound(kClickSound); return 0;
        case kScrollUp:
            playSound(kClickSound);
            PageUp();
            return 0;
        case kScrollDown:
            playSound(kClickSound);
            PageDown();
            return 0;
        case kCast:
        // Cast and Close both play the closing sound; the parent decides what each one does.
        case kClose: playSound(kBookCloseSound); return m_parent ? m_parent->OnCommand(id) : 0;
        default: return 0;
    }
}

uint32_t SDialogSpellbook::OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) {
    // The press that opened the book does not close it again.
    if (IsPressOutside(*this, x, y, down, drag)) return IsOpenFrame() ? 0 : OnCommand(kClose);
    return SDialog::OnPen(x, y, down, drag);
}
