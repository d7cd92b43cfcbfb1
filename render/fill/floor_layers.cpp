/*
 * Checks the textures and masks a floor polygon will read, then points an SFloorLayers at their
 * data, palettes and decoded colours, or at a composed plane of colours alone. Each setter returns
 * false when a source would be read past its end. SetFloorLayers may already have filled some
 * slots when it returns false.
 */
#include "render/fill/floor_layers.h"

#include <algorithm>

namespace {

// True only for a drawable texture whose texel bytes for its format and size reach `bytes`.
bool TexelBytesAtLeast(const SRenderTexture& texture, uint32_t bytes) {
    return texture.Drawable() && SPicture::TexelBytes(texture.m_format, texture.m_width, texture.m_height) >= bytes;
}

}  // namespace

bool SetFloorLayers(SFloorLayers& layers, const SRenderTexture& a, const SRenderTexture* b, const SRenderTexture* c,
                    const SRenderTexture* mask1, const SRenderTexture* mask2) {
    if (!a.Drawable() || a.m_width != floor_texels::kRowTexels) return false;
    const SRenderTexture* textures[3] = {&a, b, c};
    bool decoded = true;
    for (int i = 0; i < 3; ++i) {
        const SRenderTexture* texture = textures[i];
        if (!texture) continue;
        if (!texture->Drawable() || texture->m_format != a.m_format || texture->m_width != a.m_width ||
            texture->m_height < a.m_height) {
            return false;
        }
        layers.m_data[i] = texture->m_data;
        layers.m_palette[i] = texture->m_palette;
        layers.m_colours[i] = texture->m_colours;
        layers.m_coloursUsed[i] = texture->m_coloursUsed;
        // Colours are read decoded only when every texture given has them; a single texture
        // without them keeps all of them in A's format.
        decoded = decoded && texture->m_colours;
    }
    layers.m_textureFormat = a.m_format;
    layers.m_rows = a.m_height;
    layers.m_format = decoded ? SFloorLayers::kDecoded : a.m_format;
    // A mask row covers two texture rows; a texture taller than 256 rows needs a longer mask.
    const uint32_t maskBytes =
        std::max(floor_texels::kMaskBytes, uint32_t(a.m_height + 1) / 2 * uint32_t(floor_texels::kMaskRowBytes));
    const SRenderTexture* masks[2] = {mask1, mask2};
    for (int i = 0; i < 2; ++i) {
        if (!masks[i]) continue;
        // For A of 300 rows, maskBytes is 301 / 2 x 16 = 2,400, above the 2,048 minimum.
        if (!TexelBytesAtLeast(*masks[i], maskBytes)) return false;
        layers.m_masks[i] = masks[i]->m_data;
    }
    return true;
}

bool SetComposedLayers(SFloorLayers& layers, const SRenderTexture& plane, bool columns) {
    // Drawable is not checked; the fields for textures B and C and the masks are left as they
    // were.
    if (!plane.m_colours || plane.m_width != floor_texels::kRowTexels || plane.m_height <= 0) return false;
    layers.m_colours[0] = plane.m_colours;
    layers.m_format = columns ? SFloorLayers::kDecodedColumns : SFloorLayers::kDecoded;
    layers.m_textureFormat = SFloorLayers::kNoIndices;
    layers.m_rows = plane.m_height;
    return true;
}
