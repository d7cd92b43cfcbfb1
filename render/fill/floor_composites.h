#pragma once
// A floor's colours composed once. Which texture or overlay a masked or overlaid floor (types 2 to
// 5) shows at a texel depends on the texel alone, never on the screen: chosen once into a plane of
// colours, the floor is then drawn every frame as a type-1 floor, one colour read a pixel. The
// east-west facings read floors down their columns, a cache line a pixel; a plane kept column by
// column lets them read along memory, for type 1 as well.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/fill/floor_layers.h"

// How a plane lies in memory: row by row (256 colours a row), which north-south and free-angle
// spans read along, or column by column (the texture's rows a column), which east-west spans do.
enum class SPlaneLayout { Rows, Columns };

// The colour a floor of `type` (1 to 5) shows at every texel of A, in the layout. The layers must
// read decoded colours (m_format kDecoded); type 1 gives A's own colours.
std::vector<uint16_t> ComposeFloor(int type, const SFloorLayers& layers, SPlaneLayout layout);

// What a plane was made from: the floor type, the layout and, for A, B, C, mask 1 and mask 2 in
// turn, the serial of the decoded copy that names the picture as it was (0 for one the type does
// not read).
struct SFloorCompositeKey {
    static constexpr int kSources = 5;

    int m_type = 0;
    SPlaneLayout m_layout = SPlaneLayout::Rows;
    uint64_t m_serials[kSources] = {};

    bool operator==(const SFloorCompositeKey&) const = default;
};

// The planes made lately, each kept while the decoded copies it was made from show the same: a
// picture that changes (a package loaded or let go) is decoded again under a new serial, and its
// floors are composed again. At most kMaxBytes of planes are kept; the one used longest ago goes
// first.
class SFloorComposites {
public:
    static constexpr size_t kMaxBytes = size_t(8) << 20;

    // The plane of a floor, composed now unless one is kept; null when a serial the type reads is
    // 0 or the layers do not read decoded colours.
    const uint16_t* Find(const SFloorCompositeKey& key, const SFloorLayers& layers);

    size_t Count() const { return m_planes.size(); }
    // The memory the planes' colours take, which kMaxBytes bounds.
    size_t Bytes() const;

private:
    struct SPlane {
        SFloorCompositeKey m_key;
        std::vector<uint16_t> m_colours;
        uint64_t m_lastUse = 0;
    };

    void makeRoomFor(size_t bytes);

    std::vector<SPlane> m_planes;
    uint64_t m_uses = 0;
};
