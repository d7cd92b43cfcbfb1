#pragma once
// Floors of every type and facing family drawn straight from their textures and masks, texel by
// texel as their type chooses, without composing a plane first: what the game's composed floors
// must show, pixel for pixel.
#include "engine/draw/raster_target.h"
#include "render/fill/fill_polygon.h"
#include "render/fill/floor_texels.h"
#include "render/fill/render_texture.h"

// The textures and masks a floor polygon may read; the type reads those it uses (types 1 to 5: A;
// A, B and mask 1; A, B, C and both masks; A and the overlay B; A, B, the overlay C and mask 1).
struct SDirectFloorInputs {
    const SRenderTexture* a = nullptr;
    const SRenderTexture* b = nullptr;
    const SRenderTexture* c = nullptr;
    const SRenderTexture* mask1 = nullptr;
    const SRenderTexture* mask2 = nullptr;
};

// Draws nothing where SetFloorLayers refuses the textures or masks, or one the type reads is null.
void DrawFloorDirect(int type, SFloorFamily family, const SRasterTarget& target, const SFillPolygon& polygon,
                     const SDirectFloorInputs& inputs, uint32_t fog);
