#pragma once
// Where a filler's spans are drawn: row spans straight onto the surface, column spans by way of a
// tile where the surface's columns cross its stored rows.
#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/draw/raster_target.h"
#include "render/fill/polygon_walk.h"
#include "render/fill/span_loops.h"
#include "render/fill/span_state.h"
#include "render/fill/tile_transpose.h"

// Row spans go straight to the surface.
class SRowSpanOutput {
public:
    SRowSpanOutput(const SRasterTarget&, bool, bool) {}
    void Draw(SSpanFunction function, const SSpanState& span, const SSpanLine&) { function(span); }
};

// Column spans on a surface whose rows are stored side by side (orientation 0). Drawn straight down
// the surface, every pixel of a column lands on a cache line of its own, and on some pitches (640
// pixels) the lines of one column fall into a few cache sets and push each other out before the
// next column comes back to them; a picture read down its columns (the keyed quads) does the same.
// So the spans of the kColumns columns that share a 64-byte run of each row are drawn into a tile
// whose rows hold those columns side by side, between a copy of the surface's pixels in and a copy
// back out: each line of the surface is then touched twice per tile rather than once per pixel.
// Spans that read their picture down its columns are drawn band by band of kBandRows rows, so that
// the picture's lines a band reads stay at hand for all its columns. In orientations 1 and 2 a
// column is stored in one run, and spans go straight to it. Where every span writes each of its
// pixels (no keying), the rows that all the tile's columns draw in full are not copied in. The AVX2
// span loops keep the tile column by column instead, each column's pixels side by side, and turn it
// over on the way in and out (tile_transpose.h): a span then writes sixteen pixels at a time where
// each of its pixels took a store to a line of its own.
class SColumnSpanOutput {
public:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 1024;
    static constexpr int kBandRows = 64;
    // A column of the tile kept column by column: a little more than its rows, so that the
    // columns' pixels of one row do not all fall into the same few cache sets.
    static constexpr int kColumnLength = kRows + 16;

    SColumnSpanOutput(const SRasterTarget& target, bool readsDownPictureColumns, bool writesEveryPixel)
        : m_target(target),
          m_tiled(target.m_rowStep == 1 && target.m_height <= kRows),
          m_byColumns(m_tiled && ByColumns()),
          m_bandRows(readsDownPictureColumns ? kBandRows : kRows),
          m_writesEveryPixel(writesEveryPixel) {}
    SColumnSpanOutput(const SColumnSpanOutput&) = delete;
    SColumnSpanOutput& operator=(const SColumnSpanOutput&) = delete;
    ~SColumnSpanOutput() { flush(); }

    // Spans come column by column from left to right, at most one to a column.
    void Draw(SSpanFunction function, const SSpanState& span, const SSpanLine& line) {
        if (!m_tiled) return function(span);
        if (m_count > 0 && line.m_line - m_firstColumn >= kColumns) flush();
        if (m_count == 0) {
            m_firstColumn = line.m_line - line.m_line % kColumns;
            m_top = line.m_start;
            m_bottom = line.m_start;
        }
        m_top = std::min(m_top, line.m_start);
        m_bottom = std::max(m_bottom, line.m_start + span.m_count);
        SPending& pending = m_pending[m_count++];
        pending.function = function;
        pending.span = span;
        pending.column = line.m_line;
        pending.row = line.m_start;
    }

private:
    struct SPending {
        SSpanFunction function;
        SSpanState span;
        int column;
        int row;
    };

    void flush() {
        if (m_count == 0) return;
        const int width = std::min(kColumns, m_target.m_width - m_firstColumn);
        const auto copyIn = [](uint16_t* surface, uint16_t* tile, size_t bytes) { std::memcpy(tile, surface, bytes); };
        // The rows that every column of the tile draws in full need nothing copied in.
        int coveredTop = m_top, coveredBottom = m_top;
        if (m_writesEveryPixel && m_count == width) {
            coveredBottom = m_bottom;
            for (int i = 0; i < m_count; ++i) {
                coveredTop = std::max(coveredTop, m_pending[i].row);
                coveredBottom = std::min(coveredBottom, m_pending[i].row + m_pending[i].span.m_count);
            }
            coveredBottom = std::max(coveredTop, coveredBottom);
        }
        if (m_byColumns) {
            turnRows(width, m_top, coveredTop, true);
            turnRows(width, coveredBottom, m_bottom, true);
        } else {
            copyRows(width, m_top, coveredTop, copyIn);
            copyRows(width, coveredBottom, m_bottom, copyIn);
        }
        for (int i = 0; i < m_count; ++i) {
            SPending& pending = m_pending[i];
            const int row = pending.row - m_top, column = pending.column - m_firstColumn;
            pending.span.m_first = m_byColumns ? m_tile + column * kColumnLength + row
                                               : m_tile + row * kColumns + column;
            pending.span.m_pixelStep = m_byColumns ? 1 : kColumns;
        }
        for (int band = m_top; band < m_bottom; band += m_bandRows) {
            for (int i = 0; i < m_count; ++i) {
                const SPending& pending = m_pending[i];
                const int first = std::max(band, pending.row);
                const int end = std::min(band + m_bandRows, pending.row + pending.span.m_count);
                if (first == pending.row && end - first == pending.span.m_count) {
                    pending.function(pending.span);
                } else if (first < end) {
                    pending.function(pending.span.Part(first - pending.row, end - first));
                }
            }
        }
        if (m_byColumns) {
            turnRows(width, m_top, m_bottom, false);
        } else {
            copyRows(width, m_top, m_bottom,
                     [](uint16_t* surface, uint16_t* tile, size_t bytes) { std::memcpy(surface, tile, bytes); });
        }
        m_count = 0;
    }

    // Whether the tile is kept column by column: where the AVX2 span loops draw.
    static bool ByColumns() {
#if defined(__x86_64__)
        return g_spanLoops == SSpanLoops::Avx2;
#else
        return false;
#endif
    }

    // The rows from first to end of a tile kept column by column, turned in from the surface or out
    // to it.
    void turnRows(int width, int first, int end, bool in) {
#if defined(__x86_64__)
        if (first >= end) return;
        uint16_t* const surface = m_target.PixelAddress(m_firstColumn, first);
        uint16_t* const tile = m_tile + (first - m_top);
        const ptrdiff_t down = m_target.m_columnStep;
        if (in) return tile_transpose::Transpose(surface, down, tile, kColumnLength, end - first, width);
        tile_transpose::Transpose(tile, kColumnLength, surface, down, width, end - first);
#else
        (void)width, (void)first, (void)end, (void)in;
#endif
    }

    // The tile's rows from first to end. A full tile's rows are copied with a size the compiler
    // knows, which it does in a few moves. The surface's rows are stepped to by their offset from
    // the first, rather than worked out afresh, which took as long as the moves; no address past
    // the last row is formed.
    template <class Copy>
    void copyRows(int width, int first, int end, Copy copy) {
        if (first >= end) return;
        uint16_t* const firstRow = m_target.PixelAddress(m_firstColumn, first);
        uint16_t* tile = m_tile + (first - m_top) * kColumns;
        const ptrdiff_t down = m_target.m_columnStep;
        for (ptrdiff_t offset = 0, rows = end - first; rows > 0; --rows, offset += down, tile += kColumns) {
            uint16_t* surface = firstRow + offset;
            if (width == kColumns) {
                copy(surface, tile, sizeof(uint16_t) * kColumns);
            } else {
                copy(surface, tile, sizeof(uint16_t) * size_t(width));
            }
        }
    }

    const SRasterTarget& m_target;
    const bool m_tiled;
    const bool m_byColumns;
    const int m_bandRows;
    const bool m_writesEveryPixel;
    SPending m_pending[kColumns];
    int m_count = 0;
    int m_firstColumn = 0;  // the tile's first column, a multiple of kColumns
    int m_top = 0;
    int m_bottom = 0;
    uint16_t m_tile[kColumns * kColumnLength];
};

template <SSpanAxis kAxis>
using SSpanOutput = std::conditional_t<kAxis == SSpanAxis::Row, SRowSpanOutput, SColumnSpanOutput>;
