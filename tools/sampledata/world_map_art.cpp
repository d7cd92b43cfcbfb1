#include "tools/sampledata/world_map_art.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <sstream>

#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/automap_markers.h"
#include "tools/sampledata/font_strips.h"
#include "tools/sampledata/interface_art_parts.h"

namespace {

constexpr int kSection = 21;  // cells a section, pixels a map on the world map
constexpr int kBadge = 10;    // an automap marker's size
// The key's names are in the small font of the game's other panels (font 1's strip), not in the
// canvas's 7-row letters, which were too small to read on the device.
constexpr uint16_t kKeyFont = 3010;
constexpr int kKeyFontHeight = 15;
constexpr int kKeyRow = kKeyFontHeight + 3;  // a line of the key: a badge and its name
constexpr int kKeyMargin = 3;
const uint16_t kKeyGround = ArtColour(50, 42, 34);

// The colour of a cell from its parts in the level text; the grass of the surface where none says
// otherwise.
uint16_t cellColour(const std::string& parts) {
    const auto has = [&](const char* part) { return parts.find(part) != std::string::npos; };
    if (has("centre=base_tree")) return ArtColour(30, 90, 30);
    if (has("centre=base_door")) return ArtColour(150, 90, 40);
    if (has("centre=base_stairs")) return ArtColour(20, 20, 20);
    if (has("centre=base_brick")) return ArtColour(120, 110, 100);
    if (has("centre=base_fountain")) return ArtColour(60, 120, 220);
    if (has("floor=base_sand")) return ArtColour(214, 190, 130);
    if (has("floor=base_stone")) return ArtColour(180, 180, 170);
    return ArtColour(96, 150, 70);
}

// Paints the rows of a section's level text at (left, top) of the picture.
void paintSection(const std::string& level, int left, int top, SArtCanvas& picture) {
    std::map<char, std::string> legend;
    std::istringstream lines(level);
    std::string line;
    int row = -1, firstColumn = 0;
    while (std::getline(lines, line)) {
        if (row < 0 && line.rfind("cell ", 0) == 0 && line.size() > 5) {
            legend[line[5]] = line.substr(6);
        } else if (row < 0 && std::sscanf(line.c_str(), "cells %d %d", &firstColumn, &row) == 2) {
            continue;
        } else if (row >= 0 && line == "end") {
            break;
        } else if (row >= 0) {
            for (size_t column = 0; column < line.size(); ++column)
                picture.Set(left + firstColumn + int(column), top + row, cellColour(legend[line[column]]));
            ++row;
        }
    }
}

// Writes the text in the key's font with its top left at (x, y), its shades mixed into what lies
// under them; without the font (a machine without it) in the canvas's letters twice their size.
void keyText(SArtCanvas& picture, int x, int y, const char* text, uint16_t colour) {
    static const std::vector<SStripGlyph> glyphs = [] {
        std::string error;
        return RenderStripGlyphs(kKeyFont, error);
    }();
    if (glyphs.empty()) return picture.Text(x, y + (kKeyFontHeight - 14) / 2, text, 2, colour);
    // Shade 1 is the ink, 2 and 3 its softer edges.
    constexpr int kShadeStrength[4] = {0, 256, 160, 80};
    for (const char* c = text; *c != '\0'; ++c) {
        const auto glyph =
            std::find_if(glyphs.begin(), glyphs.end(), [&](const SStripGlyph& g) { return g.code == uint8_t(*c); });
        if (glyph == glyphs.end()) continue;
        for (int row = 0; row < glyph->height; ++row)
            for (int col = 0; col < glyph->width; ++col) {
                const uint8_t shade = glyph->shades[size_t(row * glyph->width + col)];
                if (shade == 0 || shade > 3) continue;
                const int px = x + glyph->left + col, py = y + glyph->top + row;
                picture.Set(px, py, ArtMix(picture.At(px, py), colour, kShadeStrength[shade]));
            }
        x += glyph->boxWidth + 1;
    }
}

// The width the key needs: a badge, then the longest name.
int keyWidth() {
    int widest = 0;
    for (const SAutomapMarkerName& entry : kAutomapMarkerNames)
        widest = std::max(widest, StripTextWidth(entry.name, kKeyFontHeight));
    return kKeyMargin + kBadge + kKeyMargin + widest + kKeyMargin;
}

constexpr int keyHeight() { return kKeyMargin + int(std::size(kAutomapMarkerNames)) * kKeyRow + kKeyMargin; }

// The automap's badges are single letters; below the sections the world map names each, with the
// badge drawn as the automap draws it.
void paintKey(int top, SArtCanvas& picture) {
    picture.Fill(0, top, picture.Width(), keyHeight(), kKeyGround);
    int y = top + kKeyMargin;
    for (const SAutomapMarkerName& entry : kAutomapMarkerNames) {
        const SArtCanvas badge = interface_art::Marker(int(entry.marker), kBadge);
        for (int by = 0; by < kBadge; ++by)
            for (int bx = 0; bx < kBadge; ++bx)
                if (badge.At(bx, by) != SArtCanvas::kClear)
                    picture.Set(kKeyMargin + bx, y + (kKeyRow - kBadge) / 2 - 1 + by, badge.At(bx, by));
        keyText(picture, kKeyMargin + kBadge + kKeyMargin, y, entry.name, ArtColour(250, 240, 200));
        y += kKeyRow;
    }
}

}  // namespace

std::vector<uint8_t> WorldMapPicture(const std::vector<SSampleMap>& maps, const std::string& prefix, int width,
                                     int height) {
    SArtCanvas picture(std::max(width * kSection, keyWidth()), height * kSection + keyHeight(), ArtColour(40, 80, 140));
    for (const SSampleMap& map : maps) {
        int x = 0, y = 0;
        if (map.name.rfind(prefix, 0) != 0 || map.name.size() != prefix.size() + 4) continue;
        if (std::sscanf(map.name.c_str() + prefix.size(), "%2d%2d", &x, &y) != 2) continue;
        if (x < 1 || y < 1 || x > width || y > height) continue;
        paintSection(map.level, (x - 1) * kSection, (y - 1) * kSection, picture);
    }
    // Beside the sections where the key is wider than the world: the key's ground, not sea that is
    // not there.
    picture.Fill(width * kSection, 0, picture.Width() - width * kSection, height * kSection, kKeyGround);
    paintKey(height * kSection, picture);
    return picture.Record();
}
