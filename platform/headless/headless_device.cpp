// The headless back end: a device that lives in memory and that tests drive and read back.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/headless/headless.h"
#include "platform/headless/headless_hardware.h"
#include "platform/library.h"
#include "platform/stop_signals.h"
#include "platform/window.h"

namespace platform {

// Holds only the name; entry points are looked up by that name in the device's table on each
// request.
struct Library {
    std::string name;
};

// Windows are never removed from the device's list before Reset. A destroyed one is only marked
// not alive, so its pointer stays valid and IsWindow can tell it apart.
struct Window {
    headless::WindowRecord record;
    WindowProcedure procedure = nullptr;
    bool alive = true;
};

namespace {

// Classes are appended even when a name repeats; CreateAppWindow takes the first one registered
// under the name.
struct WindowClass {
    std::string name;
    WindowProcedure procedure;
};

// All the pretend device's state. Reset assigns a fresh Device, so these defaults are the starting
// state.
struct Device {
    int screenWidth = 480;
    int screenHeight = 640;
    int screenDepth = 16;
    int screenOrientation = 0;
    uint64_t frequency = 1'000'000;
    uint64_t counter = 0;
    uint32_t tickCount = 0;
    int64_t localTime = 1'700'000'000;
    uint32_t timePerReading = 0;
    std::deque<Message> queue;
    std::function<void()> waitHook;
    std::vector<WindowClass> classes;
    std::vector<std::unique_ptr<Window>> windows;
    std::set<std::string> mutexes;
    std::set<uint32_t> keysDown;
    std::vector<headless::WindowRecord> createdWindows;
    std::vector<headless::MessageBoxRecord> messageBoxes;
    int exitStatus = -1;
    std::vector<std::string> foregroundRequests;
    int idleResets = 0;
    int presents = 0;
    Rect lastPresentRect;
    std::vector<uint16_t> screen;
    // Libraries the test made present, with their entry points, and the ones the program holds.
    std::map<std::string, std::map<std::string, LibraryFunction>> libraries;
    std::vector<std::unique_ptr<Library>> openLibraries;
};

// Built on first use and shared by every function here and by the test controls.
Device& device() {
    static Device instance;
    return instance;
}

// The newest window not yet destroyed; null when there is none, in which case pushed messages are
// dropped at dispatch.
Window* lastLiveWindow() {
    for (auto it = device().windows.rbegin(); it != device().windows.rend(); ++it)
        if ((*it)->alive) return it->get();
    return nullptr;
}

}  // namespace

// --- clock ---

bool QueryCounterFrequency(uint64_t& frequency) {
    // A frequency of 0 reports that the device has no counter.
    frequency = device().frequency;
    return frequency != 0;
}
// Returns the reading first and advances afterwards. With 2 ms per reading at 1 MHz, readings go
// 0, then 2000.
uint64_t QueryCounter() {
    uint64_t counter = device().counter;
    headless::AdvanceTime(device().timePerReading);
    return counter;
}
// Same as the counter: one tick count reading moves both clocks on.
uint32_t TickCount() {
    uint32_t ticks = device().tickCount;
    headless::AdvanceTime(device().timePerReading);
    return ticks;
}
// Sleeping advances the clocks instead of waiting, so paced loops run at full speed.
void Sleep(uint32_t milliseconds) { headless::AdvanceTime(milliseconds); }
int64_t LocalTimeSeconds() { return device().localTime; }

// --- device ---

int ScreenWidth() { return device().screenWidth; }
int ScreenHeight() { return device().screenHeight; }
int ScreenDepth() { return device().screenDepth; }
int ScreenOrientation() { return device().screenOrientation; }
void SetDeviceScreen(int width, int height, int orientation) {
    device().screenWidth = width;
    device().screenHeight = height;
    device().screenOrientation = orientation;
}

// Only Created or AlreadyExists can come back; a set insert cannot fail this way.
NamedMutexResult CreateNamedMutex(const std::string& name) {
    return device().mutexes.insert(name).second ? NamedMutexResult::Created : NamedMutexResult::AlreadyExists;
}

// The in-memory device finds the first window itself, so it is never asked this way.
bool AskMutexHolderToRaise(const std::string&) { return false; }

void ResetIdleTimer() { ++device().idleResets; }
bool IsKeyDown(uint32_t virtualKey) { return device().keysDown.count(virtualKey) != 0; }
// The in-memory device's keyboard has one Shift and one Ctrl, its left ones.
HeldModifiers HeldModifierKeys() { return {IsKeyDown(kVkLeftShift), IsKeyDown(kVkLeftControl)}; }
// Recorded for the test and returns at once: nothing waits for an OK.
void ShowMessageBox(Window*, const std::string& text, const std::string& caption) {
    // As on the desktop, a box after a stop signal waits for no one: the standard error has it.
    if (StopAsked()) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return;
    }
    device().messageBoxes.push_back({text, caption});
}
// Only records the status; the call returns, so the test goes on.
void ExitProcess(int status) { device().exitStatus = status; }

// --- windows and messages ---

bool RegisterWindowClass(const std::string& className, WindowProcedure procedure) {
    // Refuses an empty class name or a null procedure.
    if (className.empty() || procedure == nullptr) return false;
    device().classes.push_back({className, procedure});
    return true;
}

// Null for a class never registered. The record is kept in `createdWindows` even after the window
// is destroyed.
Window* CreateAppWindow(const std::string& className, const std::string& title, uint32_t extendedStyle, int x, int y,
                        int width, int height) {
    auto& classes = device().classes;
    auto found =
        std::find_if(classes.begin(), classes.end(), [&](const WindowClass& c) { return c.name == className; });
    if (found == classes.end()) return nullptr;
    auto window = std::make_unique<Window>();
    window->record = {className, title, extendedStyle, x, y, width, height};
    window->procedure = found->procedure;
    device().createdWindows.push_back(window->record);
    device().windows.push_back(std::move(window));
    return device().windows.back().get();
}

bool IsWindow(Window* window) {
    for (auto& w : device().windows)
        if (w.get() == window) return w->alive;
    return false;
}

// The procedure sees kMsgDestroy while the window still counts as live; it is marked dead only
// afterwards.
bool DestroyWindow(Window* window) {
    if (!IsWindow(window)) return false;
    window->procedure(window, kMsgDestroy, 0, 0);
    window->alive = false;
    return true;
}

// The oldest live window of the class.
Window* FindWindowByClass(const std::string& className) {
    for (auto& w : device().windows)
        if (w->alive && w->record.className == className) return w.get();
    return nullptr;
}
// Only records the class name, for ForegroundRequests.
void BringToForeground(Window* window) { device().foregroundRequests.push_back(window->record.className); }
bool IsWindowEnabled(Window* window) { return IsWindow(window); }
void ShowWindow(Window*, int) {}

// Returns the old procedure; null when the window is dead or the new procedure is null, leaving
// the window unchanged.
WindowProcedure SetWindowProcedure(Window* window, WindowProcedure procedure) {
    if (!IsWindow(window) || procedure == nullptr) return nullptr;
    return std::exchange(window->procedure, procedure);
}

// Messages come out in the order they were pushed.
bool PeekMessage(Message& message) {
    auto& queue = device().queue;
    if (queue.empty()) return false;
    message = queue.front();
    queue.pop_front();
    return true;
}

// The hook runs only when the queue is empty. If it pushes nothing, a quit message with a null
// window ends the wait. False for any quit, including one from PostQuitMessage.
bool WaitMessage(Message& message) {
    if (device().queue.empty() && device().waitHook) device().waitHook();
    if (!PeekMessage(message)) message = {nullptr, kMsgQuit, 0, 0};
    return message.code != kMsgQuit;
}

// Time advances only when nothing is queued; with a message waiting it returns at once.
void WaitForMessageOrTimeout(uint32_t milliseconds) {
    if (device().queue.empty()) headless::AdvanceTime(milliseconds);
}

void TranslateMessage(const Message&) {}

// Messages for a destroyed window, or the null window of a quit, are dropped and return 0.
intptr_t DispatchMessage(const Message& message) {
    if (!IsWindow(message.window)) return 0;
    return message.window->procedure(message.window, message.code, message.wParam, message.lParam);
}

// The exit code travels in wParam.
void PostQuitMessage(int exitCode) { device().queue.push_back({nullptr, kMsgQuit, uintptr_t(exitCode), 0}); }

// Copies the update rectangle, clipped to the frame and to the screen. `pitchBytes` steps rows in
// bytes. For example, update {0,0,600,700} with a 480x640 frame on a 480x640 screen copies rows 0
// to 639 and columns 0 to 479. The unclipped rectangle is stored.
void PresentFrame(Window* window, const uint16_t* pixels, int pitchBytes, int width, int height, const Rect& update) {
    if (!IsWindow(window)) return;
    auto& d = device();
    // Resizing to the same size keeps the pixels presented before.
    d.screen.resize(size_t(d.screenWidth) * d.screenHeight);
    int left = std::max(update.left, 0);
    int right = std::min({update.right, width, d.screenWidth});
    int bottom = std::min({update.bottom, height, d.screenHeight});
    for (int y = std::max(update.top, 0); y < bottom && left < right; ++y) {
        auto row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(pixels) + size_t(y) * pitchBytes);
        std::copy(row + left, row + right, d.screen.begin() + ptrdiff_t(y) * d.screenWidth + left);
    }
    d.lastPresentRect = update;
    ++d.presents;
}

// The window's frame is the device screen itself: what is written into it is what tests read back.
WindowFrame GetWindowFrame(Window* window) {
    // Rows are 2 bytes per pixel, so the pitch is twice the width.
    if (!IsWindow(window)) return {};
    auto& d = device();
    d.screen.resize(size_t(d.screenWidth) * d.screenHeight);
    return {d.screen.data(), d.screenWidth * 2, d.screenWidth, d.screenHeight};
}

// Counts as a present without copying, since the driver wrote into the screen itself.
void ShowWindowFrame(Window* window, const Rect& update) {
    if (!IsWindow(window)) return;
    device().lastPresentRect = update;
    ++device().presents;
}

// --- optional libraries ---

Library* LoadLibrary(const std::string& name) {
    auto& d = device();
    // Only names made present by ProvideLibrary or ProvideLibraryFunction load.
    if (d.libraries.count(name) == 0) return nullptr;
    // Every load gets its own handle, so loading one name twice counts two open libraries.
    d.openLibraries.push_back(std::make_unique<Library>(Library{name}));
    return d.openLibraries.back().get();
}

// A freed or unknown handle yields null, as does a name the test gave no entry point.
LibraryFunction GetLibraryFunction(Library* library, const std::string& name) {
    auto& d = device();
    bool open =
        std::any_of(d.openLibraries.begin(), d.openLibraries.end(), [&](auto& l) { return l.get() == library; });
    if (!open) return nullptr;
    auto& functions = d.libraries[library->name];
    auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

// A handle that is not open is ignored.
void FreeLibrary(Library* library) {
    std::erase_if(device().openLibraries, [&](auto& l) { return l.get() == library; });
}

// --- test controls ---

namespace headless {

// Window and Library pointers handed out before no longer name anything afterwards. The pretend
// hardware is reset too.
void Reset() {
    device() = Device{};
    ResetHardware();
}
void SetScreenDepth(int bitsPerPixel) { device().screenDepth = bitsPerPixel; }
// Creates the library with no entry points, or leaves the ones it already has.
void ProvideLibrary(const std::string& library) { device().libraries[library]; }
void ProvideLibraryFunction(const std::string& library, const std::string& name, LibraryFunction function) {
    device().libraries[library][name] = function;
}
size_t OpenLibraries() { return device().openLibraries.size(); }
void SetCounterFrequency(uint64_t frequency) { device().frequency = frequency; }
// Integer division truncates on each call. At 1 MHz, 16 ms adds 16000 ticks, but at 30 Hz a 10 ms
// step adds 10*30/1000 = 0. The tick count wraps at 2^32.
void AdvanceTime(uint32_t milliseconds) {
    auto& d = device();
    d.counter += uint64_t(milliseconds) * d.frequency / 1000;
    d.tickCount += milliseconds;
}
void SetTickCount(uint32_t milliseconds) { device().tickCount = milliseconds; }
void SetCounter(uint64_t ticks) { device().counter = ticks; }
void SetLocalTime(int64_t seconds) { device().localTime = seconds; }
void SetTimePerClockReading(uint32_t milliseconds) { device().timePerReading = milliseconds; }

// Addressed to the window that is newest at push time, not at dispatch.
void PushMessage(uint32_t code, uintptr_t wParam, intptr_t lParam) {
    device().queue.push_back({lastLiveWindow(), code, wParam, lParam});
}
void SetWaitHook(std::function<void()> hook) { device().waitHook = std::move(hook); }

void SetKeyDown(uint32_t virtualKey, bool down) {
    if (down)
        device().keysDown.insert(virtualKey);
    else
        device().keysDown.erase(virtualKey);
}
// Makes a later CreateNamedMutex of the name report AlreadyExists.
void AddExistingMutex(const std::string& name) { device().mutexes.insert(name); }

const std::vector<WindowRecord>& CreatedWindows() { return device().createdWindows; }
const std::vector<MessageBoxRecord>& MessageBoxes() { return device().messageBoxes; }
int ExitStatus() { return device().exitStatus; }
const std::vector<std::string>& ForegroundRequests() { return device().foregroundRequests; }
int IdleTimerResets() { return device().idleResets; }
int PresentCount() { return device().presents; }
Rect LastPresentRect() { return device().lastPresentRect; }
const std::vector<uint16_t>& Screen() { return device().screen; }

}  // namespace headless
}  // namespace platform
