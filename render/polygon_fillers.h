#pragma once
// The fillers the dispatcher draws each polygon type with, in one table so that a test can put
// recording ones in their place. Floor fillers come in three families, by the camera's facing.
#include <cstdint>

#include "engine/draw/raster_target.h"
#include "render/fill/fill_polygon.h"
#include "render/fill/render_texture.h"

struct SPolygonFillers {
    using Flat = void (*)(const SRasterTarget&, const SFillPolygon&, uint16_t colour);
    using OneTexture = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&, uint32_t blend);
    using TwoTextures = void (*)(const SRasterTarget&, const SFillPolygon&, const SRenderTexture&,
                                 const SRenderTexture&, uint32_t blend);

    // Facings 0 and 2, facings 1 and 3, any other facing.
    enum SFamily { kNorthSouth, kEastWest, kFree, kFamilies };

    Flat flat;
    OneTexture sky;
    OneTexture billboard;
    OneTexture wall;
    OneTexture sideFace;
    TwoTextures wallOverlay;
    OneTexture objectFace;
    OneTexture keyedQuad;        // type 13
    OneTexture keyedObjectQuad;  // type 14
    // A floor of type 1 reading its picture's decoded colours as they are, facing north or south
    // and at a free angle (type 6 too).
    OneTexture floor1NorthSouth;
    OneTexture floor1Free;
    // A floor composed once into a plane of colours (render/fill/floor_composites.h), drawn as type
    // 1: masked and overlaid floors, and type 1 facing east or west.
    OneTexture composedFloor[kFamilies];
};

// The game's own fillers.
extern const SPolygonFillers kPolygonFillers;
