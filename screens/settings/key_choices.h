#pragma once
// What the settings screen's key rows offer. In the first nine, the binding table's, on keyboards a
// row is an action and its word the key bound to it, chosen from the row's own keys; on other
// devices a row is a hardware button and its word the action it triggers, one of the same ten
// actions for every row. The last four are the play keys (pack, map, rest, potions): a letter on every
// device, from letters no other row offers.
#include <cstdint>
#include <span>

struct SKeyChoice {
    uint32_t code;  // what the binding word holds
    const char* name;
};

inline constexpr int kBindingRows = 9;
inline constexpr int kKeyRows = kBindingRows + 4;

// The choices of a row in the order the row steps through them, "none" first; empty past the
// last row.
std::span<const SKeyChoice> RowChoices(int row, bool keyboard);
// Where the code stands among the choices: 0, the "none" choice, when it is not there, so that a
// word no row knows shows and steps as "none".
int FindChoice(std::span<const SKeyChoice> choices, uint32_t code);
// What a key row holds for a key pressed to choose it (a desktop virtual key): letters lower-case,
// as the rows hold them, every other key its code; 0 for Escape, which cancels the choosing.
uint32_t BindingOfKeyPress(uint32_t virtualKey);
// Whether the row may hold the key: the play keys only letters and digits, which no device button
// and no arrow stands for (a play key is looked up before the moves); the other rows any key.
bool RowTakesKey(int row, uint32_t code);
// The name a chosen key shows under: "a", "7", "up arrow", "F1"; null for a code no key gives.
const char* KeyName(uint32_t code);
// "Forward:" and the other actions on keyboards, "Up arrow:" and the other buttons elsewhere.
const char* RowLabel(int row, bool keyboard);
