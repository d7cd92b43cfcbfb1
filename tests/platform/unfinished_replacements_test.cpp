// A save killed between writing its temporary file and renaming it left "BrimvaleSaveN.pdb.new"
// behind for good; start-up clears such files, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace unfinished_replacements_test {

namespace {

TEST(UnfinishedReplacementsTest, onlyTheTemporaryFilesOfReplacementsGo) {
    STempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    const std::filesystem::path root = folder.Path();
    for (const char* name : {"BrimvaleSave1.pdb.new", "registry.ini.new", "BrimvaleSave1.pdb", "notes.txt", ".new"})
        std::ofstream(root / name) << "bytes";
    std::filesystem::create_directory(root / "kept.new");

    platform::RemoveUnfinishedReplacements(folder.Path());

    EXPECT_FALSE(std::filesystem::exists(root / "BrimvaleSave1.pdb.new"));
    EXPECT_FALSE(std::filesystem::exists(root / "registry.ini.new"));
    for (const char* kept : {"BrimvaleSave1.pdb", "notes.txt", ".new", "kept.new"})
        EXPECT_TRUE(std::filesystem::exists(root / kept)) << kept;
}

TEST(UnfinishedReplacementsTest, aMissingFolderIsLeftAlone) {
    platform::RemoveUnfinishedReplacements("/tmp/brimvale-no-such-folder/inside");
}

}  // namespace

}  // namespace unfinished_replacements_test
