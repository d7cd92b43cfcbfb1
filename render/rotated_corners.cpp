#include "render/rotated_corners.h"

#include "render/fixed_trig.h"

SRotatedCorners RotatedCorners(int x, int y, int width, int height, int32_t angle) {
    // The trigonometry takes 0 to 360 degrees.
    constexpr int32_t kFullTurn = 360 << 16;
    angle %= kFullTurn;
    if (angle < 0) angle += kFullTurn;
    const int32_t radians = DegreesToRadians(angle == 0 ? 0 : kFullTurn - angle);
    const int64_t s = FixedSin(radians) >> 3, c = FixedCos(radians) >> 3;
    // Half the picture's extents in 28.4, turned. Each product is shifted after its sign is
    // applied, so negative terms round down.
    const int64_t a = int64_t(width) * 8, b = int64_t(height) * 8;
    const auto term = [](int64_t product) { return int32_t(product >> 13); };
    const int32_t cx = 16 * x, cy = 16 * y;
    const int32_t u = width * 16, v = height * 16;
    return {{SRenderVertex{cx + term(b * s) + term(-(a * c)), cy + term(-(a * s)) + term(-(b * c)), 1},
             SRenderVertex{cx + term(a * c) + term(b * s), cy + term(a * s) + term(-(b * c)), 1},
             SRenderVertex{cx + term(a * c) + term(-(b * s)), cy + term(a * s) + term(b * c), 1},
             SRenderVertex{cx + term(-(a * c)) + term(-(b * s)), cy + term(b * c) + term(-(a * s)), 1}},
            {SRenderUv{0, 0}, SRenderUv{u, 0}, SRenderUv{u, v}, SRenderUv{0, v}}};
}
