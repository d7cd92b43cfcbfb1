#include "cards/card_landing.h"

#include <vector>

#include "cards/card_rules.h"

namespace {

// "you" and "your opponent" from the player's side of the table.
const char* whom(uint32_t side) { return side == kCardPlayer ? "you" : "your opponent"; }
const char* whose(uint32_t side) { return side == kCardPlayer ? "your" : "your opponent's"; }
bool isPlural(uint32_t side) { return side == kCardPlayer; }

std::string number(int32_t n) { return std::to_string(n); }

void tellHp(uint32_t side, int32_t change, std::vector<std::string>& parts) {
    if (change == 0) return;
    const bool you = isPlural(side);
    const char* verb = change < 0 ? (you ? " lose " : " loses ") : (you ? " gain " : " gains ");
    parts.push_back(std::string(whom(side)) + verb + number(change < 0 ? -change : change) + " hp");
}

bool staysOnTable(const SCard& card) {
    const SCardPlay play = CardRule(card.deck, card.index).play;
    return play == SCardPlay::StrikeAndMark || play == SCardPlay::Mark || play == SCardPlay::HealAndMark;
}

void tellCardsGone(uint32_t side, int32_t gone, std::vector<std::string>& parts) {
    if (gone <= 0) return;
    parts.push_back((gone == 1 ? std::string("a card") : number(gone) + " cards") + " of " + whose(side) +
                    (gone == 1 ? " leaves" : " leave") + " the table");
}

}  // namespace

SCardTableLook SCardTableLook::Of(const SCardGame& game) {
    SCardTableLook look;
    for (uint32_t side : {kCardOpponent, kCardPlayer}) {
        const SCardSide& s = game.Side(side);
        look.hp[side] = s.hp;
        look.maxHp[side] = s.maxHp;
        for (const SCardMarker& marker : s.markers)
            if (marker.card != nullptr) ++look.markers[side];
    }
    return look;
}

std::string DescribeLanding(const SCard& card, uint32_t side, const SCardTableLook& before, const SCardGame& after) {
    const SCardTableLook now = SCardTableLook::Of(after);
    const uint32_t enemy = 1 - side;
    std::vector<std::string> parts;
    // The enemy first: what a card does to the other side is what the player looks for.
    for (uint32_t s : {enemy, side}) {
        tellHp(s, now.hp[s] - before.hp[s], parts);
        if (now.maxHp[s] != before.maxHp[s])
            parts.push_back(std::string(whose(s)) + " hp can rise to " + number(now.maxHp[s]));
    }
    if (staysOnTable(card)) parts.push_back("it stays on the table");
    tellCardsGone(enemy, before.markers[enemy] - now.markers[enemy], parts);
    if (after.ComboPending() && after.Turn() == side && !after.IsOver())
        parts.push_back(side == kCardPlayer ? "you play again" : "your opponent plays again");

    std::string text = side == kCardPlayer ? "You play " : "Your opponent plays ";
    text += card.name != nullptr ? card.name : "a card";
    text += ": ";
    if (parts.empty()) return text + "nothing happens.";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text + ".";
}
