// The script benchmark's run executes every statement it counts: each round's assignment, branch
// and command call shows in what the command is given, run after run.
#include <gtest/gtest.h>

#include <array>

#include "bench/setups/script_rounds.h"

namespace script_rounds_setup_test {

namespace {

using namespace script_rounds;

// What the command is given over `runs` runs of the listing: $b after each round's branch, the
// variables kept from run to run.
int64_t ExpectedEchoes(int runs) {
    std::array<int32_t, 7> a{};
    int32_t b = 0;
    int64_t echoed = 0;
    for (int run = 0; run < runs; ++run)
        for (int i = 0; i < kRounds; ++i) {
            int32_t& an = a[size_t(i % 7)];
            an = an + i * 3 - 1;
            b += an > 100 ? 1 : -1;
            echoed += b;
        }
    return echoed;
}

TEST(ScriptRoundsBenchSetupTest, everyRunExecutesEveryStatement) {
    RoundsScript rounds;
    for (int run = 1; run <= 3; ++run) {
        ASSERT_TRUE(rounds.script.Execute()) << rounds.script.ErrorMessage();
        EXPECT_EQ(rounds.sink.calls, run * kRounds);
        EXPECT_EQ(rounds.sink.echoed, ExpectedEchoes(run)) << "run " << run;
    }
}

}  // namespace

}  // namespace script_rounds_setup_test
