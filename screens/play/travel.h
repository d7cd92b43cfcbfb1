#pragma once
// STravel: the player's travels on the play screen: to a named position, to a cell of a map of a
// world package, onto a cell of the current map, through the fade a transition shows first; the
// map entered on arrival with the grid filled around the player; the question a travel asks first;
// and the log of the positions the player was sent to. It moves the player's place.
//
// It may touch the player's place and the rooms an arrival settles: the grid world, the cell views,
// the view and its panels, the event queue (a travel queued, or asked first), the monsters' turns,
// the persons, the sounds, what the things of a cell hear, time's sky and fog and the fight's hands;
// and the player's steps, for the step back a No to its question takes (the steps enter a map in
// turn: a cycle the game's rules make). Of the screen (play_rooms_screen.h) it asks the game data,
// whether the player is on the surface, messages, its sub-mode during a fade, a redraw, the display
// the fade covers and the taps that wait after an arrival.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/play/game_event.h"
#include "screens/play/travel_fade.h"

class SCellViews;
class SCombat;
class SGridWorld;
class SMap;
class SMonsterTurns;
class SObjectEvents;
class SPersonsInView;
class SPlayRoomsScreen;
class SPlayerMoves;
class SPlayerPlace;
class SViewAndPanels;
class SWorldEventQueue;
class SWorldSounds;
class SWorldTime;

class STravel {
public:
    // What the open travel question asks about, kept for its answer.
    struct SQuestion {
        std::string position;
        uint32_t kind = 0;
        bool stepBack = false;
    };

    STravel(SPlayRoomsScreen& screen, SPlayerPlace& place, SGridWorld& gridWorld, SCellViews& cellViews,
            SViewAndPanels& view, SWorldEventQueue& events, SMonsterTurns& monsters, SPersonsInView& persons,
            SWorldSounds& sounds, SObjectEvents& objectEvents, SPlayerMoves& moves, SWorldTime& time, SCombat& combat);

    // Moves the player to the named position object, through a fade for a non-zero kind.
    void TravelToPosition(const char* position, uint32_t kind);
    // Moves the player to a cell of a map of a world package at once; nothing changes when the
    // package, the map, the cell or the heading quarter does not exist.
    void TravelToCoords(const STravelTarget& target);
    // A cell of the current map, in its own coordinates.
    void PlaceOnCell(int32_t x, int32_t y);
    // A world without its start position shows the play screen empty and says what is missing.
    void TravelToStartPosition();

    // The fade of a travel with a transition; kind 0 arrives at once. A fade's frame: before the
    // view is drawn its fog steps on, or, once its last picture has been shown, the travel arrives;
    // after it the picture is covered and the frame counted.
    void StartFade(const STravelTarget& target, uint32_t kind);
    void StepFade();
    void CoverFade();

    // Sets the grid up around the player on the current map (travel_map_entry.cpp): sections,
    // pictures, sky and fog, the numbers of creatures and piles and every cell's view records.
    void EnterMap();

    void SetQuestion(const SQuestion& question) { m_question = question; }
    // Yes travels (ahead of whatever was queued meanwhile); No steps back when asked to.
    void AnswerQuestion(uint32_t answer);

    // The positions the player was sent to, in order; the log starts again with a new game, or
    // where the caller forgets it.
    const std::vector<std::string>& PositionTravels() const { return m_positionTravels; }
    void ForgetPositionTravels() { m_positionTravels.clear(); }

    // Nothing under way: a new world or a load.
    void Reset() { m_fade = {}, m_fadeTarget = {}, m_question = {}; }

private:
    // The grid's part of a travel to a named position: the position object found in the current
    // world, its map entered, the player on its cell and facing as the cell says. False, changing
    // nothing, for an unknown name.
    bool PlaceAtPosition(const char* position, bool& mapChanged);
    // Where the player's cell is a travel's arrival (stairs, a ladder), the heading it gives.
    void FaceByCell();
    // The player on the grid cell, in the middle of it, with no step behind; on the surface the
    // world package records the world position.
    void standAt(const SMap& map, int32_t gridX, int32_t gridY);
    void arrive(const STravelTarget& target);
    // The words of a teleport that has carried the player, naming the map arrived at.
    void tellTeleported();
    // What follows every arrival: the automap, the persons, the sound, the monsters and the view.
    void settleAfterTravel(bool mapChanged);
    void freeParalysedPlayer();

    SPlayRoomsScreen& m_screen;
    SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SViewAndPanels& m_view;
    SWorldEventQueue& m_events;
    SMonsterTurns& m_monsters;
    SPersonsInView& m_persons;
    SWorldSounds& m_sounds;
    SObjectEvents& m_objectEvents;
    SPlayerMoves& m_moves;
    SWorldTime& m_time;
    SCombat& m_combat;
    std::vector<std::string> m_positionTravels;
    SQuestion m_question;
    // The travel whose fade is under way, and where it goes.
    STravelFade m_fade;
    STravelTarget m_fadeTarget;
};
