/*
 * Gives the townsfolk and the pedlar their conversation. AddVillageFolk builds both persons
 * through addTownsfolk, which registers each one with AddSamplePerson and hangs the same greeting
 * and three topics on its topic set, so the two differ only in person name, face and shown name.
 * The news topic asks a question, and each choice leads to the answer marked with the same reply
 * number; accepting runs the locket's take-up script. The way topic's first answer fills a list,
 * and its second answer reads back the row chosen to say where that place is.
 */
#include "tools/sampledata/sample_village_folk.h"

#include <string>

#include "data/dialogue/dialog_topic_set.h"
#include "data/persons/npc_table.h"
#include "tools/sampledata/sample_dialogue.h"
#include "tools/sampledata/sample_village_quest.h"

namespace {

// Told of the locket, the player takes up the quest: the journal then says where Ilse waits.
const std::string kTakeUpLocket = TakeUpLocketScript();

// The townsfolk's talk, under the name the conversation shows.
void addTownsfolk(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package, const char* name, const char* face,
                  const char* display) {
    // Everything below goes on the topic set of the person just added, through the reference
    // AddSamplePerson returns.
    SNpcType& folk = AddSamplePerson(persons, faces, package, name, face, display, 3);
    folk.topics->AddGreeting(SampleTopic("base_villagerhello", "Hello", {{"Good day to you, %PCName%."}}));
    folk.topics->AddTopic(SampleTopic(
        "base_villagertown", "Eastbrook",
        {{"Eastbrook is small, but the Sleeping Ox pours a fair ale, and Orla the scribe, at the east end of the "
          "north street, sells spells to anyone who can read."}}));
    // Choosing "Tell me." leads to the answer marked reply 1, which tells of Ilse and runs
    // kTakeUpLocket; "No time." leads to reply 2, which runs no script.
    folk.topics->AddTopic(SampleTopic(
        "base_villagernews", "News",
        {{.text = "Have you heard about the widow's locket?", .choices = {"Tell me.", "No time."}},
         {.text = "Ilse lost it in the dungeon below the cellar. From six in the morning until ten at night she "
                  "stands on the north side of the north street, halfway between the rain bell and the scribe's "
                  "stall, waiting for someone to bring it back.",
          .script = kTakeUpLocket.c_str(),
          .reply = 1},
         {.text = "Suit yourself.", .reply = 2}}));
    // The row chosen comes back to the next answer's script.
    folk.topics->AddTopic(SampleTopic(
        "base_villagerway", "The way",
        {{"Where to?", R"(createobjectlist ( "Where to?" ) ;
            addobjecttolist ( "inn" , "The inn" ) ;
            addobjecttolist ( "scribe" , "The scribe" ) ;
            addobjecttolist ( "bell" , "The rain bell" ) ;
            addobjecttolist ( "ilse" , "Ilse" ) ;
            addobjecttolist ( "tobin" , "Tobin" ) ;)"},
         {"Mind how you go.",
          R"(if ( getobjectlistresult ( ) == "inn" ) message ( "The Sleeping Ox is down the path that runs south from the square, at the second counter." ) ;
            if ( getobjectlistresult ( ) == "scribe" ) message ( "Orla's stall stands at the east end of the north street." ) ;
            if ( getobjectlistresult ( ) == "bell" ) message ( "The rain bell hangs on its post at the west end of the north street." ) ;
            if ( getobjectlistresult ( ) == "ilse" ) message ( "From six in the morning until ten at night Ilse stands on the north side of the north street, halfway between the rain bell and the scribe's stall. At night she stays at home." ) ;
            if ( getobjectlistresult ( ) == "tobin" ) message ( "Tobin keeps the first counter on the path that runs south from the square." ) ;)"}}));
}

}  // namespace

void AddVillageFolk(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    // The name on a creature's label is the name its conversation shows.
    addTownsfolk(persons, faces, package, kVillagerTalk, "bres_villager", "Townsman");
    // The pedlar gets a person of its own only so that its conversation shows "Pedlar"; its words
    // are the townsfolk's.
    addTownsfolk(persons, faces, package, kPedlarTalk, "bres_pedlar", "Pedlar");
}
