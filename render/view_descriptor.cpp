/*
 * Turns picture and palette slots into drawable pictures and their RGB565 copies. findDrawn does
 * the one lookup that the public methods share: it finds the cache entry, applies a loaded
 * palette's colours and records whether it did. FindPicture returns that picture, and FindDecoded
 * uses the flag to pick which cached decoded copy to bring up to date. The floor composites are
 * created on first use.
 */
#include "render/view_descriptor.h"

#include "engine/packages/resource_cache.h"
#include "render/fill/floor_composites.h"

std::optional<SViewDescriptor::SDrawn> SViewDescriptor::findDrawn(uint32_t slot, uint32_t paletteSlot) const {
    const std::unique_ptr<SPictureEntry>* entry = m_pictures.Find(slot);
    // An empty slot, a null entry and an entry with no data all give none.
    if (!entry || !*entry || !(*entry)->data) return std::nullopt;
    SDrawn drawn{entry->get(), (*entry)->picture};
    // Palette slot 0 skips the palette table, so the picture keeps its own colours.
    if (paletteSlot == 0) return drawn;
    const std::unique_ptr<SPaletteEntry>* palette = m_palettes.Find(paletteSlot);
    if (!palette || !*palette) return std::nullopt;
    // A palette slot that is in the table but not loaded still draws, in the picture's own
    // colours.
    if (!(*palette)->data) return drawn;
    SReadError refused;
    // The details of a refusal are dropped; the caller only sees none.
    if (!drawn.picture.UsePalette((*palette)->Colours(), refused)) return std::nullopt;
    drawn.withPalette = true;
    return drawn;
}

std::optional<SPicture> SViewDescriptor::FindPicture(uint32_t slot, uint32_t paletteSlot) const {
    const std::optional<SDrawn> drawn = findDrawn(slot, paletteSlot);
    if (!drawn) return std::nullopt;
    return drawn->picture;
}

const SDecodedPicture* SViewDescriptor::Decoded(uint32_t slot, uint32_t paletteSlot) const {
    const std::optional<SDecodedDrawn> found = FindDecoded(slot, paletteSlot, SDecodedUse::Any);
    return found ? found->pixels : nullptr;
}

std::optional<SViewDescriptor::SDecodedDrawn> SViewDescriptor::FindDecoded(uint32_t slot, uint32_t paletteSlot,
                                                                           SDecodedUse use) const {
    const std::optional<SDrawn> drawn = findDrawn(slot, paletteSlot);
    if (!drawn) return std::nullopt;
    if (drawn->withPalette) {
        // With a palette, the copy is kept per palette slot, so two palettes on one picture do not
        // overwrite each other.
        return SDecodedDrawn{drawn->picture,
                             &drawn->entry->decodedWithPalettes.Update(drawn->picture, paletteSlot, use)};
    }
    drawn->entry->decoded.Update(drawn->picture, SColourSource::OwnTable, use);
    return SDecodedDrawn{drawn->picture, &drawn->entry->decoded};
}

SFloorComposites& SViewDescriptor::FloorComposites() const {
    // Created lazily; the member is mutable so that this const accessor can create it.
    if (!m_floorComposites) m_floorComposites = std::make_shared<SFloorComposites>();
    return *m_floorComposites;
}
