// What a newcomer to the sample world meets, read from the packages as the game loads them: the
// starting pile holds only what a new character can use or read, no walled place of the surface
// keeps a player in, and no grass leads round the back of Eastbrook's counters.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/items/item_classes.h"
#include "data/items/item_type.h"
#include "data/map_objects/map_object_type.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "support/map_fixture.h"
#include "support/sample_world_packages.h"
#include "tools/sampledata/sample_surface.h"
#include "tools/sampledata/world_packages.h"

namespace sample_world_start_test {

namespace {

class SampleWorldStartTest : public SampleWorldPackagesFixture {
protected:
    // The cellar's containers by their item types, as the level lists them: "loot=a,b*2,c".
    static std::vector<std::string> CellarPile() {
        std::vector<std::string> items;
        for (const SSampleMap& map : SampleWorldPackage().maps) {
            if (map.name != "base_cellar") continue;
            std::istringstream lines(map.level);
            std::string line;
            while (std::getline(lines, line)) {
                const size_t loot = line.find("loot=");
                if (line.rfind("container", 0) != 0 || loot == std::string::npos) continue;
                std::istringstream rules(line.substr(loot + 5));
                std::string rule;
                while (std::getline(rules, rule, ',')) items.push_back(rule.substr(0, rule.find_first_of("*% ")));
            }
        }
        return items;
    }
};

// Everything that lies in the cellar a new character wakes in can be used, worn or read, and none
// of it is too heavy to carry: a book or a letter that opens on an empty page, or a thing that is
// only weight, teaches the player nothing but to leave the pile alone.
TEST_F(SampleWorldStartTest, theStartingPileHoldsOnlyWhatANewCharacterCanUseOrRead) {
    // Heavier than the heaviest armour of the kit, a new character's pack feels it at once.
    constexpr uint32_t kHeaviest = 2000;
    const std::vector<std::string> pile = CellarPile();
    ASSERT_GE(pile.size(), 20u);
    for (const std::string& name : pile) {
        SCOPED_TRACE(name);
        const SItemType* type = game.Tables().items.FindItemType(name.c_str());
        ASSERT_NE(type, nullptr);
        EXPECT_LE(type->m_weight, kHeaviest);
        switch (type->m_class) {
            case kItemBook: EXPECT_FALSE(type->m_firstText.IsEmpty()) << "opens on an empty page"; break;
            case kItemPotion:
            case kItemMagic:
                if (type->m_class == kItemMagic && type->m_subtype == kMagicBlankScroll) break;  // the scribe writes it
                EXPECT_NE(type->m_effects, nullptr) << "does nothing";
                break;
            case kItemWeapon:
            case kItemHeavyArmour:
            case kItemLightArmour:
            case kItemAccessory:
            case kItemAlchemy:
            case kItemIngredient:
            case kItemComestible:
            case kItemMoney:
            case kItemKey:
            case kItemRepair: break;
            default: ADD_FAILURE() << "of no use: class " << int(type->m_class);
        }
    }
    // And the race's book a new character carries tells of the race.
    for (const char* race : {"rasvim", "etherim", "seiry", "derth", "nogur"}) {
        const SItemType* book = game.Tables().items.FindItemType((std::string("base_race_") + race + "_book").c_str());
        ASSERT_NE(book, nullptr) << race;
        EXPECT_FALSE(book->m_firstText.IsEmpty()) << race;
    }
}

// The nine sections side by side on one grid of cells: where a player may stand (no wall, no tree,
// a door counts as a way through), flooded from the position the cellar's plate arrives at. Every
// place a player may stand is reached: no walled yard, ruin or house keeps a player in.
TEST_F(SampleWorldStartTest, everyPlaceOfTheSurfaceHasAWalkableWayOut) {
    constexpr int kSide = SMap::kSectionCells;
    constexpr int kCells = kSurfaceSections * kSide;
    constexpr uint8_t kDoorCode = 20;
    std::vector<char> open(size_t(kCells * kCells), 0);
    int startX = -1, startY = -1;
    for (int sy = 1; sy <= kSurfaceSections; ++sy) {
        for (int sx = 1; sx <= kSurfaceSections; ++sx) {
            char name[32];
            std::snprintf(name, sizeof name, "base_s%02d%02d", sx, sy);
            SMap* map = game.Packages().FindMap(name);
            ASSERT_NE(map, nullptr) << name;
            auto grid = std::make_unique<TestGrid>();
            grid->origins[map] = {0, 0};
            map->LoadCells(*grid, 100);
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const SMapCell& cell = grid->Cell(x, y);
                    const SMapObjectType* centre = cell.centreType;
                    const bool walkable = centre == nullptr || centre->m_typeCode == kDoorCode ||
                                          (!centre->IsBlocking(nullptr) && centre->m_typeCode != 5);
                    const int gx = (sx - 1) * kSide + x, gy = (sy - 1) * kSide + y;
                    open[size_t(gy * kCells + gx)] = walkable ? 1 : 0;
                    if (sx == 2 && sy == 2 && centre != nullptr && centre->m_typeCode == 39 && startX < 0)
                        startX = gx, startY = gy;
                }
            }
        }
    }
    ASSERT_GE(startX, 0) << "the middle section's position";
    std::vector<std::pair<int, int>> todo = {{startX, startY}};
    open[size_t(startY * kCells + startX)] = 2;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kCells || ny >= kCells || open[size_t(ny * kCells + nx)] != 1) continue;
            open[size_t(ny * kCells + nx)] = 2;
            todo.push_back({nx, ny});
        }
    }
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x)
            EXPECT_NE(open[size_t(y * kCells + x)], 1) << "base_s0" << x / kSide + 1 << "0" << y / kSide + 1 << " "
                                                       << x % kSide << "," << y % kSide << " is walled in";
}

// The regression: a newcomer looking for the inn took the grass south of the scribe's stall and
// spent minutes behind the counters' building, whose counters face the path on its other side.
// Every cell a player may stand on beside the building is of the path or the square: whatever
// grass lay round its back is hedged off.
TEST_F(SampleWorldStartTest, eastbrooksCountersAreReachedOnlyFromThePathAndTheSquare) {
    constexpr int kSide = SMap::kSectionCells;
    SMap* town = game.Packages().FindMap("base_s0303");
    ASSERT_NE(town, nullptr);
    auto grid = std::make_unique<TestGrid>();
    grid->origins[town] = {0, 0};
    town->LoadCells(*grid, 100);
    auto named = [](const SMapObjectType* type, const char* prefix) {
        return type != nullptr && std::string(type->m_name.Text()).rfind(prefix, 0) == 0;
    };
    // The building: the brick cells joined to the cell that carries the inn's counter.
    std::vector<std::pair<int, int>> building;
    std::vector<char> seen(size_t(kSide * kSide), 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            for (const SMapCellSide& side : grid->Cell(x, y).sides)
                if (named(side.wallType, "base_counter-hale") && !seen[size_t(y * kSide + x)])
                    seen[size_t(y * kSide + x)] = 1, building.push_back({x, y});
    ASSERT_EQ(building.size(), 1u) << "Hale's counter";
    constexpr std::pair<int, int> kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (size_t i = 0; i < building.size(); ++i) {
        const auto [x, y] = building[i];
        for (const auto& [dx, dy] : kSteps) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || seen[size_t(ny * kSide + nx)]) continue;
            const SMapCell& cell = grid->Cell(nx, ny);
            if (named(cell.centreType, "base_brick")) {
                seen[size_t(ny * kSide + nx)] = 1;
                building.push_back({nx, ny});
            } else if (cell.centreType == nullptr || !cell.centreType->IsBlocking(nullptr)) {
                EXPECT_TRUE(named(cell.floorType, "base_sand"))
                    << nx << "," << ny << " beside the counters' building is "
                    << (cell.floorType ? cell.floorType->m_name.Text() : "nothing") << ", not the path";
            }
        }
    }
    EXPECT_GE(building.size(), 20u) << "the whole building";
}

}  // namespace

}  // namespace sample_world_start_test
