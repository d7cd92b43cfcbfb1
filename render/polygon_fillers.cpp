/*
 * Fills each slot of the dispatcher's filler table with the game's own fill routine; the
 * composed-floor entries go in family order: north-south, east-west, free.
 */
#include "render/polygon_fillers.h"

#include "render/fill/fillers.h"

// Designated initializers must keep the member order of SPolygonFillers; any slot left out would
// be a null pointer.
const SPolygonFillers kPolygonFillers = {
    .flat = DrawPolyFlat,
    .sky = DrawPolySky,
    .billboard = DrawPolyBillboard,
    .wall = DrawPolyWall,
    .sideFace = DrawPolySideFace,
    .wallOverlay = DrawPolyWallOverlay,
    .objectFace = DrawPolyType10,
    .keyedQuad = DrawPolyType13,
    .keyedObjectQuad = DrawPolyType14,
    .floor1NorthSouth = DrawPolyFloor1NS,
    .floor1Free = DrawPolyFloor1Free,
    .composedFloor = {DrawPolyComposedFloorNS, DrawPolyComposedFloorEW, DrawPolyComposedFloorFree},
};
