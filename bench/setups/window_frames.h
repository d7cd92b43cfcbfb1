#pragma once
// Presenting a 480x640 frame through the desktop window back end, shared by its benchmarks and the
// test that counts what the back end draws into the window: two frames presented in turn, which
// differ in `changedRows` rows, so that each present compares every row and draws the changed ones
// into the window's own pixels at its whole factor.
#include <vector>

#include "platform/device.h"
#include "platform/window.h"

namespace window_frames {

constexpr int kWidth = 480, kHeight = 640;
constexpr size_t kPixels = size_t(kWidth) * kHeight;

inline intptr_t QuietWindow(platform::Window*, uint32_t, uintptr_t, intptr_t) { return 0; }

// One window for the whole program: the desktop's window is slow to make.
inline platform::Window* FrameWindow() {
    static platform::Window* window = [] {
        platform::RegisterWindowClass("bench", QuietWindow);
        return platform::CreateAppWindow("bench", "bench", 0, 0, 0, kWidth, kHeight);
    }();
    return window;
}

class AlternateFrames {
public:
    explicit AlternateFrames(int changedRows) {
        for (size_t i = 0; i < kPixels; ++i) m_frames[0][i] = m_frames[1][i] = uint16_t(i * 7);
        // Whole rows change, as in a turn of the view: a present sends only as much of a row as changed.
        for (int y = 0; y < changedRows; ++y)
            for (int x = 0; x < kWidth; ++x) m_frames[1][size_t(y) * kWidth + x] ^= 0xFFFF;
    }
    // The other frame presented, and the window's messages taken as the main loop takes them.
    void PresentNext(platform::Window* window) {
        m_shown ^= 1;
        platform::PresentFrame(window, m_frames[m_shown].data(), kWidth * 2, kWidth, kHeight, {0, 0, kWidth, kHeight});
        platform::Message message;
        while (platform::PeekMessage(message)) {
        }
    }

private:
    std::vector<uint16_t> m_frames[2] = {std::vector<uint16_t>(kPixels), std::vector<uint16_t>(kPixels)};
    int m_shown = 0;
};

}  // namespace window_frames
