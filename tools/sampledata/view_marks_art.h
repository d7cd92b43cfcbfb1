#pragma once
// The pictures the play screen lays over its 3-D view: a starburst over a creature a blow lands
// on, a green splash over one that poison hurts, and the crossed mark beside a hostile target's
// name in the target panel.
struct SSamplePackage;

void AddViewMarkPictures(SSamplePackage& resources);
