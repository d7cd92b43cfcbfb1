#include "ui/typed_keys.h"

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "platform/messages.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/state.h"

namespace {

// The plain letter of each of the Latin-1 letters and those of Latin Extended-A, U+00C0 to U+017F:
// '.' for a sign that is no letter (the multiplication and division signs), '*' for a letter
// written with two (kTwoLetters). Only the bold and the smallest fonts lack the marked letters, but
// a name stands in all of them.
constexpr uint32_t kFirstMarked = 0xC0;
constexpr char kPlainLetters[] =
    "AAAAAA*CEEEEIIIIDNOOOOO.OUUUUY**aaaaaa*ceeeeiiiidnooooo.ouuuuy*y"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi**JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo**RrRrRrSsSsSsSs"
    "TtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
constexpr uint32_t kLastMarked = kFirstMarked + sizeof(kPlainLetters) - 2;

struct STwoLetters {
    uint32_t codePoint;
    const char* letters;
};
constexpr STwoLetters kTwoLetters[] = {{0xC6, "AE"},  {0xDE, "Th"},  {0xDF, "ss"},  {0xE6, "ae"}, {0xFE, "th"},
                                       {0x132, "IJ"}, {0x133, "ij"}, {0x152, "OE"}, {0x153, "oe"}};

bool isLetterOrDigit(uint32_t virtualKey) {
    return (virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9');
}

SDialog* innermostDialog(SGameData& game) {
    SDialog* open = game.CurrentScreen();
    while (open != nullptr && open->m_child != nullptr) open = open->m_child;
    return open;
}

}  // namespace

char TypedCharacter(uint32_t virtualKey, platform::HeldModifiers held) {
    if (held.shortcut) return 0;
    if (virtualKey == platform::kVkBack) return '\b';
    if (virtualKey == platform::kVkReturn) return '\r';
    return 0;
}

bool KeyTypesText(uint32_t virtualKey, platform::HeldModifiers held) {
    return !held.shortcut && (isLetterOrDigit(virtualKey) || virtualKey == platform::kVkSpace);
}

std::string TypedText(uint32_t codePoint) {
    const bool letter = (codePoint >= 'a' && codePoint <= 'z') || (codePoint >= 'A' && codePoint <= 'Z');
    if (letter || (codePoint >= '0' && codePoint <= '9') || codePoint == ' ') return std::string(1, char(codePoint));
    if (codePoint < kFirstMarked || codePoint > kLastMarked) return "";
    const char plain = kPlainLetters[codePoint - kFirstMarked];
    if (plain == '.') return "";
    if (plain != '*') return std::string(1, plain);
    for (const STwoLetters& two : kTwoLetters)
        if (two.codePoint == codePoint) return two.letters;
    return "";
}

bool TextFieldOpen(SGameData& game) { return dynamic_cast<SDialogTextEdit*>(innermostDialog(game)) != nullptr; }

bool TypeIntoOpenField(SGameData& game, char c) {
    auto* field = dynamic_cast<SDialogTextEdit*>(innermostDialog(game));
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
