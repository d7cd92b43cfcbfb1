// The card table's benchmark set-ups do what their names claim: an entry loads every card's
// picture and lays a dealt table that covers the whole screen, and a leave lets it all go, so that
// the next entry loads afresh; a full redraw of the dealt table paints every pixel of the screen.
#include <gtest/gtest.h>

#include "bench/setups/card_table.h"
#include "game/world_tables.h"
#include "support/back_buffer_pixels.h"
#include "support/written_pixels.h"

namespace card_table_setup_test {

namespace {

using namespace card_table;

// How many of the cards have their pictures loaded.
int LoadedCardPictures(const SCardTable& cards) {
    int loaded = 0;
    for (uint32_t deck = 0; deck < kCardDecks; ++deck)
        for (uint32_t index = 0; index < kCardsPerDeck; ++index) loaded += cards.Get(deck, index).picture != nullptr;
    return loaded;
}

// Whether both hands hold a card in every slot.
bool HandsDealt(const SCardGame& rules) {
    for (uint32_t side : {kCardOpponent, kCardPlayer})
        for (const SCard* card : rules.Side(side).hand)
            if (card == nullptr) return false;
    return true;
}

TEST(CardTableBenchSetupTest, anEntryDealsAndDrawsTheWholeTableAndTheLeaveLetsItGo) {
    CardTable table;
    std::string error;
    ASSERT_TRUE(table.Start(error)) << error;
    SGameData& game = table.Game();
    const std::span<uint16_t> pixels = BackBufferPixels(*game.Services().display);
    ASSERT_FALSE(pixels.empty());
    SStateCard& screen = table.Driver().Table();
    int entries = 0;
    const size_t written = CountWrittenPixels(pixels, [&] {
        table.Enter();
        entries += game.CurrentScreen() == &screen && screen.Rules() != nullptr && !screen.IsOver() &&
                   LoadedCardPictures(game.Tables().cards) == int(kCardDecks * kCardsPerDeck);
        game.SwitchState(kGoBack);
    });
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(LoadedCardPictures(game.Tables().cards), 0);
    EXPECT_EQ(screen.Rules(), nullptr);
    EXPECT_NE(game.CurrentScreen(), &screen);
    EXPECT_EQ(written, pixels.size());
}

TEST(CardTableBenchSetupTest, aFullRedrawPaintsTheDealtTableOverTheWholeScreen) {
    CardTable table;
    std::string error;
    ASSERT_TRUE(table.Start(error)) << error;
    ASSERT_TRUE(table.Deal());
    SStateCard& screen = table.Driver().Table();
    ASSERT_NE(screen.Rules(), nullptr);
    EXPECT_TRUE(HandsDealt(*screen.Rules()));
    const std::span<uint16_t> pixels = BackBufferPixels(*table.Game().Services().display);
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(CountWrittenPixels(pixels, [&] { large_screen::FullRedraw(screen); }), pixels.size());
}

}  // namespace

}  // namespace card_table_setup_test
