/*
 * Checks that opening a world package links the names in its map data to loaded map object types
 * and picks a default floor. It also checks that building the tables turns a type's picture names
 * into picture slots, and that clearing the game's tables empties the type table. The fixture ties
 * the type table, the module context and a temporary folder to one picture cache before any
 * package opens. The world helper writes two types sharing one picture, plus a name list that
 * includes a name no type carries.
 */
#include <gtest/gtest.h>

#include "game/game_data.h"
#include "game/world_tables.h"
#include "support/picture_record.h"
#include "support/step_counter.h"
#include "support/temp_folder.h"
#include "support/world_package.h"

namespace map_object_types_game_test {

namespace {

class GameMapObjectTypesTest : public TempFolderTest {
protected:
    // The cache is initialised before the type table attaches to it. The module context gets the
    // same folder and cache, so opening a package and building tables fill the cache that the
    // types read from.
    GameMapObjectTypesTest() {
        game.Tables().cache.Init();
        game.Tables().mapObjectTypes.Attach(&game.Tables().cache);
        game.ModuleContext().folder = &folder;
        game.ModuleContext().cache = &game.Tables().cache;
    }

    // A world whose map data names its types: "base_grass" and a name no type has.
    TestWorldPackage world() {
        TestWorldPackage package;
        SMapObjectTypeTable written;
        // Water is added first; with no floor named by the maps, that first type becomes the
        // default floor.
        for (const char* name : {"base_water", "base_grass"}) {
            auto type = written.CreateType(1);
            type->m_name.Set(name);
            type->m_pictureNames.Append("bres_grass");
            written.Add(std::move(type));
        }
        package.pictures = {{"bres_grass", PictureRecord(0, 2, 1, {0, 0}, {0x07E0})}};
        package.tables[SModuleTable::MapObjectTypes] = {TableRecord(written, package.version)};
        package.names[SNameIndex::MapObjectTypes] = {"base_grass", "base_nothing"};
        return package;
    }

    SFileFolder folder{Folder()};
    SGameData game;
};

TEST_F(GameMapObjectTypesTest, aWorldsTypesAnswerItsNamesAndItsDefaultFloor) {
    ASSERT_TRUE(world().Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
    const SModule& module = *game.Packages().Current();
    SMapObjectType* grass = game.Tables().mapObjectTypes.Find("base_grass");
    ASSERT_NE(grass, nullptr);
    // The index has one entry more than the name list. Entry 0 stays empty, and "base_nothing",
    // which no type carries, maps to null instead of failing the open.
    EXPECT_EQ(module.MapObjectTypeIndex(), (std::vector<SMapObjectType*>{nullptr, grass, nullptr}));
    // The maps record names no floor, so the package's floor is the world's water.
    EXPECT_EQ(module.DefaultFloorType(), game.Tables().mapObjectTypes.Find("base_water"));
    EXPECT_NE(module.DefaultFloorType(), nullptr);
}

TEST_F(GameMapObjectTypesTest, buildingTheTablesResolvesThePicturesAndClearingEmptiesTheTable) {
    ASSERT_TRUE(world().Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
    StepCounter loading;
    loading.Start(5);
    game.Tables().Build(&loading);
    EXPECT_EQ(loading.Current(), 5u);
    const SMapObjectType& grass = *game.Tables().mapObjectTypes.Find("base_grass");
    // The picture id must equal the cache slot of "bres_grass" and must not be 0, so an unresolved
    // id cannot pass.
    EXPECT_EQ(grass.PictureId(0), game.Tables().cache.FindPicture("bres_grass")->slot);
    EXPECT_NE(grass.PictureId(0), 0);

    // After clearing, Find must return null for the name as well as Count reading 0.
    game.ClearTables();
    EXPECT_EQ(game.Tables().mapObjectTypes.Count(), 0);
    EXPECT_EQ(game.Tables().mapObjectTypes.Find("base_grass"), nullptr);
}

}  // namespace

}  // namespace map_object_types_game_test
