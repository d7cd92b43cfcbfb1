#pragma once
// SPlayerMoves: the player's steps and turns. It starts a step (a walk, a bump where the way is
// blocked, or a use of what the player walks into), runs the walk tick by tick into the next cell
// (on the surface across the edge of the middle section, where the grid moves on by a section) with
// the hands' bob and the footsteps, and ends it with what the cells stepped off and on hear, the
// monsters' pass and the sounds of the new surroundings; it starts and runs the turns. What it moves
// is the player's place; the cells, their views, the persons, the monsters and the sounds are the
// other rooms'.
//
// Of the screen it asks the game data (the player, the sounds, the script context), whether steps
// run fast and the player is on the surface, a use of what a step leads into and a message. It
// passes the minute a step takes on the clock, and has travel enter the new map when a step crosses
// into another section.
#include <cstdint>

class SCellViews;
class SGridWorld;
class SMap;
class SMonsterTurns;
class SObjectEvents;
class SPersonsInView;
class SPlayerPlace;
class SStateGame;
class STravel;
class SViewAndPanels;
class SWorldSounds;
class SWorldTime;

class SPlayerMoves {
public:
    SPlayerMoves(SStateGame& screen, SPlayerPlace& place, SGridWorld& gridWorld, SCellViews& cellViews,
                 SViewAndPanels& view, SMonsterTurns& monsters, SPersonsInView& persons, SWorldSounds& sounds,
                 SObjectEvents& objectEvents, SWorldTime& time, STravel& travel);

    // Sides are 0 north, 1 east, 2 south, 3 west (player_moves.cpp).
    // Starts a step to the side: a walk, or a bump where the way is blocked; a step into what leads
    // somewhere uses it instead. Answers the screen the use switches to, else 0. A side outside
    // 0..3, a place off the grid or a sprung trap underfoot start nothing.
    uint32_t MoveTo(int side);
    // A step against the side of the last step.
    void StepBack();
    // Turns to the heading quarter: 0 north, 1 west, 2 south, 3 east; larger ones count round.
    void StartTurnToSide(uint32_t quarter);
    // A turn towards the heading in degrees, the way the sign goes (1 to the left).
    void StartTurn(int32_t targetHeading, int32_t sign);
    // The turn under way moves on by one movement tick, the compass with it.
    void AdvanceTurn();

    // The step under way, one movement tick at a time (player_moves_walk.cpp).
    void AdvanceWalk();
    // At the end of a frame with a movement tick: a bump that has stood its pause heads back.
    void TurnBumpAround();
    // The cell a step leaves, built again as seen from beside it.
    void RebuildLeftCellView();

    // Footsteps (player_moves_footsteps.cpp). The first (volume 10) or second (volume 6) footstep in
    // the player's cell.
    void PlayStepSound(bool second);
    void PlaySecondFootstep();
    // The ground underfoot sounds where a creature at grid (x, y) walks, fainter with distance.
    void PlayFloorSoundFrom(int x, int y);

private:
    bool isHeldByTrap() const;
    bool isStepBlocked(int side, int tx, int ty, bool& use);
    bool crowdBlocks(SMap& map, int x, int y);
    bool isOpenPassage(int x, int y) const;
    bool walksOntoFlowingGround(int side, int tx, int ty) const;
    void crossCell(int32_t dx, int32_t dy);
    void shiftSection(int32_t dx, int32_t dy);
    void endStep();
    // Names what lies where the step ended, and how to take it.
    void tellPileUnderfoot();
    // The first time the small map shows a place's letter, says where the letters are explained.
    void tellMapLetters();

    SStateGame& m_screen;
    SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SViewAndPanels& m_view;
    SMonsterTurns& m_monsters;
    SPersonsInView& m_persons;
    SWorldSounds& m_sounds;
    SObjectEvents& m_objectEvents;
    SWorldTime& m_time;
    STravel& m_travel;
    bool m_toldMapLetters = false;
};
