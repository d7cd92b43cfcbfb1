// Device-wide services on the desktop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/message_text.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_raise_request.h"
#include "platform/sdl/sdl_window.h"
#include "platform/stop_signals.h"

namespace platform {

namespace {
int g_screenWidth = 480;
int g_screenHeight = 640;
int g_screenOrientation = 0;

// The raise socket, and the lock that goes with it, live in the runtime folder, which the session
// clears. Their names carry the program folder's, so that games on two folders each have their
// own, and a second game on one folder raises the game playing there.
std::string runtimePath(const std::string& name, const char* suffix) {
    const std::string runtime = RuntimeFolder();
    if (runtime.empty()) return {};
    uint32_t folderHash = 2166136261u;  // FNV-1a: the same name from every build
    for (const char c : ProgramFolder()) folderHash = (folderHash ^ uint8_t(c)) * 16777619u;
    char folderPart[16];
    std::snprintf(folderPart, sizeof folderPart, "_%08X", folderHash);
    return runtime + "/" + name + folderPart + suffix;
}
}  // namespace

int ScreenWidth() { return g_screenWidth; }
int ScreenHeight() { return g_screenHeight; }
// The window shows RGB565 frames whatever the desktop's own depth is.
int ScreenDepth() { return 16; }
int ScreenOrientation() { return g_screenOrientation; }
void SetDeviceScreen(int width, int height, int orientation) {
    g_screenWidth = width;
    g_screenHeight = height;
    g_screenOrientation = orientation;
}

// Lock files stand for the named mutex: a lock lives as long as the process, and the system drops
// it when the process ends, however it ends. One is in the program folder, so that two games never
// play on the same saved games, whatever their runtime folders; one in the runtime folder beside
// the raise socket, so that only the game that holds it listens there.
NamedMutexResult CreateNamedMutex(const std::string& name) {
    const FileLock folder = LockFileForLife(ProgramFolder() + name + ".lock");
    if (folder == FileLock::HeldElsewhere) return NamedMutexResult::AlreadyExists;
    const std::string lock = runtimePath(name, ".lock");
    const FileLock session = lock.empty() ? FileLock::Failed : LockFileForLife(lock);
    if (session == FileLock::HeldElsewhere) return NamedMutexResult::AlreadyExists;
    if (session == FileLock::Taken) sdl::ListenForRaiseRequests(runtimePath(name, ".sock"));
    return folder == FileLock::Failed && session == FileLock::Failed ? NamedMutexResult::Failed
                                                                     : NamedMutexResult::Created;
}

bool AskMutexHolderToRaise(const std::string& name) {
    const std::string socket = runtimePath(name, ".sock");
    return !socket.empty() && sdl::SendRaiseRequest(socket);
}

void ResetIdleTimer() {
    // The desktop's screen saver is off for the whole run (see the window), nothing to do per call.
}

bool IsKeyDown(uint32_t virtualKey) {
    SDL_Scancode scancode = sdl::ScancodeFor(virtualKey);
    if (scancode == SDL_SCANCODE_UNKNOWN) return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    return state != nullptr && scancode < count && state[scancode] != 0;
}

HeldModifiers HeldModifierKeys() {
    const SDL_Keymod held = SDL_GetModState();
    return {(held & KMOD_SHIFT) != 0, (held & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0};
}

void ShowMessageBox(Window* owner, const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    // The desktop's box shows each line as it comes, however wide: a path would run off the screen.
    // It also draws its text a little wider than it measures it, which cut the end off lines of 60.
    constexpr size_t kColumns = 48;
    const std::string wrapped = WrapMessageText(text, kColumns);
    const StopSignalsDismissBox whileTheBoxShows;
    // A stop asked for before the box came up is not kept waiting behind it.
    if (StopAsked()) return;
    if (SDL_WasInit(SDL_INIT_EVENTS)) {
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT)) return;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), wrapped.c_str(), sdl::NativeWindow(owner));
}

void ExitProcess(int status) { std::exit(status); }

}  // namespace platform
