#pragma once
// The span fillers' benchmark set-ups, shared with the test that checks each of them draws every
// pixel of its 640x480 area: a set-up that silently draws nothing would time an early return.
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/setups/bench_surface.h"
#include "render/fill/fillers.h"
#include "render/fill/floor_composites.h"
#include "render/fill/floor_texels.h"
#include "tests/support/picture_record.h"

namespace filler_setups {

using bench_surface::kHeight;
using bench_surface::kPixels;
using bench_surface::kWidth;
using bench_surface::Surface;
constexpr uint32_t kFog = 0x0200C008;  // mid grey, spread
constexpr uint16_t kPlainShade = 255;  // factor 32
constexpr uint16_t kFogShade = 64;     // factor 16
// Format 3 stands for format-1 pictures read through their decoded colours, format 4 for format-0
// pictures read through theirs (the grass of the open field). The 3-D view hands every textured
// polygon its pictures' decoded colours, in their own colours or a palette's, and the display hands
// the rotated picture the decoded colours it keeps of the picture, so every filler is timed in these
// two formats alone.
constexpr int kDecoded = 3;
constexpr int kDecodedIndexed = 4;
const std::vector<int> kDecodedFormats = {kDecoded, kDecodedIndexed};

// A picture of random texels with none transparent, so that every filler writes every pixel:
// indices 1 to 255 (format 0) or blocks 1 to 255 of four colours, none of them the key colour. An
// overlay has half its colours clear (0xFFFF), at random.
class BenchPicture {
public:
    BenchPicture(int format, int width, int height, bool overlay = false) {
        std::mt19937 random(11);
        const int count = format == 0 ? width * height : width * height / 4;
        std::vector<uint32_t> indices(size_t(count), 0);
        for (uint32_t& index : indices) index = 1 + random() % 255;
        std::vector<uint16_t> colours(format == 0 ? 256 : 1024);
        for (uint16_t& colour : colours) colour = uint16_t(random() % 0xFFFF);
        if (overlay) {
            for (uint16_t& colour : colours) colour = random() % 2 ? colour : 0xFFFF;
        }
        m_bytes = PictureRecord(format, width, height, indices, colours);
        SReadError error;
        if (!m_picture.Read(m_bytes, error)) throw std::runtime_error(error.Message());
        SetTextureFromPicture(m_texture, m_picture);
    }
    const SPicture& Picture() const { return m_picture; }
    const SRenderTexture& Texture() const { return m_texture; }
    const SDecodedPicture& Decoded() const { return m_decoded; }
    // Lets the fillers that can read them use the picture's decoded colours, made as the game makes
    // them for its use.
    void Decode(SDecodedUse use = SDecodedUse::Any) {
        m_decoded.Update(m_picture, SColourSource::OwnTable, use);
        UseDecodedColours(m_texture, m_decoded);
    }

private:
    std::vector<uint8_t> m_bytes;
    SPicture m_picture;
    SRenderTexture m_texture;
    SDecodedPicture m_decoded;
};

// The whole area as one quad, clockwise from its top left: uvs gives (s, t) at each corner.
struct Quad {
    std::array<SRenderVertex, 4> vertices = {SRenderVertex{0, 0, 1024},
                                             {kWidth * 16, 0, 1024},
                                             {kWidth * 16, kHeight * 16, 1024},
                                             {0, kHeight * 16, 1024}};
    std::array<SRenderUv, 4> uvs;
    std::array<uint16_t, 4> shades;

    Quad(std::array<SRenderUv, 4> corners, bool fog) : uvs(corners) { shades.fill(fog ? kFogShade : kPlainShade); }
    SFillPolygon Polygon() const { return {4, vertices.data(), uvs.data(), shades.data()}; }
};

// At one texel per pixel. Upright pictures: s across, t down. Turned pictures (walls): t across, s
// down.
constexpr std::array<SRenderUv, 4> kUpright = {SRenderUv{0, 0},
                                               {kWidth * 16, 0},
                                               {kWidth * 16, kHeight * 16},
                                               {0, kHeight * 16}};
constexpr std::array<SRenderUv, 4> kTurned = {SRenderUv{0, 0},
                                              {0, kWidth * 16},
                                              {kHeight * 16, kWidth * 16},
                                              {kHeight * 16, 0}};
// Floor textures are 256 texels wide, so a row of 640 pixels shows 256 texels (and a turned
// texture 640 rows across the area).
constexpr std::array<SRenderUv, 4> kFloorUpright = {SRenderUv{0, 0},
                                                    {4096, 0},
                                                    {4096, kHeight * 16},
                                                    {0, kHeight * 16}};
constexpr std::array<SRenderUv, 4> kFloorTurned = {SRenderUv{0, 0}, {0, kWidth * 16}, {4096, kWidth * 16}, {4096, 0}};

// One set-up drawn once over the whole area.
using Draw = std::function<void(const SRasterTarget&)>;

// A filler's set-ups: one per format and fog variant. Prepare builds the pictures and the quad
// and returns the drawing, which owns them.
struct FillerSetup {
    std::string name;
    std::vector<int> formats;
    bool hasFog = true;
    std::function<Draw(int format, bool fog)> prepare;
};

using Filler = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t);

// The stored format of a set-up's format: the decoded formats stand for pictures of formats 1 and 0.
inline int StoredFormat(int format) { return format == kDecoded ? 1 : format == kDecodedIndexed ? 0 : format; }

// A picture of the set-up's format covering the area; in the decoded formats, with the decoded
// copy the game hands the filler.
inline std::shared_ptr<BenchPicture> AreaPicture(int format, bool turned, SDecodedUse use) {
    auto picture =
        std::make_shared<BenchPicture>(StoredFormat(format), turned ? kHeight : kWidth, turned ? kWidth : kHeight);
    if (format != StoredFormat(format)) picture->Decode(use);
    return picture;
}

inline FillerSetup PictureFiller(std::string name, Filler filler, bool turned, SDecodedUse use = SDecodedUse::Any) {
    return {std::move(name), kDecodedFormats, true, [filler, turned, use](int format, bool fog) -> Draw {
                auto picture = AreaPicture(format, turned, use);
                auto quad = std::make_shared<Quad>(turned ? kTurned : kUpright, fog);
                return [=](const SRasterTarget& target) { filler(target, quad->Polygon(), picture->Texture(), kFog); };
            }};
}

inline void WallOverlay(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                        uint32_t fog) {
    DrawPolyWallOverlay(target, polygon, texture, texture, fog);
}

// Masks hold random bits, with a mask row for every two texture rows; overlays are half clear, so
// that every choice is taken often.
struct FloorSet {
    FloorSet(int format, int rows)
        : a(stored(format), 256, rows),
          b(stored(format), 256, rows),
          c(stored(format), 256, rows),
          overlay(stored(format), 256, rows, true),
          mask1(0, 16, rows / 2),
          mask2(0, 16, rows / 2) {
        for (BenchPicture* picture : {&a, &b, &c, &overlay}) picture->Decode();
    }
    static int stored(int format) { return StoredFormat(format); }
    // Rows enough for the area at one texel per pixel.
    static int RowsFor(bool turned) { return turned ? kWidth : kHeight; }

    BenchPicture a, b, c, overlay, mask1, mask2;
};

// The textures and masks a floor type reads: B of type 4 and C of type 5 are the overlay.
struct FloorInputs {
    const SRenderTexture *a, *b, *c, *mask1, *mask2;

    FloorInputs(int type, const FloorSet& set)
        : a(&set.a.Texture()),
          b(type == 4 ? &set.overlay.Texture() : &set.b.Texture()),
          c(type == 5 ? &set.overlay.Texture() : &set.c.Texture()),
          mask1(&set.mask1.Texture()),
          mask2(&set.mask2.Texture()) {}

    // The layers the game composes the floor from.
    SFloorLayers Layers(int type) const {
        const bool readsB = type >= 2, readsC = type == 3 || type == 5;
        const bool readsMask1 = type == 2 || type == 3 || type == 5, readsMask2 = type == 3;
        SFloorLayers layers;
        if (!SetFloorLayers(layers, *a, readsB ? b : nullptr, readsC ? c : nullptr, readsMask1 ? mask1 : nullptr,
                            readsMask2 ? mask2 : nullptr))
            throw std::runtime_error("floor layers refused");
        return layers;
    }
};

// A floor or object face that reads A's decoded colours as they are, upright.
template <auto kFiller>
FillerSetup FloorFiller(std::string name) {
    return {std::move(name), kDecodedFormats, true, [](int format, bool fog) -> Draw {
                auto set = std::make_shared<FloorSet>(format, FloorSet::RowsFor(false));
                auto quad = std::make_shared<Quad>(kFloorUpright, fog);
                return [=](const SRasterTarget& target) { kFiller(target, quad->Polygon(), set->a.Texture(), kFog); };
            }};
}

// A floor of decoded pictures as the game draws it: composed once (in the set-up, outside the
// timing) into a plane of colours, row by row or, east-west, column by column, then drawn as type 1.
template <int kType, SFloorFamily kFamily>
FillerSetup ComposedFloorFiller(std::string name) {
    return {std::move(name), kDecodedFormats, true, [](int format, bool fog) -> Draw {
                constexpr bool kTurned = kFamily == SFloorFamily::EW;
                using Filler = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t);
                static constexpr Filler kComposed[] = {DrawPolyComposedFloorNS, DrawPolyComposedFloorEW,
                                                       DrawPolyComposedFloorFree};
                auto set = std::make_shared<FloorSet>(format, FloorSet::RowsFor(kTurned));
                const FloorInputs in(kType, *set);
                auto colours = std::make_shared<std::vector<uint16_t>>(
                    ComposeFloor(kType, in.Layers(kType), kTurned ? SPlaneLayout::Columns : SPlaneLayout::Rows));
                auto plane = std::make_shared<SRenderTexture>(*in.a);
                plane->m_colours = colours->data();
                auto quad = std::make_shared<Quad>(kTurned ? kFloorTurned : kFloorUpright, fog);
                return [=](const SRasterTarget& target) {
                    kComposed[int(kFamily)](target, quad->Polygon(), *plane, kFog);
                    (void)set, (void)colours;
                };
            }};
}

// Composing one floor of decoded pictures 256 x 256, the cost paid once when its pictures change:
// compose() makes the plane and answers how many colours it holds.
struct ComposeSetup {
    int type;
    SPlaneLayout layout;

    std::string Name() const {
        return "FloorCompose/type:" + std::to_string(type) + (layout == SPlaneLayout::Rows ? "/rows" : "/columns");
    }
    std::function<std::vector<uint16_t>()> Prepare() const {
        auto set = std::make_shared<FloorSet>(kDecoded, 256);
        const int floorType = type;
        const SPlaneLayout planeLayout = layout;
        return [=] { return ComposeFloor(floorType, FloorInputs(floorType, *set).Layers(floorType), planeLayout); };
    }
};

inline std::vector<ComposeSetup> ComposeSetups() {
    std::vector<ComposeSetup> setups;
    for (int type : {2, 3, 4, 5}) {
        for (SPlaneLayout layout : {SPlaneLayout::Rows, SPlaneLayout::Columns}) setups.push_back({type, layout});
    }
    return setups;
}

inline std::vector<FillerSetup> FillerSetups() {
    std::vector<FillerSetup> setups = {
        {"Flat",
         {0},
         false,
         [](int, bool) -> Draw {
             auto quad = std::make_shared<Quad>(kUpright, false);
             return [=](const SRasterTarget& target) { DrawPolyFlat(target, quad->Polygon(), 0x5A5A); };
         }},
        PictureFiller("Wall", DrawPolyWall, true),
        PictureFiller("WallOverlay", WallOverlay, true),
        PictureFiller("SideFace", DrawPolySideFace, true),
        // Keyed upright quads, with the entries the game makes for them.
        PictureFiller("Type14", DrawPolyType14, false, SDecodedUse::UprightQuads),
        PictureFiller("Type13", DrawPolyType13, false, SDecodedUse::UprightQuads),
        PictureFiller("Sky", DrawPolySky, false),
        PictureFiller("Billboard", DrawPolyBillboard, false),
        // The rotated picture has no fog.
        {"RotatedPicture", kDecodedFormats, false,
         [](int format, bool) -> Draw {
             auto picture = AreaPicture(format, false, SDecodedUse::Any);
             auto quad = std::make_shared<Quad>(kUpright, false);
             return [=](const SRasterTarget& target) {
                 DrawQuadKeyedAffine(target, quad->vertices, picture->Decoded(), quad->uvs);
             };
         }},
        FloorFiller<DrawPolyType10>("Type10"),
    };
    // The game's floors of each type and family, with a palette or without: composed, but for type
    // 1 north-south and free, which reads A's decoded colours as they are.
    const FillerSetup floors[] = {
        FloorFiller<DrawPolyFloor1NS>("Floor1NS"),
        ComposedFloorFiller<2, SFloorFamily::NS>("Floor2NS"),
        ComposedFloorFiller<3, SFloorFamily::NS>("Floor3NS"),
        ComposedFloorFiller<4, SFloorFamily::NS>("Floor4NS"),
        ComposedFloorFiller<5, SFloorFamily::NS>("Floor5NS"),
        ComposedFloorFiller<1, SFloorFamily::EW>("Floor1EW"),
        ComposedFloorFiller<2, SFloorFamily::EW>("Floor2EW"),
        ComposedFloorFiller<3, SFloorFamily::EW>("Floor3EW"),
        ComposedFloorFiller<4, SFloorFamily::EW>("Floor4EW"),
        ComposedFloorFiller<5, SFloorFamily::EW>("Floor5EW"),
        FloorFiller<DrawPolyFloor1Free>("Floor1Free"),
        ComposedFloorFiller<2, SFloorFamily::Free>("Floor2Free"),
        ComposedFloorFiller<3, SFloorFamily::Free>("Floor3Free"),
        ComposedFloorFiller<4, SFloorFamily::Free>("Floor4Free"),
        ComposedFloorFiller<5, SFloorFamily::Free>("Floor5Free"),
    };
    setups.insert(setups.end(), std::begin(floors), std::end(floors));
    return setups;
}

// The name a set-up's benchmark and test case go by: the filler, then its format and fog variant.
inline std::string CaseName(const FillerSetup& setup, int format, bool fog) {
    std::string name = setup.name + "/format:" + std::to_string(format);
    if (setup.hasFog) name += fog ? "/fog:1" : "/fog:0";
    return name;
}

}  // namespace filler_setups
