#pragma once

#include <cstdint>

// How long a dose of poison works on the player, in game minutes (a step, a blow or a spell each
// pass one): long enough to feel and to want a cure, short enough that a poisoned player who walks
// on is not worn down to a single hit point before the next fight.
constexpr uint32_t kPoisonMinutes = 5;
