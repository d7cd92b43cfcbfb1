#include "engine/draw/decoded_picture.h"

#include <algorithm>
#include <atomic>

#include "engine/draw/pixel_loops.h"

namespace {

// The picture drawn with the given pixel loop into pixels that start out as background.
template <class Blit>
std::vector<uint16_t> DrawnWith(const SPicture& picture, uint16_t background, Blit blit) {
    std::vector<uint16_t> pixels(size_t(picture.Width()) * size_t(picture.Height()), background);
    SRasterTarget target;
    target.Set(pixels.data(), picture.Width(), picture.Height(), picture.Width(), 0);
    blit(target, picture, 0, 0, 0, 0, picture.Width(), picture.Height());
    return pixels;
}

// The colour-table bytes the picture's texels reach.
std::span<const uint8_t> UsedTable(const SPicture& picture) {
    return {picture.Palette(), size_t(picture.ColoursUsed()) * 2};
}

// The colour-table entry of every pixel of a picture of 8-bit blocks.
std::vector<uint16_t> BlockEntries(const SPicture& picture) {
    const int width = picture.Width(), height = picture.Height();
    std::vector<uint16_t> entries(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* blocks = picture.Texels() + ptrdiff_t(y >> 1) * picture.RowLength();
        for (int x = 0; x < width; ++x)
            entries[size_t(y) * size_t(width) + size_t(x)] = uint16_t(4 * blocks[x >> 1] + 2 * (y & 1) + (x & 1));
    }
    return entries;
}

// The colour-table entry of every pixel, column after column, 0 wherever the index is: what keyed
// upright quads read. Empty for a picture of 16-bit blocks, whose entries do not fit 16 bits.
std::vector<uint16_t> UprightEntriesOf(const SPicture& picture) {
    if (picture.Format() == 2) return {};
    const int width = picture.Width(), height = picture.Height();
    std::vector<uint16_t> entries(size_t(width) * size_t(height));
    uint16_t* at = entries.data();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y, ++at) {
            if (picture.Format() == 0) {
                *at = picture.Texels()[ptrdiff_t(y) * width + x];
            } else {
                const uint32_t block = picture.Texels()[ptrdiff_t(y >> 1) * picture.RowLength() + (x >> 1)];
                *at = block == 0 ? 0 : uint16_t(4 * block + 2 * (y & 1) + (x & 1));
            }
        }
    }
    return entries;
}

// The last serial given; the next copy made takes the one after it.
std::atomic<uint64_t> g_lastDecodedSerial{0};

}  // namespace

bool SDecodedPicture::Shows(const SPicture& drawn, SColourSource source) const {
    if (m_texels == nullptr || drawn.Texels() != m_texels || drawn.Palette() != m_table) return false;
    if (drawn.Width() != m_width || drawn.Height() != m_height || source != m_source) return false;
    if (source == SColourSource::OwnTable) return true;
    const std::span<const uint8_t> table = UsedTable(drawn);
    return std::equal(table.begin(), table.end(), m_paletteColours.begin(), m_paletteColours.end());
}

void SDecodedPicture::Update(const SPicture& drawn, SColourSource source, SDecodedUse use) {
    if (!Shows(drawn, source)) decode(drawn, source);
    if (use == SDecodedUse::UprightQuads && m_uprightEntries.empty()) m_uprightEntries = UprightEntriesOf(drawn);
}

void SDecodedPicture::decode(const SPicture& drawn, SColourSource source) {
    Release();
    m_opaque = DrawnWith(drawn, 0, SPixelLoops::BlitOpaqueRaw);
    // Only a block picture can hide more than the key colour; the copy stays when it does.
    if (drawn.Format() != 0) {
        m_keyed = DrawnWith(drawn, SPicture::kTransparent, SPixelLoops::BlitKeyedRaw);
        if (m_keyed == m_opaque) m_keyed = std::vector<uint16_t>();
    }
    if (drawn.Format() == 1) m_entries = BlockEntries(drawn);
    if (source == SColourSource::Palette) {
        const std::span<const uint8_t> table = UsedTable(drawn);
        m_paletteColours.assign(table.begin(), table.end());
    }
    m_texels = drawn.Texels();
    m_table = drawn.Palette();
    m_source = source;
    m_width = drawn.Width();
    m_height = drawn.Height();
    m_serial = ++g_lastDecodedSerial;
}

void SDecodedPicture::Release() { *this = SDecodedPicture{}; }
