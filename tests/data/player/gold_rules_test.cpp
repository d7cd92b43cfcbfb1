// The gold rules: the purse's cap, payments that stop at nothing, prices figured in 64 bits.
#include "data/player/gold_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/string.h"

namespace gold_rules_test {

namespace {

constexpr uint32_t kCap = 1'000'000'000;

TEST(GoldRulesTest, incomeStopsAtTheCapAndPaymentsAtNothing) {
    struct Row {
        uint32_t held;
        uint64_t amount;
        uint32_t afterIncome, afterPayment;
    };
    // Income adds and stops at kCap; payment subtracts and stops at 0. For example, kCap-1 plus 1
    // gives kCap, and kCap-1 minus 1 gives kCap-2. Amounts up to UINT64_MAX must neither wrap nor
    // overflow.
    const Row rows[] = {
        {100, 50, 150, 50},
        {100, 100, 200, 0},
        {100, 101, 201, 0},
        {0, 0, 0, 0},
        {kCap - 1, 1, kCap, kCap - 2},
        {kCap, 1, kCap, kCap - 1},
        {kCap - 10, 4'000'000'000u, kCap, 0},
        {5, uint64_t(1) << 40, kCap, 0},  // a 64-bit price larger than any purse
        {5, UINT64_MAX, kCap, 0},
    };
    for (const Row& row : rows) {
        const std::string what = std::to_string(row.held) + " and " + std::to_string(row.amount);
        EXPECT_EQ(GoldAfterIncome(row.held, row.amount), row.afterIncome) << what;
        EXPECT_EQ(GoldAfterPayment(row.held, row.amount), row.afterPayment) << what;
    }
}

TEST(GoldRulesTest, pricesFiguredIn64BitsAreHeldAtTheCap) {
    EXPECT_EQ(ClampGold(0), 0u);
    EXPECT_EQ(ClampGold(kCap), kCap);
    EXPECT_EQ(ClampGold(uint64_t(kCap) + 1), kCap);
    // 70,000 squared is 4.9 billion, which in 32 bits would wrap to 605,032,704, an amount under
    // the cap that would pass unnoticed.
    EXPECT_EQ(ClampGold(uint64_t(70'000) * 70'000), kCap) << "a product that would wrap in 32 bits";
}

TEST(GoldRulesTest, anAmountIsWrittenInFullWithTheGoldGlyph) {
    SString text;
    FormatGold(1'000'000'000, text);
    // Digits are written without separators and followed by a tab.
    EXPECT_EQ(std::string(text.Text()), "1000000000\t");
    // Reusing the same string shows that FormatGold replaces its contents rather than appending to
    // them.
    FormatGold(0, text);
    EXPECT_EQ(std::string(text.Text()), "0\t");
}

}  // namespace

}  // namespace gold_rules_test
