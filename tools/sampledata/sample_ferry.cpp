/*
 * Adds a ferry post and a boat to the section base_s0302 and registers the two scripts their signs
 * run. The legend lines add two brick cells whose south-wall sign ids 80 and 81 match the object
 * lines appended after them. Each object's text-b names a script in kScripts, and both scripts
 * send the player to Eastbrook's town portal position.
 */
#include "tools/sampledata/sample_ferry.h"

#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_world_scripts.h"
#include "tools/sampledata/section_cells.h"

namespace {

// Only a map with exactly this name is changed; if none matches, AddFerryLanding adds nothing.
constexpr const char* kLanding = "base_s0302";
// Both stand north of the road (row 10), their signs on their south sides, facing the road.
constexpr int kPostX = 14;
constexpr int kBoatX = 16;
constexpr int kRow = 9;

const char* const kLegend = R"(cell s floor=base_grass centre=base_brick wall-s=base_sign wall-s-id=80
cell t floor=base_grass centre=base_brick wall-s=base_sign wall-s-id=81)";

// Both carry the ferry's automap marker (tools/sampledata/automap_markers.h).
const char* const kObjects = R"(object 80 base_ferrypost a=4 text-a="The ferry to Eastbrook." text-b=base_ferryask
object 81 base_ferryboat a=4 text-a="A boat bound downriver." text-b=base_ferrysail
)";

struct SFerryScript {
    const char* name;
    const char* listing;
};

// The names must match the text-b values in kObjects. The post asks first through movequestion,
// while the boat sails at once through movebyship; both land on the same position.
const SFerryScript kScripts[] = {
    {"base_ferryask",
     R"(if ( evtuse ( ) ) @player . movequestion ( "base_s0303townportal" , "Take the ferry down the river to Eastbrook?" ) ;)"},
    {"base_ferrysail",
     R"(if ( evtuse ( ) ) @player . movebyship ( "base_s0303townportal" , "You sail down the river to Eastbrook." ) ;)"},
};

}  // namespace

void AddFerryLanding(std::vector<SSampleMap>& maps) {
    for (SSampleMap& map : maps) {
        if (map.name != kLanding) continue;
        AddSectionLegend(map.level, kLegend);
        SetSectionCell(map.level, kPostX, kRow, 's');
        SetSectionCell(map.level, kBoatX, kRow, 't');
        map.level += kObjects;
    }
}

void AddFerryScripts(SScriptTable& scripts) {
    for (const SFerryScript& sample : kScripts) AddWorldScript(scripts, sample.name, sample.listing);
}
