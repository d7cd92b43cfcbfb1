#pragma once
// The floor fillers of every type and facing family: perspective exact along both edges and at the
// two ends of every row span, linear between them.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <type_traits>

#include "render/fill/floor_samplers.h"
#include "render/fill/free_floor_spans.h"
#include "render/fill/line_polygon.h"
#include "render/fill/shaded_palette.h"

namespace floor_polygon {

// The edge terms step u x depth, v x depth and 8 x shade x depth between their 32-bit values at
// the vertices; these products are formed in 64 bits, and a polygon whose products do not fit 32
// (coordinates far beyond any texture at a great depth) is not drawn rather than drawn wrong.
inline bool EdgeProductsFit(const SFillPolygon& polygon) {
    int64_t depth = 0, value = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
        depth = std::max<int64_t>(depth, polygon.m_vertices[i].z);
        value = std::max({value, std::abs(int64_t(polygon.m_uvs[i].u)), std::abs(int64_t(polygon.m_uvs[i].v)),
                          std::abs(int64_t(int16_t(polygon.m_shades[i])) * 8)});
    }
    return depth * value <= std::numeric_limits<int32_t>::max();
}

// A span function's pair for the layers' format, the decoded colours among them; planes kept
// column by column only where kReadsColumns (type 1 east-west, which composed floors are drawn
// with). Spans::Draw<kFormat, Shade> is the span function of a format and shade.
template <class Spans, class FogShade = SFogShade, bool kReadsColumns = false>
SSpanPair SelectFloorSpanPair(const SFloorLayers& layers) {
    auto pair = [](auto format) -> SSpanPair {
        return {&Spans::template Draw<decltype(format)::value, FogShade>,
                &Spans::template Draw<decltype(format)::value, SPlainShade>};
    };
    if constexpr (kReadsColumns) {
        if (layers.m_format == SFloorLayers::kDecodedColumns)
            return pair(std::integral_constant<int, SFloorLayers::kDecodedColumns>());
    }
    switch (layers.m_format) {
        case 0: return pair(std::integral_constant<int, 0>());
        case 1: return pair(std::integral_constant<int, 1>());
        case 2: return pair(std::integral_constant<int, 2>());
        default: return pair(std::integral_constant<int, SFloorLayers::kDecoded>());
    }
}

// The span functions of a sampler, drawn by span_functions.h's loop.
template <template <int> class Sampler>
struct SSampledSpans {
    template <int kFormat, class Shade>
    static void Draw(const SSpanState& span) {
        DrawSpan<Sampler<kFormat>, Shade>(span);
    }
};

template <template <int> class Sampler, class FogShade = SFogShade, bool kReadsColumns = false>
SSpanPair SelectFloorSpans(const SFloorLayers& layers) {
    return SelectFloorSpanPair<SSampledSpans<Sampler>, FogShade, kReadsColumns>(layers);
}

// Walker 2 carries the coordinates that vary along a row: u at facings 0 and 2, v at 1 and 3, both
// at any other facing.
template <SFloorFamily kFamily>
using SRightWalker = std::conditional_t<
    kFamily == SFloorFamily::NS, SValueWalker<SInterpolation::Perspective, SAttribute::S>,
    std::conditional_t<kFamily == SFloorFamily::EW, SValueWalker<SInterpolation::Perspective, SAttribute::T>,
                       SValueWalker<SInterpolation::Perspective, SAttribute::S, SAttribute::T>>>;

// The layers of a floor or object face with their colour tables shaded for one factor at a time,
// in the textures' own format: read through them, a fogged span is drawn as at full factor.
class SShadedLayers {
public:
    // keyedLayer: the overlay that is tested for the key colour (-1 for none). Decoded colours of
    // block pictures are read in one load where a block index and its table take two and some
    // arithmetic, and they keep their own blend. Colour indices through a shaded table cost about
    // what decoded colours do and spare the blend, where a span reads one texture or two under a
    // mask (shadesIndexedColours); with an overlay or a third texture the extra loads and the lines
    // of texels built from indices cost more than the blend. A composed floor has no indices to
    // shade.
    SShadedLayers(const SFloorLayers& layers, uint32_t fog, int keyedLayer, bool shadesIndexedColours)
        : m_layers(layers),
          m_enabled(layers.m_textureFormat != SFloorLayers::kNoIndices &&
                    (!layers.ReadsColours() || (layers.m_textureFormat == 0 && shadesIndexedColours))) {
        for (int i = 0; m_enabled && i < 3; ++i) {
            if (layers.m_data[i])
                m_palettes[i].emplace(layers.m_palette[i], layers.m_coloursUsed[i], fog, i == keyedLayer, i);
        }
    }

    // Whether any span may be read through shaded tables.
    bool Enabled() const { return m_enabled; }

    // The layers to read a span of `pixels` pixels at a factor below 32 through; null while it is
    // better blended pixel by pixel.
    const SFloorLayers* At(uint32_t factor, int pixels) {
        if (!m_enabled || factor >= fog::kFullFactor) return nullptr;
        if (m_ready[factor]) return &*m_shaded[factor];
        SFloorLayers& shaded = m_shaded[factor].emplace(m_layers);
        shaded.m_format = m_layers.m_textureFormat;
        bool ready = true;
        for (int i = 0; i < 3; ++i) {
            if (!m_palettes[i]) continue;
            shaded.m_palette[i] = m_palettes[i]->At(factor, pixels);
            ready = ready && shaded.m_palette[i];
        }
        m_ready[factor] = ready;
        return ready ? &shaded : nullptr;
    }

private:
    const SFloorLayers& m_layers;
    const bool m_enabled;
    std::optional<SShadedPalette> m_palettes[3];
    // Made only for the factors a polygon's spans meet: every floor polygon has room for the whole
    // set and most use a few, so clearing them all was a fair part of a small polygon's set-up.
    std::optional<SFloorLayers> m_shaded[fog::kFullFactor];
    bool m_ready[fog::kFullFactor] = {};
};

// The overlay a floor type tests for the key colour: B in type 4, C in type 5.
constexpr int KeyedLayerOf(int type) { return type == 4 ? 1 : type == 5 ? 2 : -1; }

// A floor's span functions for one format: a span of the facings 0 to 3 that shows no more texels
// than it is worth is drawn from a line of its colours.
template <int kType, SFloorFamily kFamily>
class SFloorSpans {
public:
    explicit SFloorSpans(const SFloorLayers& layers)
        : m_spans(SelectFloorSpanPair<Spans, SFogShade, kReadsColumns>(layers)),
          m_pixelsPerTexel(floor_line::PixelsPerTexelOfALine<kType, kFamily>(layers.m_format)) {
        if constexpr (kFamily != SFloorFamily::Free) {
            m_lineSpan =
                SelectFloorSpans<SFloorLineSamplers<kType, kFamily>::template Sampler, SPlainShade, kReadsColumns>(
                    layers)
                    .m_plain;
        }
    }

    void Draw(const SSpanState& span) const {
        if constexpr (kFamily != SFloorFamily::Free) {
            if (floor_line::WorthALine(span, m_pixelsPerTexel)) return m_lineSpan(span);
        }
        m_spans.For(span.m_factor)(span);
    }

private:
    static constexpr bool kReadsColumns = kType == 1 && kFamily == SFloorFamily::EW;
    using Spans = std::conditional_t<kFamily == SFloorFamily::Free, SFreeFloorSpans<kType>,
                                     SSampledSpans<SFloorSamplers<kType, kFamily>::template Sampler>>;

    SSpanPair m_spans;
    SSpanFunction m_lineSpan = nullptr;
    uint32_t m_pixelsPerTexel;
};

// The coordinate that holds along a row is taken at the left edge alone; the fog factor too.
template <int kType, SFloorFamily kFamily>
void DrawFloorPolygon(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& a,
                      const SFloorLayers& layers, uint32_t fog) {
    if (!line_polygon::HasPositiveDepths(polygon) || !EdgeProductsFit(polygon)) return;
    SShadedLayers shaded(layers, fog, KeyedLayerOf(kType), kType <= 2);
    const SFloorSpans<kType, kFamily> spans(layers);
    std::optional<SFloorSpans<kType, kFamily>> shadedSpans;
    if (shaded.Enabled()) {
        SFloorLayers ownFormat = layers;
        ownFormat.m_format = layers.m_textureFormat;
        shadedSpans.emplace(ownFormat);
    }
    SValueWalker<SInterpolation::Perspective, SAttribute::S, SAttribute::T, SAttribute::SignedShade8> walker1(polygon);
    SRightWalker<kFamily> walker2(polygon);
    SSpanState polygonSpan = line_polygon::PolygonSpan(a, fog);
    polygonSpan.m_layers = &layers;
    WalkPolygon<SSpanAxis::Row>(target, polygon, walker1, walker2, [&](const SSpanLine& line) {
        SSpanState span = [&] {
            if constexpr (kFamily == SFloorFamily::NS) {
                return line_polygon::LineSpanState<SAttribute::T, SAttribute::S>(line, a, polygonSpan, walker1,
                                                                                 walker2);
            } else if constexpr (kFamily == SFloorFamily::EW) {
                return line_polygon::LineSpanState<SAttribute::S, SAttribute::T>(line, a, polygonSpan, walker1,
                                                                                 walker2);
            } else {
                SSpanState free = line_polygon::SpanOver(line, polygonSpan);
                const line_polygon::SVarying u = line_polygon::VaryAlong(
                    line, walker1.template Value<SAttribute::S>(), walker2.template Value<SAttribute::S>(), a.m_width);
                const line_polygon::SVarying v = line_polygon::VaryAlong(
                    line, walker1.template Value<SAttribute::T>(), walker2.template Value<SAttribute::T>(), a.m_height);
                free.m_varying = u.m_start;
                free.m_varyingStep = u.m_step;
                free.m_secondVarying = v.m_start;
                free.m_secondStep = v.m_step;
                return free;
            }
        }();
        span.m_factor = fog::FactorOfSignedShade8(walker1.template Value<SAttribute::SignedShade8>());
        if (const SFloorLayers* shadedLayers = shaded.At(span.m_factor, span.m_count)) {
            span.m_layers = shadedLayers;
            span.m_factor = fog::kFullFactor;
            return shadedSpans->Draw(span);
        }
        spans.Draw(span);
    });
}

}  // namespace floor_polygon
