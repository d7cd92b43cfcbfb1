/*
 * Keeps the player's cell, heading and motion, and moves them. StandAt and EnterNextCell set the
 * grid cell together with its copy on the map's own coordinates, and ShiftWithGrid follows the
 * grid when it moves by a section. A turn is StartTurn, then AdvanceTurn once each movement tick
 * until the heading lands on its target.
 */
#include "screens/play/player_place.h"

#include "screens/play/world_record.h"

namespace {

// A new game starts facing east.
constexpr uint32_t kEast = 270;
constexpr int32_t kFullCircle = 360;

}  // namespace

void SPlayerPlace::Reset() {
    // 270 is east because headings run counter-clockwise from north: FacingSide gives (360 - 270)
    // / 90 = 1.
    m_heading = kEast;
    m_targetHeading = 0;
    m_fractionX = m_fractionY = kCellMidPosition;
    m_previousX = m_previousY = -1;
    m_x = m_y = 0;
    m_mapX = m_mapY = 0;
    m_turning = m_moving = 0;
    m_turnStep = 0;
    m_stepSoundCountdown = 0;
}

void SPlayerPlace::SaveTo(SWorldRecord& record) const {
    record.heading = m_heading;
    record.x = m_x;
    record.y = m_y;
    record.previousX = m_previousX;
    record.previousY = m_previousY;
    record.facing = FacingSide();
}

void SPlayerPlace::LoadFrom(const SWorldRecord& record) {
    m_heading = record.heading;
    m_targetHeading = 0;
    m_x = record.x;
    m_y = record.y;
    m_previousX = record.previousX;
    m_previousY = record.previousY;
}

void SPlayerPlace::StandAt(int32_t x, int32_t y, int32_t border) {
    m_x = x;
    m_y = y;
    Centre();
    m_mapX = uint8_t(x - border);
    m_mapY = uint8_t(y - border);
    // The cell left before lies elsewhere, maybe on another map.
    m_previousX = m_previousY = -1;
}

void SPlayerPlace::EnterNextCell(int32_t dx, int32_t dy, int32_t border) {
    m_x += dx;
    m_y += dy;
    // Stepping east, the fraction ended at kPositionsPerCell in the old cell and starts at 0 in
    // the new one, which is the same spot.
    if (dx != 0) m_fractionX = dx > 0 ? 0 : kPositionsPerCell;
    if (dy != 0) m_fractionY = dy > 0 ? 0 : kPositionsPerCell;
    m_mapX = uint8_t(m_x - border);
    m_mapY = uint8_t(m_y - border);
}

void SPlayerPlace::ShiftWithGrid(int32_t dx, int32_t dy, int32_t sectionCells) {
    // The player goes only one cell back, because crossCell calls EnterNextCell right after
    // shiftSection and so steps the player into the new middle section.
    m_x -= dx;
    m_y -= dy;
    // The cell the step left moved with the grid, so that it still hears the player step off.
    m_previousX -= dx * sectionCells;
    m_previousY -= dy * sectionCells;
}

void SPlayerPlace::StartTurn(int32_t targetHeading, int32_t step) {
    m_targetHeading = (targetHeading % kFullCircle + kFullCircle) % kFullCircle;
    m_turnStep = step;
    m_turning = 1;
}

void SPlayerPlace::AdvanceTurn() {
    if (m_turning == 0) return;
    const int32_t heading = int32_t(m_heading);
    const int32_t left = m_turnStep > 0 ? m_targetHeading - heading : heading - m_targetHeading;
    // This is the number of degrees still to go in the turn's direction. From heading 350 to 10 by
    // +5, it is 20, 15, 10 and 5 on successive ticks, and at 5 the heading lands on 10.
    const int32_t remaining = (left % kFullCircle + kFullCircle) % kFullCircle;
    const int32_t step = m_turnStep > 0 ? m_turnStep : -m_turnStep;
    if (remaining <= step) {
        m_heading = uint32_t(m_targetHeading);
        m_turning = 0;
        return;
    }
    m_heading = uint32_t(((heading + m_turnStep) % kFullCircle + kFullCircle) % kFullCircle);
}

// This is true only on the tick the countdown reaches zero: started at 2, it answers false and
// then true. A countdown of 0 never fires.
bool SPlayerPlace::SecondFootstepDue() { return m_stepSoundCountdown != 0 && --m_stepSoundCountdown == 0; }

void SPlayerPlace::Halt() {
    m_moving = m_turning = 0;
    m_stepSoundCountdown = 0;
}
