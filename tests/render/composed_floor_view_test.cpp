#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "render/fill/floor_composites.h"
#include "render_fixture.h"
#include "support/picture_entry.h"

namespace composed_floor_view_test {

namespace {

constexpr uint16_t kA = 0x1111, kB = 0x2222, kC = 0x3333, kNewB = 0x4444, kOverlay = 0x5555;
// The same pictures' colours in the palettes of slots 1 to 4.
constexpr uint16_t kRoseA = 0xF811, kRoseB = 0xF822, kRoseC = 0xF833, kRoseOverlay = 0xF855;
constexpr int kViewWidth = 64, kViewHeight = 32;
constexpr int kViewPixels = kViewWidth * kViewHeight;
// Floor pictures 256 x 16 in slots 1 to 3 (A, B, C), masks in slots 4 and 5 (mask 1 all set, mask
// 2 clear) and an overlay in slot 6 (clear on its left half). Palette slots 1 to 3 give A, B and C
// a colour of their own, slot 4 the overlay, clear where it is clear.
class ComposedFloorViewTest : public RenderTest {
protected:
    void SetUp() override {
        pictures.push_back(nullptr);
        for (uint16_t colour : {kA, kB, kC}) pictures.push_back(SolidPicture(256, 16, colour));
        pictures.push_back(MaskPicture(0xFF));
        pictures.push_back(MaskPicture(0x00));
        pictures.push_back(MakePictureEntry(256, 16, [](int x, int) { return x < 128 ? 0xFFFF : kOverlay; }));
        view.m_pictures = {pictures.data(), uint32_t(pictures.size())};
        palettes.push_back(nullptr);
        for (uint16_t colour : {kRoseA, kRoseB, kRoseC}) palettes.push_back(MakePaletteEntry({colour}));
        palettes.push_back(MakePaletteEntry({0xFFFF, kRoseOverlay}));
        view.m_palettes = {palettes.data(), uint32_t(palettes.size())};
        useView(kViewWidth, kViewHeight);
    }

    // A mask whose every byte is `bits`: one bit per 2 x 2 texels of a 256 x 256 floor.
    static std::unique_ptr<SPictureEntry> MaskPicture(uint8_t bits) {
        auto entry = std::make_unique<SPictureEntry>();
        entry->record = std::make_unique<SPdbRecord>();
        entry->record->bytes = MaskRecord(bits);
        SReadError error;
        EXPECT_TRUE(entry->Bind(entry->record->bytes, 0, error));
        return entry;
    }
    static std::vector<uint8_t> MaskRecord(uint8_t bits) {
        return PictureRecord(0, 16, 128, std::vector<uint32_t>(16 * 128, bits), std::vector<uint16_t>(256, 0));
    }

    // The picture in a slot made another in place: the same record bytes rewritten, so that the
    // texels lie at the same address, and bound again as a package load does.
    void Rewrite(int slot, const std::vector<uint8_t>& bytes) {
        SPictureEntry& entry = *pictures[size_t(slot)];
        ASSERT_EQ(bytes.size(), entry.record->bytes.size());
        std::copy(bytes.begin(), bytes.end(), entry.record->bytes.begin());
        SReadError error;
        ASSERT_TRUE(entry.Bind(entry.record->bytes, 0, error));
    }

    // The whole view as one floor polygon of the type, near and in clear air, seen facing
    // `degrees` (0 north-south, 90 east-west), pictures 1 to 3 and masks 4 and 5; types 4 and 5
    // take the overlay as their last picture. Answers the view's pixels.
    std::vector<uint16_t> drawFloor(SPolygonType type, int32_t degrees) {
        standAt(10 << 16, 10 << 16, degrees * kDegree);
        SRender& r = *render;
        r.m_frame.polygonCount = r.m_frame.vertexCount = r.m_frame.uvCount = r.m_frame.shadeCount = 0;
        const SRenderVertex corners[4] = {{0, 0, 400},
                                          {kViewWidth * 16, 0, 400},
                                          {kViewWidth * 16, kViewHeight * 16, 400},
                                          {0, kViewHeight * 16, 400}};
        const SRenderUv uvs[4] = {{0, 0}, {4096, 0}, {4096, 256}, {0, 256}};
        std::copy(std::begin(corners), std::end(corners), r.m_clip.screenPolygon);
        std::copy(std::begin(uvs), std::end(uvs), r.m_clip.uvs);
        SRenderPolygon* polygon = r.AddPolygon(4, type, 256, SSortClass::Floor);
        EXPECT_NE(polygon, nullptr);
        polygon->m_flags = SRenderPolygon::kVisible;
        polygon->m_pictures[0] = 1, polygon->m_pictures[1] = 2, polygon->m_pictures[2] = 3;
        polygon->m_masks[0] = 4, polygon->m_masks[1] = 5;
        if (type == SPolygonType::FloorOverlay) polygon->m_pictures[1] = 6;
        if (type == SPolygonType::FloorOverlayMasked) polygon->m_pictures[2] = 6;
        for (int i = 0; i < 3; ++i) polygon->m_palettes[i] = paletteOf[polygon->m_pictures[i]];
        r.RasterizePolygons();
        return surface->Pixels();
    }

    // How many pixels of the view show the colour.
    static int Showing(const std::vector<uint16_t>& pixels, uint16_t colour) {
        return int(std::count(pixels.begin(), pixels.end(), colour));
    }

    struct SShown {
        SPolygonType type;
        uint16_t left, right;  // the colours of the view's left and right halves
    };
    // Each floor type, seen facing north-south, east-west and at another angle, shows the texels
    // its type chooses on the halves of the view; each is composed, in a plane kept by rows and,
    // but for type 1, one kept by columns.
    void expectComposedFloorsShow(const std::vector<SShown>& rows) {
        for (const SShown& row : rows) {
            const size_t before = view.FloorComposites().Count();
            for (int32_t degrees : {0, 90, 45}) {
                const std::vector<uint16_t> pixels = drawFloor(row.type, degrees);
                if (degrees != 0) continue;  // the texture's halves are the view's halves facing north
                EXPECT_EQ(pixels[0], row.left) << "type " << int(row.type);
                EXPECT_EQ(pixels[kViewPixels - 1], row.right) << "type " << int(row.type);
                EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(),
                                        [&](uint16_t pixel) { return pixel == row.left || pixel == row.right; }),
                          kViewPixels)
                    << "type " << int(row.type);
            }
            EXPECT_EQ(view.FloorComposites().Count(), before + (row.type == SPolygonType::Floor ? 1 : 2))
                << "type " << int(row.type);
        }
    }

    std::vector<std::unique_ptr<SPictureEntry>> pictures;
    std::vector<std::unique_ptr<SPaletteEntry>> palettes;
    // The palette slot each picture slot is drawn with: none unless a test sets one.
    std::array<uint16_t, 7> paletteOf = {};
};

// Masked and overlaid floors are composed in every family (facing north-south and at any other
// angle they read the same plane, kept row by row), type 1 only where it faces east or west; each
// shows the texels its type chooses.
TEST_F(ComposedFloorViewTest, masksAndOverlaysChooseTheirTexelsFromAComposedPlane) {
    expectComposedFloorsShow({
        {SPolygonType::Floor, kA, kA},
        {SPolygonType::FloorMasked, kB, kB},
        {SPolygonType::FloorTwoMasks, kB, kB},
        {SPolygonType::FloorOverlay, kA, kOverlay},
        {SPolygonType::FloorOverlayMasked, kB, kOverlay},
    });
}

// Palette-swapped floors are composed as well, from the copies of their pictures decoded with the
// palettes: each texel the colour its index names in its picture's palette, as the type's filler
// shows it from the indices.
TEST_F(ComposedFloorViewTest, palettesSwappedFloorsAreComposedInThePalettesColours) {
    paletteOf = {0, 1, 2, 3, 0, 0, 4};
    expectComposedFloorsShow({
        {SPolygonType::Floor, kRoseA, kRoseA},
        {SPolygonType::FloorMasked, kRoseB, kRoseB},
        {SPolygonType::FloorTwoMasks, kRoseB, kRoseB},
        {SPolygonType::FloorOverlay, kRoseA, kRoseOverlay},
        {SPolygonType::FloorOverlayMasked, kRoseB, kRoseOverlay},
    });
}

// A picture or a mask rewritten in place (its texels at the same address) is decoded again, and the
// floors made from it composed again: nothing stale is drawn, however the camera faces.
TEST_F(ComposedFloorViewTest, aRewrittenPictureOrMaskIsComposedAgain) {
    for (int32_t degrees : {0, 90}) {
        Rewrite(2, SolidPicture(256, 16, kB)->record->bytes);
        Rewrite(4, MaskRecord(0xFF));
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kB), kViewPixels) << degrees;
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kB), kViewPixels) << degrees << ", kept";
        Rewrite(2, SolidPicture(256, 16, kNewB)->record->bytes);
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kNewB), kViewPixels) << degrees;
        Rewrite(4, MaskRecord(0x00));
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kA), kViewPixels) << degrees;
    }
}

// A palette rewritten in place (its colours at the same address) is decoded again, and the floors
// drawn with it composed again, however the camera faces.
TEST_F(ComposedFloorViewTest, aRewrittenPaletteIsComposedAgain) {
    paletteOf = {0, 1, 2, 3, 0, 0, 4};
    auto rewrite = [&](uint16_t colour) {
        uint8_t* first = palettes[2]->record->bytes.data() + kResourceRecordPrefix;
        first[0] = uint8_t(colour), first[1] = uint8_t(colour >> 8);
    };
    for (int32_t degrees : {0, 90}) {
        rewrite(kRoseB);
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kRoseB), kViewPixels) << degrees;
        rewrite(kNewB);
        EXPECT_EQ(Showing(drawFloor(SPolygonType::FloorMasked, degrees), kNewB), kViewPixels) << degrees;
    }
}

}  // namespace

}  // namespace composed_floor_view_test
