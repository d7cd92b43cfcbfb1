/*
 * Checks SCardGame's rules and turn flow against the CardGameTest fixture, which starts a game and
 * then clears every hand and marker with both sides at 30 of 40 hp. The rule tests call single
 * steps directly (ResolveCard through Play, AbsorbByItems, PlaceMarker, TickMarkers and the
 * choosers) and read hp, marker counts and what the RecordingListener was told. The turn tests go
 * through Land, which plays a hand slot and starts a pause, and FinishPause, which returns the
 * slot the opponent plays next, or -1 when the player is to play.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "card_fixture.h"

namespace card_game_test {

namespace {

// The expected listener codes (side * 10 + slot) below read the opponent as side 0 and the player
// as side 1, which is also what Hp(1 - side) relies on.
constexpr uint32_t kPlayer = kCardPlayer;
constexpr uint32_t kOpponent = kCardOpponent;

// Card ids as (deck, index).
constexpr uint32_t kWarrior = 0, kSorcerer = 1, kNecromancer = 2;
// Indexes within the warrior deck only; the same index names another card in another deck, so each
// use pairs it with its deck constant.
constexpr uint32_t kSlash = 0, kCrush = 1, kRapidStab = 2, kBleeding = 3, kAssault = 4, kBackstab = 6, kBlock = 7,
                   kWarCry = 8, kTowerShield = 9, kLongSword = 10, kKiteShield = 11, kRemedy = 15, kHealingPotion = 16,
                   kHeroicRemedy = 18, kRaid = 21, kBloodlust = 23;
constexpr uint32_t kAuraOfFire = 5, kStarfall = 13;
// kBloodChant shares index 0 with kSlash, so only the deck argument tells them apart.
constexpr uint32_t kBloodChant = 0, kBoneWall = 10, kBloodGolem = 11, kGhoul = 13;

using CardRules = CardGameTest;

// The kite shield drops from 12 to 10 and the opponent keeps 30 hp, so the shield took the Slash's
// whole 2 and OnHit is never called.
TEST_F(CardRules, slashAgainstAKiteShieldOnlyWearsTheShield) {
    Put(kOpponent, 0, kWarrior, kKiteShield, 12);
    Play(kPlayer, kWarrior, kSlash);
    EXPECT_EQ(Hp(kOpponent), 30);
    EXPECT_EQ(m_game.Side(kOpponent).markers[0].count, 10);
    EXPECT_EQ(m_listener.hits[kOpponent], 0);
}

// The tower shield with one count left falls to 0 while the opponent still loses 2, so the shield
// takes no more than its remaining count.
TEST_F(CardRules, crushBreaksAWornTowerShieldAndTheRestGetsThrough) {
    Put(kOpponent, 0, kWarrior, kTowerShield, 1);
    Play(kPlayer, kWarrior, kCrush);
    EXPECT_EQ(Hp(kOpponent), 28);
    EXPECT_EQ(m_game.Side(kOpponent).markers[0].count, 0);
}

// The shield is worn to 7 and one marker hit is logged for opponent slot 0, yet 4 hp comes off, so
// the shield is struck without soaking up the damage.
TEST_F(CardRules, backstabSkipsAbsorbingButNotTheShieldsReduction) {
    Put(kOpponent, 0, kWarrior, kTowerShield);
    Play(kPlayer, kWarrior, kBackstab);
    EXPECT_EQ(Hp(kOpponent), 26);
    EXPECT_EQ(m_game.Side(kOpponent).markers[0].count, 7);
    EXPECT_EQ(m_listener.markerHits, (std::vector<uint32_t>{0}));
}

// Worked trace: the Block is skipped with no marker hit, the bone wall takes 2 (2 to 0), the kite
// shield takes the other 3 (12 to 9), and amount ends at 0.
TEST_F(CardRules, itemsAbsorbInSlotOrderUntilTheHitIsSpent) {
    Put(kOpponent, 0, kWarrior, kBlock);  // not an item: skipped
    Put(kOpponent, 1, kNecromancer, kBoneWall, 2);
    Put(kOpponent, 2, kWarrior, kKiteShield, 12);
    int32_t amount = 5;
    m_game.AbsorbByItems(kOpponent, amount);
    EXPECT_EQ(amount, 0);
    EXPECT_EQ(m_game.Side(kOpponent).markers[1].count, 0);
    EXPECT_EQ(m_game.Side(kOpponent).markers[2].count, 9);
    EXPECT_EQ(m_listener.markerHits, (std::vector<uint32_t>{1, 2}));
}

// Raid resolves as kCardTurn with its own marker passed in, the way a marker acts on its turn.
TEST_F(CardRules, raidWearsTheEnemysItemsButNotItsHp) {
    SCardMarker& raid = Put(kPlayer, 0, kWarrior, kRaid);
    Put(kOpponent, 0, kWarrior, kTowerShield);
    int32_t amount = 0;
    m_game.ResolveCard(*raid.card, kPlayer, kCardTurn, amount, &raid, 1);
    EXPECT_EQ(m_game.Side(kOpponent).markers[0].count, 5);
    EXPECT_EQ(Hp(kOpponent), 30);
}

// At 40 of 40, both hp and the maximum rise to 45.
TEST_F(CardRules, heroicRemedyAtFullHealthRaisesBoth) {
    m_game.Side(kPlayer).hp = 40;
    Play(kPlayer, kWarrior, kHeroicRemedy);
    EXPECT_EQ(Hp(kPlayer), 45);
    EXPECT_EQ(m_game.Side(kPlayer).maxHp, 45);
}

TEST_F(CardRules, aComboHealIsMultipliedAgainByItsOwnCombo) {
    // Bloodlust played with a multiplier of 2 makes the combo pending before it heals, so the heal
    // of (9 / 2) x 2 = 8 is doubled once more: 16, held at the maximum. Without it: 39.
    m_game.Side(kPlayer).hp = 31;
    Play(kPlayer, kWarrior, kBloodlust, 2);
    EXPECT_EQ(Hp(kPlayer), 40);
    EXPECT_TRUE(m_game.ComboPending());
}

// Every slot is refilled with Blocks before each pass; the expected 3 - m left assume three marker
// slots.
TEST_F(CardRules, markerRemovalTakesOneOrTwoWithACombo) {
    for (int32_t m : {1, 2}) {
        for (int32_t slot = 0; slot < kMarkerSlots; ++slot) Put(kOpponent, slot, kWarrior, kBlock);
        Play(kPlayer, kWarrior, kAssault, m);
        const auto& markers = m_game.Side(kOpponent).markers;
        EXPECT_EQ(std::count_if(std::begin(markers), std::end(markers), [](const SCardMarker& x) { return x.card; }),
                  3 - m);
    }
    // Starfall, with the default multiplier of 1, empties every slot that the Assault passes left.
    Play(kPlayer, kSorcerer, kStarfall);
    for (const SCardMarker& marker : m_game.Side(kOpponent).markers) EXPECT_EQ(marker.card, nullptr);
}

// Which Block the Long Sword replaces depends on m_random, seeded 4242 in SetUp, so the test
// counts one sword at 5 and two Blocks still at 2 rather than naming a slot.
TEST_F(CardRules, aFourthMarkerReplacesOneAtRandom) {
    for (int32_t slot = 0; slot < kMarkerSlots; ++slot) Put(kPlayer, slot, kWarrior, kBlock);
    m_game.PlaceMarker(Card(kWarrior, kLongSword), kPlayer, 0);
    int swords = 0, blocks = 0;
    for (const SCardMarker& marker : m_game.Side(kPlayer).markers) {
        swords += marker.card == &Card(kWarrior, kLongSword) && marker.count == 5;
        blocks += marker.card == &Card(kWarrior, kBlock) && marker.count == 2;
    }
    EXPECT_EQ(swords, 1);
    EXPECT_EQ(blocks, 2);
}

// Golem and wall start at 6 and wear to 5 only on the player's side; the bleeding wears 3 to 2 on
// both. The player loses 3 to the opponent's bleeding (27); the opponent loses 3 plus the golem's
// 1 (26). ClearMarkers empties the board before the player's pass.
TEST_F(CardRules, onlyThePlayersItemsActAndWearByTurns) {
    for (uint32_t side : {kOpponent, kPlayer}) {
        Put(side, 0, kNecromancer, kBloodGolem);
        Put(side, 1, kNecromancer, kBoneWall);
        Put(side, 2, kWarrior, kBleeding);
        m_game.TickMarkers(side);
        const bool player = side == kPlayer;
        EXPECT_EQ(m_game.Side(side).markers[0].count, player ? 5 : 6);
        EXPECT_EQ(m_game.Side(side).markers[1].count, player ? 5 : 6);
        EXPECT_EQ(m_game.Side(side).markers[2].count, 2);
        EXPECT_EQ(Hp(1 - side), player ? 26 : 27);  // the golem's 1 only for the player
        m_game.ClearMarkers(side);
    }
    // One tick for opponent slot 2, the bleeding, then one for each of the player's three slots.
    EXPECT_EQ(m_listener.ticks, (std::vector<uint32_t>{2, 10, 11, 12}));
}

// Ticking leaves the Long Sword at 5 and logs no tick.
TEST_F(CardRules, weaponsWearOnlyByAttacking) {
    Put(kPlayer, 0, kWarrior, kLongSword);
    m_game.TickMarkers(kPlayer);
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 5);
    EXPECT_TRUE(m_listener.ticks.empty());
}

TEST_F(CardRules, theFirstEndOfTheGameCounts) {
    // Blood chant fells the opponent, then its self-damage fells the player: the game is won.
    m_game.Side(kOpponent).hp = 4;
    m_game.Side(kPlayer).hp = 2;
    Play(kPlayer, kNecromancer, kBloodChant);
    EXPECT_EQ(Hp(kOpponent), 0);
    EXPECT_EQ(Hp(kPlayer), 0);
    // Both sides reach 0, but the listener hears a single end, a win, since the opponent fell
    // first.
    EXPECT_EQ(m_listener.ends, (std::vector<bool>{true}));
    EXPECT_TRUE(m_game.IsOver());
    EXPECT_TRUE(m_game.PlayerWon());
}

TEST_F(CardRules, givingUpLosesAndNothingLaterChangesThat) {
    m_game.GiveUp();
    m_game.Side(kOpponent).hp = 1;
    Play(kPlayer, kWarrior, kSlash);
    // After GiveUp, felling the opponent reports no second end.
    EXPECT_EQ(m_listener.ends, (std::vector<bool>{false}));
    EXPECT_FALSE(m_game.PlayerWon());
    EXPECT_FALSE(m_game.Land(kPlayer, 0));
}

TEST_F(CardRules, theOpponentTakesTheFirstOfEquallyValuedCards) {
    // Two Slashes score 80 each and draw Next(16) for their value: find a seed where both draws
    // are equal, and one where the second is larger.
    auto seedWhere = [](auto test) {
        // The search has no bound and only returns once a seed passes; each probe is a fresh
        // SRandom, so m_random is untouched until it is seeded.
        for (uint32_t seed = 1;; ++seed) {
            SRandom probe;
            probe.Seed(seed);
            const int32_t a = probe.Next(16);
            if (test(a, probe.Next(16))) return seed;
        }
    };
    Give(kOpponent, 1, kWarrior, kSlash);
    Give(kOpponent, 3, kWarrior, kSlash);
    // Equal draws: the lower slot, 1, is chosen.
    m_random.Seed(seedWhere([](int32_t a, int32_t b) { return a == b; }));
    EXPECT_EQ(m_game.ChooseOpponentCard(), 1);
    // The second draw larger: the Slash in slot 3 wins.
    m_random.Seed(seedWhere([](int32_t a, int32_t b) { return b > a; }));
    EXPECT_EQ(m_game.ChooseOpponentCard(), 3);
}

// The fixture cleared every hand, so there is nothing to choose and the result is -1.
TEST_F(CardRules, anEmptyHandChoosesNothing) { EXPECT_EQ(m_game.ChooseCard(kPlayer), -1); }

// Turns, as the card screen drives them.
using CardTurns = CardGameTest;

// A separate game with its own listener shares the fixture's table and random, so the twenty
// Starts see different deals.
TEST_F(CardTurns, aNewGameDealsFullHandsFromDifferentDecks) {
    RecordingListener listener;
    SCardGame game(m_table, m_random, listener);
    for (int round = 0; round < 20; ++round) {
        game.Start();
        EXPECT_NE(game.Side(kOpponent).deck, game.Side(kPlayer).deck);
        for (uint32_t side : {kOpponent, kPlayer}) {
            const SCardSide& s = game.Side(side);
            EXPECT_EQ(s.hp, 40);
            EXPECT_EQ(s.maxHp, 40);
            // Each side's pile plus its full hand makes up its deck: 55, 54 or 56 cards by deck
            // index.
            const size_t deckSizes[kCardDecks] = {55, 54, 56};
            EXPECT_EQ(s.pile.size() + kHandSlots, deckSizes[s.deck]);
            for (const SCard* card : s.hand) ASSERT_NE(card, nullptr);
        }
        EXPECT_EQ(game.Turn(), kPlayer);
    }
    // Slot by slot, the player's card before the opponent's.
    EXPECT_EQ(std::vector<uint32_t>(listener.dealt.begin(), listener.dealt.begin() + 10),
              (std::vector<uint32_t>{10, 0, 11, 1, 12, 2, 13, 3, 14, 4}));
}

// Placed at 3 and ticked at once to 2; the opponent takes 1 through the cleared defences and 3
// directly, 30 to 26.
TEST_F(CardTurns, aBleedingCardTicksAsSoonAsItLands) {
    Give(kPlayer, 2, kWarrior, kBleeding);
    ASSERT_TRUE(m_game.Land(kPlayer, 2));
    EXPECT_EQ(Hp(kOpponent), 26);  // 1 through the defences, then 3 directly
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 2);
    EXPECT_EQ(m_game.Side(kPlayer).hand[kHandSlots - 1], nullptr) << "the hand closed up";
}

// Until FinishPause ends the pause, Land refuses every slot of either side.
TEST_F(CardTurns, noCardLandsDuringThePause) {
    Give(kPlayer, 0, kWarrior, kSlash);
    Give(kPlayer, 1, kWarrior, kWarCry);
    ASSERT_TRUE(m_game.Land(kPlayer, 1));
    EXPECT_FALSE(m_game.Land(kPlayer, 0));
    EXPECT_EQ(Hp(kOpponent), 30);
    EXPECT_FALSE(m_game.Land(kOpponent, 0));  // not its turn, and still the pause
}

TEST_F(CardTurns, warCryDoublesThePlayersNextCard) {
    Give(kPlayer, 0, kWarrior, kWarCry);
    Give(kPlayer, 1, kWarrior, kSlash);
    Give(kPlayer, 2, kWarrior, kBleeding);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    // After a combo card, FinishPause returns -1 and the player plays again rather than the
    // opponent.
    ASSERT_EQ(m_game.FinishPause(), -1);   // the player plays again
    ASSERT_TRUE(m_game.Land(kPlayer, 0));  // the slash, moved up into the war cry's place
    // The Slash's 2 is doubled to 4, and landing spends the combo.
    EXPECT_EQ(Hp(kOpponent), 26);
    EXPECT_FALSE(m_game.ComboPending());
}

TEST_F(CardTurns, warCryDoublesTheTurnsOfAMarker) {
    Give(kPlayer, 0, kWarrior, kWarCry);
    Give(kPlayer, 1, kWarrior, kBleeding);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    ASSERT_EQ(m_game.FinishPause(), -1);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));                 // the bleeding, moved up into the war cry's place
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 5);  // 3 + 3 placed, then its first tick
    EXPECT_EQ(Hp(kOpponent), 25);                         // 2 through the defences, then 3
}

// Landing the War Cry ticks the potion with the combo pending, healing 30 to 32.
TEST_F(CardTurns, healingMarkersHealDoubleInTheTurnOfACombo) {
    Put(kPlayer, 0, kWarrior, kHealingPotion);
    Give(kPlayer, 0, kWarrior, kWarCry);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    EXPECT_EQ(Hp(kPlayer), 32);
}

TEST_F(CardTurns, theOpponentsCardAfterItsOwnComboIsNotDoubled) {
    Give(kPlayer, 0, kWarrior, kRemedy);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    Give(kOpponent, 0, kWarrior, kWarCry);
    // After the player's Remedy, FinishPause picks the opponent's only card, in slot 0.
    ASSERT_EQ(m_game.FinishPause(), 0);
    ASSERT_TRUE(m_game.Land(kOpponent, 0));
    EXPECT_TRUE(m_game.ComboPending());
    Give(kOpponent, 2, kWarrior, kSlash);
    ASSERT_EQ(m_game.FinishPause(), 2);
    EXPECT_FALSE(m_game.ComboPending());  // spent on choosing
    ASSERT_TRUE(m_game.Land(kOpponent, 2));
    EXPECT_EQ(Hp(kPlayer), 33);  // 30 + 5 healed - 2
}

TEST_F(CardTurns, theRoundEndsWithFreshHandsForThePlayer) {
    Give(kPlayer, 0, kWarrior, kRemedy);
    Give(kOpponent, 4, kWarrior, kSlash);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    ASSERT_EQ(m_game.FinishPause(), 4);
    ASSERT_TRUE(m_game.Land(kOpponent, 4));
    // Once each side has played a card, the turn comes back to the player and both hands are full
    // again.
    EXPECT_EQ(m_game.FinishPause(), -1);
    EXPECT_EQ(m_game.Turn(), kPlayer);
    for (uint32_t side : {kOpponent, kPlayer}) {
        for (const SCard* card : m_game.Side(side).hand) EXPECT_NE(card, nullptr);
    }
}

TEST_F(CardTurns, aComboWithNothingLeftToPlayPassesTheTurn) {
    // Five combo cards in a row could leave a side with a combo pending and an empty hand.
    Give(kPlayer, 0, kWarrior, kWarCry);
    Give(kOpponent, 3, kWarrior, kSlash);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    // The opponent's only card, in slot 3, is chosen, the player's pending combo is dropped, and
    // the turn is the opponent's.
    EXPECT_EQ(m_game.FinishPause(), 3);
    EXPECT_FALSE(m_game.ComboPending());
    EXPECT_EQ(m_game.Turn(), kOpponent);
}

TEST_F(CardTurns, anOpponentWithNothingToPlayEndsItsTurn) {
    Give(kPlayer, 0, kWarrior, kRemedy);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    // The opponent holds nothing, so the turn returns to the player with a new round dealt.
    EXPECT_EQ(m_game.FinishPause(), -1);
    EXPECT_EQ(m_game.Turn(), kPlayer);
    EXPECT_NE(m_game.Side(kOpponent).hand[0], nullptr);  // a new round was dealt
}

// Regressions: marker counts used to run below zero and such markers stayed for ever.
TEST_F(CardTurns, aSpentWeaponNeitherBoostsNorGoesBelowZero) {
    Put(kPlayer, 0, kWarrior, kLongSword, 1);
    Give(kPlayer, 0, kWarrior, kRapidStab);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    EXPECT_EQ(Hp(kOpponent), 25);  // 2 boosted to 3 with the last attack, then 2
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 0);
    // Spent markers stay at count 0 until FinishPause removes them.
    m_game.FinishPause();
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].card, nullptr);
}

TEST_F(CardTurns, aWallSpentOnItsOwnersSelfDamageIsRemoved) {
    // The wall's 2 takes all of the Blood Chant's 2 self-damage, and no tick is logged for it.
    Put(kPlayer, 0, kNecromancer, kBoneWall, 2);
    Give(kPlayer, 0, kNecromancer, kBloodChant);
    ASSERT_TRUE(m_game.Land(kPlayer, 0));
    EXPECT_EQ(Hp(kPlayer), 30);  // the wall took all of the 2
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 0);
    EXPECT_TRUE(m_listener.ticks.empty());
    m_game.FinishPause();
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].card, nullptr);
}

// The ghoul at count 1 hits the opponent for 2; the aura's 1 reflected spends the ghoul's last
// count, and RemoveExpiredMarkers then empties the slot without a pause.
TEST_F(CardTurns, aMinionFelledByTheBlowItsOwnAttackReflectedIsRemoved) {
    Put(kPlayer, 0, kNecromancer, kGhoul, 1);
    Put(kOpponent, 0, kSorcerer, kAuraOfFire);
    m_game.TickMarkers(kPlayer);
    EXPECT_EQ(Hp(kOpponent), 28);
    EXPECT_EQ(Hp(kPlayer), 30);  // the 1 reflected was absorbed by the ghoul's last hit point
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].count, 0);
    m_game.RemoveExpiredMarkers(kPlayer);
    EXPECT_EQ(m_game.Side(kPlayer).markers[0].card, nullptr);
}

}  // namespace

}  // namespace card_game_test
