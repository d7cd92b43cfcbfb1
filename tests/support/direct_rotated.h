#pragma once
// The rotated picture drawn straight from its stored texels, keyed as its format keys them (the key
// colour, and block 0 of a block picture whatever its colours): what the game's drawing from the
// decoded colours must show, pixel for pixel.
#include <span>

#include "engine/draw/raster_target.h"
#include "render/fill/fill_polygon.h"
#include "render/fill/render_texture.h"

// Draws nothing for a texture that is not drawable.
void DrawRotatedStored(const SRasterTarget& target, std::span<const SRenderVertex, 4> quad,
                       const SRenderTexture& texture, std::span<const SRenderUv, 4> uvs);
