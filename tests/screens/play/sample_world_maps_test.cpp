// The sample world's map dialog at 480 x 640, opened from the play screen as a player opens it by
// tapping the automap: the area map tells walls from floor and marks doors, stairs and signs, and
// the world map shows the surface's sections, each of which a tap names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "screens/play/sample_world_play.h"
#include "tools/sampledata/automap_markers.h"
#include "tools/sampledata/sample_surface.h"
#include "ui/dialogs/dialog_game_map.h"

namespace sample_world_maps_test {

namespace {

constexpr int kMapPixels = 21;  // a section on the world map

class SampleWorldMapsTest : public SampleWorldPlayTest {
protected:
    // The new game in the cellar with the map dialog opened by a tap on the automap.
    SDialogGameMap& openMap(bool exploreAll) {
        StartSampleWorld(ScreenMode::k480x640);
        return tapTheAutomap(exploreAll);
    }
    // The new game's map dialog switched to the world map.
    SDialogGameMap& openWorldMap() {
        SDialogGameMap& dialog = openMap(false);
        dialog.OnCommand(SDialogGameMap::kShowWorld);
        m_driver->Frames(2);
        return dialog;
    }
    // Eastbrook, all of it explored, with the map dialog opened on the street in front of the jail.
    SDialogGameMap& openEastbrooksMap() {
        StartSampleWorld(ScreenMode::k480x640);
        Play().Travel().TravelToPosition("base_s0303_jailexit", 0);
        m_driver->Frames(2);
        EXPECT_STREQ(Play().GridWorld().CurrentMap()->Name(), "base_s0303");
        return tapTheAutomap(true);
    }
    SDialogGameMap& tapTheAutomap(bool exploreAll) {
        if (exploreAll) Play().GridWorld().CurrentMap()->ExploreAll();
        const SCtrl& automap = Play().View().AutomapCtrl();
        m_driver->Tap(automap.m_x + int(automap.m_w) / 2, automap.m_y + int(automap.m_h) / 2);
        m_driver->Frames(2);
        EXPECT_EQ(m_driver->OpenDialogKind(), "map");
        return Play().Dialogs().Map();
    }
    // The colours of the area map's square for the grid cell, with how often each shows.
    std::map<uint16_t, int> cellColours(const SDialogGameMap& dialog, int cx, int cy) {
        const SGameMapCtrl& area = dialog.m_areaMap;
        const int cell = int(area.m_cell);
        const int left = area.m_centerX - (Play().Place().X() - cx) * cell;
        const int top = area.m_centerY - (Play().Place().Y() - cy) * cell;
        std::map<uint16_t, int> colours;
        for (int y = top; y < top + cell; ++y)
            for (int x = left; x < left + cell; ++x) ++colours[m_driver->Rig().Pixel(x, y)];
        return colours;
    }
    uint16_t mainColour(const SDialogGameMap& dialog, int cx, int cy) {
        const std::map<uint16_t, int> colours = cellColours(dialog, cx, cy);
        auto most = colours.begin();
        for (auto it = colours.begin(); it != colours.end(); ++it)
            if (it->second > most->second) most = it;
        return most->first;
    }
    // The colours of the cell that the other cell does not show.
    std::set<uint16_t> coloursBeyond(const SDialogGameMap& dialog, int cx, int cy, int otherX, int otherY) {
        const std::map<uint16_t, int> other = cellColours(dialog, otherX, otherY);
        std::set<uint16_t> beyond;
        for (const auto& [colour, count] : cellColours(dialog, cx, cy))
            if (!other.contains(colour)) beyond.insert(colour);
        return beyond;
    }
    uint16_t worldPixel(const SDialogGameMap& dialog, int dx, int dy) {
        const SGameWorldMapCtrl& world = dialog.m_worldMap;
        return m_driver->Rig().Pixel(world.m_x + world.m_scrollX + dx, world.m_y + world.m_scrollY + dy);
    }
};

// The cellar's cells on the grid: its rows start at (14, 12).
constexpr int kFloorX = 18, kFloorY = 18;  // in front of the start
constexpr int kWallX = 20, kWallY = 17;    // the wall east of the room, two rows ahead
constexpr int kDoorX = 18, kDoorY = 14;
constexpr int kStairsX = 21, kStairsY = 18;        // the stairs up in the nook
constexpr int kUnseenX = 18, kUnseenY = 10;        // in the rock north of the cellar
constexpr int kSignFrontX = 20, kSignFrontY = 15;  // under the sign on the north wall

TEST_F(SampleWorldMapsTest, theAreaMapDrawsWhatTheStartShowsWallsApartFromTheFloor) {
    SDialogGameMap& dialog = openMap(false);
    ASSERT_TRUE(dialog.m_areaMap.IsShown());
    const uint16_t floor = mainColour(dialog, kFloorX, kFloorY), wall = mainColour(dialog, kWallX, kWallY);
    const uint16_t unseen = mainColour(dialog, kUnseenX, kUnseenY);
    EXPECT_NE(floor, wall);
    EXPECT_NE(floor, unseen);
    EXPECT_NE(wall, unseen);
    // The door lies beyond what the start shows.
    EXPECT_EQ(mainColour(dialog, kDoorX, kDoorY), unseen);
    EXPECT_TRUE(coloursBeyond(dialog, kDoorX, kDoorY, kUnseenX, kUnseenY).empty());
    m_driver->Rig().Shot("sample-area-map");
}

TEST_F(SampleWorldMapsTest, theAreaMapMarksTheDoorAndTheStairsOnTheirFloor) {
    SDialogGameMap& dialog = openMap(true);
    const uint16_t floor = mainColour(dialog, kFloorX, kFloorY);
    for (auto [x, y, what] : {std::tuple{kDoorX, kDoorY, "door"}, std::tuple{kStairsX, kStairsY, "stairs"}}) {
        EXPECT_EQ(mainColour(dialog, x, y), floor) << what;
        EXPECT_FALSE(coloursBeyond(dialog, x, y, kFloorX, kFloorY).empty()) << what;
    }
    // The door and the stairs are told apart.
    EXPECT_NE(coloursBeyond(dialog, kDoorX, kDoorY, kFloorX, kFloorY),
              coloursBeyond(dialog, kStairsX, kStairsY, kFloorX, kFloorY));
    // The sign that warns of the goblin shows its badge in the cell in front of it.
    EXPECT_GE(coloursBeyond(dialog, kSignFrontX, kSignFrontY, kFloorX, kFloorY).size(), 2u);
}

// Eastbrook's places had no marks on the automap; the inn's sign, the guard post's and the rain
// bell's each show a badge of their own in the cell in front of them, which the same ground
// elsewhere does not show. Section cells lie 7 cells into the grid.
TEST_F(SampleWorldMapsTest, theAreaMapMarksEastbrooksPlacesEachWithABadgeOfItsOwn) {
    SDialogGameMap& dialog = openEastbrooksMap();
    ASSERT_FALSE(HasFailure());
    struct Place {
        const char* what;
        int x, y;            // the cell in front of the place's sign
        int plainX, plainY;  // an open cell with nothing to mark
    };
    const Place places[] = {{"the inn", 12 + 7, 14 + 7, 12 + 7, 19 + 7},
                            {"the guard post", 8 + 7, 6 + 7, 10 + 7, 6 + 7},
                            {"the rain bell", 3 + 7, 5 + 7, 10 + 7, 6 + 7}};
    std::set<std::set<uint16_t>> badges;
    for (const Place& place : places) {
        const std::set<uint16_t> badge = coloursBeyond(dialog, place.x, place.y, place.plainX, place.plainY);
        EXPECT_GE(badge.size(), 2u) << place.what << ": a letter on a badge";
        badges.insert(badge);
    }
    EXPECT_EQ(badges.size(), std::size(places)) << "each place a badge of its own";
    m_driver->Rig().Shot("sample-area-map-eastbrook");
}

// The grounds all looked alike on the automap; Eastbrook's grass, its street's sand and the stone
// floor of the house with the locked door each show a colour of their own.
TEST_F(SampleWorldMapsTest, theAreaMapTellsEastbrooksGrassStreetAndStoneFloorApart) {
    SDialogGameMap& dialog = openEastbrooksMap();
    ASSERT_FALSE(HasFailure());
    struct Ground {
        const char* type;
        int x, y;
    };
    const Ground grounds[] = {{"base_grass", 8 + 7, 9 + 7},
                              {"base_sand", 10 + 7, 6 + 7},
                              {"base_stone", 3 + 7, 17 + 7}};
    const SGameMapCtrl& area = dialog.m_areaMap;
    std::set<uint16_t> colours;
    for (const Ground& ground : grounds) {
        const SMapCell* cell = Play().GridWorld().GetCell(ground.x, ground.y);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->floorType, nullptr) << ground.type;
        ASSERT_STREQ(cell->floorType->m_name.Text(), ground.type);
        ASSERT_EQ(cell->centreType, nullptr) << ground.type << ": nothing stands on it";
        const int top = area.m_centerY - (Play().Place().Y() - ground.y) * int(area.m_cell);
        ASSERT_TRUE(top >= area.m_y && top + int(area.m_cell) <= area.m_y + int(area.m_h)) << ground.type;
        colours.insert(mainColour(dialog, ground.x, ground.y));
    }
    EXPECT_EQ(colours.size(), std::size(grounds)) << "each ground a colour of its own";
    m_driver->Rig().Shot("sample-area-map-grounds");
}

TEST_F(SampleWorldMapsTest, theWorldMapShowsTheSectionsAndATapNamesOne) {
    SDialogGameMap& dialog = openWorldMap();
    const SGameWorldMapCtrl& world = dialog.m_worldMap;
    ASSERT_TRUE(world.IsShown());
    EXPECT_GE(world.m_mapW, kSurfaceSections * kMapPixels);
    EXPECT_GT(world.m_mapH, kSurfaceSections * kMapPixels) << "the key below the sections";
    // The roads cross in the middle section, on its row and column 10, among grass and trees.
    const int middle = kMapPixels + 10;
    const uint16_t road = worldPixel(dialog, middle, kMapPixels + 3);
    EXPECT_EQ(worldPixel(dialog, kMapPixels + 3, middle), road);
    EXPECT_NE(worldPixel(dialog, kMapPixels + 1, kMapPixels + 1), road);
    std::set<uint16_t> colours;
    for (int y = 0; y < kSurfaceSections * kMapPixels; ++y)
        for (int x = 0; x < kSurfaceSections * kMapPixels; ++x) colours.insert(worldPixel(dialog, x, y));
    EXPECT_GE(colours.size(), 4u);
    m_driver->Rig().Shot("sample-world-map");

    struct Tap {
        int column, row;
        const char* selected;
    };
    for (const Tap& tap : {Tap{1, 1, "Selected: The crossroads"}, Tap{2, 2, "Selected: Eastbrook"},
                           Tap{0, 0, "Selected: The north-west woods"}}) {
        const int x = world.m_x + world.m_scrollX + tap.column * kMapPixels + 5;
        const int y = world.m_y + world.m_scrollY + tap.row * kMapPixels + 5;
        m_driver->Tap(x, y);
        m_driver->Frames(1);
        EXPECT_STREQ(dialog.m_selection.m_words.Text(), tap.selected);
    }
}

// The automap's badges are bare letters; the world map's key, below the sections, shows each badge
// as the automap draws it with its name beside it, inside the control where the player sees it, in
// the small font of the other panels (its letters were 7 pixels high and could not be read).
TEST_F(SampleWorldMapsTest, theWorldMapsKeyNamesEveryBadgeOfTheAutomap) {
    SDialogGameMap& dialog = openWorldMap();
    const SGameWorldMapCtrl& world = dialog.m_worldMap;
    ASSERT_TRUE(world.IsShown());
    ASSERT_GE(world.m_scrollY, 0);
    ASSERT_LE(world.m_scrollY + world.m_mapH, int(world.m_h)) << "the whole key in view";
    constexpr int kMargin = 3, kBadge = 10, kFont = 15, kRow = kFont + 3, kBadgeTop = (kRow - kBadge) / 2 - 1;
    const int keyTop = kSurfaceSections * kMapPixels + kMargin;
    const uint16_t ground = worldPixel(dialog, world.m_mapW - 1, keyTop - 1);
    std::set<uint16_t> badges, names;
    for (int row = 0; row < int(std::size(kAutomapMarkerNames)); ++row) {
        const int top = keyTop + row * kRow;
        const uint16_t badge = worldPixel(dialog, kMargin + 1, top + kBadgeTop + kBadge / 2);
        EXPECT_NE(badge, ground) << kAutomapMarkerNames[row].name;
        badges.insert(badge);
        // The name: pale letters with their softer edges on the key's ground, to the right of the
        // badge, as tall as the font's capitals.
        std::set<uint16_t> letters;
        int lit = 0, firstRow = kRow, lastRow = -1;
        for (int y = top; y < top + kRow; ++y)
            for (int x = kMargin + kBadge + kMargin; x < world.m_mapW; ++x) {
                const uint16_t pixel = worldPixel(dialog, x, y);
                if (pixel == ground) continue;
                letters.insert(pixel);
                ++lit;
                firstRow = std::min(firstRow, y - top);
                lastRow = std::max(lastRow, y - top);
            }
        EXPECT_LE(letters.size(), 3u) << kAutomapMarkerNames[row].name << ": letters of one ink and its edges";
        EXPECT_GE(lastRow - firstRow + 1, 8) << kAutomapMarkerNames[row].name << ": letters too small to read";
        EXPECT_GE(lit, 5 * int(std::strlen(kAutomapMarkerNames[row].name))) << kAutomapMarkerNames[row].name;
        names.insert(letters.begin(), letters.end());
    }
    EXPECT_EQ(badges.size(), std::size(kAutomapMarkerNames)) << "each badge its own colour, as on the automap";
    EXPECT_LE(names.size(), 3u);
    m_driver->Rig().Shot("sample-world-map-key");
}

}  // namespace

}  // namespace sample_world_maps_test
