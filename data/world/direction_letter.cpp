/*
 * Maps a heading word's first letter, folded to lower case, to its direction number; the unsigned
 * char cast keeps tolower defined for bytes above 127.
 */
#include "data/world/direction_letter.h"

#include <cctype>

int ParseDirectionLetter(const char* text) {
    if (text == nullptr) return 0;
    switch (std::tolower(static_cast<unsigned char>(*text))) {
        case 'w': return 1;
        case 's': return 2;
        case 'e': return 3;
        default: return 0;
    }
}
