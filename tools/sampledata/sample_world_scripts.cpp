#include "tools/sampledata/sample_world_scripts.h"

#include <memory>

#include "data/scripts/named_script.h"
#include "data/scripts/script_table.h"
#include "tools/sampledata/game_script_commands.h"
#include "tools/sampledata/sample_dungeon.h"
#include "tools/sampledata/sample_ferry.h"
#include "tools/sampledata/sample_landmarks.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_quests.h"
#include "tools/sampledata/sample_village.h"

namespace {

struct SSampleScript {
    const char* name;
    const char* listing;
};

const SSampleScript kScripts[] = {
    // Waking gives the cellar's quest and tells the ways out; the sign tells them again and warns
    // of the dungeon.
    {"base_wake", kCellarWakeScript},
    {"base_readsign", kCellarSignScript},
    // A question's answer runs the script again with it: 1 for Yes, 2 for No.
    {"base_touchbanner", R"(if ( evtuse ( ) ) {
        if ( answer ( ) == 0 ) questionyesno ( "Take the banner of Brim Vale down?" ) ;
        else if ( answer ( ) == 1 ) message ( "It is nailed fast to the wall." ) ;
        else message ( "You leave it hanging." ) ;
    })"},
    {"base_stairsdown", R"(if ( evtuse ( ) ) @player . movemode ( "base_cellarfoot" , "stairdown" ) ;)"},
    {"base_dungeondown", R"(if ( evtuse ( ) ) @player . movemode ( "base_dungeonfoot" , "stairdown" ) ;)"},
    {"base_dungeonup", R"(if ( evtuse ( ) ) @player . movemode ( "base_cellarback" , "stairup" ) ;)"},
    // The chosen row's key comes back when the script runs again; the post's state tells the two
    // runs apart, since Cancel brings back no key.
    {"base_signpost", R"(if ( evtuse ( ) ) {
        if ( @(this) . getstate ( ) == 0 ) {
            @(this) . setstate ( 1 ) ;
            createobjectlist ( "Where does the road lead?" ) ;
            addobjecttolist ( "east" , "East: the town" ) ;
            addobjecttolist ( "down" , "Down: the cellar" ) ;
            showobjectlist ( ) ;
        } else {
            @(this) . setstate ( 0 ) ;
            if ( getobjectlistresult ( ) == "east" ) message ( "Eastbrook lies south-east of the crossroads: follow the east road to the signpost where a lane turns south, and the lane leads into the town." ) ;
            if ( getobjectlistresult ( ) == "down" ) message ( "The stairs behind the post go down to the cellar." ) ;
        }
    })"},
    // The guard post of Eastbrook reads out what it is for; it takes only a criminal to the town's
    // jail, and asks first. A question's answer runs the script again with it: 1 for Yes, 2 for No.
    {"base_turnin", R"(if ( evtuse ( ) ) {
        if ( @player . getcrime ( ) == 0 ) message ( "The guard post of Eastbrook. The guard looks up: 'You have done nothing wrong. Go about your business.'" ) ;
        else if ( answer ( ) == 0 ) questionyesno ( "The guard post of Eastbrook. Turn yourself in and serve your time in the town's jail?" ) ;
        else if ( answer ( ) == 1 ) @player . movetojail ( "base_s0303" ) ;
        else message ( "The guard shrugs and goes back to his dice." ) ;
    })"},
    {"base_rainbell", kRainBellScript},
};

}  // namespace

void AddWorldScript(SScriptTable& scripts, const char* name, const char* listing) {
    auto script = std::make_unique<SNamedScript>();
    script->name.Set(name);
    script->program = SScriptAssembler::Assemble(listing, GameScriptCommands());
    scripts.Add(std::move(script));
}

void AddSampleWorldScripts(SSamplePackage& world) {
    SScriptTable scripts;
    for (const SSampleScript& sample : kScripts) AddWorldScript(scripts, sample.name, sample.listing);
    // The plate and the stairs up carry the player up to the crossroads; the first time either
    // solves the cellar's quest.
    AddWorldScript(scripts, "base_plate", CellarPlateScript().c_str());
    AddWorldScript(scripts, "base_stairsup", CellarStairsUpScript().c_str());
    AddSignpostScripts(scripts);
    AddFerryScripts(scripts);
    AddDungeonScripts(scripts);
    world.tables[SModuleTable::Scripts] = scripts.Write(world.version);
}
