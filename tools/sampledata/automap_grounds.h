#pragma once
// The sample world's floor pictures on the automap: the index into the map picture table that each
// ground type names (its first placement value), drawn in the ground's own colour.
#include <cstdint>

enum class SAutomapGround : int16_t {
    kStone = 2,  // flagstones of the cellars, the jail and the houses
    kGrass = 3,
    kSand = 4,  // the roads and the village's streets
};
