#pragma once
// A heading as scripts and map objects write it: by the first letter of its word.

// n 0, w 1, s 2, e 3 (either case); anything else, and no word at all, 0 (north).
int ParseDirectionLetter(const char* text);
