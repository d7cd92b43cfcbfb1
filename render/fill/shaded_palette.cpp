#include "render/fill/shaded_palette.h"

#include <bit>
#include <cstring>
#include <vector>

#include "engine/draw/picture.h"

namespace {

// Every table of one store lies in one block allocated the first time the thread shades: no
// polygon allocates, and a table handed to a span stays where it is for the whole polygon.
uint16_t* ShadedStore(int store) {
    constexpr size_t kStoreColours = size_t(fog::kFullFactor + 1) * SShadedPalette::kMaxColours;
    thread_local std::vector<uint16_t> stores(SShadedPalette::kStores * kStoreColours);
    return stores.data() + size_t(store) * kStoreColours;
}

}  // namespace

SShadedPalette::SShadedPalette(const uint8_t* palette, uint32_t colours, uint32_t fog, bool keepsKey, int store,
                               bool keysEntryZero)
    : m_palette(palette),
      m_colours(colours),
      m_fog(fog),
      m_keepsKey(keepsKey),
      m_keysEntryZero(keysEntryZero),
      m_store(m_colours > 0 && m_colours <= kMaxColours ? ShadedStore(store) : nullptr) {}

const uint8_t* SShadedPalette::At(uint32_t factor, int pixels) {
    if (!m_store || factor > fog::kFullFactor || (factor == fog::kFullFactor && !m_keysEntryZero)) return nullptr;
    if (m_tables[factor]) return m_tables[factor];
    int32_t& asked = m_asked[factor];
    if (asked == kRefused) return nullptr;
    asked += pixels;
    if (uint32_t(asked) * 2 < m_colours) return nullptr;
    if (!build(factor)) {
        asked = kRefused;
        return nullptr;
    }
    return m_tables[factor];
}

bool SShadedPalette::build(uint32_t factor) {
    uint16_t* table = m_store + size_t(factor) * kMaxColours;
    // The table is blended in place, in whole registers of colours at once.
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(table, m_palette, 2 * size_t(m_colours));
    } else {
        for (uint32_t i = 0; i < m_colours; ++i) table[i] = ReadLE16(m_palette + 2 * i);
    }
    const int16_t shade = int16_t(factor);
    const uint16_t keep = m_keepsKey ? SPicture::kTransparent : 0;
    uint16_t keyReached = 0;
    for (uint32_t i = 0; i < m_colours; ++i) {
        const uint16_t colour = table[i];
        const uint16_t shaded = m_fog.Blend(colour, shade);
        const bool key = colour == SPicture::kTransparent;
        keyReached |= uint16_t(!key && shaded == SPicture::kTransparent);
        table[i] = key && keep ? colour : shaded;
    }
    if (m_keepsKey && keyReached) return false;
    if (m_keysEntryZero) table[0] = SPicture::kTransparent;
    // The samplers read tables as stored, little-endian.
    uint8_t* bytes = reinterpret_cast<uint8_t*>(table);
    if constexpr (std::endian::native != std::endian::little) {
        for (uint32_t i = 0; i < m_colours; ++i) WriteLE16(bytes + 2 * i, table[i]);
    }
    m_tables[factor] = bytes;
    return true;
}
