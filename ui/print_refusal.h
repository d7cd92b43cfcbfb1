#pragma once
// A refusal a screen shows in its box also goes to the standard error, on one line.
#include <string>

// The box's line breaks become spaces: a carriage return would make a terminal write the rest of
// the message over its beginning.
void PrintRefusal(std::string text);
