#pragma once
// STalkAndContainers: what hands the player on to another screen with the play screen kept to come
// back to: talk with a creature or with the person behind a building or shop object (the
// conversation or the interior screen), and the inventory on a pile or a placed object's container.
// It reads where the player stands and the clock; it finds piles and maps in the grid world, has
// the cell views build a cell or fill a pile's pictures again, and tells the things in the cells
// (the object events) what was done with them.
//
// Of the screen it asks what only the screen does: the game data; the words handed on to the next
// screen and the screen kept on the stack; and the messages of a refusal.
#include <cstdint>

#include "screens/screen_entries.h"

class SCellViews;
class SClockWeather;
class SGameData;
class SItemList;
class SGridWorld;
class SMap;
class SMapObjectType;
class SNpcType;
class SObjectEvents;
class SPlayerPlace;
class SStateGame;
struct SCreature;
struct SPlacedObject;

class STalkAndContainers {
public:
    STalkAndContainers(SStateGame& screen, const SPlayerPlace& place, const SClockWeather& clockWeather,
                       SGridWorld& gridWorld, SCellViews& cellViews, SObjectEvents& objectEvents);

    // A creature that speaks through its person type, or says nothing.
    void TalkToCreature(SMap& map, SCreature& creature);
    // The person behind a building or shop object, by the object's first text. `silent` in: a
    // refusal plays no sound; out: cleared once the conversation starts.
    void TalkToObjectNpc(SMap* map, SPlacedObject* object, SMapObjectType& type, bool& silent);
    // Hands (0, person, object, map) to the interior screen when the person keeps a building the
    // world has, else to the conversation, and keeps the play screen to come back to.
    uint32_t TalkToPerson(SMap* map, SNpcType& person, SPlacedObject* object);

    // Piles and containers (talk_and_containers_piles.cpp). The inventory on the pile of the
    // player's cell, a new one when the cell has none and allows piles, else on the bag alone.
    uint32_t OpenFloorPile();
    uint32_t OpenPile(SMap& map, SItemList& pile);
    // The placed object's container; none when the map lacks it.
    uint32_t OpenContainer(SMap& map, SPlacedObject& object);
    // The inventory closed on a container: the view shows what is left in it, and the object the
    // script context targets hears it.
    void NotifyContainerClosed(SMap* map, const SPlacedObject* object, const SItemList& container);

private:
    // The person keeps a building: talk opens the interior screen rather than the conversation.
    bool keepsBuilding(const SNpcType& person) const;
    // The inventory screen with the words (view, container, object, map), the play screen kept.
    uint32_t openInventoryOn(SContainerEntry::View view, SItemList* container, SPlacedObject* object, SMap* map);

    SStateGame& m_screen;
    const SPlayerPlace& m_place;
    const SClockWeather& m_clockWeather;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SObjectEvents& m_objectEvents;
};
