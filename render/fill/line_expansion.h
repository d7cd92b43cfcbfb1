#pragma once
// Spans that read one line of colours, a texel per pixel at position >> 12, and step at most two
// texels a pixel (walls, floors and the sky near the eye and at middle distance) read few texels for
// many pixels. The AVX2 loops read such a span sixteen pixels at a time: the eight or sixteen texels
// that each half of them can reach are loaded at once and spread over the pixels by byte shuffles,
// where the plain loop loads every pixel's texel on its own. Both give exactly the same colours.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The line a span reads: m_colours[position >> 12] for its pixels, position stepped by m_step
// (20.12, wrapping as unsigned). Every texel the span reads lies below m_texels, and so may every
// texel of the line up to m_texels be loaded.
struct STexelLine {
    const uint16_t* m_colours = nullptr;
    uint32_t m_texels = 0;
    uint32_t m_position = 0;
    uint32_t m_step = 0;
};

namespace line_expansion {

constexpr int kPixels = 16;  // read at once

// How far eight pixels reach: up to eight texels at a step of at most one texel a pixel, up to
// sixteen at a step of at most two, which takes a second load and shuffle.
enum class SReach { None, Eight, Sixteen };

template <SReach kReach>
constexpr uint32_t kTexels = kReach == SReach::Sixteen ? 16 : 8;

// How the AVX2 loops read the line: by shuffles of eight texels or of sixteen, or not at all.
inline SReach ReachOf(const STexelLine& line) {
    const int32_t step = std::abs(int32_t(line.m_step));
    if (step <= 4096 && line.m_texels >= kTexels<SReach::Eight>) return SReach::Eight;
    if (step <= 2 * 4096 && line.m_texels >= kTexels<SReach::Sixteen>) return SReach::Sixteen;
    return SReach::None;
}

#if defined(__x86_64__)
// Eight texels for each half of sixteen pixels: those from `low` for pixels 0-7, those from `high`
// for pixels 8-15.
__attribute__((target("avx2"))) inline __m256i LoadHalves(const uint16_t* colours, uint32_t low, uint32_t high) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + low))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + high)), 1);
}

// Hands the colours of `count` pixels of the line, from its position on, to put(i, vector) sixteen
// at a time (pixel i first) and to put(i, colour) for the last few; the position is left at the
// pixel after them. The first texel of those loaded for eight pixels is the lowest they read,
// moved back where the load would pass the line's end: the pixels' texels then lie within it, 0 to
// 7 (or 15) texels on.
template <SReach kReach, class Put>
__attribute__((target("avx2"))) inline void Expand(STexelLine& line, int count, const Put& put) {
    const int32_t step = int32_t(line.m_step);
    const uint32_t lastLoad = line.m_texels - kTexels<kReach>;
    const __m256i stepTimes = _mm256_set1_epi32(step);
    // Pixels 0-3 and 8-11 in one vector, 4-7 and 12-15 in the other: packed together they come
    // out in order, pixels 0-7 in the low half and 8-15 in the high.
    const __m256i firstSteps = _mm256_mullo_epi32(stepTimes, _mm256_setr_epi32(0, 1, 2, 3, 8, 9, 10, 11));
    const __m256i secondSteps = _mm256_mullo_epi32(stepTimes, _mm256_setr_epi32(4, 5, 6, 7, 12, 13, 14, 15));
    uint32_t position = line.m_position;
    int i = 0;
    for (; i + kPixels <= count; i += kPixels, position += uint32_t(kPixels) * uint32_t(step)) {
        const auto texelAt = [&](uint32_t pixel) { return (position + pixel * uint32_t(step)) >> 12; };
        const uint32_t low = std::min({texelAt(0), texelAt(7), lastLoad});
        const uint32_t high = std::min({texelAt(8), texelAt(15), lastLoad});
        const __m256i positions = _mm256_set1_epi32(int32_t(position));
        const __m256i starts = _mm256_setr_epi32(int32_t(low), int32_t(low), int32_t(low), int32_t(low), int32_t(high),
                                                 int32_t(high), int32_t(high), int32_t(high));
        const __m256i first = _mm256_sub_epi32(_mm256_srli_epi32(_mm256_add_epi32(positions, firstSteps), 12), starts);
        const __m256i second =
            _mm256_sub_epi32(_mm256_srli_epi32(_mm256_add_epi32(positions, secondSteps), 12), starts);
        // Texel k of a half is bytes 2k and 2k + 1 of those loaded; a shuffle reads the low four
        // bits of each byte it is given, and gives 0 for a byte with its top bit set.
        const __m256i texels = _mm256_packus_epi32(first, second);
        const __m256i bytes =
            _mm256_add_epi16(_mm256_mullo_epi16(texels, _mm256_set1_epi16(0x0202)), _mm256_set1_epi16(0x0100));
        const __m256i eight = LoadHalves(line.m_colours, low, high);
        if constexpr (kReach == SReach::Eight) {
            put(i, _mm256_shuffle_epi8(eight, bytes));
        } else {
            // Texels 8 to 15 come from a second load, each shuffle giving 0 where the other reads.
            const __m256i fromSecond = _mm256_cmpgt_epi16(texels, _mm256_set1_epi16(7));
            const __m256i top = _mm256_set1_epi16(int16_t(0x8080));
            const __m256i firstEight =
                _mm256_shuffle_epi8(eight, _mm256_or_si256(bytes, _mm256_and_si256(fromSecond, top)));
            const __m256i secondEight =
                _mm256_shuffle_epi8(LoadHalves(line.m_colours, low + 8, high + 8),
                                    _mm256_or_si256(bytes, _mm256_andnot_si256(fromSecond, top)));
            put(i, _mm256_or_si256(firstEight, secondEight));
        }
    }
    for (; i < count; ++i, position += uint32_t(step)) put(i, line.m_colours[position >> 12]);
    line.m_position = position;
}

// Eight colours of a vector's half to pixels `step` apart, straight from the register: stored side
// by side and read back one by one, they would wait for the store to complete.
template <int... kLanes>
__attribute__((target("avx2"))) inline void PutSpaced(uint16_t* pixels, ptrdiff_t step, const __m128i& colours,
                                                      std::integer_sequence<int, kLanes...>) {
    ((pixels[kLanes * step] = uint16_t(_mm_extract_epi16(colours, kLanes))), ...);
}

// Where the colours go: pixels `m_step` apart from m_pixels on (1: side by side). The vectors are
// handed by reference, as code built without AVX may not pass them by value.
struct SPutPixels {
    uint16_t* m_pixels;
    ptrdiff_t m_step;

    __attribute__((target("avx2"))) void operator()(int i, const __m256i& sixteen) const {
        uint16_t* first = m_pixels + i * m_step;
        if (m_step == 1) return _mm256_storeu_si256(reinterpret_cast<__m256i*>(first), sixteen);
        PutSpaced(first, m_step, _mm256_castsi256_si128(sixteen), std::make_integer_sequence<int, 8>());
        PutSpaced(first + 8 * m_step, m_step, _mm256_extracti128_si256(sixteen, 1),
                  std::make_integer_sequence<int, 8>());
    }
    void operator()(int i, uint16_t colour) const { m_pixels[i * m_step] = colour; }
};

// The colours of `count` pixels `step` apart (1: side by side).
template <SReach kReach>
__attribute__((target("avx2"))) inline void ExpandInto(STexelLine& line, uint16_t* pixels, ptrdiff_t step, int count) {
    const SPutPixels put{pixels, step};
    Expand<kReach>(line, count, put);
}
#endif

}  // namespace line_expansion
