// The inventory's character page: the header with the portrait, the name and the sub-page tabs,
// the Main and Skills sheets or a list sheet under it, the name entry and the portrait choice it
// opens, and the routing of every command of the page.
#include "engine/audio/sound_names.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "screens/inventory/state_inventory.h"
#include "ui/dialogs/choice_dialog.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kMainSheet = 0;
constexpr uint32_t kSkillsSheet = 1;

}  // namespace

void SStateInventory::LayoutCharacterPage() {
    m_characterHeader.Build(*this, *m_game, m_pages.subPage);
    if (m_pages.subPage == kMainSheet)
        m_characterPage.Build(*this, *m_game);
    else if (m_pages.subPage == kSkillsSheet)
        m_skillsPage.Build(*this, *m_game);
    else
        m_characterLists.Build(*this, *m_game, m_pages.subPage, m_pages.effectsFilter);
}

void SStateInventory::ForgetPendingRaises() {
    m_characterPage.ForgetRaises();
    m_skillsPage.ForgetRaises();
}

// Commands are tried in a fixed order: an open name entry or portrait choice takes every command
// whatever its id, then the sheet's message box, then the header's tabs, then the header buttons
// and the two undos, and only then the shown sheet.
uint32_t SStateInventory::OnCharacterPageCommand(uint32_t id) {
    if (m_pages.page == SInventoryPages::kNameEntry) {
        // Only Ok stores the typed name; any other id closes the entry and leaves the name as it
        // was.
        if (id == kChoiceOk) m_game->Player().SetName(m_nameEntry.GetText());
        closeCharacterDialog();
        return kStay;
    }
    if (m_pages.page == SInventoryPages::kPortraitChoice) {
        // Ok with no face selected keeps the face the player has: an empty name would be no face.
        const char* chosen = id == kChoiceOk ? m_faceSelect.SelectedName() : nullptr;
        if (chosen && *chosen) m_game->Player().SetFace(chosen);
        closeCharacterDialog();
        return kStay;
    }
    // The message box a refused skill raise opened: closing it reopens the page and stamps the
    // frame it reopened on.
    if (m_child == &m_sheetMessage) {
        if (id == SDialogMessage::kOk) playSound(kClickSound);
        Reopen();
        m_openFrame = m_game->FrameCounter();
        return kStay;
    }
    // SubPageOf gives -1 for an id that is no tab; a tab switches the sheet, and Refresh builds
    // the page again for it.
    if (const int subPage = SCharacterHeader::SubPageOf(id); subPage >= 0) {
        playSound(kConfirmSound);
        m_pages.subPage = uint32_t(subPage);
        Refresh();
        return kStay;
    }
    switch (id) {
        case SCharacterHeader::kRename:
            playSound(kClickSound);
            OpenRename();
            return kStay;
        case SCharacterHeader::kChoosePortrait:
            playSound(kClickSound);
            OpenFaceSelect();
            return kStay;
        // Each undo acts only while its own sheet is shown; on any other sheet it is swallowed.
        case SCharacterPage::kUndo:
            if (m_pages.subPage == kMainSheet) m_characterPage.Undo();
            return kStay;
        case SSkillsPage::kUndo:
            if (m_pages.subPage == kSkillsSheet) m_skillsPage.Undo();
            return kStay;
        default: break;
    }
    // Every sub-page above the Skills sheet is a list sheet, which gets each command left over,
    // with the effects filter.
    if (m_pages.subPage > kSkillsSheet) {
        m_characterLists.OnCommand(id, m_pages.effectsFilter);
        return kStay;
    }
    // On the Main sheet an id with a nonzero AttributeOf raises that attribute; on the Skills
    // sheet a row id raises the skill, and a nonempty refusal is shown as a message box.
    if (m_pages.subPage == kMainSheet && SCharacterPage::AttributeOf(id) != 0) {
        playSound(kConfirmSound);
        m_characterPage.Increase(id);
    } else if (m_pages.subPage == kSkillsSheet && SSkillsPage::RowOf(id) >= 0) {
        playSound(kConfirmSound);
        SString refusal;
        m_skillsPage.Increase(id, refusal);
        if (refusal.Length() > 0) ShowMessage(refusal.Text());
    }
    return kStay;
}

// returnPage keeps the page the dialog was opened from, so that closeCharacterDialog goes back to
// it; the field is filled with the current name once the entry is the child.
void SStateInventory::OpenRename() {
    m_pages.returnPage = m_pages.page;
    m_pages.page = SInventoryPages::kNameEntry;
    m_nameEntry.Open();
    SetChild(&m_nameEntry);
    m_nameEntry.SetText(m_game->Player().Name().Text());
}

void SStateInventory::OpenFaceSelect() {
    m_pages.returnPage = m_pages.page;
    m_pages.page = SInventoryPages::kPortraitChoice;
    m_faceSelect.Open();
    SetChild(&m_faceSelect);
}

void SStateInventory::ShowMessage(const char* text) {
    ShowChildMessageBox(*m_game, text, SDialogMessage::kOk, m_sheetText, m_sheetMessage, *this);
    m_openFrame = m_game->FrameCounter();
}

// Restores the page the dialog was opened from and refreshes it, so that a new name or face shows
// at once.
void SStateInventory::closeCharacterDialog() {
    m_pages.page = m_pages.returnPage;
    Reopen();
    m_openFrame = m_game->FrameCounter();
    Refresh();
}
