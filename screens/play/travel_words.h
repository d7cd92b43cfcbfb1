#pragma once
// The words scripts and map objects use for the way a travel looks.

// Whole words, any case: "teleport" 1, "hole" 2, "fall" 3, "ladderdown" or "ladder down" 4,
// "ladderup" or "ladder up" 5, "stairdown" or "stair down" 6, "stairup" or "stair up" 7; else 0.
int ParseTransitionKind(const char* text);
