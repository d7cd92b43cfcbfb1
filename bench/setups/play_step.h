#pragma once
// One whole step of the player at 800x600, frame by frame as the main loop runs them, shared by the
// step benchmarks and the test that checks the step is taken: a walk east across the driver's
// walled room, and a walk east over the edge of the middle surface section, where the grid is
// filled again around the next section; and entering the full surface block (nine sections, both
// layers' records of every cell).
#include <string>

#include "app/feldmar2.h"
#include "bench/sample_world_start.h"

namespace play_step {

constexpr uint32_t kEast = 270;
// Where a step starts: in the room, or by the middle surface section's east edge.
constexpr int kRoomX = 3, kRoomY = 3;
constexpr int kEdgeX = 27, kEdgeY = 10;

// The play driver in the room, or on the stone surface block, in a home folder of its own.
class StepSession {
public:
    bool Start(bool onSurface, std::string& error) {
        return m_driver.Start(ScreenMode::k800x600, error) && (!onSurface || m_driver.OpenStoneSurface(error));
    }
    PlayDriver& Driver() { return m_driver; }

private:
    SBenchHome m_home;
    PlayDriver m_driver;  // made after the home, and gone before it
};

// The surface block entered at its middle: the grid filled from the nine sections.
inline void EnterSurfaceBlock(PlayDriver& driver) {
    driver.Play().Travel().TravelToPosition(PlayDriver::kMiddlePosition, 0);
}

// The player put at the step's start facing east; on the surface, after the block is entered again,
// so that every step crosses the same edge.
inline void PlaceForStep(PlayDriver& driver, bool overSectionEdge) {
    SStateGame& play = driver.Play();
    if (overSectionEdge) {
        EnterSurfaceBlock(driver);
        driver.Frame();
    }
    play.Place().SetCell(overSectionEdge ? kEdgeX : kRoomX, overSectionEdge ? kEdgeY : kRoomY);
    play.Place().SetHeading(kEast);
}

// The step forward, and the frames until it is over; false when it never ends.
inline bool Step(PlayDriver& driver) {
    driver.Press(kActionForward);
    return driver.RunUntilIdle(20);
}

}  // namespace play_step
