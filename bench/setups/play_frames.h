#pragma once
// The play screen's frames at 800x600 on the driver's own world, shared by their benchmark and the
// test that checks what each draws: in the walled room with the view drawn again (as while turning
// or walking) or standing still (only what changed is drawn), and looking down a corridor longer
// than the view reaches, where the most cells are drawn, with the view drawn again.
#include <string>
#include <vector>

#include "bench/sample_world_start.h"

namespace play_frames {

constexpr ScreenMode kLargeScreenMode = ScreenMode::k800x600;

// A hall one cell wide running east past the farthest cell the view reaches (7), the player at its
// west end facing east.
const char* const kCorridor = R"(floor base_stone
cell # centre=base_brick
cell . floor=base_stone
cell S floor=base_stone centre=base_position centre-id=1 centre-extra=2
cells 0 0
################
#S.............#
################
end
object 1 base_start
)";

struct PlayFrame {
    const char* name;
    bool redrawEachFrame;
    bool corridor;
};

inline const std::vector<PlayFrame>& PlayFrames() {
    static const std::vector<PlayFrame> frames = {{"ViewRedrawn", true, false},
                                                  {"StandingStill", false, false},
                                                  {"DownTheCorridor", true, true}};
    return frames;
}

// The play driver at the frame's place, in a home folder of its own.
class PlayFrameSession {
public:
    bool Start(const PlayFrame& frame, std::string& error) {
        // One step a statement: gcc -O3 takes the world's names, made only on one branch of a
        // condition, for uninitialised where they are destroyed.
        if (!m_driver.Start(kLargeScreenMode, error)) return false;
        if (!frame.corridor) return true;
        return m_driver.OpenWorld("BrimvaleCorridor", {{"base_corridor", "The Corridor", kCorridor}}, error);
    }
    PlayDriver& Driver() { return m_driver; }

private:
    SBenchHome m_home;
    PlayDriver m_driver;  // made after the home, and gone before it
};

// One frame as the main loop runs it.
inline void RunPlayFrame(PlayDriver& driver, const PlayFrame& frame) {
    if (frame.redrawEachFrame) driver.Play().m_redrawRequest = 1;
    driver.Frame();
}

}  // namespace play_frames
