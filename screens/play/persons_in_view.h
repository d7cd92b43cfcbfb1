#pragma once
// SPersonsInView: the townspeople within sight of the player and the one within reach of a use.
// It finds them on the grid after every move and on entering a map, walks them about on the
// persons' clock, each by its own small state machine (choose, walk a cell, wait, or pause), takes
// them off the grid for the night and puts them back by day; its records find their creatures again
// on their maps, where they may have gone from since.
//
// It may touch the player's place, the grid world (its cells, the maps they show and the cells'
// view records), the monsters' turns, and the monster rules' view of the play screen, which takes a
// creature out of its cell; of the screen (play_rooms_screen.h) it asks the game data, whether the
// player is on the surface and a redraw of the view when a person crosses the player's lines.
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/play/person.h"

class SGridWorld;
class SMap;
class SMonsterTurns;
class SPlayMonsterScreen;
class SPlayRoomsScreen;
class SPlayerPlace;
struct SCreature;
struct SItemPileRecord;

class SPersonsInView {
public:
    SPersonsInView(SPlayRoomsScreen& screen, SPlayMonsterScreen& rules, const SPlayerPlace& place,
                   SGridWorld& gridWorld, SMonsterTurns& monsters);

    // The townspeople within 7 cells (persons_in_view_walks.cpp): found again after every move and
    // on entering a map, and walked about on the persons' clock.
    void UpdateInView();
    // Takes the persons off the grid; with forget, out of both person lists too.
    void RemoveFromGrid(bool forget);
    void RestorePlaces();
    void Tick();
    // The person stops and faces the player for a while.
    void TurnToPlayer(SCreature& creature);
    // A person in the cell the player walks into makes room.
    void MoveAside(SMap& map, SCreature& creature);

    const std::vector<std::unique_ptr<SPerson>>& All() const { return m_persons; }
    // The record's creature, looked up on its map; null once it has left it or is no person.
    static SCreature* CreatureOf(const SPerson& person);
    // The record of the person; null for a creature that is none in view.
    SPerson* Find(const SCreature& creature) const;

    // Every person and the one within reach forgotten: nothing of the old world kept, the maps went
    // with it.
    void Forget();

private:
    SPerson& add(std::unique_ptr<SPerson> person);
    // A scan of the grid starts with no person seen and none within reach; those it does not see
    // again are dropped at its end.
    void beginScan();
    void dropUnseen();
    // Those whose creature left its map (killed, taken by a script).
    void dropGone();
    void chooseMove(SPerson& person, SCreature& creature);
    void startWalk(SPerson& person, SCreature& creature);
    void step(SPerson& person, SCreature& creature);
    // Faces the side, by way of the side between when the turn is a half turn.
    void turnTo(SPerson& person, const SCreature& creature, int side);
    // Whether a person may walk from its cell into the neighbour on the side.
    bool mayEnter(const SPerson& person, int x, int y) const;
    SItemPileRecord* spriteOf(const SCreature& creature) const;

    SPlayRoomsScreen& m_screen;
    SPlayMonsterScreen& m_rules;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SMonsterTurns& m_monsters;
    std::vector<std::unique_ptr<SPerson>> m_persons;
    SNearbyPerson m_nearby;
};
