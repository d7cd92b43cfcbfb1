// The rules the screens share: a merchant's level, page buttons and the status message's time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/persons/npc_type.h"
#include "data/world/global_table.h"
#include "screens/list_paging.h"
#include "screens/merchant_level.h"
#include "screens/status_timer.h"

namespace screen_rules_test {

namespace {

// Only a positive global replaces the level: with a roomPrice of 4, the global holding 7 gives 7,
// while an empty name, a global of 0, one of -3 and a name absent from the table all give 4.
TEST(MerchantLevelTest, aPositiveGlobalOverridesTheLevelByte) {
    SGlobalTable globals;
    // Each global is handed to the table by unique_ptr, so the table owns it for the rest of the
    // test.
    auto declare = [&](const char* name, const SScriptValue& value) {
        auto global = std::make_unique<SGlobalVar>();
        global->m_name.Set(name);
        global->m_value = value;
        globals.Add(std::move(global));
    };
    declare("base_smithlevel", SScriptValue(int32_t{7}));
    declare("base_zero", SScriptValue(int32_t{0}));
    declare("base_negative", SScriptValue(int32_t{-3}));
    struct Row {
        const char* global;
        uint32_t level;
    };
    const Row rows[] = {{"", 4}, {"base_smithlevel", 7}, {"base_zero", 4}, {"base_negative", 4}, {"base_missing", 4}};
    for (const Row& row : rows) {
        SNpcType smith;
        smith.roomPrice = 4;
        smith.globalName.Assign(row.global);
        EXPECT_EQ(MerchantLevel(smith, globals), row.level) << "global \"" << row.global << "\"";
    }
}

TEST(ListPagingTest, pagesMoveByAPageAndTheButtonsFollow) {
    struct Row {
        SListPaging paging;
        bool up, down;
        int32_t topAfterUp, topAfterDown;
    };
    // As the failure message names them, each SListPaging reads top, page size, count. In the
    // middle row, top 5 with 5 a page of 12 pages up to 0 and down to 10. From top 3, up stops at
    // 0 rather than going to -2.
    const Row rows[] = {
        {{0, 5, 12}, false, true, 0, 5},    // the first page
        {{5, 5, 12}, true, true, 0, 10},    // the middle
        {{10, 5, 12}, true, false, 5, 10},  // the last page, short
        {{3, 5, 12}, true, true, 0, 8},     // a top off the page grid never goes before the first row
        {{0, 5, 5}, false, false, 0, 0},    // exactly one page
        {{0, 5, 0}, false, false, 0, 0},    // empty
        {{0, 0, 9}, false, false, 0, 0},    // a list too short for a row moves nowhere
    };
    for (const Row& row : rows) {
        const SListPaging& p = row.paging;
        const std::string what = "top " + std::to_string(p.top) + " page " + std::to_string(p.perPage) + " of " +
                                 std::to_string(p.count);
        EXPECT_EQ(p.CanPageUp(), row.up) << what;
        EXPECT_EQ(p.CanPageDown(), row.down) << what;
        EXPECT_EQ(p.TopAfterPageUp(), row.topAfterUp) << what;
        EXPECT_EQ(p.TopAfterPageDown(), row.topAfterDown) << what;
    }
}

// A message expires 3000 ticks after Start: 2999 ticks later it still shows, 3000 ticks later it
// ends.
TEST(StatusTimerTest, aMessageStaysForThreeSecondsAndEndsOnce) {
    struct Row {
        uint32_t shownAt;
        uint32_t now;
        bool expired;
    };
    const Row rows[] = {
        {1000, 1000, false},
        {1000, 3999, false},
        {1000, 4000, true},
        {0xFFFFFF00u, 100, false},  // the tick counter wrapped 356 ms after the message
        {0xFFFFFF00u, 0xFFFFFF00u + 3000, true},
    };
    for (const Row& row : rows) {
        SStatusTimer timer;
        timer.Start(row.shownAt);
        EXPECT_EQ(timer.Expired(row.now), row.expired) << row.shownAt << " then " << row.now;
        // Running turns false in the same call in which Expired reports true.
        EXPECT_EQ(timer.Running(), !row.expired);
    }
    SStatusTimer timer;
    // A timer never started never expires, however large the tick.
    EXPECT_FALSE(timer.Expired(50'000)) << "no message, nothing to end";
    timer.Start(0);
    EXPECT_TRUE(timer.Expired(3000));
    EXPECT_FALSE(timer.Expired(3001)) << "the panel is cleared once";
    timer.Start(2000);
    // Start(2000) restarts the count, so 3001 is only 1001 ticks in.
    EXPECT_FALSE(timer.Expired(3001)) << "a new message shows for the full time";
}

}  // namespace

}  // namespace screen_rules_test
