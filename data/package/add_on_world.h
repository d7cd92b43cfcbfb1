#pragma once
// An installed add-on world package, as the add-on worlds screen lists it, and the search of the
// program folder for them.
#include <cstdint>
#include <vector>

#include "engine/base/string.h"

class SFileFolder;

struct SAddOnWorld {
    SString name;
    uint8_t official = 0;  // non-zero: shipped by the game's own maker
    uint8_t enabled = 0;
};

// Every data package in the folder (creator "BrVa", type "DATA") but the game's own packages, by
// file name without ".pdb" and in name order: a world the player put beside the base world. Each
// is listed as enabled and not official, for the game ships no add-on world of its own.
std::vector<SAddOnWorld> FindInstalledAddOnWorlds(const SFileFolder& folder);
