// The row-span fillers that read one picture row per screen row: the sky and billboards.
#include "render/fill/fillers.h"
#include "render/fill/line_polygon.h"

using line_polygon::DrawLinePolygon;

void DrawPolySky(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                 uint32_t fog) {
    // The sky reads picture rows opaque with affine steps, T before S. For a block picture,
    // BlendingDecoded drops the colour count, so its spans blend decoded colours pixel by pixel.
    DrawLinePolygon<SOpaqueRowSampler, SSpanAxis::Row, SInterpolation::Affine, SAttribute::T, SAttribute::S,
                    line_polygon::STexels::DecodedWhereKept>(target, polygon, BlendingDecoded(texture), fog);
}

void DrawPolyBillboard(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                       uint32_t fog) {
    // KeyedDecoded goes first so the decoded colours are the keyed ones, which hold the key colour
    // wherever the billboard leaves a pixel.
    DrawLinePolygon<SKeyedRowSampler, SSpanAxis::Row, SInterpolation::Affine, SAttribute::T, SAttribute::S,
                    line_polygon::STexels::DecodedWhereKept>(target, polygon, BlendingDecoded(KeyedDecoded(texture)),
                                                             fog);
}
