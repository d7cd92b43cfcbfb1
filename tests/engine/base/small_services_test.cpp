/*
 * Checks that HexToByte reads two hex digits in either case, and that PopCount16 counts set bits
 * in the low 16 bits only.
 */
#include "engine/base/small_services.h"

#include <gtest/gtest.h>

#include <vector>

namespace small_services_test {

namespace {

TEST(HexToByteTest, digitsOfEitherCase) {
    EXPECT_EQ(HexToByte("7F"), 127);
    EXPECT_EQ(HexToByte("7f"), 127);
    EXPECT_EQ(HexToByte("00"), 0);
    EXPECT_EQ(HexToByte("a0"), 160);
}

TEST(PopCount16Test, countsOnlyTheLowSixteenBits) {
    // 0x1FFFF has 17 set bits, but bit 16 is ignored, which gives 16.
    EXPECT_EQ(PopCount16(0x1FFFF), 16);
    EXPECT_EQ(PopCount16(0), 0);
    EXPECT_EQ(PopCount16(0x8001), 2);
}

}  // namespace

}  // namespace small_services_test
