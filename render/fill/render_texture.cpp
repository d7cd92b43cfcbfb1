/*
 * Points a filler texture at a checked picture and, when a decoded copy fits, at its colour
 * arrays. It also derives the views that blending and keyed fillers read. SetTextureFromPicture
 * clears every decoded pointer, so UseDecodedColours must come after it.
 */
#include "render/fill/render_texture.h"

void SetTextureFromPicture(SRenderTexture& texture, const SPicture& picture) {
    texture.m_format = uint8_t(picture.Format());
    texture.m_width = int16_t(picture.Width());
    texture.m_height = int16_t(picture.Height());
    texture.m_data = picture.Texels();
    texture.m_palette = picture.Palette();
    texture.m_coloursUsed = picture.ColoursUsed();
    texture.m_colours = nullptr;
    texture.m_keyedColours = nullptr;
    texture.m_entries = nullptr;
    texture.m_uprightEntries = nullptr;
}

void UseDecodedColours(SRenderTexture& texture, const SDecodedPicture& decoded) {
    // For example, a 64 x 32 texture needs exactly 2048 opaque colours. Any mismatch leaves all
    // four decoded pointers null, and the fillers read indices.
    const bool fits = decoded.Width() == texture.m_width && decoded.Height() == texture.m_height &&
                      decoded.Opaque().size() == size_t(texture.m_width) * size_t(texture.m_height);
    texture.m_colours = fits ? decoded.Opaque().data() : nullptr;
    texture.m_keyedColours = fits ? decoded.Keyed().data() : nullptr;
    // Each entry copy must also hold one value per texel; a wrong-sized one alone is dropped.
    auto whole = [&](std::span<const uint16_t> copy) { return fits && copy.size() == decoded.Opaque().size(); };
    texture.m_entries = whole(decoded.Entries()) ? decoded.Entries().data() : nullptr;
    texture.m_uprightEntries = whole(decoded.UprightEntries()) ? decoded.UprightEntries().data() : nullptr;
}

SRenderTexture BlendingDecoded(const SRenderTexture& texture) {
    SRenderTexture blending = texture;
    // Only block pictures with decoded colours lose their count, so they get no shaded tables.
    if (texture.m_colours && texture.m_format != 0) blending.m_coloursUsed = 0;
    return blending;
}

SRenderTexture KeyedDecoded(const SRenderTexture& texture) {
    SRenderTexture keyed = texture;
    keyed.m_colours = texture.m_keyedColours;
    return keyed;
}
