#pragma once
// A handheld turned on its side turns its four arrow buttons with it, and the binding tables of the
// turned orientations name each button by where it lies on the device: turned left, the device's
// Up button points to the player's left, so the left table binds it to turning left. A desktop's
// arrow keys do not turn with the picture. Each desktop arrow is first taken to the device button
// that points the same way in the orientation, so that Up walks forward in every orientation, the
// way the upright picture shows, and a binding changed in Settings still follows its button.
#include <cstdint>

// The device button in the arrow's direction for the display orientation (0 portrait, 1 left
// landscape, 2 right landscape); any other key, and any key in portrait, as it is.
uint32_t TurnedArrow(uint32_t virtualKey, uint32_t orientation);
