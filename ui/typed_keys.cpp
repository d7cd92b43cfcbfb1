/*
 * Routes desktop keyboard input to the text field open on the current screen, which is the
 * innermost dialog in the current state's child chain. Keys that bring no character of their own,
 * backspace and Return, come through TypedCharacter and TypeIntoOpenField. Typed characters arrive
 * as code points through TypeCodePointIntoOpenField, which filters them with NameCharacter and
 * shows a notice for any it rejects.
 */
#include "ui/typed_keys.h"

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "platform/messages.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/state.h"

namespace {

// Virtual key codes of letters and digits are compared with the uppercase ASCII letters and the
// digits.
bool isLetterOrDigit(uint32_t virtualKey) {
    return (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9');
}

SDialog* innermostDialog(SGameData& game) {
    SDialog* open = CurrentState(game);
    while (open != nullptr && open->m_child != nullptr) open = open->m_child;
    return open;
}

}  // namespace

char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held) {
    // With a shortcut modifier held, even backspace and Return give 0.
    if (held.shortcut) return 0;
    if (virtualKey == platform::kVkBack) return '\b';
    if (virtualKey == platform::kVkReturn) return '\r';
    return 0;
}

bool KeyTypesText(uint32_t virtualKey, platform::HeldModifiers held) {
    return !held.shortcut && (isLetterOrDigit(virtualKey) || virtualKey == platform::kVkSpace);
}

char NameCharacter(uint32_t codePoint) {
    const bool letter = (codePoint >= 'a' && codePoint <= 'z') || (codePoint >= 'A' && codePoint <= 'Z');
    const bool sign = codePoint == ' ' || codePoint == '-' || codePoint == '\'';
    // ASCII letters, digits, space, hyphen and apostrophe pass through unchanged.
    if (letter || sign || (codePoint >= '0' && codePoint <= '9')) return char(codePoint);
    // Latin-1's letters, but its multiplication and division signs.
    constexpr uint32_t kFirstAccented = 0xC0, kLastAccented = 0xFF, kTimes = 0xD7, kDivided = 0xF7;
    // 0xE9 passes as the byte 0xE9, while 0xD7, 0xF7 and anything above 0xFF, such as 0x100, give
    // 0.
    if (codePoint < kFirstAccented || codePoint > kLastAccented || codePoint == kTimes || codePoint == kDivided)
        return 0;
    return char(uint8_t(codePoint));
}

bool TextFieldOpen(SGameData& game) { return dynamic_cast<SDialogTextEdit*>(innermostDialog(game)) != nullptr; }

bool TypeIntoOpenField(SGameData& game, char c) {
    auto* field = dynamic_cast<SDialogTextEdit*>(innermostDialog(game));
    // A 0 character counts as nothing typed, so it returns false even with a field open.
    if (field == nullptr || c == 0) return false;
    // Return ends a name on every layout, whatever the settings bind it to (on the keyboard layouts
    // it is the hit key, and Space, their use key, types a space here).
    if (c == '\r') {
        // Return goes through the game's key handling as the use key, so the field ends the name
        // the same way that key would.
        game.OnKey(kActionUse);
        return true;
    }
    if (c == '\b')
        field->Backspace();
    else
        field->TypeChar(c);
    return true;
}

bool TypeCodePointIntoOpenField(SGameData& game, uint32_t codePoint) {
    auto* field = dynamic_cast<SDialogTextEdit*>(innermostDialog(game));
    if (field == nullptr) return false;
    const char c = NameCharacter(codePoint);
    if (c != 0)
        field->TypeChar(c);
    else
        field->Refuse(kNameCharactersNotice);
    // Returns true even when the character is refused, since the keystroke was handled.
    return true;
}
