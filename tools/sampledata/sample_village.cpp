#include "tools/sampledata/sample_village.h"

#include <memory>
#include <string>
#include <vector>

#include "data/items/loot_rule.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_base_type.h"
#include "data/monsters/monster_table.h"
#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/sample_person_looks.h"
#include "tools/sampledata/sample_village_folk.h"
#include "tools/sampledata/sample_village_quest.h"
#include "tools/sampledata/section_cells.h"

namespace {

constexpr int kSide = 21;

// The village's cells: a street along row 6 and down column 6 to a second street along row 14;
// the house with the locked door at the west end of that street, the guard post on the first and
// the rain bell's post at its west end.
const char* const kLegend = R"(cell n floor=base_grass centre=base_door centre-id=40 centre-extra=4 upper=base_doorleaf
cell o floor=base_grass centre=base_brick
cell p floor=base_sand centre=base_position centre-id=42 centre-extra=3
cell q floor=base_grass centre=base_brick wall-s=base_sign wall-s-id=41
cell r floor=base_stone
cell i floor=base_grass centre=base_brick wall-s=base_sign wall-s-id=21)";

// The door is locked (level 2) and trapped (level 1); the sign's script takes the player to jail.
// The guard post and the bell carry their automap markers (tools/sampledata/automap_markers.h).
// Ilse, who lost her locket, stands on the north side of the north street, between the bell and the scribe.
const char* const kObjects = R"(object 40 base_eastbrookdoor state=0x480 flags=3
object 41 base_guardpost a=2 text-a="The guard post of Eastbrook. Use it to turn yourself in." text-b=base_turnin
object 42 base_s0303_jailexit
object 21 base_rainbell a=3 text-a="The rain bell of Eastbrook. The farmers ring it when the wells run low." text-b=base_rainbell
container 40 3 17 loot=base_money_100
container 41 255 0
creature base_townsman 3 6
creature base_townsman 15 6
creature base_townsman 6 11
creature base_townsman 2 14
creature base_pedlar 14 6 container=41
creature base_widow 12 5
)";

const char* const kJail = R"(
fog 0x0841
view 100
floor base_stone
ceiling base_ceiling
cell # centre=base_brick shadow-floor=base_brick shadow-centre=base_brick
cell . floor=base_stone
cell P floor=base_stone centre=base_position centre-id=1 centre-extra=1
cells 15 15
#####
#...#
#.P.#
#...#
#####
end
object 1 base_s0303_jailentry
container 1 16 16 loot=base_bread,base_water
)";

constexpr int kBellX = 3, kBellY = 4;
constexpr int kIlseX = 12, kIlseY = 5;

// What the village puts in a cell; 0 keeps the town's own.
char villageCell(int x, int y) {
    const bool house = x >= 1 && x <= 5 && y >= 15 && y <= 19;
    if (house) {
        if (x == 3 && y == 15) return 'n';
        if (x == 1 || x == 5 || y == 15 || y == 19) return 'o';
        return 'r';
    }
    if (x == 8 && y == 5) return 'q';
    if (x == 8 && y == 7) return 'p';
    // Nothing grows where Ilse stands.
    if (x == kIlseX && y == kIlseY) return '.';
    if (x == kBellX && y == kBellY) return 'i';
    // Nothing grows where the player stands to ring it.
    if (x == kBellX && y == kBellY + 1) return '.';
    if ((y == 6 && x >= 1 && x <= 19) || (x == 6 && y >= 1 && y <= 14) || (y == 14 && x >= 1 && x <= 6)) return '=';
    return 0;
}

void editTown(std::string& level) {
    AddSectionLegend(level, kLegend);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (const char c = villageCell(x, y)) SetSectionCell(level, x, y, c);
    level += kObjects;
}

// A villager in a long coat and a hat, seen from behind (view 0), from the side (1) or from the
// front (2), standing (pose 0) or in either step (1, 2). Drawn on 40 x 72 and enlarged to 180 rows,
// at which a creature's picture stands as tall as the player in the 3-D view.
SArtCanvas townsman(int view, int pose) {
    SArtCanvas canvas(40, 72);
    const uint16_t skin = ArtColour(230, 185, 150), coat = TownsmanCoatColour(), hat = ArtColour(90, 60, 30);
    const uint16_t hair = ArtColour(110, 70, 40), legs = ArtColour(70, 60, 50), eye = ArtColour(20, 20, 20);
    canvas.Fill(12, 2, 16, 6, hat);
    canvas.Fill(8, 8, 24, 3, hat);
    canvas.Disc(20, 16, 7, view == 0 ? hair : skin);
    if (view == 2) canvas.Fill(16, 14, 2, 2, eye), canvas.Fill(22, 14, 2, 2, eye);
    if (view == 1) canvas.Fill(26, 16, 3, 2, skin), canvas.Fill(23, 14, 2, 2, eye);
    canvas.Fill(11, 24, 18, 28, coat);
    const int swing = pose == 0 ? 0 : pose == 1 ? 6 : -6;
    if (view == 1) {
        canvas.Line(20, 27, 20 + swing, 46, 4, coat);
        canvas.Disc(20 + swing, 47, 2.5, skin);
        canvas.Line(18, 52, 18 - swing, 71, 5, legs), canvas.Line(22, 52, 22 + swing, 71, 5, legs);
    } else {
        canvas.Line(11, 27, 6, 46, 4, coat), canvas.Line(29, 27, 34, 46, 4, coat);
        canvas.Disc(6, 47, 2.5, skin), canvas.Disc(34, 47, 2.5, skin);
        const int spread = pose == 0 ? 0 : 4;
        canvas.Line(16, 52, 16 - spread, 71, 5, legs), canvas.Line(24, 52, 24 + spread, 71, 5, legs);
    }
    return canvas.Enlarged(5, 2);
}

// Ilse, the widow: a dark shawl over her head and shoulders and a long plum dress to her feet,
// seen and stepping as the townsman is, so that the player tells her from the men in the street.
SArtCanvas widow(int view, int pose) {
    SArtCanvas canvas(40, 72);
    const uint16_t skin = kIlseLook.skin, shawl = kIlseLook.headCloth, dress = kIlseLook.clothes;
    const uint16_t shoes = ArtColour(50, 40, 35), eye = ArtColour(20, 20, 20);
    const int swing = pose == 0 ? 0 : pose == 1 ? 4 : -4;
    // The dress flares from the waist down to the ankles.
    const double hem = view == 1 ? 11 : 15;
    canvas.Fill(13, 26, 14, 12, dress);
    canvas.Triangle(13, 34, 20 - hem, 66, 20 + hem, 66, dress);
    canvas.Triangle(27, 34, 20 - hem, 66, 20 + hem, 66, dress);
    canvas.Triangle(13, 34, 27, 34, 20, 66, dress);
    if (view == 1) {
        canvas.Line(18, 64, 18 - swing, 71, 4, shoes), canvas.Line(22, 64, 22 + swing, 71, 4, shoes);
    } else {
        const int spread = pose == 0 ? 0 : 2;
        canvas.Fill(14 - spread, 66, 5, 5, shoes), canvas.Fill(21 + spread, 66, 5, 5, shoes);
    }
    // The shawl falls over the shoulders and the arms.
    canvas.Triangle(20, 12, 8, 36, 32, 36, shawl);
    if (view == 1) {
        canvas.Line(20, 28, 20 + swing, 44, 4, shawl);
        canvas.Disc(20 + swing, 45, 2.5, skin);
    } else {
        canvas.Line(12, 28, 9, 44, 4, shawl), canvas.Line(28, 28, 31, 44, 4, shawl);
        canvas.Disc(9, 45, 2.5, skin), canvas.Disc(31, 45, 2.5, skin);
    }
    canvas.Disc(20, 15, 8.5, shawl);
    if (view == 2) {
        canvas.Disc(20, 17, 5.5, skin);
        canvas.Fill(17, 15, 2, 2, eye), canvas.Fill(22, 15, 2, 2, eye);
    }
    if (view == 1) canvas.Disc(24, 17, 4.5, skin), canvas.Fill(25, 15, 2, 2, eye);
    return canvas.Enlarged(5, 2);
}

constexpr const char* kViews[3] = {"back", "side", "front"};

// A figure's pictures by view and pose, then the front again, which the persons show at first.
std::vector<std::string> figurePictureNames(const char* figure) {
    std::vector<std::string> list;
    for (int view = 0; view < 3; ++view)
        for (int pose = 0; pose < 3; ++pose)
            list.push_back(std::string("bres_") + figure + "-" + kViews[view] + std::to_string(pose));
    list.push_back(list[size_t(2 * 3)]);
    return list;
}

// They live as long as the program: the package writer and the monster table keep pointers to them.
const std::vector<std::string>& townsmanPictureNames() {
    static const std::vector<std::string> names = figurePictureNames("townsman");
    return names;
}
const std::vector<std::string>& widowPictureNames() {
    static const std::vector<std::string> names = figurePictureNames("widow");
    return names;
}

// The kind of people a figure's pictures draw.
std::unique_ptr<SMonsterBaseType> peopleOf(const char* name, const std::vector<std::string>& pictures) {
    auto people = std::make_unique<SMonsterBaseType>();
    people->m_name.Set(name);
    people->m_kind = SMonsterBaseType::kKindPeople;
    for (const std::string& picture : pictures) people->m_pictureNames.Append(picture.c_str());
    return people;
}

}  // namespace

uint16_t TownsmanCoatColour() { return ArtColour(60, 90, 150); }

const char* const kRainBellScript = R"(if ( evtuse ( ) ) {
    if ( answer ( ) == 0 ) questionyesno ( "Ring the rain bell?" ) ;
    else if ( answer ( ) == 1 ) {
        setweathercloud ( "" , 90 ) ;
        setweatherrain ( 80 ) ;
        message ( "The bell booms over the roofs. Clouds gather, and the rain comes down." ) ;
    }
})";

void AddVillagePictures(SSamplePackage& resources) {
    for (int view = 0; view < 3; ++view) {
        for (int pose = 0; pose < 3; ++pose) {
            const size_t picture = size_t(view * 3 + pose);
            resources.pictures.push_back({townsmanPictureNames()[picture].c_str(), townsman(view, pose).Record()});
            resources.pictures.push_back({widowPictureNames()[picture].c_str(), widow(view, pose).Record()});
        }
    }
}

void AddVillageMonsters(SMonsterTable& monsters) {
    // Standing and both steps seen from behind, from the side and from the front, then the front.
    std::unique_ptr<SMonsterBaseType> folk = peopleOf("base_townsfolk", townsmanPictureNames());
    std::unique_ptr<SMonsterBaseType> widows = peopleOf("base_widows", widowPictureNames());
    struct SVillager {
        SMonsterBaseType& kind;
        const char* name;
        const char* display;
        uint8_t stealDifficulty;
        const char* talk;  // the person it talks as
        const char* goods[3];
    };
    const SVillager villagers[] = {
        {*folk, "base_townsman", "Townsman", 30, kVillagerTalk, {}},
        {*folk, "base_pedlar", "Pedlar", 5, kPedlarTalk, {"base_bread", "base_water", "base_ring_copper"}},
        {*widows, "base_widow", "Ilse", 30, kLocketOwner, {}},
    };
    for (const SVillager& villager : villagers) {
        auto monster = std::make_unique<SMonster>();
        monster->m_name.Set(villager.name);
        monster->InitFromType(villager.kind);
        monster->m_displayName.Assign(villager.display);
        monster->m_copied[1] = villager.stealDifficulty;
        monster->m_talkText.Assign(villager.talk);
        monster->m_stats = {1, 2, 1, 10, 10, 5, 5, 5, 2, 0};
        // What a person carries in its container: the pedlar's goods.
        for (const char* goods : villager.goods) {
            if (goods == nullptr) continue;
            auto rule = std::make_unique<SLootRule>();
            rule->m_itemType.Assign(goods);
            monster->m_loot.m_rules.Add(rule.release(), ListOrder::Appended);
        }
        monsters.Add(std::move(monster));
    }
    // Ilse keeps her place, so that the player finds her where she says she stands.
    widows->m_copied[0] |= SMonsterBaseType::kStandsStill;
    monsters.Add(std::move(folk));
    monsters.Add(std::move(widows));
}

void AddVillage(std::vector<SSampleMap>& maps) {
    for (SSampleMap& map : maps)
        if (map.name == kVillageTown) editTown(map.level);
    maps.push_back({std::string(kVillageTown) + "_jail", "The jail of Eastbrook", kJail});
}
