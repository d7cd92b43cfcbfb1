/*
 * Checks that each screen mode, plus a default-constructed value and the number just after
 * k640x240, falls into exactly the small or large group that IsSmallScreen and IsLargeScreen
 * report, or into neither.
 */
#include "engine/draw/screen_mode.h"

#include <gtest/gtest.h>

namespace screen_mode_test {

namespace {

// Every mode, and the numbers just outside them: small, large, or neither (1, 3, 4 and the
// numbers no screen has).
TEST(ScreenModeTest, eachModeIsSmallLargeOrInBetween) {
    // none is value-initialised, and pastTheLast is built through ScreenModeNumber so that it
    // stays just outside the last named mode.
    const ScreenMode none{}, pastTheLast = ScreenMode(ScreenModeNumber(ScreenMode::k640x240) + 1);
    struct Row {
        ScreenMode type;
        bool small, large;
    };
    // No row is both small and large, so the two functions are expected never to agree on true.
    for (Row row : {Row{none, false, false}, Row{ScreenMode::kUnpicked1, false, false},
                    Row{ScreenMode::kUnpicked2, true, false}, Row{ScreenMode::kUnpicked3, false, false},
                    Row{ScreenMode::kUnpicked4, false, false}, Row{ScreenMode::kUnpicked5, true, false},
                    Row{ScreenMode::k320x240, true, false}, Row{ScreenMode::k240x320, true, false},
                    Row{ScreenMode::k240x240, true, false}, Row{ScreenMode::k640x480, false, true},
                    Row{ScreenMode::k480x640, false, true}, Row{ScreenMode::k480x480, false, true},
                    Row{ScreenMode::kUnpicked12, true, false}, Row{ScreenMode::kUnpicked13, true, false},
                    Row{ScreenMode::k800x480, false, true}, Row{ScreenMode::k800x600, false, true},
                    Row{ScreenMode::k640x240, true, false}, Row{pastTheLast, false, false}}) {
        EXPECT_EQ(IsSmallScreen(row.type), row.small) << "type " << row.type;
        EXPECT_EQ(IsLargeScreen(row.type), row.large) << "type " << row.type;
    }
}

}  // namespace

}  // namespace screen_mode_test
