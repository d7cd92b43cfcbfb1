/*
 * Keeps one decoded copy of a picture per palette slot, at most kMaxCopies. Update finds or makes
 * the slot's copy, stamps it with a rising use count and redecodes it if its colours changed; once
 * full, the least recently stamped copy is given to the new slot.
 */
#include "engine/draw/decoded_with_palettes.h"

#include <algorithm>

const SDecodedPicture& SDecodedWithPalettes::Update(const SPicture& drawn, uint32_t paletteSlot, SDecodedUse use) {
    SCopy& copy = copyFor(paletteSlot);
    copy.m_lastUse = ++m_uses;
    copy.m_pixels.Update(drawn, SColourSource::Palette, use);
    return copy.m_pixels;
}

void SDecodedWithPalettes::Release() { *this = SDecodedWithPalettes{}; }

SDecodedWithPalettes::SCopy& SDecodedWithPalettes::copyFor(uint32_t paletteSlot) {
    for (const std::unique_ptr<SCopy>& copy : m_copies) {
        if (copy->m_paletteSlot == paletteSlot) return *copy;
    }
    if (m_copies.size() < kMaxCopies) {
        m_copies.push_back(std::make_unique<SCopy>());
        m_copies.back()->m_paletteSlot = paletteSlot;
        return *m_copies.back();
    }
    // Ties go to the earliest copy in m_copies.
    SCopy& oldest = **std::min_element(m_copies.begin(), m_copies.end(),
                                       [](const auto& a, const auto& b) { return a->m_lastUse < b->m_lastUse; });
    // Its pixels are made again for this palette; a palette of the same colours keeps them.
    oldest.m_paletteSlot = paletteSlot;
    return oldest;
}
