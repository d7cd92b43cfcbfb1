/*
 * Turns a transition word into its travel kind: the whole text is lowercased and matched against a
 * fixed table, and null or no match gives 0.
 */
#include "screens/play/travel_words.h"

#include <cctype>
#include <string>

int ParseTransitionKind(const char* text) {
    if (text == nullptr) return 0;
    std::string word;
    // Each byte goes through unsigned char, as tolower requires for bytes above 127.
    for (const char* c = text; *c != 0; ++c) word += char(std::tolower(static_cast<unsigned char>(*c)));
    static const struct {
        const char* word;
        int kind;
    } kKinds[] = {{"teleport", 1},    {"hole", 2},     {"fall", 3},      {"ladderdown", 4},
                  {"ladder down", 4}, {"ladderup", 5}, {"ladder up", 5}, {"stairdown", 6},
                  {"stair down", 6},  {"stairup", 7},  {"stair up", 7}};
    for (const auto& entry : kKinds)
        if (word == entry.word) return entry.kind;
    return 0;
}
