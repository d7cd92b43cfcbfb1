/*
 * Tests SReadError, which records where a read went wrong (file, record id, contents, byte offset)
 * and the fault, along with an optional refusal and advice for the player. Message joins only the
 * known parts of the place before the fault, as "file: record N (contents) at byte K: fault". Told
 * puts the refusal first and ends the sentence with a period before any advice.
 */
#include "engine/base/read_error.h"

#include <gtest/gtest.h>

namespace read_error_test {

namespace {

struct MessageCase {
    const char* name;
    // Initialized in the order file, record, contents, offset, what. An empty {} leaves the record
    // id or the offset unknown.
    SReadError error;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

class ReadErrorMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ReadErrorMessageTest, namesThePlaceThatIsKnownBeforeTheFault) {
    EXPECT_EQ(GetParam().error.Message(), GetParam().message);
}

// The contents appear in parentheses only after a record id. When there is no file, the message
// starts at the next known part, so an offset alone gives "at byte 2: ...".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorMessageTest,
    ::testing::Values(MessageCase{"faultAlone", {"", {}, "", {}, "cut short"}, "cut short"},
                      MessageCase{"fileOnly",
                                  {"/games/Brimvale.pdb", {}, "", {}, "the file cannot be opened"},
                                  "/games/Brimvale.pdb: the file cannot be opened"},
                      MessageCase{"fileAndRecord",
                                  {"/games/Brimvale.pdb", 4023, "the quest table", {}, "lists 2 entries"},
                                  "/games/Brimvale.pdb: record 4023 (the quest table): lists 2 entries"},
                      MessageCase{"fileRecordAndOffset",
                                  {"/games/Brimvale.pdb", 4027, "the sound and music table", 4, "cut short"},
                                  "/games/Brimvale.pdb: record 4027 (the sound and music table) at byte 4: cut short"},
                      MessageCase{"recordWithoutContents",
                                  {"/games/Save1.pdb", 3, "", {}, "cannot be read"},
                                  "/games/Save1.pdb: record 3: cannot be read"},
                      // Id 0 and byte 0 are places like any other, not "unknown".
                      MessageCase{"recordAndByteZero",
                                  {"/games/Brimvale.pdb", 0, "", 0, "picture format 3 is not 0, 1 or 2"},
                                  "/games/Brimvale.pdb: record 0 at byte 0: picture format 3 is not 0, 1 or 2"},
                      MessageCase{"offsetWithoutFile",
                                  {"", {}, "", 2, "picture size -2x2 is negative"},
                                  "at byte 2: picture size -2x2 is negative"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadErrorTest, onlyAFaultOrARefusalMakesItFailed) {
    // Only a non-empty fault or refusal counts. A fully known place with an empty fault is not
    // failed.
    EXPECT_FALSE(SReadError{}.Failed());
    EXPECT_FALSE((SReadError{"/games/Brimvale.pdb", 4000, "the picture index", 6, ""}.Failed()));
    EXPECT_TRUE((SReadError{"", {}, "", {}, "missing"}.Failed()));
    EXPECT_TRUE((SReadError{.refusal = "The world package cannot be read"}.Failed()));
}

// What the player is told: the refusal first, then the place and the fault, then the advice.
struct ToldCase {
    const char* name;
    SReadError error;
    const char* told;
};

void PrintTo(const ToldCase& c, std::ostream* out) { *out << c.name; }

class ReadErrorToldTest : public ::testing::TestWithParam<ToldCase> {};

TEST_P(ReadErrorToldTest, saysTheRefusalBeforeThePlace) { EXPECT_EQ(GetParam().error.Told(), GetParam().told); }

// The refusal joins the place with ": ", and the whole ends with ".". placeOnNewLine puts a period
// and then "\r" between them instead. Advice follows the period after one space. With no refusal,
// the place and fault stand alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorToldTest,
    ::testing::Values(
        ToldCase{"refusalAndPlace",
                 {.file = "/games/BrimvaleSave1.pdb",
                  .record = 3004,
                  .contents = "the player",
                  .offset = 4,
                  .what = "cut short",
                  .refusal = "The saved game cannot be loaded"},
                 "The saved game cannot be loaded: /games/BrimvaleSave1.pdb: record 3004 (the player) at byte 4: "
                 "cut short."},
        // Nothing known of the place: the refusal is the whole sentence.
        ToldCase{"refusalAlone", {.refusal = "The world package cannot be read"}, "The world package cannot be read."},
        ToldCase{"placeOnANewLine",
                 {.file = "/games/Brimvale.pdb",
                  .what = "not found",
                  .refusal = "The game cannot start: a package is missing",
                  .placeOnNewLine = true},
                 "The game cannot start: a package is missing.\r/games/Brimvale.pdb: not found."},
        ToldCase{"advice",
                 {.file = "/games/BrimvaleData.pdb",
                  .what = "not found",
                  .refusal = "The game's interface package cannot be read",
                  .advice = "It belongs in the folder /games/."},
                 "The game's interface package cannot be read: /games/BrimvaleData.pdb: not found. It belongs in the "
                 "folder /games/."},
        ToldCase{"faultWithoutRefusal",
                 {.file = "/games/Brimvale.pdb", .what = "not found"},
                 "/games/Brimvale.pdb: not found."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace read_error_test
