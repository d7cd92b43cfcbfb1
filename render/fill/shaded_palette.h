#pragma once
// Colour tables blended towards the fog, so that a span whose fog factor holds along it reads its
// colours already blended: the fog then costs the span a table of its own rather than a blend per
// pixel. A polygon keeps one table per factor it meets, built once its spans at that factor have
// asked for half as many pixels as the table has colours; until then, and for tables too long to
// be worth it, the spans blend pixel by pixel, which gives the same colours.
#include <cstdint>

#include "render/fill/fog_blend.h"
#include "render/fill/render_texture.h"

class SShadedPalette {
public:
    // The longest table shaded: 256 blocks of four colours.
    static constexpr uint32_t kMaxColours = 1024;
    // A polygon reads up to three textures at once; each takes a store of its own.
    static constexpr int kStores = 3;

    // A table of `colours` entries (0: not known, no tables). keepsKey: the key colour stays the key
    // colour, for the samplers that test a texel's colour for it; a factor at which another colour
    // would blend into the key colour gets no table. keysEntryZero: entry 0 is the key colour too,
    // and there is a table at full factor, for keyed upright quads' entries, whose 0 marks a texel
    // they leave out: their spans then test the colour alone.
    SShadedPalette(const uint8_t* palette, uint32_t colours, uint32_t fog, bool keepsKey, int store,
                   bool keysEntryZero = false);
    SShadedPalette(const SRenderTexture& texture, uint32_t fog, bool keepsKey, int store, bool keysEntryZero = false)
        : SShadedPalette(texture.m_palette, texture.m_coloursUsed, fog, keepsKey, store, keysEntryZero) {}
    SShadedPalette(const SShadedPalette&) = delete;
    SShadedPalette& operator=(const SShadedPalette&) = delete;

    // The table to read at a factor below 32 (or at 32, keying entry 0) for a span of `pixels`
    // pixels, laid out as the texture's own; null while the span is better blended pixel by pixel
    // (or read through the texture's own table). A table stays valid until the next polygon uses
    // the same store.
    const uint8_t* At(uint32_t factor, int pixels);

private:
    // What a factor's entry holds besides a table: pixels asked for so far, or that it has none.
    static constexpr int32_t kRefused = -1;

    bool build(uint32_t factor);

    const uint8_t* m_palette;
    uint32_t m_colours;
    fog::SChannels m_fog;
    bool m_keepsKey;
    bool m_keysEntryZero;
    uint16_t* m_store;
    const uint8_t* m_tables[fog::kFullFactor + 1] = {};
    int32_t m_asked[fog::kFullFactor + 1] = {};
};
