#pragma once
// The samplers of the object-face filler, for the span functions of span_functions.h. A face steps
// a second-order fit of its coordinates, 12.20 texels, by forward differences.
#include <algorithm>
#include <cstdint>

#include "render/fill/floor_texels.h"
#include "render/fill/span_state.h"

// A block texture's colour-table entries (rows of 256), named by the span's data and read through
// its colour table: a fogged face reads these through a table shaded for its factor.
class SFaceEntries {
public:
    explicit SFaceEntries(const SSpanState& span)
        : m_entries(reinterpret_cast<const uint16_t*>(span.m_data)), m_palette(span.m_palette) {}

    uint16_t Colour(uint32_t column, uint32_t row) const {
        return ReadLE16(m_palette + 2 * ptrdiff_t(m_entries[ptrdiff_t(row) * floor_texels::kRowTexels + column]));
    }

private:
    const uint16_t* m_entries;
    const uint8_t* m_palette;
};

// What a face sampler of a texel format reads its texels through.
template <int kFormat>
struct SFaceTexels {
    using Type = SFloorTexels<1, kFormat, SFloorFamily::Free>;
    static Type Over(const SSpanState& span) { return Type(*span.m_layers, 0, 0); }
};
template <>
struct SFaceTexels<kEntryTexels> {
    using Type = SFaceEntries;
    static Type Over(const SSpanState& span) { return Type(span); }
};

// Between its samples the fit can leave the texture: a span whose fit does keeps every position
// inside it before it is read. The arithmetic wraps rather than overflows.
template <int kFormat>
class SClampedFaceSampler {
public:
    static constexpr bool kKeyed = false;

    explicit SClampedFaceSampler(const SSpanState& span)
        : m_texels(SFaceTexels<kFormat>::Over(span)),
          m_column(span.m_varying),
          m_row(span.m_secondVarying),
          m_columnStep(uint32_t(span.m_varyingStep)),
          m_rowStep(uint32_t(span.m_secondStep)),
          m_columnStep2(uint32_t(span.m_varyingStep2)),
          m_rowStep2(uint32_t(span.m_secondStep2)),
          m_columnMax(span.m_layers->m_columnMax),
          m_rowMax(span.m_layers->m_rowMax) {}

    uint16_t Read() const {
        const int32_t column = std::clamp(int32_t(m_column), 0, m_columnMax);
        const int32_t row = std::clamp(int32_t(m_row), 0, m_rowMax);
        return m_texels.Colour(uint32_t(column) >> 20, uint32_t(row) >> 20);
    }
    void Advance() {
        m_column += m_columnStep;
        m_columnStep += m_columnStep2;
        m_row += m_rowStep;
        m_rowStep += m_rowStep2;
    }

private:
    typename SFaceTexels<kFormat>::Type m_texels;
    uint32_t m_column;
    uint32_t m_row;
    uint32_t m_columnStep;
    uint32_t m_rowStep;
    uint32_t m_columnStep2;
    uint32_t m_rowStep2;
    int32_t m_columnMax;
    int32_t m_rowMax;
};

// A span whose fit stays inside the texture (FitStaysWithin, for both coordinates) reads as it
// steps. Its two coordinates are stepped as one 64-bit sum, row x 2^32 + column, so that a pixel
// takes two additions rather than four: the sums of the row's and the column's terms are exact,
// and the column's, lying within 0..2^30 at every pixel, never carries into the row's.
template <int kFormat>
class SInsideFaceSampler {
public:
    static constexpr bool kKeyed = false;

    explicit SInsideFaceSampler(const SSpanState& span)
        : m_texels(SFaceTexels<kFormat>::Over(span)),
          m_position(PositionPair(int32_t(span.m_secondVarying), int32_t(span.m_varying))),
          m_step(PositionPair(span.m_secondStep, span.m_varyingStep)),
          m_step2(PositionPair(span.m_secondStep2, span.m_varyingStep2)) {}

    uint16_t Read() const { return m_texels.Colour(uint32_t(m_position) >> 20, uint32_t(m_position >> 52)); }
    void Advance() {
        m_position += m_step;
        m_step += m_step2;
    }

private:
    typename SFaceTexels<kFormat>::Type m_texels;
    uint64_t m_position;
    uint64_t m_step;
    uint64_t m_step2;
};

// Whether a coordinate the face sampler steps from `start` by `step` and `step2` stays within
// 0..max over count pixels. Its value at pixel k is start + k step + k (k - 1) / 2 step2, taken
// exactly; where that lies inside, the wrapping steps give the same value. A parabola is at its
// extremes at the ends of the span or next to its vertex; where the steps between its pixels keep
// one sign (most spans) it runs one way, and the ends tell.
inline bool FitStaysWithin(uint32_t start, int32_t step, int32_t step2, int count, int32_t max) {
    auto at = [&](int64_t k) { return int64_t(int32_t(start)) + k * step + k * (k - 1) / 2 * step2; };
    auto inside = [&](int64_t k) {
        const int64_t value = at(std::clamp<int64_t>(k, 0, count - 1));
        return value >= 0 && value <= max;
    };
    if (count <= 0) return true;
    if (!inside(0) || !inside(count - 1)) return false;
    const int64_t lastStep = int64_t(step) + int64_t(count - 2) * step2;
    if (step2 == 0 || count <= 2 || (step >= 0) == (lastStep >= 0)) return true;
    const int64_t vertex = int64_t(std::clamp(0.5 - double(step) / double(step2), -1.0, double(count)));
    return inside(vertex - 1) && inside(vertex) && inside(vertex + 1);
}
