#pragma once
// SViewWorld: what the view and its panels look at in the world: the grid's cells and what stands
// in them. The grid world answers it.
#include <cstdint>

struct SCreature;
struct SMapCell;
struct SPlacedObject;

class SViewWorld {
public:
    virtual ~SViewWorld() = default;
    // Null outside the grid or while there is none.
    virtual SMapCell* GetCell(int x, int y) const = 0;
    // The placed object and the creature of that id on the map the grid cell shows; null for none.
    virtual SPlacedObject* FindObjectAt(int x, int y, uint8_t id) const = 0;
    virtual SCreature* FindCreatureAt(int x, int y, uint8_t id) const = 0;

    // The creature in the grid cell's first (0) or second place; null outside the grid or empty.
    SCreature* CreatureInSlot(int x, int y, int slot) const;
    // Whether the creature is on show: its owner object is absent or visible.
    bool CreatureShows(int x, int y, const SCreature& creature) const;
};
