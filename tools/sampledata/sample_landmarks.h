#pragma once
// What a newcomer steers the surface by: a signpost at the crossroads and at every fork of the roads
// and streets, each a brick post with a sign on the faces that look onto the ways it stands between
// and a badge on the automap; the cellar's house of brick round the stairs down beside the road;
// the lane that leaves the east road for Eastbrook; the town's open square where the other sections
// have a ruin, with a post at its mouth that points the way to the inn; the hedge that closes the
// grass behind the counters; and the sign on the scribe's stall.
#include <vector>

#include "tools/sampledata/sample_package.h"

class SScriptTable;

// The signposts' scripts: each asks where the player wants to go and tells the way.
void AddSignpostScripts(SScriptTable& scripts);
// The posts, the house, the lane, the square and the stall's sign, into the surface's sections.
void AddLandmarks(std::vector<SSampleMap>& maps);
