#pragma once
// What the fillers that read one picture line per span share: the span state from the walkers'
// values, and the whole filler for the types whose fog factor holds along a span.
#include <optional>

#include "render/fill/fog_blend.h"
#include "render/fill/polygon_walk.h"
#include "render/fill/render_texture.h"
#include "render/fill/shaded_palette.h"
#include "render/fill/span_functions.h"
#include "render/fill/span_output.h"
#include "render/fill/value_walker.h"

namespace line_polygon {

// Perspective interpolation divides by depths between the vertices' own; a vertex at or behind the
// eye has no place on the screen.
inline bool HasPositiveDepths(const SFillPolygon& polygon) {
    for (int i = 0; i < polygon.m_count; ++i) {
        if (polygon.m_vertices[i].z <= 0) return false;
    }
    return true;
}

inline int32_t PictureSide(const SRenderTexture& texture, SAttribute coordinate) {
    return coordinate == SAttribute::S ? texture.m_width : texture.m_height;
}

// What every span of a polygon shares: its texture and the fog. Each span starts as a copy of it:
// copying the state takes a few vector moves, where clearing it anew for every span took a string
// store with a long start-up.
inline SSpanState PolygonSpan(const SRenderTexture& texture, uint32_t fog) {
    return {.m_data = texture.m_data, .m_palette = texture.m_palette, .m_stride = texture.Stride(), .m_fog = fog};
}

// The polygon's span on a line of pixels, the rest of the state left for the filler.
inline SSpanState SpanOver(const SSpanLine& line, const SSpanState& polygonSpan) {
    SSpanState span = polygonSpan;
    span.m_first = line.m_pixels.m_first;
    span.m_pixelStep = line.m_pixels.m_step;
    span.m_count = line.m_pixels.m_count;
    return span;
}

// A coordinate that varies along the span: its position at the span's first pixel and its step,
// from its values at the two walkers, each first kept inside a picture side of `side` texels.
struct SVarying {
    uint32_t m_start = 0;
    int32_t m_step = 0;
};

inline SVarying VaryAlong(const SSpanLine& line, int32_t value1, int32_t value2, int32_t side) {
    const int32_t v1 = ClampToPicture(value1, side);
    const int32_t step = SpanStep(v1, ClampToPicture(value2, side), line.m_minor1, line.m_minor2);
    return {SpanStart(v1, line.m_minor1, line.m_start, step), step};
}

// The span state of a filler that reads one picture line: walker 1 gives the constant coordinate,
// both walkers the ends of the varying one.
template <SAttribute kConstant, SAttribute kVarying, class Walker1, class Walker2>
SSpanState LineSpanState(const SSpanLine& line, const SRenderTexture& texture, const SSpanState& polygonSpan,
                         const Walker1& walker1, const Walker2& walker2) {
    SSpanState span = SpanOver(line, polygonSpan);
    span.m_constant = ClampToPicture(walker1.template Value<kConstant>(), PictureSide(texture, kConstant)) >> 4;
    const SVarying varying = VaryAlong(line, walker1.template Value<kVarying>(), walker2.template Value<kVarying>(),
                                       PictureSide(texture, kVarying));
    span.m_varying = varying.m_start;
    span.m_varyingStep = varying.m_step;
    return span;
}

// Points a fogged span at the shaded tables of its factor, when they are there: the span then
// reads its colours blended and is drawn as at full factor.
inline bool ShadeByTable(SSpanState& span, SShadedPalette& shaded, std::optional<SShadedPalette>& shadedOverlay) {
    if (span.m_factor >= fog::kFullFactor) return false;
    const uint8_t* palette = shaded.At(span.m_factor, span.m_count);
    const uint8_t* overlayPalette = shadedOverlay ? shadedOverlay->At(span.m_factor, span.m_count) : nullptr;
    if (!palette || (shadedOverlay && !overlayPalette)) return false;
    span.m_palette = palette;
    if (shadedOverlay) span.m_overlayPalette = overlayPalette;
    return true;
}

// Which texels a filler reads: always the picture's indices, or its decoded colours where it has
// them and no shaded table serves (a colour costs one load where an index and its colour take two),
// and then also a block picture's entries where one does (opaque samplers only); or, for keyed
// upright quads, their entries where the picture has them and its decoded colours elsewhere.
enum class STexels { Indices, DecodedWhereKept, EntriesWhereKept, UprightEntriesWhereKept };

// A keyed upright quad's span over its entries. Down a column the entries lie side by side, where
// indices and decoded colours lie a picture row apart and each texel read would take a cache line
// of its own. Through a table that keys entry 0, shaded for the fog or not, a texel costs two loads
// and the key test; where the polygon has no such table yet, the entries go through the picture's
// own table, tested for index 0 too, blended pixel by pixel when fogged.
inline SSpanFunction UprightEntrySpan(SSpanState& span, const SRenderTexture& texture, SShadedPalette& shaded) {
    span.m_data = reinterpret_cast<const uint8_t*>(texture.m_uprightEntries);
    span.m_stride = texture.m_height;
    if (const uint8_t* table = shaded.At(span.m_factor, span.m_count)) {
        span.m_palette = table;
        return &DrawSpan<SKeyedTableColumnSampler, SPlainShade>;
    }
    constexpr SSpanPair kThroughOwnTable = {&DrawSpan<SKeyedColumnSampler<kEntryTexels>, SFogShade>,
                                            &DrawSpan<SKeyedColumnSampler<kEntryTexels>, SPlainShade>};
    return kThroughOwnTable.For(span.m_factor);
}

// A filler whose walker 1 carries s, t and the shade and whose walker 2 carries the varying
// coordinate; the fog factor comes from walker 1's shade, once per span.
template <template <int> class Sampler, SSpanAxis kAxis, SInterpolation kMode, SAttribute kConstant,
          SAttribute kVarying, STexels kTexels = STexels::Indices>
void DrawLinePolygon(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& texture,
                     uint32_t fog, const SRenderTexture* overlay = nullptr) {
    if (!texture.Drawable()) return;
    if (kMode == SInterpolation::Perspective && !HasPositiveDepths(polygon)) return;
    const SSpanPair spans = SelectSpans<Sampler>(texture.m_format);
    SSpanPair decoded;
    if constexpr (kTexels != STexels::Indices) decoded = SelectDecodedSpans<Sampler>();
    const bool readsDecoded = kTexels != STexels::Indices && texture.m_colours;
    const bool readsEntries = kTexels == STexels::EntriesWhereKept && texture.m_entries &&
                              (!overlay || overlay->m_entries);
    constexpr bool kUpright = kTexels == STexels::UprightEntriesWhereKept;
    const bool readsUprightEntries = kUpright && texture.m_uprightEntries;
    // An overlay is tested for the key colour, and so is a keyed texture. Keyed upright quads leave
    // whatever entry 0 names.
    SShadedPalette shaded(texture, fog, Sampler<0>::kKeyed, 0, kUpright);
    std::optional<SShadedPalette> shadedOverlay;
    if (overlay) shadedOverlay.emplace(*overlay, fog, true, 1);
    SValueWalker<kMode, SAttribute::S, SAttribute::T, SAttribute::Shade8> walker1(polygon);
    SValueWalker<kMode, kVarying> walker2(polygon);
    // Keyed upright quads hold s along a column: they read their picture down its columns, in bands
    // unless the column's texels lie side by side.
    SSpanOutput<kAxis> output(target, kConstant == SAttribute::S && !readsUprightEntries, !Sampler<0>::kKeyed);
    const SSpanState polygonSpan = PolygonSpan(texture, fog);
    WalkPolygon<kAxis>(target, polygon, walker1, walker2, [&](const SSpanLine& line) {
        SSpanState span = LineSpanState<kConstant, kVarying>(line, texture, polygonSpan, walker1, walker2);
        span.m_factor = fog::FactorOfShade8(walker1.template Value<SAttribute::Shade8>());
        if (overlay) {
            span.m_overlayData = overlay->m_data;
            span.m_overlayPalette = overlay->m_palette;
        }
        if constexpr (kUpright) {
            if (readsUprightEntries) return output.Draw(UprightEntrySpan(span, texture, shaded), span, line);
        }
        if (ShadeByTable(span, shaded, shadedOverlay)) {
            if constexpr (kTexels == STexels::EntriesWhereKept) {
                if (readsEntries)
                    return output.Draw(SelectEntrySpan<Sampler>(), ReadingEntries(span, texture, overlay), line);
            }
            return output.Draw(spans.m_plain, span, line);
        }
        if (!readsDecoded) return output.Draw(spans.For(span.m_factor), span, line);
        span.m_data = reinterpret_cast<const uint8_t*>(texture.m_colours);
        span.m_stride = texture.m_width;
        output.Draw(decoded.For(span.m_factor), span, line);
    });
}

}  // namespace line_polygon
