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

// The interleaving steps of a turn, on eight 16-bit lanes or on two sets of eight side by side.
// Vectors are handed by reference: code built without AVX may not pass 256-bit values by value.
struct SHalfOps {
    using Vector = __m128i;
    static constexpr int kColumns = 8;
    __attribute__((target("avx2"))) static Vector Load(const uint16_t* from) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    }
    __attribute__((target("avx2"))) static void Lo16(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpacklo_epi16(a, b);
    }
    __attribute__((target("avx2"))) static void Hi16(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpackhi_epi16(a, b);
    }
    __attribute__((target("avx2"))) static void Lo32(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpacklo_epi32(a, b);
    }
    __attribute__((target("avx2"))) static void Hi32(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpackhi_epi32(a, b);
    }
    __attribute__((target("avx2"))) static void Lo64(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpacklo_epi64(a, b);
    }
    __attribute__((target("avx2"))) static void Hi64(Vector& out, const Vector& a, const Vector& b) {
        out = _mm_unpackhi_epi64(a, b);
    }
    // Line m of the turned block: from column m.
    __attribute__((target("avx2"))) static void Store(uint16_t* to, ptrdiff_t toLine, int m, const Vector& line) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + m * toLine), line);
    }
};

struct SWholeOps {
    using Vector = __m256i;
    static constexpr int kColumns = 16;
    __attribute__((target("avx2"))) static Vector Load(const uint16_t* from) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    }
    __attribute__((target("avx2"))) static void Lo16(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpacklo_epi16(a, b);
    }
    __attribute__((target("avx2"))) static void Hi16(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpackhi_epi16(a, b);
    }
    __attribute__((target("avx2"))) static void Lo32(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpacklo_epi32(a, b);
    }
    __attribute__((target("avx2"))) static void Hi32(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpackhi_epi32(a, b);
    }
    __attribute__((target("avx2"))) static void Lo64(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpacklo_epi64(a, b);
    }
    __attribute__((target("avx2"))) static void Hi64(Vector& out, const Vector& a, const Vector& b) {
        out = _mm256_unpackhi_epi64(a, b);
    }
    // The interleaving works within each half: the low half turns columns 0-7, the high one 8-15.
    __attribute__((target("avx2"))) static void Store(uint16_t* to, ptrdiff_t toLine, int m, const Vector& lines) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + m * toLine), _mm256_castsi256_si128(lines));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + (m + 8) * toLine), _mm256_extracti128_si256(lines, 1));
    }
};

// Eight lines from `from` turned into the lines from `to`, Ops::kColumns of them: pairs of 16-bit
// lanes interleaved, then of 32, then of 64, so that line k's lane m ends up as line m's lane k.
template <class Ops>
__attribute__((target("avx2"))) inline void TurnBlock(const uint16_t* from, ptrdiff_t fromLine, uint16_t* to,
                                                      ptrdiff_t toLine) {
    typename Ops::Vector r[8], a[8], b[8], c;
    for (int k = 0; k < 8; ++k) r[k] = Ops::Load(from + k * fromLine);
    for (int k = 0; k < 4; ++k) {
        Ops::Lo16(a[k], r[2 * k], r[2 * k + 1]);
        Ops::Hi16(a[k + 4], r[2 * k], r[2 * k + 1]);
    }
    for (int k = 0; k < 2; ++k) {
        Ops::Lo32(b[k], a[2 * k], a[2 * k + 1]);
        Ops::Hi32(b[k + 2], a[2 * k], a[2 * k + 1]);
        Ops::Lo32(b[k + 4], a[2 * k + 4], a[2 * k + 5]);
        Ops::Hi32(b[k + 6], a[2 * k + 4], a[2 * k + 5]);
    }
    for (int k = 0; k < 4; ++k) {
        Ops::Lo64(c, b[2 * k], b[2 * k + 1]);
        Ops::Store(to, toLine, 2 * k, c);
        Ops::Hi64(c, b[2 * k], b[2 * k + 1]);
        Ops::Store(to, toLine, 2 * k + 1, c);
    }
}

// to[j * toLine + i] = from[i * fromLine + j] for every i below `lines` and j below `length`.
__attribute__((target("avx2"))) inline void Transpose(const uint16_t* from, ptrdiff_t fromLine, uint16_t* to,
                                                      ptrdiff_t toLine, int lines, int length) {
    int i = 0;
    for (; i + 8 <= lines; i += 8) {
        const uint16_t* const fromBlock = from + i * fromLine;
        uint16_t* const toBlock = to + i;
        int j = 0;
        for (; j + 16 <= length; j += 16) TurnBlock<SWholeOps>(fromBlock + j, fromLine, toBlock + j * toLine, toLine);
        for (; j + 8 <= length; j += 8) TurnBlock<SHalfOps>(fromBlock + j, fromLine, toBlock + j * toLine, toLine);
        for (; j < length; ++j) {
            for (int k = 0; k < 8; ++k) toBlock[j * toLine + k] = fromBlock[k * fromLine + j];
        }
    }
    for (; i < lines; ++i) {
        for (int j = 0; j < length; ++j) to[j * toLine + i] = from[i * fromLine + j];
    }
}

}  // namespace tile_transpose
#endif
