/*
 * Builds the name of the portrait a newly created character starts with.
 */
#include "data/player/character_choice.h"

#include <algorithm>
#include <cctype>

#include "data/rules/undead.h"

std::string FirstPortraitName(uint32_t race, const std::string& raceName, uint8_t gender) {
    std::string name = "bres_head00_race" + (race == kUndeadRace ? std::string("undead") : raceName);
    // The whole name is lower-cased, the fixed prefix included, so a race name given as "Elf"
    // yields "bres_head00_raceelf".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return gender == 0 ? name + "_female" : name;
}
