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
// pictures read through theirs (the grass of the open field).
constexpr int kDecoded = 3;
constexpr int kDecodedIndexed = 4;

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
    // Lets the fillers that can read them use the picture's decoded colours.
    void Decode() {
        m_decoded.Update(m_picture, SColourSource::OwnTable);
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
// colours the game hands the filler for a picture drawn with its own colours.
inline std::shared_ptr<BenchPicture> AreaPicture(int format, bool turned) {
    auto picture =
        std::make_shared<BenchPicture>(StoredFormat(format), turned ? kHeight : kWidth, turned ? kWidth : kHeight);
    if (format != StoredFormat(format)) picture->Decode();
    return picture;
}

inline FillerSetup PictureFiller(std::string name, Filler filler, bool turned) {
    return {
        std::move(name), {0, 1, 2, kDecoded, kDecodedIndexed}, true, [filler, turned](int format, bool fog) -> Draw {
            auto picture = AreaPicture(format, turned);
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
        if (format < kDecoded) return;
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

template <int kType, auto kFiller>
void DrawFloor(const SRasterTarget& target, const SFillPolygon& polygon, const FloorInputs& in) {
    if constexpr (kType == 2) {
        kFiller(target, polygon, *in.a, *in.b, *in.mask1, kFog);
    } else if constexpr (kType == 3) {
        kFiller(target, polygon, *in.a, *in.b, *in.c, *in.mask1, *in.mask2, kFog);
    } else if constexpr (kType == 4) {
        kFiller(target, polygon, *in.a, *in.b, kFog);
    } else if constexpr (kType == 5) {
        kFiller(target, polygon, *in.a, *in.b, *in.c, *in.mask1, kFog);
    } else {
        kFiller(target, polygon, *in.a, kFog);
    }
}

// Turned: v across the area.
template <int kType, auto kFiller, bool kTurned>
FillerSetup FloorFiller(std::string name, std::vector<int> formats = {0, 1, 2, kDecoded, kDecodedIndexed}) {
    return {std::move(name), std::move(formats), true, [](int format, bool fog) -> Draw {
                auto set = std::make_shared<FloorSet>(format, FloorSet::RowsFor(kTurned));
                auto quad = std::make_shared<Quad>(kTurned ? kFloorTurned : kFloorUpright, fog);
                return [=](const SRasterTarget& target) {
                    DrawFloor<kType, kFiller>(target, quad->Polygon(), FloorInputs(kType, *set));
                };
            }};
}

// A floor of decoded pictures as the game draws it: composed once (in the set-up, outside the
// timing) into a plane of colours, row by row or, east-west, column by column, then drawn as type 1.
template <int kType, SFloorFamily kFamily>
FillerSetup ComposedFloorFiller(std::string name) {
    return {std::move(name), {kDecoded, kDecodedIndexed}, true, [](int format, bool fog) -> Draw {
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

// The game's floors of each type and family: decoded pictures composed (type 1 north-south and free
// reads A's decoded colours as they are), and pictures drawn with a palette slot, which keep no
// decoded copy, by their type's filler from their indices.
template <int kType, auto kFiller, SFloorFamily kFamily>
std::vector<FillerSetup> FloorSetups(const std::string& name) {
    constexpr bool kTurned = kFamily == SFloorFamily::EW;
    if constexpr (kType == 1 && kFamily != SFloorFamily::EW) return {FloorFiller<kType, kFiller, kTurned>(name)};
    return {ComposedFloorFiller<kType, kFamily>(name),
            FloorFiller<kType, kFiller, kTurned>(name + "FromIndices", {0, 1, 2})};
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
        PictureFiller("Type14", DrawPolyType14, false),
        PictureFiller("Type13", DrawPolyType13, false),
        PictureFiller("Sky", DrawPolySky, false),
        PictureFiller("Billboard", DrawPolyBillboard, false),
        // The rotated picture has no fog.
        {"RotatedPicture",
         {0, 1, 2},
         false,
         [](int format, bool) -> Draw {
             auto picture = std::make_shared<BenchPicture>(format, kWidth, kHeight);
             auto quad = std::make_shared<Quad>(kUpright, false);
             return [=](const SRasterTarget& target) {
                 DrawQuadKeyedAffine(target, quad->vertices, picture->Texture(), quad->uvs);
             };
         }},
        FloorFiller<10, DrawPolyType10, false>("Type10"),
    };
    const std::vector<FillerSetup> floors[] = {
        FloorSetups<1, DrawPolyFloor1NS, SFloorFamily::NS>("Floor1NS"),
        FloorSetups<2, DrawPolyFloor2NS, SFloorFamily::NS>("Floor2NS"),
        FloorSetups<3, DrawPolyFloor3NS, SFloorFamily::NS>("Floor3NS"),
        FloorSetups<4, DrawPolyFloor4NS, SFloorFamily::NS>("Floor4NS"),
        FloorSetups<5, DrawPolyFloor5NS, SFloorFamily::NS>("Floor5NS"),
        FloorSetups<1, DrawPolyFloor1EW, SFloorFamily::EW>("Floor1EW"),
        FloorSetups<2, DrawPolyFloor2EW, SFloorFamily::EW>("Floor2EW"),
        FloorSetups<3, DrawPolyFloor3EW, SFloorFamily::EW>("Floor3EW"),
        FloorSetups<4, DrawPolyFloor4EW, SFloorFamily::EW>("Floor4EW"),
        FloorSetups<5, DrawPolyFloor5EW, SFloorFamily::EW>("Floor5EW"),
        FloorSetups<1, DrawPolyFloor1Free, SFloorFamily::Free>("Floor1Free"),
        FloorSetups<2, DrawPolyFloor2Free, SFloorFamily::Free>("Floor2Free"),
        FloorSetups<3, DrawPolyFloor3Free, SFloorFamily::Free>("Floor3Free"),
        FloorSetups<4, DrawPolyFloor4Free, SFloorFamily::Free>("Floor4Free"),
        FloorSetups<5, DrawPolyFloor5Free, SFloorFamily::Free>("Floor5Free"),
    };
    for (const std::vector<FillerSetup>& floor : floors) setups.insert(setups.end(), floor.begin(), floor.end());
    return setups;
}

// The name a set-up's benchmark and test case go by: the filler, then its format and fog variant.
inline std::string CaseName(const FillerSetup& setup, int format, bool fog) {
    std::string name = setup.name + "/format:" + std::to_string(format);
    if (setup.hasFog) name += fog ? "/fog:1" : "/fog:0";
    return name;
}

}  // namespace filler_setups
