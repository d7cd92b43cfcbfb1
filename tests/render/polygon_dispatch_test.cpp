#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/polygon_fillers.h"
#include "render_fixture.h"
#include "support/picture_entry.h"

namespace polygon_dispatch_test {

namespace {

// Recording fillers: each call notes which filler ran, the widths of the textures it was given (the
// test's pictures have widths that tell them apart) and the blend or flat colour.
enum SFiller {
    kFlat,
    kSky,
    kBillboard,
    kWall,
    kSideFace,
    kWallOverlay,
    kObjectFace,
    kKeyedQuad,
    kKeyedObjectQuad,
    kFloor1NorthSouth,
    kFloor1Free,
    kComposedFloor,  // then the other two families
};
constexpr int ComposedFloor(int family) { return kComposedFloor + family; }

struct SCall {
    int filler = 0;
    std::vector<int> widths;
    uint32_t blend = 0;
    bool operator==(const SCall&) const = default;
};

std::vector<SCall> g_calls;

void Note(SCall& call, const SRenderTexture& texture) { call.widths.push_back(texture.m_width); }
void Note(SCall& call, uint32_t blend) { call.blend = blend; }
void Note(SCall& call, uint16_t colour) { call.blend = colour; }

template <int kId, class... Arguments>
void Record(const SRasterTarget&, const SFillPolygon&, Arguments... arguments) {
    SCall call{kId, {}, 0};
    (Note(call, arguments), ...);
    g_calls.push_back(call);
}

// The first decoded colour of every texture a filler is handed; 0 for one without them.
std::vector<uint16_t> g_decodedColours;

template <class... More>
void NoteDecoded(const SRasterTarget&, const SFillPolygon&, const SRenderTexture& first, More... more, uint32_t) {
    for (const SRenderTexture* texture : {&first, &more...})
        g_decodedColours.push_back(texture->m_colours ? texture->m_colours[0] : 0);
}

// Whether each filler call was handed a keyed upright quad's entries.
std::vector<bool> g_uprightEntries;

void NoteUprightEntries(const SRasterTarget&, const SFillPolygon&, const SRenderTexture& texture, uint32_t) {
    g_uprightEntries.push_back(texture.m_uprightEntries != nullptr);
}

using T = const SRenderTexture&;
const SPolygonFillers kRecording = {
    .flat = Record<kFlat, uint16_t>,
    .sky = Record<kSky, T, uint32_t>,
    .billboard = Record<kBillboard, T, uint32_t>,
    .wall = Record<kWall, T, uint32_t>,
    .sideFace = Record<kSideFace, T, uint32_t>,
    .wallOverlay = Record<kWallOverlay, T, T, uint32_t>,
    .objectFace = Record<kObjectFace, T, uint32_t>,
    .keyedQuad = Record<kKeyedQuad, T, uint32_t>,
    .keyedObjectQuad = Record<kKeyedObjectQuad, T, uint32_t>,
    .floor1NorthSouth = Record<kFloor1NorthSouth, T, uint32_t>,
    .floor1Free = Record<kFloor1Free, T, uint32_t>,
    .composedFloor = {Record<ComposedFloor(0), T, uint32_t>, Record<ComposedFloor(1), T, uint32_t>,
                      Record<ComposedFloor(2), T, uint32_t>},
};

constexpr uint16_t kFog = 0x4208;   // dark grey
constexpr uint16_t kRose = 0xF811;  // palette slot 1's one colour
constexpr uint32_t kFogSpread = 0x02004008;

class DispatchTest : public RenderTest {
protected:
    // Picture slot i (1 to 8) is 10 + i texels wide; slot 9 is a sky panorama narrower than a turn
    // and slot 10 a whole one; slots 11 to 13 are floor pictures (256 wide) and 14 and 15 masks.
    void SetUp() override {
        pictures.push_back(nullptr);
        for (int slot = 1; slot <= 8; ++slot) pictures.push_back(SolidPicture(10 + slot, 2, uint16_t(slot)));
        pictures.push_back(SolidPicture(380, 110, 0x1234));
        pictures.push_back(SolidPicture(760, 110, 0x1234));
        for (int slot = 11; slot <= 13; ++slot) pictures.push_back(SolidPicture(256, 2, uint16_t(slot)));
        for (int slot = 14; slot <= 15; ++slot) pictures.push_back(SolidPicture(16, 128, uint16_t(slot)));
        view.m_pictures = {pictures.data(), uint32_t(pictures.size())};
        view.m_fogColour = kFog;
        view.m_markerA = 7;
        view.m_markerB = 8;
        useView(120, 80);
        faceTo(0);
    }

    // A frame at the heading, so that the camera has its facing; then an empty polygon list.
    void faceTo(int32_t degrees) {
        standAt(10 << 16, 10 << 16, degrees * kDegree);
        render->m_frame.polygonCount = render->m_frame.vertexCount = 0;
        render->m_frame.uvCount = render->m_frame.shadeCount = 0;
        g_calls.clear();
    }

    // A visible polygon of the given corners (28.4) with pictures 1 to 3 in slots 1 to 3 and masks
    // in slots 4 and 5.
    SRenderPolygon& add(SPolygonType type, std::vector<SRenderVertex> corners = {}) {
        if (corners.empty()) corners = {{160, 160, 2000}, {800, 160, 2000}, {800, 640, 2000}, {160, 640, 2000}};
        for (size_t i = 0; i < corners.size(); ++i) render->m_clip.screenPolygon[i] = corners[i];
        SRenderPolygon* polygon = render->AddPolygon(int(corners.size()), type, 256, SSortClass::Floor);
        EXPECT_NE(polygon, nullptr);
        polygon->m_flags = SRenderPolygon::kVisible;
        polygon->m_pictures[0] = 1, polygon->m_pictures[1] = 2, polygon->m_pictures[2] = 3;
        polygon->m_masks[0] = 4, polygon->m_masks[1] = 5;
        return *polygon;
    }

    // A floor of the type with the floor pictures and masks.
    void addFloor(SPolygonType type) {
        SRenderPolygon& polygon = add(type);
        polygon.m_pictures[0] = 11, polygon.m_pictures[1] = 12, polygon.m_pictures[2] = 13;
        polygon.m_masks[0] = 14, polygon.m_masks[1] = 15;
    }

    std::vector<SCall> draw() {
        g_calls.clear();
        render->RasterizePolygons(kRecording);
        return g_calls;
    }

    std::vector<std::unique_ptr<SPictureEntry>> pictures;
    std::vector<std::unique_ptr<SPaletteEntry>> palettes;
};

// Type 1 facing north-south or at a free angle, and type 6 always, go to their type-1 filler; every
// other floor is composed into a plane of A's size and drawn by the composed filler of the facing.
TEST_F(DispatchTest, floorsPickTheFillerOfTheFacing) {
    struct Facing {
        int32_t heading;
        int family;
    };
    for (Facing facing : {Facing{0, 0}, Facing{180, 0}, Facing{90, 1}, Facing{270, 1}, Facing{45, 2}}) {
        faceTo(facing.heading);
        for (int type = 1; type <= 5; ++type) addFloor(SPolygonType(type));
        addFloor(SPolygonType::FloorFreeAngle);
        const int type1 = facing.family == 0   ? kFloor1NorthSouth
                          : facing.family == 2 ? kFloor1Free
                                               : ComposedFloor(facing.family);
        std::vector<SCall> expected = {{type1, {256}, kFogSpread}};
        for (int type = 2; type <= 5; ++type) expected.push_back({ComposedFloor(facing.family), {256}, kFogSpread});
        expected.push_back({kFloor1Free, {256}, kFogSpread});
        EXPECT_EQ(draw(), expected) << "heading " << facing.heading;
    }
}

TEST_F(DispatchTest, eachTypeGoesToItsFiller) {
    struct Row {
        const char* name;
        SPolygonType type;
        std::vector<SRenderVertex> corners;
        SCall call;
    };
    const std::vector<SRenderVertex> slanted = {{160, 160, 2000}, {800, 320, 2000}, {800, 480, 2000}, {160, 640, 2000}};
    const std::vector<SRenderVertex> levelFromSecond = {
        {160, 640, 2000}, {160, 160, 2000}, {800, 160, 2000}, {800, 640, 2000}};
    const std::vector<SRenderVertex> triangle = {{160, 160, 2000}, {800, 160, 2000}, {800, 640, 2000}};
    const Row rows[] = {
        {"the fog fill", SPolygonType::FogFill, {}, {kFlat, {}, kFog}},
        {"a wall", SPolygonType::Wall, {}, {kWall, {11}, kFogSpread}},
        {"a pit side face", SPolygonType::PitSide, {}, {kSideFace, {11}, kFogSpread}},
        {"a wall with an overlay", SPolygonType::WallOverlay, {}, {kWallOverlay, {11, 12}, kFogSpread}},
        {"an object face", SPolygonType::ObjectFace, {}, {kObjectFace, {11}, kFogSpread}},
        {"a billboard", SPolygonType::Billboard, {}, {kBillboard, {11}, kFogSpread}},
        {"a level type-14 quad", SPolygonType::KeyedObjectQuad, {}, {kBillboard, {11}, kFogSpread}},
        {"a level type-14 quad listed from its bottom left",
         SPolygonType::KeyedObjectQuad,
         levelFromSecond,
         {kBillboard, {11}, kFogSpread}},
        {"a slanted type-14 quad", SPolygonType::KeyedObjectQuad, slanted, {kKeyedObjectQuad, {11}, kFogSpread}},
        {"a type-14 triangle", SPolygonType::KeyedObjectQuad, triangle, {kKeyedObjectQuad, {11}, kFogSpread}},
        {"a level type-13 quad", SPolygonType::KeyedQuad, {}, {kBillboard, {11}, kFogSpread}},
        {"a slanted type-13 quad", SPolygonType::KeyedQuad, slanted, {kKeyedQuad, {11}, kFogSpread}},
    };
    for (const Row& row : rows) {
        faceTo(0);
        add(row.type, row.corners);
        EXPECT_EQ(draw(), std::vector<SCall>{row.call}) << row.name;
    }
}

// Flag bit 0 blends toward the flash colour; bits 2 and 3 on a billboard show marker A or B in its
// own colours instead of the polygon's picture.
TEST_F(DispatchTest, flagsPickTheFlashColourAndTheMarkers) {
    struct Row {
        const char* name;
        uint8_t flags;
        uint16_t palette;  // of picture 1; markers ignore it
        SCall call;
    };
    const Row rows[] = {
        {"flash", SRenderPolygon::kFlash, 0, {kBillboard, {11}, SRender::kFlashColour}},
        {"marker A", SRenderPolygon::kMarkerA, 0, {kBillboard, {17}, kFogSpread}},
        {"marker B", SRenderPolygon::kMarkerB, 0, {kBillboard, {18}, kFogSpread}},
        {"marker A with a palette slot that does not exist",
         SRenderPolygon::kMarkerA,
         40,
         {kBillboard, {17}, kFogSpread}},
        {"marker B flashing",
         SRenderPolygon::kMarkerB | SRenderPolygon::kFlash,
         0,
         {kBillboard, {18}, SRender::kFlashColour}},
    };
    for (const Row& row : rows) {
        faceTo(0);
        SRenderPolygon& polygon = add(SPolygonType::Billboard);
        polygon.m_flags |= row.flags;
        polygon.m_palettes[0] = row.palette;
        EXPECT_EQ(draw(), std::vector<SCall>{row.call}) << row.name;
    }
}

// Every textured polygon is handed its pictures' decoded colours, as its palette shows them when it
// names one and in their own colours otherwise; so is a flagged billboard's marker.
TEST_F(DispatchTest, everyTexturedPolygonReadsDecodedColoursWithItsPalette) {
    palettes.push_back(nullptr);
    palettes.push_back(MakePaletteEntry({kRose}));
    view.m_palettes = {palettes.data(), uint32_t(palettes.size())};
    struct Row {
        const char* name;
        SPolygonType type;
        uint8_t flags;
        std::vector<uint16_t> colours;  // the first decoded colour of each texture handed
    };
    const Row rows[] = {
        {"a wall", SPolygonType::Wall, 0, {kRose}},
        {"a pit side face", SPolygonType::PitSide, 0, {kRose}},
        {"a wall with an overlay", SPolygonType::WallOverlay, 0, {kRose, kRose}},
        {"an object face", SPolygonType::ObjectFace, 0, {kRose}},
        {"a billboard", SPolygonType::Billboard, 0, {kRose}},
        {"marker A, in its own colours", SPolygonType::Billboard, SRenderPolygon::kMarkerA, {7}},
        {"a type-13 quad", SPolygonType::KeyedQuad, 0, {kRose}},
        {"a type-14 quad", SPolygonType::KeyedObjectQuad, 0, {kRose}},
        {"a floor at a free angle", SPolygonType::FloorFreeAngle, 0, {kRose}},
        {"a floor of type 1", SPolygonType::Floor, 0, {kRose}},
    };
    for (const Row& row : rows) {
        faceTo(0);
        SRenderPolygon& polygon = add(row.type);
        polygon.m_flags |= row.flags;
        polygon.m_palettes[0] = polygon.m_palettes[1] = 1;
        g_decodedColours.clear();
        SPolygonFillers fillers = kRecording;
        fillers.wall = fillers.sideFace = fillers.objectFace = fillers.billboard = fillers.keyedQuad =
            fillers.keyedObjectQuad = NoteDecoded<>;
        fillers.floor1NorthSouth = fillers.floor1Free = NoteDecoded<>;
        fillers.wallOverlay = NoteDecoded<const SRenderTexture&>;
        render->RasterizePolygons(fillers);
        EXPECT_EQ(g_decodedColours, row.colours) << row.name;
    }
}

// Keyed quads seen at an angle read their pictures down the columns, from the entries made for
// them, with or without a palette; nothing else is handed such entries (a keyed quad facing the
// viewer is drawn as a billboard), and a picture's copy that nothing else reads holds none.
TEST_F(DispatchTest, onlyKeyedQuadsAtAnAngleAreHandedUprightEntries) {
    palettes.push_back(nullptr);
    palettes.push_back(MakePaletteEntry({kRose}));
    view.m_palettes = {palettes.data(), uint32_t(palettes.size())};
    const std::vector<SRenderVertex> facing = {{160, 160, 2000}, {800, 160, 2000}, {800, 640, 2000}, {160, 640, 2000}};
    const std::vector<SRenderVertex> angled = {{160, 160, 2000}, {800, 240, 3000}, {800, 560, 3000}, {160, 640, 2000}};
    struct Row {
        const char* name;
        SPolygonType type;
        const std::vector<SRenderVertex>& corners;
        uint16_t palette;
        bool entries;
    };
    const Row rows[] = {
        {"a wall", SPolygonType::Wall, angled, 0, false},
        {"a billboard", SPolygonType::Billboard, facing, 0, false},
        {"a type-13 quad facing the viewer", SPolygonType::KeyedQuad, facing, 0, false},
        {"a type-14 quad facing the viewer", SPolygonType::KeyedObjectQuad, facing, 1, false},
        {"a type-13 quad at an angle", SPolygonType::KeyedQuad, angled, 0, true},
        {"a type-14 quad at an angle", SPolygonType::KeyedObjectQuad, angled, 0, true},
        {"a type-14 quad at an angle, with a palette", SPolygonType::KeyedObjectQuad, angled, 1, true},
    };
    for (const Row& row : rows) {
        faceTo(0);
        pictures[1]->ReleaseDecoded();
        SRenderPolygon& polygon = add(row.type, row.corners);
        polygon.m_palettes[0] = row.palette;
        g_uprightEntries.clear();
        SPolygonFillers fillers = kRecording;
        fillers.wall = fillers.billboard = fillers.keyedQuad = fillers.keyedObjectQuad = NoteUprightEntries;
        render->RasterizePolygons(fillers);
        EXPECT_EQ(g_uprightEntries, std::vector<bool>{row.entries}) << row.name;
        // In its own colours the picture's copy is the one 2-D drawing keeps too.
        EXPECT_EQ(pictures[1]->decoded.UprightEntries().empty(), !row.entries || row.palette != 0) << row.name;
    }
}

// What the view's lookups refuse is not drawn; the sky falls back to the fog colour instead.
TEST_F(DispatchTest, aRefusedPictureDrawsNothingAndARefusedSkyTheFog) {
    struct Row {
        const char* name;
        SPolygonType type;
        int field;  // 0 picture 1, 1 picture 2, 2 palette 1, 3 mask 1
        uint16_t value;
        std::vector<SCall> calls;
    };
    const Row rows[] = {
        {"no picture", SPolygonType::Wall, 0, 0, {}},
        {"a picture slot past the table", SPolygonType::Floor, 0, 500, {}},
        {"a palette slot past the table", SPolygonType::Billboard, 2, 40, {}},
        {"no overlay", SPolygonType::WallOverlay, 1, 0, {}},
        {"no mask", SPolygonType::FloorMasked, 3, 0, {}},
        {"a masked floor whose pictures the composer refuses (not 256 wide)", SPolygonType::FloorMasked, 0, 1, {}},
        {"no sky picture", SPolygonType::Sky, 0, 0, {{kFlat, {}, kFog}}},
        {"a sky narrower than the panorama", SPolygonType::Sky, 0, 9, {{kFlat, {}, kFog}}},
        {"a whole sky panorama", SPolygonType::Sky, 0, 10, {{kSky, {760}, kFogSpread}}},
        {"a type beyond the table", SPolygonType(15), 0, 1, {}},
    };
    for (const Row& row : rows) {
        faceTo(0);
        SRenderPolygon& polygon = add(row.type);
        uint16_t* fields[] = {&polygon.m_pictures[0], &polygon.m_pictures[1], &polygon.m_palettes[0],
                              &polygon.m_masks[0]};
        *fields[row.field] = row.value;
        EXPECT_EQ(draw(), row.calls) << row.name;
    }
}

// Only visible polygons are drawn, in the order of the sorted keys.
TEST_F(DispatchTest, visiblePolygonsAreDrawnInSortedOrder) {
    add(SPolygonType::Wall);
    add(SPolygonType::Billboard).m_flags = 0;
    add(SPolygonType::FogFill);
    std::swap(render->m_frame.sortKeys[0], render->m_frame.sortKeys[2]);
    const std::vector<SCall> calls = draw();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].filler, kFlat);
    EXPECT_EQ(calls[1].filler, kWall);
}

// With the game's fillers: a frame without polygons leaves every pixel.
TEST_F(DispatchTest, aFrameWithNoPolygonsDrawsNothing) {
    const std::vector<uint16_t> before = surface->Pixels();
    render->SortPolygons();
    render->CullHidden();
    render->RasterizePolygons();
    EXPECT_EQ(surface->Pixels(), before);
}

}  // namespace

}  // namespace polygon_dispatch_test
