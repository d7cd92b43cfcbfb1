/*
 * Checks the play screen's clock text and its grid world. The clock tests set a minute count and
 * read back twelve-hour text, with a day number in front for the date. The grid tests open small
 * packages of maps and check how grid cells, explored flags and objects resolve: below ground
 * straight from the current map, on the surface through section slots that each show part of a
 * map. The grid is 35 by 35 cells (0 to 34). The last tests find a script's object through the
 * cells that refer to it and apply a script's cell changes.
 */
#include "screens/play/state_game.h"

#include <gtest/gtest.h>

#include "engine/base/string.h"
#include "support/map_fixture.h"

namespace state_game_test {

namespace {

// Hours 0 and 12 show as 12; am until noon.
TEST(PlayScreenClockTest, theTimeIsOnATwelveHourClock) {
    struct Row {
        uint32_t minutes;
        const char* time;
    };
    // Minutes past 1439 wrap into the next day: 1505 is 1440 + 65, so 1:05 am. The last row is 13
    // h 7 min into day 11, so 1:07 pm.
    const Row rows[] = {{0, "12:00 am"},    {59, "12:59 am"},
                        {60, "1:00 am"},    {719, "11:59 am"},
                        {720, "12:00 pm"},  {779, "12:59 pm"},
                        {1439, "11:59 pm"}, {1440, "12:00 am"},
                        {1505, "1:05 am"},  {10 * 1440 + 13 * 60 + 7, "1:07 pm"}};
    // A bare play screen with no grid or map is enough for the clock.
    SStateGame play;
    for (const Row& row : rows) {
        play.ClockWeather().SetMinutes(row.minutes);
        SString text;
        play.ClockWeather().FormatTime(text);
        EXPECT_STREQ(text.Text(), row.time) << row.minutes;
    }
}

// Each test gets a fresh play screen and a TestGrid; maps come through MapTest's modules, so
// openMaps must run before map() can find anything.
class PlayScreenGridTest : public MapTest {
protected:
    // Opens a package of maps named base_sXXYY, each with its object 1 named after the map.
    void openMaps(std::initializer_list<const char*> names, bool surface) {
        TestWorldPackage package;
        package.mapPrefix = "base_s";
        // The "surface" line goes first only when asked; the surface tests open their maps with it
        // and the below-ground tests without it.
        for (const char* name : names)
            package.maps.push_back({name, name, std::string(surface ? "surface\n" : "") + "object 1 " + name + "\n"});
        ASSERT_NE(OpenPackage(package), nullptr) << modules.Error().Message();
    }
    SMap* map(const char* name) { return modules.Current()->FindMap(name); }

    SStateGame play;
    TestGrid grid;
};

TEST_F(PlayScreenGridTest, cellsComeFromTheGridAndOnlyInsideIt) {
    EXPECT_EQ(play.GridWorld().GetCell(0, 0), nullptr) << "no grid yet";
    play.GridWorld().UseGrid(&grid);
    EXPECT_EQ(play.GridWorld().GetCell(0, 0), &grid.Cell(0, 0));
    EXPECT_EQ(play.GridWorld().GetCell(34, 12), &grid.Cell(34, 12));
    // Both -1 and 35 lie just outside 0..34, and Automap rejects them as GetCell does.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{35, 0}, std::pair{0, 35}}) {
        EXPECT_EQ(play.GridWorld().GetCell(x, y), nullptr) << x << "," << y;
        EXPECT_EQ(play.GridWorld().Automap(x, y), nullptr) << x << "," << y;
    }
    // 34,34 is the last cell inside the grid.
    EXPECT_NE(play.GridWorld().Automap(34, 34), nullptr);
}

// Below ground the grid is the map itself.
TEST_F(PlayScreenGridTest, belowGroundTheGridCellIsTheMapsCell) {
    openMaps({"base_s0101"}, false);
    SMap* cave = map("base_s0101");
    // With no current map set, no cell counts as explored.
    EXPECT_FALSE(play.GridWorld().IsCellExplored(3, 4)) << "no current map";
    play.GridWorld().SetCurrentMap(cave);
    cave->SetExplored(3, 4);
    cave->SetExplored(34, 34);
    EXPECT_TRUE(play.GridWorld().IsCellExplored(3, 4));
    EXPECT_FALSE(play.GridWorld().IsCellExplored(4, 3));
    EXPECT_TRUE(play.GridWorld().IsCellExplored(34, 34));
    EXPECT_FALSE(play.GridWorld().IsCellExplored(35, 34));
    // Below ground every grid cell's zone is the current map, and object id 0 finds nothing.
    EXPECT_EQ(play.GridWorld().GetZoneMap(20, 20), cave);
    EXPECT_EQ(play.GridWorld().FindObjectAt(20, 20, 1), cave->FindObject(1));
    EXPECT_EQ(play.GridWorld().FindObjectAt(20, 20, 0), nullptr);
}

// On the surface each zone of the grid shows its own section: the current one in the middle, the
// one to the north above it (its rows 14 to 20 on grid rows 0 to 6), none where no section is
// loaded.
TEST_F(PlayScreenGridTest, onTheSurfaceEachZoneAsksItsOwnSection) {
    openMaps({"base_s0101", "base_s0100"}, true);
    SMap* here = map("base_s0101");
    SMap* north = map("base_s0100");
    play.GridWorld().SetCurrentMap(here);
    play.GridWorld().SetSection(4, here);
    play.GridWorld().SetSection(1, north);
    here->SetExplored(0, 0);
    north->SetExplored(3, 16);
    struct Row {
        int x, y;
        bool explored;
        SMap* zone;
    };
    // The middle slot shifts map places by 7 each way, so grid (7,7) is here's (0,0). North shows
    // its rows 14 to 20, so grid (10,2) is north's (3,16). Grid (7,6) falls in north's slot but
    // north's (0,20) is unexplored. No section is set for (2,10) or (30,10).
    const Row rows[] = {{7, 7, true, here},       {8, 7, false, here},     {10, 2, true, north},
                        {11, 2, false, north},    {7, 6, false, north},    {2, 10, false, nullptr},
                        {30, 10, false, nullptr}, {-1, 10, false, nullptr}};
    for (const Row& row : rows) {
        EXPECT_EQ(play.GridWorld().IsCellExplored(row.x, row.y), row.explored) << row.x << "," << row.y;
        EXPECT_EQ(play.GridWorld().GetZoneMap(row.x, row.y), row.zone) << row.x << "," << row.y;
    }
    EXPECT_EQ(play.GridWorld().FindObjectAt(10, 2, 1), north->FindObject(1));
    EXPECT_EQ(play.GridWorld().FindObjectAt(10, 10, 1), here->FindObject(1));
    // Each map's object 1 is its own, so the pointers differing shows each lookup reached the
    // right section.
    EXPECT_NE(north->FindObject(1), here->FindObject(1));
    EXPECT_EQ(play.GridWorld().FindObjectAt(2, 10, 1), nullptr);
}

// Each surface slot shows its part of its section; a place of a section no slot shows, or of a part
// outside the slot's rectangle, has no grid place. Below ground the grid place is the map's own.
TEST_F(PlayScreenGridTest, mapPlacesTurnIntoGridPlacesThroughTheSlotsThatShowThem) {
    // base_s0303 is opened but put in no slot, so none of its places maps to the grid.
    openMaps({"base_s0101", "base_s0100", "base_s0201", "base_s0000", "base_s0303"}, true);
    SMap* here = map("base_s0101");
    SMap* north = map("base_s0100");
    SMap* east = map("base_s0201");
    SMap* northWest = map("base_s0000");
    play.GridWorld().SetCurrentMap(here);
    play.GridWorld().SetSection(0, northWest);
    play.GridWorld().SetSection(1, north);
    play.GridWorld().SetSection(4, here);
    play.GridWorld().SetSection(5, east);
    struct Row {
        SMap* map;
        int x, y;
        bool shown;
        int gridX, gridY;
    };
    // Offsets by slot: here +7,+7; north +7,-14; east +28,+7; north-west -14,-14. So east's (6,3)
    // lands on (34,10), while its (7,3) would be column 35, off the grid.
    const Row rows[] = {
        {here, 0, 0, true, 7, 7},
        {here, 20, 20, true, 27, 27},
        {north, 0, 14, true, 7, 0},
        {north, 20, 20, true, 27, 6},
        {north, 5, 13, false, 0, 0},
        {east, 6, 3, true, 34, 10},
        {east, 7, 3, false, 0, 0},
        {northWest, 14, 14, true, 0, 0},
        {northWest, 20, 20, true, 6, 6},
        {northWest, 13, 20, false, 0, 0},
        {map("base_s0303"), 0, 0, false, 0, 0},
    };
    for (const Row& row : rows) {
        int gridX = 0, gridY = 0;
        EXPECT_EQ(play.GridWorld().MapToGrid(*row.map, row.x, row.y, gridX, gridY), row.shown) << row.x << "," << row.y;
        if (!row.shown) continue;
        EXPECT_EQ(gridX, row.gridX) << row.x << "," << row.y;
        EXPECT_EQ(gridY, row.gridY) << row.x << "," << row.y;
        // The grid place found must lead back to the same map.
        EXPECT_EQ(play.GridWorld().GetZoneMap(gridX, gridY), row.map) << row.x << "," << row.y;
    }
}

TEST_F(PlayScreenGridTest, belowGroundTheGridPlaceIsTheMapPlace) {
    openMaps({"base_s0101"}, false);
    play.GridWorld().SetCurrentMap(map("base_s0101"));
    int gridX = 0, gridY = 0;
    // Below ground the place is unchanged, even at the east edge.
    ASSERT_TRUE(play.GridWorld().MapToGrid(*play.GridWorld().CurrentMap(), 34, 2, gridX, gridY));
    EXPECT_EQ(gridX, 34);
    EXPECT_EQ(gridY, 2);
}

// A grid cell that no section fills finds nothing, whatever is asked of it.
TEST_F(PlayScreenGridTest, lookupsWhereNoSectionLiesFindNothing) {
    openMaps({"base_s0101"}, true);
    SMap* here = map("base_s0101");
    play.GridWorld().SetCurrentMap(here);
    play.GridWorld().SetSection(4, here);
    play.GridWorld().UseGrid(&grid);
    // (2,2) and (30,30) lie in slots with no section; (-1,3) is off the grid.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{30, 30}, std::pair{-1, 3}}) {
        EXPECT_EQ(play.GridWorld().FindCreatureAt(x, y, 1), nullptr) << x << "," << y;
        EXPECT_EQ(play.GridWorld().FindItemListAt(x, y, 1), nullptr) << x << "," << y;
        EXPECT_EQ(play.GridWorld().FindObjectAt(x, y, 1), nullptr) << x << "," << y;
    }
    // Shadow cells come from the grid itself, whichever sections are set.
    EXPECT_EQ(play.GridWorld().GetShadowCell(34, 34), &grid.Shadow(34, 34));
    EXPECT_EQ(play.GridWorld().GetShadowCell(35, 0), nullptr);
}

TEST_F(PlayScreenGridTest, onlyThePlayersOwnCellIsThePlayers) {
    play.GridWorld().UseGrid(&grid);
    play.Place().SetCell(9, 4);
    EXPECT_TRUE(play.GridWorld().IsPlayerCell(&grid.Cell(9, 4)));
    EXPECT_FALSE(play.GridWorld().IsPlayerCell(&grid.Cell(4, 9)));
    EXPECT_FALSE(play.GridWorld().IsPlayerCell(nullptr));
    // At x 35 the player's cell is off the grid, so only a null cell matches.
    play.Place().SetCell(35, play.Place().Y());
    EXPECT_TRUE(play.GridWorld().IsPlayerCell(nullptr)) << "off the grid only the missing cell is the player's";
    EXPECT_FALSE(play.GridWorld().IsPlayerCell(&grid.Cell(34, 4)));
}

// The heading picks the side faced (east at 270, west at 90); a side given overrides it.
TEST_F(PlayScreenGridTest, theFacingCellLiesOnTheSideFaced) {
    play.GridWorld().UseGrid(&grid);
    play.Place().SetCell(5, 5);
    struct Row {
        uint32_t heading;
        int side;
        int x, y;
        uint32_t opposite;
    };
    // Heading 0 faces y-1, 270 faces x+1, 180 faces y+1, 90 faces x-1; the opposite side comes out
    // as 2, 3, 0 and 1. The last row gives side 1 with heading 0 and gets the east cell, so the
    // side wins over the heading.
    const Row rows[] = {{0, -1, 5, 4, 2}, {270, -1, 6, 5, 3}, {180, -1, 5, 6, 0}, {90, -1, 4, 5, 1}, {0, 1, 6, 5, 3}};
    for (const Row& row : rows) {
        play.Place().SetHeading(row.heading);
        SGridWorld::SFacingCell facing;
        EXPECT_EQ(play.GridWorld().GetFacingCell(row.side, facing), &grid.Cell(row.x, row.y))
            << row.heading << "/" << row.side;
        EXPECT_EQ(facing.x, row.x);
        EXPECT_EQ(facing.y, row.y);
        EXPECT_EQ(facing.oppositeSide, row.opposite);
    }
    // From x 34 facing east the next cell would be x 35, so no cell and no map are given.
    play.Place().SetCell(34, play.Place().Y());
    play.Place().SetHeading(270);
    SGridWorld::SFacingCell facing;
    EXPECT_EQ(play.GridWorld().GetFacingCell(-1, facing), nullptr) << "beyond the grid's east edge";
    EXPECT_EQ(facing.map, nullptr);
}

}  // namespace

namespace {

TEST(PlayScreenClockTest, theDateNamesTheDayAndTheTime) {
    SStateGame play;
    // Day 3 is two whole days plus 19:05, so days count from 1.
    play.ClockWeather().SetMinutes(2 * 1440 + 19 * 60 + 5);
    SString text;
    play.FormatDayTime(text);
    EXPECT_STREQ(text.Text(), "Day 3, 7:05 pm");
}

// A script's object is found where a cell of its map refers to it: a centre before the sides, the
// grid's cells before their second layer.
TEST_F(PlayScreenGridTest, aScriptsObjectIsFoundWhereACellOfItsMapRefersToIt) {
    openMaps({"base_s0101"}, false);
    SMap* cave = map("base_s0101");
    const SPlacedObject& object = *cave->FindObject(1);
    SGridPlace place;
    // With no grid there are no cells to search.
    EXPECT_FALSE(play.ScriptScreen().LocateObject(*cave, object, place)) << "no grid";
    play.GridWorld().UseGrid(&grid);
    play.GridWorld().SetCurrentMap(cave);
    EXPECT_FALSE(play.ScriptScreen().LocateObject(*cave, object, place)) << "no cell refers to it";
    // A shadow cell's centre and cell (5,6)'s side 3 both refer to object 1; the found place is
    // the grid cell's side, with layer value 1.
    grid.Shadow(2, 2).centreId = 1;
    grid.Cell(5, 6).sides[3].objectId = 1;
    ASSERT_TRUE(play.ScriptScreen().LocateObject(*cave, object, place));
    EXPECT_EQ(place, SGridPlace({5, 6, 3, 1}));
    grid.Cell(9, 6).centreId = 1;
    // A centre at (9,6) does not displace the side already found at (5,6).
    ASSERT_TRUE(play.ScriptScreen().LocateObject(*cave, object, place));
    EXPECT_EQ(place, SGridPlace({5, 6, 3, 1}));
    grid.Cell(5, 6).sides[3].objectId = 0;
    grid.Cell(9, 6).centreId = 0;
    ASSERT_TRUE(play.ScriptScreen().LocateObject(*cave, object, place));
    // With the grid cells cleared, the shadow layer's centre is found: side -1 for a centre, layer
    // value 2.
    EXPECT_EQ(place, SGridPlace({2, 2, -1, 2}));
}

// The changes are built at once (here on a test's grid, where nothing is built), and neither list
// keeps them.
TEST_F(PlayScreenGridTest, aScriptsChangedCellsAreBuiltAndBothListsEmptied) {
    play.GridWorld().UseGrid(&grid);
    // The changes name centres (side -1) and sides; the test grid builds nothing, and only the
    // emptying of both lists is checked.
    std::vector<SCellEvent> changes = {{nullptr, {1, 2, -1, 1}}, {nullptr, {1, 2, 0, 1}}, {nullptr, {34, 0, 1, 2}}};
    play.ScriptScreen().ApplyCellChanges(changes);
    // The vector is passed by reference and comes back emptied.
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(play.GridWorld().CellChanges().empty());
}

}  // namespace

}  // namespace state_game_test
