#pragma once
// The sample world's quest: "Cellar Escape", which a new character takes up by reading the
// cellar's sign and solves on the cellar's plate, the way outside. Its experience lifts the character
// to level 2, so that there are attribute and skill points to spend.
struct SSamplePackage;

#include <string>

// The sign's script (the way told and the quest taken up) and the plate's (the quest solved the
// first time, then the teleport outside).
extern const char* const kCellarSignScript;
std::string CellarPlateScript();
constexpr const char* kCellarQuest = "base_cellarquest";
constexpr int kCellarQuestXp = 500;

// Adds the quest table to the world package: this quest and the merchants'.
void AddSampleQuests(SSamplePackage& world);
