#include "tools/sampledata/sample_quests.h"

#include <memory>
#include <string>

#include "data/quests/quest_table.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_village_quest.h"

namespace {

// The quest solved and its experience paid, the first time the player leaves the cellar by either
// way up; a player who left before anything gave it takes it up there.
std::string solveCellarQuest() {
    return std::string(R"(if ( @player . isquestsolved ( "base_cellarquest" ) == 0 ) {
        if ( @player . hasquest ( "base_cellarquest" ) == 0 ) @player . addquest ( "base_cellarquest" ) ;
        @player . solvequest ( "base_cellarquest" ) ;
        @player . addxp ( )") +
           std::to_string(kCellarQuestXp) + R"( ) ;
    })";
}

}  // namespace

// The first thing a new character hears, where they wake: what to do, where each way out leads,
// and how to take what lies at their own feet (the use key reaches only the cell ahead).
const char* const kCellarWakeScript = R"(if ( evtarrive ( ) ) {
    if ( @player . hasquest ( "base_cellarquest" ) == 0 ) {
        message ( "You wake on the cold floor of a cellar. Find the way out: the glowing plate by the west wall, and the stairs three steps to your right (east of you), in the north wall at the end of that nook, both lead up to the crossroads. Stairs down to the dungeon lie at the east end of the room's north side, past the sign." ) ;
        message ( "Things lie at your feet and beside you. To take what lies where you stand, press I or tap your portrait: your pack opens, and Take shows what lies here." ) ;
        @player . addquest ( "base_cellarquest" ) ;
    }
})";

// The sign tells the ways again, and gives the quest to a player who has not got it.
const char* const kCellarSignScript = R"(if ( evtuse ( ) ) {
    message ( "Mind the goblin: its bite poisons and festers. A cure lies where you woke. Two ways lead up to the crossroads: the glowing plate by the west wall, and the stairs in the nook south-east of here, east of where you woke. Two steps east of this sign, at the east end of this row, stairs go down to the dungeon, where a cave brute keeps the hall: go down only when you are ready." ) ;
    if ( @player . hasquest ( "base_cellarquest" ) == 0 ) @player . addquest ( "base_cellarquest" ) ;
})";

// The plate solves the quest, the first time, then carries the player outside.
std::string CellarPlateScript() {
    return "if ( evtstepon ( ) ) {\n" + solveCellarQuest() +
           "\n    @player . movemode ( \"base_surface\" , \"teleport\" ) ;\n}";
}

// The stairs up solve it as well, then climb to the crossroads beside the cellar's house.
std::string CellarStairsUpScript() {
    return "if ( evtuse ( ) ) {\n" + solveCellarQuest() +
           "\n    @player . movemode ( \"base_stairtop\" , \"stairup\" ) ;\n}";
}

void AddSampleQuests(SSamplePackage& world) {
    SQuestTable quests;
    auto quest = std::make_unique<SQuest>();
    quest->name.Set(kCellarQuest);
    quest->title.Assign("Cellar Escape");
    quest->text.Assign(
        "You woke in a cellar with no memory of how you came there. Find the way out: the glowing plate by "
        "the west wall and the stairs in the nook east of where you woke both lead up to the crossroads.");
    quests.Add(std::move(quest));
    AddMerchantQuests(quests);
    AddLocketQuest(quests);
    world.tables[SModuleTable::Quests] = quests.Write(world.version);
}
