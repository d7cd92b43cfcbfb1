// The interface pictures that stand alone: portraits, scenes, tiles, the flame, the compass and
// the automap's pieces.
#include <algorithm>
#include <cmath>

#include "game/automap_cell.h"
#include "tools/sampledata/automap_grounds.h"
#include "tools/sampledata/automap_markers.h"
#include "tools/sampledata/interface_art_parts.h"

namespace interface_art {

namespace {

// A small deterministic scatter, so that tiles look the same on every run.
uint32_t scatter(int x, int y, int seed) {
    // Each coordinate and the seed is multiplied by its own large odd constant and the three are
    // XORed, then shift-XOR and a multiply spread the bits. Unsigned arithmetic wraps modulo 2^32,
    // so any int, negative ones included, gives a defined result, and the same inputs always give
    // the same value.
    uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    return h ^ (h >> 15);
}

// The colours a face is drawn from and whether a beard goes under the mouth.
struct RaceLook {
    uint16_t background, skin, hair;
    bool beard;
};

// Races 0 to 5 each have a fixed look, and only race 3 is bearded; any other value, -1 included,
// falls to the grey default.
RaceLook raceLook(int race) {
    switch (race) {
        case 0: return {ArtColour(40, 60, 40), ArtColour(110, 150, 80), ArtColour(50, 70, 30), false};
        case 1: return {ArtColour(60, 70, 100), ArtColour(232, 188, 150), ArtColour(110, 70, 30), false};
        case 2: return {ArtColour(50, 90, 80), ArtColour(244, 220, 196), ArtColour(230, 210, 120), false};
        case 3: return {ArtColour(90, 60, 50), ArtColour(214, 150, 120), ArtColour(160, 70, 30), true};
        case 4: return {ArtColour(70, 50, 40), ArtColour(140, 150, 80), ArtColour(30, 30, 30), false};
        case 5: return {ArtColour(80, 60, 100), ArtColour(140, 96, 70), ArtColour(20, 20, 24), false};
        default: return {ArtColour(70, 70, 76), ArtColour(150, 150, 150), ArtColour(110, 110, 110), false};
    }
}

}  // namespace

namespace {

// How the hair of a face falls besides the crown: a woman's down her cheeks to the shoulders, long
// hair straight down both sides onto the shoulders, or under a shawl over the head and shoulders.
struct SHairFall {
    // Portrait sets toShoulders for women; PersonPortrait sets downTheSides and headCloth.
    bool toShoulders = false;
    bool downTheSides = false;
    uint16_t headCloth = 0;  // 0 for none
};

// Head and shoulders of the look on its background, outlined.
SArtCanvas face(const RaceLook& look, uint16_t shoulders, bool unknown, const SHairFall& fall = {}) {
    // Later shapes cover earlier ones, so the order is the drawing: shoulders, hair or shawl,
    // skin, eyes, mouth, beard, question mark, outline. The shoulder disc is centred at y 58 below
    // the 50-pixel canvas, so only its top, from row 36 down, shows.
    SArtCanvas face(50, 50, look.background);
    face.Disc(25, 58, 22, shoulders);
    if (fall.headCloth != 0) {
        // With a shawl no hair is drawn at all: a triangle from the crown at (25,4) to both bottom
        // corners, and a hood disc over the head.
        face.Triangle(25, 4, 4, 50, 46, 50, fall.headCloth);
        face.Disc(25, 19, 15, fall.headCloth);
        // The dress shows where the shawl parts below the chin.
        face.Triangle(19, 41, 31, 41, 25, 50, shoulders);
    } else {
        if (fall.toShoulders) {
            // Locks down both cheeks that end in curls on the shoulders, and nothing under the chin:
            // hair there reads as a beard at this size.
            face.Fill(12, 17, 26, 16, look.hair);
            // Two side locks from row 24 to 38, wider than the crown's fill, end in the curl discs
            // at row 39.
            face.Fill(11, 24, 7, 15, look.hair);
            face.Fill(32, 24, 7, 15, look.hair);
            face.Disc(14.5, 39, 4, look.hair);
            face.Disc(35.5, 39, 4, look.hair);
        }
        if (fall.downTheSides) {
            face.Fill(10, 15, 8, 31, look.hair);
            face.Fill(32, 15, 8, 31, look.hair);
        }
        // The crown is drawn after the locks so it covers their tops.
        face.Disc(25, 17, 13, look.hair);
    }
    // The skin disc covers rows 16 to 38, over the lower half of the crown disc (rows 4 to 30), so
    // hair shows only above the brow.
    face.Disc(25, 27, 11, look.skin);
    face.Disc(20.5, 26, 1.6, kOutline);
    face.Disc(29.5, 26, 1.6, kOutline);
    // The mouth is a darker shade of the skin rather than the outline colour.
    face.Line(21, 33, 29, 33, 1.2, ArtShade(look.skin, 60));
    // Drawn after the mouth, so on a bearded face the beard disc (rows 30 to 44) hides the mouth
    // line.
    if (look.beard) face.Disc(25, 37, 7, look.hair);
    // The question mark sits on the hair at the top of the head.
    if (unknown) face.Text(23, 8, "?", 1, kInk);
    // A thin outline keeps the portrait apart from any background it stands on.
    face.Fill(0, 0, 50, 1, kOutline);
    face.Fill(0, 49, 50, 1, kOutline);
    face.Fill(0, 0, 1, 50, kOutline);
    face.Fill(49, 0, 1, 50, kOutline);
    return face;
}

}  // namespace

// Shoulders are a lighter shade of the race's background; a negative race marks the face with the
// question mark.
SArtCanvas Portrait(int race, bool female) {
    RaceLook look = raceLook(race);
    // A woman is never bearded, even of a bearded race.
    if (female) look.beard = false;
    return face(look, ArtShade(look.background, 160), race < 0, {.toShoulders = female});
}

// `person` must not be negative, as each % keeps its sign and would index before the tables.
// Grounds cycle every four people, hair is darker for every third, and the clothes index adds
// person / 4 so that people sharing a ground differ: person 2 gets ground 2 and clothes 2, person
// 6 ground 2 and clothes 3.
SArtCanvas TownsfolkPortrait(int race, int person) {
    // Warm grounds and working clothes that no face a player can choose has, and a cap on every
    // other one.
    static const uint16_t kGrounds[] = {ArtColour(120, 84, 52), ArtColour(96, 60, 70), ArtColour(70, 96, 120),
                                        ArtColour(110, 110, 60)};
    static const uint16_t kClothes[] = {ArtColour(170, 60, 40), ArtColour(60, 120, 70), ArtColour(200, 170, 90),
                                        ArtColour(90, 90, 160)};
    RaceLook look = raceLook(race);
    look.background = kGrounds[person % 4];
    look.hair = ArtShade(look.hair, person % 3 == 0 ? 70 : 120);
    SArtCanvas portrait = face(look, kClothes[(person / 4 + person) % 4], false);
    if (person % 2 == 1) {
        // The cap is a 24x7 crown over the top of the hair and a wider, darker 30x3 brim below it,
        // in the next clothes colour in the table.
        portrait.Fill(13, 6, 24, 7, kClothes[(person + 1) % 4]);
        portrait.Fill(10, 12, 30, 3, ArtShade(kClothes[(person + 1) % 4], 70));
    }
    return portrait;
}

// The look's clothes serve as the shoulders; no beard and no question mark are drawn.
SArtCanvas PersonPortrait(const SPersonLook& look, uint16_t ground) {
    return face({ground, look.skin, look.hair, false}, look.clothes, false,
                {.downTheSides = look.longHair, .headCloth = look.headCloth});
}

SArtCanvas Landscape(int w, int h, int timeOfDay) {
    static const uint16_t skies[4][2] = {{ArtColour(250, 180, 120), ArtColour(120, 120, 190)},
                                         {ArtColour(150, 200, 250), ArtColour(60, 120, 220)},
                                         {ArtColour(240, 120, 60), ArtColour(90, 40, 90)},
                                         {ArtColour(30, 40, 80), ArtColour(5, 5, 20)}};
    // Masking keeps any int in 0 to 3; row 3 is night, with a pale moon and hills shaded down to
    // 40.
    const int t = timeOfDay & 3;
    SArtCanvas scene(w, h);
    // The mix weight grows from 0 on the top row towards 256 at the bottom, blending the two sky
    // colours of the time of day.
    scene.Paint([&](int, int y) { return ArtMix(skies[t][1], skies[t][0], y * 256 / h); });
    scene.Disc(w * 0.75, h * 0.3, h * 0.12, t == 3 ? ArtColour(230, 230, 210) : ArtColour(255, 236, 150));
    const uint16_t near = ArtShade(ArtColour(60, 110, 50), t == 3 ? 40 : 100);
    const uint16_t far = ArtShade(ArtColour(90, 120, 110), t == 3 ? 40 : 100);
    for (int x = 0; x < w; ++x) {
        // Each column gets two sine ridges, the far one around 0.55 of the height and the near one
        // around 0.72, phase-shifted by t so every time of day has its own skyline; at 320x200, t
        // 0, column 0 gives far 110 and near 144. The near fill goes second so it covers the far
        // hills.
        const int farTop = int(h * (0.55 + 0.08 * std::sin(x * 6.0 / w + t)));
        const int nearTop = int(h * (0.72 + 0.06 * std::sin(x * 11.0 / w + 2 * t)));
        scene.Fill(x, farTop, 1, h - farTop, far);
        scene.Fill(x, nearTop, 1, h - nearTop, near);
    }
    return scene;
}

SArtCanvas Ship(int w, int h) {
    SArtCanvas scene = Landscape(w, h, 1);
    // The sea from 60% down covers the hills there, with a lighter line every fourth row.
    scene.Fill(0, h * 6 / 10, w, h - h * 6 / 10, ArtColour(40, 80, 140));
    for (int y = h * 6 / 10 + 2; y < h; y += 4) scene.Fill(0, y, w, 1, ArtColour(70, 110, 170));
    const double deck = h * 0.62, left = w * 0.25, right = w * 0.75;
    // Two triangles make the hull a trapezoid: the deck from a quarter to three quarters across,
    // the keel 0.06 of the width narrower at each end and 0.14 of the height lower.
    scene.Triangle(left, deck, right, deck, right - w * 0.06, deck + h * 0.14, ArtColour(110, 70, 40));
    scene.Triangle(left, deck, right - w * 0.06, deck + h * 0.14, left + w * 0.06, deck + h * 0.14,
                   ArtColour(110, 70, 40));
    // The mast runs from the deck up to 0.12 of the height, at least one pixel thick, with the
    // sail to its right.
    scene.Line(w * 0.5, deck, w * 0.5, h * 0.12, std::max(1.0, w / 80.0), ArtColour(80, 50, 30));
    scene.Triangle(w * 0.52, h * 0.15, w * 0.52, deck - h * 0.06, w * 0.72, deck - h * 0.06, ArtColour(240, 236, 220));
    return scene;
}

SArtCanvas Emblem(int w, int h) {
    SArtCanvas emblem(w, h);
    const double r = h / 2.0;
    // Each pass is inset further, so the outline is left as a 1-pixel rim and the gold as a
    // 2-pixel band around the bronze; every pass draws both round ends and the block between their
    // centres.
    for (auto [inset, colour] : {std::pair{0.0, kOutline}, std::pair{1.0, kGold}, std::pair{3.0, kBronze}}) {
        emblem.Disc(r, r, r - inset, colour);
        emblem.Disc(w - r, r, r - inset, colour);
        emblem.Fill(int(r), int(inset), int(w - 2 * r), int(h - 2 * inset), colour);
    }
    const char* name = "BRIM VALE";
    // Letters are 7 rows high times the scale, so scale 4 from a 40-pixel banner, else 2, and the
    // name is centred both ways.
    const int scale = h >= 40 ? 4 : 2;
    emblem.Text((w - SArtCanvas::TextWidth(name, scale)) / 2, (h - 7 * scale) / 2, name, scale, kInk);
    return emblem;
}

SArtCanvas Tile(int size, uint16_t ground, int seed) {
    SArtCanvas tile(size, size);
    tile.Paint([&](int x, int y) {
        // About two pixels in 23 change: a remainder of 0 takes the darker shade, 1 the lighter,
        // every other the ground; the same size and seed always give the same tile.
        const uint32_t s = scatter(x, y, seed) % 23;
        return s == 0 ? ArtShade(ground, 80) : s == 1 ? ArtShade(ground, 115) : ground;
    });
    return tile;
}

SArtCanvas PageStrip(int w, int h, uint16_t ground, uint16_t band, int bandHeight, int seed) {
    SArtCanvas strip(w, h);
    strip.Paint([&](int x, int y) {
        // With bandHeight 12, rows 0 to 11 are band, rows 12 and 13 the darker rule, and the rest
        // ground; with 0 there is neither band nor rule.
        const bool rule = bandHeight > 0 && y >= bandHeight && y < bandHeight + 2;
        const uint16_t colour = y < bandHeight ? band : rule ? ArtShade(band, 60) : ground;
        const uint32_t s = scatter(x, y, seed) % 23;
        // The speckle of Tile falls on band and rule as well as the ground.
        return s == 0 ? ArtShade(colour, 80) : s == 1 ? ArtShade(colour, 115) : colour;
    });
    return strip;
}

SArtCanvas StoneTile(int size) {
    const uint16_t stone = ArtColour(70, 74, 86), mortar = ArtColour(36, 38, 44);
    // `size` must be at least 2: a course of 0 would never advance y. For size 32 mortar rows lie
    // at 0 and 16, with joints at 24 in the first course and 8 in the second, so the stones
    // stagger.
    SArtCanvas tile = Tile(size, stone, 7);
    const int course = size / 2;
    for (int y = 0; y < size; y += course) {
        tile.Fill(0, y, size, 1, mortar);
        const int joint = (y / course) % 2 ? size / 4 : size * 3 / 4;
        tile.Fill(joint, y, 1, course, mortar);
    }
    return tile;
}

SArtCanvas Flame(int size, int phase) {
    static const uint16_t heat[] = {ArtColour(20, 8, 4),     ArtColour(90, 20, 8),    ArtColour(170, 40, 10),
                                    ArtColour(220, 90, 20),  ArtColour(250, 160, 40), ArtColour(255, 220, 90),
                                    ArtColour(255, 248, 200)};
    SArtCanvas flame(size, size);
    flame.Paint([&](int x, int y) {
        // fx runs from -0.5 to 0.5 across, fy from 0 at the bottom to 1 at the top.
        const double fx = (x + 0.5) / size - 0.5, fy = 1.0 - (y + 0.5) / size;
        const double sway = 0.06 * std::sin(fy * 9 + phase * 0.8);
        // The width narrows linearly to nothing at the top and pulses by up to 15% with the phase.
        const double width = 0.32 * (1.0 - fy) * (1.0 + 0.15 * std::sin(phase * 1.7 + fy * 5));
        const double d = std::abs(fx - sway) / std::max(0.01, width);
        // The level falls from the centre line outward and with height; outside the width d is
        // over 1 and the level clamps to 0, the dark ground. At the bottom centre it is about 1 x
        // 1.2 x 6 = 7.2, clamped to 6, the brightest of the seven heat colours.
        const double level = std::clamp((1.0 - d) * (1.2 - fy) * 6.0, 0.0, 6.0);
        return heat[int(level)];
    });
    return flame;
}

SArtCanvas CompassPiece(int piece, int height, int capWidth) {
    constexpr int kStripWidth = 120;  // 360 degrees at 3 per pixel
    // The column that stands in the middle when facing each way: north, east, south, west (headings
    // grow counter-clockwise, and the strip's column is a third of 360 less the heading).
    constexpr int kCardinals[] = {10, 40, 70, 100};
    constexpr const char* kLetters[] = {"N", "E", "S", "W"};
    // Piece 2 or more is a cap, 1 the overlay, and any other value the strip.
    if (piece >= 2) {
        // The caps darken the ends of the strip towards the outside.
        SArtCanvas cap(capWidth, height);
        cap.Paint([&](int x, int) {
            // The left cap darkens towards x 0, the right towards its last column; max keeps a
            // zero width from dividing by zero.
            const int towardsEdge = piece == 2 ? capWidth - 1 - x : x;
            return ArtMix(ArtColour(60, 50, 40), ArtColour(0, 0, 0), towardsEdge * 256 / std::max(1, capWidth));
        });
        return cap;
    }
    if (piece == 1) {
        SArtCanvas overlay(kStripWidth, height);
        // Each letter is 5 x scale wide and 7 x scale high, centred on its cardinal column; north
        // is red.
        const int scale = height >= 20 ? 2 : 1;
        for (int i = 0; i < 4; ++i) {
            const uint16_t colour = i == 0 ? ArtColour(230, 40, 30) : kInk;
            overlay.Text(kCardinals[i] - (5 * scale) / 2, (height - 7 * scale) / 2, kLetters[i], scale, colour);
        }
        return overlay;
    }
    SArtCanvas strip(kStripWidth, height, ArtColour(40, 44, 52));
    strip.Fill(0, 0, kStripWidth, 1, kBronze);
    strip.Fill(0, height - 1, kStripWidth, 1, kBronze);
    // Ticks fall every 5 columns (15 degrees), lined up with column 10. Adding the strip width
    // keeps the remainders non-negative left of column 10. Column 40 gives 150 % 30 == 0, a
    // cardinal tick a third of the height; column 25 gives 135, divisible by 15 only, a quarter;
    // others are 2 pixels. Each tick is mirrored at top and bottom.
    for (int column = 10 % 5; column < kStripWidth; column += 5) {
        const int fromCardinal = (column - 10 + kStripWidth) % 15;
        const int tick = (column - 10 + kStripWidth) % 30 == 0 ? height / 3 : fromCardinal == 0 ? height / 4 : 2;
        strip.Fill(column, 1, 1, tick, kGold);
        strip.Fill(column, height - 1 - tick, 1, tick, kGold);
    }
    return strip;
}

SArtCanvas AutomapPicture(int index, int cell) {
    using A = SAutomapCell;
    // Ink on a pale ground, so that a wall reads against the floor and the floor against the
    // unexplored background.
    const uint16_t ink = ArtColour(70, 56, 44);
    // The named grounds are tested before the general index < kFirstSide case, which would
    // otherwise give them a derived colour.
    if (index == A::kOpenFloor) return Tile(cell, ArtColour(240, 230, 204), index);
    if (index == A::kWallFloor) return Tile(cell, ArtColour(96, 84, 72), index);
    if (index == int(SAutomapGround::kStone)) {
        // Grey flagstones, their joints across and down the middle of the cell.
        const uint16_t stone = ArtColour(178, 182, 190);
        SArtCanvas flags = Tile(cell, stone, index);
        flags.Fill(0, cell / 2, cell, 1, ArtShade(stone, 75));
        flags.Fill(cell / 2, 0, 1, cell / 2, ArtShade(stone, 75));
        return flags;
    }
    if (index == int(SAutomapGround::kGrass)) return Tile(cell, ArtColour(126, 176, 92), index);
    if (index == int(SAutomapGround::kSand)) return Tile(cell, ArtColour(228, 196, 120), index);
    // A colour derived from the index for every other ground and decoration: index 2 gives (196,
    // 138, 102).
    const uint16_t colour = ArtColour(90 + (index * 53) % 120, 80 + (index * 29) % 110, 60 + (index * 71) % 100);
    if (index < A::kFirstSide) return Tile(cell, colour, index);
    SArtCanvas picture(cell, cell);
    // Wall and post thickness is a fifth of the cell, at least 2 pixels.
    const int t = std::max(2, cell / 5);
    if (index < A::kDoor) {
        // A wall along one side of the cell.
        const int side = (index - A::kFirstSide) % 4;
        const int x = side == 1 ? cell - t : 0, y = side == 2 ? cell - t : 0;
        const bool across = side == 0 || side == 2;
        picture.Fill(x, y, across ? cell : t, across ? t : cell, ink);
    } else if (index == A::kDoor) {
        // A door: a plank across the cell between two posts.
        picture.Fill(0, (cell - t) / 2, cell, t, ArtColour(160, 96, 40));
        picture.Fill(0, 0, t, cell, ink);
        picture.Fill(cell - t, 0, t, cell, ink);
    } else if (index == A::kWayOn) {
        // A way on: steps going down.
        for (int step = 0; step < 3; ++step) {
            // For cell 16 the three steps start at rows 1, 5 and 10, indented 1, 3 and 5 pixels,
            // widths 14, 10 and 6, each 2 rows high.
            const int y = 1 + step * (cell - 2) / 3;
            picture.Fill(1 + step * cell / 8, y, cell - 2 - step * cell / 4, std::max(1, cell / 8), ink);
        }
    } else if (index == A::kObstacle) {
        picture.Disc(cell / 2.0, cell / 2.0, cell / 2.0 - 1, ArtColour(40, 110, 40));
    } else {
        // Every other decoration is a disc a quarter of the cell across in its derived colour.
        picture.Disc(cell / 2.0, cell / 2.0, cell / 4.0, colour);
    }
    return picture;
}

SArtCanvas Marker(int index, int size) {
    const uint16_t colour = ArtColour(120 + (index * 41) % 130, 60 + (index * 67) % 180, 40 + (index * 97) % 200);
    SArtCanvas marker(size, size);
    const double c = size / 2.0, r = size / 2.0 - 0.5;
    // The sample world's places: a pale letter on a dark badge, so that a player reads what each is.
    struct SLabel {
        SAutomapMarker place;
        const char* letter;
        uint16_t badge;
    };
    static const SLabel kLabels[] = {
        {SAutomapMarker::kNotice, "?", ArtColour(40, 70, 150)},
        {SAutomapMarker::kInn, "I", ArtColour(150, 50, 30)},
        {SAutomapMarker::kGuardPost, "G", ArtColour(60, 60, 70)},
        {SAutomapMarker::kBell, "B", ArtColour(120, 90, 20)},
        {SAutomapMarker::kFerry, "F", ArtColour(20, 100, 110)},
        {SAutomapMarker::kSignpost, "+", ArtColour(30, 110, 40)},
        {SAutomapMarker::kScribe, "S", ArtColour(110, 40, 120)},
    };
    // A labelled place wins over the shapes: its badge fills the whole square and its letter is
    // centred on it.
    for (const SLabel& label : kLabels) {
        if (int(label.place) != index) continue;
        marker.Disc(c, c, r + 0.5, label.badge);
        marker.Text((size - SArtCanvas::TextWidth(label.letter, 1)) / 2, (size - 7) / 2, label.letter, 1,
                    ArtColour(250, 240, 200));
        return marker;
    }
    // Unlabelled indices take a shape by index % 4: a disc, a square inset one pixel, an upward
    // triangle, or a diamond of two triangles.
    switch (index % 4) {
        case 0: marker.Disc(c, c, r, colour); break;
        case 1: marker.Fill(1, 1, size - 2, size - 2, colour); break;
        case 2: marker.Triangle(c, 0, 0, size, size, size, colour); break;
        default:
            marker.Triangle(c, 0, 0, c, size, c, colour);
            marker.Triangle(0, c, size, c, c, size, colour);
            break;
    }
    return marker;
}

SArtCanvas SectionBorder(int index, int cell) {
    const uint16_t colour = ArtColour(220, 60, 40);
    SArtCanvas piece(cell, cell);
    // Corners first (top-left, top-right, bottom-left, bottom-right), then the edges (top, right,
    // bottom, left).
    const bool corner = index < 4;
    const int k = index % 4;
    // Index 1 is a corner with k 1, so top and right; index 5 is an edge with k 1, so right only.
    // Any index of 4 or more is read as an edge by index % 4.
    const bool top = corner ? k < 2 : k == 0, bottom = corner ? k >= 2 : k == 2;
    const bool left = corner ? k % 2 == 0 : k == 3, right = corner ? k % 2 == 1 : k == 1;
    const int t = std::max(1, cell / 8);
    if (top) piece.Fill(0, 0, cell, t, colour);
    if (bottom) piece.Fill(0, cell - t, cell, t, colour);
    if (left) piece.Fill(0, 0, t, cell, colour);
    if (right) piece.Fill(cell - t, 0, t, cell, colour);
    return piece;
}

SArtCanvas Arrow(int heading, int cell) {
    SArtCanvas arrow(cell, cell);
    const double c = cell / 2.0, r = cell / 2.0 - 0.5;
    // Headings grow counter-clockwise: the second arrow points west.
    const double angle = -(heading % 4) * std::acos(-1.0) / 2;
    auto point = [&](double along, double across, double& x, double& y) {
        x = c + along * std::sin(angle) + across * std::cos(angle);
        y = c - along * std::cos(angle) + across * std::sin(angle);
    };
    double x0, y0, x1, y1, x2, y2;
    // The tip lies r along the heading, the two back corners r behind it and 0.8 r to either side.
    point(r, 0, x0, y0);
    point(-r, -r * 0.8, x1, y1);
    point(-r, r * 0.8, x2, y2);
    arrow.Triangle(x0, y0, x1, y1, x2, y2, ArtColour(250, 220, 60));
    return arrow;
}

SArtCanvas WorldMapMarker(int index) {
    // Index 1 gives the frame, any other index the pin.
    if (index == 1) {
        constexpr int kMap = 21;
        SArtCanvas frame(kMap, kMap, ArtColour(250, 220, 60));
        // Clearing all but a 2-pixel border leaves the chosen map square visible through the
        // frame.
        frame.Fill(2, 2, kMap - 4, kMap - 4, SArtCanvas::kClear);
        return frame;
    }
    constexpr int kPin = 10;
    SArtCanvas pin(kPin, kPin);
    // The stem runs from (2, 8), the pin's point, up to the red head, and a small pale disc lights
    // the head.
    pin.Line(2, kPin - 2, 6, 4, 1.5, kOutline);
    pin.Disc(6.5, 3.5, 3.2, ArtColour(220, 30, 30));
    pin.Disc(5.8, 2.8, 1.0, ArtColour(255, 180, 170));
    return pin;
}

}  // namespace interface_art
