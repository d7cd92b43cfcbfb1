#pragma once
// Where the corners of a picture turned by an angle land on the screen, and which picture corner
// each one shows.
#include <array>
#include <cstdint>

#include "render/fill/fill_polygon.h"

struct SRotatedCorners {
    std::array<SRenderVertex, 4> quad;  // 28.4, depth 1
    std::array<SRenderUv, 4> uvs;       // the picture's top left, top right, bottom right, bottom left
};

// A width x height picture centred at (x, y), turned anticlockwise by a 16.16-degree angle; whole
// turns of a larger or negative angle are dropped.
SRotatedCorners RotatedCorners(int x, int y, int width, int height, int32_t angle);
