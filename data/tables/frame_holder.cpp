/*
 * Maps each frame name to its resource-cache slot, and loads the frame pictures and the holder's
 * palettes, reporting whether every frame loaded.
 */
#include "data/tables/frame_holder.h"

#include "engine/packages/resource_cache.h"

void SFrameHolder::ResolvePictures(const SResourceCache& cache) {
    m_frameSlots.clear();
    for (int i = 0; i < m_frameNames.Count(); ++i) {
        const SPictureEntry* entry = cache.FindPicture(m_frameNames[i]);
        m_frameSlots.push_back(entry ? entry->slot : 0);
    }
}

bool SFrameHolder::LoadPictures(SResourceCache& cache) {
    bool all = true;
    for (int i = 0; i < m_frameNames.Count(); ++i)
        if (!cache.LoadPicture(m_frameNames[i])) all = false;
    AcquirePalettes(cache);
    return all;
}
