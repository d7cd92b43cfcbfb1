#pragma once
// The walk of the rotated picture's quad, apart from what its spans read: the filler reads the
// picture's decoded colours through it, and the tests its stored texels, the drawing those colours
// must equal.
#include <cstdint>
#include <span>

#include "engine/draw/raster_target.h"
#include "render/fill/fill_polygon.h"
#include "render/fill/span_state.h"

// Walks the quad row by row and hands each span to draw: the polygon's span state on the span's
// pixels, s and t stepped along it (20.12), both kept inside a picture of width x height texels.
void WalkRotatedQuad(const SRasterTarget& target, std::span<const SRenderVertex, 4> quad,
                     std::span<const SRenderUv, 4> uvs, int32_t width, int32_t height, const SSpanState& polygonSpan,
                     SSpanFunction draw);
