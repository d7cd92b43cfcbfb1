#include "engine/files/settings.h"

#include <algorithm>
#include <string>

#include "engine/files/game_registry.h"
#include "engine/files/key_actions.h"
#include "platform/files.h"

namespace {

// The actions of the first nine hardware keys as a new player has them, upright and turned either
// way; the other entries stay unbound.
constexpr uint32_t kPortraitKeys[SSettings::kKeyCount] = {kActionForward,    kActionBack,        kActionTurnLeft,
                                                          kActionTurnRight,  kActionUse,         kActionSpellBook,
                                                          kActionStrafeLeft, kActionStrafeRight, kActionAttack};
constexpr uint32_t kLeftKeys[SSettings::kKeyCount] = {kActionTurnLeft,   kActionTurnRight,   kActionBack,
                                                      kActionForward,    kActionUse,         kActionSpellBook,
                                                      kActionStrafeLeft, kActionStrafeRight, kActionAttack};
constexpr uint32_t kRightKeys[SSettings::kKeyCount] = {kActionTurnRight,   kActionTurnLeft,   kActionForward,
                                                       kActionBack,        kActionUse,        kActionAttack,
                                                       kActionStrafeRight, kActionStrafeLeft, kActionSpellBook};
// Forward, back, turn left, turn right, use, spell book, attack, strafe left, strafe right.
constexpr uint32_t kKeyboardLetters[9] = {'w', 's', 'q', 'e', ' ', 'c', 13, 'a', 'd'};

std::string keyName(const char* prefix, int entry) { return prefix + std::to_string(entry + 1); }

// An entry the file does not hold (one cut off a damaged file) takes its default: 0 would leave its
// key doing nothing, and be written back so in every later run.
void readTable(uint32_t (&table)[SSettings::kKeyCount], const char* prefix, int count,
               std::span<const uint32_t, 9> defaults) {
    for (int i = 0; i < count; ++i) table[i] = RegGetDword(keyName(prefix, i).c_str(), i < 9 ? defaults[size_t(i)] : 0);
}

void listTable(std::vector<platform::RegistryValue>& values, const uint32_t (&table)[SSettings::kKeyCount],
               const char* prefix) {
    for (int i = 0; i < SSettings::kKeyCount; ++i) values.push_back({keyName(prefix, i), table[i]});
}

constexpr uint32_t kMaxVolume = 10;

constexpr const char* kPlayKeyNames[SSettings::kPlayKeyCount] = {"PackKey", "MapKey", "RestKey", "PotionsKey"};

// A play key is a lower-case letter or none; anything else takes its default.
uint32_t readPlayKey(int index) {
    const uint32_t letter = RegGetDword(kPlayKeyNames[index], SSettings::kDefaultPlayKeys[index]);
    return letter == 0 || (letter >= 'a' && letter <= 'z') ? letter : SSettings::kDefaultPlayKeys[index];
}

// A view size the viewport knows nothing of shows the whole view, as a new player has it.
uint32_t readViewSize(const char* name) {
    const uint32_t size = RegGetDword(name, 0);
    return size <= SSettings::kSmallestViewSize ? size : 0;
}

uint32_t readVolume(const char* name, uint32_t defaultLevel) {
    return std::min(RegGetDword(name, defaultLevel), kMaxVolume);
}

// Key letters and keys are below 256, actions from 1000 on: a table that holds the other kind was
// stored by a run on another kind of device, and would leave every binding dead here.
bool fitsDevice(const uint32_t (&table)[SSettings::kKeyCount], bool keyboard) {
    for (int i = 0; i < 9; ++i)
        if (table[i] != 0 && (table[i] < 256) != keyboard) return false;
    return true;
}

// A binding this device can carry out: on a keyboard a character code, elsewhere one of the
// actions. 0 is a binding cleared on purpose.
bool isBinding(uint32_t value, bool keyboard) {
    if (value == 0 || keyboard) return value < 256;
    return std::find(kPortraitKeys, kPortraitKeys + 9, value) != kPortraitKeys + 9;
}

// An entry out of range (an action code no key carries out, a character code past a byte) takes
// its default rather than leave its key, an arrow key say, doing nothing; its name joins `mended`.
void mendTable(uint32_t (&table)[SSettings::kKeyCount], const char* prefix, uint32_t orientation, bool keyboard,
               std::string& mended) {
    const auto defaults = DefaultBindings(orientation, keyboard);
    for (int i = 0; i < 9; ++i) {
        if (isBinding(table[i], keyboard)) continue;
        table[i] = defaults[size_t(i)];
        mended += (mended.empty() ? "" : ", ") + keyName(prefix, i);
    }
}

}  // namespace

void SSettings::SetDefaults() {
    startMode = 0;
    std::copy(std::begin(kPortraitKeys), std::end(kPortraitKeys), keys);
    std::copy(std::begin(kLeftKeys), std::end(kLeftKeys), leftKeys);
    std::copy(std::begin(kRightKeys), std::end(kRightKeys), rightKeys);
    soundVolume = 10;
    musicVolume = 5;
    viewSize = leftViewSize = rightViewSize = 0;
    std::copy(std::begin(kDefaultPlayKeys), std::end(kDefaultPlayKeys), playKeys);
}

std::string UseKeyName(const SSettings& settings, bool keyboard, uint32_t orientation) {
    // The keyboard layouts bind a character to each action (use is the fifth); the devices with
    // buttons bind an action to each button, whose desktop keys these are.
    if (keyboard) {
        switch (const uint32_t bound = settings.keys[4] & 0xFF) {
            case 0: return {};
            case ' ': return "Space";
            case 13: return "Return";
            case 9: return "Tab";
            case 160: return "Shift";
            case 162: return "Ctrl";
            default: return std::string(1, char(bound >= 'a' && bound <= 'z' ? bound - 'a' + 'A' : bound));
        }
    }
    static constexpr const char* kButtonKeys[9] = {"Up", "Down", "Left", "Right", "Return", "F1", "F2", "F3", "F4"};
    const uint32_t* table = orientation == 1   ? settings.leftKeys
                            : orientation == 2 ? settings.rightKeys
                                               : settings.keys;
    for (int i = 0; i < 9; ++i)
        if (table[i] == kActionUse) return kButtonKeys[i];
    return {};
}

uint32_t PlayKeyAction(const SSettings& settings, uint32_t virtualKey) {
    // Letters arrive as their capitals' key codes.
    if (virtualKey < 'A' || virtualKey > 'Z') return 0;
    const uint32_t letter = virtualKey - 'A' + 'a';
    for (int i = 0; i < SSettings::kPlayKeyCount; ++i)
        if (settings.playKeys[i] == letter) return SSettings::kPlayKeyActions[i];
    return 0;
}

uint32_t DisplayOrientationFor(const SSettings& settings, ScreenMode screenMode) {
    return HasOrientationChoice(screenMode) && settings.startMode <= 2 ? settings.startMode : 0;
}

std::span<const uint32_t, 9> DefaultBindings(uint32_t orientation, bool keyboard) {
    if (keyboard) return std::span<const uint32_t, 9>(kKeyboardLetters);
    const uint32_t* table = orientation == 1 ? kLeftKeys : orientation == 2 ? kRightKeys : kPortraitKeys;
    return std::span<const uint32_t, 9>(table, 9);
}

std::string LoadSettings(SSettings& settings, ScreenMode screenMode) {
    const std::string fault = platform::RegistryFault();
    settings.startMode = RegGetDword("StartMode", 0);
    if (settings.startMode > 2) settings.startMode = 0;
    settings.soundVolume = readVolume("SoundVolume", 10);
    settings.musicVolume = readVolume("MusicVolume", 5);
    settings.viewSize = readViewSize("ViewSize");
    settings.leftViewSize = readViewSize("LViewSize");
    settings.rightViewSize = readViewSize("RViewSize");
    for (int i = 0; i < SSettings::kPlayKeyCount; ++i) settings.playKeys[i] = readPlayKey(i);

    const bool keyboard = IsKeyboardScreen(screenMode);
    settings.keys[SSettings::kMarkerEntry] = RegGetDword("Key12", 0);
    if (settings.keys[SSettings::kMarkerEntry] != 0) {
        readTable(settings.keys, "Key", SSettings::kMarkerEntry, DefaultBindings(0, keyboard));
        readTable(settings.leftKeys, "LKey", SSettings::kKeyCount, DefaultBindings(1, false));
    } else {
        settings.keys[SSettings::kMarkerEntry] = 1;
    }
    // Also the first run of a keyboard, whose record holds the buttons' defaults.
    if (!fitsDevice(settings.keys, keyboard)) {
        const auto defaults = DefaultBindings(0, keyboard);
        std::copy(defaults.begin(), defaults.end(), settings.keys);
    }
    std::string mended;
    mendTable(settings.keys, "Key", 0, keyboard, mended);
    mendTable(settings.leftKeys, "LKey", 1, false, mended);

    settings.rightKeys[SSettings::kMarkerEntry] = RegGetDword("RKey12", 0);
    if (settings.rightKeys[SSettings::kMarkerEntry] != 0)
        readTable(settings.rightKeys, "RKey", SSettings::kMarkerEntry, DefaultBindings(2, false));
    else
        settings.rightKeys[SSettings::kMarkerEntry] = 1;
    mendTable(settings.rightKeys, "RKey", 2, false, mended);

    // A damaged file gives what can be read of it and the defaults for the rest, as a missing one
    // gives the defaults; but it is kept aside rather than written over, and the player is told.
    // When it cannot be kept aside, it is not written over either: this run plays with what could be
    // read, and the file stays for the player to look at.
    std::string notice;
    bool leftAsItIs = false;
    if (!fault.empty()) {
        const std::string kept = platform::SetRegistryAside();
        leftAsItIs = kept.empty();
        notice = fault + ": what could not be read starts from its defaults";
        notice += leftAsItIs ? " for this run, and the file is left as it is: " + platform::LastFileFault() + "."
                             : ", and the old file is kept as " + kept + ".";
    }
    if (!mended.empty()) {
        if (!notice.empty()) notice += ' ';
        notice += platform::RegistryPath() + ": key bindings out of range set back to their defaults: " + mended + ".";
    }
    if (leftAsItIs) return notice;
    if (const std::string failed = SaveSettings(settings); !failed.empty())
        notice += (notice.empty() ? "" : " ") + failed;
    return notice;
}

std::vector<platform::RegistryValue> SettingsValues(const SSettings& settings) {
    std::vector<platform::RegistryValue> values{{"StartMode", settings.startMode}};
    listTable(values, settings.keys, "Key");
    listTable(values, settings.leftKeys, "LKey");
    listTable(values, settings.rightKeys, "RKey");
    values.insert(values.end(), {{"SoundVolume", settings.soundVolume},
                                 {"MusicVolume", settings.musicVolume},
                                 {"ViewSize", settings.viewSize},
                                 {"LViewSize", settings.leftViewSize},
                                 {"RViewSize", settings.rightViewSize}});
    for (int i = 0; i < SSettings::kPlayKeyCount; ++i) values.push_back({kPlayKeyNames[i], settings.playKeys[i]});
    return values;
}

std::string SaveSettings(const SSettings& settings) {
    if (RegSetDwords(SettingsValues(settings))) return {};
    return "The settings could not be written to " + platform::RegistryPath() + ": " + platform::LastFileFault() + ".";
}
