#include "app/feldmar2.h"

#include "app/start_game.h"
#include "engine/base/small_services.h"
#include "engine/files/game_registry.h"
#include "engine/files/turned_arrows.h"
#include "framework/hal_clock.h"
#include "game/game_data.h"
#include "platform/device.h"
#include "platform/messages.h"
#include "screens/play/state_game.h"
#include "ui/state.h"
#include "ui/typed_keys.h"

namespace {

// The hardware keys of positions 0 to 8 of a key table.
constexpr uint32_t kPositionKeys[9] = {platform::kVkUp,    platform::kVkDown,   platform::kVkLeft,
                                       platform::kVkRight, platform::kVkReturn, platform::kVkApp1,
                                       platform::kVkApp2,  platform::kVkApp3,   platform::kVkApp4};
// On keyboards, the arrows keep the moves of their positions (0 to 3) beside the letters bound
// there, as the device's arrows do on the other screens.
constexpr int kArrowPositions = 4;
// On keyboards, the action of each position.
constexpr uint32_t kPositionActions[9] = {kActionForward,   kActionBack,       kActionTurnLeft,
                                          kActionTurnRight, kActionUse,        kActionSpellBook,
                                          kActionAttack,    kActionStrafeLeft, kActionStrafeRight};

bool isMovement(uint32_t action) {
    return action == kActionForward || action == kActionBack || action == kActionTurnLeft ||
           action == kActionTurnRight || action == kActionStrafeLeft || action == kActionStrafeRight;
}

// What the desktop's keys do while no binding takes them: Escape refuses, Tab and Shift+Tab move
// the key focus ring, and the rest are still keys pressed, for the screens any key leaves. Shift
// and Ctrl alone are no press: they come before the key they change.
uint32_t unboundDesktopAction(uint32_t virtualKey, bool shift) {
    switch (virtualKey) {
        case platform::kVkEscape: return kActionRefuse;
        case platform::kVkTab: return shift ? kActionPreviousFocus : kActionNextFocus;
        case platform::kVkLeftShift:
        case platform::kVkLeftControl: return 0;
        default: return kActionUnboundKey;
    }
}

// The virtual key of a bound character: letters are bound lower-case and pressed as capitals.
uint32_t keyOfBinding(uint32_t character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

struct ScreenRow {
    uint32_t width, height;
    ScreenMode portraitMode, landscapeMode;
    bool landscapeNative, keyboard;
    uint32_t interval;
};
// The landscape modes are the turned ones that a StartMode of 1 or 2 asks for; any other value is
// no orientation, which the settings read as portrait.
constexpr ScreenRow kScreens[] = {
    {480, 640, ScreenMode::k480x640, ScreenMode::k640x480, false, false, 30},
    {640, 480, ScreenMode::k480x640, ScreenMode::k640x480, true, false, 30},
    {240, 320, ScreenMode::k240x320, ScreenMode::k320x240, false, false, 40},
    {320, 240, ScreenMode::k240x320, ScreenMode::k320x240, true, false, 40},
    {240, 240, ScreenMode::k240x240, ScreenMode::k240x240, false, false, 40},
    {480, 480, ScreenMode::k480x480, ScreenMode::k480x480, false, false, 30},
    {800, 480, ScreenMode::k800x480, ScreenMode::k800x480, true, true, 30},
    {800, 600, ScreenMode::k800x600, ScreenMode::k800x600, true, true, 30},
    {640, 240, ScreenMode::k640x240, ScreenMode::k640x240, true, true, 40},
};

const ScreenRow* findScreen(uint32_t width, uint32_t height) {
    for (const ScreenRow& row : kScreens)
        if (row.width == width && row.height == height) return &row;
    return nullptr;
}

}  // namespace

SScreenChoice ChooseScreenMode(uint32_t width, uint32_t height, uint32_t startMode) {
    const ScreenRow* row = findScreen(width, height);
    if (row == nullptr) return {};
    return {true,
            startMode == 1 || startMode == 2 ? row->landscapeMode : row->portraitMode,
            height == 600 ? 584u : height,
            row->landscapeNative,
            row->keyboard,
            row->interval};
}

int PanelOrientation(uint32_t width, uint32_t height) {
    const ScreenRow* row = findScreen(width, height);
    const bool drawnInPortrait = row != nullptr && row->landscapeNative && row->portraitMode != row->landscapeMode;
    return drawnInPortrait ? 3 : 0;
}

Feldmar2::Feldmar2() {
    m_title = "Brim Vale";
    m_appId = kAppId;
}

Feldmar2::~Feldmar2() = default;

void Feldmar2::AdoptGame(std::unique_ptr<SGameData> game) { m_game = std::move(game); }

bool Feldmar2::OnInitialize() {
    HAL::Game::OnInitialize();
    m_windowCopy = m_window;
    m_screenWidth = uint32_t(platform::ScreenWidth());
    m_screenHeight = uint32_t(platform::ScreenHeight());

    const SScreenChoice choice = ChooseScreenMode(m_screenWidth, m_screenHeight, RegGetDword("StartMode", 0));
    if (!choice.supported) {
        platform::ShowMessageBox(m_windowCopy, "The screen resolution isn't supported.", "Error");
        return false;
    }
    m_screenHeight = choice.height;
    m_landscapeNative = choice.landscapeNative;
    m_keyboard = choice.keyboard;
    m_fastPace = choice.frameInterval == 30;

    auto game = std::make_unique<SGameData>();
    SReadError fault;
    if (!StartGame(*game, choice.screenMode, m_window, m_screenWidth, m_screenHeight, fault)) {
        platform::ShowMessageBox(m_windowCopy, fault.Told(), "Brim Vale");
        return false;
    }
    AdoptGame(std::move(game));
    return true;
}

bool Feldmar2::playScreenIdle() const {
    auto* play = SStateGame::Of(*m_game);
    return play != nullptr && m_game->CurrentScreen() == play && !play->IsBusy();
}

void Feldmar2::tickIdlePlayScreen() {
    SState* play = StateOf(*m_game, kPlayScreen);
    if (play != nullptr && m_game->CurrentScreen() == play && play->Child() == nullptr) m_game->OnTimer();
}

bool Feldmar2::OnFrame() {
    const uint32_t now = HAL::GetTime();
    const uint32_t sinceFrame = now - m_lastFrame;
    if (sinceFrame < FrameInterval()) {
        // Not due yet: wait for input or the next frame rather than spin.
        platform::WaitForMessageOrTimeout(FrameInterval() - sinceFrame);
        return HAL::Game::OnFrame();
    }
    m_lastFrame = now;
    // The wait above gives the time back until the next frame; a sleep after the frame would only
    // wake the program once more per frame.
    if (m_game && m_game->Services().display && m_game->Services().display->BeginFrame()) runFrame(now);
    return HAL::Game::OnFrame();
}

void Feldmar2::runFrame(uint32_t now) {
    if (repeatHeldInput(now)) {
        tickIdlePlayScreen();
        m_game->Services().display->Present();
        return;
    }
    m_game->OnTimer();
    m_game->Services().display->Present();
}

// Whether the play screen is idle is asked last: it looks round for busy monsters, and nothing is
// held on almost every frame.
bool Feldmar2::repeatHeldInput(uint32_t now) {
    if (m_stylusHeld) {
        if (now - m_lastStylusRepeat < kRepeatMs || !playScreenIdle()) return false;
        m_lastStylusRepeat = now;
        m_game->OnStylus(m_lastStylusX, m_lastStylusY, 1, 0);
        return true;
    }
    const uint32_t held = m_keyboard ? heldKeyboardAction() : m_heldAction;
    if (held == 0 || now - m_lastKeyRepeat < kRepeatMs || !playScreenIdle()) return false;
    m_lastKeyRepeat = now;
    m_game->OnKey(held);
    return true;
}

uint32_t Feldmar2::heldKeyboardAction() const {
    const uint32_t* letters = m_game->Settings().keys;
    for (int position = 0; position < 9; ++position) {
        const uint32_t character = letters[position] & 0xFF;
        if (character != 0 && platform::IsKeyDown(keyOfBinding(character))) return kPositionActions[position];
    }
    for (int position = 0; position < kArrowPositions; ++position)
        if (platform::IsKeyDown(kPositionKeys[position])) return MapKey(kPositionKeys[position]);
    return 0;
}

uint32_t Feldmar2::MapKey(uint32_t virtualKey) const {
    if (!m_game) return 0;
    const SSettings& settings = m_game->Settings();
    if (const uint32_t action = PlayKeyAction(settings, virtualKey); action != 0) return action;
    if (m_keyboard) {
        uint32_t lowered = virtualKey & 0xFF;
        if (lowered >= 'A' && lowered <= 'Z') lowered += 'a' - 'A';
        for (int position = 0; position < 9; ++position) {
            const uint32_t bound = settings.keys[position] & 0xFF;
            if (bound != 0 && (bound == virtualKey || bound == lowered)) return kPositionActions[position];
        }
        for (int position = 0; position < kArrowPositions; ++position)
            if (kPositionKeys[position] == virtualKey) return kPositionActions[position];
        return 0;
    }
    const int orientation = m_game->Services().display ? m_game->Services().display->m_orientation : 0;
    const uint32_t* table = orientation == 1   ? settings.leftKeys
                            : orientation == 2 ? settings.rightKeys
                                               : settings.keys;
    const uint32_t button = TurnedArrow(virtualKey, uint32_t(orientation));
    for (int position = 0; position < 9; ++position)
        if (kPositionKeys[position] == button) return table[position] & 0xFFFF;
    return 0;
}

void Feldmar2::OnKeyDown(uint32_t virtualKey) {
    if (!m_game) return;
    // A key being chosen for a binding is taken as pressed: no binding may turn it into its action
    // first, or the key already bound to "use" could never be chosen for another row.
    if (m_game->WaitsForKeyPress()) {
        m_heldAction = 0;
        if (!m_game->Services().display || !m_game->Services().display->BeginFrame()) return;
        m_game->OnKeyPress(virtualKey);
        m_game->Services().display->Present();
        return;
    }
    const platform::HeldModifiers held = platform::HeldModifierKeys();
    // Its character follows: the key itself must not also act on its binding (Space, the use key of
    // the keyboard layouts, would take the name half typed).
    if (KeyTypesText(virtualKey, held) && TextFieldOpen(*m_game)) return;
    uint32_t action = MapKey(virtualKey);
    if (action == 0) action = unboundDesktopAction(virtualKey, held.shift);
    const char typed = TypedCharacter(virtualKey, held);
    if (action == 0 && typed == 0) return;
    // A key no binding names does nothing in play: it neither stops a held step's repeat nor
    // hurries a tick.
    const bool bound = action != kActionUnboundKey;
    if (!m_keyboard && bound) m_heldAction = isMovement(action) ? uint16_t(action) : 0;
    m_lastKeyRepeat = HAL::GetTime();
    if (!m_game->Services().display || !m_game->Services().display->BeginFrame()) return;
    // An open text field takes what the desktop keyboard types before any binding does.
    if (!TypeIntoOpenField(*m_game, typed) && action != 0) m_game->OnKey(action);
    if (bound) tickIdlePlayScreen();
    m_game->Services().display->Present();
}

void Feldmar2::OnChar(uint32_t codePoint) {
    if (!m_game || !TextFieldOpen(*m_game)) return;
    if (!m_game->Services().display || !m_game->Services().display->BeginFrame()) return;
    TypeCodePointIntoOpenField(*m_game, codePoint);
    m_game->Services().display->Present();
}

void Feldmar2::OnKeyUp(uint32_t virtualKey) {
    if (!m_game || m_keyboard) return;
    if (MapKey(virtualKey) == 0) return;
    m_heldAction = 0;
    m_lastKeyRepeat = 0;
}

void Feldmar2::stylus(int32_t x, int32_t y, uint32_t pressed, uint32_t moved) {
    m_lastStylusX = x;
    m_lastStylusY = y;
    m_lastStylusRepeat = HAL::GetTime();
    if (!m_game || !m_game->Services().display || !m_game->Services().display->BeginFrame()) return;
    m_game->OnStylus(x & ~1, y & ~1, pressed, moved);
    tickIdlePlayScreen();
    m_game->Services().display->Present();
}

void Feldmar2::OnStylusDown(int32_t x, int32_t y) {
    m_stylusHeld = 1;
    stylus(x, y, 1, 0);
}

void Feldmar2::OnStylusMove(int32_t x, int32_t y) { stylus(x, y, 1, 1); }

void Feldmar2::OnStylusUp(int32_t x, int32_t y) {
    m_stylusHeld = 0;
    stylus(x, y, 0, 0);
}

void Feldmar2::OnSuspend() {
    if (m_game && m_game->Services().sound) m_game->Services().sound->Suspend();
}

void Feldmar2::OnResume() {
    HAL::Game::OnResume();
    if (m_game && m_game->Services().sound) m_game->Services().sound->Resume();
}

void Feldmar2::OnShutdown() {
    if (m_game) m_game->SaveNames().AutoSave();
}
