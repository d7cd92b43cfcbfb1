#pragma once
// The interface rig at 800x600 (screen mode 15) in a home folder of its own, with the recording
// play screen current: the ground of the benchmarks of the screens opened over the play screen,
// and of the tests that check what those benchmarks draw.
#include <string>

#include "bench/sample_world_start.h"
#include "support/ui_rig.h"

namespace large_screen {

class LargeScreen {
public:
    bool Start(std::string& error) { return m_rig.Start(ScreenMode::k800x600, error); }
    UiRig& Rig() { return m_rig; }
    SGameData& Game() { return m_rig.Game(); }

private:
    SBenchHome m_home;
    UiRig m_rig;  // made after the home, and gone before it
};

// A screen painted again whole, background and every control, as after a page switch.
inline void FullRedraw(SState& screen) {
    screen.SetDirty();
    screen.Draw();
}

}  // namespace large_screen
