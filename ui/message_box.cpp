#include "ui/message_box.h"

#include "game/game_data.h"
#include "ui/colour_word.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_text_ctrl.h"

namespace {

// Dark text on the message panel; the third colour marks what the game stresses. Set up again
// once the box has laid itself out, so that the page holds as many lines as the box gave it room
// for; the set-up leaves the text revealed at once, as the box asked. The panel's centre lies
// under the text, so that a page turned leaves no old glyphs behind.
void setUpMessageText(SDialogTextCtrl& textCtrl, const SGameData& game) {
    textCtrl.Setup(1, kInk, kInk, kMessageStress, kParchmentColour,
                   game.InterfacePicture(SInterfaceRole::kMessagePanel, 4));
}

}  // namespace

void ShowMessageBox(SGameData& game, const char* text, uint32_t buttons, SDialogTextCtrl& textCtrl, SDialogMessage& box,
                    SDialog* owner) {
    textCtrl.m_w = uint16_t(game.PlayView().m_viewWidth * 4 / 5);
    textCtrl.Attach(&box);
    textCtrl.Clear();
    textCtrl.AddText(text, 1, 0);
    ShowFilledMessageBox(game, buttons, textCtrl, box, owner);
}

void ShowFilledMessageBox(SGameData& game, uint32_t buttons, SDialogTextCtrl& textCtrl, SDialogMessage& box,
                          SDialog* owner) {
    textCtrl.Attach(&box);
    setUpMessageText(textCtrl, game);
    box.m_parent = owner;
    box.Show(&textCtrl, buttons, true);
    setUpMessageText(textCtrl, game);
}

void ShowChildMessageBox(SGameData& game, const char* text, uint32_t buttons, SDialogTextCtrl& textCtrl,
                         SDialogMessage& box, SDialog& parent) {
    ShowMessageBox(game, text, buttons, textCtrl, box, &parent);
    box.m_child = nullptr;
    parent.SetChild(&box);
}
