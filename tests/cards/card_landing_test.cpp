// Each landing is told as the player reads it in the card table's log: what the card did to both
// sides, whether it stays on the table, which cards it cleared, and a combo's second play.
#include "cards/card_landing.h"

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "support/case_name.h"

namespace card_landing_test {

namespace {

constexpr uint32_t kPlayer = kCardPlayer;
constexpr uint32_t kOpponent = kCardOpponent;
constexpr uint32_t kWarrior = 0, kSorcerer = 1;
constexpr uint32_t kSlash = 0, kCrush = 1, kAssault = 4, kBlock = 7, kWarCry = 8, kRemedy = 15, kHeroicRemedy = 18,
                   kFosse = 20;
constexpr uint32_t kStarfall = 13;
constexpr uint32_t kLongSword = 10, kArrowStorm = 19;
constexpr int kNone = -1;

struct LandingCase {
    const char* name;
    uint32_t side;
    uint32_t deck, index;
    int opponentMarkers;  // blocks laid first on the side the card is played against
    const char* told;
    int ownMarker = kNone;  // a warrior's card lying on the side's own table first
};

const LandingCase kCases[] = {
    {"aStrike", kPlayer, kWarrior, kSlash, 0, "You play Slash: your opponent loses 2 hp."},
    {"theOpponentsStrike", kOpponent, kWarrior, kSlash, 0, "Your opponent plays Slash: you lose 2 hp."},
    {"aHeal", kPlayer, kWarrior, kRemedy, 0, "You play Remedy: you gain 5 hp."},
    {"aRaiseOfTheMostHp", kPlayer, kWarrior, kHeroicRemedy, 0,
     "You play Heroic Remedy: you gain 5 hp and your hp can rise to 45."},
    {"aMarker", kPlayer, kWarrior, kBlock, 0, "You play Block: it stays on the table."},
    {"aMarkerRemovedAndAStrike", kPlayer, kWarrior, kAssault, 1,
     "You play Assault: your opponent loses 2 hp and a card of your opponent's leaves the table."},
    {"theOpponentClearsACardOfYours", kOpponent, kWarrior, kAssault, 1,
     "Your opponent plays Assault: you lose 2 hp and a card of yours leaves the table."},
    {"allMarkersCleared", kPlayer, kSorcerer, kStarfall, 2,
     "You play Starfall: 2 cards of your opponent's leave the table."},
    {"aCombo", kPlayer, kWarrior, kWarCry, 0, "You play War cry: you play again."},
    {"nothingToRemove", kPlayer, kWarrior, kFosse, 0, "You play Fosse: nothing happens."},
    // The regression: the log's number differed from the card's with no word why.
    {"aStrikeTheSwordRaises", kPlayer, kWarrior, kSlash, 0,
     "You play Slash: your opponent loses 3 hp (the card's 2, raised by the cards on the table).", kLongSword},
    {"aStrikeTheBlockLowers", kPlayer, kWarrior, kCrush, 1,
     "You play Crush: your opponent loses 2 hp (the card's 3, lowered by the cards on the table)."},
    {"aStrikeAndTheStormAfterIt", kPlayer, kWarrior, kSlash, 0,
     "You play Slash: your opponent loses 2 hp; then the cards on the table: your opponent loses 3 hp.", kArrowStorm},
};

class CardLandingTest : public CardGameTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(CardLandingTest, eachLandingIsToldInThePlayersWords) {
    const LandingCase& row = GetParam();
    for (int slot = 0; slot < row.opponentMarkers; ++slot) Put(1 - row.side, slot, kWarrior, kBlock);
    if (row.ownMarker != kNone) Put(row.side, 0, kWarrior, uint32_t(row.ownMarker));
    const SCardTableLook before = SCardTableLook::Of(m_game);
    const SCard& card = Card(row.deck, row.index);
    if (row.side == kPlayer) {
        // The player's turn: the real landing, with its markers ticking.
        Give(kPlayer, 0, row.deck, row.index);
        ASSERT_TRUE(m_game.Land(kPlayer, 0));
    } else {
        Play(row.side, row.deck, row.index);
    }
    EXPECT_EQ(DescribeLanding(card, row.side, before, m_game), row.told);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardLandingTest, ::testing::ValuesIn(kCases), CaseName());

TEST_F(CardGameTest, aPlayedCardLeavesNoGapInTheHand) {
    for (int32_t slot = 0; slot < 4; ++slot) Give(kPlayer, slot, kWarrior, kSlash + uint32_t(slot));
    const SCard* after = m_game.Side(kPlayer).hand[2];
    const SCard* last = m_game.Side(kPlayer).hand[3];
    ASSERT_TRUE(m_game.Land(kPlayer, 1));
    EXPECT_EQ(m_game.Side(kPlayer).hand[1], after);
    EXPECT_EQ(m_game.Side(kPlayer).hand[2], last);
    EXPECT_EQ(m_game.Side(kPlayer).hand[3], nullptr);
    EXPECT_EQ(m_game.Side(kPlayer).hand[4], nullptr);
}

}  // namespace

}  // namespace card_landing_test
