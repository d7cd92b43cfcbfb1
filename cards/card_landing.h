#pragma once
// What a card did when it landed, in the player's words: the table is looked at before the card
// lands and again after, and the difference is told ("You play Slash: your opponent loses 6 hp.").
// What the markers did as they ticked after the card is told after it, and a blow the cards on the
// table raised or lowered names the card's own number, so that the log agrees with the card's text.
#include <cstdint>
#include <string>

#include "cards/card_game.h"

struct SCardTableLook {
    // Both sides by kCardOpponent and kCardPlayer.
    int32_t hp[2] = {};
    int32_t maxHp[2] = {};
    int32_t markers[2] = {};  // cards lying on the table

    static SCardTableLook Of(const SCardGame& game);
};

// One sentence on the card the side played, from the table before it landed to the game after.
std::string DescribeLanding(const SCard& card, uint32_t side, const SCardTableLook& before, const SCardGame& after);
