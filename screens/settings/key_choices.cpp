#include "screens/settings/key_choices.h"

#include "engine/files/key_actions.h"

namespace {

constexpr SKeyChoice kActions[] = {
    {0, "none"},
    {kActionForward, "forward"},
    {kActionBack, "back"},
    {kActionTurnLeft, "turn left"},
    {kActionTurnRight, "turn right"},
    {kActionStrafeLeft, "strafe left"},
    {kActionStrafeRight, "strafe right"},
    {kActionSpellBook, "spell"},
    {kActionAttack, "hit"},
    {kActionUse, "use"},
};

constexpr SKeyChoice kForwardKeys[] = {{0, "none"}, {38, "up arrow"}, {119, "w"}};
constexpr SKeyChoice kBackwardKeys[] = {{0, "none"}, {40, "down arrow"}, {115, "s"}};
constexpr SKeyChoice kTurnLeftKeys[] = {{0, "none"}, {37, "left arrow"}, {113, "q"}, {97, "a"}};
constexpr SKeyChoice kTurnRightKeys[] = {{0, "none"}, {39, "right arrow"}, {101, "e"}, {100, "d"}};
constexpr SKeyChoice kModifierKeys[] = {{0, "none"}, {32, "space"}, {13, "return"},
                                        {9, "tab"},  {162, "ctrl"}, {160, "shift"}};
constexpr SKeyChoice kSpellKeys[] = {{0, "none"},   {32, "space"},  {13, "return"}, {9, "tab"},
                                     {162, "ctrl"}, {160, "shift"}, {115, "s"},     {99, "c"}};
constexpr SKeyChoice kStrafeLeftKeys[] = {{0, "none"}, {97, "a"}, {113, "q"}, {37, "left arrow"}};
constexpr SKeyChoice kStrafeRightKeys[] = {{0, "none"}, {100, "d"}, {101, "e"}, {39, "right arrow"}};

// The play keys' letters, none of which another row offers, so that no two actions share a key.
constexpr SKeyChoice kPackKeys[] = {{0, "none"}, {'i', "i"}, {'p', "p"}, {'b', "b"}};
constexpr SKeyChoice kMapKeys[] = {{0, "none"}, {'m', "m"}, {'n', "n"}};
constexpr SKeyChoice kRestKeys[] = {{0, "none"}, {'r', "r"}, {'z', "z"}};
constexpr SKeyChoice kPotionsKeys[] = {{0, "none"}, {'o', "o"}, {'h', "h"}};

// Forward, backward, turn left, turn right, use, spell, hit, strafe left, strafe right; then the
// play keys.
constexpr std::span<const SKeyChoice> kRowKeys[kKeyRows] = {
    kForwardKeys,    kBackwardKeys,    kTurnLeftKeys, kTurnRightKeys, kModifierKeys, kSpellKeys,   kModifierKeys,
    kStrafeLeftKeys, kStrafeRightKeys, kPackKeys,     kMapKeys,       kRestKeys,     kPotionsKeys,
};

constexpr const char* kActionLabels[kKeyRows] = {"Forward:", "Backward:", "Turn left:",   "Turn right:",   "Use:",
                                                 "Spell:",   "Hit:",      "Strafe left:", "Strafe right:", "Pack:",
                                                 "Map:",     "Rest:",     "Potions:"};
// The device's Select button is Return on a desktop and its application buttons are F1 to F4: each
// label names the key beside the button, or nobody at a desktop could tell which key a row binds.
constexpr const char* kButtonLabels[kKeyRows] = {
    "Up arrow:",      "Down arrow:",    "Left arrow:",     "Right arrow:", "Select (Return):",
    "Calendar (F1):", "Contacts (F2):", "Messaging (F3):", "Home (F4):",   "Pack:",
    "Map:",           "Rest:",          "Potions:"};

bool knownRow(int row) { return row >= 0 && row < kKeyRows; }

// The keys that are neither letters nor digits, by the codes the rows hold.
constexpr SKeyChoice kNamedKeys[] = {
    {8, "backspace"}, {9, "tab"},          {13, "return"},     {32, "space"},  {37, "left arrow"},
    {38, "up arrow"}, {39, "right arrow"}, {40, "down arrow"}, {160, "shift"}, {162, "ctrl"},
    {193, "F1"},      {194, "F2"},         {195, "F3"},        {196, "F4"},
};
constexpr uint32_t kEscapeKey = 27;

bool isLetterOrDigit(uint32_t code) { return (code >= 'a' && code <= 'z') || (code >= '0' && code <= '9'); }

}  // namespace

std::span<const SKeyChoice> RowChoices(int row, bool keyboard) {
    if (!knownRow(row)) return {};
    return keyboard || row >= kBindingRows ? kRowKeys[row] : std::span<const SKeyChoice>(kActions);
}

int FindChoice(std::span<const SKeyChoice> choices, uint32_t code) {
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].code == code) return int(i);
    return 0;
}

const char* RowLabel(int row, bool keyboard) {
    if (!knownRow(row)) return "";
    return keyboard ? kActionLabels[row] : kButtonLabels[row];
}

uint32_t BindingOfKeyPress(uint32_t virtualKey) {
    if (virtualKey == kEscapeKey) return 0;
    return virtualKey >= 'A' && virtualKey <= 'Z' ? virtualKey - 'A' + 'a' : virtualKey;
}

bool RowTakesKey(int row, uint32_t code) {
    if (!knownRow(row) || KeyName(code) == nullptr) return false;
    return row < kBindingRows || isLetterOrDigit(code);
}

const char* KeyName(uint32_t code) {
    // One string per letter and digit, "a" at 'a' and so on.
    static constexpr char kCharacters[] =
        "0\0"
        "1\0"
        "2\0"
        "3\0"
        "4\0"
        "5\0"
        "6\0"
        "7\0"
        "8\0"
        "9\0"
        "a\0"
        "b\0"
        "c\0"
        "d\0"
        "e\0"
        "f\0"
        "g\0"
        "h\0"
        "i\0"
        "j\0"
        "k\0"
        "l\0"
        "m\0"
        "n\0"
        "o\0"
        "p\0"
        "q\0"
        "r\0"
        "s\0"
        "t\0"
        "u\0"
        "v\0"
        "w\0"
        "x\0"
        "y\0"
        "z";
    if (code >= '0' && code <= '9') return kCharacters + 2 * (code - '0');
    if (code >= 'a' && code <= 'z') return kCharacters + 2 * (10 + code - 'a');
    for (const SKeyChoice& key : kNamedKeys)
        if (key.code == code) return key.name;
    return nullptr;
}
