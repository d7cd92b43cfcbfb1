#pragma once
// The pictures of the sample world's map-object types, monsters and items, drawn from the sample
// render and sprite art: stone, grass and sand floors, the cellar's ceiling, brick walls, a door
// and its leaf, a banner, a sign, a tree, each monster kind in its poses, the dungeon's glowing way
// back to Eastbrook, and the items of the cellar's pile.
struct SSamplePackage;

// The frames the dungeon's way back glows through, after its picture at rest.
inline constexpr const char* kPortalFramePictures[] = {"bres_portal-1", "bres_portal-2", "bres_portal-3"};

// Adds the pictures, each named "bres_...", to the picture package.
void AddWorldPictures(SSamplePackage& resources);
