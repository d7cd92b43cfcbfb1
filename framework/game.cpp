/*
 * Runs the game's one window. A named mutex built from the application id keeps a single instance,
 * and the window class and window carry the same name. Run goes through Create (the window), then
 * OnInitialize, then MessageLoop. The constructor records the live game in a file-level pointer,
 * and StaticWindowProc uses it to send that window's messages to WindowProc, which turns
 * activation, key and stylus messages into the IGame slots. While the window is inactive, the loop
 * waits for messages instead of running frames.
 */
#include "framework/game.h"

#include <cstdio>

#include "framework/drivers/video_detect.h"
#include "framework/hal_clock.h"
#include "framework/log.h"
#include "platform/device.h"

namespace HAL {

namespace {
// The game that StaticWindowProc forwards to; the constructor sets it, and the destructor and
// ClearCurrentGame reset it.
Game* g_currentGame = nullptr;
}  // namespace

void ClearCurrentGame() { g_currentGame = nullptr; }

std::string FrameworkName(uint32_t appId) {
    char name[32];
    // Example: appId 0x1A2B gives "HAL_FRAMEWORK_00001A2B", 22 characters plus the terminator,
    // well inside the buffer.
    std::snprintf(name, sizeof name, "HAL_FRAMEWORK_%08X", appId);
    return name;
}

bool IsHandheldScreen(int width, int height) {
    struct Size {
        int width, height;
    };
    constexpr Size kHandheld[] = {{320, 240}, {240, 320}, {640, 480}, {480, 640}, {240, 240}, {480, 480}};
    for (const Size& size : kHandheld)
        if (size.width == width && size.height == height) return true;
    return false;
}

Game::Game() { g_currentGame = this; }

// The game's own objects (the display and its drivers) are gone by now, so the drivers' libraries
// can go too, before the platform's own state does at the end of the process.
Game::~Game() {
    g_currentGame = nullptr;
    VideoDetect::Forget();
}

bool Game::OnInitialize() {
    m_startTime = GetTime();
    return true;
}

bool Game::OnFrame() {
    uint32_t now = GetTime();
    // Unsigned subtraction keeps the interval right when the millisecond clock wraps around.
    if (now - m_lastKeepAwake >= kKeepAwakeIntervalMs) {
        m_lastKeepAwake = now;
        KeepAwake();
    }
    return !m_quit;
}

// Restarting the timer on resume puts the next KeepAwake a full interval after the window comes
// back.
void Game::OnResume() { m_lastKeepAwake = GetTime(); }

bool Game::CreateAppWindow(const char* title) {
    m_title = title;
    const std::string name = FrameworkName(m_appId);

    platform::NamedMutexResult mutex = platform::CreateNamedMutex(name);
    // When another instance holds the mutex, its window is raised and, if enabled, shown. If no
    // window of that class exists, the holder is asked to raise itself. Either way this instance
    // makes no window.
    if (mutex == platform::NamedMutexResult::AlreadyExists) {
        m_foundRunningGame = true;
        if (platform::Window* running = platform::FindWindowByClass(name)) {
            platform::BringToForeground(running);
            if (platform::IsWindowEnabled(running)) platform::ShowWindow(running, platform::kShowDefault);
        } else if (!platform::AskMutexHolderToRaise(name)) {
            Log("framework: the running game could not be asked to come forward");
        }
        return false;
    }
    // A failed mutex only loses the guard; the window is still made.
    if (mutex == platform::NamedMutexResult::Failed) Log("framework: no single-instance guard");

    if (!platform::RegisterWindowClass(name, &Game::StaticWindowProc)) return false;

    int width = platform::ScreenWidth();
    int height = platform::ScreenHeight();
    uint32_t extendedStyle = IsHandheldScreen(width, height) ? 0 : platform::kWindowTopmost;
    if (width == 800 && height == 600) height = 584;

    m_window = platform::CreateAppWindow(name, title ? title : "", extendedStyle, 0, 0, width, height);
    return m_window != nullptr;
}

bool Game::MessageLoop() {
    platform::Message message;
    for (;;) {
        if (!m_suspended) {
            if (!platform::PeekMessage(message)) {
                // An empty queue runs one frame. When OnFrame answers false, the window is
                // destroyed, and its destroy message runs OnShutdown before the loop returns.
                if (OnFrame()) continue;
                platform::DestroyWindow(m_window);
                return true;
            }
            if (message.code == platform::kMsgQuit) return true;
        } else if (!platform::WaitMessage(message)) {
            return true;
        }
        platform::TranslateMessage(message);
        platform::DispatchMessage(message);
    }
}

void Game::KeepAwake() {
    if (IsHandheldScreen(platform::ScreenWidth(), platform::ScreenHeight())) platform::ResetIdleTimer();
}

intptr_t Game::WindowProc(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    switch (code) {
        case platform::kMsgActivate:
            // A low word of zero in wParam suspends the game; any other value resumes it.
            if ((wParam & 0xFFFF) == 0) {
                m_suspended = 1;
                OnSuspend();
            } else {
                m_suspended = 0;
                OnResume();
            }
            break;
        // Destroying the window leads to the destroy message below, which runs OnShutdown and
        // posts the quit that ends MessageLoop.
        case platform::kMsgClose: platform::DestroyWindow(m_window); break;
        case platform::kMsgDestroy:
            OnShutdown();
            platform::PostQuitMessage(0);
            break;
        case platform::kMsgKeyDown:
            // Auto-repeated key-downs carry the was-down bit and never reach OnKeyDown.
            if ((lParam & platform::kKeyWasDownBit) == 0) OnKeyDown(uint32_t(wParam));
            break;
        case platform::kMsgKeyUp: OnKeyUp(uint32_t(wParam)); break;
        case platform::kMsgChar: OnChar(uint32_t(wParam)); break;
        case platform::kMsgMouseMove: OnStylusMove(platform::PointX(lParam), platform::PointY(lParam)); break;
        case platform::kMsgLButtonDown: OnStylusDown(platform::PointX(lParam), platform::PointY(lParam)); break;
        case platform::kMsgLButtonUp: OnStylusUp(platform::PointX(lParam), platform::PointY(lParam)); break;
        default: break;
    }
    // Every message, handled or not, also goes to the default procedure.
    return platform::DefaultWindowProcedure(m_window, code, wParam, lParam);
}

intptr_t Game::StaticWindowProc(platform::Window* window, uint32_t code, uintptr_t wParam, intptr_t lParam) {
    Game* game = g_currentGame;
    // Messages sent while the window is being created arrive before m_window is set, so they take
    // the default path too.
    if (game == nullptr || game->m_window != window)
        return platform::DefaultWindowProcedure(window, code, wParam, lParam);
    return game->WindowProc(code, wParam, lParam);
}

bool Game::Create() {
    m_quit = 0;
    if (!CreateAppWindow(m_title)) return false;
    m_lastKeepAwake = GetTime();
    return true;
}

bool Game::Run() {
    if (!Create()) return false;
    if (!OnInitialize()) return false;
    return MessageLoop();
}

}  // namespace HAL
