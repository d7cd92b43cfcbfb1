#pragma once
// The message box the screens and dialogs open: a text control they own, laid out in a box they
// own, with the buttons of a set (ui/dialogs/dialog_message.h).
#include <cstdint>

class SDialog;
class SDialogMessage;
class SDialogTextCtrl;
class SGameData;

// Fills the text control with the text (wrapped at four fifths of the 3-D view's width) and lays
// the message box out around it with the buttons of the set, centred on the screen. The owner
// becomes the box's parent, which its answers go to; an owner that reads the answers itself passes
// none. The owner then makes the box its child.
void ShowMessageBox(SGameData& game, const char* text, uint32_t buttons, SDialogTextCtrl& textCtrl, SDialogMessage& box,
                    SDialog* owner);
// The same around a text control that holds its text already, wrapped at that width.
void ShowFilledMessageBox(SGameData& game, uint32_t buttons, SDialogTextCtrl& textCtrl, SDialogMessage& box,
                          SDialog* owner);
// The same, and the box opens at once as the parent's modal child.
void ShowChildMessageBox(SGameData& game, const char* text, uint32_t buttons, SDialogTextCtrl& textCtrl,
                         SDialogMessage& box, SDialog& parent);
