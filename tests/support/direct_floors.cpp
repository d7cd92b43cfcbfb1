/*
 * Maps a floor type given at run time (1 to 5) and a family to the matching compile-time
 * instantiation of DrawFloorPolygon. Before drawing, it checks that every input layer the type
 * reads is present. An unknown type or a missing input draws nothing.
 */
#include "direct_floors.h"

#include "render/fill/floor_polygon.h"

namespace {

template <int kType, SFloorFamily kFamily>
void DrawOfType(const SRasterTarget& target, const SFillPolygon& polygon, const SDirectFloorInputs& in, uint32_t fog) {
    // Type 1 reads only `a`. B is read by types 2 to 5, C by types 3 and 5, mask1 by types 2, 3
    // and 5, and mask2 by type 3 alone.
    constexpr bool kReadsB = kType >= 2, kReadsC = kType == 3 || kType == 5;
    constexpr bool kReadsMask1 = kType == 2 || kType == 3 || kType == 5, kReadsMask2 = kType == 3;
    if (!in.a || (kReadsB && !in.b) || (kReadsC && !in.c) || (kReadsMask1 && !in.mask1) || (kReadsMask2 && !in.mask2))
        return;
    SFloorLayers layers;
    // Inputs the type does not read are passed as null, so any pointers left set in `in` are never
    // used. If SetFloorLayers fails, nothing is drawn.
    if (SetFloorLayers(layers, *in.a, kReadsB ? in.b : nullptr, kReadsC ? in.c : nullptr,
                       kReadsMask1 ? in.mask1 : nullptr, kReadsMask2 ? in.mask2 : nullptr))
        floor_polygon::DrawFloorPolygon<kType, kFamily>(target, polygon, *in.a, layers, fog);
}

template <SFloorFamily kFamily>
void DrawOfFamily(int type, const SRasterTarget& target, const SFillPolygon& polygon, const SDirectFloorInputs& in,
                  uint32_t fog) {
    switch (type) {
        case 1: return DrawOfType<1, kFamily>(target, polygon, in, fog);
        case 2: return DrawOfType<2, kFamily>(target, polygon, in, fog);
        case 3: return DrawOfType<3, kFamily>(target, polygon, in, fog);
        case 4: return DrawOfType<4, kFamily>(target, polygon, in, fog);
        case 5: return DrawOfType<5, kFamily>(target, polygon, in, fog);
        default: return;
    }
}

}  // namespace

void DrawFloorDirect(int type, SFloorFamily family, const SRasterTarget& target, const SFillPolygon& polygon,
                     const SDirectFloorInputs& inputs, uint32_t fog) {
    // The switch has no default, so a family value outside these three draws nothing.
    switch (family) {
        case SFloorFamily::NS: return DrawOfFamily<SFloorFamily::NS>(type, target, polygon, inputs, fog);
        case SFloorFamily::EW: return DrawOfFamily<SFloorFamily::EW>(type, target, polygon, inputs, fog);
        case SFloorFamily::Free: return DrawOfFamily<SFloorFamily::Free>(type, target, polygon, inputs, fog);
    }
}
