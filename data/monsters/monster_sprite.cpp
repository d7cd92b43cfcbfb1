/*
 * Chooses which of a monster base type's pictures shows a creature, and whether it is mirrored. A
 * 0..3 animation frame is kept in bits 8–10 of the sprite's flags between calls. PlaceSprite sets
 * the sprite's position, height and palette, then calls SelectSprite. SelectSprite reads the frame
 * and hands it to the chooser for people or other monsters. It then writes back the advanced
 * frame, the mirror flag and the picture slot. People choose by frame and by their facing relative
 * to the player's heading; other monsters choose by their motion bits.
 */
#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_screen.h"
#include "render/view_descriptor.h"

namespace {

constexpr int kFrameShift = 8;
// The frame mask is 7 << 8, bits 8–10 of the sprite's flags.
constexpr uint16_t kFrameBits = 7 << kFrameShift;
// A monster's winding up shows once this little of the pose is left.
constexpr uint8_t kWindUpShown = 5;

enum SMonsterPicture : int {
    kStand = 0,
    kStep = 1,
    kStride = 2,
    kWindUp = 3,
    kStrike = 4,
    kHurt = 5,
    kPersonFront = 6,
};

struct SChosenPicture {
    int picture = kStand;
    bool mirrored = false;
};

// The stride picture, or the standing one mirrored for a type that has none.
SChosenPicture stride(const SMonsterBaseType* type) {
    if (type && type->PictureSlot(kStride) != 0) return {kStride, false};
    return {kStand, true};
}

SChosenPicture chooseMonsterPicture(const SMonsterBaseType* type, const SCreature& creature, int& frame) {
    const uint8_t motion = creature.state & SCreature::kMotion;
    // The hit flag overrides every motion.
    if (creature.state & SCreature::kHit) return {kHurt, false};
    // All motion bits set is walking. The frame advances on each call, standing for frames 0–1 and
    // striding for 2–3.
    if (motion == SCreature::kMotion) {
        frame = (frame + 1) % 4;
        return frame < 2 ? SChosenPicture{kStand, false} : stride(type);
    }
    // Winding up shows only once displayTimer has fallen below kWindUpShown; before that the frame
    // picture stays.
    if (motion == kWindingUp && creature.displayTimer < kWindUpShown) return {kWindUp, false};
    if (motion == kStriking) return {kStrike, false};
    switch (frame) {
        case 0: return {kStand, false};
        case 2: return stride(type);
        default: return {kStep, false};
    }
}

// People show three poses from each side: d 0 from behind, 1 and 3 from the side (3 mirrored), 2
// from the front.
SChosenPicture choosePersonPicture(const SCreature& creature, int heading, int& frame) {
    // Walking people advance the frame when displayTimer is a multiple of 4, and reset it to 1
    // when the timer is 1.
    if ((creature.state & SCreature::kMotion) == SCreature::kMotion) {
        if (creature.displayTimer % 4 == 0)
            frame = (frame + 1) % 4;
        else if (creature.displayTimer == 1)
            frame = 1;
    }
    // Frame 3 reuses pose 1, so walking cycles poses 0, 1, 2, 1.
    const int pose = frame == 3 ? 1 : frame;
    // Wrapped into 0..3 even when the difference is negative. For example, facing 0 and quarter 1
    // give (-1 % 4 + 4) % 4 = 3.
    const int side = ((FacingOf(creature) - HeadingQuarter(heading)) % 4 + 4) % 4;
    // Side 3 reuses side 1's pictures, mirrored.
    if (side == 3) return {pose + 3, true};
    // The picture is pose + 3 × side; for example, side 2 pose 1 is picture 7.
    return {pose + 3 * side, false};
}

}  // namespace

void SMonster::PlaceSprite(SMonsterContext& context, const SCreature& creature, SItemPileRecord& sprite) const {
    const bool person = m_kind == SMonsterBaseType::kKindPeople;
    // For people, kPersonFront (6) is side 2 pose 0 under choosePersonPicture's numbering.
    sprite.m_picture = m_baseType ? m_baseType->PictureSlot(person ? kPersonFront : kStand) : 0;
    sprite.m_x = kCellMidPosition;
    sprite.m_y = kCellMidPosition;
    const int size = m_baseType ? m_baseType->m_size : 0;
    // Size 31 maps to 65536 and is clamped to 0xFFFF; size 15 gives 31710.
    sprite.m_height = uint16_t(std::min(size * 65536 / 31, 0xFFFF));
    sprite.m_palette = context.map.Effects().IsParalyzed(creature.id) ? m_paralysedPaletteSlot : m_paletteSlot;
    SelectSprite(context, creature, sprite);
}

void SMonster::SelectSprite(SMonsterContext& context, const SCreature& creature, SItemPileRecord& sprite) const {
    // The frame is read back so the animation continues from the sprite's previous call.
    int frame = (sprite.m_flags & kFrameBits) >> kFrameShift;
    const SChosenPicture chosen = m_kind == SMonsterBaseType::kKindPeople
                                      ? choosePersonPicture(creature, context.screen.PlayerHeading(), frame)
                                      : chooseMonsterPicture(m_baseType, creature, frame);
    // Only the frame bits are replaced; the other flags are kept.
    sprite.m_flags = uint16_t((sprite.m_flags & ~kFrameBits) | (frame << kFrameShift));
    if (chosen.mirrored)
        sprite.m_flags |= SItemPileRecord::kMirrored;
    else
        sprite.m_flags &= uint16_t(~SItemPileRecord::kMirrored);
    sprite.m_picture = m_baseType ? m_baseType->PictureSlot(chosen.picture) : 0;
}
