/*
 * Builds the thicket that closes the sample world's edge: a wall type, its picture, and a pass
 * that writes the thicket into the outer cells of the surface maps. The type and the picture share
 * the name in kThicketPicture, so the type finds the picture that AddThicketPicture adds.
 * CloseWorldRim edits level text that is already drawn, so a map whose text has no rows gets the
 * legend skipped and no cells set. A cell it sets replaces whatever character the section held
 * there.
 */
#include "tools/sampledata/sample_world_rim.h"

#include <cstdio>
#include <memory>

#include "data/map_objects/map_object_type_table.h"
#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/plain_textures.h"
#include "tools/sampledata/sample_surface.h"
#include "tools/sampledata/section_cells.h"

namespace {

using namespace plain_textures;

constexpr const char* kThicketPicture = "bres_thicket";
// The same code that the brick wall type uses, so the thicket is made as a wall.
constexpr int kWallCode = 5;
// Cells along one side of a section, so the last row and column index is 20.
constexpr int kSide = 21;
const char* const kLegend = "cell & floor=base_grass centre=base_thicket";
// Must equal the legend's character after "cell ", so that the cells set here point at kLegend's
// line.
constexpr char kThicketCell = '&';

// Leaves in three greens over a dark ground, with trunks between them near the foot; the blobs
// that cross the left or right edge come in again at the other, so that the thicket runs on
// unbroken from one wall to the next.
SArtCanvas thicket() {
    SArtCanvas canvas(kWallSide, kWallSide, ArtColour(24, 46, 22));
    for (int x = 6; x < kWallSide; x += 16) canvas.Fill(x, 40, 4, kWallSide - 40, ArtColour(70, 48, 28));
    const uint16_t greens[] = {ArtColour(40, 84, 34), ArtColour(56, 110, 44), ArtColour(78, 134, 56)};
    for (int k = 0; k < 40; ++k) {
        // The leaf centres stay above row 48 and their radius is at most 7, so the trunks drawn
        // from row 40 down still show below the leaves.
        const int x = (k * 37 + Grain(k, 3 * k) * 5) % kWallSide, y = (k * 23 + Grain(5 * k, k) * 3) % 48;
        const double radius = 4 + (k % 4);
        for (int wrap : {-kWallSide, 0, kWallSide}) canvas.Disc(x + wrap, y, radius, greens[k % 3]);
    }
    return canvas;
}

// True only for a cell on the side of a section that is also a side of the whole block. For
// example, section (1, 2) gets the thicket only at x == 0, and the corner (1, 1) gets it at both x
// == 0 and y == 0.
bool onRim(int sx, int sy, int x, int y) {
    return (sx == 1 && x == 0) || (sx == kSurfaceSections && x == kSide - 1) || (sy == 1 && y == 0) ||
           (sy == kSurfaceSections && y == kSide - 1);
}

}  // namespace

void AddThicketType(SMapObjectTypeTable& types) {
    std::unique_ptr<SMapObjectType> type = types.CreateType(kWallCode);
    type->m_name.Set(kThicketType);
    type->m_pictureNames.Append(kThicketPicture);
    types.Add(std::move(type));
}

void AddThicketPicture(SSamplePackage& resources) {
    resources.pictures.push_back({kThicketPicture, Turned(thicket()).Record()});
}

void CloseWorldRim(std::vector<SSampleMap>& maps) {
    for (SSampleMap& map : maps) {
        int sx = 0, sy = 0;
        // Two digits each, so "base_s0303" gives sx = 3 and sy = 3; a name that does not match is
        // skipped.
        if (std::sscanf(map.name.c_str(), "base_s%2d%2d", &sx, &sy) != 2) continue;
        // Inner sections get neither the legend nor any cells.
        if (sx != 1 && sx != kSurfaceSections && sy != 1 && sy != kSurfaceSections) continue;
        AddSectionLegend(map.level, kLegend);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (onRim(sx, sy, x, y)) SetSectionCell(map.level, x, y, kThicketCell);
    }
}
