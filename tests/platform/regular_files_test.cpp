// The file layer opens only regular files. A named pipe under a package's name hung the start-up for
// ever (opening it waited for a writer), and a pipe named as a save would have frozen the menu; a
// device or a socket was no better. Each is refused at once, with its cause, and left where it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "support/special_file.h"
#include "support/temp_folder.h"

namespace regular_files_test {

namespace {

const char* expectedFault(SpecialFile kind) {
    return kind == SpecialFile::kFolder ? "a folder, not a file" : "not a regular file";
}

std::filesystem::file_type typeOf(const std::filesystem::path& path) {
    return std::filesystem::symlink_status(path).type();
}

class RegularFilesTest : public ::testing::TestWithParam<SpecialFile> {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Path().empty());
        MakeSpecialFile(m_path, GetParam());
        m_type = typeOf(m_path);
    }

    STempFolder m_folder;
    const std::filesystem::path m_path = std::filesystem::path(m_folder.Path()) / "BrimvaleSave1.pdb";
    std::filesystem::file_type m_type{};
};

TEST_P(RegularFilesTest, isRefusedForReadingAtOnce) {
    EXPECT_EQ(platform::OpenFileForReading(m_path), nullptr);
    EXPECT_EQ(platform::LastFileFault(), expectedFault(GetParam()));
    EXPECT_EQ(typeOf(m_path), m_type);
}

TEST_P(RegularFilesTest, isRefusedForWritingAndLeftAsItIs) {
    EXPECT_EQ(platform::CreateFileForWriting(m_path), nullptr);
    EXPECT_EQ(platform::LastFileFault(), expectedFault(GetParam()));
    EXPECT_EQ(typeOf(m_path), m_type);
}

TEST_P(RegularFilesTest, isNotReplaced) {
    const char bytes[] = "a saved game";
    EXPECT_FALSE(platform::ReplaceFileContents(m_path, bytes, sizeof bytes));
    EXPECT_EQ(platform::LastFileFault(), expectedFault(GetParam()));
    EXPECT_EQ(typeOf(m_path), m_type);
    EXPECT_FALSE(platform::PathIsTaken(m_path.string() + ".new")) << "no temporary file is left";
}

// Under the temporary file's name it is not the game's either: the replacement fails naming it, and
// leaves it.
TEST_P(RegularFilesTest, inTheTemporaryFilesPlaceFailsTheReplacementNamingIt) {
    const std::filesystem::path save = std::filesystem::path(m_folder.Path()) / "BrimvaleSave2.pdb";
    const std::filesystem::path temporary = save.string() + ".new";
    std::filesystem::rename(m_path, temporary);
    std::ofstream(save) << "the old save";
    const char bytes[] = "a saved game";
    EXPECT_FALSE(platform::ReplaceFileContents(save, bytes, sizeof bytes));
    // Through a link the save would have been written into a file that is not the game's.
    const char* fault = GetParam() == SpecialFile::kDevice ? "a link, not a file" : expectedFault(GetParam());
    EXPECT_EQ(platform::LastFileFault(),
              std::string("the temporary file BrimvaleSave2.pdb.new beside it is in the way: ") + fault);
    EXPECT_EQ(typeOf(temporary), m_type);
    std::ifstream old(save);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "the old save");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RegularFilesTest,
    ::testing::Values(SpecialFile::kNamedPipe, SpecialFile::kSocket, SpecialFile::kDevice, SpecialFile::kFolder),
    [](const auto& info) { return std::string(SpecialFileName(info.param)); });

TEST(RegularFileTest, aRegularFileOpensBothWaysAndReadsWhatWasWritten) {
    STempFolder folder;
    const std::string path = folder.Path() + "/BrimvaleSave1.pdb";
    const char bytes[] = "whole";
    ASSERT_TRUE(platform::ReplaceFileContents(path, bytes, sizeof bytes)) << platform::LastFileFault();
    platform::File* file = platform::OpenFileForReading(path);
    ASSERT_NE(file, nullptr) << platform::LastFileFault();
    char read[sizeof bytes] = {};
    EXPECT_TRUE(platform::ReadFileAt(file, 0, read, sizeof read));
    EXPECT_STREQ(read, bytes);
    EXPECT_TRUE(platform::CloseFile(file));
}

}  // namespace

}  // namespace regular_files_test
