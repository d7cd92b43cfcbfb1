#pragma once
// SObjectEvents: what the things in the grid's cells hear of the player: stepping off and on, a
// use, an attack or a spell, an arrival. A creature of the cell hears first when asked; otherwise
// the centre object, or where the centre is a wall the object mounted on the side the player faces.
// It owns the screen that a thing's reaction asked for while it was told (a conversation or a
// container that the reaction opened), which takes over from the play screen.
//
// It may touch the player's place, the grid world, the cell views and the monsters' turns; of the
// screen (play_rooms_screen.h) it asks the game data (the script context), a redraw of the view, and,
// while the play screen is the one shown, to draw the outcome of the event at once.
#include <cstdint>
#include <utility>

class SGridWorld;
class SCellViews;
class SMap;
class SMapObjectType;
class SMonsterTurns;
class SPlayRoomsScreen;
class SPlayerPlace;
class SScriptContext;
struct SCreature;
struct SGridPlace;
struct SMapCell;
struct SPlacedObject;

class SObjectEvents {
public:
    // Which things of a cell an object event reaches.
    enum EventReach : uint32_t {
        kWhereCentre = 1,
        kWhereSide = 2,  // the object mounted on the given side of a wall
        kWhereFirstCreature = 4,
        kWhereSecondCreature = 8,
        kWhereAll = 15,
    };

    SObjectEvents(SPlayRoomsScreen& screen, const SPlayerPlace& place, SGridWorld& gridWorld, SCellViews& cellViews,
                  SMonsterTurns& monsters);

    // Tells the thing in grid cell (x, y) of the event (a script event bit); `side` is the side of
    // the cell the player faces, -1 for none. With `found` nothing is told: it says whether
    // anything would hear. Answers the screen the thing's reaction switches to, else 0.
    uint32_t SendObjectEvent(uint32_t event, uint32_t where, int x, int y, int side, bool* found = nullptr);
    // The cell the last step left hears the player step off, the player's cell the step on.
    void SendStepOffEvent();
    void SendStepOnEvent();
    // The object in the centre of the player's cell hears that the player arrived.
    void SendArrivedEvent();

    // The screen an object's or a creature's reaction asked for while an event was told; taking it
    // leaves none asked for.
    uint32_t PendingScreen() const { return m_pendingScreen; }
    uint32_t TakePendingScreen() { return std::exchange(m_pendingScreen, 0); }
    void SetPendingScreen(uint32_t screen) { m_pendingScreen = screen; }

private:
    uint32_t tellCreature(uint32_t event, SMap& map, SCreature& creature, SPlacedObject* owner);
    uint32_t tellObject(uint32_t event, SMap& map, SMapCell& cell, SMapObjectType& type, SPlacedObject* object,
                        const SGridPlace& place);
    void finishObjectEvent(SScriptContext& context);

    SPlayRoomsScreen& m_screen;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SMonsterTurns& m_monsters;
    uint32_t m_pendingScreen = 0;
};
