#include "tools/sampledata/sample_merchant_places.h"

#include <string>

#include "data/map_objects/map_object_type_table.h"
#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_person_looks.h"
#include "tools/sampledata/section_cells.h"

namespace {

constexpr const char* kTown = "base_s0303";
constexpr int kPathX = 12;
constexpr int kCounterX = 13;

// Letters 'a' to 'e' and 'j' of the town's legend: the path and the three counters, the buildings
// behind them, and the inn's sign on the wall north of its counter.
const char* const kLegend = R"(cell a floor=base_sand
cell b floor=base_sand centre=base_brick wall-w=base_counter-tobin wall-w-id=11
cell c floor=base_sand centre=base_brick wall-w=base_counter-hale wall-w-id=12
cell d floor=base_sand centre=base_brick wall-w=base_counter-wenna wall-w-id=13
cell e floor=base_grass centre=base_brick
cell j floor=base_grass centre=base_brick wall-w=base_innsign wall-w-id=14)";

// Tobin and the card player keep their stock in a container that lies nowhere on the map. The inn's
// sign carries the inn's automap marker (tools/sampledata/automap_markers.h).
const char* const kObjects = R"(object 11 base_counter-tobin text-a=base_tobin container=1
object 14 base_innsign a=1 text-a="The Sleeping Ox, Hale's inn: a bed for the night. Open from six in the morning until ten at night; Hale's counter is the next one south, on your right."
object 12 base_counter-hale text-a=base_hale
object 13 base_counter-wenna text-a=base_cardplayer container=2
container 1 255 0
container 2 255 0
)";

// The counter's type by the person behind it. Each trader of the town stands behind the counter as
// a whole figure, in the clothes and the hair of their own, so that the player tells them apart from
// the street; any other person behind a counter is a stranger in a plain coat.
struct STraderLook {
    uint16_t clothes, hair, apron;  // no apron: 0
    bool hat, longHair;
};

struct SCounterLook {
    const char* type;
    const char* picture;
    STraderLook look;
};

const SCounterLook kCounterLooks[] = {
    {kSampleCounterType, "bres_counter", {ArtColour(110, 100, 90), ArtColour(60, 50, 40), 0, false, false}},
    // Tobin, the potion seller: a green coat and a brewer's leather apron.
    {"base_counter-tobin",
     "bres_counter-tobin",
     {ArtColour(50, 120, 60), ArtColour(150, 90, 40), ArtColour(120, 80, 50), false, false}},
    // Hale, the innkeeper: a brown jerkin, a white apron and a bald pate under a cap.
    {"base_counter-hale",
     "bres_counter-hale",
     {ArtColour(120, 70, 40), ArtColour(90, 60, 40), ArtColour(235, 230, 215), true, false}},
    // Wenna, the card player, as her face in the conversation shows her.
    {"base_counter-wenna", "bres_counter-wenna", {kWennaLook.clothes, kWennaLook.hair, 0, false, kWennaLook.longHair}},
    // Orla, the scribe: an ink-blue robe and grey hair.
    {"base_counter-orla", "bres_counter-orla", {ArtColour(50, 60, 130), ArtColour(170, 170, 175), 0, true, false}},
};

// A trader seen across the counter, on the wall's face: the dark room behind, the person from the
// head to the waist with both hands on the counter, and the counter's boards across the lower part.
SArtCanvas traderAtCounter(const STraderLook& look) {
    constexpr int kSide = 64;
    SArtCanvas art(kSide, kSide, ArtColour(44, 34, 28));
    const uint16_t skin = ArtColour(225, 180, 145), eye = ArtColour(20, 20, 20);
    const uint16_t wood = ArtColour(140, 96, 56), woodTop = ArtColour(176, 128, 80), woodDark = ArtColour(96, 64, 38);
    // A shelf of jars behind, so that the room reads as a shop.
    art.Fill(4, 14, 56, 2, woodDark);
    for (int x = 6; x < 58; x += 8) art.Fill(x, 8, 5, 6, ArtShade(look.clothes, 70));
    // The body: shoulders, the chest down behind the counter, the neck and the head.
    art.Fill(18, 30, 28, 18, look.clothes);
    art.Disc(20, 32, 4, look.clothes);
    art.Disc(44, 32, 4, look.clothes);
    if (look.apron != 0) art.Fill(23, 36, 18, 12, look.apron);
    art.Fill(29, 25, 6, 6, skin);
    if (look.longHair) art.Fill(22, 16, 20, 18, look.hair);
    art.Disc(32, 19, 8, skin);
    art.Disc(32, 14, 7, look.hair);
    art.Fill(24, 15, 16, 3, skin);
    if (look.hat) art.Fill(24, 9, 16, 5, ArtShade(look.clothes, 60));
    art.Fill(28, 19, 2, 2, eye);
    art.Fill(35, 19, 2, 2, eye);
    // The arms come down to the hands resting on the counter.
    art.Line(17, 33, 14, 46, 5, look.clothes);
    art.Line(47, 33, 50, 46, 5, look.clothes);
    art.Disc(14, 47, 3, skin);
    art.Disc(50, 47, 3, skin);
    // The counter.
    art.Fill(0, 48, kSide, kSide - 48, wood);
    art.Fill(0, 48, kSide, 3, woodTop);
    for (int x = 0; x < kSide; x += 16) art.Fill(x, 51, 1, kSide - 51, woodDark);
    return art;
}

struct SCounter {
    int y;
    char cell;
};
constexpr int kInnY = 15;
constexpr SCounter kCounters[] = {{13, 'b'}, {kInnY, 'c'}, {17, 'd'}};

void place(std::string& level) {
    AddSectionLegend(level, kLegend);
    // The path leaves the east road south of the crossing and runs down past the counters.
    for (int y = 11; y <= 19; ++y) SetSectionCell(level, kPathX, y, 'a');
    for (int y = 12; y <= 18; ++y)
        for (int x = kCounterX; x <= 16; ++x) SetSectionCell(level, x, y, 'e');
    for (const SCounter& counter : kCounters) SetSectionCell(level, kCounterX, counter.y, counter.cell);
    SetSectionCell(level, kCounterX, kInnY - 1, 'j');
    level += kObjects;
}

}  // namespace

void AddSampleCounterType(SMapObjectTypeTable& types, SSamplePackage& world) {
    for (const SCounterLook& look : kCounterLooks) {
        std::unique_ptr<SMapObjectType> type = types.CreateType(12);
        type->m_name.Set(look.type);
        type->m_pictureNames.Append(look.picture);
        // Across the middle of the wall, against it.
        type->m_placeA = 16;
        type->m_placeB = 0;
        types.Add(std::move(type));
        world.pictures.push_back({look.picture, traderAtCounter(look.look).Record()});
    }
}

void PlaceSampleMerchants(std::vector<SSampleMap>& maps) {
    for (SSampleMap& map : maps)
        if (map.name == kTown) place(map.level);
}
