#pragma once
// SCharacterChoice: what the player chose on the character-creation screen, which the starting kit
// of a new game is given by.
#include <array>
#include <cstdint>
#include <string>

struct SCharacterChoice {
    std::string name;
    std::string face = {};  // the portrait's picture name
    uint8_t gender = 1;
    uint32_t race = 2;  // 1 to 5
    std::array<uint8_t, 6> majorSkills{1, 2, 3, 4, 5, 6};
};

// The portrait a new character of the race and gender starts with: "bres_head00_race" and the race
// in lower case ("undead" for the undead race), with "_female" after it for a woman (gender 0).
std::string FirstPortraitName(uint32_t race, const std::string& raceName, uint8_t gender);
