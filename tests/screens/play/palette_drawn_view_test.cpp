// A room whose floor and walls are drawn with a palette in place of their pictures' own colours (the
// level format's "TYPE/PALETTE"), seen through the play screen facing east: the floors are composed
// and the walls read decoded colours, as pictures in their own colours are, and every pixel is the
// one the pictures' indices give through the palette, also after the palette changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "engine/draw/display.h"
#include "engine/packages/resource_cache.h"
#include "engine/packages/resource_index.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/fill/fillers.h"
#include "render/fill/floor_composites.h"
#include "render/polygon_fillers.h"
#include "render/render.h"
#include "screens/play/state_game.h"
#include "support/back_buffer_pixels.h"
#include "support/direct_floors.h"
#include "support/play_driver.h"
#include "support/view_probe.h"

namespace palette_drawn_view_test {

namespace {

constexpr uint32_t kEast = 270;
constexpr uint16_t kPoison = 0xF81F;

// The driver's room with every floor and wall of its cells drawn with the rose palette.
std::string RoseRoom() {
    std::string level = PlayDriver::kRoom;
    for (const std::string type : {"=base_stone", "=base_brick"}) {
        for (size_t at = level.find(type); at != std::string::npos; at = level.find(type, at + type.size()))
            level.insert(at + type.size(), std::string("/") + PlayDriver::kRosePalette);
    }
    return level;
}

// The texture as the fillers read it without decoded colours: from its indices through its colour
// table, here the palette's, as palette-drawn pictures were drawn before they had decoded copies.
SRenderTexture Indices(const SRenderTexture& texture) {
    SRenderTexture indices = texture;
    indices.m_colours = indices.m_keyedColours = nullptr;
    return indices;
}

template <auto kFiller>
void FromIndices(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                 uint32_t blend) {
    kFiller(target, polygon, Indices(texture), blend);
}

// Type 1 facing east or west, which the game draws from its composed plane, drawn straight from
// the texture.
void Floor1EastWest(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                    uint32_t blend) {
    DrawFloorDirect(1, SFloorFamily::EW, target, polygon, {&texture}, blend);
}

void OverlayFromIndices(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& wall,
                        const SRenderTexture& overlay, uint32_t blend) {
    DrawPolyWallOverlay(target, polygon, Indices(wall), Indices(overlay), blend);
}

int g_composedCalls = 0;

void CountedComposed(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane,
                     uint32_t blend) {
    ++g_composedCalls;
    DrawPolyComposedFloorEW(target, polygon, plane, blend);
}

// Every filler the room's polygons reach, reading indices. The room's floors are of type 1, whose
// composed plane is floor A's colours, so its texture is A's own but for them.
SPolygonFillers IndexFillers() {
    SPolygonFillers fillers = kPolygonFillers;
    fillers.sky = FromIndices<DrawPolySky>;
    fillers.billboard = FromIndices<DrawPolyBillboard>;
    fillers.wall = FromIndices<DrawPolyWall>;
    fillers.sideFace = FromIndices<DrawPolySideFace>;
    fillers.wallOverlay = OverlayFromIndices;
    fillers.objectFace = FromIndices<DrawPolyType10>;
    fillers.keyedQuad = FromIndices<DrawPolyType13>;
    fillers.keyedObjectQuad = FromIndices<DrawPolyType14>;
    fillers.floor1NorthSouth = fillers.composedFloor[SPolygonFillers::kNorthSouth] = FromIndices<DrawPolyFloor1NS>;
    fillers.floor1Free = fillers.composedFloor[SPolygonFillers::kFree] = FromIndices<DrawPolyFloor1Free>;
    fillers.composedFloor[SPolygonFillers::kEastWest] = FromIndices<Floor1EastWest>;
    return fillers;
}

class PaletteDrawnViewTest : public PlayDriverTest {
protected:
    void SetUp() override {
        PlayDriverTest::SetUp();
        Start();
        std::string error;
        ASSERT_TRUE(m_driver->OpenWorld("BrimvaleRose", {{"base_roseroom", "The rose room", RoseRoom()}}, error))
            << error;
        m_driver->Play().Place().SetHeading(kEast);
    }

    SGameData& Game() { return m_driver->Game(); }
    SPaletteEntry& Rose() { return *Game().Tables().cache.FindPalette(PlayDriver::kRosePalette); }

    // The last frame's polygons drawn again over a poisoned back buffer with these fillers;
    // answers the back buffer.
    std::vector<uint16_t> Rasterize(const SPolygonFillers& fillers) {
        const std::span<uint16_t> pixels = BackBufferPixels(*Game().Services().display);
        std::fill(pixels.begin(), pixels.end(), kPoison);
        Game().Services().render->RasterizePolygons(fillers);
        return {pixels.begin(), pixels.end()};
    }

    // The view drawn afresh, then checked: its floors composed, and its pixels those the pictures'
    // indices give through the palette as it is now.
    ViewShot LookAndCheck(const std::string& name) {
        const ViewShot shot = RedrawView(*m_driver);
        shot.Keep(name);
        SPolygonFillers counted = kPolygonFillers;
        counted.composedFloor[SPolygonFillers::kEastWest] = CountedComposed;
        g_composedCalls = 0;
        const std::vector<uint16_t> drawn = Rasterize(counted);
        EXPECT_GT(g_composedCalls, 0) << name << ": the floors facing east are composed";
        EXPECT_EQ(Rasterize(IndexFillers()), drawn) << name;
        return shot;
    }
};

TEST_F(PaletteDrawnViewTest, aPaletteDrawnRoomShowsThePalettesColoursFromDecodedCopies) {
    ASSERT_NE(Rose().data, nullptr) << "the floor and wall types hold the palette";
    const ViewShot rose = LookAndCheck("palette-drawn-room-east");
    EXPECT_GT(Game().PlayView().FloorComposites().Count(), 0u);

    // The palette let go: the pictures show their own colours, over most of the view.
    Game().Tables().cache.UnloadPalette(Rose());
    const ViewShot own = LookAndCheck("palette-drawn-room-own-colours");
    EXPECT_GT(Difference(rose, own).count, rose.width * rose.height / 2);
}

// A palette rewritten in place (its colours at the same address) is decoded again and the floors
// drawn with it composed again: nothing stale is drawn.
TEST_F(PaletteDrawnViewTest, aPaletteRewrittenInPlaceIsDrawnInItsNewColours) {
    const ViewShot before = LookAndCheck("palette-drawn-room-east");
    const size_t planes = Game().PlayView().FloorComposites().Count();
    SPaletteEntry& rose = Rose();
    std::span<uint8_t> colours(rose.record->bytes.data() + kResourceRecordPrefix, rose.Colours().size());
    for (size_t i = 0; i < colours.size(); i += 2) colours[i + 1] ^= 0x7E;  // red and green turned about
    const ViewShot after = LookAndCheck("palette-drawn-room-rewritten");
    EXPECT_GT(Game().PlayView().FloorComposites().Count(), planes) << "composed again";
    EXPECT_GT(Difference(before, after).count, before.width * before.height / 2);
}

}  // namespace

}  // namespace palette_drawn_view_test
