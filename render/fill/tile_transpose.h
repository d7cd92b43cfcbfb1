#pragma once
// Turning a block of pixels over its diagonal: the column tile of span_output.h kept column by
// column, to and from the surface's rows. The AVX2 loops draw column spans into such a tile, where
// a column's pixels lie side by side and are written sixteen at a time, and pay for it with these
// turns, eight by eight pixels in a few shuffles.
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>

namespace tile_transpose {

// to[j * toLine + i] = from[i * fromLine + j] for every i below `lines` and j below `length`.
__attribute__((target("avx2"))) inline void Transpose(const uint16_t* from, ptrdiff_t fromLine, uint16_t* to,
                                                      ptrdiff_t toLine, int lines, int length) {
    int i = 0;
    for (; i + 8 <= lines; i += 8) {
        int j = 0;
        for (; j + 8 <= length; j += 8) {
            __m128i r[8];
            for (int k = 0; k < 8; ++k)
                r[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + (i + k) * fromLine + j));
            // Pairs of 16-bit lanes, then of 32, then of 64: row k's lane j ends up as row j's lane k.
            __m128i a[8], b[8];
            for (int k = 0; k < 4; ++k) {
                a[k] = _mm_unpacklo_epi16(r[2 * k], r[2 * k + 1]);
                a[k + 4] = _mm_unpackhi_epi16(r[2 * k], r[2 * k + 1]);
            }
            for (int k = 0; k < 2; ++k) {
                b[k] = _mm_unpacklo_epi32(a[2 * k], a[2 * k + 1]);
                b[k + 2] = _mm_unpackhi_epi32(a[2 * k], a[2 * k + 1]);
                b[k + 4] = _mm_unpacklo_epi32(a[2 * k + 4], a[2 * k + 5]);
                b[k + 6] = _mm_unpackhi_epi32(a[2 * k + 4], a[2 * k + 5]);
            }
            for (int k = 0; k < 4; ++k) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + (j + 2 * k) * toLine + i),
                                 _mm_unpacklo_epi64(b[2 * k], b[2 * k + 1]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + (j + 2 * k + 1) * toLine + i),
                                 _mm_unpackhi_epi64(b[2 * k], b[2 * k + 1]));
            }
        }
        for (; j < length; ++j) {
            for (int k = 0; k < 8; ++k) to[j * toLine + i + k] = from[(i + k) * fromLine + j];
        }
    }
    for (; i < lines; ++i) {
        for (int j = 0; j < length; ++j) to[j * toLine + i] = from[i * fromLine + j];
    }
}

}  // namespace tile_transpose
#endif
