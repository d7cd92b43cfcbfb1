// The fight's words: what follows at once joins what stands, later words replace it, the lines
// never grow past a few, and the words go once they have stood their time.
#include "screens/play/fight_notice.h"

#include <gtest/gtest.h>

namespace fight_notice_test {

namespace {

// Every case shows its first words at this tick, and the later times are offsets from it.
constexpr uint32_t kStart = 5000;

// A second line joins the first with a carriage return when it comes less than kFreshTicks after
// it. At exactly kFreshTicks it replaces the first line.
TEST(FightNoticeTest, wordsThatFollowAtOnceJoinThoseShownAndLaterOnesReplaceThem) {
    const struct {
        const char* name;
        uint32_t after;
        const char* shown;
    } cases[] = {
        {"at once", 0, "You drink the Healing potion.\rThe Cave goblin hits you for 3."},
        {"just before the words go stale", SFightNotice::kFreshTicks - 1,
         "You drink the Healing potion.\rThe Cave goblin hits you for 3."},
        {"a while later", SFightNotice::kFreshTicks, "The Cave goblin hits you for 3."},
    };
    for (const auto& c : cases) {
        // Each case gets its own notice, so nothing shown carries over between cases.
        SFightNotice notice;
        notice.Show("You drink the Healing potion.", kStart);
        notice.Show("The Cave goblin hits you for 3.", kStart + c.after);
        EXPECT_EQ(notice.Text(), c.shown) << c.name;
    }
}

TEST(FightNoticeTest, theOldestLinesMakeRoomAndTheWordsGoInTime) {
    SFightNotice notice;
    // The blows come at ticks kStart+1 to kStart+5, each joining the last. Only the newest three
    // lines remain, so the oldest lines are dropped first.
    for (int blow = 1; blow <= 5; ++blow) notice.Show("Blow " + std::to_string(blow) + ".", kStart + uint32_t(blow));
    EXPECT_EQ(notice.Text(), "Blow 3.\rBlow 4.\rBlow 5.");
    // The time a line stands counts from the last Show, at kStart+5. Expire turns true on exactly
    // the kShownTicks-th tick after it.
    EXPECT_FALSE(notice.Expire(kStart + 5 + SFightNotice::kShownTicks - 1));
    EXPECT_TRUE(notice.Expire(kStart + 5 + SFightNotice::kShownTicks));
    EXPECT_FALSE(notice.Shown());
}

TEST(FightNoticeTest, wordsOfNoResultJoinThoseShownOnceAndNeverReplaceThem) {
    SFightNotice notice;
    notice.Show("The Cave brute is dead.", kStart);
    // This aside comes after the fresh window, yet it still joins the standing text.
    notice.AddAside("There is nothing to hit.", kStart + SFightNotice::kFreshTicks + 1);
    // The repeated aside adds no second line, but it restarts the time the words stand, as the
    // next two checks show.
    notice.AddAside("There is nothing to hit.", kStart + SFightNotice::kFreshTicks + 2);
    EXPECT_EQ(notice.Text(), "The Cave brute is dead.\rThere is nothing to hit.");
    EXPECT_FALSE(notice.Expire(kStart + SFightNotice::kFreshTicks + 2 + SFightNotice::kShownTicks - 1))
        << "the repeat holds the words up";
    EXPECT_TRUE(notice.Expire(kStart + SFightNotice::kFreshTicks + 2 + SFightNotice::kShownTicks));
    notice.AddAside("There is nothing to hit.", kStart + 10000);
    EXPECT_EQ(notice.Text(), "There is nothing to hit.") << "alone once the others have gone";
}

}  // namespace

}  // namespace fight_notice_test
