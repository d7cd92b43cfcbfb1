// The type-1 floor fillers facing north-south and at a free angle (type 6 too), and composed floors
// through the type-1 span functions.
#include "render/fill/fillers.h"
#include "render/fill/floor_polygon.h"

using floor_polygon::DrawFloorPolygon;

namespace {

template <SFloorFamily kFamily>
void DrawType1(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& a, uint32_t fog) {
    SFloorLayers layers;
    // Draws nothing when SetFloorLayers reports the texture unusable, so no filler runs with unset
    // layers.
    if (SetFloorLayers(layers, a)) DrawFloorPolygon<1, kFamily>(target, polygon, a, layers, fog);
}

template <SFloorFamily kFamily>
void DrawComposed(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane, uint32_t fog) {
    SFloorLayers layers;
    // The flag is true only for the east-west family, whose plane is laid out column by column;
    // every composed plane is then drawn with the type-1 span functions.
    if (SetComposedLayers(layers, plane, kFamily == SFloorFamily::EW))
        DrawFloorPolygon<1, kFamily>(target, polygon, plane, layers, fog);
}

}  // namespace

// North-south and free-angle type-1 floors differ only in the family chosen here, which picks the
// span functions.
void DrawPolyFloor1NS(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& a, uint32_t fog) {
    DrawType1<SFloorFamily::NS>(target, polygon, a, fog);
}
void DrawPolyFloor1Free(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& a,
                        uint32_t fog) {
    DrawType1<SFloorFamily::Free>(target, polygon, a, fog);
}

void DrawPolyComposedFloorNS(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane,
                             uint32_t fog) {
    DrawComposed<SFloorFamily::NS>(target, polygon, plane, fog);
}
// East-west floors have no direct type-1 filler here; they are drawn only from a composed plane.
void DrawPolyComposedFloorEW(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane,
                             uint32_t fog) {
    DrawComposed<SFloorFamily::EW>(target, polygon, plane, fog);
}
void DrawPolyComposedFloorFree(const SRasterTarget& target, const SFillPolygon& polygon, const SRenderTexture& plane,
                               uint32_t fog) {
    DrawComposed<SFloorFamily::Free>(target, polygon, plane, fog);
}
