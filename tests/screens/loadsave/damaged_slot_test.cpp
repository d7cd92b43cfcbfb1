// A file under a slot's name that is not a whole saved game used to be listed as "- empty -" and was
// then saved over without the question. Each kind of damage is listed as damaged, asked about with
// its cause before a save replaces it, and says why when the player tries to load it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "screens/loadsave/load_save_fixture.h"
#include "support/special_file.h"

namespace damaged_slot_test {

namespace {

using Screen = SStateLoadSave;

struct DamagedSlot {
    const char* name;
    // Damages "BrimvaleSave2.pdb" of the folder, which holds a good save.
    std::function<void(const std::filesystem::path&)> damage;
    const char* cause;  // what the question and the load's refusal say
};

void cutTo(const std::filesystem::path& file, std::uintmax_t size) { std::filesystem::resize_file(file, size); }

const DamagedSlot kDamagedSlots[] = {
    {"empty", [](const auto& file) { cutTo(file, 0); }, "too short for a database header"},
    {"cutShort", [](const auto& file) { cutTo(file, 100); }, "runs past the end of the file"},
    {"anotherPackage",
     [](const auto& file) {
         std::filesystem::copy_file(file.parent_path() / "BrimvaleSave1.pdb", file,
                                    std::filesystem::copy_options::overwrite_existing);
         std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
         bytes.seekp(64);  // the creator
         bytes << "BrVa";
     },
     "its creator is not \"BrVS\""},
    {"aFolder",
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_directory(file);
     },
     "a folder, not a file"},
    // Opening either for reading waited for ever; listing the slots froze the menu.
    {"aNamedPipe",
     [](const auto& file) {
         std::filesystem::remove(file);
         MakeSpecialFile(file, SpecialFile::kNamedPipe);
     },
     "not a regular file"},
    {"aSocket",
     [](const auto& file) {
         std::filesystem::remove(file);
         MakeSpecialFile(file, SpecialFile::kSocket);
     },
     "not a regular file"},
    {"aLinkLoop",
     [](const auto& file) {
         std::filesystem::remove(file);
         std::filesystem::create_symlink(file.filename(), file);
     },
     "a link that leads round in a loop"},
};

class DamagedSlotTest : public LoadSaveTest, public ::testing::WithParamInterface<DamagedSlot> {
protected:
    // Whether the open box names the file and the cause; the box breaks long words over lines.
    bool toldFileAndCause() {
        const auto squeezed = [](std::string text) {
            std::erase(text, ' ');
            return text;
        };
        const std::string told = squeezed(MessageText());
        return told.find("BrimvaleSave2.pdb") != std::string::npos &&
               told.find(squeezed(GetParam().cause)) != std::string::npos;
    }
};

TEST_P(DamagedSlotTest, isListedAsDamagedAskedAboutAndSaysWhyItDoesNotLoad) {
    StartSampleWorld();
    ASSERT_TRUE(Saved(1));
    ASSERT_TRUE(Saved(2));
    const std::filesystem::path file = Folder() + "BrimvaleSave2.pdb";
    GetParam().damage(file);

    SStateLoadSave& screen = Open(Screen::kSaveMode);
    EXPECT_EQ(RowText(1), "- damaged -");
    EXPECT_FALSE(screen.m_rows[1].thumbnail.IsShown());
    TapRow(1);
    EXPECT_TRUE(screen.m_remove.IsShown()) << "a damaged file can be removed";
    TapOn(screen.m_action);
    ASSERT_EQ(screen.CurrentSubMode(), Screen::kAskOverwrite);
    EXPECT_TRUE(toldFileAndCause()) << MessageText();
    AnswerNo();
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file))) << "No keeps the damaged file";

    TapOn(screen.m_back);
    m_driver->Frame();
    SStateLoadSave& loading = Open(Screen::kLoadMode);
    TapRow(1);
    TapOn(loading.m_action);
    ASSERT_EQ(loading.CurrentSubMode(), Screen::kLoadFailed);
    EXPECT_TRUE(toldFileAndCause()) << MessageText();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSlotTest, ::testing::ValuesIn(kDamagedSlots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace damaged_slot_test
