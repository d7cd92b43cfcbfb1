#pragma once
// SDoors: what the player does to a door, and its trap. It owns the door the open door question
// asks about, the door whose lock is being picked and the main door's pictures that stand for the
// handles. The question's answers open the door (its trap springing), disarm the trap by the
// player's skill or open the lock-picking dialog; a trap that springs casts its spell at the
// player through the fight. It reads where the player stands and opens the lock-picking dialog of
// the embedded dialogs.
//
// It may touch the player's place, the grid world (the doors near the player, moved on by the
// frame), the embedded dialogs and the fight; of the screen
// (play_rooms_screen.h) it asks the game data, the message that tells the player how the disarming
// went, and the embedded dialog opened over the view.
#include <array>
#include <cstdint>

#include "screens/play/game_event.h"

class SCombat;
class SEmbeddedDialogs;
class SGridWorld;
class SGameData;
class SMapObjectType;
class SPlayRoomsScreen;
class SPlayerPlace;
struct SPlacedObject;

class SDoors {
public:
    SDoors(SPlayRoomsScreen& screen, const SPlayerPlace& place, SGridWorld& gridWorld, SEmbeddedDialogs& dialogs,
           SCombat& combat);

    // The door picture, looked up once the world packages are open.
    void LoadPictures();
    uint16_t PictureId(int i) const { return m_pictures[size_t(i)]; }
    // No door asked about and no lock picked: a new world or a load.
    void Forget();

    // What the open door question asks about, kept for its answer.
    void SetDoorChoice(const SDoorChoice& choice) { m_doorChoice = choice; }
    // The placed door the lock-picking dialog works on; null while no lock is picked.
    SPlacedObject* LockTarget() const { return m_lockTarget; }
    void SetLockTarget(SPlacedObject* door) { m_lockTarget = door; }

    // Open, Disarm or Pick; Cancel leaves the door as it is.
    void AnswerDoorQuestion(uint32_t answer);
    void DisarmTrap();
    // The lock-picking dialog set the trap of its door off.
    void SpringDoorTrap();

    // The doors within 6 cells of the player move on.
    void TickDoors();

private:
    void openDoorFromChoice();
    void openLockpick();
    // The trap of the object's type casts its spell at the player, as strong as the object's trap.
    void springTrap(SPlacedObject& object, const SMapObjectType& type);

    SPlayRoomsScreen& m_screen;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SEmbeddedDialogs& m_dialogs;
    SCombat& m_combat;
    SDoorChoice m_doorChoice;
    SPlacedObject* m_lockTarget = nullptr;
    std::array<uint16_t, 3> m_pictures{};
};
