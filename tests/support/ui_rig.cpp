/*
 * A test rig that drives a headless game through the same steps the device's main loop takes.
 * Start finds the device screen for the mode, writes the interface package, opens a test window
 * and starts the game. It then hooks the sound log in, optionally installs the recording play
 * screen, enters the play screen and draws one frame. Each input entry opens a scene, hands the
 * event to the game object, then runs one frame: the headless clock advances, the current screen
 * ticks and the frame is presented. Every method after Start dereferences m_game without a check,
 * so Start must have succeeded first.
 */
#include "support/ui_rig.h"

#include "app/start_game.h"
#include "engine/files/file_layer.h"
#include "framework/drivers/video_detect.h"
#include "platform/headless/headless.h"
#include "support/png_writer.h"
#include "support/test_window.h"
#include "tools/sampledata/interface_package.h"
#include "ui/dialog.h"

namespace {

// Pairs a screen mode with the pixel size of the device screen it runs on; Start looks the mode up
// here to size the test window.
struct DeviceScreen {
    ScreenMode mode;
    int width, height;
};

// The device screen each screen mode runs on.
constexpr DeviceScreen kDeviceScreens[] = {{ScreenMode::k320x240, 320, 240}, {ScreenMode::k240x320, 240, 320},
                                           {ScreenMode::k240x240, 240, 240}, {ScreenMode::k640x480, 640, 480},
                                           {ScreenMode::k480x640, 480, 640}, {ScreenMode::k480x480, 480, 480},
                                           {ScreenMode::k800x480, 800, 480}, {ScreenMode::k800x600, 800, 600},
                                           {ScreenMode::k640x240, 640, 240}};

// The main loop's pace: the large screens run a frame every 30 ms, the others every 40 ms.
uint32_t frameInterval(ScreenMode mode) { return IsLargeScreen(mode) ? 30 : 40; }

// Paints the screen before a full repaint: no drawing of the game uses it.
constexpr uint16_t kPoison = 0xF81F;

}  // namespace

UiRig::UiRig() = default;

UiRig::~UiRig() {
    // The sound service is told to drop its pointer to m_sounds before the game goes, so it is not
    // left holding the rig's log.
    if (m_game && m_game->Services().sound) m_game->Services().sound->SetListener(nullptr);
    m_game.reset();
    // Video detection is forgotten again after the game is gone, as Start does before starting, so
    // one rig's detection does not carry into the next.
    HAL::VideoDetect::Forget();
}

bool UiRig::Start(ScreenMode screenMode, std::string& error, bool recording) {
    // A linear search of kDeviceScreens; k800x600, for example, gives an 800x600 window, and a
    // mode missing from the table ends Start with the error below.
    const DeviceScreen* device = nullptr;
    for (const DeviceScreen& d : kDeviceScreens)
        if (d.mode == screenMode) device = &d;
    if (device == nullptr) {
        error = "no device screen for screen mode " + std::to_string(ScreenModeNumber(screenMode));
        return false;
    }
    HAL::VideoDetect::Forget();
    // The package must be in the program folder before StartGame, which reads it from there.
    if (!WriteInterfacePackage(SFileFolder(), error)) return false;

    platform::Window* window = OpenTestWindow(device->width, device->height);
    m_game = std::make_unique<SGameData>();
    if (SReadError fault;
        !StartGame(*m_game, screenMode, window, uint32_t(device->width), uint32_t(device->height), fault)) {
        error = fault.Told();
        return false;
    }
    // The listener is set only once StartGame has succeeded, since the sound service exists only
    // then.
    m_game->Services().sound->SetListener(&m_sounds);

    if (recording) {
        auto playScreen = std::make_unique<RecordingPlayScreen>();
        // The raw pointer is taken before ownership moves into the game; it stays null without
        // recording, and then PlayScreen() must not be called.
        m_playScreen = playScreen.get();
        playScreen->Init(m_game.get());
        m_game->SetScreen(kPlayScreen, std::move(playScreen));
    }
    // Switching alone draws nothing visible; the Frame after it presents the first frame, so
    // Capture has a picture straight after Start.
    m_game->SwitchState(kPlayScreen);
    Frame();
    return true;
}

int UiRig::Width() const { return m_game->Services().display->m_width; }
int UiRig::Height() const { return m_game->Services().display->m_height; }
uint32_t UiRig::FrameInterval() const { return frameInterval(m_game->ScreenMode()); }

void UiRig::OpenDialog(SDialog& dialog) { CurrentState(*m_game)->SetChild(&dialog); }

void UiRig::Key(uint32_t action) {
    BeginScene();
    m_game->OnKey(action);
    Frame();
}

void UiRig::PenDown(int x, int y) {
    BeginScene();
    // Clearing the low bit makes the position even: 201 becomes 200, 200 stays and -1 becomes -2.
    // Pen down passes (1, 0), a move (1, 1) and pen up (0, 0).
    m_game->OnStylus(x & ~1, y & ~1, 1, 0);
    Frame();
}

void UiRig::PenMove(int x, int y) {
    BeginScene();
    m_game->OnStylus(x & ~1, y & ~1, 1, 1);
    Frame();
}

void UiRig::PenUp(int x, int y) {
    BeginScene();
    m_game->OnStylus(x & ~1, y & ~1, 0, 0);
    Frame();
}

void UiRig::BeginScene() { m_game->Services().display->BeginFrame(); }

void UiRig::Tap(int x, int y) {
    PenDown(x, y);
    PenUp(x, y);
}

void UiRig::Frame() {
    // Each frame moves the headless clock by the mode's interval before the tick, so timed
    // behaviour advances as on the device: 30 ms on large screens, 40 ms on the others.
    platform::headless::AdvanceTime(frameInterval(m_game->ScreenMode()));
    m_game->Services().display->BeginFrame();
    m_game->OnTimer();
    present();
}

void UiRig::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void UiRig::AdvanceClock(uint32_t milliseconds) { platform::headless::AdvanceTime(milliseconds); }

void UiRig::present() { m_game->Services().display->Present(); }

std::vector<uint16_t> UiRig::Capture() const {
    // The device screen may be larger than the mode draws (800x584 on 800x600): the drawing sits at
    // its top left.
    const std::vector<uint16_t>& screen = platform::headless::Screen();
    // Rows are read with the device screen's width as pitch but only the mode's width is kept;
    // pixel (x, y) lands at index y * Width() + x.
    const int pitch = platform::ScreenWidth();
    std::vector<uint16_t> pixels;
    pixels.reserve(size_t(Width()) * size_t(Height()));
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) pixels.push_back(screen[size_t(y) * size_t(pitch) + size_t(x)]);
    return pixels;
}

uint16_t UiRig::Pixel(int x, int y) const {
    // Reads the headless screen directly at the device pitch, so x and y are device-screen
    // coordinates.
    return platform::headless::Screen()[size_t(y) * size_t(platform::ScreenWidth()) + size_t(x)];
}

::testing::AssertionResult UiRig::MatchesFullRepaint() {
    // The screen is captured before the poison fill and redraw, which overwrite it.
    const std::vector<uint16_t> shown = Capture();
    m_game->Services().display->BeginFrame();
    // Any place the full repaint leaves undrawn keeps kPoison and so differs from what was shown.
    m_game->Services().display->FillRect(0, 0, Width(), Height(), kPoison);
    CurrentState(*m_game)->SetDirty();
    CurrentState(*m_game)->Draw();
    present();
    const std::vector<uint16_t> repainted = Capture();
    int differing = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == repainted[i]) continue;
        if (differing++ == 0) {
            // The first difference's position comes from its packed index: with Width() 320, index
            // 650 gives (10, 2).
            firstX = int(i % size_t(Width()));
            firstY = int(i / size_t(Width()));
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ from a full repaint, the first at (" << firstX
                                         << ", " << firstY << ")";
}

bool UiRig::Shot(const std::string& name) const {
    const std::vector<uint16_t> pixels = Capture();
    // The pitch passed equals the width, because Capture packs rows without padding.
    return WriteShot(name, pixels, Width(), Height(), Width());
}
