/*
 * Holds the eight dialogs that live as long as the play screen, and builds on demand one message
 * box and one choice menu, each owned together with the control it shows. Opening a new box of
 * either kind replaces the previous one through its unique_ptr, so only the latest of each exists.
 * CloseBoxes frees both boxes and their controls but keeps the message buttons, so the answer can
 * still be read against them.
 */
#include "screens/play/embedded_dialogs.h"

#include <algorithm>

#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/message_box.h"
#include "ui/widgets/dialog_list_ctrl.h"
#include "ui/widgets/dialog_text_ctrl.h"

namespace {

constexpr uint32_t kListFont = 1;
constexpr uint32_t kListTextColour = kInk;
constexpr uint32_t kListBackColour = kParchmentColour;
constexpr uint16_t kListWidth = 340;
constexpr uint16_t kListRows = 8;

}  // namespace

SEmbeddedDialogs::SEmbeddedDialogs() = default;
SEmbeddedDialogs::~SEmbeddedDialogs() = default;

// Returns the dialogs in a fixed order: map, spell book, potions, rest, ship travel, mark and
// recall, enchanting, lock pick.
std::array<SDialog*, 8> SEmbeddedDialogs::All() {
    return {&m_map, &m_spellbook, &m_potions, &m_rest, &m_shipTravel, &m_markRecall, &m_enchanting, &m_lockpick};
}

SDialogMessage& SEmbeddedDialogs::OpenMessage(SGameData& game, std::unique_ptr<SDialogTextCtrl> text,
                                              uint32_t buttons) {
    m_messageText = std::move(text);
    m_messageBox = std::make_unique<SDialogMessage>();
    m_messageBox->Init(&game);
    // A zero button mask falls back to a single OK button.
    m_messageButtons = buttons != 0 ? buttons : uint32_t(SDialogMessage::kOk);
    // Without a parent the box hands its answer back, and the screen's OnKey and OnPen turn it
    // into a command.
    ShowFilledMessageBox(game, m_messageButtons, *m_messageText, *m_messageBox, nullptr);
    m_messageBox->m_child = nullptr;
    return *m_messageBox;
}

SDialogList& SEmbeddedDialogs::OpenChoices(SGameData& game, std::unique_ptr<SDialogListCtrl> rows, int width) {
    m_choiceList = std::move(rows);
    m_choiceBox = std::make_unique<SDialogList>();
    m_choiceBox->Init(&game);
    SDialogListCtrl& list = *m_choiceList;
    list.Attach(m_choiceBox.get());
    list.SetStyle(kListFont, kListTextColour, kListBackColour, nullptr);
    // On a narrow screen the list gives way.
    list.m_w = uint16_t(std::clamp(width, 0, int(kListWidth)));
    // The height fits eight rows of the list's own row height.
    list.m_h = uint16_t(kListRows * list.m_rowHeight);
    list.Layout(false);
    // Nothing is chosen until the player picks a row.
    list.Select(-1);
    m_choiceBox->Open(list);
    return *m_choiceBox;
}

std::string SEmbeddedDialogs::ChosenText() const {
    // Gives an empty string both when no choice menu exists and when its result text is null.
    const char* chosen = m_choiceBox != nullptr ? m_choiceBox->m_result.Text() : nullptr;
    return chosen != nullptr ? chosen : "";
}

void SEmbeddedDialogs::CloseBoxes() {
    m_messageBox.reset();
    m_messageText.reset();
    m_choiceBox.reset();
    m_choiceList.reset();
}
