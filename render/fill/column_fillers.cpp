// The column-span fillers that read one picture line per column: walls, overlaid walls and keyed
// upright quads.
#include "render/fill/fillers.h"
#include "render/fill/line_polygon.h"

using line_polygon::DrawLinePolygon;

namespace {

// Keyed upright quads leave colour index 0 of format 0 too, where keyed drawing's decoded colours
// show its colour: without entries of their own they read such a picture's indices.
SRenderTexture UprightQuadTexture(const SRenderTexture& texture) {
    SRenderTexture read = KeyedDecoded(texture);
    if (texture.m_format == 0) read.m_colours = nullptr;
    return read;
}

// Whether every vertex's shade is clear air. Down a column a decoded colour blended with the fog
// costs more than an index through a shaded table, so a wall overlay reads its decoded colours
// only where its spans will hardly need the fog (interpolated shades may still dip below).
bool InClearAir(const SFillPolygon& polygon) {
    for (int i = 0; i < polygon.m_count; ++i) {
        if (fog::FactorOfShade8(int32_t(polygon.m_shades[i]) * 8) < fog::kFullFactor) return false;
    }
    return true;
}

}  // namespace

void DrawPolyWall(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                  uint32_t fog) {
    DrawLinePolygon<SOpaqueRowSampler, SSpanAxis::Column, SInterpolation::Perspective, SAttribute::T, SAttribute::S,
                    line_polygon::STexels::EntriesWhereKept>(target, polygon, texture, fog);
}

void DrawPolyWallOverlay(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                         const SRenderTexture& overlay, uint32_t fog) {
    // The overlay is read at the base's texel positions, so it must hold its texels in the same
    // places; anything else would be read past its end.
    if (!overlay.Drawable() || !overlay.SameLayout(texture)) return DrawPolyWall(target, polygon, texture, fog);
    if (!texture.m_colours || !overlay.m_colours || !InClearAir(polygon)) {
        // Spans that the shaded tables serve read both pictures' entries through them, the rest
        // both pictures' indices: the overlay's decoded colours are read only below.
        SRenderTexture base = texture;
        base.m_colours = nullptr;
        return DrawLinePolygon<SOverlaySampler, SSpanAxis::Column, SInterpolation::Perspective, SAttribute::T,
                               SAttribute::S, line_polygon::STexels::EntriesWhereKept>(target, polygon, base, fog,
                                                                                       &overlay);
    }
    // Both read decoded: with no shaded tables every span reads the decoded colours, the overlay's
    // in place of its texels.
    SRenderTexture base = texture, decodedOverlay = overlay;
    base.m_coloursUsed = decodedOverlay.m_coloursUsed = 0;
    decodedOverlay.m_data = reinterpret_cast<const uint8_t*>(overlay.m_colours);
    DrawLinePolygon<SOverlaySampler, SSpanAxis::Column, SInterpolation::Perspective, SAttribute::T, SAttribute::S,
                    line_polygon::STexels::DecodedWhereKept>(target, polygon, base, fog, &decodedOverlay);
}

void DrawPolyType14(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                    uint32_t fog) {
    DrawLinePolygon<SKeyedColumnSampler, SSpanAxis::Column, SInterpolation::Perspective, SAttribute::S, SAttribute::T,
                    line_polygon::STexels::UprightEntriesWhereKept>(target, polygon, UprightQuadTexture(texture), fog);
}

void DrawPolyType13(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                    uint32_t fog) {
    DrawLinePolygon<SKeyedColumnSampler, SSpanAxis::Column, SInterpolation::Affine, SAttribute::S, SAttribute::T,
                    line_polygon::STexels::UprightEntriesWhereKept>(target, polygon, UprightQuadTexture(texture), fog);
}
