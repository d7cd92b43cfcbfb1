#pragma once
// The edge of the sample world: a thicket too dense to pass stands on every outer cell of the
// surface block, so that the player meets, wherever the world ends, something seen rather than
// ground that stops at the sky or grass that cannot be walked on.
#include <vector>

#include "tools/sampledata/sample_package.h"

class SMapObjectTypeTable;

// The thicket's map-object type: a wall with the thicket's picture.
constexpr const char* kThicketType = "base_thicket";

void AddThicketType(SMapObjectTypeTable& types);
// The thicket's wall picture, added to the picture package.
void AddThicketPicture(SSamplePackage& resources);
// Puts the thicket on the block's outer cells, over whatever the sections held there.
void CloseWorldRim(std::vector<SSampleMap>& maps);
