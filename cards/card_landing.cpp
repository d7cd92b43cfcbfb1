#include "cards/card_landing.h"

#include <vector>

#include "cards/card_rules.h"

namespace {

// "you" and "your opponent" from the player's side of the table.
const char* whom(uint32_t side) { return side == kCardPlayer ? "you" : "your opponent"; }
const char* whose(uint32_t side) { return side == kCardPlayer ? "your" : "your opponent's"; }
// "a card of yours", "a card of your opponent's".
const char* ownedBy(uint32_t side) { return side == kCardPlayer ? "yours" : "your opponent's"; }
bool isPlural(uint32_t side) { return side == kCardPlayer; }

std::string number(int32_t n) { return std::to_string(n); }

void tellHp(uint32_t side, int32_t change, std::vector<std::string>& parts) {
    if (change == 0) return;
    const bool you = isPlural(side);
    const char* verb = change < 0 ? (you ? " lose " : " loses ") : (you ? " gain " : " gains ");
    parts.push_back(std::string(whom(side)) + verb + number(change < 0 ? -change : change) + " hp");
}

// The damage the card's text names to the enemy, or 0 where its text names none or splits it.
int32_t namedDamage(const SCard& card, int32_t multiplier) {
    switch (CardRule(card.deck, card.index).play) {
        case SCardPlay::Strike:
        case SCardPlay::StrikeAndMark:
        case SCardPlay::Assault:
        case SCardPlay::Backstab:
        case SCardPlay::StrikeSuffer1:
        case SCardPlay::StrikeSuffer2:
        case SCardPlay::Drain: return card.value1 * multiplier;
        default: return 0;
    }
}

// The weapons, shields and curses on the table change a blow as it passes: a loss that is not
// the card's own number says so, so that "inflicts 4" and "loses 5" do not read as a fault.
void tellChangedBlow(int32_t named, int32_t lost, int32_t hpLeft, std::vector<std::string>& parts) {
    if (named <= 0 || lost == named || parts.empty() || (hpLeft == 0 && lost < named)) return;
    parts.back() += " (the card's " + number(named) + (lost > named ? ", raised" : ", lowered") +
                    " by the cards on the table)";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

bool staysOnTable(const SCard& card) {
    const SCardPlay play = CardRule(card.deck, card.index).play;
    return play == SCardPlay::StrikeAndMark || play == SCardPlay::Mark || play == SCardPlay::HealAndMark;
}

void tellCardsGone(uint32_t side, int32_t gone, std::vector<std::string>& parts) {
    if (gone <= 0) return;
    parts.push_back((gone == 1 ? std::string("a card") : number(gone) + " cards") + " of " + ownedBy(side) +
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
    std::vector<std::string> parts, ticked;
    // The enemy first: what a card does to the other side is what the player looks for. What the
    // card did comes apart from what the side's markers did on its turn after it.
    for (uint32_t s : {enemy, side}) {
        const int32_t byCard = after.HpAfterCard(s) - before.hp[s];
        tellHp(s, byCard, parts);
        if (s == enemy && byCard < 0)
            tellChangedBlow(namedDamage(card, after.LandedMultiplier()), -byCard, after.HpAfterCard(s), parts);
        if (now.maxHp[s] != before.maxHp[s])
            parts.push_back(std::string(whose(s)) + " hp can rise to " + number(now.maxHp[s]));
        tellHp(s, now.hp[s] - after.HpAfterCard(s), ticked);
    }
    if (staysOnTable(card)) parts.push_back("it stays on the table");
    tellCardsGone(enemy, before.markers[enemy] - now.markers[enemy], parts);
    if (after.ComboPending() && after.Turn() == side && !after.IsOver())
        parts.push_back(side == kCardPlayer ? "you play again" : "your opponent plays again");

    std::string text = side == kCardPlayer ? "You play " : "Your opponent plays ";
    text += card.name != nullptr ? card.name : "a card";
    text += ": ";
    text += parts.empty() ? "nothing happens" : joined(parts);
    if (!ticked.empty()) text += "; then the cards on the table: " + joined(ticked);
    return text + ".";
}
