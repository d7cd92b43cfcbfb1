#pragma once
// What the play screen's frame keeps from tick to tick: the sub-mode it is in, its nine clocks,
// whether turns and steps go in fewer, larger steps, and the view's two redraw requests.
#include "screens/play/play_clocks.h"
#include "screens/play/play_sub_mode.h"

struct SPlayFrameState {
    SPlaySubMode subMode = SPlaySubMode::kUnset;
    SPlayClocks clocks;
    // Turns, steps and fight animations in fewer, larger steps, as the screen modes that show fewer
    // frames have them.
    bool fastSteps = false;
    // A request clears with the nearby-cell scan. A redraw when still waits for the player to stand
    // still and clears with the look target.
    bool redraw = false;
    bool redrawWhenStill = false;
};
