#pragma once
// The span functions of free-angle floors, which step both texel coordinates along a span.
#include <algorithm>
#include <cstdint>

#include "render/fill/floor_samplers.h"
#include "render/fill/floor_texels.h"
#include "render/fill/span_functions.h"
#include "render/fill/span_state.h"

// Four texel places in one vector register, in the compiler's own vector type, which needs nothing
// beyond the baseline instruction set.
using SPlaceLanes = uint32_t __attribute__((vector_size(16)));
constexpr int kPlaceLanes = int(sizeof(SPlaceLanes) / sizeof(uint32_t));

// A free-angle span's column and row, four pixels at a time: one at a time, stepping both and
// turning them into a place took most of the instructions of a pixel that reads one colour.
class SFreeFloorWalk {
public:
    explicit SFreeFloorWalk(const SSpanState& span)
        : m_columnStep(uint32_t(span.m_varyingStep) * kPlaceLanes),
          m_rowStep(uint32_t(span.m_secondStep) * kPlaceLanes) {
        for (int k = 0; k < kPlaceLanes; ++k) {
            m_column[k] = span.m_varying + uint32_t(k) * uint32_t(span.m_varyingStep);
            m_row[k] = span.m_secondVarying + uint32_t(k) * uint32_t(span.m_secondStep);
        }
    }

    // The places of the next four pixels.
    SPlaceLanes Next() {
        const SPlaceLanes places = floor_texels::PlaceOf(m_column >> 12, m_row >> 12);
        m_column += m_columnStep;
        m_row += m_rowStep;
        return places;
    }

private:
    SPlaceLanes m_column;
    SPlaceLanes m_row;
    uint32_t m_columnStep;
    uint32_t m_rowStep;
};

// The free-angle span functions: four pixels at a time where the floor reads its colour at the
// place, through its sampler elsewhere.
template <int kType>
struct SFreeFloorSpans {
    // The colours of a span's pixels, read four at a time at the places the walk gives.
    template <int kFormat>
    class SReader {
    public:
        explicit SReader(const SSpanState& span) : m_texels(*span.m_layers, 0, 0), m_walk(span) {}

        // Hands put(k, colour) the colours of the next count pixels.
        template <class Put>
        void Read(int count, Put put) {
            int k = 0;
            for (; k + kPlaceLanes <= count; k += kPlaceLanes) {
                const SPlaceLanes places = m_walk.Next();
                for (int lane = 0; lane < kPlaceLanes; ++lane) put(k + lane, m_texels.ColourAt(places[lane]));
            }
            if (k == count) return;
            const SPlaceLanes places = m_walk.Next();
            for (int lane = 0; k + lane < count; ++lane) put(k + lane, m_texels.ColourAt(places[lane]));
        }

    private:
        const SFloorTexels<kType, kFormat, SFloorFamily::Free> m_texels;
        SFreeFloorWalk m_walk;
    };

    template <int kFormat, class Shade>
    static void Draw(const SSpanState& span) {
        if constexpr (floor_texels::kReadsAtPlace<kType, kFormat>) {
            drawAtPlaces<kFormat, Shade>(span);
        } else {
            DrawSpan<typename SFloorSamplers<kType, SFloorFamily::Free>::template Sampler<kFormat>, Shade>(span);
        }
    }

private:
    // As in span_functions.h's loop, a fogged chunk is read while the one before it is blended:
    // read straight after its colours were stored one by one, a chunk would stall the wide loads of
    // the blend.
    template <int kFormat, class Shade>
    static void drawAtPlaces(const SSpanState& span) {
        SReader<kFormat> reader(span);
        uint16_t* const first = span.m_first;
        const ptrdiff_t step = span.m_pixelStep;
        if constexpr (!Shade::kChunked) {
            reader.Read(span.m_count, [&](int k, uint16_t colour) { first[k * step] = colour; });
        } else {
            Shade shade(span);
            auto readInto = [&](uint16_t* colours, int count) {
                reader.Read(count, [colours](int k, uint16_t colour) { colours[k] = colour; });
            };
            uint16_t chunks[2][kChunk];
            ptrdiff_t offset = 0;
            int left = span.m_count;
            int count = std::min(left, kChunk);
            readInto(chunks[0], count);
            left -= count;
            for (int current = 0; count > 0; current ^= 1) {
                const int next = std::min(left, kChunk);
                readInto(chunks[current ^ 1], next);
                left -= next;
                const uint16_t* colours = chunks[current];
                shade.Start(count);
                if (step == 1) {
                    uint16_t* pixels = first + offset;
                    for (int i = 0; i < count; ++i) pixels[i] = shade(colours[i], i);
                    offset += count;
                } else {
                    uint16_t shaded[kChunk];
                    for (int i = 0; i < count; ++i) shaded[i] = shade(colours[i], i);
                    for (int i = 0; i < count; ++i, offset += step) first[offset] = shaded[i];
                }
                count = next;
            }
        }
    }
};
