#pragma once
// SPlayerPlace: where the player stands and looks, and the turn or step under way. The player's
// grid cell with the place inside it (16.16 fractions of a cell), the same cell on the current map's
// own coordinates, the cell the last step left, the heading in degrees and the motion that moves
// them tick by tick. The play screen decides what a step or a turn meets; this keeps the place and
// moves it.
#include <cstdint>

#include "render/view_descriptor.h"
#include "screens/play/step_motion.h"

struct SWorldRecord;

class SPlayerPlace {
public:
    // A new game: the first grid cell, facing east, standing still with no step behind.
    void Reset();
    // The saved game's part: the heading, the grid cell, the cell the last step left and the side
    // faced. A load stands still in the middle of its cell as the saved game left it.
    void SaveTo(SWorldRecord& record) const;
    void LoadFrom(const SWorldRecord& record);

    // The grid cell.
    int32_t X() const { return m_x; }
    int32_t Y() const { return m_y; }
    void SetCell(int32_t x, int32_t y) { m_x = x, m_y = y; }
    // The player on the grid cell, in its middle, with no step behind; `border` is where the current
    // map's own coordinates start on the grid.
    void StandAt(int32_t x, int32_t y, int32_t border);
    // One cell on by a step across the cell's edge, entering the next cell on its near side.
    void EnterNextCell(int32_t dx, int32_t dy, int32_t border);
    // The grid moved by whole sections under the player (a section crossed): the cells move with it.
    void ShiftWithGrid(int32_t dx, int32_t dy, int32_t sectionCells);

    // The cell on the current map's own coordinates (on the surface, the section's).
    uint8_t MapX() const { return m_mapX; }
    uint8_t MapY() const { return m_mapY; }
    void SetMapCell(uint8_t x, uint8_t y) { m_mapX = x, m_mapY = y; }

    // Where inside the grid cell the player stands (16.16).
    int32_t FractionX() const { return m_fractionX; }
    int32_t FractionY() const { return m_fractionY; }
    void SetFraction(int32_t x, int32_t y) { m_fractionX = x, m_fractionY = y; }
    void Centre() { SetFraction(kCellMidPosition, kCellMidPosition); }
    void ShiftFraction(int32_t dx, int32_t dy) { m_fractionX += dx, m_fractionY += dy; }

    // The cell the last step left, which a step back returns to; -1 for none.
    int32_t PreviousX() const { return m_previousX; }
    int32_t PreviousY() const { return m_previousY; }
    void SetPrevious(int32_t x, int32_t y) { m_previousX = x, m_previousY = y; }

    // Degrees counter-clockwise from north (90 west), 0 to 359.
    uint32_t Heading() const { return m_heading; }
    void SetHeading(uint32_t heading) { m_heading = heading; }
    // The heading set outright where no turn is under way: the arrival's facing.
    void FaceTo(uint32_t heading) { m_heading = heading, m_targetHeading = int32_t(heading); }
    // The side of a cell the player faces: 0 north, 1 east, 2 south, 3 west.
    uint32_t FacingSide() const { return ((360 - m_heading % 360) % 360) / 90; }

    // A turn towards the heading by `step` degrees a movement tick (+ left, - right).
    void StartTurn(int32_t targetHeading, int32_t step);
    // One movement tick of the turn under way; the last one lands on its heading.
    void AdvanceTurn();
    bool IsTurning() const { return m_turning != 0; }

    bool IsMoving() const { return m_moving != 0; }
    void SetMoving(bool moving) { m_moving = moving ? 1 : 0; }
    // The way the step under way goes, tick by tick.
    SStepMotion& Step() { return m_step; }
    const SStepMotion& Step() const { return m_step; }
    // The side of the last step, which a step back reverses.
    uint32_t StepSide() const { return m_stepSide; }
    void SetStepSide(uint32_t side) { m_stepSide = side; }
    // The second footstep sounds that many movement ticks after the first; true on the tick it is due.
    void StartSecondFootstep(uint32_t ticks) { m_stepSoundCountdown = ticks; }
    bool SecondFootstepDue();
    // Standing still: no turn, no step, no footstep to come.
    void Halt();

private:
    int32_t m_x = 0, m_y = 0;
    uint8_t m_mapX = 0, m_mapY = 0;
    // A player standing still stands in the middle of the cell.
    int32_t m_fractionX = kCellMidPosition, m_fractionY = kCellMidPosition;
    int32_t m_previousX = -1, m_previousY = -1;
    uint32_t m_heading = 0;
    int32_t m_targetHeading = 0;
    int32_t m_turnStep = 0;
    uint32_t m_turning = 0;
    uint32_t m_moving = 0;
    uint32_t m_stepSide = 0;
    SStepMotion m_step;
    uint32_t m_stepSoundCountdown = 0;  // movement ticks until the second footstep
};
