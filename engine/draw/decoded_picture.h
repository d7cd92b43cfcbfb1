#pragma once
// SDecodedPicture: a picture drawn once into RGB565 pixels of its own, so that blitting it copies
// rows instead of looking up every pixel's colour.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw/picture.h"

// Where a drawn picture's colours come from. Its own table lives and dies with its record, so its
// address names it; a palette record can give way to another one at the same address, so a
// palette's colours are compared as well.
enum class SColourSource { OwnTable, Palette };

// What a copy is brought up to date for: any drawing, or keyed upright quads as well, which read
// their picture down its columns.
enum class SDecodedUse : int { Any, UprightQuads };

// The picture as one colour table shows it: every pixel as opaque drawing shows it and, for a
// block picture whose block index 0 hides colours other than the key, a second set with the key
// colour wherever keyed drawing leaves a pixel out, and for a picture of 8-bit blocks each pixel's
// entry in the colour table. Two bytes a pixel (four or six for a block picture), made again only
// when the picture or its colours change; two more for a picture drawn as a keyed upright quad.
class SDecodedPicture {
public:
    // Brings the pixels up to date with the picture as drawn with its current colour table, and
    // makes the upright quads' entries when asked for them and the picture has none.
    void Update(const SPicture& drawn, SColourSource source, SDecodedUse use = SDecodedUse::Any);
    void Release();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::span<const uint16_t> Opaque() const { return m_opaque; }
    // Keyed drawing writes every pixel of these but the key colour.
    std::span<const uint16_t> Keyed() const { return m_keyed.empty() ? Opaque() : m_keyed; }
    // A picture of 8-bit blocks: the colour-table entry of each pixel, 4 x block + 2 x (y & 1) +
    // (x & 1), so that a table blended with the fog can be read with one load a pixel, as a
    // colour-index picture's is. Empty for other formats.
    std::span<const uint16_t> Entries() const { return m_entries; }
    // A picture of 8-bit indices or 8-bit blocks once drawn as a keyed upright quad: each pixel's
    // colour-table entry (the index; 4 x block + 2 x (y & 1) + (x & 1)), column after column, with
    // 0 for every pixel such a quad leaves out by its index (index 0, all of block 0). Read down a
    // column they lie side by side, where the pixels lie a picture row apart; one table serves any
    // palette and, shaded, any fog, and entry 0 keyed in it leaves those pixels out. Empty for
    // other pictures.
    std::span<const uint16_t> UprightEntries() const { return m_uprightEntries; }
    // Names these pixels: a number no other copy and no earlier state of this one had, made anew
    // whenever the pixels are, and 0 while there are none. What is made from the pixels (a floor's
    // composed colours) can ask whether they are still the ones it was made from.
    uint64_t Serial() const { return m_serial; }

private:
    bool Shows(const SPicture& drawn, SColourSource source) const;
    void decode(const SPicture& drawn, SColourSource source);

    const uint8_t* m_texels = nullptr;  // the picture shown; null when nothing is
    const uint8_t* m_table = nullptr;
    SColourSource m_source = SColourSource::OwnTable;
    std::vector<uint8_t> m_paletteColours;  // a palette's bytes that the texels reach
    int m_width = 0;
    int m_height = 0;
    std::vector<uint16_t> m_opaque;
    std::vector<uint16_t> m_keyed;  // empty when keyed drawing leaves out only the key colour
    std::vector<uint16_t> m_entries;
    std::vector<uint16_t> m_uprightEntries;
    uint64_t m_serial = 0;
};
