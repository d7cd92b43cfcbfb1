#include "platform/shared/rgb565_widen.h"

#include <initializer_list>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/cpu_features.h"

namespace platform {

namespace {

bool usualLayout(const ChannelShifts& shifts) {
    const bool channelsInPlace = shifts.green == 8 &&
                                 ((shifts.red == 16 && shifts.blue == 0) || (shifts.red == 0 && shifts.blue == 16));
    return channelsInPlace && (shifts.alwaysSet & 0x00FFFFFFu) == 0;
}

void plainRow(const uint16_t* screen, int count, int factor, const ChannelShifts& shifts, uint32_t* out) {
    for (int i = 0; i < count; ++i) {
        const uint32_t pixel = WidenPixel(screen[i], shifts);
        for (int k = 0; k < factor; ++k) *out++ = pixel;
    }
}

#if defined(__x86_64__)

// The vector paths work in 16-bit lanes, one per screen pixel: the window pixel's low half (byte 0
// and green) and its high half (byte 2 and the alpha), which interleaved give the 32-bit pixels.
// The operations hand their vectors by reference: code built without AVX may not pass 256-bit
// values by value, and the AVX2 path inlines all of this into its own loop.
template <typename Vector, typename Ops>
inline void halves(const Vector& pixels, bool redLow, const Vector& alphaHigh, Vector& low, Vector& high) {
    Vector red, green, blue;
    Ops::Widen(red, pixels, 11, 5);
    Ops::Widen(green, pixels, 5, 6);
    Ops::Widen(blue, pixels, 0, 5);
    Ops::Join(low, green, redLow ? red : blue);
    Ops::Or(high, redLow ? blue : red, alphaHigh);
}

// Widen: the channel of `bits` bits at `shift`, scaled to 8 bits by repeating its top bits.
// Join: `upper` in the high byte of each lane, `lower` in the low one.
struct Sse2Ops {
    static void Widen(__m128i& out, const __m128i& pixels, int shift, int bits) {
        const __m128i channel = _mm_and_si128(_mm_srli_epi16(pixels, shift), _mm_set1_epi16(short((1 << bits) - 1)));
        out = _mm_or_si128(_mm_slli_epi16(channel, 8 - bits), _mm_srli_epi16(channel, 2 * bits - 8));
    }
    static void Join(__m128i& out, const __m128i& upper, const __m128i& lower) {
        out = _mm_or_si128(_mm_slli_epi16(upper, 8), lower);
    }
    static void Or(__m128i& out, const __m128i& a, const __m128i& b) { out = _mm_or_si128(a, b); }
};

struct Avx2Ops {
    __attribute__((target("avx2"))) static void Widen(__m256i& out, const __m256i& pixels, int shift, int bits) {
        const __m256i channel =
            _mm256_and_si256(_mm256_srli_epi16(pixels, shift), _mm256_set1_epi16(short((1 << bits) - 1)));
        out = _mm256_or_si256(_mm256_slli_epi16(channel, 8 - bits), _mm256_srli_epi16(channel, 2 * bits - 8));
    }
    __attribute__((target("avx2"))) static void Join(__m256i& out, const __m256i& upper, const __m256i& lower) {
        out = _mm256_or_si256(_mm256_slli_epi16(upper, 8), lower);
    }
    __attribute__((target("avx2"))) static void Or(__m256i& out, const __m256i& a, const __m256i& b) {
        out = _mm256_or_si256(a, b);
    }
};

// Four window pixels, each `Factor` times: SSE2 shuffles take their order as a constant.
template <int Factor>
void storeRepeated(__m128i four, uint32_t* out) {
    auto* at = reinterpret_cast<__m128i*>(out);
    if constexpr (Factor == 1) {
        _mm_storeu_si128(at, four);
    } else if constexpr (Factor == 2) {
        _mm_storeu_si128(at, _mm_unpacklo_epi32(four, four));
        _mm_storeu_si128(at + 1, _mm_unpackhi_epi32(four, four));
    } else if constexpr (Factor == 3) {
        _mm_storeu_si128(at, _mm_shuffle_epi32(four, 0x40));      // 0 0 0 1
        _mm_storeu_si128(at + 1, _mm_shuffle_epi32(four, 0xA5));  // 1 1 2 2
        _mm_storeu_si128(at + 2, _mm_shuffle_epi32(four, 0xFE));  // 2 3 3 3
    } else {
        _mm_storeu_si128(at, _mm_shuffle_epi32(four, 0x00));
        _mm_storeu_si128(at + 1, _mm_shuffle_epi32(four, 0x55));
        _mm_storeu_si128(at + 2, _mm_shuffle_epi32(four, 0xAA));
        _mm_storeu_si128(at + 3, _mm_shuffle_epi32(four, 0xFF));
    }
}

template <int Factor>
int sse2Row(const uint16_t* screen, int count, const ChannelShifts& shifts, uint32_t* out) {
    const __m128i alphaHigh = _mm_set1_epi16(short(shifts.alwaysSet >> 16));
    const bool redLow = shifts.red == 0;
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m128i low, high;
        halves<__m128i, Sse2Ops>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(screen + i)), redLow, alphaHigh, low,
                                 high);
        storeRepeated<Factor>(_mm_unpacklo_epi16(low, high), out + i * Factor);
        storeRepeated<Factor>(_mm_unpackhi_epi16(low, high), out + (i + 4) * Factor);
    }
    return i;
}

// Sixteen pixels at a time. The 256-bit interleave works within each 128-bit half, so the screen
// pixels' quarters are put in the order 0 2 1 3 first, and then the low interleave holds pixels 0-7
// and the high one 8-15. Each block of eight window pixels picks its sources with one permute.
__attribute__((target("avx2"), flatten)) int avx2Row(const uint16_t* screen, int count, int factor,
                                                     const ChannelShifts& shifts, uint32_t* out) {
    __m256i picks[4];
    for (int block = 0; block < factor; ++block) {
        alignas(32) int32_t index[8];
        for (int k = 0; k < 8; ++k) index[k] = (block * 8 + k) / factor;
        picks[block] = _mm256_load_si256(reinterpret_cast<const __m256i*>(index));
    }
    const __m256i alphaHigh = _mm256_set1_epi16(short(shifts.alwaysSet >> 16));
    const bool redLow = shifts.red == 0;
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m256i pixels =
            _mm256_permute4x64_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(screen + i)), 0xD8);
        __m256i low, high;
        halves<__m256i, Avx2Ops>(pixels, redLow, alphaHigh, low, high);
        const __m256i eights[2] = {_mm256_unpacklo_epi16(low, high), _mm256_unpackhi_epi16(low, high)};
        auto* at = reinterpret_cast<__m256i*>(out + i * factor);
        for (const __m256i& eight : eights)
            for (int block = 0; block < factor; ++block)
                _mm256_storeu_si256(at++, factor == 1 ? eight : _mm256_permutevar8x32_epi32(eight, picks[block]));
    }
    return i;
}

int sse2Row(const uint16_t* screen, int count, int factor, const ChannelShifts& shifts, uint32_t* out) {
    switch (factor) {
        case 1: return sse2Row<1>(screen, count, shifts, out);
        case 2: return sse2Row<2>(screen, count, shifts, out);
        case 3: return sse2Row<3>(screen, count, shifts, out);
        default: return sse2Row<4>(screen, count, shifts, out);
    }
}

#endif

}  // namespace

uint32_t WidenPixel(uint16_t pixel, const ChannelShifts& shifts) {
    const uint32_t red = pixel >> 11, green = (pixel >> 5) & 0x3F, blue = pixel & 0x1F;
    return (red << 3 | red >> 2) << shifts.red | (green << 2 | green >> 4) << shifts.green |
           (blue << 3 | blue >> 2) << shifts.blue | shifts.alwaysSet;
}

bool RunsVectorPath(VectorPath path, const ChannelShifts& shifts) {
    if (path == VectorPath::kPlain) return true;
#if defined(__x86_64__)
    if (!usualLayout(shifts)) return false;
    if (path == VectorPath::kSse2) return true;
    return CpuHasAvx2();
#else
    return false;
#endif
}

VectorPath BestVectorPath(const ChannelShifts& shifts) {
    for (VectorPath path : {VectorPath::kAvx2, VectorPath::kSse2})
        if (RunsVectorPath(path, shifts)) return path;
    return VectorPath::kPlain;
}

void WidenRow(const uint16_t* screen, int count, int factor, const ChannelShifts& shifts, VectorPath path,
              uint32_t* out) {
    int done = 0;
#if defined(__x86_64__)
    // Larger factors than four are rare (a tiny screen on a huge desktop) and go the plain way.
    if (factor <= 4 && path == VectorPath::kAvx2) done = avx2Row(screen, count, factor, shifts, out);
    if (factor <= 4 && path == VectorPath::kSse2) done = sse2Row(screen, count, factor, shifts, out);
#else
    (void)path;
#endif
    plainRow(screen + done, count - done, factor, shifts, out + size_t(done) * size_t(factor));
}

}  // namespace platform
