#pragma once
// RGB565 widened to a window's 32-bit pixels by arithmetic rather than through a colour table: each
// 5- or 6-bit channel scaled to 8 bits by repeating its top bits, as the table is made. Vector
// paths do 8 (SSE2) or 16 (AVX2) pixels at once; which one runs is asked of the CPU at run time, so
// one build serves machines with and without AVX2.
#include <cstdint>

namespace platform {

// Where a window's 8-bit channels sit in its 32-bit pixel, and the bits every pixel has set (an
// opaque alpha).
struct ChannelShifts {
    int red = 16;
    int green = 8;
    int blue = 0;
    uint32_t alwaysSet = 0;
};

enum class VectorPath { kPlain, kSse2, kAvx2 };

// The window's pixel for one RGB565 colour.
uint32_t WidenPixel(uint16_t pixel, const ChannelShifts& shifts);

// Whether this CPU runs `path` for pixels laid out as `shifts`: the vector paths know the two usual
// layouts (green in the second byte, red and blue in the first and third either way round, anything
// else only in the top byte).
bool RunsVectorPath(VectorPath path, const ChannelShifts& shifts);
// The fastest path this CPU runs for `shifts`.
VectorPath BestVectorPath(const ChannelShifts& shifts);

// Writes `count` screen pixels into `out`, each `factor` times across. `path` must be one the CPU
// runs for `shifts`.
void WidenRow(const uint16_t* screen, int count, int factor, const ChannelShifts& shifts, VectorPath path,
              uint32_t* out);

}  // namespace platform
