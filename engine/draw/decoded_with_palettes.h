#pragma once
// SDecodedWithPalettes: one picture decoded with each palette it is drawn with, by palette slot,
// beside the copy in its own colours. A palette-swapped floor or wall then reads one colour a texel
// as one in its own colours does, and two palettes on one picture in a frame do not make each other's
// copy again for every polygon, as they would sharing the one copy.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/decoded_picture.h"

class SDecodedWithPalettes {
public:
    // Copies for this many palettes at most: past them, the copy used longest ago is made again for
    // the next palette. A world swaps a picture's colours a few ways, not dozens, and a polygon
    // reads at most three pictures, so the copies a polygon holds are never the one made again.
    static constexpr size_t kMaxCopies = 8;

    // The copy for the palette slot, brought up to date with the picture as drawn with that
    // palette (SPicture::UsePalette) and made for the use: its colours are compared on every call,
    // so a palette that changes or gives way to another in the slot is decoded again, under a new
    // serial.
    const SDecodedPicture& Update(const SPicture& drawn, uint32_t paletteSlot, SDecodedUse use = SDecodedUse::Any);
    // Lets every copy go: the picture they were made from is let go or bound again.
    void Release();

    size_t Count() const { return m_copies.size(); }

private:
    struct SCopy {
        uint32_t m_paletteSlot = 0;
        uint64_t m_lastUse = 0;
        SDecodedPicture m_pixels;
    };

    SCopy& copyFor(uint32_t paletteSlot);

    // Each copy on its own, so that making another leaves the pixels handed out before in place.
    std::vector<std::unique_ptr<SCopy>> m_copies;
    uint64_t m_uses = 0;
};
