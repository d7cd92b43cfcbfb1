#pragma once
// The rows of a choice a script offers the player: each shows its label and answers with its key.
// The play screen makes its list of them; the script knows nothing of how it is drawn.
#include <string>
#include <vector>

struct SScriptChoice {
    std::string key;
    std::string label;
};
using SScriptChoices = std::vector<SScriptChoice>;
