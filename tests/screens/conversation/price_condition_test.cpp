// The dialogue test "gold is at least the price entry" reads the play screen's amount ladder.
#include <gtest/gtest.h>

#include "data/dialogue/condition.h"
#include "data/player/player.h"
#include "screens/conversation/conversation_world.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace price_condition_test {

namespace {

constexpr int8_t kGoldAtLeastPrice = 25;

class PriceConditionTest : public PlayDialogTest {};

TEST_F(PriceConditionTest, goldIsComparedWithTheLaddersEntry) {
    StartPlay(ScreenMode::k320x240);
    ASSERT_FALSE(HasFailure());
    struct Row {
        uint32_t gold;
        uint8_t entry;
        bool holds;
    };
    // Entry 20 is 20 gold, 21 is 25, 24 is 100, 227 is the most there is; past 227 there is no price.
    for (Row row :
         {Row{20, 20, true}, Row{24, 21, false}, Row{25, 21, true}, Row{99, 24, false}, Row{100, 24, true},
          Row{0, 0, true}, Row{999999999, 227, false}, Row{1000000000, 227, true}, Row{1000000000, 228, false}}) {
        Player().RemoveGold(Player().Gold(), false);
        Player().ReceiveGold(row.gold, false, false);
        ASSERT_EQ(Player().Gold(), row.gold);
        SCondition condition;
        condition.code = kGoldAtLeastPrice;
        condition.value = 1;
        condition.flag = row.entry;
        SConversationWorld world(Game());
        EXPECT_EQ(condition.Evaluate(nullptr, world), row.holds) << row.gold << " gold, entry " << int(row.entry);
    }
}

}  // namespace

}  // namespace price_condition_test
