#pragma once
// Texel addressing of the three texel formats, as span functions read it: a picture row or column
// fixed for a whole span with the position along it varying, or both coordinates varying. Positions
// are 20.12 texels and must lie inside the picture; Index gives what is stored for a texel (a
// colour index, or a block index in formats 1 and 2) and Colour the colour it names.
#include <cstddef>
#include <cstdint>

#include "engine/base/byte_order.h"
#include "engine/draw/picture.h"

namespace texel_access {

template <int kFormat>
constexpr bool kBlocks = kFormat != 0;
template <int kFormat>
constexpr ptrdiff_t kEntryBytes = kFormat == 2 ? 2 : 1;

template <int kFormat>
uint32_t Load(const uint8_t* entry) {
    if constexpr (kFormat == 2) return ReadLE16(entry);
    return *entry;
}

// A block's four colours lie in the order (even x, even y), (odd x, even y), (even x, odd y), (odd
// x, odd y): 8 bytes of the table per block index, the odd row 4 bytes in, the odd column 2.
inline const uint8_t* BlockColours(const uint8_t* palette, uint32_t block) { return palette + 8 * ptrdiff_t(block); }
inline ptrdiff_t OddRowBytes(uint32_t y) { return 4 * ptrdiff_t(y & 1); }
inline ptrdiff_t OddColumnBytes(uint32_t x) { return 2 * ptrdiff_t(x & 1); }

// The address of a picture line, worked out once per span. Left to itself the compiler folds the
// line's offset into every texel's index, an addition per pixel; held, it stays a base address.
template <class T>
const T* Held(const T* address) {
    asm("" : "+r"(address));
    return address;
}

}  // namespace texel_access

// Along a picture row: the row is fixed, the column varies (walls, sky, billboards).
template <int kFormat>
class SAlongRow {
public:
    static constexpr bool kBlocks = texel_access::kBlocks<kFormat>;
    static constexpr bool kDecoded = false;

    SAlongRow(const uint8_t* data, const uint8_t* palette, int32_t stride, int32_t row)
        : m_row(texel_access::Held(data +
                                   ptrdiff_t(kBlocks ? row >> 1 : row) * stride * texel_access::kEntryBytes<kFormat>)),
          m_palette(kBlocks ? palette + texel_access::OddRowBytes(uint32_t(row)) : palette) {}

    uint32_t Index(uint32_t column) const {
        if constexpr (kBlocks)
            return texel_access::Load<kFormat>(m_row + (column >> 13) * texel_access::kEntryBytes<kFormat>);
        return m_row[column >> 12];
    }
    uint16_t Colour(uint32_t index, uint32_t column) const {
        if constexpr (kBlocks) {
            return ReadLE16(texel_access::BlockColours(m_palette, index) + texel_access::OddColumnBytes(column >> 12));
        }
        return ReadLE16(m_palette + 2 * ptrdiff_t(index));
    }

private:
    const uint8_t* m_row;
    const uint8_t* m_palette;  // block formats: at the row's half of each block
};

// The texel format of a picture's decoded colours: one RGB565 colour per texel, in rows of the
// picture's width.
constexpr int kDecodedTexels = 3;

// Along a row of decoded colours: the texel is its own colour.
template <>
class SAlongRow<kDecodedTexels> {
public:
    static constexpr bool kBlocks = false;
    static constexpr bool kDecoded = true;

    SAlongRow(const uint8_t* data, const uint8_t*, int32_t stride, int32_t row)
        : m_row(texel_access::Held(reinterpret_cast<const uint16_t*>(data) + ptrdiff_t(row) * stride)),
          m_texels(uint32_t(stride)) {}

    uint32_t Index(uint32_t column) const { return m_row[column >> 12]; }
    uint16_t Colour(uint32_t index, uint32_t) const { return uint16_t(index); }

    // The row's colours, `stride` of them.
    const uint16_t* Colours() const { return m_row; }
    uint32_t Texels() const { return m_texels; }

private:
    const uint16_t* m_row;
    uint32_t m_texels;
};

// The texel format of a picture's colour-table entries: one 16-bit entry per texel. A block
// picture's entries lie in rows of the picture's width and are read opaque only: keyed reading
// would have to leave all of block 0. Keyed upright quads' entries lie in columns, with 0 for every
// texel they leave out by its index.
constexpr int kEntryTexels = 8;

// Along a row of entries: the entry names the colour.
template <>
class SAlongRow<kEntryTexels> {
public:
    static constexpr bool kBlocks = false;
    static constexpr bool kDecoded = false;

    SAlongRow(const uint8_t* data, const uint8_t* palette, int32_t stride, int32_t row)
        : m_row(texel_access::Held(reinterpret_cast<const uint16_t*>(data) + ptrdiff_t(row) * stride)),
          m_palette(palette) {}

    uint32_t Index(uint32_t column) const { return m_row[column >> 12]; }
    uint16_t Colour(uint32_t index, uint32_t) const { return ReadLE16(m_palette + 2 * ptrdiff_t(index)); }

private:
    const uint16_t* m_row;
    const uint8_t* m_palette;
};

// Along a picture column: the column is fixed, the row varies (keyed upright quads).
template <int kFormat>
class SAlongColumn {
public:
    static constexpr bool kBlocks = texel_access::kBlocks<kFormat>;
    static constexpr bool kDecoded = false;

    SAlongColumn(const uint8_t* data, const uint8_t* palette, int32_t stride, int32_t column)
        : m_column(texel_access::Held(data +
                                      ptrdiff_t(kBlocks ? column >> 1 : column) * texel_access::kEntryBytes<kFormat>)),
          m_rowBytes(ptrdiff_t(stride) * texel_access::kEntryBytes<kFormat>),
          m_palette(kBlocks ? palette + texel_access::OddColumnBytes(uint32_t(column)) : palette) {}

    uint32_t Index(uint32_t row) const {
        if constexpr (kBlocks) return texel_access::Load<kFormat>(m_column + ptrdiff_t(row >> 13) * m_rowBytes);
        return m_column[ptrdiff_t(row >> 12) * m_rowBytes];
    }
    uint16_t Colour(uint32_t index, uint32_t row) const {
        if constexpr (kBlocks) {
            return ReadLE16(texel_access::BlockColours(m_palette, index) + texel_access::OddRowBytes(row >> 12));
        }
        return ReadLE16(m_palette + 2 * ptrdiff_t(index));
    }

private:
    const uint8_t* m_column;
    ptrdiff_t m_rowBytes;
    const uint8_t* m_palette;  // block formats: at the column's half of each block
};

// Down a column of decoded colours.
template <>
class SAlongColumn<kDecodedTexels> {
public:
    static constexpr bool kBlocks = false;
    static constexpr bool kDecoded = true;

    SAlongColumn(const uint8_t* data, const uint8_t*, int32_t stride, int32_t column)
        : m_column(texel_access::Held(reinterpret_cast<const uint16_t*>(data) + column)), m_stride(stride) {}

    uint32_t Index(uint32_t row) const { return m_column[ptrdiff_t(row >> 12) * m_stride]; }
    uint16_t Colour(uint32_t index, uint32_t) const { return uint16_t(index); }

private:
    const uint16_t* m_column;
    ptrdiff_t m_stride;
};

// Down a column of keyed upright quads' entries, which lie column after column: each column is one
// run of `stride` (the picture's height) entries, as each row of a block picture's entries is.
template <>
class SAlongColumn<kEntryTexels> : public SAlongRow<kEntryTexels> {
public:
    using SAlongRow<kEntryTexels>::SAlongRow;
};

// Anywhere in the picture: column and row both vary (the rotated picture).
template <int kFormat>
class SAnyTexel {
public:
    static constexpr bool kBlocks = texel_access::kBlocks<kFormat>;
    static constexpr bool kDecoded = false;

    SAnyTexel(const uint8_t* data, const uint8_t* palette, int32_t stride)
        : m_data(data), m_palette(palette), m_stride(stride) {}

    uint32_t Index(uint32_t column, uint32_t row) const {
        const int shift = kBlocks ? 13 : 12;
        const ptrdiff_t entry = ptrdiff_t(row >> shift) * m_stride + (column >> shift);
        return texel_access::Load<kFormat>(m_data + entry * texel_access::kEntryBytes<kFormat>);
    }
    uint16_t Colour(uint32_t index, uint32_t column, uint32_t row) const {
        if constexpr (kBlocks) {
            return ReadLE16(texel_access::BlockColours(m_palette, index) + texel_access::OddRowBytes(row >> 12) +
                            texel_access::OddColumnBytes(column >> 12));
        }
        return ReadLE16(m_palette + 2 * ptrdiff_t(index));
    }

private:
    const uint8_t* m_data;
    const uint8_t* m_palette;
    ptrdiff_t m_stride;
};

// Anywhere in a picture's decoded colours.
template <>
class SAnyTexel<kDecodedTexels> {
public:
    static constexpr bool kBlocks = false;
    static constexpr bool kDecoded = true;

    SAnyTexel(const uint8_t* data, const uint8_t*, int32_t stride)
        : m_colours(reinterpret_cast<const uint16_t*>(data)), m_stride(stride) {}

    uint32_t Index(uint32_t column, uint32_t row) const {
        return m_colours[ptrdiff_t(row >> 12) * m_stride + (column >> 12)];
    }
    uint16_t Colour(uint32_t index, uint32_t, uint32_t) const { return uint16_t(index); }

private:
    const uint16_t* m_colours;
    ptrdiff_t m_stride;
};

// Which texels leave the pixel as it is.
enum class SKeying {
    Opaque,             // none: every texel is drawn, block 0 with its colours
    Keyed,              // the key colour 0xFFFF, and block 0 whatever its colours
    KeyedWithIndexZero  // as keyed, and also colour index 0 of format 0
};

// The colour of the texel at position. Keyed reading answers the key colour for every texel that
// leaves the pixel; the index-0 colours it reads then are there (a checked picture's table covers
// them) and go unused, which spares the inner loop a branch. Decoded colours read keyed are the ones
// keyed drawing shows, the key colour already where it leaves the pixel.
template <SKeying kKeying, class Texels, class... Position>
uint16_t ReadColour(const Texels& texels, Position... position) {
    const uint32_t index = texels.Index(position...);
    const uint16_t colour = texels.Colour(index, position...);
    constexpr bool kIndexZeroKeyed =
        !Texels::kDecoded && (kKeying == SKeying::KeyedWithIndexZero || (kKeying == SKeying::Keyed && Texels::kBlocks));
    if constexpr (kIndexZeroKeyed) return index == 0 ? SPicture::kTransparent : colour;
    return colour;
}
