#pragma once
// SStealing: stealing from a townsperson. It asks the steal question about the person with the
// chance in words, keeps the person the open question is about and the chance it gave, and makes
// the try: a person of goods loses a random piece of them; a caught thief is a criminal, less
// famous, and watched.
//
// It may touch the player's place, the persons in view and the creatures in the grid's cells; of
// the screen (play_rooms_screen.h) it asks the game data, and the question and the messages it shows.
#include <cstdint>

class SGridWorld;
class SMap;
class SPersonsInView;
class SPlayRoomsScreen;
class SPlayerPlace;
struct SCreature;

class SStealing {
public:
    SStealing(SPlayRoomsScreen& screen, const SPlayerPlace& place, const SGridWorld& gridWorld,
              SPersonsInView& persons);

    // In percent, for the person asked about: 100, or 60 below the person's steal difficulty, less 5
    // for each of the persons around.
    int Chance(int peopleAround) const;
    // The steal question about the person, with the chance in words.
    void Ask(SMap& map, SCreature& creature);
    // Yes tries; any other answer leaves the person watching the player.
    void Answer(uint32_t answer);

    // No question open, as in a new world whose maps the old target cannot name.
    void Forget() { m_target = {}; }

private:
    // The person the steal question asks about, while it is open: its creature's number on the map,
    // and the chance the question gave.
    struct STarget {
        SMap* map = nullptr;
        uint8_t id = 0;
        int chance = 0;
    };

    // The persons on show within 2 cells of the player on both axes.
    int countPersonsNear() const;
    // The player tries: an item of the person's goods on success, a crime when caught.
    void steal();
    // Its creature, looked up; null when there is none.
    SCreature* targetCreature() const;

    SPlayRoomsScreen& m_screen;
    const SPlayerPlace& m_place;
    const SGridWorld& m_gridWorld;
    SPersonsInView& m_persons;
    STarget m_target;
};
