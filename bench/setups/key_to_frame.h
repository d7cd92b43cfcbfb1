#pragma once
// The whole program on the headless device, in the play screen of a new game of the sample world,
// with keys pressed at chosen moments between two frames of its main loop: how long, on the
// device's clock, from a key to the first frame presented that differs from the one shown before
// it. Shared by the benchmark that reports the figures and the test that holds them.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/feldmar2.h"
#include "bench/sample_world_start.h"
#include "framework/drivers/video_detect.h"
#include "game/screen_id.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/messages.h"
#include "tools/sampledata/interface_package.h"

namespace key_to_frame {

// A key and the key that undoes what it does, so that presses can follow each other for ever in
// the same place: a turn and the turn back, a step and the step back.
struct SKeyPair {
    const char* name;
    uint32_t key;
    uint32_t undo;
};
inline constexpr SKeyPair kTurn{"turn", platform::kVkLeft, platform::kVkRight};
inline constexpr SKeyPair kStep{"step", platform::kVkUp, platform::kVkDown};

// Past this a key has shown nothing: the longest a first picture may take is one frame.
inline constexpr uint32_t kGiveUpMs = 200;

class SKeySession {
public:
    // The program started on a device of that size, a new game begun and its first frames run.
    bool Start(int width, int height, std::string& error) {
        platform::SetDeviceScreen(width, height, PanelOrientation(uint32_t(width), uint32_t(height)));
        HAL::VideoDetect::Forget();
        const SFileFolder folder;
        if (!WriteInterfacePackage(folder, error) || !WriteMusicPackage(folder, error) ||
            !WriteSoundPackage(folder, error) || !WriteResourcePackage(folder, error) ||
            !WriteWorldPackage(folder, error))
            return false;
        m_app = std::make_unique<Feldmar2>();
        if (!m_app->CreateAppWindow(m_app->m_title) || !m_app->OnInitialize()) {
            error = "the program did not start";
            return false;
        }
        SGameData& game = *m_app->Game();
        StepCounter loading;
        if (SReadError fault; !game.SaveNames().NewGame(loading, SCharacterChoice{}, fault)) {
            error = fault.Told();
            return false;
        }
        game.CurrentScreen()->m_param[0] = 1;
        game.CurrentScreen()->m_keep = 0;
        game.SwitchState(kPlayScreen);
        if (SStateGame::Of(game) == nullptr || game.CurrentScreen() != SStateGame::Of(game)) {
            error = "no play screen";
            return false;
        }
        // Waking in the cellar tells the ways out in a message: put away with the use key, Return,
        // or the space bar on the screens with a keyboard.
        for (int box = 0; box < 8 && Play().IsBusy(); ++box) {
            for (int i = 0; i < 3; ++i) NextFrame();
            const uint32_t use = box % 2 == 0 ? platform::kVkReturn : platform::kVkSpace;
            m_app->OnKeyDown(use);
            m_app->OnKeyUp(use);
            for (int i = 0; i < 3; ++i) NextFrame();
        }
        if (!Settle()) {
            error = "the play screen never came to rest";
            return false;
        }
        return true;
    }
    ~SKeySession() { HAL::VideoDetect::Forget(); }

    Feldmar2& App() { return *m_app; }
    SStateGame& Play() { return *SStateGame::Of(*m_app->Game()); }

    // One turn of the main loop with an empty message queue: a frame when one is due, else the
    // wait for it, which moves the headless clock on to it.
    void LoopOnce() { m_app->OnFrame(); }
    // Runs the loop until it has run a frame; the clock then stands at that frame's start.
    void NextFrame() {
        const uint32_t before = m_app->Game()->FrameCounter();
        for (int i = 0; i < 10 && m_app->Game()->FrameCounter() == before; ++i) LoopOnce();
    }
    // Frames until the play screen is idle, and a few more, so that nothing the last key began is
    // still under way.
    bool Settle() {
        for (int i = 0; i < 400 && Play().IsBusy(); ++i) NextFrame();
        for (int i = 0; i < 3; ++i) NextFrame();
        return !Play().IsBusy();
    }

    // The key pressed and let go `phase` ms after a frame of the main loop, and the loop run until
    // a changed frame is presented: the ms from the key to that frame, or kGiveUpMs when none came.
    uint32_t Press(uint32_t virtualKey, uint32_t phase) {
        NextFrame();
        platform::headless::AdvanceTime(phase);
        const std::vector<uint16_t> shown = platform::headless::Screen();
        const uint32_t pressed = platform::TickCount();
        m_app->OnKeyDown(virtualKey);
        m_app->OnKeyUp(virtualKey);
        while (platform::headless::Screen() == shown) {
            if (platform::TickCount() - pressed >= kGiveUpMs) return kGiveUpMs;
            LoopOnce();
        }
        return platform::TickCount() - pressed;
    }

    // The pair's key at every phase of the frame clock, each undone before the next: the ms to
    // the first changed frame of each, by phase. Empty when the play screen did not come to rest.
    std::vector<uint32_t> PressAtEveryPhase(const SKeyPair& pair, uint32_t frameInterval) {
        std::vector<uint32_t> latencies;
        for (uint32_t phase = 0; phase < frameInterval; ++phase) {
            latencies.push_back(Press(pair.key, phase));
            if (!Settle()) return {};
            Press(pair.undo, phase);
            if (!Settle()) return {};
        }
        return latencies;
    }

    // From play at every phase of the frame clock: Escape opening the main menu, then the menu's
    // list moved down and back up, each press timed; then back to play. The ms to the first changed
    // frame of every press. Empty when the play screen did not come to rest.
    std::vector<uint32_t> OpenMenuAtEveryPhase(uint32_t frameInterval) {
        std::vector<uint32_t> latencies;
        SGameData& game = *m_app->Game();
        for (uint32_t phase = 0; phase < frameInterval; ++phase) {
            for (uint32_t key :
                 {uint32_t(platform::kVkEscape), uint32_t(platform::kVkDown), uint32_t(platform::kVkUp)}) {
                latencies.push_back(Press(key, phase));
                for (int i = 0; i < 3; ++i) NextFrame();
            }
            game.CurrentScreen()->m_param[0] = 1;
            game.SwitchState(kPlayScreen);
            if (game.CurrentScreen() != &Play() || !Settle()) return {};
        }
        return latencies;
    }

private:
    SBenchHome m_home;
    std::unique_ptr<Feldmar2> m_app;  // goes before the home
};

inline uint32_t Median(std::vector<uint32_t> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
inline uint32_t Worst(const std::vector<uint32_t>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace key_to_frame
