/*
 * Defines the silver locket's item, its quest and Ilse's conversation about it. The answers'
 * scripts are built once as namespace-scope strings. kAccept puts the locket quest in the journal,
 * and kHandIn takes the locket, pays kLocketGold and kLocketXp and adds Ilse's blessing. The
 * TellingOfTobin variants append Tobin's take-up script and a sentence about him. Ilse's topics
 * list their answers from the most to the least advanced, each guarded by tests, and the first
 * answer whose tests hold is the one given.
 */
#include "tools/sampledata/sample_village_quest.h"

#include <memory>
#include <string>

#include "data/dialogue/dialog_topic_set.h"
#include "data/items/item_classes.h"
#include "data/persons/npc_table.h"
#include "data/quests/quest_table.h"
#include "tools/sampledata/sample_abilities.h"
#include "tools/sampledata/sample_dialogue.h"
#include "tools/sampledata/sample_item_types.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_person_looks.h"

namespace {

// A single item type, handed whole to AddSampleItemTypes.
const SSampleItemType kLocket[] = {
    {kLocketItem, "Silver locket", kItemMiscellaneous, 0, 0, 0, 10,
     "A silver locket on a broken chain. Inside, a lock of grey hair and the letters I. M."},
};

// The answer that takes the locket back runs this.
const std::string kHandIn = QuestHandInScript(kLocketItem, kLocketQuest, kLocketGold, kLocketXp) +
                            "@player . addability ( \"" + kIlsesBlessing + "\" ) ;";
// This is the same script the townsfolk's news runs, so the journal entry is the same whoever the
// player heard it from.
const std::string kAccept = TakeUpLocketScript();
// A newcomer who met Ilse first never met Tobin, and the ring's quest never reached the journal:
// she tells of him, once, and puts his quest in the journal with where the ring lies.
const std::string kTakeUpRing = TakeUpQuestScript(kSampleQuest);
// The leading space lets it follow the closing sentence of kBlessYou or kLocketBack directly.
constexpr const char* kTellOfTobin = " Tobin the trader on the square lost his ring, too.";
// A newline keeps the two scripts apart. These variants are used only by answers that also test
// that the player lacks Tobin's quest, and those answers stand before the plain ones, whose tests
// would hold too. For example, a player holding the locket's quest and the locket but not Tobin's
// quest fails the solved answer and passes the Tobin hand-in, so the plain hand-in is never
// reached.
const std::string kAcceptTellingOfTobin = kAccept + "\n" + kTakeUpRing;
const std::string kHandInTellingOfTobin = kHandIn + "\n" + kTakeUpRing;
const std::string kBlessYou =
    "Bless you! From six in the morning until ten at night I stand here by the north street; at night I am at home.";
const std::string kBlessYouTellingOfTobin = kBlessYou + kTellOfTobin;
const std::string kLocketBack =
    "My locket! The silver is black with the damp, but it is hers. Take this, and my thanks.";
const std::string kLocketBackTellingOfTobin = kLocketBack + kTellOfTobin;

}  // namespace

// Shared with the townsfolk's news, so both take up the quest by the same name.
std::string TakeUpLocketScript() { return TakeUpQuestScript(kLocketQuest); }

void AddLocketItem(SItemDatabase& items) { AddSampleItemTypes(items, kLocket); }

// The quest's text walks the player from the cellar stairs through the dungeon to the chest, then
// back to where Ilse stands.
void AddLocketQuest(SQuestTable& quests) {
    auto quest = std::make_unique<SQuest>();
    quest->name.Set(kLocketQuest);
    quest->title.Assign("Lost Locket");
    quest->text.Assign(
        "Ilse of Eastbrook lost her mother's silver locket in the dungeon below the cellar, and the goblins put "
        "it in the chest of its deepest room. The stairs at the east end of the cellar's north side go down to the "
        "dungeon's hall, "
        "whose cave brute carries an iron key. The door at the hall's east end opens on the archer's room; the "
        "iron door in its south wall opens with the key, and past the trapped door beyond it lies the lever room. "
        "The lever in its west wall opens the gate in its south wall, and the chest stands against the south wall "
        "of the room behind the gate. Bring the locket back to her: from six in the morning until ten at night she "
        "stands on the north side of Eastbrook's north "
        "street, halfway between the rain bell and the scribe's stall; at night she is at home.");
    // The table takes ownership of the quest.
    quests.Add(std::move(quest));
}

void AddLocketOwner(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    // This is the same kIlseLook from which the widow's street figure takes its skin, shawl and
    // dress colours.
    SNpcType& ilse = AddSamplePerson(persons, faces, package, kLocketOwner, "bres_ilse", "Ilse", 2, &kIlseLook);
    // The greeting's answers follow the same first-holds rule: thanks once the quest is solved, a
    // question while it is held, otherwise the stranger's line.
    ilse.topics->AddGreeting(SampleTopic(
        "base_ilsehello", "Hello",
        {{.text = "You again, friend! The locket hangs by my door now, where I see it every morning.",
          .tests = {{{kQuestSolvedTest, 1, kLocketQuest}}}},
         // Met again, she does not take the player for a stranger.
         {.text = "You came back! Have you found my mother's locket?", .tests = {{{kQuestHeldTest, 1, kLocketQuest}}}},
         {.text = "Oh - a stranger. Forgive me, I have been crying all morning."}}));
    // The first answer whose tests hold is given: thanks once solved, the hand-in while she has the
    // locket's quest and the player the locket, a reminder while only the quest, else the question.
    ilse.topics->AddTopic(SampleTopic(
        "base_ilselocket", "Locket",
        {{.text = "You brought my mother's locket home. I will not forget it.",
          .tests = {{{kQuestSolvedTest, 1, kLocketQuest}}}},
         {.text = kLocketBackTellingOfTobin.c_str(),
          .script = kHandInTellingOfTobin.c_str(),
          .tests = {{{kQuestHeldTest, 1, kLocketQuest},
                     {kItemsOwnedTest, 1, kLocketItem, kAtLeast},
                     {kQuestHeldTest, 0, kSampleQuest}}}},
         {.text = kLocketBack.c_str(),
          .script = kHandIn.c_str(),
          .tests = {{{kQuestHeldTest, 1, kLocketQuest}, {kItemsOwnedTest, 1, kLocketItem, kAtLeast}}}},
         {.text = "The goblins keep what they find in the chest of the dungeon's deepest room, through the gate. "
                  "Please look for it.",
          .tests = {{{kQuestHeldTest, 1, kLocketQuest}}}},
         {.text = "My mother's silver locket lies somewhere in the dungeon below the cellar. I dare not go back. "
                  "Will you bring it to me?",
          .choices = {"I will bring it back.", "I cannot."}},
         {.text = kBlessYouTellingOfTobin.c_str(),
          .script = kAcceptTellingOfTobin.c_str(),
          .reply = 1,
          .tests = {{{kQuestHeldTest, 0, kSampleQuest}}}},
         {.text = kBlessYou.c_str(), .script = kAccept.c_str(), .reply = 1},
         {.text = "Then I will pray that someone braver comes by.", .reply = 2}}));
    // With no tests, its one answer is given at any stage of the quest.
    ilse.topics->AddTopic(SampleTopic("base_ilsewhere", "Where to find you",
                                      {{"From six in the morning until ten at night I stand here on the north street, "
                                        "halfway between the rain bell and the scribe's stall, "
                                        "watching the road. At night I am at home with the shutters closed."}}));
}
