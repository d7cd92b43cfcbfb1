#pragma once
// The sample world's quest: "Cellar Escape", which a new character takes up where they wake in the
// cellar and solves by either way up to the crossroads, the plate or the stairs. Its experience
// lifts the character to level 2, so that there are attribute and skill points to spend.
struct SSamplePackage;

#include <string>

// The start position's script (the ways told and the quest taken up on waking), the sign's (the
// ways told again), and the plate's and the stairs up's (the quest solved the first time, then the
// way up to the crossroads).
extern const char* const kCellarWakeScript;
extern const char* const kCellarSignScript;
std::string CellarPlateScript();
std::string CellarStairsUpScript();
constexpr const char* kCellarQuest = "base_cellarquest";
constexpr int kCellarQuestXp = 500;

// Adds the quest table to the world package: this quest and the merchants'.
void AddSampleQuests(SSamplePackage& world);
