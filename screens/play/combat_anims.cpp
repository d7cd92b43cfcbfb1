// The combat queue's records that fly, bloom and jolt: missiles and spell missiles from cell to
// cell, spell effects over the portrait and in a cell, the jolt of a blow the player takes, the
// lunge of a paralysed attack and the shield rising against a monster's blow. Each steps on its
// own millisecond clock, so that the fight runs at the same speed whatever the frame rate.
#include <algorithm>
#include <cstdlib>

#include "data/items/fps_item.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/player/equipment_slot.h"
#include "data/spells/spell_effect.h"
#include "data/spells/spell_type.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/clock.h"
#include "render/render.h"
#include "render/view_descriptor.h"
#include "screens/play/clock_weather.h"
#include "screens/play/combat.h"
#include "screens/play/grid_world.h"
#include "screens/play/hand_picture.h"
#include "screens/play/monster_traits.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/play_tables.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_sounds.h"

namespace {

using play_tables::kSideDx;
using play_tables::kSideDy;

// The milliseconds between steps for flights, gestures, hurts, lunges and shield raises: 40 ms
// gives 25 steps a second.
constexpr uint32_t kFastClock = 40;
// Spell blooms and deaths step half as often, once every 80 ms.
constexpr uint32_t kEffectClock = 80;
// A missile flies half a cell a frame.
constexpr int32_t kFlightStep = kPositionsPerCell / 2;
// The sprite height a flying missile or spell missile is drawn with.
constexpr uint16_t kMissileSize = 4000;
// A player's missile slides this far sideways on every frame.
constexpr int32_t kDrift = 1000;
constexpr int kLungeFrames = 5;

// Whether the record's clock allows a step now; the step's tick is kept when it does. Elapsed time
// is the unsigned difference, so that the tick counter's wrap does no harm.
bool due(uint32_t& stamp, uint32_t clock, uint32_t now) {
    // A stamp of 0 means the record has never stepped, so it steps at once. A stamp of 1000 with a
    // clock of 40 blocks a step at tick 1030 and allows one at 1040.
    if (stamp != 0 && now - stamp < clock) return false;
    // The tick is held at least 1, so that a step at tick 0 is not mistaken for "never stepped".
    stamp = std::max(now, 1u);
    return true;
}

// The sprite position is 16 bits, so a flight that has reached 65536 just before it wraps is drawn
// at 65535.
uint16_t spritePosition(int32_t value) { return uint16_t(std::clamp(value, 0, 0xFFFF)); }

// The side looking back at the one a missile flew along, as the player's hit routine counts it.
int32_t attackSideOf(int side) { return ((side % 2) * 2 + 6 - side) % 4; }

}  // namespace

// The stroke keeps its own clocks, and a missile times its flight on secondStep. A record whose
// step is not yet due answers false and stays in the queue, as does any kind without a case.
bool SCombat::AdvanceCombatAnim(SCombatAnim& anim) {
    const uint32_t now = platform::TickCount();
    switch (anim.kind) {
        case SCombatAnim::kStroke: return advanceStroke(anim, now);
        case SCombatAnim::kMissile: return due(anim.secondStep, kFastClock, now) && advanceMissile(anim);
        case SCombatAnim::kGesture: return due(anim.lastStep, kFastClock, now) && advanceGesture(anim);
        case SCombatAnim::kSelfEffect: return due(anim.lastStep, kEffectClock, now) && advanceSelfEffect(anim);
        case SCombatAnim::kCellEffect: return due(anim.lastStep, kEffectClock, now) && advanceCellEffect(anim);
        case SCombatAnim::kSpellMissile: return due(anim.lastStep, kFastClock, now) && advanceSpellMissile(anim);
        case SCombatAnim::kHurt: return due(anim.lastStep, kFastClock, now) && advanceHurt(anim);
        case SCombatAnim::kParalysedLunge: return due(anim.lastStep, kFastClock, now) && advanceLunge(anim);
        case SCombatAnim::kShieldRaise: return due(anim.lastStep, kFastClock, now) && advanceShieldRaise(anim);
        case SCombatAnim::kDeath: return due(anim.lastStep, kEffectClock, now) && advanceDeath(anim);
        default: return false;
    }
}

// Null when the grid has no view record for the cell, and every caller checks for that.
SCellViewRecord* SCombat::spriteCell(const SCombatAnim& anim) const {
    return m_gridWorld.GetRenderCell(anim.cellX, anim.cellY);
}

// The palette is set only when the frame gives a picture, so an empty slot carries no colours.
void SCombat::drawInCell(const SCombatAnim& anim, const SFpsItem* picture, int frame, uint16_t palette) {
    SCellViewRecord* view = spriteCell(anim);
    if (view == nullptr) return;
    const uint16_t slot = SHandPicture(picture).Frame(frame);
    view->m_spritePicture = slot;
    view->m_spritePalette = slot != 0 ? palette : uint16_t(0);
    view->m_spriteX = spritePosition(anim.subX);
    view->m_spriteY = spritePosition(anim.subY);
    view->m_spriteHeight = anim.spriteSize;
    m_view.MarkStale();
}

// The map must still hold a creature with the kept id, and that creature must be the same one and
// still have a monster. A creature that died, or an id given to another creature during the
// flight, stops the blow from landing.
bool SCombat::attackerStands(const SCombatAnim& anim) const {
    return anim.attacker != nullptr && anim.attackerMap != nullptr &&
           anim.attackerMap->FindCreature(anim.attackerId) == anim.attacker && anim.attacker->monster != nullptr;
}

// Half a cell a frame; true when the flight entered a cell that ends it.
bool SCombat::flyOn(SCombatAnim& anim, bool& middle) {
    // The direction tests on the low edge keep a flight from leaving the wrong way. A flight that
    // has wrapped to 0 while moving up the axis, or one that does not move along this axis at all,
    // is not counted as leaving backwards.
    anim.subX += kSideDx[anim.side] * kFlightStep;
    anim.subY += kSideDy[anim.side] * kFlightStep;
    int dx = 0, dy = 0;
    if (anim.subX <= 0 && kSideDx[anim.side] < 0) dx = -1;
    if (anim.subX >= kPositionsPerCell) dx = 1;
    if (anim.subY <= 0 && kSideDy[anim.side] < 0) dy = -1;
    if (anim.subY >= kPositionsPerCell) dy = 1;
    middle = dx == 0 && dy == 0;
    if (middle) return false;
    anim.subX -= dx * kPositionsPerCell;
    anim.subY -= dy * kPositionsPerCell;
    const int x = anim.cellX + dx, y = anim.cellY + dy;
    // Each cell entered counts towards the reach. The eighth cell ends the flight, as the grid's
    // edge does.
    ++anim.cellsTravelled;
    // A cell that no map fills stops a missile as the grid's edge does.
    if (!SGridWorld::IsOnGrid(x, y) || m_gridWorld.GetZoneMap(x, y) == nullptr || anim.cellsTravelled > kMissileReach)
        return true;
    anim.cellX = uint16_t(x);
    anim.cellY = uint16_t(y);
    return false;
}

// The old sprite is cleared first, because the record may move to another cell or end on this
// step.
bool SCombat::advanceMissile(SCombatAnim& anim) {
    if (anim.cellX >= SGridWorld::kGridSize || anim.cellY >= SGridWorld::kGridSize) return true;
    if (SCellViewRecord* view = spriteCell(anim)) view->m_spritePicture = 0;
    m_view.MarkStale();
    // A hit is marked on one step and resolved on the next, so the missile is seen in the cell it
    // struck. After it resolves, the record ends whether or not anything was struck.
    if (anim.hit != 0) {
        if (anim.byPlayer != 0) {
            // Only on the surface is a player's shot weakened. At night with rain of 400 it loses
            // 50 + 400 / 20 = 70 percent; by day without rain it loses nothing.
            const int32_t penalty =
                m_screen.OnSurface() ? (m_clockWeather.IsDay() ? 0 : 50) + m_clockWeather.RainIntensity() / 20 : 0;
            resolveHitAt(anim.cellX, anim.cellY, penalty, anim);
        } else if (attackerStands(anim)) {
            if (anim.cellX == m_place.X() && anim.cellY == m_place.Y()) {
                if (std::optional<SMonsterContext> rules = m_monsters.Context(*anim.attackerMap))
                    m_screen.Game().Player().TakeHit(*rules, *anim.attacker, attackSideOf(anim.side), true);
            } else if (SMap* map = m_gridWorld.GetZoneMap(anim.cellX, anim.cellY)) {
                missileHitsCreature(*map, anim.cellX, anim.cellY, *anim.attacker);
            }
        }
        return true;
    }
    bool middle = false;
    if (flyOn(anim, middle)) {
        if (anim.byPlayer != 0) tellShotLost();
        return true;
    }
    // Blocking is checked only at the middle of a cell. A monster's missile also stops in the
    // player's cell, while a player's missile stops only where the cell blocks it.
    if (middle) {
        int wallSide = -1;
        const bool blocks = CellBlocksMissile(anim.cellX, anim.cellY, anim.side, wallSide, false);
        if (anim.byPlayer == 0) {
            if (blocks || (anim.cellX == m_place.X() && anim.cellY == m_place.Y())) {
                anim.hit = 1;
                return false;
            }
        } else {
            if (blocks) anim.hit = 1;
        }
    }
    // The side turned three steps on is the sideways direction, so a flight along side 0 slides
    // towards side 3.
    if (anim.byPlayer != 0) {
        const int drift = (anim.side + 3) % 4;
        anim.subX += kSideDx[drift] * kDrift;
        anim.subY += kSideDy[drift] * kDrift;
    }
    // Frame 1 of the picture is shown for fired ammunition, and frame 0 for a thrown item.
    drawInCell(anim, anim.picture2, anim.firesAmmunition != 0 ? 1 : 0, anim.palette2);
    return false;
}

bool SCombat::advanceSpellMissile(SCombatAnim& anim) {
    if (anim.cellX >= SGridWorld::kGridSize || anim.cellY >= SGridWorld::kGridSize) return true;
    if (SCellViewRecord* view = spriteCell(anim)) view->m_spritePicture = 0;
    m_view.MarkStale();
    // The spell was already cast when the hit was marked, so this step only ends the record.
    if (anim.hit != 0) return true;
    bool middle = false;
    if (flyOn(anim, middle)) {
        // The player's spell gone past its reach without striking anything would end unseen.
        if (anim.byPlayer != 0 && anim.spell != nullptr) tellSpellLost(*anim.spell);
        return true;
    }
    if (middle) {
        int wallSide = -1;
        const bool blocks = CellBlocksMissile(anim.cellX, anim.cellY, anim.side, wallSide, true);
        const bool atPlayer = anim.cellX == m_place.X() && anim.cellY == m_place.Y();
        // A monster's spell reaches the cell that stops it, or the player's cell, as an adjacent
        // cast from there. It is cast only if the caster still stands.
        if (anim.byPlayer == 0 && (blocks || atPlayer)) {
            if (attackerStands(anim))
                QueueMonsterSpell(anim.cellX, anim.cellY, anim.side, *anim.spell, anim.strength, true, *anim.attacker,
                                  *anim.attackerMap);
            anim.hit = 1;
            return false;
        }
        if (anim.byPlayer != 0 && blocks) {
            CastSpell(*anim.spell, anim.strength, true, anim.cellX, anim.cellY, anim.side);
            anim.hit = 1;
            return false;
        }
    }
    // A looping effect (value 1) cycles its frames, so frame 3 of 4 goes on to 0. Other effects
    // keep their frame, held to the last one.
    const SFrameHolder* frames = anim.effectAnim;
    const int count = frames ? int(frames->m_frameSlots.size()) : 0;
    constexpr uint8_t kLooping = 1;
    if (anim.effectAnim != nullptr && anim.effectAnim->m_value == kLooping && count > 1) {
        anim.frame = int8_t((anim.frame + 1) % count);
    }
    if (SCellViewRecord* view = spriteCell(anim); view != nullptr && count > 0) {
        view->m_spritePicture = uint16_t(frames->m_frameSlots[size_t(std::min<int>(anim.frame, count - 1))]);
        view->m_spritePalette = anim.effectPalette;
        view->m_spriteX = spritePosition(anim.subX);
        view->m_spriteY = spritePosition(anim.subY);
        view->m_spriteHeight = kMissileSize;
    }
    return false;
}

bool SCombat::advanceSelfEffect(SCombatAnim& anim) {
    const int count = anim.effectAnim ? int(anim.effectAnim->m_frameSlots.size()) : 0;
    // The returning flag marks that the cast sound has played, so the sound is heard only on the
    // first step.
    if (anim.frame == 0 && anim.returning == 0) {
        anim.returning = 1;  // the first frame's sound is played
        if (anim.spell != nullptr && !anim.spell->m_castSound.IsEmpty())
            m_screen.PlaySound(anim.spell->m_castSound.Text(), kLoudestVolume);
    }
    // An effect with no frames clears the overlay on its first step.
    if (anim.frame >= count) {
        m_view.Portrait().ClearOverlay();
        m_view.Portrait().SetDirty();
        return true;
    }
    m_view.Portrait().SetOverlay(anim.effectAnim->m_frameSlots[size_t(anim.frame)], anim.effectPalette);
    m_view.Portrait().SetDirty();
    ++anim.frame;
    return false;
}

bool SCombat::advanceCellEffect(SCombatAnim& anim) {
    const int count = anim.effectAnim ? int(anim.effectAnim->m_frameSlots.size()) : 0;
    if (anim.returning == 0) {
        anim.returning = 1;
        // The sound is quieter by the cell distance along both axes, and never below 1: three
        // cells away it plays at kLoudestVolume - 3.
        const int distance = std::abs(anim.cellX - m_place.X()) + std::abs(anim.cellY - m_place.Y());
        if (anim.spell != nullptr && !anim.spell->m_castSound.IsEmpty())
            m_screen.PlaySound(anim.spell->m_castSound.Text(), std::max(kLoudestVolume - distance, 1));
    }
    SCellViewRecord* view = spriteCell(anim);
    // The cell's sprite is cleared before each frame is drawn, so the step past the last frame
    // leaves the cell empty.
    if (view != nullptr) view->m_spritePicture = 0;
    m_view.MarkStale();
    if (anim.frame >= count) return true;
    if (view != nullptr) {
        view->m_spritePicture = uint16_t(anim.effectAnim->m_frameSlots[size_t(anim.frame)]);
        view->m_spritePalette = anim.effectPalette;
        view->m_spriteX = spritePosition(anim.subX);
        view->m_spriteY = spritePosition(anim.subY);
        view->m_spriteHeight = anim.spriteSize;
    }
    ++anim.frame;
    return false;
}

bool SCombat::advanceHurt(SCombatAnim& anim) {
    // Fast steps use 4 frames of 200; otherwise 6 frames of 400. The first frame pushes the view
    // ten steps against the blow's side, and each later frame moves one step. After frame frames /
    // 2 the view moves back.
    const int frames = m_screen.FastSteps() ? 4 : 6;
    const int32_t step = m_screen.FastSteps() ? 200 : 400;
    if (anim.frame == 0 && anim.returning == 0)
        m_screen.PlaySound(anim.poison != 0 ? kPoisonHitSound : kClubHitSound, kLoudestVolume);
    if (anim.frame < frames) {
        if (anim.poison == 0 && anim.side >= 0) {
            const int32_t size = step * (anim.frame == 0 ? 10 : 1) * (anim.returning != 0 ? 1 : -1);
            m_place.ShiftFraction(kSideDx[anim.side] * size, kSideDy[anim.side] * size);
            if (anim.frame == frames / 2) anim.returning = 1;
            m_view.MarkStale();
        }
        // The overlay's drawing mode is the damage: none for a harmless blow.
        if (anim.amount != 0)
            m_view.Portrait().SetInterfaceOverlay(
                m_screen.Game().InterfacePicture(SInterfaceRole::kHurtPictures, anim.poison), anim.amount);
        ++anim.frame;
        return false;
    }
    if (anim.amount != 0) m_view.Portrait().ClearOverlay();
    if (anim.poison == 0) {
        // Centring puts the place back, whatever the shifts added up to. A poison hurt never moved
        // the place, so it is not centred.
        m_place.Centre();
        m_view.MarkStale();
    }
    return true;
}

bool SCombat::advanceLunge(SCombatAnim& anim) {
    if (anim.frame < kLungeFrames) {
        // The offset in steps runs 0, 1, 2, 2, 1 over frames 0 to 4, measured from the middle of
        // the cell along the side.
        const int g = anim.frame < 3 ? anim.frame : kLungeFrames - anim.frame;
        m_place.SetFraction(kCellMidPosition + kSideDx[anim.side] * g * kLungeStep,
                            kCellMidPosition + kSideDy[anim.side] * g * kLungeStep);
        m_view.MarkStale();
        ++anim.frame;
        return false;
    }
    UpdateHandSprites(false, false);
    m_place.Centre();
    // Only when the lunge ends do the monsters get their pass.
    m_monsters.RequestPass();
    return true;
}

bool SCombat::advanceShieldRaise(SCombatAnim& anim) {
    // The start delay counts steps of the fast clock, not milliseconds.
    if (anim.startDelay > 0) {
        --anim.startDelay;
        return false;
    }
    const bool fast = m_screen.FastSteps();
    // With normal steps the shield holds for frames 0 to 5, rises on frames 6 to 9, holds for
    // frames 10 to 18, and sinks on frames 19 to 25. Fast steps use frames 3 and 4 to rise and 9
    // to 11 to sink.
    const int a = fast ? 3 : 6, b = fast ? 5 : 10, c = fast ? 8 : 18, end = fast ? 12 : 26;
    const bool still = anim.frame < a || (anim.frame >= b && anim.frame <= c);
    if (!still) {
        SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
        // Rising adds the whole step on each frame. Sinking takes half a step, so the second hand
        // does not return fully to its start. The size is held to 0..200 percent.
        const int32_t sign = anim.frame < c ? 2 : -1;  // up by the step, down by half of it
        fps.m_secondWidthPercent = uint16_t(std::clamp(fps.m_secondWidthPercent + sign * anim.stepX / 2, 0, 200));
        fps.m_secondHeightPercent = uint16_t(std::clamp(fps.m_secondHeightPercent + sign * anim.stepY / 2, 0, 200));
        // The projection is rebuilt only when a renderer exists.
        if (m_screen.Game().Services().render) m_screen.Game().Services().render->UpdateProjection();
        m_view.MarkStale();
    }
    ++anim.frame;
    if (anim.frame < end) return false;
    UpdateHandSprites(false, true);
    return true;
}

SCombatAnim* SCombat::FindPendingAttack(int side) const { return m_queue.FindKind(SCombatAnim::kShieldRaise, side); }

void SCombat::QueueShieldRaise(int delay, int side) {
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kShieldRaise;
    anim->side = int8_t(side);
    const bool fast = m_screen.FastSteps();
    // The delay is doubled under fast steps and held to the 0..255 that the byte holds.
    anim->startDelay = uint8_t(std::clamp(delay * (fast ? 2 : 1), 0, 255));
    const SFpsBlock& fps = m_screen.Game().PlayView().m_fps;
    const int32_t parts = fast ? 2 : 4;
    // The step brings the second hand to 100 percent over the rising frames: a width of 60 gives
    // (100 - 60) / 4 = 10 on each of four frames.
    anim->stepX = (100 - int32_t(fps.m_secondWidthPercent)) / parts;
    anim->stepY = (100 - int32_t(fps.m_secondHeightPercent)) / parts;
    anim->picture = handPicture(m_screen.Game().Player().EquippedItem(kSlotSecondHand));
    m_queue.Push(std::move(anim));
}

void SCombat::QueueHitFromSide(int32_t side, int32_t damage) {
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kHurt;
    // A side outside 0..3 becomes -1, a blow from no side, which gives no jolt.
    anim->side = int8_t(side >= 0 && side < 4 ? side : -1);
    anim->amount = uint32_t(std::max(0, damage));
    m_queue.Push(std::move(anim));
    m_view.RefreshBars();
    m_view.HpBar().SetDirty();
    // A queued shield raise towards that side plays its item's sound as the blow lands.
    if (const SCombatAnim* raise = FindPendingAttack(side < 0 ? -1 : side)) {
        if (const char* sound = SHandPicture(raise->picture).Sound()) m_screen.PlaySound(sound, kLoudestVolume);
    }
    m_monsters.SetFightTurns(SMonsterTurns::kFightTurns);
    m_sounds.UpdateMusic();
}

void SCombat::QueuePoisonHurt(int32_t amount) {
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kHurt;
    anim->poison = 1;
    anim->side = -1;
    anim->lastStep = 1;
    anim->amount = uint32_t(std::max(0, amount));
    m_queue.Push(std::move(anim));
    m_view.RefreshBars();
    m_view.HpBar().SetDirty();
}

void SCombat::QueueMonsterAttackAnim(int x, int y, int side, SMap& map, SCreature& creature, const SFpsItem& missile,
                                     uint16_t palette) {
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kMissile;
    anim->byPlayer = 0;
    anim->cellX = uint16_t(x);
    anim->cellY = uint16_t(y);
    anim->side = int8_t(side & 3);
    anim->spriteSize = kMissileSize;
    anim->subX = anim->subY = kCellMidPosition;
    anim->picture2 = &missile;
    anim->palette2 = palette;
    anim->attacker = &creature;
    anim->attackerId = creature.id;
    anim->attackerMap = &map;
    // Two creatures in one cell shoot from its left and its right.
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    // Two creatures that share a cell are set apart across the flight. The creature in the first
    // slot shifts one way and uses the missile picture named with "left"; the other shifts the
    // other way with "right". A wide monster's missile is set further apart.
    const int across = (anim->side + 1) % 4;
    const int32_t apart = monster_traits::IsWide(creature.monster) ? 16000 : 10000;
    if (cell != nullptr && cell->creatures[0] != 0 && cell->creatures[1] != 0) {
        const int32_t sign = cell->creatures[0] == creature.id ? 1 : -1;
        anim->subX += sign * apart * kSideDx[across];
        anim->subY += sign * apart * kSideDy[across];
        const std::string suffixed = std::string(missile.m_name.Text()) + (sign > 0 ? "left" : "right");
        if (const SFpsItem* own = m_screen.Game().Tables().items.FindFpsItem(suffixed.c_str())) anim->picture2 = own;
    }
    m_queue.Push(std::move(anim));
}
