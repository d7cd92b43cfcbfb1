/*
 * Builds a play-screen layout with a single view row for one screen mode, puts it in an
 * `SGameData`, and checks the play view that `ComputeViewport` or `SetDisplayMode` derives from
 * that row, the view-size settings and the display. The view size shrinks the view only on the
 * large modes. On those modes it is centred on the layout row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/game_data.h"
#include "game/layout_record.h"
#include "game/play_screen_controls.h"

namespace viewport_test {

namespace {

class ViewportTest : public ::testing::Test {
protected:
    // Makes a layout record whose `kLayout` dialog has one entry for `mode` holding just
    // `viewRow`. The bytes are kept in the fixture next to the record made from them, and the mode
    // is set last.
    void useLayout(ScreenMode mode, SLayoutRow viewRow) {
        layoutBytes = SLayoutRecord::Build({{play_controls::kLayout, {{mode, 0, 0, {viewRow}}}}});
        game.Interface().layout = SLayoutRecord(layoutBytes);
        game.SetScreenMode(mode);
    }

    SGameData game;
    std::vector<uint8_t> layoutBytes;
};

TEST_F(ViewportTest, theViewportShrinksWithTheViewSizeOnLargeModes) {
    struct Row {
        ScreenMode mode;
        SLayoutRow layout;
        uint32_t viewSize;
        int x, y, w, h;
    };
    // Worked example for 640x400 at view size 2: the view is 380x320, at x (640-380)/2 = 130 and y
    // (400-320)/2 = 40. Size 1 gives 510x360 at 65,20, and size 0 keeps the whole row. The 240x320
    // row is left as laid out. The 300-wide row gives (300-380)/2 = -40, so x can go negative.
    const Row rows[] = {
        {ScreenMode::k640x480, {play_controls::kView, 0, 0, 640, 400}, 2, 130, 40, 380, 320},
        {ScreenMode::k640x480, {play_controls::kView, 0, 0, 640, 400}, 1, 65, 20, 510, 360},
        {ScreenMode::k640x480, {play_controls::kView, 0, 0, 640, 400}, 0, 0, 0, 640, 400},
        {ScreenMode::k240x320, {play_controls::kView, 4, 8, 232, 200}, 2, 4, 8, 232, 200},
        {ScreenMode::k480x640, {play_controls::kView, 0, 0, 300, 400}, 2, -40, 40, 380, 320},  // a narrow layout grows
                                                                                               // by the same rule
    };
    for (const Row& row : rows) {
        useLayout(row.mode, row.layout);
        game.Settings().viewSize = row.viewSize;
        game.ComputeViewport();
        const SViewDescriptor& view = game.PlayView();
        EXPECT_EQ(view.m_viewX, row.x) << "mode " << row.mode << " size " << row.viewSize;
        EXPECT_EQ(view.m_viewY, row.y);
        EXPECT_EQ(view.m_viewWidth, row.w);
        EXPECT_EQ(view.m_viewHeight, row.h);
    }
}

// With orientation 1 the width comes from `leftViewSize` (2, giving 380) and not from `viewSize`.
// At `viewSize` 0 the view would stay 640 wide.
TEST_F(ViewportTest, theOrientationPicksItsOwnViewSize) {
    useLayout(ScreenMode::k640x480, {play_controls::kView, 0, 0, 640, 400});
    game.Settings().viewSize = 0;
    game.Settings().leftViewSize = 2;
    game.Services().display = std::make_unique<SDisplay>();
    game.Services().display->SetOrientation(1);
    game.ComputeViewport();
    EXPECT_EQ(game.PlayView().m_viewWidth, 380);
}

// The view record learns the screen's size from the display, which takes it from the mode.
TEST_F(ViewportTest, settingTheDisplayModeGivesTheViewTheScreenSize) {
    // The screen size 240x320 comes from the mode through the display, while the view height of
    // 200 still comes from the layout row.
    useLayout(ScreenMode::k240x320, {play_controls::kView, 0, 0, 240, 200});
    game.Services().display = std::make_unique<SDisplay>();
    game.SetDisplayMode(true);
    EXPECT_EQ(game.PlayView().m_screenWidth, 240);
    EXPECT_EQ(game.PlayView().m_screenHeight, 320);
    EXPECT_EQ(game.PlayView().m_viewHeight, 200);
}

}  // namespace

}  // namespace viewport_test
