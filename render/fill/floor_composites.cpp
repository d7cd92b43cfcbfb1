/*
 * Composes the colour a floor of types 1 to 5 shows at each texel into a plane, and keeps lately
 * used planes within kMaxBytes. Find first checks that the key names every picture its type reads
 * and that the layers read decoded colours, then scans the kept planes for an equal key. A hit is
 * stamped with the running use count and returned; a miss evicts the least recently used planes
 * until the new one fits, then composes it through ComposeFloor, which turns the runtime type into
 * a template argument.
 */
#include "render/fill/floor_composites.h"

#include <algorithm>

#include "render/fill/floor_texels.h"

namespace {

// Whether the key names every picture the type reads: A, B, C, mask 1, mask 2 in turn.
bool KeyNamesTheTypesSources(const SFloorCompositeKey& key) {
    // Row 0 is empty so the table is indexed by the type itself; the columns follow the key's
    // serial order.
    static constexpr bool kReads[6][SFloorCompositeKey::kSources] = {
        {},
        {true, false, false, false, false},
        {true, true, false, true, false},
        {true, true, true, true, true},
        {true, true, false, false, false},
        {true, true, true, true, false},
    };
    // Guards the table index as well as the types ComposeFloor handles.
    if (key.m_type < 1 || key.m_type > 5) return false;
    for (int i = 0; i < SFloorCompositeKey::kSources; ++i) {
        // A serial of 0 for a picture the type reads means the key cannot name it, so no plane is
        // made.
        if (kReads[key.m_type][i] && key.m_serials[i] == 0) return false;
    }
    return true;
}

// Rows are composed along memory; a plane kept by columns takes them a band of rows at a time and
// writes each column's part of the band in one run, rather than one texel to a cache line.
constexpr ptrdiff_t kComposeBandRows = 16;

template <int kType>
void ComposeFloorOfType(const SFloorLayers& layers, SPlaneLayout layout, uint16_t* plane) {
    constexpr ptrdiff_t kColumns = floor_texels::kRowTexels;
    const SFloorTexels<kType, SFloorLayers::kDecoded, SFloorFamily::Free> texels(layers, 0, 0);
    auto composeRow = [&](ptrdiff_t row, uint16_t* line) {
        for (ptrdiff_t column = 0; column < kColumns; ++column)
            line[column] = texels.Colour(uint32_t(column), uint32_t(row));
    };
    const ptrdiff_t rows = layers.m_rows;
    if (layout == SPlaneLayout::Rows) {
        // Row by row, each composed row lands straight in place, 256 colours apart.
        for (ptrdiff_t row = 0; row < rows; ++row) composeRow(row, plane + row * kColumns);
        return;
    }
    uint16_t band[kComposeBandRows][kColumns];
    // With 40 rows, the bands start at 0, 16 and 32, the last holding count 8 rows.
    for (ptrdiff_t first = 0; first < rows; first += kComposeBandRows) {
        const ptrdiff_t count = std::min(kComposeBandRows, rows - first);
        for (ptrdiff_t i = 0; i < count; ++i) composeRow(first + i, band[i]);
        for (ptrdiff_t column = 0; column < kColumns; ++column) {
            // Column-major: column c's part of the band starts at c × rows + first.
            uint16_t* run = plane + column * rows + first;
            for (ptrdiff_t i = 0; i < count; ++i) run[i] = band[i][column];
        }
    }
}

}  // namespace

std::vector<uint16_t> ComposeFloor(int type, const SFloorLayers& layers, SPlaneLayout layout) {
    // Sized and zero-filled before the switch; an unknown type gives an empty vector instead.
    std::vector<uint16_t> plane(size_t(floor_texels::kRowTexels) * size_t(layers.m_rows));
    switch (type) {
        case 1: ComposeFloorOfType<1>(layers, layout, plane.data()); break;
        case 2: ComposeFloorOfType<2>(layers, layout, plane.data()); break;
        case 3: ComposeFloorOfType<3>(layers, layout, plane.data()); break;
        case 4: ComposeFloorOfType<4>(layers, layout, plane.data()); break;
        case 5: ComposeFloorOfType<5>(layers, layout, plane.data()); break;
        default: return {};
    }
    return plane;
}

const uint16_t* SFloorComposites::Find(const SFloorCompositeKey& key, const SFloorLayers& layers) {
    if (!KeyNamesTheTypesSources(key) || layers.m_format != SFloorLayers::kDecoded || layers.m_rows <= 0)
        return nullptr;
    // Counted only for valid lookups, so m_lastUse orders planes by their last use.
    ++m_uses;
    for (SPlane& plane : m_planes) {
        if (plane.m_key != key) continue;
        plane.m_lastUse = m_uses;
        return plane.m_colours.data();
    }
    makeRoomFor(size_t(floor_texels::kRowTexels) * size_t(layers.m_rows) * sizeof(uint16_t));
    m_planes.push_back({key, ComposeFloor(key.m_type, layers, key.m_layout), m_uses});
    return m_planes.back().m_colours.data();
}

size_t SFloorComposites::Bytes() const {
    size_t bytes = 0;
    for (const SPlane& plane : m_planes) bytes += plane.m_colours.size() * sizeof(uint16_t);
    return bytes;
}

void SFloorComposites::makeRoomFor(size_t bytes) {
    size_t kept = Bytes();
    // A plane larger than kMaxBytes on its own empties the cache and is still added.
    while (!m_planes.empty() && kept + bytes > kMaxBytes) {
        const auto oldest = std::min_element(m_planes.begin(), m_planes.end(), [](const SPlane& a, const SPlane& b) {
            return a.m_lastUse < b.m_lastUse;
        });
        kept -= oldest->m_colours.size() * sizeof(uint16_t);
        m_planes.erase(oldest);
    }
}
