// A save or a settings write killed before its rename left its temporary file behind for good;
// start-up clears those, and nothing else. It used to remove every regular "*.new" in the program
// folder: a user's "notes.new", the file a link "link.new" stands for, at every start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/program_test.h"
#include "support/special_file.h"

namespace start_up_clean_up_test {

namespace {

enum class Kind { kFile, kLink, kFolder, kPipe };

struct Entry {
    const char* name;
    Kind kind;
    bool removed;
};

class StartUpCleanUpTest : public ProgramTest {
protected:
    void Make(const Entry& entry) {
        const std::filesystem::path path = PathOf(entry.name);
        switch (entry.kind) {
            case Kind::kFile: std::ofstream(path) << "bytes"; break;
            case Kind::kLink: std::filesystem::create_symlink("target.txt", path); break;
            case Kind::kFolder:
                std::filesystem::create_directory(path);
                std::ofstream(path / "inside.txt") << "bytes";
                break;
            case Kind::kPipe: MakeSpecialFile(path, SpecialFile::kNamedPipe); break;
        }
    }
};

TEST_F(StartUpCleanUpTest, onlyTheGamesOwnUnfinishedReplacementsGo) {
    std::ofstream(PathOf("target.txt")) << "a file of the user's";
    const Entry entries[] = {
        // The game's own: its five packages, its save slots and its settings file.
        {"BrimvaleData.pdb.new", Kind::kFile, true},
        {"BrimvaleMusic.pdb.new", Kind::kFile, true},
        {"BrimvaleSound.pdb.new", Kind::kFile, true},
        {"BrimvaleRes.pdb.new", Kind::kFile, true},
        {"Brimvale.pdb.new", Kind::kFile, true},
        {"BrimvaleSave0.pdb.new", Kind::kFile, true},
        {"BrimvaleSave4.pdb.new", Kind::kFile, true},
        {"registry.ini.new", Kind::kFile, true},
        // Someone else's.
        {"notes.new", Kind::kFile, false},
        {"link.new", Kind::kLink, false},
        {".new", Kind::kFile, false},
        {"BrimvaleSave5.pdb.new", Kind::kFile, false},
        {"AnAddOnWorld.pdb.new", Kind::kFile, false},
        // The game's names, but not what the game writes there.
        {"BrimvaleSave1.pdb.new", Kind::kLink, false},
        {"BrimvaleSave2.pdb.new", Kind::kFolder, false},
        {"BrimvaleSave3.pdb.new", Kind::kPipe, false},
    };
    for (const Entry& entry : entries) Make(entry);
    ASSERT_FALSE(HasFailure());

    Launch();

    for (const Entry& entry : entries)
        EXPECT_EQ(platform::PathIsTaken(PathOf(entry.name)), !entry.removed) << entry.name;
    EXPECT_TRUE(std::filesystem::exists(PathOf("target.txt")));
    EXPECT_TRUE(std::filesystem::exists(PathOf("BrimvaleSave2.pdb.new/inside.txt")));
}

}  // namespace

}  // namespace start_up_clean_up_test
