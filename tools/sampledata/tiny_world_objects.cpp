// The tiny world's legend keys for what stands in a cell: objects, side entries, item piles, floor
// items and the free sprite slot, and the roofs over its walls.
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "render/wall_variants.h"
#include "tools/sampledata/tiny_world.h"

namespace {

// One picture of a value: its name and the numbers after '@'.
struct SPart {
    // The picture's name, which is empty when the piece is empty.
    std::string name;
    // The comma-separated integers after "@", or none when there is no "@".
    std::vector<int> at;
};

// Splits "a@1,2+b+c@3,4,5" on "+" into parts, each with a name and the integers after "@". Numbers
// must be plain decimal: an empty number or a trailing character fails. An empty value gives no
// parts and also fails.
bool Parse(const std::string& value, std::vector<SPart>& parts) {
    std::istringstream pieces(value);
    std::string piece;
    while (std::getline(pieces, piece, '+')) {
        SPart part;
        const size_t at = piece.find('@');
        part.name = piece.substr(0, at);
        if (at != std::string::npos) {
            std::istringstream numbers(piece.substr(at + 1));
            std::string number;
            while (std::getline(numbers, number, ',')) {
                char* end = nullptr;
                part.at.push_back(int(std::strtol(number.c_str(), &end, 10)));
                if (number.empty() || *end) return false;
            }
        }
        parts.push_back(part);
    }
    return !parts.empty();
}

// Stores a height in storeys as a 16-bit fraction: 0.5 gives 32768. The upper clamp keeps the
// result at 65535, rather than 65536 for 1.0 or more.
uint16_t Fraction(double storeys) { return uint16_t(std::lround(std::clamp(storeys, 0.0, 0.99998) * 65536)); }

// Maps a legend key to the object kind placed in the cell's centre.
struct SCentreKind {
    const char* key;
    uint16_t kind;
};
constexpr SCentreKind kCentreKinds[] = {
    {"composite", SObjectTypeRecord::kStandingPicture},
    {"hanging", SObjectTypeRecord::kHangingPicture},
    {"door", SObjectTypeRecord::kFramedPicture},
    {"turning", SObjectTypeRecord::kTurningPicture},
    {"group", SObjectTypeRecord::kPictureGroup},
    {"panel", SObjectTypeRecord::kDoorway},
    {"cross", SObjectTypeRecord::kCrossPicture},
    {"crossy", SObjectTypeRecord::kCrossPicture | SObjectTypeRecord::kAlongY},
    {"large", SObjectTypeRecord::kLargePicture},
    {"raised", SObjectTypeRecord::kRisingPictures},
};

// Where a door's parts after the frame go: the leaf, the second leaf, the middle picture.
constexpr int kDoorPictures[] = {0, 2, 1};
// The door's frame goes in picture word 3.
constexpr int kDoorFrame = 3;

}  // namespace

// Tries centre-object keys first, then keys that adjust the cell's object, then upperpanel, roof,
// items, sprite, pile and the pile flags. Any other key goes to sideEntry, which returns
// NotAnObject for keys it does not handle.
STinyWorld::SKey STinyWorld::objectKey(const std::string& key, const std::string& value, SLegend& entry,
                                       std::string& error) {
    for (const SCentreKind& centre : kCentreKinds)
        if (key == centre.key) return centreObject(centre.kind, value, entry, error);
    // Null when the cell has no object yet, which makes height, opening and mode fail.
    SObjectTypeRecord* object = entry.cell.m_objectType ? &m_objectTypes[entry.cell.m_objectType] : nullptr;
    if (key == "height" || key == "opening" || key == "mode") {
        if (!object) return error = key + " before the cell's object", SKey::Failed;
        const double number = std::atof(value.c_str());
        if (key == "height") object->m_height = Fraction(number);
        if (key == "opening")
            object->m_kind = uint16_t((object->m_kind & 0x03FF) | (std::clamp(int(number), 0, 63) << 10));
        // The mode occupies bits 8 and 9; only its low two bits are kept.
        if (key == "mode") object->m_kind = uint16_t((object->m_kind & 0xFCFF) | ((int(number) & 3) << 8));
        return SKey::Done;
    }
    if (key == "upperpanel") {
        const uint16_t slot = PictureSlot(value);
        if (!slot) return error = "no picture named '" + value + "'", SKey::Failed;
        entry.extra.m_objectType = objectType(SObjectTypeRecord::kUpperPanel, slot);
        return SKey::Done;
    }
    if (key == "roof") {
        // Applies to the cell's object when there is one, otherwise to the upper layer's object.
        // Either way, that object must be a wall block.
        const uint16_t wall = object ? entry.cell.m_objectType : entry.extra.m_objectType;
        const uint16_t slot = PictureSlot(value);
        if (!wall || m_objectTypes[wall].Kind() != SObjectTypeRecord::kWallBlock || !slot)
            return error = "a roof needs a wall before it and a picture", SKey::Failed;
        // Picture word 1 is the roof; roofWalls later picks out the walls that have one.
        m_objectTypes[wall].m_pictures[1] = slot;
        return SKey::Done;
    }
    if (key == "items" || key == "sprite" || key == "pile") {
        std::vector<SPart> parts;
        // Parsed here only to validate; for items, itemStack parses the value again.
        if (!Parse(value, parts)) return error = "a value that is not understood: " + value, SKey::Failed;
        if (key == "items") {
            if (!(entry.cell.m_floorItemStack = itemStack(value, error))) return SKey::Failed;
            return SKey::Done;
        }
        const uint16_t slot = PictureSlot(parts[0].name);
        const std::vector<int>& at = parts[0].at;
        if (!slot || at.size() < 2) return error = key + " needs a picture and @x,y", SKey::Failed;
        if (key == "sprite") {
            SCellViewRecord& cell = entry.cell;
            cell.m_spritePicture = slot;
            // Positions are given in world units and stored shifted left by 6: @8,8 stores 512,
            // 512.
            cell.m_spriteX = uint16_t(at[0] << 6), cell.m_spriteY = uint16_t(at[1] << 6);
            // An optional third number is a height in hundredths of a storey: @8,8,50 gives
            // Fraction(0.5) = 32768.
            cell.m_spriteHeight = Fraction(at.size() > 2 ? at[2] / 100.0 : 0);
            return SKey::Done;
        }
        // A cell holds up to two piles; the first empty one is used.
        const int free = !entry.cell.m_itemPiles[0] ? 0 : !entry.cell.m_itemPiles[1] ? 1 : -1;
        if (free < 0) return error = "more than two item piles", SKey::Failed;
        if (m_itemPiles.empty()) m_itemPiles.push_back({});
        SItemPileRecord pile;
        pile.m_picture = slot;
        pile.m_x = uint16_t(at[0] << 6), pile.m_y = uint16_t(at[1] << 6);
        m_itemPiles.push_back(pile);
        entry.cell.m_itemPiles[free] = uint16_t(m_itemPiles.size() - 1);
        // A marker, markerb or mirrored key that follows on the same line applies to this pile.
        entry.lastPile = int(m_itemPiles.size() - 1);
        return SKey::Done;
    }
    if (key == "marker" || key == "markerb" || key == "mirrored") {
        if (entry.lastPile < 0) return error = key + " before an item pile", SKey::Failed;
        SItemPileRecord& pile = m_itemPiles[size_t(entry.lastPile)];
        // atoi gives 0 for a non-numeric value.
        if (key == "marker") pile.m_markerPercent = uint16_t(std::atoi(value.c_str()));
        if (key == "markerb") pile.m_flags |= SItemPileRecord::kMarkerB;
        if (key == "mirrored") pile.m_flags |= SItemPileRecord::kMirrored;
        return SKey::Done;
    }
    return sideEntry(key, value, entry, error);
}

// Builds one object type from up to seven "+"-joined pictures and makes it the cell's object,
// replacing any earlier one. Each part goes into the picture word matching its position. Doors are
// the exception: the frame goes to word 3 and the following parts to words 0, 2 and 1.
STinyWorld::SKey STinyWorld::centreObject(uint16_t kind, const std::string& value, SLegend& entry, std::string& error) {
    std::vector<SPart> parts;
    if (!Parse(value, parts) || parts.size() > 7)
        return error = "an object that is not understood: " + value, SKey::Failed;
    if (m_objectTypes.empty()) m_objectTypes.push_back({});
    SObjectTypeRecord record;
    record.m_kind = kind;
    const SObjectTypeRecord::SKind primitive = record.Kind();
    const bool door = primitive == SObjectTypeRecord::kFramedPicture;
    const bool group = primitive == SObjectTypeRecord::kPictureGroup || primitive == SObjectTypeRecord::kRisingPictures;
    if (door && parts.size() > 4) return error = "a door has a frame and up to three pictures", SKey::Failed;
    for (size_t i = 0; i < parts.size(); ++i) {
        const uint16_t slot = PictureSlot(parts[i].name);
        if (!slot) return error = "no picture named '" + parts[i].name + "'", SKey::Failed;
        const size_t word = door ? size_t(i == 0 ? kDoorFrame : kDoorPictures[i - 1]) : i;
        record.m_pictures[word] = slot;
        const std::vector<int>& at = parts[i].at;
        // Group pictures and main pictures stand at world units in the cell; the others are placed
        // in texels of the main picture or the door's frame.
        const bool inCell = group || (i == 0 && !door);
        // With fewer than two numbers, defaults apply: 512, 512 for parts placed in the cell
        // (32768 after the shift) and 0, 0 for texel positions.
        const int x = at.size() >= 2 ? at[0] : inCell ? 512 : 0, y = at.size() >= 2 ? at[1] : inCell ? 512 : 0;
        record.m_x[word] = uint16_t(inCell ? x << 6 : x);
        record.m_y[word] = uint16_t(inCell ? y << 6 : y);
    }
    m_objectTypes.push_back(record);
    entry.cell.m_objectType = uint16_t(m_objectTypes.size() - 1);
    return SKey::Done;
}

// Handles side entries, which fill the first free of four slots in the cell's side overlay record,
// and stack and silhouette, which amend the latest entry. Any other key returns NotAnObject.
STinyWorld::SKey STinyWorld::sideEntry(const std::string& key, const std::string& value, SLegend& entry,
                                       std::string& error) {
    const bool second = key == "second";
    if (key != "free" && key != "side" && key != "sign" && key != "shelf" && !second && key != "stack" &&
        key != "silhouette")
        return SKey::NotAnObject;
    // The overlay record is created on the first side key of this legend line, with index 0 kept
    // as "none".
    if (!entry.cell.m_sideOverlay) {
        if (m_sideOverlays.empty()) m_sideOverlays.push_back({});
        m_sideOverlays.push_back({});
        entry.cell.m_sideOverlay = uint16_t(m_sideOverlays.size() - 1);
    }
    SSideOverlayRecord& record = m_sideOverlays[entry.cell.m_sideOverlay];
    if (key == "stack" || key == "silhouette") {
        if (entry.lastSideEntry < 0) return error = key + " before a side entry", SKey::Failed;
        uint16_t& word = record.m_itemStack[entry.lastSideEntry];
        // Silhouette sets a flag bit beside the stack index, and stack keeps that bit when it
        // replaces the index.
        if (key == "silhouette") return word |= SSideOverlayRecord::kSilhouette, SKey::Done;
        const uint16_t stack = itemStack(value, error);
        if (!stack) return SKey::Failed;
        word = uint16_t((word & SSideOverlayRecord::kSilhouette) | stack);
        return SKey::Done;
    }
    std::vector<SPart> parts;
    if (!Parse(value, parts) || parts.size() != 1 || parts[0].at.size() != 3)
        return error = key + " needs PICTURE@xstep,ystep,heightstep", SKey::Failed;
    const std::string name = parts[0].name;
    const size_t slash = name.find('/');
    const uint16_t slot = PictureSlot(name.substr(0, slash));
    const uint16_t oblique = slash == std::string::npos ? slot : PictureSlot(name.substr(slash + 1));
    if (!slot || !oblique) return error = "no picture named '" + name + "'", SKey::Failed;
    uint16_t packed = 0;
    // Packs three 5-bit fields, each clamped to 1..31: @4,8,2 gives 4 | 8 << 5 | 2 << 10 = 2308.
    for (int i = 0; i < 3; ++i) packed |= uint16_t(std::clamp(parts[0].at[size_t(i)], 1, 31) << (5 * i));
    uint16_t* pictures = second ? record.m_secondPicture : record.m_picture;
    int e = 0;
    while (e < 4 && pictures[e]) ++e;
    if (e == 4) return error = "more than four side entries", SKey::Failed;
    // Second pictures have their own four slots and do not move lastSideEntry, so stack and
    // silhouette still refer to the main entry.
    if (second) {
        record.m_secondPosition[e] = packed, record.m_secondPicture[e] = slot;
        return SKey::Done;
    }
    // Only a sign sets the projecting flag.
    record.m_position[e] = uint16_t(packed | (key == "sign" ? SSideOverlayRecord::kProjecting : 0));
    record.m_picture[e] = slot;
    // Free entries get no oblique picture. Others use the name after "/", or the front picture
    // when there is none.
    record.m_obliquePicture[e] = key == "free" ? 0 : oblique;
    entry.lastSideEntry = e;
    return SKey::Done;
}

// Appends a new stack of up to ten pictures, with position k taking part k. Returns the new index,
// which is never 0, or returns 0 after setting error.
uint16_t STinyWorld::itemStack(const std::string& value, std::string& error) {
    std::vector<SPart> parts;
    if (!Parse(value, parts) || parts.size() > 10) return error = "up to ten items: " + value, 0;
    SItemStackRecord stack;
    for (size_t k = 0; k < parts.size(); ++k) {
        // An empty name leaves the place empty.
        if (parts[k].name.empty()) continue;
        if (!(stack.m_pictures[k] = PictureSlot(parts[k].name)))
            return error = "no picture named '" + parts[k].name + "'", 0;
    }
    if (m_itemStacks.empty()) m_itemStacks.push_back({});
    m_itemStacks.push_back(stack);
    return uint16_t(m_itemStacks.size() - 1);
}

// Replaces each roofed wall in both layers with a variant chosen by which of its eight neighbours
// carry the same object type. The map lives outside the lambda, so variant types are shared across
// both layers for each pair of original type and variant.
void STinyWorld::roofWalls() {
    const int width = m_view.m_gridWidth, height = m_view.m_gridHeight;
    std::map<std::pair<uint16_t, int>, uint16_t> variants;
    auto roofLayer = [&](auto objectTypeOf) {
        // Copies the layer first, so neighbour tests compare original types and not variants
        // already written by this pass.
        std::vector<uint16_t> walls(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) walls[size_t(y * width + x)] = objectTypeOf(x, y);
        auto sameWall = [&](int x, int y, uint16_t wall) {
            return x >= 0 && y >= 0 && x < width && y < height && walls[size_t(y * width + x)] == wall;
        };
        // Clockwise from north, with y growing downward: bit 0 is (0, -1), bit 2 east, bit 4 south
        // and bit 6 west; odd bits are corners.
        constexpr int kNeighbours[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint16_t wall = walls[size_t(y * width + x)];
                // Only wall blocks with a roof picture in word 1 are changed.
                if (!wall || m_objectTypes[wall].Kind() != SObjectTypeRecord::kWallBlock ||
                    !m_objectTypes[wall].m_pictures[1])
                    continue;
                int mask = 0;
                for (int n = 0; n < 8; ++n)
                    if (sameWall(x + kNeighbours[n][0], y + kNeighbours[n][1], wall)) mask |= 1 << n;
                // A corner counts only with both sides beside it.
                for (int corner = 1; corner < 8; corner += 2) {
                    // Corner 1 needs bits 0 and 2, and corner 7 needs bits 6 and 0 through the
                    // modulo. With N, NE and E the mask stays 7; with NE and E but no N, bit 1 is
                    // dropped and the mask becomes 4.
                    const int sides = 1 << (corner - 1) | 1 << ((corner + 1) % 8);
                    if ((mask & sides) != sides) mask &= ~(1 << corner);
                }
                const int variant = WallVariantOfMask(uint8_t(mask));
                // The proposed index is the size before the push below, so it matches where the
                // new record lands.
                auto [found, added] = variants.try_emplace({wall, variant}, uint16_t(m_objectTypes.size()));
                if (added) {
                    // Copied by value before push_back, which may move the vector's storage.
                    SObjectTypeRecord roofed = m_objectTypes[wall];
                    // The variant sits from bit 8 up, replacing any mode or opening bits of the
                    // original kind.
                    roofed.m_kind = uint16_t(SObjectTypeRecord::kWallBlock | variant << 8);
                    m_objectTypes.push_back(roofed);
                }
                // Writes through the reference into the live cell, while the walls snapshot stays
                // unchanged.
                objectTypeOf(x, y) = found->second;
            }
        }
    };
    roofLayer([&](int x, int y) -> uint16_t& { return m_cells[size_t(y * width + x)].m_objectType; });
    roofLayer([&](int x, int y) -> uint16_t& { return m_extras[size_t(y * width + x)].m_objectType; });
}
