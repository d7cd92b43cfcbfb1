#pragma once
// What the play screen's grid code asks alike of the things in a cell: their type codes, whether
// an object shows, and the dimming of dim maps and of the surface at night.
#include <algorithm>
#include <cstdint>

#include "data/map_objects/draw_records.h"
#include "data/map_objects/map_object_type.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/placed_object.h"

namespace grid_rules {

// The map-object type codes the grid treats apart.
inline constexpr uint8_t kTextureCode = 1;
inline constexpr uint8_t kAnimatedGroundCode = 3;
inline constexpr uint8_t kTextureDecorCode = 4;
inline constexpr uint8_t kWallCode = 5;
inline constexpr uint8_t kShelfCode = 17;
inline constexpr uint8_t kDoorCode = 20;
inline constexpr uint8_t kSlidingDoorCode = 22;
inline constexpr uint8_t kTeleportCode = 25;
inline constexpr uint8_t kWebCode = 35;
inline constexpr uint8_t kPositionCode = 39;

inline bool HasCode(const SMapObjectType* type, uint8_t code) { return type != nullptr && type->m_typeCode == code; }

// Doors and webs are drawn otherwise from inside their own cell than from beside it.
inline bool ShowsOtherwiseFromInside(const SMapObjectType* type) {
    return HasCode(type, kDoorCode) || HasCode(type, kSlidingDoorCode) || HasCode(type, kWebCode);
}

// A cell that names no object, or names one the map does not know, shows its type.
inline bool IsShown(const SPlacedObject* object) {
    return object == nullptr || (object->flags & SPlacedObject::kVisible) != 0;
}

// A dim map is darker wherever nothing lights it more than plainly; so is the surface at night.
// The night's fog alone would leave the ground at the player's feet and the walls beside them in
// their day colours, as it thickens only from the fog start to the far end of the view: a cell's
// light scales how clear the air is at every depth, so the night lowers the light the cells are
// plainly lit by, and the fog then takes them most of the way to the night sky's colour. What a
// lamp or a fire lights above plain keeps its light, and shows the brighter for it.
inline void DimCell(const SMap& map, bool day, uint16_t& light) {
    constexpr uint16_t kDimMap = 0x100;
    constexpr uint16_t kDimming = 64;
    constexpr uint16_t kNightLight = kPlainLight / 3;
    if ((map.Flags() & kDimMap) != 0 && light >= kPlainLight) light = uint16_t(light - kDimming);
    if (!day && map.IsSurface() && light <= kPlainLight) light = std::min(light, kNightLight);
}

}  // namespace grid_rules
