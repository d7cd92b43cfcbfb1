#include "tools/sampledata/interface_layout.h"

#include <gtest/gtest.h>

#include "engine/draw/picture.h"
#include "engine/files/settings.h"
#include "game/play_screen_controls.h"
#include "tests/tools/layout_expectations.h"
#include "tools/sampledata/interface_art.h"

namespace interface_layout_test {

namespace {

// The loading dialog (layout 3) in every screen mode of both records: it covers the screen, its
// pictures lie inside it, the keyed emblem's element has the emblem's own size (a keyed picture
// is never stretched), and element 12 holds the caption at its middle and the bar's frame, a font
// height tall, below it.
TEST(InterfaceLayoutTest, theLoadingLayoutFitsEveryScreenMode) {
    struct Row {
        ScreenMode mode;
        bool squareOrLarge;
        uint32_t width, height;
        int fontHeight;
    };
    const Row rows[] = {{ScreenMode::k320x240, false, 320, 240, 15}, {ScreenMode::k240x320, false, 240, 320, 15},
                        {ScreenMode::k640x480, false, 640, 480, 26}, {ScreenMode::k480x640, false, 480, 640, 26},
                        {ScreenMode::k240x240, true, 240, 240, 15},  {ScreenMode::k480x480, true, 480, 480, 20},
                        {ScreenMode::k800x480, true, 800, 480, 26},  {ScreenMode::k800x600, true, 800, 584, 26},
                        {ScreenMode::k640x240, true, 640, 240, 15}};
    for (const Row& row : rows) {
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(row.squareOrLarge));
        const SLayoutRecord layout(bytes);
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(layout.FindSize(row.mode, 3, w, h)) << "mode " << row.mode;
        EXPECT_EQ(w, row.width) << "mode " << row.mode;
        EXPECT_EQ(h, row.height) << "mode " << row.mode;
        for (uint16_t element : {10, 11, 12, 13, 14}) {
            const auto e = layout.FindCtrl(row.mode, 3, element);
            ASSERT_TRUE(e) << "mode " << row.mode << " element " << element;
            EXPECT_LE(e->x + e->width, row.width) << "mode " << row.mode << " element " << element;
            EXPECT_LE(e->y + e->height, row.height) << "mode " << row.mode << " element " << element;
        }
        std::vector<uint8_t> emblemBytes = RolePicture(SInterfaceRole::kLoadingPictures, 3, IsLargeScreen(row.mode));
        SPicture emblem;
        SReadError error;
        ASSERT_TRUE(emblem.Read(emblemBytes, error)) << error.Message();
        const auto e11 = layout.FindCtrl(row.mode, 3, 11);
        EXPECT_EQ(e11->width, emblem.Width()) << "mode " << row.mode;
        EXPECT_EQ(e11->height, emblem.Height()) << "mode " << row.mode;
        const auto e12 = layout.FindCtrl(row.mode, 3, 12);
        EXPECT_LE(e12->height / 2 + 2 * row.fontHeight + 10, e12->height) << "mode " << row.mode;
        EXPECT_GE(e12->width, 5 * row.fontHeight) << "mode " << row.mode;
    }
}

// The menu draws its three scenes in their own proportions at their elements' widths: each stays
// inside its element, so that no scene reaches down over the menu's rows.
TEST(InterfaceLayoutTest, theMenusScenesKeptInProportionStayInsideTheirElements) {
    for (const LayoutScreenMode& screen : kLayoutScreenModes) {
        const std::string name = "mode " + std::to_string(ScreenModeNumber(screen.mode));
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(screen.squareOrLarge));
        const SLayoutRecord layout(bytes);
        for (int picture : {0, 1, 2}) {
            const uint16_t element = uint16_t(picture == 0 ? 10 : 12 + picture);
            SPicture scene;
            SReadError error;
            ASSERT_TRUE(
                scene.Read(RolePicture(SInterfaceRole::kLoadingPictures, picture, IsLargeScreen(screen.mode)), error))
                << error.Message();
            const auto row = layout.FindCtrl(screen.mode, 3, element);
            ASSERT_TRUE(row) << name << " element " << element;
            EXPECT_LE(scene.Height() * row->width / scene.Width(), row->height) << name << " element " << element;
        }
    }
}

// The play screen's automap in every screen mode: whole cells, an odd number each way so that the
// player's cell lies at the middle, inside the panel band's frame; five rows and columns at least where
// the screen is not small (the moves take the width there).
TEST(InterfaceLayoutTest, thePlayScreensAutomapHoldsWholeCellsInEveryLayout) {
    for (const LayoutScreenMode& screen : kLayoutScreenModes) {
        const std::string name = "mode " + std::to_string(ScreenModeNumber(screen.mode));
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(screen.squareOrLarge));
        const SLayoutRecord layout(bytes);
        const auto map = layout.FindCtrl(screen.mode, play_controls::kLayout, play_controls::kAutomap);
        const auto panel = layout.FindCtrl(screen.mode, play_controls::kLayout, play_controls::kPanel);
        ASSERT_TRUE(map && panel) << name;
        const int cell = AutomapCellSize(screen.mode);
        for (int side : {int(map->width), int(map->height)}) {
            EXPECT_EQ(side % cell, 0) << name << ": " << side << " pixels";
            EXPECT_EQ(side / cell % 2, 1) << name << ": " << side << " pixels";
            EXPECT_GE(side / cell, IsSmallScreen(screen.mode) ? 3 : 5) << name << ": " << side << " pixels";
        }
        // Inside the frame the panel draws over its edge, but where the map fills the low band's
        // height in whole cells.
        const int edge = map->height == panel->height ? 0 : SmallFrameBorder();
        EXPECT_GE(map->x, panel->x + edge) << name;
        EXPECT_GE(map->y, panel->y + edge) << name;
        EXPECT_LE(map->x + map->width + edge, panel->x + panel->width) << name;
        EXPECT_LE(map->y + map->height + edge, panel->y + panel->height) << name;
    }
}

// The 50-pixel portraits fill the play screen's portrait control or, shrunk to 40 where the control
// is narrower, stand as that square: a taller control showed a black box under the face (240x320).
TEST(InterfaceLayoutTest, thePlayScreensPortraitIsAsBigAsTheFaceItShows) {
    for (const LayoutScreenMode& screen : kLayoutScreenModes) {
        const std::string name = "mode " + std::to_string(ScreenModeNumber(screen.mode));
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(screen.squareOrLarge));
        const SLayoutRecord layout(bytes);
        const auto portrait = layout.FindCtrl(screen.mode, play_controls::kLayout, play_controls::kPortrait);
        ASSERT_TRUE(portrait) << name;
        if (portrait->width < 50) {
            EXPECT_EQ(portrait->width, 40) << name;
            EXPECT_EQ(portrait->height, 40) << name;
        }
    }
}

// The map dialog (layout 8) in every screen mode of both records: it covers the screen, every
// control lies inside it, the three buttons are as big as their pictures (a picture button takes
// its picture's size) with the two face buttons in one place, and the map lies between the header
// and the bottom row without touching either.
TEST(InterfaceLayoutTest, theMapDialogLayoutFitsEveryScreenMode) {
    struct Row {
        ScreenMode mode;
        bool squareOrLarge;
        uint32_t width, height;
    };
    const Row rows[] = {{ScreenMode::k320x240, false, 320, 240}, {ScreenMode::k240x320, false, 240, 320},
                        {ScreenMode::k640x480, false, 640, 480}, {ScreenMode::k480x640, false, 480, 640},
                        {ScreenMode::k240x240, true, 240, 240},  {ScreenMode::k480x480, true, 480, 480},
                        {ScreenMode::k800x480, true, 800, 480},  {ScreenMode::k800x600, true, 800, 584},
                        {ScreenMode::k640x240, true, 640, 240}};
    for (const Row& row : rows) {
        const std::string name = "mode " + std::to_string(ScreenModeNumber(row.mode));
        const std::vector<uint8_t> bytes = SLayoutRecord::Build(SampleLayout(row.squareOrLarge));
        const SLayoutRecord layout(bytes);
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(layout.FindSize(row.mode, 8, w, h)) << name;
        EXPECT_EQ(w, row.width) << name;
        EXPECT_EQ(h, row.height) << name;
        for (uint16_t id : {44, 45, 46, 47, 48, 49, 50, 51, 52}) {
            const auto c = layout.FindCtrl(row.mode, 8, id);
            ASSERT_TRUE(c) << name << " control " << id;
            EXPECT_LE(c->x + c->width, row.width) << name << " control " << id;
            EXPECT_LE(c->y + c->height, row.height) << name << " control " << id;
        }
        SPicture button;
        SReadError error;
        ASSERT_TRUE(button.Read(RolePicture(SInterfaceRole::kMapCloseButton, 0, IsLargeScreen(row.mode)), error));
        for (uint16_t id : {48, 49, 50}) {
            EXPECT_EQ(layout.FindCtrl(row.mode, 8, id)->width, button.Width()) << name << " button " << id;
            EXPECT_EQ(layout.FindCtrl(row.mode, 8, id)->height, button.Height()) << name << " button " << id;
        }
        EXPECT_EQ(layout.FindCtrl(row.mode, 8, 49)->x, layout.FindCtrl(row.mode, 8, 50)->x) << name;
        const auto map = layout.FindCtrl(row.mode, 8, 46);
        EXPECT_GE(map->y, layout.FindCtrl(row.mode, 8, 47)->y + layout.FindCtrl(row.mode, 8, 47)->height) << name;
        EXPECT_LE(map->y + map->height, layout.FindCtrl(row.mode, 8, 48)->y) << name;
        EXPECT_LE(map->y + map->height, layout.FindCtrl(row.mode, 8, 52)->y) << name;
        EXPECT_LE(layout.FindCtrl(row.mode, 8, 52)->x + layout.FindCtrl(row.mode, 8, 52)->width,
                  layout.FindCtrl(row.mode, 8, 49)->x)
            << name;
    }
}

}  // namespace

}  // namespace interface_layout_test
