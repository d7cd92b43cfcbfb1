// A damaged or missing picture or world package stops a new game at the menu before the intro: the
// menu names the file (and the record of a damaged one) in a box that reads whole on the smallest
// and the largest screens as on the default one, stays usable, and leaves the saved games as they
// were. A missing or damaged music or sound package stops nothing: play goes on without it, and the
// player is told once.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/files/pdb.h"
#include "engine/files/settings.h"
#include "platform/headless/headless.h"
#include "platform/messages.h"
#include "support/program_test.h"
#include "support/screen_fit.h"
#include "support/step_counter.h"

namespace damaged_package_test {

namespace {

enum class Damage { kCutShort, kOneRecord, kMissing, kEmpty, kFolder, kNamedPipe };

struct DamageCase {
    const char* package;
    Damage damage;
    // Which record is overwritten: the one in the middle of the file, or the first after the header
    // (the music package's middle holds sample bytes, where any value is a sound).
    bool middleRecord;
};

const char* const kDamageNames[] = {"CutShort", "OneRecordDamaged", "Missing", "Empty", "AFolder", "ANamedPipe"};

// What the refusal gives as the cause, without blanks.
std::string CauseOf(Damage damage) {
    if (damage == Damage::kMissing) return "notfound";
    return damage == Damage::kNamedPipe ? "notaregularfile" : "record";
}

struct ScreenSize {
    const char* name;
    int width, height;
};

const ScreenSize kScreenSizes[] = {{"240x320", 240, 320}, {"240x240", 240, 240}, {"800x600", 800, 600}};

std::string Describe(const ::testing::TestParamInfo<std::tuple<DamageCase, ScreenSize>>& info) {
    const auto& [damage, size] = info.param;
    return std::string(damage.package) + kDamageNames[int(damage.damage)] + "_" + size.name;
}

// The text without its blanks: a long path may break anywhere across the lines of the box.
std::string WithoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ') kept += c;
    return kept;
}

uint32_t BigEndian32(const std::vector<char>& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
}

// The file with one record's bytes overwritten by a pattern no writer makes.
std::vector<char> WithRecordDamaged(std::vector<char> bytes, bool middleRecord) {
    const uint32_t count = uint32_t(uint8_t(bytes[kPdbHeaderSize - 2])) << 8 | uint8_t(bytes[kPdbHeaderSize - 1]);
    const uint32_t index = middleRecord ? count / 2 : 1;
    const uint32_t begin = BigEndian32(bytes, kPdbHeaderSize + index * kPdbEntrySize);
    const uint32_t end = index + 1 < count ? BigEndian32(bytes, kPdbHeaderSize + (index + 1) * kPdbEntrySize)
                                           : uint32_t(bytes.size());
    for (uint32_t at = begin; at < end; ++at) bytes[at] = char(0xA5 ^ (at * 7));
    return bytes;
}

// The package in the folder given the case's damage.
void DamagePackage(const std::string& folder, const DamageCase& damage) {
    const std::string path = folder + damage.package + ".pdb";
    std::vector<char> bytes;
    {
        std::ifstream whole(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(path);
    switch (damage.damage) {
        case Damage::kMissing: return;
        case Damage::kFolder: std::filesystem::create_directory(path); return;
        // Opening one for reading waited for a writer for ever.
        case Damage::kNamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); return;
        case Damage::kEmpty: bytes.clear(); break;
        case Damage::kCutShort: bytes.resize(bytes.size() / 2); break;
        case Damage::kOneRecord: bytes = WithRecordDamaged(bytes, damage.middleRecord); break;
    }
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class DamagedPackageTest : public ProgramTest,
                           public ::testing::WithParamInterface<std::tuple<DamageCase, ScreenSize>> {
protected:
    const DamageCase& Case() const { return std::get<0>(GetParam()); }
    const ScreenSize& Size() const { return std::get<1>(GetParam()); }
    void AnswerThroughPages() {
        for (int page = 0; page < 6 && Menu().CurrentSubMode() == SStateMain::kNewGameFailed; ++page) {
            Frame();
            // The use key answers: Return, or on the screens with a keyboard the space bar.
            Press(IsKeyboardScreen(Game().ScreenMode()) ? platform::kVkSpace : platform::kVkReturn);
        }
        Frame();
    }
    // A game saved in slot 1 with whole packages, so that there is a saved game to keep.
    void SaveAGame() {
        LaunchToMenu(Size().width, Size().height);
        TapRow("Start new game");
        PlayANewGame();
        std::string error;
        ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    }
};

TEST_P(DamagedPackageTest, isRefusedAtTheNewGameNamingFileAndRecordAndTheMenuStaysUsable) {
    SaveAGame();
    ASSERT_FALSE(HasFailure());
    const std::vector<char> saved = FileBytes("BrimvaleSave1.pdb");
    ASSERT_FALSE(saved.empty());

    const std::string file = std::string(Case().package) + ".pdb";
    DamagePackage(Folder(), Case());

    LaunchToMenu(Size().width, Size().height);
    testing::internal::CaptureStderr();
    TapRow("Start new game");
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Current(), &Menu());
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kNewGameFailed);
    EXPECT_EQ(ControlsThatDoNotFit(Menu(), Size().width, Size().height), std::vector<std::string>{});
    std::string message;
    for (const std::string& line : MessageLines()) message += WithoutBlanks(line);
    EXPECT_NE(message.find(file), std::string::npos) << message;
    EXPECT_NE(message.find(CauseOf(Case().damage)), std::string::npos) << message;
    // As a refused load does, the refusal also goes to the standard error, on one line.
    EXPECT_EQ(printed.rfind("brimvale: ", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    EXPECT_NE(WithoutBlanks(printed).find(file + ":" + CauseOf(Case().damage)), std::string::npos) << printed;
    EXPECT_FALSE(Game().GameRunning());

    // Ok (after Continue through the pages a long path takes), and the menu works on: a second try
    // says the same, the settings open.
    AnswerThroughPages();
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kPlain);
    Frame();
    TapRow("Start new game");
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kNewGameFailed);
    AnswerThroughPages();
    TapRow("Settings");
    EXPECT_EQ(Current(), Game().Screen(kSettingsScreen));
    EXPECT_EQ(FileBytes("BrimvaleSave1.pdb"), saved);
}

INSTANTIATE_TEST_SUITE_P(EveryPackage, DamagedPackageTest,
                         ::testing::Combine(::testing::Values(DamageCase{"BrimvaleRes", Damage::kCutShort, true},
                                                              DamageCase{"BrimvaleRes", Damage::kOneRecord, true},
                                                              DamageCase{"Brimvale", Damage::kCutShort, true},
                                                              DamageCase{"Brimvale", Damage::kOneRecord, true},
                                                              DamageCase{"BrimvaleRes", Damage::kMissing, true},
                                                              DamageCase{"Brimvale", Damage::kMissing, true},
                                                              DamageCase{"Brimvale", Damage::kNamedPipe, true}),
                                            ::testing::ValuesIn(kScreenSizes)),
                         Describe);

// A saved game, the auto-save or another, loads only over whole picture and world packages: the
// refusal names the package and the cause, in the box and on one line of the standard error, and
// no game starts. The auto-save's refusal had blamed the save and given no cause.
class DamagedPackageLoadTest : public ProgramTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPackageLoadTest, isRefusedNamingThePackageAndTheCause) {
    LaunchToMenu();
    TapRow("Start new game");
    PlayANewGame();
    std::string error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(0, error)) << error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    DamagePackage(Folder(), GetParam());
    const std::string file = Folder() + GetParam().package + ".pdb";
    const std::string cause = GetParam().damage == Damage::kMissing ? ": not found." : ": record";

    testing::internal::CaptureStderr();
    LaunchToMenu();
    ASSERT_EQ(Menu().CurrentSubMode(), SStateMain::kAskAutoSave);
    Press(platform::kVkReturn);
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_EQ(Current(), &Menu());
    EXPECT_EQ(Menu().CurrentSubMode(), SStateMain::kLoadFailed);
    std::string told;
    for (const std::string& line : MessageLines()) told += WithoutBlanks(line);
    EXPECT_NE(told.find(WithoutBlanks(file + cause)), std::string::npos) << told;
    EXPECT_EQ(told.find("auto-saved"), std::string::npos) << "the save is not to blame: " << told;
    EXPECT_NE(printed.find("brimvale: "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" " + file + cause), std::string::npos) << "on one line: " << printed;
    EXPECT_FALSE(Game().GameRunning());

    StepCounter steps;
    SReadError fault;
    EXPECT_FALSE(Game().SaveNames().LoadGame(1, steps, fault));
    EXPECT_NE(fault.Told().find(file + cause), std::string::npos) << fault.Told();
    EXPECT_FALSE(Game().GameRunning());
}

INSTANTIATE_TEST_SUITE_P(
    PicturesAndWorld, DamagedPackageLoadTest,
    ::testing::Values(
        DamageCase{"BrimvaleRes", Damage::kCutShort, true}, DamageCase{"BrimvaleRes", Damage::kOneRecord, true},
        DamageCase{"BrimvaleRes", Damage::kMissing, true}, DamageCase{"Brimvale", Damage::kCutShort, true},
        DamageCase{"Brimvale", Damage::kOneRecord, true}, DamageCase{"Brimvale", Damage::kMissing, true}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        return std::string(info.param.package) + kDamageNames[int(info.param.damage)];
    });

struct OptionalCase {
    DamageCase damage;
    // What the box says of the file; empty where the reader finds the fault in the bytes (any
    // cause but "not found" is the true one there).
    const char* cause;
};

class OptionalPackageTest : public ProgramTest, public ::testing::WithParamInterface<OptionalCase> {};

// An empty or cut sound or music package blocked every game while a missing one was passed over in
// silence; now every kind of damage plays on, told once a run naming the file and the cause.
TEST_P(OptionalPackageTest, playGoesOnWithoutItAndThePlayerIsToldOnce) {
    DamagePackage(Folder(), GetParam().damage);
    LaunchToMenu();
    const size_t before = platform::headless::MessageBoxes().size();
    TapRow("Start new game");
    EXPECT_EQ(Current(), Game().Screen(kSceneScreen));
    ASSERT_EQ(platform::headless::MessageBoxes().size(), before + 1);
    const std::string told = MessageShown();
    const std::string lacking = std::string(GetParam().damage.package) == "BrimvaleMusic" ? "music" : "sounds";
    const std::string named = "The game plays on without " + lacking + ": " + Folder() + GetParam().damage.package +
                              ".pdb: ";
    EXPECT_EQ(told.substr(0, named.size()), named) << told;
    const std::string cause = told.substr(std::min(named.size(), told.size()));
    if (*GetParam().cause != '\0')
        EXPECT_EQ(cause, std::string(GetParam().cause) + ".");
    else
        EXPECT_EQ(cause.find("not found"), std::string::npos) << cause;

    // The new game opens the packages again, and a saved game loads: neither tells it twice.
    PlayANewGame();
    std::string error;
    ASSERT_TRUE(Game().SaveNames().SaveGame(1, error)) << error;
    StepCounter steps;
    SReadError fault;
    ASSERT_TRUE(Game().SaveNames().LoadGame(1, steps, fault)) << fault.Told();
    EXPECT_EQ(platform::headless::MessageBoxes().size(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    MusicAndSounds, OptionalPackageTest,
    ::testing::Values(OptionalCase{{"BrimvaleMusic", Damage::kMissing, false}, "not found"},
                      OptionalCase{{"BrimvaleMusic", Damage::kEmpty, false}, "too short for a database header"},
                      OptionalCase{{"BrimvaleMusic", Damage::kCutShort, false}, ""},
                      OptionalCase{{"BrimvaleMusic", Damage::kFolder, false}, "a folder, not a file"},
                      OptionalCase{{"BrimvaleMusic", Damage::kNamedPipe, false}, "not a regular file"},
                      OptionalCase{{"BrimvaleMusic", Damage::kOneRecord, false}, ""},
                      OptionalCase{{"BrimvaleSound", Damage::kMissing, true}, "not found"},
                      OptionalCase{{"BrimvaleSound", Damage::kEmpty, true}, "too short for a database header"},
                      OptionalCase{{"BrimvaleSound", Damage::kCutShort, true}, ""},
                      OptionalCase{{"BrimvaleSound", Damage::kFolder, true}, "a folder, not a file"},
                      OptionalCase{{"BrimvaleSound", Damage::kOneRecord, true}, ""}),
    [](const ::testing::TestParamInfo<OptionalCase>& info) {
        return std::string(info.param.damage.package) + kDamageNames[int(info.param.damage.damage)];
    });

}  // namespace

}  // namespace damaged_package_test
