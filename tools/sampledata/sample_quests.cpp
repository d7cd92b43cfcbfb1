#include "tools/sampledata/sample_quests.h"

#include <memory>
#include <string>

#include "data/quests/quest_table.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_village_quest.h"

// Reading the sign gives the quest, so that the journal holds it before the way out solves it.
const char* const kCellarSignScript = R"(if ( evtuse ( ) ) {
    message ( "Mind the goblin: its bite poisons and festers. A cure lies where you woke. The glowing plate by the west wall leads outside. The stairs in the east wall go down to the dungeon, where a cave brute keeps the hall: go down only when you are ready." ) ;
    if ( @player . hasquest ( "base_cellarquest" ) == 0 ) @player . addquest ( "base_cellarquest" ) ;
})";

// The plate solves the quest, the first time, then carries the player outside. A player who found
// it without reading the sign takes the quest up there.
std::string CellarPlateScript() {
    return std::string(R"(if ( evtstepon ( ) ) {
    if ( @player . isquestsolved ( "base_cellarquest" ) == 0 ) {
        if ( @player . hasquest ( "base_cellarquest" ) == 0 ) @player . addquest ( "base_cellarquest" ) ;
        @player . solvequest ( "base_cellarquest" ) ;
        @player . addxp ( )") +
           std::to_string(kCellarQuestXp) + R"( ) ;
    }
    @player . movemode ( "base_surface" , "teleport" ) ;
})";
}

void AddSampleQuests(SSamplePackage& world) {
    SQuestTable quests;
    auto quest = std::make_unique<SQuest>();
    quest->name.Set(kCellarQuest);
    quest->title.Assign("Cellar Escape");
    quest->text.Assign(
        "You woke in a cellar with no memory of how you came there. Find the way out: the glowing plate by "
        "the west wall of the cellar leads outside.");
    quests.Add(std::move(quest));
    AddMerchantQuests(quests);
    AddLocketQuest(quests);
    world.tables[SModuleTable::Quests] = quests.Write(world.version);
}
