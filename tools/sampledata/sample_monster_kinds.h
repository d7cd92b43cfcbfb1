#pragma once
// The kinds of the sample world's monsters: a monster base type for each look of monster_art.h,
// named for the monsters to take as their kind, its pictures in the package's picture list.
#include "tools/sampledata/monster_art.h"

class SMonsterTable;
struct SSamplePackage;

// The base type's name: "base_goblin", "base_cavebrute", "base_goblinarcher", "base_goblinshaman".
const char* MonsterKindType(SMonsterKind kind);

// Each kind's pictures, "bres_<kind>-<pose>", added to the picture package.
void AddMonsterKindPictures(SSamplePackage& resources);
// The four base types, in the goblins' voice; the archer's kind shoots the arrow sprite.
void AddMonsterKinds(SMonsterTable& monsters);
