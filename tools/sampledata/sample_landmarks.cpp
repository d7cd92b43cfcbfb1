#include "tools/sampledata/sample_landmarks.h"

#include <initializer_list>
#include <string>

#include "tools/sampledata/automap_markers.h"
#include "tools/sampledata/sample_village.h"
#include "tools/sampledata/sample_world_rim.h"
#include "tools/sampledata/sample_world_scripts.h"
#include "tools/sampledata/section_cells.h"

namespace {

constexpr const char* kMiddle = "base_s0202";
constexpr const char* kEastRoad = "base_s0302";

// A way a signpost tells of: the key its row gives back, the row's caption and what it says.
struct SWay {
    const char* key;
    const char* caption;
    const char* told;
};

// The chosen row's key comes back when the script runs again; the post's state tells the two runs
// apart, since Cancel brings back no key.
std::string signpostScript(std::initializer_list<SWay> ways) {
    std::string script = R"(if ( evtuse ( ) ) {
    if ( @(this) . getstate ( ) == 0 ) {
        @(this) . setstate ( 1 ) ;
        createobjectlist ( "Where does the way lead?" ) ;
)";
    for (const SWay& way : ways)
        script += std::string("        addobjecttolist ( \"") + way.key + "\" , \"" + way.caption + "\" ) ;\n";
    script += R"(        showobjectlist ( ) ;
    } else {
        @(this) . setstate ( 0 ) ;
)";
    for (const SWay& way : ways)
        script += std::string("        if ( getobjectlistresult ( ) == \"") + way.key + "\" ) message ( \"" + way.told +
                  "\" ) ;\n";
    return script + "    }\n}";
}

// The brick posts stand two storeys high, so that they show over the grass and the trees from
// afar; a sign hangs on each face that looks onto a way, marked on the automap as a signpost.
const std::string kSignpostMarker = std::to_string(int(SAutomapMarker::kSignpost));

std::string postCell(char letter, const char* faceA, int idA, const char* faceB, int idB) {
    return std::string("cell ") + letter + " floor=base_grass centre=base_brick upper=base_brick wall-" + faceA +
           "=base_sign wall-" + faceA + "-id=" + std::to_string(idA) + " wall-" + faceB + "=base_sign wall-" + faceB +
           "-id=" + std::to_string(idB);
}

std::string postObjects(const char* script, int idA, int idB) {
    std::string objects;
    for (int id : {idA, idB})
        objects += "object " + std::to_string(id) + " " + script + " a=" + kSignpostMarker + " text-b=" + script + "\n";
    return objects;
}

// The crossroads: the post on the corner south-east of the crossing, its signs facing the road
// from the north and the road from the west; the cellar's house of brick round the stairs down,
// east of the road and south of the crossing, its sign on the wall that faces the road.
constexpr int kCrossPostX = 11, kCrossPostY = 11;
constexpr int kHouseLeft = 11, kHouseRight = 13, kHouseTop = 14, kStairsY = 15;

void placeCrossroads(std::string& level) {
    AddSectionLegend(level, postCell('X', "w", 6, "n", 7));
    AddSectionLegend(level, "cell H floor=base_grass centre=base_brick upper=base_brick");
    AddSectionLegend(level, "cell K floor=base_grass centre=base_brick upper=base_brick wall-w=base_sign wall-w-id=5");
    SetSectionCell(level, kCrossPostX, kCrossPostY, 'X');
    for (int x = kHouseLeft; x <= kHouseRight; ++x) SetSectionCell(level, x, kHouseTop, 'H');
    SetSectionCell(level, kHouseLeft, kStairsY, 'K');
    SetSectionCell(level, kHouseRight, kStairsY, 'H');
    level += "object 5 base_cellarhouse a=" + std::to_string(int(SAutomapMarker::kNotice)) +
             " text-a=\"The cellar's house. Its stairs lie in the nook behind this wall, open to the south: go one "
             "step south and two steps east, then face north.\"\n";
    level += postObjects("base_crossroadspost", 6, 7);
}

// The lane leaves the east road southwards for Eastbrook and runs on into the town's west street;
// the post stands on the corner east of the fork.
constexpr int kLaneX = 6, kRoadY = 10, kSide = 21;

void placeEastFork(std::string& level) {
    AddSectionLegend(level, postCell('Y', "n", 1, "w", 2));
    for (int y = kRoadY + 1; y < kSide; ++y) SetSectionCell(level, kLaneX, y, '=');
    SetSectionCell(level, kLaneX + 1, kRoadY + 1, 'Y');
    level += postObjects("base_eastforkpost", 1, 2);
}

// Eastbrook: the lane's last cell, the open square of sand where other sections have their ruin
// (and where the town portal sets the player down), joined to the north street; the post on the
// corner south-east of the north street's crossing with the west street; the post at the square's
// mouth, whose signs face the street and the way into the square; and the sign on the scribe's
// stall, facing the street.
constexpr int kSquareLeft = 9, kSquareRight = 13, kSquareTop = 8, kSquareBottom = 11;
constexpr int kSquareEntryX = 10, kNorthStreetY = 6;
constexpr int kTownPostX = 7, kTownPostY = 7;
constexpr int kSquarePostX = kSquareEntryX + 1, kSquarePostY = kNorthStreetY + 1;
constexpr int kStallSignX = 17, kStallSignY = 4;
// The grass east of the square, south of the street, is hedged off: it led only to the backs of
// the counters, and a newcomer who took it from the scribe's stall for the way to the inn walked
// into a dead end. The hedge stands on the street's south side from the square's east side on.
constexpr int kHedgeLeft = kSquareRight, kHedgeTop = kNorthStreetY + 1, kHedgeBottom = kSide - 2;

void hedgeEastGrass(std::string& level) {
    AddSectionLegend(level, std::string("cell v floor=base_grass centre=") + kThicketType);
    for (int y = kHedgeTop; y <= kHedgeBottom; ++y)
        for (int x = kHedgeLeft; x < kSide - 1; ++x)
            if (const char cell = SectionCellAt(level, x, y); cell == '.' || cell == 'T')
                SetSectionCell(level, x, y, 'v');
}

void placeTown(std::string& level) {
    AddSectionLegend(level, "cell s floor=base_sand");
    AddSectionLegend(level, postCell('x', "n", 43, "w", 44));
    AddSectionLegend(level, postCell('y', "n", 45, "w", 46));
    AddSectionLegend(level, "cell k floor=base_grass centre=base_brick wall-s=base_sign wall-s-id=22");
    SetSectionCell(level, kLaneX, 0, '=');
    for (int y = kSquareTop; y <= kSquareBottom; ++y)
        for (int x = kSquareLeft; x <= kSquareRight; ++x)
            // The position the portal arrives at and the path down to the counters stay.
            if (!(x == 10 && y == 10) && !(x == 12 && y == kSquareBottom)) SetSectionCell(level, x, y, 's');
    SetSectionCell(level, kSquareEntryX, kNorthStreetY + 1, 's');
    SetSectionCell(level, kTownPostX, kTownPostY, 'x');
    SetSectionCell(level, kSquarePostX, kSquarePostY, 'y');
    SetSectionCell(level, kStallSignX, kStallSignY, 'k');
    hedgeEastGrass(level);
    level += postObjects("base_townpost", 43, 44);
    for (int id : {45, 46})
        level += "object " + std::to_string(id) + " base_squarepost a=" + kSignpostMarker +
                 " text-a=\"The square, and the way to the inn: south across the square, then down the path. Tobin the "
                 "trader's counter comes first, then the Sleeping Ox, Hale's inn, then Wenna's.\"\n";
    level += "object 22 base_scribesign a=" + std::to_string(int(SAutomapMarker::kScribe)) +
             " text-a=\"Orla the scribe: spellbooks, scrolls and herbs. Her counter is on the stall's west side, up "
             "the sand from the street.\"\n";
}

}  // namespace

void AddSignpostScripts(SScriptTable& scripts) {
    AddWorldScript(
        scripts, "base_crossroadspost",
        signpostScript(
            {
                {"east", "East: Eastbrook",
                 "East along the road to the signpost where a lane turns south: the lane leads into Eastbrook."},
                {"south", "South: the south road",
                 "South: the south road, through the fields into the southern woods."},
                {"north", "North: the north road", "North: the north road, into the northern woods."},
                {"west", "West: the west road", "West: the west road, into the western woods."},
                {"cellar", "The cellar",
                 "The cellar's house stands on the east side of the road, just south of this post: its stairs lie in "
                 "a nook between its walls, open to the south."},
            })
            .c_str());
    AddWorldScript(
        scripts, "base_eastforkpost",
        signpostScript({
                           {"town", "South: Eastbrook",
                            "South down the lane: Eastbrook. The lane becomes the town's west street, which the north "
                            "street crosses at the next signpost."},
                           {"inn", "South: the inn in Eastbrook",
                            "South down the lane into Eastbrook. At the town's signpost, where the north street "
                            "crosses, turn east: a few steps on, at the next signpost, the square opens on your right, "
                            "and the path south of it runs past the counters to the Sleeping Ox, Hale's inn."},
                           {"crossroads", "West: the crossroads",
                            "West along the road: the crossroads, with the cellar's house beside them."},
                       })
            .c_str());
    AddWorldScript(
        scripts, "base_townpost",
        signpostScript(
            {
                {"north", "The north street",
                 "The north street runs east and west past this post: the rain bell at its west end, then the guard "
                 "post, Ilse's place on its north side halfway along (from six in the morning until ten at night), and "
                 "Orla the scribe's stall at its east end."},
                {"inn", "The inn: east, then south",
                 "The Sleeping Ox, Hale's inn: east along the north street; a few steps on, at the next signpost, the "
                 "square opens on your right. Cross it southwards: the path south of it runs past the counters, "
                 "Tobin's first, then the inn's, then Wenna's."},
                {"south", "South: the south street",
                 "South down the west street: the south street and the locked house."},
                {"road", "North: the east road", "North up the lane: the east road, and west along it the crossroads."},
            })
            .c_str());
}

void AddLandmarks(std::vector<SSampleMap>& maps) {
    for (SSampleMap& map : maps) {
        if (map.name == kMiddle) placeCrossroads(map.level);
        if (map.name == kEastRoad) placeEastFork(map.level);
        if (map.name == kVillageTown) placeTown(map.level);
    }
}
