/*
 * Builds a small renderable world from a line-based text description. Load reads settings and
 * "cell" legend lines until a "grid" line, then treats every later non-empty line as a grid row
 * whose characters are looked up in the legend. Pictures are built by name on first use and cached
 * in numbered slots. Each table this code appends to keeps index 0 as "none". The view descriptor
 * holds spans over the owned vectors, so Bind must run again after anything that may grow them.
 * Blocks answers collision queries on the loaded grid.
 */
#include "tools/sampledata/tiny_world.h"

#include <cmath>
#include <sstream>

#include "engine/draw/picture.h"
#include "tools/sampledata/render_art.h"
#include "tools/sampledata/sky_panorama.h"
#include "tools/sampledata/sprite_art.h"

namespace {

// A flat picture of one 16-bit colour: 16384 indices for 256 x 256 (a quarter as many as texels),
// all zero, into a four-entry table that repeats the colour.
std::vector<uint8_t> SolidRecord(uint16_t colour) {
    const std::vector<uint32_t> indices(256 * 256 / 4, 0);
    const uint16_t colours[4] = {colour, colour, colour, colour};
    return BuildPictureRecord(1, 256, 256, indices, colours);
}

// A 16 x 16 test picture where each texel has its own table entry, so its index equals y * 16 + x.
// Red grows with x and green with y: texel (3, 5) gets red 56, green 88 and blue 128.
std::vector<uint8_t> CoordinatesRecord() {
    std::vector<uint32_t> indices;
    std::vector<uint16_t> colours;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            indices.push_back(uint32_t(colours.size()));
            colours.push_back(MakeColor565(x * 16 + 8, y * 16 + 8, 128));
        }
    }
    return BuildPictureRecord(0, 16, 16, indices, colours);
}

// Resolves a picture name in a fixed order: render art, sprite art, "sky", "coords", then "solid-"
// followed by four hex digits. An unknown name returns empty bytes, which AddPicture turns into
// slot 0.
std::vector<uint8_t> NamedRecord(const std::string& name, uint16_t fogColour) {
    for (const SRenderArtName& art : kRenderArts)
        if (art.name == name) return RenderArtPicture(art.art);
    for (const SSpriteArtName& art : kSpriteArts)
        if (art.name == name) return SpriteArtPicture(art.art);
    if (name == "sky") return SkyPanoramaRecord(fogColour);
    if (name == "coords") return CoordinatesRecord();
    // Length 10 leaves four characters after the prefix; "solid-F800" passes 0xF800 to
    // SolidRecord.
    if (name.rfind("solid-", 0) == 0 && name.size() == 10) {
        char* end = nullptr;
        const unsigned long colour = std::strtoul(name.c_str() + 6, &end, 16);
        // end must reach the terminator, so any non-hex character rejects the name.
        if (*end == 0) return SolidRecord(uint16_t(colour));
    }
    return {};
}

// 16.16 fixed point, rounded to nearest: 2.5 becomes 163840.
int32_t Fixed16(double value) { return int32_t(std::lround(value * 65536)); }

}  // namespace

// Successful lookups are cached by name, so each picture is built once. A failed name is not
// cached and is looked up again on every request.
uint16_t STinyWorld::PictureSlot(const std::string& name) {
    if (auto found = m_slots.find(name); found != m_slots.end()) return found->second;
    // The sky picture takes the fog colour at its first request, so a later fogcolour line does
    // not change an already cached sky.
    const uint16_t slot = AddPicture(NamedRecord(name, m_view.m_fogColour));
    if (slot) m_slots[name] = slot;
    return slot;
}

// Returns 0 when the bytes are empty or fail SPictureEntry::Bind, so callers treat 0 as "no such
// picture".
uint16_t STinyWorld::AddPicture(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return 0;
    auto entry = std::make_unique<SPictureEntry>();
    entry->record = std::make_unique<SPdbRecord>();
    entry->record->bytes = std::move(bytes);
    SReadError error;
    if (!entry->Bind(entry->record->bytes, 0, error)) return 0;
    if (m_pictures.empty()) m_pictures.push_back(nullptr);  // slot 0 is no picture
    m_pictures.push_back(std::move(entry));
    // push_back may have moved the vector's storage, so the view's spans are rebuilt before they
    // are read.
    Bind();
    return uint16_t(m_pictures.size() - 1);
}

// Appends a new record on every call, even for a picture already used, and reserves index 0 on
// first use. Picture word 0 holds the main picture and word 2 the ceiling. The view is not rebound
// here; Load does that at the end.
uint16_t STinyWorld::objectType(uint16_t kind, uint16_t picture, uint16_t ceiling) {
    if (m_objectTypes.empty()) m_objectTypes.push_back({});  // index 0 is no object
    SObjectTypeRecord record;
    record.m_kind = kind;
    record.m_pictures[0] = picture;
    record.m_pictures[2] = ceiling;
    m_objectTypes.push_back(record);
    return uint16_t(m_objectTypes.size() - 1);
}

// Each branch reads its values as part of its test, so a key whose values fail to parse falls
// through to the final "not understood" error. Settings take effect in file order; light only
// affects cell lines that follow it.
bool STinyWorld::setting(const std::string& key, std::istringstream& values, std::string& error) {
    double a = 0, b = 0;
    std::string word;
    if (key == "sky" && values >> word) {
        // Any word other than "on" clears every view flag, not just the sky bit.
        m_view.m_flags = word == "on" ? SViewDescriptor::kSky : 0;
    } else if (key == "fog" && values >> a) {
        // Fog and far distances are scaled by 336 and rounded, so "fog 2.5" stores 840.
        m_view.m_fogDistance = int32_t(std::lround(a * 336));
    } else if (key == "far" && values >> a) {
        m_view.m_farDistance = int32_t(std::lround(a * 336));
    } else if (key == "fogcolour" && values >> std::hex >> m_view.m_fogColour) {
    } else if (key == "light" && values >> m_light) {
    } else if (key == "position" && values >> a >> b) {
        m_view.m_positionX = Fixed16(a), m_view.m_positionY = Fixed16(b);
    } else if (key == "heading" && values >> a) {
        m_view.m_heading = Fixed16(a);
    } else if (key == "view" && values >> m_view.m_viewWidth >> m_view.m_viewHeight) {
        // The screen size is set equal to the view size.
        m_view.m_screenWidth = m_view.m_viewWidth, m_view.m_screenHeight = m_view.m_viewHeight;
    } else if (key == "ceiling" && values >> word) {
        // A slot of zero means the name did not resolve.
        if (!(m_view.m_skyPicture = PictureSlot(word))) return error = "no picture named " + word, false;
    } else if (std::string second; key == "markers" && values >> word >> second) {
        // Both names are resolved before either is checked, so the message names the pair.
        m_view.m_markerA = PictureSlot(word), m_view.m_markerB = PictureSlot(second);
        if (!m_view.m_markerA || !m_view.m_markerB) return error = "no marker pictures " + word + " " + second, false;
    } else {
        return error = "a setting that is not understood: " + key, false;
    }
    return true;
}

// Parses "cell SYMBOL key=value ...". Lights start from the current light setting, object keys go
// to objectKey, and the remaining keys each name a picture. A symbol defined twice replaces its
// earlier entry, leaving the records that entry made unused.
bool STinyWorld::legend(std::istringstream& values, std::string& error) {
    char symbol = 0;
    if (!(values >> symbol)) return error = "a legend line without a character", false;
    SLegend entry;
    entry.cell.m_light = entry.extra.m_light = m_light;
    SFloorRecord floor;
    bool hasFloor = false;
    std::string item;
    while (values >> item) {
        const size_t equals = item.find('=');
        const std::string key = item.substr(0, equals);
        // A token without "=" gets an empty value.
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        if (key == "pit") {
            // This only has an effect if a floor key also appears, since the floor record is
            // stored only when hasFloor is set.
            floor.m_flags |= SFloorRecord::kSunken;
            continue;
        }
        if (key == "light" || key == "upperlight") {
            (key == "light" ? entry.cell.m_light : entry.extra.m_light) = uint16_t(std::stoi(value));
            continue;
        }
        // objectKey reports NotAnObject for keys it does not handle, and those fall through to the
        // picture keys below.
        if (const SKey object = objectKey(key, value, entry, error); object != SKey::NotAnObject) {
            if (object == SKey::Failed) return false;
            continue;
        }
        // The picture is resolved before the key is checked, so an unknown key with a bad picture
        // reports the picture.
        const uint16_t slot = PictureSlot(value);
        if (!slot) return error = "no picture named '" + value + "'", false;
        if (key == "floor")
            floor.m_pictures[0] = slot, hasFloor = true;
        else if (key == "blend")
            floor.m_pictures[1] = slot;
        else if (key == "third")
            floor.m_pictures[2] = slot;
        else if (key == "mask")
            floor.m_masks[0] = slot;
        else if (key == "mask2")
            floor.m_masks[1] = slot;
        else if (key == "wall")
            entry.cell.m_objectType = objectType(SObjectTypeRecord::kWallBlock, slot);
        else if (key == "overlay")
            entry.cell.m_objectType = objectType(SObjectTypeRecord::kFloorOverlay, slot);
        else if (key == "upper")
            entry.extra.m_objectType = objectType(SObjectTypeRecord::kWallBlock, slot);
        else if (key == "canopy")
            entry.extra.m_objectType = objectType(SObjectTypeRecord::kCanopy, slot);
        else if (key == "vault" && entry.extra.m_objectType)
            m_objectTypes[entry.extra.m_objectType].m_pictures[2] = slot;
        else
            return error = "a legend key that is not understood: " + key, false;
    }
    if (hasFloor) {
        // Floor index 0 is reserved as "no floor".
        if (m_floors.empty()) m_floors.push_back({});
        m_floors.push_back(floor);
        entry.cell.m_floor = uint16_t(m_floors.size() - 1);
    }
    m_legend[symbol] = entry;
    return true;
}

// Everything after the grid line is grid, including lines that start with "#"; only empty lines
// are skipped there. Errors name the 1-based text line.
bool STinyWorld::Load(std::string_view text, std::string& error) {
    std::istringstream lines{std::string(text)};
    std::string line;
    std::vector<std::string> rows;
    bool inGrid = false;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (inGrid) {
            if (!line.empty()) rows.push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        std::istringstream values(line);
        std::string key;
        values >> key;
        std::string what;
        // The assignment yields true, so the grid line itself always succeeds.
        const bool ok = key == "grid"   ? (inGrid = true)
                        : key == "cell" ? legend(values, what)
                                        : setting(key, values, what);
        if (!ok) return error = "line " + std::to_string(number) + ": " + what, false;
    }
    size_t width = 0;
    // Rows may differ in length. The grid is as wide as the longest row, and cells past the end of
    // a short row keep default records.
    for (const std::string& row : rows) width = std::max(width, row.size());
    // Grid sizes are stored as 16-bit values below, so larger grids are rejected.
    if (rows.empty() || width > 0xFFFF || rows.size() > 0xFFFF) return error = "no grid", false;
    m_cells.assign(width * rows.size(), SCellViewRecord{});
    m_extras.assign(width * rows.size(), SCellExtraRecord{});
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            auto found = m_legend.find(rows[y][x]);
            if (found == m_legend.end())
                return error = "grid row " + std::to_string(y) + ": '" + rows[y][x] + "' is not in the legend", false;
            // Cells are row-major: cell (x, y) is at y * width + x.
            m_cells[y * width + x] = found->second.cell;
            m_extras[y * width + x] = found->second.extra;
        }
    }
    m_view.m_gridWidth = uint16_t(width);
    m_view.m_gridHeight = uint16_t(rows.size());
    // Roof variants need the finished grid to see neighbours, and they append object types, so
    // Bind must follow.
    roofWalls();
    Bind();
    return true;
}

void STinyWorld::Bind() {
    // Each span points into a vector this object owns; a push_back that reallocates leaves it
    // stale until Bind runs again.
    m_view.m_cells = {m_cells.data(), uint32_t(m_cells.size())};
    m_view.m_cellExtras = {m_extras.data(), uint32_t(m_extras.size())};
    m_view.m_floors = {m_floors.data(), uint32_t(m_floors.size())};
    m_view.m_objectTypes = {m_objectTypes.data(), uint32_t(m_objectTypes.size())};
    m_view.m_sideOverlays = {m_sideOverlays.data(), uint32_t(m_sideOverlays.size())};
    m_view.m_itemStacks = {m_itemStacks.data(), uint32_t(m_itemStacks.size())};
    m_view.m_itemPiles = {m_itemPiles.data(), uint32_t(m_itemPiles.size())};
    m_view.m_pictures = {m_pictures.data(), uint32_t(m_pictures.size())};
    m_view.m_palettes = {m_palettes.data(), uint32_t(m_palettes.size())};
}

// Coordinates with no cell count as blocked, so the grid's edge acts as a wall. Among cells, only
// wall-block object types block.
bool STinyWorld::Blocks(int x, int y) const {
    const SCellViewRecord* cell = m_view.Cell(x, y);
    if (!cell) return true;
    const SObjectTypeRecord* type = m_view.m_objectTypes.Find(cell->m_objectType);
    return type && type->Kind() == SObjectTypeRecord::kWallBlock;
}
