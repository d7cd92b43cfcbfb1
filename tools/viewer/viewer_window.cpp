/*
 * Shows a viewer session in a desktop window built on the game framework. RunViewerWindow sets the
 * device screen size and creates the window. Once OnInitialize has made the display, it hands
 * control to the framework's message loop. Each frame copies the session's RGB565 pixels into the
 * display's back buffer, prints any statistics line and sleeps 30 ms. Escape quits, P writes a
 * numbered PNG of the session, and every other key goes to the session.
 */
#include "tools/viewer/viewer_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "engine/draw/display.h"
#include "framework/game.h"
#include "platform/device.h"
#include "platform/messages.h"
#include "tools/viewer/viewer_session.h"

namespace {

// The game's default screen, 480 x 640, in its screen mode.
constexpr int kScreenWidth = 480, kScreenHeight = 640;
constexpr ScreenMode kScreenMode = ScreenMode::k480x640;

class SViewerWindow : public HAL::Game {
public:
    explicit SViewerWindow(SViewerSession& session) : m_session(session) { m_title = "Brim Vale viewer"; }

    bool OnInitialize() override {
        HAL::Game::OnInitialize();
        m_display = std::make_unique<SDisplay>();
        m_display->Init(m_window, kScreenWidth, kScreenHeight, kScreenMode);
        m_display->SetMode(kScreenMode, true);
        return true;
    }

    bool OnFrame() override {
        if (!HAL::Game::OnFrame()) return false;
        const std::vector<uint16_t>& pixels = m_session.Frame();
        if (m_display->BeginFrame() && m_display->GetBackBuffer()) {
            // Only the overlap of the two sizes is copied. A 640-wide session frame on a 480-wide
            // display copies 480 pixels of each row, and rows below the display's height are
            // dropped.
            const int w = std::min<int>(m_session.Width(), m_display->m_width);
            const int h = std::min<int>(m_session.Height(), m_display->m_height);
            // Clearing first leaves black wherever the session frame is smaller than the display.
            m_display->FillRect(0, 0, m_display->m_width, m_display->m_height, 0);
            // Source rows step by the session's width and destination rows by the display's pitch,
            // which need not equal its width.
            for (int y = 0; y < h; ++y)
                std::copy_n(&pixels[size_t(y) * size_t(m_session.Width())], w,
                            m_display->GetBackBuffer() + size_t(y) * size_t(m_display->m_pitch));
            m_display->Present();
        }
        if (const std::string line = m_session.Statistics(); !line.empty()) std::printf("%s\n", line.c_str());
        // The game's pace: a frame every 30 ms leaves the processor to others.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return true;
    }

    void OnKeyDown(uint32_t key) override {
        if (key == platform::kVkEscape) {
            m_quit = 1;
        } else if (key == 'P') {
            // Dumps are numbered from 0 for each window (viewer-0.png, viewer-1.png, and so on),
            // and the counter advances even when the write fails.
            const std::string name = "viewer-" + std::to_string(m_dumps++) + ".png";
            std::printf(m_session.Dump(name) ? "wrote %s\n" : "cannot write %s\n", name.c_str());
        } else {
            m_session.Key(key);
        }
    }

private:
    SViewerSession& m_session;
    std::unique_ptr<SDisplay> m_display;
    int m_dumps = 0;
};

}  // namespace

int RunViewerWindow(SViewerSession& session) {
    platform::SetDeviceScreen(kScreenWidth, kScreenHeight);
    SViewerWindow window(session);
    int status = 0;
    // A window that cannot be created returns 1 before any initialization or message loop.
    if (!window.CreateAppWindow(window.m_title)) return 1;
    if (window.OnInitialize())
        window.MessageLoop();
    else
        status = 1;
    HAL::ClearCurrentGame();
    return status;
}
