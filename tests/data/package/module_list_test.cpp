/*
 * Checks how SModuleList opens the game's four packages and reports the ones it cannot open. The
 * fixture writes the music, sound, picture and world packages, leaving out any named in `skip`.
 * The tests then check the list's order, its lookups by identifier and map, its step counting, and
 * its faults. A missing picture or world package is damage that stops the game. A missing music or
 * sound package is an optional fault, and UntoldOptionalFaults reports each one only once per run.
 */
#include "data/package/module_list.h"

#include <algorithm>
#include <filesystem>

#include "support/module_fixture.h"
#include "support/step_counter.h"

namespace module_list_test {

namespace {

// The four packages of a game, each with its identifier; the world package has two maps.
class ModuleListTest : public ModuleTest {
protected:
    void writePackages(const std::vector<const char*>& skip = {}) {
        // Pairs each file name with the identifier its package carries.
        const char* files[][2] = {
            {"BrimvaleMusic", "bmus"}, {"BrimvaleSound", "bsnd"}, {"BrimvaleRes", "bres"}, {"Brimvale", "base"}};
        for (const auto& file : files) {
            // Wraps file[0] in a std::string, so that the search compares texts rather than
            // pointers.
            if (std::find(skip.begin(), skip.end(), std::string(file[0])) != skip.end()) continue;
            TestWorldPackage package;
            package.identifier = file[1];
            // Puts maps in two packages, which lets FindMap show that it searches every module in
            // the list.
            if (std::string(file[1]) == "base") package.maps = {{"base_s0101", "Harbour"}, {"base_cave", "Cave"}};
            if (std::string(file[1]) == "bres") package.maps = {{"bres_cave", "Other cave"}};
            ASSERT_TRUE(package.Write(folder, file[0]));
        }
    }
    StepCounter loading;
};

TEST_F(ModuleListTest, openAllOpensTheFourPackagesInOrderWithAStepEach) {
    writePackages();
    loading.Start(4);
    ASSERT_TRUE(modules.OpenAll(loading)) << modules.Error().Message();
    // Each package takes one step: four packages, four steps.
    EXPECT_EQ(loading.Current(), 4u);
    ASSERT_EQ(modules.Count(), 4);
    const char* order[] = {"bmus", "bsnd", "bres", "base"};
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(modules.At(i)->Identifier().Text(), order[i]);
    // The last package opened, the world, becomes the current module.
    EXPECT_EQ(modules.Current(), modules.At(3));
    EXPECT_EQ(modules.FindById("bres"), modules.At(2));
    // Identifiers must match in full, so "bas" finds no module.
    EXPECT_EQ(modules.FindById("bas"), nullptr);
    EXPECT_EQ(modules.FindMap("base_cave"), modules.At(3)->FindMap("base_cave"));
    EXPECT_EQ(modules.FindMap("bres_cave"), modules.At(2)->Maps()[0]);
    EXPECT_EQ(modules.FindMap("base_s0202"), nullptr);
}

TEST_F(ModuleListTest, aMissingPackageIsNamedWhileTheOthersOpenAndEveryStepIsTaken) {
    writePackages({"BrimvaleSound"});
    loading.Start(4);
    EXPECT_FALSE(modules.OpenAll(loading));
    EXPECT_NE(modules.Error().Message().find("BrimvaleSound.pdb"), std::string::npos) << modules.Error().Message();
    // Still counts a step for the missing package, so that the loading bar ends full.
    EXPECT_EQ(loading.Current(), 4u);
    EXPECT_EQ(modules.Count(), 3);
    EXPECT_EQ(modules.FindById("bsnd"), nullptr);
}

// The music and the sounds may be missing; the pictures and the world may not, and the fault names
// the file.
TEST_F(ModuleListTest, onlyAMissingPictureOrWorldPackageStopsAGame) {
    struct Row {
        const char* missing;
        bool stops;
    };
    for (Row row :
         {Row{"BrimvaleMusic", false}, Row{"BrimvaleSound", false}, Row{"BrimvaleRes", true}, Row{"Brimvale", true}}) {
        writePackages();
        // Removes one file after writing all four, so that each row has exactly one package
        // missing.
        std::filesystem::remove(PathOf(std::string(row.missing) + ".pdb"));
        modules.Clear();
        // OpenAll reports false whenever any package is missing. Damage() tells whether the game
        // can still go on.
        EXPECT_FALSE(modules.OpenAll(loading)) << row.missing;
        EXPECT_EQ(modules.Damage().Failed(), row.stops) << row.missing;
        // A missing optional package is recorded as a fault instead of as damage, and damage is
        // never recorded twice.
        EXPECT_EQ(modules.OptionalFaults().size(), row.stops ? 0u : 1u) << row.missing;
        if (!row.stops) continue;
        EXPECT_EQ(modules.Damage().Message(), PathOf(std::string(row.missing) + ".pdb") + ": not found");
        EXPECT_EQ(DamagedPackageRefusal(modules.Damage()).Told(),
                  "The game cannot start: a package is missing.\r" + modules.Damage().Message() + ".");
    }
}

// Each fault of a music or sound package reaches the player once a run, however often the packages
// are opened again; a new fault is news.
TEST_F(ModuleListTest, optionalFaultsAreToldOnceARun) {
    writePackages({"BrimvaleSound", "BrimvaleMusic"});
    modules.OpenAll(loading);
    // Music faults come before sound faults, each ending in a full stop and separated by '\r'.
    EXPECT_EQ(modules.UntoldOptionalFaults(),
              "The game plays on without music: " + PathOf("BrimvaleMusic.pdb") + ": not found.\r" +
                  "The game plays on without sounds: " + PathOf("BrimvaleSound.pdb") + ": not found.");
    modules.Clear();
    modules.OpenAll(loading);
    // Reopening hits the same two faults, and they are not told again.
    EXPECT_EQ(modules.UntoldOptionalFaults(), "");
    // A folder with the package's file name is a new fault, so it is told even though the sound
    // package was already reported.
    std::filesystem::create_directory(PathOf("BrimvaleSound.pdb"));
    modules.Clear();
    modules.OpenAll(loading);
    EXPECT_EQ(modules.UntoldOptionalFaults(),
              "The game plays on without sounds: " + PathOf("BrimvaleSound.pdb") + ": a folder, not a file.");
}

TEST_F(ModuleListTest, clearEmptiesTheList) {
    writePackages();
    ASSERT_TRUE(modules.OpenAll(loading));
    modules.Clear();
    EXPECT_EQ(modules.Count(), 0);
    // Clear also drops the current module, so Current() gives null.
    EXPECT_EQ(modules.Current(), nullptr);
    EXPECT_EQ(modules.FindMap("base_cave"), nullptr);
}

}  // namespace

}  // namespace module_list_test
