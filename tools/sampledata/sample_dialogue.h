#pragma once
// The sample world's persons written as short tables: a topic from its answers, each with its
// text, its script listing, the reply or the tests it waits for and the replies it offers; and a
// person with a face of its own.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/dialogue/dialog_topic.h"

class SFaceTable;
class SNpcTable;
class SNpcType;
struct SPersonLook;
struct SSamplePackage;

// The dialogue's tests of a quest held, a quest solved and the items the player owns, and the
// comparison "at least".
constexpr int8_t kQuestHeldTest = 42;
// The test of the player's reply to the answer before.
constexpr int8_t kReplyCode = 2;
constexpr int8_t kQuestSolvedTest = 43;
constexpr int8_t kItemsOwnedTest = 18;
constexpr uint8_t kAtLeast = 4;

// A test an answer waits for: the condition code, the value it compares equal to, and the name
// it measures (an item type, a quest...).
struct SSampleTest {
    int8_t code = 0;  // 0: no test
    int16_t value = 1;
    const char* text = nullptr;
    uint8_t op = 1;    // =, !=, >, >=, <, <= as 1 to 6
    uint8_t flag = 0;  // a race, an attribute or skill number, or a step of the amount ladder
};

struct SSampleAnswer {
    const char* text;
    const char* script = nullptr;  // a listing for the script assembler
    int16_t reply = 0;             // given only to this reply (1 to 4); 0 always
    const char* choices[SDialogAnswer::kChoices] = {};
    std::array<SSampleTest, 3> tests = {};  // all must hold
};

std::unique_ptr<SDialogTopic> SampleTopic(const char* name, const char* display,
                                          std::initializer_list<SSampleAnswer> answers);

// Adds the person and a face of the race's look (or, for a person the view shows in a figure of
// their own, of that figure's `look`), under the face's name, to the tables and the face's picture
// to the package. Names are literals: the package keeps the pointers until it is written.
SNpcType& AddSamplePerson(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package, const char* name,
                          const char* face, const char* display, int race, const SPersonLook* look = nullptr);

// The script that puts the quest in the player's journal.
std::string TakeUpQuestScript(const char* quest);
// The script of the answer that takes a quest's item back: the item leaves the pack, the quest is
// solved, and the gold and the experience are paid.
std::string QuestHandInScript(const char* item, const char* quest, int gold, int xp);
