// Every quest the sample world gives can be solved in it: some script or topic of the world solves
// it, and the item that script takes from the player lies in a container of one of the maps (on
// the ground, in a chest or carried by a creature that drops it). Read from the world package as
// the game loads it, so a quest or a hand-in that the writer changes is checked as written.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/dialogue/dialog_answer.h"
#include "data/dialogue/dialog_topic.h"
#include "data/dialogue/dialog_topic_set.h"
#include "data/persons/npc_type.h"
#include "data/quests/quest.h"
#include "data/scripts/named_script.h"
#include "data/scripts/script_command_ids.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "script/script_tokens.h"
#include "support/sample_world_packages.h"
#include "tools/sampledata/sample_dialogue.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_village_quest.h"
#include "tools/sampledata/world_packages.h"

namespace sample_world_quests_test {

namespace {

// A command called with a text as its first argument: `@player . solvequest ( "base_x" )`.
struct SCall {
    uint8_t command;
    std::string text;
};

uint32_t ReadLE(const std::vector<uint8_t>& image, size_t at, uint32_t width) {
    uint32_t value = 0;
    for (uint32_t i = 0; i < width && at + i < image.size(); ++i) value |= uint32_t(image[at + i]) << (8 * i);
    return value;
}

// The string pool after the tokens: a u16 count, then NUL-terminated texts.
std::vector<std::string> Pool(const std::vector<uint8_t>& image) {
    std::vector<std::string> pool;
    size_t at = ReadLE(image, 2, 2);
    const uint32_t count = ReadLE(image, at, 2);
    at += 2;
    for (uint32_t i = 0; i < count && at < image.size(); ++i) {
        std::string text;
        while (at < image.size() && image[at] != 0) text += char(image[at++]);
        pool.push_back(text);
        ++at;
    }
    return pool;
}

// The calls of a compiled program whose first argument is a text, read token by token with the
// operand layout the interpreter uses.
std::vector<SCall> CallsWithText(const std::vector<uint8_t>& image) {
    std::vector<SCall> calls;
    if (image.size() < 4) return calls;
    const std::vector<std::string> pool = Pool(image);
    const size_t end = ReadLE(image, 2, 2);
    struct SToken {
        uint8_t code;
        int32_t operand;
    };
    std::vector<SToken> tokens;
    size_t at = 4;
    auto padTo = [&](size_t n) { at = (at + n - 1) / n * n; };
    while (at < end && image[at] != kCodeEnd) {
        const uint8_t code = image[at++];
        int32_t operand = -1;
        switch (TokenOperand(code)) {
            case ScriptOperand::Int8: at += 1; break;
            case ScriptOperand::Int16: padTo(2), at += 2; break;
            case ScriptOperand::Int32: padTo(4), at += 4; break;
            case ScriptOperand::String: padTo(2), operand = int16_t(ReadLE(image, at, 2)), at += 2; break;
            case ScriptOperand::Line: padTo(2), at += 4; break;
            default: break;
        }
        tokens.push_back({code, operand});
    }
    for (size_t i = 0; i + 2 < tokens.size(); ++i) {
        const bool command = tokens[i].code >= kCodeFirstCommand && tokens[i].code <= kCodeLastCommand;
        if (!command || tokens[i + 1].code != kCodeOpen || tokens[i + 2].code != kCodeString) continue;
        const int32_t index = tokens[i + 2].operand;
        if (index >= 0 && size_t(index) < pool.size()) calls.push_back({tokens[i].code, pool[size_t(index)]});
    }
    return calls;
}

// Whether the program gives the quest: `@player . addquest ( "base_x" )`.
bool Gives(const std::vector<uint8_t>& program, const std::string& quest) {
    for (const SCall& call : CallsWithText(program))
        if (call.command == kAddQuest && call.text == quest) return true;
    return false;
}

// The words of a text in lower case, split at everything but letters: "ring", not "bring".
std::set<std::string> Words(const std::string& text) {
    std::set<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += char(std::tolower(static_cast<unsigned char>(c)));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    return words;
}

// The answer is given only to a player who holds or has solved the quest.
bool KnowsQuest(const SDialogAnswer& answer, const std::string& quest) {
    for (const auto& condition : answer.conditions)
        if (condition && (condition->code == kQuestHeldTest || condition->code == kQuestSolvedTest) &&
            condition->value == 1 && quest == condition->text.Text())
            return true;
    return false;
}

// The answer waits for a reply to the one before it.
bool IsReply(const SDialogAnswer& answer) {
    for (const auto& condition : answer.conditions)
        if (condition && condition->code == kReplyCode) return true;
    return false;
}

class SampleWorldQuestsTest : public SampleWorldPackagesFixture {
protected:
    // Every topic of the world and of every person, with whose it is for the failure's message.
    struct STopicOf {
        const SDialogTopic* topic;
        std::string owner;
    };
    std::vector<STopicOf> Topics() const {
        std::vector<STopicOf> topics;
        auto add = [&](std::span<SDialogTopic* const> list, const std::string& owner) {
            for (const SDialogTopic* topic : list) topics.push_back({topic, owner});
        };
        add(game.Tables().dialogue.Topics(), "the world");
        add(game.Tables().dialogue.Greetings(), "the world");
        for (int i = 0; i < game.Tables().npcTypes.Count(); ++i) {
            const SNpcType* person = game.Tables().npcTypes.At(i);
            if (person->topics == nullptr) continue;
            add(person->topics->Topics(), person->name.Text());
            add(person->topics->Greetings(), person->name.Text());
        }
        return topics;
    }

    // Every program of the world: the named scripts, and the answers of the world's topics and of
    // every person's own.
    std::vector<const std::vector<uint8_t>*> Programs() const {
        std::vector<const std::vector<uint8_t>*> programs;
        const SPtrArray<SNamedScript>& scripts = game.Tables().scriptTable.Scripts();
        for (int i = 0; i < scripts.Count(); ++i) programs.push_back(&scripts[i]->program);
        auto addTopics = [&](std::span<SDialogTopic* const> topics) {
            for (const SDialogTopic* topic : topics)
                for (int i = 0; i < topic->answers.Count(); ++i) programs.push_back(&topic->answers[i]->script);
        };
        addTopics(game.Tables().dialogue.Topics());
        addTopics(game.Tables().dialogue.Greetings());
        for (int i = 0; i < game.Tables().npcTypes.Count(); ++i) {
            const SNpcType* person = game.Tables().npcTypes.At(i);
            if (person->topics == nullptr) continue;
            addTopics(person->topics->Topics());
            addTopics(person->topics->Greetings());
        }
        return programs;
    }

    // The item types a map's container rolls for by name: "container 3 18 19 loot=base_x,level1".
    static std::set<std::string> PlacedItems() {
        std::set<std::string> placed;
        for (const SSampleMap& map : SampleWorldPackage().maps) {
            size_t at = 0;
            while ((at = map.level.find("loot=", at)) != std::string::npos) {
                at += 5;
                const size_t end = map.level.find_first_of(" \n", at);
                const std::string rules = map.level.substr(at, end - at);
                size_t start = 0;
                while (start <= rules.size()) {
                    const size_t comma = std::min(rules.find(',', start), rules.size());
                    const std::string rule = rules.substr(start, comma - start);
                    placed.insert(rule.substr(0, rule.find_first_of("*%")));
                    start = comma + 1;
                }
            }
        }
        return placed;
    }
};

TEST_F(SampleWorldQuestsTest, everyQuestGivenHasAScriptThatSolvesItAndTheItemItTakesIsPlaced) {
    std::set<std::string> given;
    std::map<std::string, std::vector<std::string>> solvers;  // quest -> the items its solvers take
    for (const std::vector<uint8_t>* program : Programs()) {
        const std::vector<SCall> calls = CallsWithText(*program);
        std::vector<std::string> taken;
        for (const SCall& call : calls)
            if (call.command == kRemoveItem) taken.push_back(call.text);
        for (const SCall& call : calls) {
            if (call.command == kAddQuest) given.insert(call.text);
            if (call.command != kSolveQuest) continue;
            auto& items = solvers[call.text];
            items.insert(items.end(), taken.begin(), taken.end());
            if (taken.empty()) items.push_back("");
        }
    }
    ASSERT_GE(given.size(), 3u) << "the cellar, Tobin's ring and Ilse's locket";
    const std::set<std::string> placed = PlacedItems();
    for (const std::string& quest : given) {
        EXPECT_NE(game.Tables().questTable.Find(quest.c_str()), nullptr) << quest << " is given but not a quest";
        const auto solver = solvers.find(quest);
        ASSERT_NE(solver, solvers.end()) << quest << " is given but nothing solves it";
        for (const std::string& item : solver->second) {
            if (item.empty()) continue;
            EXPECT_NE(game.Tables().items.FindItemType(item.c_str()), nullptr) << quest << " takes " << item;
            EXPECT_TRUE(placed.count(item)) << quest << " takes " << item << ", which lies nowhere in the world";
        }
    }
}

// The reader of the programs finds what it looks for: a quest that nothing gives would pass the
// check above unseen.
TEST_F(SampleWorldQuestsTest, everyQuestOfTheTableIsGiven) {
    std::set<std::string> given;
    for (const std::vector<uint8_t>* program : Programs())
        for (const SCall& call : CallsWithText(*program))
            if (call.command == kAddQuest) given.insert(call.text);
    const SPtrArray<SQuest>& quests = game.Tables().questTable.Quests();
    for (int i = 0; i < quests.Count(); ++i)
        EXPECT_TRUE(given.count(quests[i]->name.Text())) << quests[i]->name.Text() << " is never given";
}

// A quest's thing, as the persons call it. Any answer that speaks of it, on its topic or in its
// words, and is given to a player who neither holds nor has solved the quest, gives the quest as it
// speaks, so that the journal says where to go; or it asks the player, and a reply to it gives it.
TEST_F(SampleWorldQuestsTest, everyQuestAPersonSpeaksOfEntersTheJournal) {
    const std::map<std::string, std::string> things = {{kLocketQuest, "locket"}, {kSampleQuest, "ring"}};
    for (const auto& [quest, thing] : things) {
        ASSERT_NE(game.Tables().questTable.Find(quest.c_str()), nullptr) << quest;
        int spoken = 0;
        for (const STopicOf& of : Topics()) {
            const SDialogTopic& topic = *of.topic;
            bool asked = false, givenOnReply = false;
            for (int i = 0; i < topic.answers.Count(); ++i) {
                const SDialogAnswer& answer = *topic.answers[i];
                const bool named = Words(answer.text.Text()).count(thing) > 0;
                if (IsReply(answer) && Gives(answer.script, quest)) givenOnReply = true;
                if (KnowsQuest(answer, quest)) continue;
                if (answer.HasChoices()) {
                    asked = asked || named;
                    spoken += named ? 1 : 0;
                    continue;
                }
                if (!named && (IsReply(answer) || !Words(topic.display.Text()).count(thing))) continue;
                ++spoken;
                EXPECT_TRUE(Gives(answer.script, quest)) << of.owner << " speaks of the " << thing << " (\""
                                                         << answer.text.Text() << "\") without giving " << quest;
            }
            if (asked) {
                EXPECT_TRUE(givenOnReply) << of.owner << " asks of the " << thing << " on \"" << topic.display.Text()
                                          << "\", and no reply gives " << quest;
            }
        }
        EXPECT_GT(spoken, 0) << "someone tells of the " << thing;
    }
}

}  // namespace

}  // namespace sample_world_quests_test
