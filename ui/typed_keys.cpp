#include "ui/typed_keys.h"

#include "game/game_data.h"
#include "game/key_actions.h"
#include "platform/messages.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/state.h"

char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held) {
    if (held.shortcut) return 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z') return char(held.shift ? virtualKey : virtualKey - 'A' + 'a');
    if (virtualKey >= '0' && virtualKey <= '9') return char(virtualKey);
    if (virtualKey == platform::kVkSpace) return ' ';
    if (virtualKey == platform::kVkBack) return '\b';
    if (virtualKey == platform::kVkReturn) return '\r';
    return 0;
}

bool TypeIntoOpenField(SGameData& game, char c) {
    SDialog* open = game.CurrentScreen();
    while (open != nullptr && open->m_child != nullptr) open = open->m_child;
    auto* field = dynamic_cast<SDialogTextEdit*>(open);
    if (field == nullptr || c == 0) return false;
    // Return ends a name on every layout, whatever the settings bind it to (on the keyboard layouts
    // it is the hit key, and Space, their use key, types a space here).
    if (c == '\r') {
        game.OnKey(kActionUse);
        return true;
    }
    if (c == '\b')
        field->Backspace();
    else
        field->TypeChar(c);
    return true;
}
