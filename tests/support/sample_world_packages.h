#pragma once
// The game object's tables, filled from the sample picture package and base world written into a
// fresh program folder, pictures loaded and slots assigned as a new game does.
#include <gtest/gtest.h>

#include <string>

#include "data/package/module.h"
#include "engine/base/random.h"
#include "engine/files/file_layer.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "support/temp_folder.h"
#include "tools/sampledata/world_packages.h"

class SampleWorldPackagesFixture : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        game.InitTables();
        game.ModuleContext().folder = &folder;
        game.ModuleContext().random = &random;
        std::string error;
        ASSERT_TRUE(WriteResourcePackage(folder, error)) << error;
        ASSERT_TRUE(WriteWorldPackage(folder, error)) << error;
        ASSERT_TRUE(game.Packages().Open("BrimvaleRes")) << game.Packages().Error().Message();
        ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
        world = game.Packages().Current();
        ASSERT_NE(world, nullptr);
        game.Tables().LoadPictures(nullptr);
        game.Tables().Build(nullptr);
    }

    SFileFolder folder{Folder()};
    SRandom random;
    SGameData game;
    SModule* world = nullptr;
};
