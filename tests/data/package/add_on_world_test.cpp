// The add-on worlds are the data packages in the program folder that are not the game's own: a
// copy of the base world under another name is one; the game's packages, saved games and other
// files are not.
#include "data/package/add_on_world.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/file_layer.h"
#include "engine/files/pdb_writer.h"
#include "support/temp_folder.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/interface_package.h"
#include "tools/sampledata/world_packages.h"

namespace add_on_world_test {

namespace {

class AddOnWorldTest : public TempFolderTest {};

std::vector<std::string> namesOf(const std::vector<SAddOnWorld>& worlds) {
    std::vector<std::string> names;
    for (const SAddOnWorld& world : worlds) names.emplace_back(world.name.Text() ? world.name.Text() : "");
    return names;
}

TEST_F(AddOnWorldTest, aCopyOfTheBaseWorldUnderAnotherNameIsListedAndTheGamesOwnPackagesAreNot) {
    const SFileFolder folder;
    std::string error;
    ASSERT_TRUE(WriteInterfacePackage(folder, error) && WriteSoundPackage(folder, error) &&
                WriteMusicPackage(folder, error) && WriteResourcePackage(folder, error) &&
                WriteWorldPackage(folder, error))
        << error;
    EXPECT_TRUE(FindInstalledAddOnWorlds(folder).empty()) << "the game's own packages only";

    const std::string home = folder.ProgramFolder();
    std::filesystem::copy_file(home + "Brimvale.pdb", home + "Dragonreach.pdb");
    std::filesystem::copy_file(home + "Brimvale.pdb", home + "Amberfold.pdb");
    // A saved game is a database of the game's too, but no world.
    SPdbWriter save;
    save.Attach(folder);
    save.InitSaveHeader("BrimvaleSave1");
    ASSERT_TRUE(save.Write("BrimvaleSave1"));
    std::ofstream(home + "notes.pdb") << "not a database";
    std::ofstream(home + "Brimvale.pdb.bak") << "a copy put aside";

    const std::vector<SAddOnWorld> worlds = FindInstalledAddOnWorlds(folder);
    EXPECT_EQ(namesOf(worlds), (std::vector<std::string>{"Amberfold", "Dragonreach"}));
    for (const SAddOnWorld& world : worlds) {
        EXPECT_EQ(world.enabled, 1);
        EXPECT_EQ(world.official, 0);
    }
}

TEST_F(AddOnWorldTest, aFolderThatCannotBeReadListsNothing) {
    EXPECT_TRUE(FindInstalledAddOnWorlds(SFileFolder("/nonexistent/brimvale/")).empty());
}

}  // namespace

}  // namespace add_on_world_test
