// How the sample world's creatures, traders and edges look, read from the packages scripts/run
// writes, through the game's own loaders: each monster kind its own pictures, each trader a figure of
// their own behind the counter, and the surface block ringed by the thicket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "data/persons/npc_type.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/village_play.h"
#include "support/map_fixture.h"
#include "support/png_writer.h"
#include "support/sample_world_packages.h"
#include "support/view_probe.h"
#include "tools/sampledata/sample_surface.h"
#include "tools/sampledata/sample_world_rim.h"
#include "tools/sampledata/world_packages.h"

namespace sample_world_looks_test {

namespace {

constexpr int kWest = 3;

// Held as a string: an optimised GCC 12 build warns wrongly about the memcmp inside a set of byte
// vectors, and strings compare the same bytes without it.
using PictureBytes = std::string;

class SampleWorldLooksTest : public SampleWorldPackagesFixture {
protected:
    // The bytes of the monster's picture in that place of its kind's list.
    PictureBytes MonsterPicture(const char* monster, int picture) {
        const SMonster* found = game.Tables().monsters.FindMonster(monster);
        EXPECT_NE(found, nullptr) << monster;
        if (found == nullptr || found->m_baseType == nullptr) return {};
        SMonsterBaseType& kind = *game.Tables().monsters.FindBaseType(found->m_baseType->m_name.Text());
        EXPECT_TRUE(kind.LoadPictures(game.Tables().cache)) << monster;
        const SPictureEntry* entry = kind.Pictures().at(size_t(picture));
        EXPECT_NE(entry, nullptr) << monster << " " << picture;
        // The picture runs from behind the record's prefix to the record's end.
        if (entry == nullptr || entry->data == nullptr || entry->record == nullptr) return {};
        return PictureBytes(reinterpret_cast<const char*>(entry->data),
                            reinterpret_cast<const char*>(entry->record->Data() + entry->record->Size()));
    }
    // The cells of the map on a grid of the test's own.
    TestGrid& Load(const char* name) {
        SMap* map = game.Packages().FindMap(name);
        EXPECT_NE(map, nullptr) << name;
        grid = {};
        if (map == nullptr) return grid;
        grid.origins[map] = {0, 0};
        map->LoadCells(grid, 100);
        return grid;
    }

    TestGrid grid;
};

// Standing, winding up, striking and hurt: the poses a fight shows.
constexpr int kStand = 0, kWindUp = 3, kStrike = 4, kHurt = 5;

// The goblin, the brute, the archer and the shaman each stand in a picture no other has, and each
// shows a blow wound up, struck and taken in pictures other than its standing one.
TEST_F(SampleWorldLooksTest, eachMonsterKindHasItsOwnPicturesForEveryPoseOfAFight) {
    const char* const monsters[] = {"base_cavegoblin", "base_dungeonbrute", "base_dungeonarcher", "base_dungeonshaman"};
    std::set<PictureBytes> standing;
    for (const char* monster : monsters) {
        SCOPED_TRACE(monster);
        const PictureBytes stand = MonsterPicture(monster, kStand);
        ASSERT_FALSE(stand.empty());
        standing.insert(stand);
        std::set<PictureBytes> poses = {stand};
        for (int pose : {kWindUp, kStrike, kHurt}) poses.insert(MonsterPicture(monster, pose));
        EXPECT_EQ(poses.size(), 4u) << "standing, winding up, striking and hurt differ";
    }
    EXPECT_EQ(standing.size(), std::size(monsters));
}

// Tobin, Hale, Wenna and Orla stand behind their counters each as a whole figure of their own, in
// a picture no other counter shows and that is not the square portrait of their conversation.
TEST_F(SampleWorldLooksTest, eachTraderStandsBehindTheirCounterInAFigureOfTheirOwn) {
    struct Counter {
        int x, y;
        const char* person;
    };
    const Counter counters[] = {
        {13, 13, "base_tobin"}, {13, 15, "base_hale"}, {13, 17, "base_cardplayer"}, {17, 3, "base_orla"}};
    Load("base_s0303");
    std::set<std::string> shown;
    for (const Counter& counter : counters) {
        SCOPED_TRACE(counter.person);
        const SMapObjectType* type = grid.Cell(counter.x, counter.y).sides[kWest].wallType;
        ASSERT_NE(type, nullptr);
        ASSERT_GT(type->PictureNameCount(), 0);
        const SNpcType* person = game.Tables().npcTypes.Find(counter.person);
        ASSERT_NE(person, nullptr);
        EXPECT_STRNE(type->PictureName(0), person->FaceName()) << "a figure, not the portrait";
        EXPECT_NE(game.Tables().cache.FindPicture(type->PictureName(0)), nullptr);
        shown.insert(type->PictureName(0));
    }
    EXPECT_EQ(shown.size(), std::size(counters));
}

// Every outer cell of the surface block, the roads' ends among them, holds the thicket: the world
// ends where the player sees it end, and no cell the player may stand on touches the void beyond.
TEST_F(SampleWorldLooksTest, theThicketClosesEveryOuterCellOfTheSurfaceBlock) {
    constexpr int kSide = SMap::kSectionCells;
    int closed = 0;
    for (int sy = 1; sy <= kSurfaceSections; ++sy) {
        for (int sx = 1; sx <= kSurfaceSections; ++sx) {
            char name[32];
            std::snprintf(name, sizeof name, "base_s%02d%02d", sx, sy);
            Load(name);
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const bool rim = (sx == 1 && x == 0) || (sx == kSurfaceSections && x == kSide - 1) ||
                                     (sy == 1 && y == 0) || (sy == kSurfaceSections && y == kSide - 1);
                    if (!rim) continue;
                    const SMapObjectType* centre = grid.Cell(x, y).centreType;
                    ASSERT_NE(centre, nullptr) << name << " " << x << "," << y;
                    EXPECT_STREQ(centre->m_name.Text(), kThicketType) << name << " " << x << "," << y;
                    ++closed;
                }
            }
        }
    }
    EXPECT_EQ(closed, 4 * (kSurfaceSections * kSide - 1));
    const SMapObjectType* thicket = game.Tables().mapObjectTypes.Find(kThicketType);
    ASSERT_NE(thicket, nullptr);
    EXPECT_NE(game.Tables().cache.FindPicture(thicket->PictureName(0)), nullptr);
}

// The view through the play screen in Eastbrook, by day and by night, and at the town's edges.
class WorldLooksPlayTest : public VillageTest {
protected:
    static constexpr uint32_t kSouth = 180, kEast = 270;
    static constexpr uint32_t kHour = 60;
    static constexpr uint32_t kClearRoll = 10;
    // The view at that hour under a clear sky, kept as NAME.png where $BRIMVALE_SHOTS says.
    ViewShot ViewAt(uint32_t hour, const std::string& name) {
        Play().ClockWeather().SetMinutes(2 * 24 * kHour + hour * kHour);
        Play().ClockWeather().SetWeatherRoll(kClearRoll);
        Play().Time().ShowTimeOfDay();
        const ViewShot shot = RedrawView(*m_driver);
        shot.Keep(name);
        return shot;
    }
    // The view's rows below the horizon, where only the ground and what stands on it may show.
    static ViewShot BelowHorizon(const ViewShot& shot) {
        ViewShot lower = shot;
        const int top = shot.height / 2;
        lower.height = shot.height - top;
        lower.pixels.assign(shot.pixels.begin() + top * shot.width, shot.pixels.end());
        return lower;
    }
    // The mean of the red, green and blue channels over the shot, 0 to 255.
    static double Brightness(const ViewShot& shot) {
        double sum = 0;
        for (uint16_t pixel : shot.pixels) {
            uint8_t red = 0, green = 0, blue = 0;
            Rgb565ToRgb(pixel, red, green, blue);
            sum += (red + green + blue) / 3.0;
        }
        return shot.pixels.empty() ? 0 : sum / double(shot.pixels.size());
    }
};

// At midnight the street, the grass and the house's wall two cells ahead lie in the night's dark
// fog: the ground and the walls below the horizon are at most half as bright as at noon, as the
// sky above them is.
TEST_F(WorldLooksPlayTest, theGroundAndTheWallsDarkenAtNight) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        StartSampleWorld(mode);
        Play().Travel().TravelToPosition("base_s0303townportal", 0);
        m_driver->RunUntilIdle(50);
        StandInTown(3, 13, kSouth);
        const std::string size = std::to_string(ScreenModeNumber(mode));
        const double noon = Brightness(BelowHorizon(ViewAt(12, "night_fog_noon_" + size)));
        const double midnight = Brightness(BelowHorizon(ViewAt(0, "night_fog_midnight_" + size)));
        EXPECT_GT(noon, 60) << "the day's view is lit";
        EXPECT_LT(midnight, noon / 2) << "noon " << noon << ", midnight " << midnight;
    }
}

// Walking out of the world at the town's east and south edges, and beside the end of the east road
// north of it, the player stops where the world ends, and looking out from there, straight and to
// either side, the view's lower half shows none of the fog's own colour, with which the play screen
// clears the view: the thicket stands where the ground would end in a void beyond the world's last
// cells.
TEST_F(WorldLooksPlayTest, noSkyShowsBelowTheHorizonAtTheWorldsEdge) {
    struct Edge {
        int x, y;
        uint32_t heading;
        const char* name;
    };
    const Edge edges[] = {{16, 6, kEast, "rim_east_street"},
                          {10, 17, kSouth, "rim_south_grass"},
                          {16, 1, kEast, "rim_east_by_the_road"}};
    StartInTown();
    for (const Edge& edge : edges) {
        StandInTown(edge.x, edge.y, edge.heading);
        for (int step = 0; step < 6; ++step) {
            m_driver->Press(kActionForward);
            m_driver->RunUntilIdle(120);
        }
        EXPECT_LT(Play().Place().X(), 20 + 7) << edge.name << ": the thicket stops the player";
        EXPECT_LT(Play().Place().Y(), 20 + 7) << edge.name << ": the thicket stops the player";
        for (int turn : {-50, 0, 50}) {
            const std::string name = edge.name + std::string("_") + std::to_string(turn);
            SCOPED_TRACE(name);
            Play().Place().SetHeading(uint32_t(int(edge.heading) + turn));
            const ViewShot lower = BelowHorizon(ViewAt(12, name));
            // The view's polygons may leave a stray pixel at a seam, one in a thousand at most.
            EXPECT_LE(lower.Count(lower.Whole(), {Game().PlayView().m_fogColour}), int(lower.pixels.size() / 1000));
        }
    }
}

// Standing on the path in front of each counter of Eastbrook, the player sees at Tobin's, Hale's and
// Wenna's counters three different figures.
TEST_F(WorldLooksPlayTest, eachTraderIsSeenAtTheirCounterInAFigureOfTheirOwn) {
    StartInTown();
    std::set<std::vector<uint16_t>> figures;
    for (int y : {13, 15, 17}) {
        SCOPED_TRACE(y);
        StandInTown(12, y, kEast);
        const ViewShot shot = ViewAt(12, "counter_" + std::to_string(y));
        // The counter's west face, from the floor to the first storey's top.
        const ViewArea face = FaceArea(*m_driver, 13 + 7, y + 7, 3, -518, 213);
        ASSERT_FALSE(face.Empty());
        std::vector<uint16_t> figure;
        for (int row = std::max(0, face.top); row < std::min(shot.height, face.bottom); ++row)
            for (int column = std::max(0, face.left); column < std::min(shot.width, face.right); ++column)
                figure.push_back(shot.At(column, row));
        figures.insert(figure);
    }
    EXPECT_EQ(figures.size(), 3u);
}

// In the dungeon the one creature ahead of the player is drawn as each kind of monster in turn: no
// two kinds look alike in the view.
TEST_F(WorldLooksPlayTest, eachMonsterKindIsSeenInTheViewInItsOwnPictures) {
    ASSERT_TRUE(GoDownToTheDungeon());
    SMap& dungeon = *Play().GridWorld().CurrentMap();
    SCreature* shown = nullptr;
    for (int i = dungeon.Creatures().Count() - 1; i >= 0; --i) {
        SCreature* creature = dungeon.Creatures()[i];
        if (shown == nullptr && std::string(creature->monster->m_name.Text()) == "base_dungeonbrute") {
            shown = creature;
            continue;
        }
        Play().RemoveCreatureFromCell(dungeon, *creature);
        dungeon.RemoveCreature(creature->id);
    }
    ASSERT_NE(shown, nullptr);
    int x = -1, y = -1;
    for (int row = 0; row < SGridWorld::kGridSize && x < 0; ++row)
        for (int column = 0; column < SGridWorld::kGridSize; ++column)
            if (const SMapCell* cell = Play().GridWorld().GetCell(column, row); cell && cell->creatures[0] == shown->id)
                x = column, y = row;
    ASSERT_GE(x, 0);
    Play().Place().SetCell(x - 2, y);
    Play().Place().SetHeading(kEast);
    // Enough frames for the creatures' animation clock to choose the pose's picture.
    constexpr int kPoseFrames = 8;
    std::set<std::vector<uint16_t>> standing;
    for (const char* monster : {"base_cavegoblin", "base_dungeonbrute", "base_dungeonarcher", "base_dungeonshaman"}) {
        SCOPED_TRACE(monster);
        shown->monster = Game().Tables().monsters.FindMonster(monster);
        ASSERT_NE(shown->monster, nullptr);
        shown->state &= uint8_t(~(SCreature::kHit | SCreature::kMotion));
        m_driver->Frames(kPoseFrames);
        const ViewShot stand = RedrawView(*m_driver);
        stand.Keep(std::string("monster_") + monster);
        standing.insert(stand.pixels);
    }
    EXPECT_EQ(standing.size(), 4u);
}

}  // namespace

}  // namespace sample_world_looks_test
