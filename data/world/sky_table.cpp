/*
 * Holds the sky types, reads and writes their chunk, and picks the sky to show, either by hour and
 * weather roll or by name. The chosen sky is copied into an SSkyView together with its picture's
 * cache slot. LoadPictures resolves and loads each sky's picture through m_cache.
 */
#include "data/world/sky_table.h"

#include <cstdlib>

#include "data/package/module_load_order.h"
#include "engine/base/archive.h"
#include "engine/packages/record_cursor.h"
#include "engine/packages/resource_cache.h"

namespace {

constexpr uint8_t kSkyTableChunkTag = 'B';
// Farther than any key can lie from any roll.
constexpr int kNoDistance = 1000;

uint8_t kindForHour(int hour) {
    // Hours 6–7 and 20–21 are dawn or dusk, 8–19 are day; every other value, out-of-range hours
    // included, is night.
    if (hour == 6 || hour == 7 || hour == 20 || hour == 21) return SSkyType::kDawnOrDusk;
    return hour >= 8 && hour <= 19 ? SSkyType::kDay : SSkyType::kNight;
}

SSkyView viewOf(const SSkyType& sky) {
    return {sky.cloudScroll, sky.fogColour, sky.visibility, sky.picture ? sky.picture->slot : 0};
}

}  // namespace

void SSkyTable::serializeChunk(SArchive& archive, int version) {
    archive.SerializeTag(kSkyTableChunkTag);
    m_skies.SerializeList(archive, version, ListOrder::Sorted);
}

// A sky of another kind is kept: no hour picks it, but a script can still name it. A visibility
// above 100 is kept too; the fog reads it as 100.
bool SSkyTable::Load(SRecordCursor& cursor) {
    return cursor.Read(TableName(SModuleTable::Skies),
                       [&](SArchive& archive) { serializeChunk(archive, cursor.version); });
}

SRecordList SSkyTable::Write(int version) {
    return WriteOneRecord([&](SArchive& archive) { serializeChunk(archive, version); });
}

void SSkyTable::PickForHour(int hour, int weatherRoll, SSkyView& view) const {
    const uint8_t kind = kindForHour(hour);
    const SSkyType* nearest = nullptr;
    int nearestDistance = kNoDistance;
    for (int i = 0; i < m_skies.Count(); ++i) {
        const SSkyType& sky = *m_skies[i];
        const int distance = std::abs(int(sky.key) - weatherRoll);
        // Only skies of the hour's kind compete. The strict less-than keeps the first of equally
        // near skies in table order: with roll 40, keys 30 and 50 tie, and the earlier one wins.
        if (sky.kind == kind && distance < nearestDistance) {
            nearest = &sky;
            nearestDistance = distance;
        }
    }
    // With no sky of that kind, the caller's view is left unchanged.
    if (nearest) view = viewOf(*nearest);
}

bool SSkyTable::Get(const char* name, SSkyView& view) const {
    const SSkyType* sky = Find(name);
    if (sky) view = viewOf(*sky);
    return sky != nullptr;
}

void SSkyTable::LoadPictures() {
    for (int i = 0; i < m_skies.Count(); ++i) {
        SSkyType& sky = *m_skies[i];
        SPictureEntry* picture = m_cache ? m_cache->FindPicture(sky.pictureName.Text()) : nullptr;
        // A missing entry or a failed load leaves picture null, so viewOf reports slot 0.
        sky.picture = picture && m_cache->LoadPicture(*picture) ? picture : nullptr;
    }
}
