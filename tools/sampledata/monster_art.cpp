#include "tools/sampledata/monster_art.h"

#include "tools/sampledata/art_canvas.h"

namespace {

// Drawn small and enlarged 9/4: the goblins' 64 rows become 144, four fifths of the 180 at which a
// creature's picture stands as tall as the player, and the brute's 72 rows come up to his shoulder.
constexpr int kEnlarged = 9, kDrawn = 4;

const uint16_t kEye = ArtColour(220, 40, 30);
const uint16_t kSteel = ArtColour(190, 196, 206);
const uint16_t kWood = ArtColour(120, 80, 40);
const uint16_t kHurtRed = ArtColour(230, 30, 20);

// Where a figure's joints lie on its canvas; the poses move the hands and feet about them.
struct SFrame {
    double middle;     // the body's middle column
    double shoulders;  // the row of the shoulders
    double hips;       // the row of the hips
    double feet;       // the bottom row
    double width;      // shoulder to shoulder
    double limb;       // an arm's and a leg's thickness
};

struct SLimbs {
    double leftHandX, leftHandY, rightHandX, rightHandY;
    double leftFootX, rightFootX;
};

// The hands and feet of the pose: arms hang at rest, rise to wind up, reach forward to strike and
// fly apart when hurt; the feet spread one way and the other as the creature walks.
SLimbs limbsOf(const SFrame& f, SMonsterPose pose) {
    const double half = f.width / 2, armLength = f.hips - f.shoulders;
    SLimbs limbs{f.middle - half - 4, f.hips, f.middle + half + 4, f.hips, f.middle - half / 2, f.middle + half / 2};
    switch (pose) {
        case SMonsterPose::Stand: break;
        case SMonsterPose::Step: limbs.leftFootX -= 5, limbs.rightFootX -= 1; break;
        case SMonsterPose::Stride: limbs.leftFootX += 1, limbs.rightFootX += 5; break;
        case SMonsterPose::WindUp:
            limbs.leftHandX = f.middle - half - 6, limbs.leftHandY = f.shoulders - armLength * 0.8;
            limbs.rightHandX = f.middle + half + 6, limbs.rightHandY = f.shoulders - armLength * 0.8;
            break;
        case SMonsterPose::Strike:
            limbs.leftHandX = f.middle - 4, limbs.leftHandY = f.shoulders + armLength * 0.55;
            limbs.rightHandX = f.middle + 4, limbs.rightHandY = f.shoulders + armLength * 0.55;
            break;
        case SMonsterPose::Hurt:
            limbs.leftHandX = f.middle - half - 10, limbs.leftHandY = f.shoulders - 2;
            limbs.rightHandX = f.middle + half + 10, limbs.rightHandY = f.shoulders - 6;
            limbs.leftFootX -= 2, limbs.rightFootX += 2;
            break;
    }
    return limbs;
}

void drawArms(SArtCanvas& canvas, const SFrame& f, const SLimbs& limbs, uint16_t sleeve, uint16_t skin) {
    const double half = f.width / 2;
    canvas.Line(f.middle - half, f.shoulders + 2, limbs.leftHandX, limbs.leftHandY, f.limb, sleeve);
    canvas.Line(f.middle + half, f.shoulders + 2, limbs.rightHandX, limbs.rightHandY, f.limb, sleeve);
    canvas.Disc(limbs.leftHandX, limbs.leftHandY, f.limb * 0.7, skin);
    canvas.Disc(limbs.rightHandX, limbs.rightHandY, f.limb * 0.7, skin);
}

void drawLegs(SArtCanvas& canvas, const SFrame& f, const SLimbs& limbs, uint16_t colour) {
    canvas.Line(f.middle - 4, f.hips, limbs.leftFootX, f.feet - 1, f.limb + 1, colour);
    canvas.Line(f.middle + 4, f.hips, limbs.rightFootX, f.feet - 1, f.limb + 1, colour);
}

// A head with two eyes, shut tight and the mouth open when hurt; pointed ears for the goblins.
void drawHead(SArtCanvas& canvas, double x, double y, double radius, uint16_t skin, bool ears, bool hurt) {
    if (ears) {
        canvas.Triangle(x - radius + 1, y - 3, x - radius - 9, y - 9, x - radius + 1, y + 3, skin);
        canvas.Triangle(x + radius - 1, y - 3, x + radius + 9, y - 9, x + radius - 1, y + 3, skin);
    }
    canvas.Disc(x, y, radius, skin);
    const int eyeY = int(y - 2), left = int(x - radius / 2 - 1), right = int(x + radius / 2 - 1);
    if (hurt) {
        const uint16_t shut = ArtColour(20, 10, 10);
        for (int eyeX : {left, right}) {
            canvas.Line(eyeX - 1, eyeY - 1, eyeX + 3, eyeY + 2, 1, shut);
            canvas.Line(eyeX - 1, eyeY + 2, eyeX + 3, eyeY - 1, 1, shut);
        }
        canvas.Disc(x, y + radius / 2, 2, ArtColour(60, 10, 10));
    } else {
        canvas.Fill(left, eyeY, 3, 3, kEye), canvas.Fill(right, eyeY, 3, 3, kEye);
    }
}

// A blow that lands turns the creature red: every colour it has is drawn a third of the way to red.
void redden(SArtCanvas& canvas) {
    canvas.Paint([&](int x, int y) {
        const uint16_t colour = canvas.At(x, y);
        return colour == SArtCanvas::kClear ? colour : ArtMix(colour, kHurtRed, 90);
    });
}

// The goblin of the woods and the cellar: green, in a brown tunic, with a knife.
SArtCanvas goblin(SMonsterPose pose) {
    const SFrame f{24, 22, 43, 64, 18, 4};
    const SLimbs limbs = limbsOf(f, pose);
    const bool hurt = pose == SMonsterPose::Hurt;
    const uint16_t skin = ArtColour(90, 150, 70), tunic = ArtColour(120, 70, 40);
    SArtCanvas canvas(48, 64);
    drawLegs(canvas, f, limbs, skin);
    canvas.Fill(15, 21, 18, 24, tunic);
    canvas.Fill(15, 40, 18, 3, ArtColour(60, 40, 20));
    drawArms(canvas, f, limbs, skin, skin);
    // The knife in the right hand: upright, raised over the head, pointing at the player, or dropped.
    const double hx = limbs.rightHandX, hy = limbs.rightHandY;
    if (pose == SMonsterPose::Strike)
        canvas.Disc(hx, hy + 1, 3, kSteel);
    else if (!hurt)
        canvas.Line(hx, hy - 1, hx, hy - 9, 2, kSteel);
    drawHead(canvas, hurt ? 22 : 24, hurt ? 11 : 12, 9, skin, true, hurt);
    if (hurt) redden(canvas);
    return canvas;
}

// The cave brute: a head taller and half again as broad, grey and hairy, in a fur, with a club.
SArtCanvas caveBrute(SMonsterPose pose) {
    const SFrame f{28, 22, 48, 72, 30, 7};
    const SLimbs limbs = limbsOf(f, pose);
    const bool hurt = pose == SMonsterPose::Hurt;
    const uint16_t skin = ArtColour(140, 128, 110), fur = ArtColour(92, 70, 50), hair = ArtColour(60, 48, 40);
    SArtCanvas canvas(56, 72);
    drawLegs(canvas, f, limbs, skin);
    canvas.Disc(28, 34, 16, skin);  // a barrel of a chest
    canvas.Fill(14, 38, 28, 12, fur);
    canvas.Triangle(14, 50, 42, 50, 28, 56, fur);
    drawArms(canvas, f, limbs, skin, skin);
    const double hx = limbs.leftHandX, hy = limbs.leftHandY;
    if (pose == SMonsterPose::Strike) {
        canvas.Disc(hx + 4, hy - 2, 8, kWood);  // the club's head coming straight at the player
        canvas.Disc(hx + 4, hy - 2, 4, ArtShade(kWood, 70));
    } else if (pose == SMonsterPose::WindUp) {
        // Swung back over the head, across it.
        canvas.Line(hx, hy + 2, hx + 22, hy + 6, 4, kWood);
        canvas.Disc(hx + 22, hy + 6, 5, kWood);
    } else if (!hurt) {
        const double top = hy - 18;
        canvas.Line(hx, hy + 2, hx - 2, top, 4, kWood);
        canvas.Disc(hx - 2, top, 5, kWood);
    }
    const double headX = hurt ? 25 : 28;
    canvas.Disc(headX, 11, 10, hair);
    drawHead(canvas, headX, 14, 8, skin, false, hurt);
    canvas.Fill(int(headX) - 7, 9, 14, 2, hair);  // one heavy brow
    if (hurt) redden(canvas);
    return canvas;
}

// The archer: a yellower goblin in a green hood and jerkin, with a bow drawn as it aims.
SArtCanvas archer(SMonsterPose pose) {
    const SFrame f{24, 22, 43, 64, 16, 4};
    SLimbs limbs = limbsOf(f, pose);
    const bool hurt = pose == SMonsterPose::Hurt;
    const uint16_t skin = ArtColour(170, 170, 80), hood = ArtColour(40, 100, 50), bow = ArtColour(150, 100, 50);
    const uint16_t string = ArtColour(230, 220, 200);
    // Aiming, both hands come to the middle; loosing, the string hand flies back to the shoulder.
    if (pose == SMonsterPose::WindUp) limbs = {18, 30, 30, 30, limbs.leftFootX, limbs.rightFootX};
    if (pose == SMonsterPose::Strike) limbs = {18, 30, 36, 22, limbs.leftFootX, limbs.rightFootX};
    SArtCanvas canvas(48, 64);
    drawLegs(canvas, f, limbs, ArtColour(70, 60, 40));
    canvas.Fill(16, 21, 16, 22, hood);
    canvas.Line(16, 22, 32, 40, 2, ArtColour(100, 60, 30));  // the quiver's strap
    drawArms(canvas, f, limbs, hood, skin);
    if (pose == SMonsterPose::WindUp || pose == SMonsterPose::Strike) {
        // The bow held across the body: an arc round the hands.
        canvas.Line(8, 24, 18, 30, 2, bow), canvas.Line(18, 30, 8, 36, 2, bow);
        if (pose == SMonsterPose::WindUp) {
            canvas.Line(8, 24, 30, 30, 1, string), canvas.Line(30, 30, 8, 36, 1, string);
            canvas.Disc(18, 30, 2.5, kSteel);  // the arrow's head, pointing at the player
        } else {
            canvas.Line(8, 24, 8, 36, 1, string);
        }
    } else if (!hurt) {
        // The bow at the left side, tip up.
        const double x = limbs.leftHandX - 2;
        canvas.Line(x, limbs.leftHandY - 16, x - 4, limbs.leftHandY, 2, bow);
        canvas.Line(x - 4, limbs.leftHandY, x, limbs.leftHandY + 14, 2, bow);
        canvas.Line(x, limbs.leftHandY - 16, x, limbs.leftHandY + 14, 1, string);
    }
    const double headX = hurt ? 22 : 24;
    drawHead(canvas, headX, 12, 8, skin, true, hurt);
    canvas.Triangle(headX - 9, 10, headX + 9, 10, headX, -2, hood);  // the hood's point
    if (hurt) redden(canvas);
    return canvas;
}

// The shaman: a grey goblin in a purple robe to the ground, a bone mask's horns and a staff whose
// stone glows when the spell is wound up and bursts as it is cast.
SArtCanvas shaman(SMonsterPose pose) {
    const SFrame f{24, 22, 44, 64, 16, 4};
    SLimbs limbs = limbsOf(f, pose);
    // The staff is raised no higher than the head, so that its glowing stone stays in the picture.
    if (pose == SMonsterPose::WindUp) limbs.leftHandY = limbs.rightHandY = 16;
    const bool hurt = pose == SMonsterPose::Hurt;
    const uint16_t skin = ArtColour(130, 150, 140), robe = ArtColour(100, 40, 130), bone = ArtColour(230, 220, 190);
    const uint16_t glow = ArtColour(250, 230, 120), spell = ArtColour(180, 120, 255);
    SArtCanvas canvas(48, 64);
    // The robe hides the legs; only its hem swings as the shaman walks.
    const double shift = limbs.leftFootX - (f.middle - f.width / 4);
    canvas.Triangle(16, 22, 32, 22, 24, 10, robe);
    canvas.Triangle(15, 22, 6 + shift, 63, 42 + shift, 63, robe);
    canvas.Triangle(33, 22, 6 + shift, 63, 42 + shift, 63, robe);
    canvas.Line(24, 26, 24 + shift, 62, 1, ArtShade(robe, 70));
    drawArms(canvas, f, limbs, robe, skin);
    const double hx = limbs.rightHandX, hy = limbs.rightHandY;
    if (pose == SMonsterPose::Strike) {
        canvas.Disc(24, hy - 4, 9, spell);
        canvas.Disc(24, hy - 4, 5, glow);
    } else if (!hurt) {
        const bool raised = pose == SMonsterPose::WindUp;
        canvas.Line(hx, hy + 18, hx, raised ? hy - 8 : hy - 14, 2, kWood);
        canvas.Disc(hx, raised ? hy - 10 : hy - 16, raised ? 5 : 3, raised ? glow : spell);
    }
    const double headX = hurt ? 22 : 24;
    canvas.Triangle(headX - 6, 8, headX - 14, -1, headX - 3, 5, bone);
    canvas.Triangle(headX + 6, 8, headX + 14, -1, headX + 3, 5, bone);
    drawHead(canvas, headX, 12, 8, skin, false, hurt);
    canvas.Fill(int(headX) - 6, 6, 12, 3, bone);  // the mask's brow
    if (hurt) redden(canvas);
    return canvas;
}

SArtCanvas drawn(SMonsterKind kind, SMonsterPose pose) {
    switch (kind) {
        case SMonsterKind::Goblin: return goblin(pose);
        case SMonsterKind::CaveBrute: return caveBrute(pose);
        case SMonsterKind::Archer: return archer(pose);
        case SMonsterKind::Shaman: return shaman(pose);
    }
    return goblin(pose);
}

}  // namespace

std::vector<uint8_t> MonsterPicture(SMonsterKind kind, SMonsterPose pose) {
    return drawn(kind, pose).Enlarged(kEnlarged, kDrawn).Record();
}
