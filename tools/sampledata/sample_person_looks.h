#pragma once
// How the sample world's named people look, in one place: the figure the 3-D view shows and the
// face the conversation shows are drawn from the same colours, so that the player knows at a glance
// that the face talking is the figure just used.
#include <cstdint>

#include "tools/sampledata/art_canvas.h"

// The warm ground behind a named person's face.
inline const uint16_t kNamedPersonGround = ArtColour(96, 60, 70);

struct SPersonLook {
    uint16_t skin, hair, clothes;
    uint16_t headCloth = 0;  // a shawl over the head and shoulders, in place of the hair; 0 for none
    bool longHair = false;
};

// Wenna, the card player: a red dress and long black hair.
inline const SPersonLook kWennaLook{ArtColour(225, 180, 145), ArtColour(30, 25, 30), ArtColour(170, 40, 50), 0, true};
// Ilse, the widow: a dark shawl over her head and shoulders and a long plum dress.
inline const SPersonLook kIlseLook{ArtColour(235, 195, 165), ArtColour(60, 55, 70), ArtColour(110, 45, 80),
                                   ArtColour(60, 55, 70), false};
