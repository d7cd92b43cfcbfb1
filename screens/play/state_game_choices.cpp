// A script's choice menu on the play screen: queued with the list the script filled, shown as the
// "What do you want?" dialog, and answered with the chosen row's key in the script context's list
// result, or nothing when the player cancels; the script then runs again and reads it.
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/state_game.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/widgets/dialog_list_ctrl.h"

namespace {

constexpr int kDialogMargins = 100;

}  // namespace

void SStateGame::showChoiceMenu(SGameEvent& event) {
    if (event.list == nullptr) return;
    // The dialog is the list and 100 pixels of margin: on a narrow screen the list gives way.
    const int fitting = int(m_display->m_width) - kDialogMargins;
    SetChild(&m_dialogs.OpenChoices(*m_game, std::move(event.list), fitting));
    m_subMode = SPlaySubMode::kChoiceList;
    SetDirty();
}

void SStateGame::AnswerChoice(const std::string& key) {
    SScriptContext* context = m_game->Services().scriptContext.get();
    if (context == nullptr) return;
    context->SetListResult(key.c_str());
    context->RunObjectScript();
}
