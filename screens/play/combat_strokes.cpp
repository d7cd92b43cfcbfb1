// The player's hands in a fight: at rest as the equipment shows them, a weapon stroke with the off
// hand following or striking on its own clock, a bow drawn and loosed, a weapon thrown, and the
// gesture of a spell cast from the book or from an item.
#include <algorithm>

#include "data/effects/effect.h"
#include "data/items/equip_picture.h"
#include "data/items/fps_item.h"
#include "data/items/item_database.h"
#include "data/player/equipment_slot.h"
#include "data/spells/spell_table.h"
#include "data/spells/spell_type.h"
#include "engine/audio/volume.h"
#include "engine/base/message_buttons.h"
#include "engine/base/random.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/render.h"
#include "render/view_descriptor.h"
#include "screens/play/combat.h"
#include "screens/play/grid_world.h"
#include "screens/play/hand_items.h"
#include "screens/play/hand_picture.h"
#include "screens/play/map_flags.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_time.h"

namespace {

using play_tables::kSideDx;
using play_tables::kSideDy;

// The fist picture stands for an empty hand, and also for a hand whose weapon is thrown.
constexpr const char* kFist = "bres_fpsfist";
constexpr const char* kThrow = "bres_fpsthrow";
// CastAnimation chooses the gesture by the spell's target kind, clamped between kTargetSelf and
// kTargetRanged, minus one.
constexpr const char* kGestures[3] = {"bres_fpscastself", "bres_fpscasttouch", "bres_fpscastother"};
// Ticks of platform::TickCount between two frames of a stroke.
constexpr uint32_t kStrokeClock = 40;
constexpr uint32_t kDrawnBowClock = 120;  // the drawn bow is held a little
// The shield starts its own swing this many ticks after the weapon.
constexpr uint32_t kShieldDelay = 80;
// Once a single-frame stroke passes this frame, the hit is resolved and the hand turns back.
constexpr int kLastOutFrame = 4;  // a single-frame stroke turns back after it
// On this bow frame the arrow leaves: the missile is queued and the arrow is cleared from the
// hand.
constexpr int kBowLoosed = 2;

// Hand placement percentages are kept in 0..200. Example: -5 gives 0 and 250 gives 200.
uint16_t percentStrokes(int32_t value) { return uint16_t(std::clamp(value, 0, 200)); }

}  // namespace

// The item's type gives its equip name, the equip picture gives a sprite name, and that sprite
// name finds the hand picture. A missing step at any point gives null.
const SFpsItem* SCombat::handPicture(const SItem* item) const {
    if (item == nullptr || item->m_type == nullptr) return nullptr;
    const SEquipPicture* equipment = m_screen.Game().Tables().items.FindEquipPicture(item->m_type->m_equipName.Text());
    return equipment ? m_screen.Game().Tables().items.FindFpsItem(equipment->m_spriteName.Text()) : nullptr;
}

// Palette slot 0 means the picture's own colours; it is used when the item has no palette name.
uint16_t SCombat::itemPalette(const SItem* item) const {
    if (item == nullptr || item->m_type == nullptr || item->m_type->m_paletteName.IsEmpty()) return 0;
    return uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(item->m_type->m_paletteName.Text()));
}

// Puts the hands back at their rest frames from the current equipment. The skip flags let a stroke
// return one hand without disturbing the other one, which may still be moving.
void SCombat::UpdateHandSprites(bool skipOffHand, bool skipWeapon) {
    if (!m_screen.HasGame()) return;
    SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
    const SPlayer& player = m_screen.Game().Player();
    const bool paralysed = player.IsParalyzed();
    const SItem* weapon = player.EquippedItem(kSlotMainHand);
    // The hand shows its rest frame: in the paralysed colours, or placed by its offsets.
    auto show = [&](const SItem* item, uint16_t& picture, uint16_t& palette, uint16_t& across, uint16_t& up,
                    int32_t base) -> const SFpsItem* {
        // A paralysed player's hands keep their last placement and take the picture's paralysed
        // palette. Otherwise the placement is the base minus the picture's offset. Example: base
        // 96 and horizontal offset 10 gives 86.
        picture = palette = 0;
        if (!paralysed) across = up = 0;
        const bool bare = item == nullptr || hand_items::IsThrown(item);
        const SFpsItem* record = bare ? m_screen.Game().Tables().items.FindFpsItem(kFist) : handPicture(item);
        // When no picture is found, the hand stays blank, with picture and palette 0.
        if (record == nullptr) return nullptr;
        const SHandPicture hand(record);
        picture = hand.Frame(hand.RestFrame());
        palette = bare ? uint16_t(0) : itemPalette(item);
        if (paralysed) {
            if (const char* name = hand.ParalysedPalette())
                palette = uint16_t(m_screen.Game().Tables().cache.FindPaletteSlot(name));
        } else {
            across = percentStrokes(base - hand.HorizontalOffset());
            up = percentStrokes(base - hand.VerticalOffset());
        }
        return record;
    };
    if (!skipWeapon)
        show(weapon, fps.m_firstPicture, fps.m_firstPalette, fps.m_firstWidthPercent, fps.m_firstHeightPercent, 96);
    if (!skipOffHand) {
        fps.m_secondWithFirst = 0;
        // A bow leaves the off hand empty; during a shot, the arrow is drawn there with the bow.
        if (hand_items::FiresAmmunition(weapon)) {
            fps.m_secondPicture = fps.m_secondPalette = 0;
            if (!paralysed) fps.m_secondWidthPercent = fps.m_secondHeightPercent = 0;
        } else {
            const SItem* off = player.EquippedItem(kSlotSecondHand);
            show(off, fps.m_secondPicture, fps.m_secondPalette, fps.m_secondWidthPercent, fps.m_secondHeightPercent,
                 100);
            // The off hand is mirrored when it is bare or holds a shield.
            fps.m_secondMirrored = off == nullptr || hand_items::IsShield(off) ? 1 : 0;
        }
    }
    // The projection is rebuilt only when a renderer exists; the view is marked stale either way.
    if (m_screen.Game().Services().render) m_screen.Game().Services().render->UpdateProjection();
    m_view.MarkStale();
}

void SCombat::ChooseHandSprites() { UpdateHandSprites(false, false); }

// Refuses while the screen is busy or on a map that forbids attacks. Otherwise it queues the
// stroke and passes a minute. It returns 0 in every case.
uint32_t SCombat::Attack() {
    if (m_screen.IsBusy()) return 0;
    if (m_gridWorld.CurrentMap() != nullptr && (m_gridWorld.CurrentMap()->Flags() & map_flags::kNoAttack) != 0) {
        m_screen.QueueMessage("Attack is forbidden on this map.", message_buttons::kOk, nullptr);
        return 0;
    }
    QueueAttack();
    m_time.TickMinute();
    return 0;
}

// Builds the stroke record from what the hands hold: a fist, a thrown weapon, a bow with a quiver,
// or a wielded weapon, together with how the off hand moves. A paralysed player gets only a lunge
// on the side they face.
void SCombat::QueueAttack() {
    SPlayer& player = m_screen.Game().Player();
    auto anim = std::make_unique<SCombatAnim>();
    anim->side = int8_t(m_place.FacingSide());
    if (player.IsParalyzed()) {
        anim->kind = SCombatAnim::kParalysedLunge;
        m_queue.Push(std::move(anim));
        return;
    }
    anim->kind = SCombatAnim::kStroke;
    SItem* weapon = player.EquippedItem(kSlotMainHand);
    anim->item = weapon;
    if (hand_items::FiresAmmunition(weapon)) {
        // No arrows, no shot: a spent quiver leaves the pack and the bow stays still.
        SItem* quiver = player.EquippedItem(kSlotAmmunition);
        // A quiver with no arrows is deleted, and then counts as no quiver.
        if (quiver != nullptr && quiver->m_amount == 0) {
            player.DeleteItemIfUsedUp(quiver);
            quiver = nullptr;
        }
        if (quiver == nullptr) {
            m_screen.QueueMessage("You need to select a quiver.", message_buttons::kOk, nullptr);
            // The record is pushed without handActive, so it moves no hand.
            m_queue.Push(std::move(anim));
            return;
        }
        anim->firesAmmunition = 1;
        anim->picture2 = handPicture(quiver);
        anim->palette2 = itemPalette(quiver);
    } else if (hand_items::IsThrown(weapon)) {
        // A thrown weapon that is used up is deleted. Its stroke is pushed with no item and no
        // active hand.
        if (weapon->m_amount == 0) {
            player.DeleteItemIfUsedUp(weapon);
            anim->item = nullptr;
            m_queue.Push(std::move(anim));
            return;
        }
        anim->thrown = 1;
    }
    anim->handActive = 1;

    // An empty hand punches with the fist's full frame sequence.
    if (weapon == nullptr) {
        anim->picture = m_screen.Game().Tables().items.FindFpsItem(kFist);
        anim->fullSequence = 1;
    } else if (anim->thrown != 0) {
        anim->picture = m_screen.Game().Tables().items.FindFpsItem(kThrow);
    } else {
        anim->picture = handPicture(weapon);
        anim->palette = itemPalette(weapon);
        // A melee weapon plays its full sequence when it has no strike frame, or on a 50% roll
        // when its picture swings either way. Otherwise it shows only its strike frame, stepping
        // from that frame's number.
        if (anim->firesAmmunition == 0) {
            const SHandPicture hand(anim->picture);
            const bool either = hand.EitherWay() && m_screen.Game().Services().random->Next(100) < 50;
            anim->fullSequence = hand.StrikeFrame() == SHandPicture::kNoStrikeFrame || either ? 1 : 0;
            if (anim->fullSequence == 0) anim->frame = int8_t(hand.StrikeFrame());
        }
    }
    // A bow shot has no off-hand movement, so the record is complete here.
    if (anim->firesAmmunition != 0) {
        m_queue.Push(std::move(anim));
        return;
    }

    SItem* off = player.EquippedItem(kSlotSecondHand);
    anim->thrownItem = off;
    // An empty off hand shows the fist, which follows the main hand's steps and is mirrored like a
    // shield.
    if (off == nullptr) {
        anim->picture2 = m_screen.Game().Tables().items.FindFpsItem(kFist);
        anim->offHandMode = SCombatAnim::kOffHandFollows;
        anim->offHandIsShield = 1;
    } else {
        anim->picture2 = handPicture(off);
        anim->palette2 = itemPalette(off);
        const bool shield = hand_items::IsShield(off);
        anim->offHandIsShield = shield ? 1 : 0;
        // A shield swings on its own clock, starting kShieldDelay ticks late, unless the main hand
        // throws. It plays its full sequence when it has no strike frame, or on a 50% roll when it
        // swings either way and the main hand shows a single frame. Otherwise it shows only its
        // strike frame.
        if (shield && anim->thrown == 0) {
            anim->offHandMode = SCombatAnim::kOffHandOwnClock;
            anim->secondStep = platform::TickCount() + kShieldDelay;
            const SHandPicture hand(anim->picture2);
            if (hand.StrikeFrame() == SHandPicture::kNoStrikeFrame)
                anim->offHandFullSequence = 1;
            else if (hand.EitherWay() && anim->fullSequence == 0)
                anim->offHandFullSequence = m_screen.Game().Services().random->Next(100) < 50 ? 1 : 0;
            if (anim->offHandFullSequence == 0) anim->offHandFrame = int8_t(hand.StrikeFrame());
        } else {
            // Any other off-hand item, and a shield during a throw, follows the main hand's steps.
            anim->offHandMode = SCombatAnim::kOffHandFollows;
        }
    }
    m_queue.Push(std::move(anim));
}

// Steps each hand when its interval has passed, and returns true once both hands are idle and the
// record can finish.
bool SCombat::advanceStroke(SCombatAnim& anim, uint32_t now) {
    if (anim.handActive != 0) {
        const bool drawn = anim.firesAmmunition != 0 && anim.frame == 1;
        // A lastStep of 0 steps at once. A drawn bow (frame 1) waits kDrawnBowClock instead of
        // kStrokeClock. max(now, 1) stops a clock reading of 0 from looking like "not started".
        if (anim.lastStep == 0 || now - anim.lastStep >= (drawn ? kDrawnBowClock : kStrokeClock)) {
            anim.lastStep = std::max(now, 1u);
            weaponFrame(anim);
        }
    }
    // The signed difference keeps a start in the future waiting. Example: secondStep = now + 80
    // gives -80, which is below 40.
    if (anim.offHandMode == SCombatAnim::kOffHandOwnClock && int32_t(now - anim.secondStep) >= int32_t(kStrokeClock)) {
        anim.secondStep = now;
        advanceOffHand(anim, now);
    }
    return anim.handActive == 0 && anim.offHandMode == SCombatAnim::kOffHandIdle;
}

// Shows one frame of the main hand and moves it on. The hit is resolved once on the way out: at
// frame 3 for a full sequence, or past kLastOutFrame for a single frame. The hand then turns back,
// and it rests once it is home. Bows and thrown weapons strike through their missiles instead.
void SCombat::weaponFrame(SCombatAnim& anim) {
    SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
    const SHandPicture hand(anim.picture);
    const int count = hand.FrameCount();
    const bool single = anim.fullSequence == 0 && anim.thrown == 0 && anim.firesAmmunition == 0;
    if (anim.returning == 0 && ((anim.fullSequence != 0 && anim.frame == 3) || (single && anim.frame > kLastOutFrame)))
        resolveHitAhead(anim);
    // A full sequence turns back past its last frame plus one; any other stroke turns back past
    // kLastOutFrame, in the same step that resolves a single-frame hit.
    if (anim.returning == 0 &&
        ((anim.fullSequence != 0 && anim.frame >= count + 1) || (anim.fullSequence == 0 && anim.frame > kLastOutFrame)))
        anim.returning = 1;
    // Home is the rest frame or frame 0 and below for a full sequence, and frame 1 and below
    // otherwise.
    const bool home = anim.fullSequence != 0 ? anim.frame == hand.RestFrame() || anim.frame <= 0 : anim.frame <= 1;
    if (anim.returning != 0 && home) {
        // The weapon returns to rest first. A following off hand rests with it, and the player is
        // centred again after the lunge.
        UpdateHandSprites(true, false);
        anim.handActive = 0;
        if (anim.offHandMode == SCombatAnim::kOffHandFollows) {
            UpdateHandSprites(false, true);
            anim.offHandMode = SCombatAnim::kOffHandIdle;
        }
        m_place.Centre();
        m_view.MarkStale();
        return;
    }
    const int f = anim.frame;
    if (single) {
        if (anim.returning == 0) {
            // Example: single frame f = 3 going out gives a height of 3*100/6 = 50 and a width of
            // 3*65/6 + 26 = 58. Returning at f = 5 with offset k = 10 gives a height of 96 and a
            // width of min(8 - 10 + 95, 85) = 85.
            fps.m_firstHeightPercent = percentStrokes(f * 100 / 6);
            fps.m_firstWidthPercent = percentStrokes(f * 65 / 6 + 26);
        } else {
            const int k = hand.HorizontalOffset();
            fps.m_firstHeightPercent = percentStrokes(f * 20 / 6 + 80);
            fps.m_firstWidthPercent = percentStrokes(std::min(f * k / 6 - k + 95, 85));
        }
    } else {
        // Other strokes keep a fixed placement: 80 high while a held item returns, else 100, and
        // 80 wide for a bow, else 96.
        fps.m_firstHeightPercent = anim.returning != 0 && anim.item != nullptr ? 80 : 100;
        fps.m_firstWidthPercent = anim.firesAmmunition != 0 ? 80 : 96;
    }
    // A picture is set only for frames the hand has. Full sequences and throws show frame f; a
    // single stroke keeps showing its strike frame.
    if (f < count) {
        fps.m_firstPicture = anim.fullSequence != 0 || anim.thrown != 0 ? hand.Frame(f)
                                                                        : hand.Frame(hand.StrikeFrame());
        fps.m_firstPalette = anim.palette;
    }
    // A melee stroke lunges the player forward by kLungeStep per frame along the side, and pulls
    // back as the frame count falls.
    if (anim.thrown == 0 && anim.firesAmmunition == 0) {
        m_place.SetFraction(kCellMidPosition + kSideDx[anim.side] * f * kLungeStep,
                            kCellMidPosition + kSideDy[anim.side] * f * kLungeStep);
    }
    // A bow plays its sound and shows the arrow with the bow at frame 0, then lets the arrow go at
    // kBowLoosed. A throw plays its sound and lets go at frame 0.
    if (anim.firesAmmunition != 0 && anim.returning == 0) {
        if (f == 0) {
            if (const char* sound = hand.Sound()) m_screen.PlaySound(sound, kLoudestVolume);
            const SHandPicture missile(anim.picture2);
            fps.m_secondWithFirst = 1;
            fps.m_secondPicture = missile.Frame(0);
            fps.m_secondPalette = anim.palette2;
            fps.m_secondWidthPercent = fps.m_secondHeightPercent = missile.HoldOffset();
        } else if (f == kBowLoosed) {
            queuePlayerMissile(anim);
            fps.m_secondWithFirst = 0;
            fps.m_secondPicture = fps.m_secondPalette = 0;
        }
    } else if (anim.thrown != 0 && anim.returning == 0 && f == 0) {
        if (const char* sound = hand.Sound()) m_screen.PlaySound(sound, kLoudestVolume);
        queuePlayerMissile(anim);
    }
    // A following off hand sinks as the stroke goes on. Example: with no off item, a vertical
    // offset of 20, f = 2 and n = 4, the height is 80 - 25 = 55.
    if (anim.offHandMode == SCombatAnim::kOffHandFollows) {
        const int n = std::max(count, 1);
        const SHandPicture offHand(anim.picture2);
        if (anim.thrownItem == nullptr) {
            fps.m_secondHeightPercent = percentStrokes(std::min((100 - offHand.VerticalOffset()) - 50 * f / n, 100));
            fps.m_secondWidthPercent = percentStrokes((100 - offHand.HorizontalOffset()) - 20 * f / n);
        } else {
            fps.m_secondHeightPercent = percentStrokes(std::min(80 - 10 * f / n, 100));
            fps.m_secondWidthPercent = percentStrokes((anim.offHandIsShield != 0 ? 100 : 70) - 5 * f / n);
        }
        fps.m_secondMirrored = anim.offHandIsShield;
        fps.m_secondPicture = offHand.Frame(0);
        fps.m_secondPalette = anim.palette2;
    }
    // Frames count up on the way out and down on the way back.
    anim.frame = int8_t(f + (anim.returning != 0 ? -1 : 1));
    if (m_screen.Game().Services().render) m_screen.Game().Services().render->UpdateProjection();
    m_view.MarkStale();
}

// Steps a shield that swings on its own clock. Past its last frame plus one, it drops back two
// frames and turns; at its rest frame or frame 0 and below, it returns to rest and goes idle.
void SCombat::advanceOffHand(SCombatAnim& anim, uint32_t) {
    SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
    const SHandPicture hand(anim.picture2);
    const int n = std::max(hand.FrameCount(), 1);
    const int f = anim.offHandFrame;
    if (anim.offHandReturning == 0 && f > hand.FrameCount() + 1) {
        anim.offHandFrame = int8_t(f - 2);
        anim.offHandReturning = 1;
        return;
    }
    if (anim.offHandReturning != 0 && (f == hand.RestFrame() || f <= 0)) {
        UpdateHandSprites(false, true);
        anim.offHandMode = SCombatAnim::kOffHandIdle;
        return;
    }
    if (anim.offHandFullSequence == 0) {
        // A strike-frame shield rises with the frame. Example: f = 2 and n = 4 gives a height of
        // 70 and a width of 90.
        fps.m_secondHeightPercent = percentStrokes(std::min(f, n) * 60 / n + 40);
        fps.m_secondWidthPercent = percentStrokes(std::min(f, n) * 20 / n + 80);
        fps.m_secondPicture = hand.Frame(hand.StrikeFrame());
    } else {
        fps.m_secondHeightPercent = anim.offHandReturning != 0 && anim.thrownItem != nullptr ? 80 : 100;
        fps.m_secondWidthPercent = percentStrokes(100 - hand.HorizontalOffset());
        fps.m_secondPicture = hand.Frame(f);
    }
    fps.m_secondPalette = anim.palette2;
    anim.offHandFrame = int8_t(f + (anim.offHandReturning != 0 ? -1 : 1));
    if (m_screen.Game().Services().render) m_screen.Game().Services().render->UpdateProjection();
    m_view.MarkStale();
}

// Sends out the arrow from the quiver, or the thrown weapon itself, from the player's cell. It
// saves the stroke so that the landing blow can use it. The item's amount drops by one but never
// below 0.
void SCombat::queuePlayerMissile(const SCombatAnim& stroke) {
    SPlayer& player = m_screen.Game().Player();
    SItem* item = stroke.firesAmmunition != 0 ? player.EquippedItem(kSlotAmmunition) : stroke.item;
    if (item == nullptr) return;
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kMissile;
    anim->cellX = uint16_t(m_place.X());
    anim->cellY = uint16_t(m_place.Y());
    anim->side = stroke.side;
    anim->firesAmmunition = stroke.firesAmmunition;
    anim->thrown = stroke.thrown;
    // Arrows are drawn at size 4000 and thrown weapons at 8000. They start to the side of the
    // middle along (side + 1) % 4, by 20384 for an arrow and 32767 for a throw.
    anim->spriteSize = stroke.firesAmmunition != 0 ? 4000 : 8000;
    const int32_t aside = stroke.firesAmmunition != 0 ? 20384 : 32767;
    const int across = (anim->side + 1) % 4;
    anim->subX = kCellMidPosition + aside * kSideDx[across];
    anim->subY = kCellMidPosition + aside * kSideDy[across];
    if (item->m_amount != 0) --item->m_amount;
    anim->thrownItem = item;
    anim->picture2 = handPicture(item);
    anim->palette2 = itemPalette(item);
    m_queue.SetCurrentStroke(stroke);
    m_queue.Push(std::move(anim));
}

// Queues the casting gesture with the spell and its strength. A wielded staff shows its own
// picture in place of the gesture; the gesture picture is still kept as picture2.
void SCombat::CastAnimation(const SSpellType& spell, int32_t strength) {
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kGesture;
    anim->spell = &spell;
    anim->strength = strength;
    const int gesture = std::clamp<int>(spell.m_targetKind, kTargetSelf, kTargetRanged) - 1;
    anim->picture2 = m_screen.Game().Tables().items.FindFpsItem(kGestures[gesture]);
    anim->picture = anim->picture2;
    SItem* weapon = m_screen.Game().Player().EquippedItem(kSlotMainHand);
    if (hand_items::IsStaff(weapon)) {
        anim->wieldedPicture = 1;
        anim->item = weapon;
        anim->picture = handPicture(weapon);
        anim->palette = itemPalette(weapon);
    }
    m_queue.Push(std::move(anim));
}

// Casts the spell named by the item's first effect, at that effect's base magnitude. An unknown
// spell does nothing. A paralysed player trying any other kind of spell gets only a lunge.
void SCombat::queueItemCast(SItem& item) {
    const SEffectList* effects = item.Effects();
    const SEffect* effect = effects != nullptr && effects->Count() > 0 ? effects->Get(0) : nullptr;
    const SSpellType* spell = effect ? m_screen.Game().Tables().spells.FindSpell(effect->m_target.Text()) : nullptr;
    if (spell == nullptr) return;
    if (m_screen.Game().Player().IsParalyzed() && spell->m_targetKind != kTargetSelf) {
        auto lunge = std::make_unique<SCombatAnim>();
        lunge->kind = SCombatAnim::kParalysedLunge;
        lunge->side = int8_t(m_place.FacingSide());
        m_queue.Push(std::move(lunge));
        return;
    }
    CastAnimation(*spell, effect->m_baseMagnitude);
    // Last() is the gesture that CastAnimation has just pushed.
    SCombatAnim& anim = m_queue.Last();
    anim.item = &item;
    const uint8_t subtype = item.m_type ? item.m_type->m_subtype : 0;
    // A wand, charged or empty, is shown in hand in place of the gesture or staff picture.
    if (subtype == kMagicWand || subtype == kMagicEmptyWand) {
        anim.itemPicture = 1;
        anim.wieldedPicture = 0;
        anim.picture = handPicture(&item);
        anim.palette = itemPalette(&item);
    }
}

// Raises the hands over lift frames (3 in fast steps, otherwise 5), casts at the top, and lowers
// them again. It returns true when they are back at rest. Example: with lift 5, each frame raises
// the hands 20%, up to 100.
bool SCombat::advanceGesture(SCombatAnim& anim) {
    const int lift = m_screen.FastSteps() ? 3 : 5;
    const bool ownPicture = anim.itemPicture != 0 || anim.wieldedPicture != 0;
    // offHandFrame marks the spell's own sound as played, so it plays only once, on the first
    // frame.
    if (anim.frame == 0 && anim.returning == 0 && anim.spell != nullptr && !anim.spell->m_castSound.IsEmpty() &&
        anim.offHandFrame == 0) {
        anim.offHandFrame = 1;  // the casting sound is played
        m_screen.PlaySound(anim.spell->m_castSound.Text(), kLoudestVolume);
    }
    // The cast comes 3 frames past lift for an item or staff picture, or 2 frames past lift
    // otherwise. The item is spent when the spell goes out, not when the gesture starts.
    if (anim.returning == 0 && anim.frame > lift + (ownPicture ? 3 : 2)) {
        anim.returning = 1;
        if (anim.spell != nullptr) CastSpell(*anim.spell, anim.strength, false, 0, 0, int(m_place.FacingSide()));
        spendSpellItem(anim);
    }
    if (anim.returning != 0 && anim.frame <= 0) {
        UpdateHandSprites(false, false);
        return true;
    }
    SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
    const SHandPicture hand(anim.picture);
    const int last = std::max(hand.FrameCount() - 1, 0);
    fps.m_secondPicture = SHandPicture(anim.picture2).Frame(0);
    // The gesture picture alone holds frame 1; an item or staff steps through its frames and shows
    // frame 0 on the way down.
    if (!ownPicture)
        fps.m_firstPicture = hand.Frame(1);
    else
        fps.m_firstPicture = hand.Frame(anim.returning != 0 ? 0 : std::min<int>(anim.frame, last));
    const uint16_t up = percentStrokes(std::min<int>(anim.frame, lift) * (100 / lift));
    fps.m_firstHeightPercent = fps.m_secondHeightPercent = up;
    fps.m_firstWidthPercent = fps.m_secondWidthPercent = 96;
    fps.m_firstPalette = fps.m_secondPalette = 0;
    fps.m_secondWithFirst = fps.m_secondMirrored = 0;
    anim.frame = int8_t(anim.frame + (anim.returning != 0 ? -1 : 1));
    if (m_screen.Game().Services().render) m_screen.Game().Services().render->UpdateProjection();
    m_view.MarkStale();
    return false;
}

// A wand spends a charge; a scroll is read away.
void SCombat::spendSpellItem(SCombatAnim& anim) {
    // A wielded staff spends nothing, and neither does any item that is not magic. A wand at 0
    // charges stays at 0. A scroll leaves the player's possessions, and the record's item pointer
    // is cleared.
    if (anim.wieldedPicture != 0 || anim.item == nullptr || anim.item->m_type == nullptr) return;
    if (!hand_items::IsClass(anim.item, kItemMagic)) return;
    const uint8_t subtype = anim.item->m_type->m_subtype;
    if (subtype == kMagicWand) {
        if (anim.item->m_amount != 0) --anim.item->m_amount;
    } else if (subtype == kMagicScroll || subtype == kMagicBlankScroll) {
        m_screen.Game().Player().RemoveOwnedItem(anim.item);
        anim.item = nullptr;
    }
}
