/*
 * Builds dialogue topics from compact answer tables, adds sample persons with their own faces, and
 * writes quest scripts as listings for the script assembler. SampleTopic turns each answer into a
 * record with its text, its assembled script, packed conditions and the replies it offers.
 * AddSamplePerson adds a face record and its portrait before adding the person with an empty topic
 * set. It returns the stored person so callers can give it topics afterwards.
 */
#include "tools/sampledata/sample_dialogue.h"

#include "data/persons/face_table.h"
#include "data/persons/npc_table.h"
#include "tools/sampledata/game_script_commands.h"
#include "tools/sampledata/interface_art_parts.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/script_assembler.h"

namespace {

// The text is assigned only when given, so the reply condition carries no name.
std::unique_ptr<SCondition> condition(int8_t code, int16_t value, const char* text, uint8_t op, uint8_t flag = 0) {
    auto made = std::make_unique<SCondition>();
    made->code = code;
    made->value = value;
    made->op = op;
    made->flag = flag;
    if (text != nullptr) made->text.Assign(text);
    return made;
}

}  // namespace

std::unique_ptr<SDialogTopic> SampleTopic(const char* name, const char* display,
                                          std::initializer_list<SSampleAnswer> answers) {
    auto made = std::make_unique<SDialogTopic>();
    made->name.Set(name);
    made->display.Assign(display);
    for (const SSampleAnswer& sample : answers) {
        auto answer = std::make_unique<SDialogAnswer>();
        answer->text.Assign(sample.text);
        if (sample.script) answer->script = SScriptAssembler::Assemble(sample.script, GameScriptCommands());
        // Conditions are packed from slot 0: the reply test first, then each test with a nonzero
        // code; later slots are untouched. For example, reply 2 plus one test gives slot 0 = reply
        // code, value 2, op 1 ("="), and slot 1 = that test.
        size_t next = 0;
        if (sample.reply != 0) answer->conditions[next++] = condition(kReplyCode, sample.reply, nullptr, 1);
        for (const SSampleTest& test : sample.tests)
            if (test.code != 0)
                answer->conditions[next++] = condition(test.code, test.value, test.text, test.op, test.flag);
        for (int i = 0; i < SDialogAnswer::kChoices; ++i) {
            // A null caption leaves that choice slot empty, so offered replies may have gaps.
            if (sample.choices[i] == nullptr) continue;
            answer->choices[size_t(i)] = std::make_unique<SDialogChoice>();
            answer->choices[size_t(i)]->text.Assign(sample.choices[i]);
        }
        // The answer list takes ownership of the released pointer.
        made->answers.Add(answer.release(), ListOrder::Appended);
    }
    return made;
}

SNpcType& AddSamplePerson(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package, const char* name,
                          const char* face, const char* display, int race, const SPersonLook* look) {
    // Each person of the table looks different, and like no face a player can choose.
    const int townsfolk = faces.Count();
    auto record = std::make_unique<SFaceType>();
    record->name.Set(face);
    faces.Add(std::move(record));
    package.pictures.push_back({face, look != nullptr
                                          ? interface_art::PersonPortrait(*look, kNamedPersonGround).Record()
                                          : interface_art::TownsfolkPortrait(race, townsfolk).Record()});
    auto person = std::make_unique<SNpcType>();
    person->name.Set(name);
    person->texts[0].Assign(display);
    person->texts[1].Assign(face);
    person->race = uint8_t(race);
    person->topics = std::make_unique<SDialogTopicSet>();
    persons.Add(std::move(person));
    // The person was moved into the table, so the reference returned is to the table's own entry,
    // found again by name.
    return *persons.Find(name);
}

// The quest name is pasted between the quotes as it stands; for example, quest "q" gives `@player
// . addquest ( "q" ) ;`.
std::string TakeUpQuestScript(const char* quest) { return std::string("@player . addquest ( \"") + quest + "\" ) ;"; }

// Produces four statements, one per line: remove one of the item, solve the quest, pay the gold,
// add the experience. For example, gold 50 and xp 100 give `receivegold ( 50 )` and `addxp ( 100
// )`.
std::string QuestHandInScript(const char* item, const char* quest, int gold, int xp) {
    return std::string("@player . removeitem ( \"") + item + "\" , 1 ) ;\n" + "@player . solvequest ( \"" + quest +
           "\" ) ;\n" + "@player . receivegold ( " + std::to_string(gold) + " ) ;\n" + "@player . addxp ( " +
           std::to_string(xp) + " ) ;\n";
}
