#pragma once
// Colour words: the interface's colours as u32 with 8-bit red in the lowest byte, then green, then
// blue. Widgets and dialogs keep them in this form and turn them into RGB565 only when drawing.
#include <cstdint>

#include "engine/draw/picture.h"

inline int ColourWordRed(uint32_t word) { return int(word & 0xFF); }
inline int ColourWordGreen(uint32_t word) { return int((word >> 8) & 0xFF); }
inline int ColourWordBlue(uint32_t word) { return int((word >> 16) & 0xFF); }
inline uint32_t MakeColourWord(int red, int green, int blue) {
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

// The one way a colour word becomes a pixel: each channel rounded to the nearest RGB565 step.
inline uint16_t ColourWord565(uint32_t word) {
    return MakeColor565(ColourWordRed(word), ColourWordGreen(word), ColourWordBlue(word));
}

// The interface's common colours.
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLightGrey = 0xC8C8C8;
constexpr uint32_t kDarkGrey = 0x585858;
// The near-black of text on light frames, and of the shade under light text.
constexpr uint32_t kInk = 0x161616;
constexpr uint32_t kShade = kInk;
// The dark ink of the light pages: the spell book, the potion list and the journal.
constexpr uint32_t kPageInk = 0x00141E;
// The pale yellow of values, counters, filled bars and the rows a player may pick.
constexpr uint32_t kValueYellow = 0x64C8C8;
// The yellow of highlighted choices and captions.
constexpr uint32_t kHighlightYellow = 0x00FFFF;
// The lighter yellow of a chosen tab or filter.
constexpr uint32_t kTabYellow = 0x96FFFF;
// The warm grey of the names beside portraits.
constexpr uint32_t kNameGrey = 0xBEC8D2;
// The pale grey of lesser rows and records.
constexpr uint32_t kPaleGrey = 0xB4BEC8;
// The parchment behind message text and light lists.
constexpr uint32_t kParchmentColour = 0x94D6E7;
// The tan of book pages and potion rows.
constexpr uint32_t kPageTan = 0x6496C8;
// The light blue that marks enchanted items.
constexpr uint32_t kEnchantedBlue = 0xFF6464;
// The brown ink of letters and the map.
constexpr uint32_t kBrownInk = 0x151C34;
// The dark olive of the words a message stresses.
constexpr uint32_t kMessageStress = 0x285050;
// The olive that book text and filter buttons blend towards.
constexpr uint32_t kOliveBlend = 0x5A8A87;
