// The monsters' turn: after the player acts, every creature within 7 cells decides what it does,
// picks the cell it moves to and then, frame by frame, walks there or starts its attack. The list
// of acting creatures keeps the player waiting until it is empty.
#include <algorithm>
#include <cstdlib>

#include "data/maps/creature.h"
#include "data/maps/creature_effects.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/monster_events.h"
#include "data/player/equipment_slot.h"
#include "data/spells/spell_table.h"
#include "engine/base/random.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "render/view_descriptor.h"
#include "screens/play/cell_views.h"
#include "screens/play/combat_queue.h"
#include "screens/play/grid_world.h"
#include "screens/play/hand_items.h"
#include "screens/play/monster_fight.h"
#include "screens/play/monster_traits.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_moves.h"
#include "screens/play/player_place.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_sounds.h"

namespace {

// The frames a walk takes, slow or with fast steps; StartWalk divides the distance by these.
constexpr int kSlowWalkFrames = 8;
constexpr int kFastWalkFrames = 4;
// The frames after an attack starts before another may start; Tick counts them down once a frame.
constexpr int32_t kAttackPause = 6;
constexpr int32_t kFastAttackPause = 3;
// The displayTimer that a walk or wind-up pose starts with.
constexpr uint8_t kPoseTime = 8;
// The health percent below which an adjacent creature may back off.
constexpr int kLowHealth = 30;

int sign(int v) { return (v > 0) - (v < 0); }

// The side of the player the creature stands on: 1 east, 3 west; in the player's column 0 north,
// else 2.
uint8_t sideFromPlayer(int x, int y, int px, int py) {
    if (x > px) return 1;
    if (x < px) return 3;
    return y < py ? 0 : 2;
}

// The side that leads from (x, y) towards the player: along x first, then y.
int sideTowards(int x, int y, int px, int py) {
    if (x != px) return x > px ? 3 : 1;
    return y > py ? 0 : 2;
}

}  // namespace

void SMonsterTurns::StartTurn(bool withStep, int x, int y) {
    // While the fight has animations queued, no turn starts. A pass is asked for unless the
    // monsters are walking along with a step.
    if (!m_combat.Empty()) {
        if (!ReactToStep()) RequestPass();
        return;
    }
    // A turn is already under way, so another runs once it is over.
    if (!NoneActing()) {
        RequestPass();
        return;
    }
    // Without a step, the turn is centred on the player's own cell.
    if (!withStep) {
        if (IsAnyMonsterBusyNear()) {
            if (!ReactToStep()) RequestPass();
            return;
        }
        // The monsters already moved with the player's last step, so this call only drops that
        // flag and any pass asked for.
        if (ReactToStep()) {
            SetReactToStep(false);
            RequestPass(false);
            return;
        }
        x = m_place.X();
        y = m_place.Y();
    }
    // No creature acts without the grid, the game and its random source.
    if (m_gridWorld.Grid() == nullptr || !m_screen.HasGame() || m_screen.Game().Services().random == nullptr) return;
    SRandom& random = *m_screen.Game().Services().random;

    // Each place's creatures join in a random order, the first places' before the second places'.
    std::vector<std::unique_ptr<SActingMonster>> bySlot[2];
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(x, y, SGridWorld::kLiveReach);
    for (int cy = top; cy <= bottom; ++cy) {
        for (int cx = left; cx <= right; ++cx) {
            for (int slot = 0; slot < 2; ++slot) {
                SCreature* creature = m_gridWorld.CreatureInSlot(cx, cy, slot);
                if (creature == nullptr || creature->IsPerson() || !m_gridWorld.CreatureShows(cx, cy, *creature))
                    continue;
                auto record = std::make_unique<SActingMonster>();
                record->creature = creature;
                record->map = m_gridWorld.GetZoneMap(cx, cy);
                record->slot = uint8_t(slot);
                record->slotChoice = uint8_t(slot);
                record->startX = record->targetX = record->currentX = int8_t(cx);
                record->startY = record->targetY = record->currentY = int8_t(cy);
                // The side is taken from the player's place, even when (x, y) is the cell a step
                // leads to.
                record->side = sideFromPlayer(cx, cy, m_place.X(), m_place.Y());
                auto& list = bySlot[slot];
                // Inserting at a random index in 0..size shuffles the list as it fills. For
                // example, with two records already in, Next(3) picks one of three places.
                const auto at = list.empty() ? 0 : random.Next(uint32_t(list.size() + 1));
                list.insert(list.begin() + std::ptrdiff_t(at), std::move(record));
            }
        }
    }
    for (auto& list : bySlot) Join(std::move(list));

    // Every action is decided against (x, y) before any step is chosen.
    for (const auto& record : Acting()) DecideAction(*record, x, y);
    // With a step, the monsters move along only when every record closes in and none started
    // beside the player. Otherwise the records are dropped, the chosen creature is kept, and
    // nothing moves.
    if (withStep) {
        SetReactToStep(true);
        for (const auto& record : Acting()) {
            // Any action outside the kCloseIn to kCloseInRanged range counts as not closing in.
            const bool attacks = record->action < SActingMonster::kCloseIn ||
                                 record->action > SActingMonster::kCloseInRanged;
            const bool beside = std::abs(record->startX - m_place.X()) <= 1 &&
                                std::abs(record->startY - m_place.Y()) <= 1;
            if (attacks || beside) SetReactToStep(false);
        }
        if (!ReactToStep()) {
            Clear(false);
            return;
        }
    } else {
        // A full turn refreshes the fight state and music before the steps are chosen.
        SetReactToStep(false);
        m_sounds.UpdateFightState();
        m_sounds.UpdateMusic();
    }
    for (const auto& record : Acting()) ChooseStep(*record, x, y);
    for (const auto& record : Acting()) StartWalk(*record);
}

// The creature stays unless it is a hostile, unparalysed monster that is not a person.
void SMonsterTurns::DecideAction(SActingMonster& record, int px, int py) {
    const SCreature& creature = *record.creature;
    const SMonster* monster = creature.monster;
    record.action = SActingMonster::kStay;
    if (monster == nullptr || creature.IsPerson() || record.map->SumEffect(creature.id, kEffectParalyze) != 0) return;
    if (!creature.IsHostile()) return;
    SRandom& random = *m_screen.Game().Services().random;
    const int kind = monster->m_attackKind;
    const int x = record.startX, y = record.startY;
    const bool besideColumn = std::abs(x - px) == 1, besideRow = std::abs(y - py) == 1;
    int endX = 0, endY = 0;

    // The creature is off both of the player's lines, so it closes in, unless a caster one row or
    // column off can shoot along a line.
    if (x != px && y != py) {
        const bool casts = kind == kAttackSpell || kind == kAttackMeleeWhenAdjacent;
        if (casts && (besideColumn || besideRow) && monster->CanCastAtRange(m_screen.Game().Tables().spells, 2)) {
            // One step off the player's line: it may turn and shoot along it.
            const int side = besideColumn ? (y > py ? 0 : 2) : (x > px ? 3 : 1);
            m_fight.FindMissileTarget(x, y, side, endX, endY, false);
            if (endX == px || endY == py) {
                record.action = SActingMonster::kTurnAndShoot;
                record.side = uint8_t((side + 2) % 4);
                record.ranged = 1;
                SetFacingSide(*record.creature, side);
                return;
            }
        }
        // Melee creatures close in; every other kind closes in as ranged.
        record.action = kind == kAttackMelee ? SActingMonster::kCloseIn : SActingMonster::kCloseInRanged;
        return;
    }
    // Here the creature shares the player's row or column; one cell away, or on the player's own
    // cell, counts as adjacent.
    const bool adjacent = besideColumn || besideRow || (x == px && y == py);
    if (!adjacent) {
        // On a line from afar: with no clear shot it closes in; with one, missile users strike,
        // casters cast and the rest close in as ranged.
        if (!m_fight.FindMissileTarget(x, y, sideTowards(x, y, px, py), endX, endY, true)) {
            record.action = SActingMonster::kCloseInRanged;
        } else if (kind == kAttackMissile) {
            record.action = SActingMonster::kStrike;
        } else if (kind == kAttackSpell || kind == kAttackMeleeWhenAdjacent) {
            record.action = SActingMonster::kCast;
        } else {
            record.action = SActingMonster::kCloseInRanged;
        }
        return;
    }
    const bool weak = creature.GetHealthPercent() < kLowHealth;
    if (kind != kAttackMissile && kind != kAttackSpell) {
        // Adjacent melee-kind creatures strike, and a weak one backs off 40 times in 100.
        record.action = weak && random.Next(100) < 40 ? SActingMonster::kBackOff : SActingMonster::kStrike;
        return;
    }
    // Adjacent missile users and casters back off 30 times in 100, and a weak one draws again at
    // 40 in 100, which makes 58 in 100 in all. The second draw is made only for a weak creature
    // whose first draw failed.
    if (random.Next(100) < 30 || (weak && random.Next(100) < 40))
        record.action = SActingMonster::kBackOff;
    else
        record.action = kind == kAttackMissile ? SActingMonster::kStrike : SActingMonster::kCast;
}

// A walker gets a target cell, step and slot here. Other actions, and a walker with no candidate
// that fits, keep the start cell and slot.
void SMonsterTurns::ChooseStep(SActingMonster& record, int px, int py) {
    record.targetX = record.startX;
    record.targetY = record.startY;
    record.slotChoice = record.slot;
    if (!SActingMonster::Walks(record.action)) return;
    SRandom& random = *m_screen.Game().Services().random;
    const int x = record.startX, y = record.startY;
    int preference = 0;
    // On the player's row or column, or at equal distances, the order is a coin flip: Next(100) /
    // 50 gives 0 or 1.
    if (x == px || y == py) {
        preference = int(random.Next(100) / 50);
    } else {
        const int ax = std::abs(px - x), ay = std::abs(py - y);
        const bool ranged = record.action == SActingMonster::kCloseInRanged;
        if (ax == ay)
            preference = int(random.Next(100) / 50);
        else
            preference = (ax > ay) == ranged ? 1 : 0;
    }
    int direction = monster_steps::Direction(sign(x - px), sign(y - py));
    if (record.action == SActingMonster::kBackOff) {
        // Backing off takes the entry three to five eighths round the compass, whose steps lead
        // away or aside. For example, north of the player (0) plus 4 gives 4, whose first step is
        // north.
        direction += 3 + int(random.Next(3));
        if (direction >= 8) direction -= 8;
    }
    for (int i = 0; i < monster_steps::kCandidates; ++i) {
        const monster_steps::SStepChoice& step = monster_steps::Candidate(direction, preference, i);
        if (step.dx == 0 && step.dy == 0) break;
        const int tx = x + step.dx, ty = y + step.dy;
        SOccupancy occupancy;
        // A candidate is skipped when the creature cannot enter across its side or cellOccupancy
        // reports the cell full; otherwise the slot it reports is kept.
        if (!canCreatureEnter(*record.creature, step.side, tx, ty) || cellOccupancy(tx, ty, occupancy, record.creature))
            continue;
        record.targetX = int8_t(tx);
        record.targetY = int8_t(ty);
        record.dx = step.dx;
        record.dy = step.dy;
        record.slotChoice = occupancy.slot;
        return;
    }
    record.action = SActingMonster::kStay;
}

// Works out a per-frame step from where the sprite stands now to its place in the target cell, dx
// or dy cells on. For example, with 8 frames and dx 1, stepX is (kPositionsPerCell - fromX +
// place.x) / 8. Records that do not walk get a step too, which Tick plays out for attackers.
void SMonsterTurns::StartWalk(SActingMonster& record) {
    SCreature& creature = *record.creature;
    SOccupancy occupancy;
    cellOccupancy(record.targetX, record.targetY, occupancy, &creature);
    const monster_steps::SSubCell place = slotOffset(record.targetX, record.targetY,
                                                     monster_traits::IsLarge(creature.monster), occupancy.shared,
                                                     record.slotChoice == 1);
    const SItemPileRecord* sprite = m_gridWorld.Grid()->CreatureSprite(creature);
    const int32_t fromX = sprite ? sprite->m_x : kCellMidPosition, fromY = sprite ? sprite->m_y : kCellMidPosition;
    const int32_t frames = m_screen.FastSteps() ? kFastWalkFrames : kSlowWalkFrames;
    record.stepX = (record.dx * kPositionsPerCell - fromX + place.x) / frames;
    record.stepY = (record.dy * kPositionsPerCell - fromY + place.y) / frames;
    // StepMonster takes one frame's movement off remaining each call, so the move ends after that
    // many frames; a zero step ends it on the first call.
    record.remaining = (std::abs(record.stepX) + std::abs(record.stepY)) * frames;
    if (!SActingMonster::Walks(record.action)) return;
    creature.state = uint8_t((creature.state & SCreature::kStanding) | SCreature::kMotion);
    creature.displayTimer = kPoseTime;
    if (monster_traits::StepsSound(creature.monster)) m_moves.PlayFloorSoundFrom(record.startX, record.startY);
}

// Returns true when the move is over, when the creature has no sprite, or when it reaches a cell
// edge it cannot cross.
bool SMonsterTurns::StepMonster(SActingMonster& record) {
    SCreature& creature = *record.creature;
    SItemPileRecord* sprite = m_gridWorld.Grid() ? m_gridWorld.Grid()->CreatureSprite(creature) : nullptr;
    if (sprite == nullptr) return true;
    int32_t x = int32_t(sprite->m_x) + record.stepX;
    int32_t y = int32_t(sprite->m_y) + record.stepY;
    const int cx = record.currentX, cy = record.currentY;
    // One edge a frame, in this order: west, east, north, south.
    int dx = 0, dy = 0;
    if (x < 0)
        dx = -1;
    else if (x >= kPositionsPerCell)
        dx = 1;
    else if (y < 0)
        dy = -1;
    else if (y >= kPositionsPerCell)
        dy = 1;
    bool done = false;
    if (dx != 0 || dy != 0) {
        // Crossing an edge moves the creature into the neighbour cell and rebases the position
        // into that cell. A cell it may not enter, or a move with no free id, ends the walk.
        if (CanStepTo(record, cx, cy, cx + dx, cy + dy) && MoveCreature(record, cx, cy, dx, dy)) {
            x -= dx * kPositionsPerCell;
            y -= dy * kPositionsPerCell;
            record.currentX = int8_t(cx + dx);
            record.currentY = int8_t(cy + dy);
        } else {
            done = true;
        }
    }
    record.remaining -= std::abs(record.stepX) + std::abs(record.stepY);
    // The clamp keeps a blocked sprite inside its cell.
    sprite->m_x = uint16_t(std::clamp(x, 0, kPositionsPerCell - 1));
    sprite->m_y = uint16_t(std::clamp(y, 0, kPositionsPerCell - 1));
    if (record.remaining >= 1 && !done) return false;
    record.stepX = record.stepY = 0;
    // A finished walker drops its motion pose and keeps only the standing bit.
    if (SActingMonster::Walks(record.action)) {
        creature.displayTimer = 0;
        creature.state &= SCreature::kStanding;
    }
    return true;
}

// Starts the creature's blow: the wind-up pose, the attack sound, possibly the player's shield
// raise, then the attack pause.
void SMonsterTurns::attackNow(SActingMonster& record) {
    SCreature& creature = *record.creature;
    creature.state = uint8_t((creature.state & SCreature::kStanding) | kWindingUp);
    creature.displayTimer = kPoseTime;
    const int distance = std::abs(m_place.X() - record.startX) + std::abs(m_place.Y() - record.startY);
    if (const char* sound = monster_traits::AttackSound(creature.monster))
        m_screen.PlaySound(sound, std::clamp(10 - distance, 1, 10));
    const bool inLine = record.startX == m_place.X() || record.startY == m_place.Y();
    const SPlayer& player = m_screen.Game().Player();
    // Turns the heading into a side: 0 gives 0, 90 gives 3, and 270 gives 1.
    const int faced = int((4 - m_place.Heading() / 90) % 4);
    // The shield goes up only against a strike along a line from the side the player faces, with a
    // shield in the second hand, none already queued and the player not paralysed. Against melee
    // it rises at once; otherwise it waits the distance.
    if (record.action == SActingMonster::kStrike && inLine &&
        hand_items::IsShield(player.EquippedItem(kSlotSecondHand)) &&
        m_combat.FindKind(SCombatAnim::kShieldRaise, -1) == nullptr && !player.IsParalyzed() && record.side == faced) {
        const bool melee = creature.monster != nullptr && creature.monster->m_attackKind == kAttackMelee;
        m_fight.QueueShieldRaise(melee ? 0 : distance, record.side);
    }
    record.action = SActingMonster::kAttackDone;
    PauseAttacks(m_screen.FastSteps() ? kFastAttackPause : kAttackPause);
}

// The first record is always chosen, then each later one replaces it 49 times in 100. With no
// records acting, nothing is chosen.
void SMonsterTurns::pickDrawnMonster() {
    choose({});
    for (const auto& record : Acting()) {
        if (Chosen().map == nullptr || m_screen.Game().Services().random->Next(100) >= 51)
            choose({record->map, record->creature->id, record->currentX, record->currentY});
    }
}

void SMonsterTurns::Tick() {
    if (m_gridWorld.Grid() == nullptr || m_screen.Game().Services().random == nullptr) return;
    // Waits while the combat queue holds more than one animation and none of them is a shield
    // raise.
    if (m_combat.Count() > 1 && !m_combat.Holds(SCombatAnim::kShieldRaise)) return;
    pickDrawnMonster();
    // i advances only past a record that stays, since finish erases the record in place.
    for (size_t i = 0; i < Acting().size();) {
        SActingMonster& record = *Acting()[i];
        bool done = false;
        if (SActingMonster::Walks(record.action)) {
            done = StepMonster(record);
        } else if (record.action == SActingMonster::kStay) {
            done = true;
        } else if (SActingMonster::Attacks(record.action) && AttackPause() == 0) {
            attackNow(record);
        }
        // An attacker still carrying a step slides on with it.
        const bool still = record.stepX == 0 && record.stepY == 0;
        if (!done && !SActingMonster::Walks(record.action) && record.action != SActingMonster::kStay && !still)
            done = StepMonster(record);
        // The blow lands when the wind-up runs out, and the monster's rules take the record then;
        // one whose wind-up ended some other way (a hit, a death) has nothing left to do.
        if (!done && record.action == SActingMonster::kAttackDone && still &&
            (record.creature->state & SCreature::kMotion) != kWindingUp)
            done = true;
        if (done)
            finish(i);
        else
            ++i;
    }
    countAttackPause();
    if (NoneActing()) endTurn();
}

// The cell changes the turn left waiting go in before the creatures take their places and the look
// target is updated.
void SMonsterTurns::endTurn() {
    SetReactToStep(false);
    m_cellViews.ApplyPendingCellChanges();
    PlaceCreaturesInReach();
    m_view.UpdateLookTarget();
}

int SMonsterTurns::RemoveActive(const SCreature& creature) {
    const SActingMonster* record = find(creature);
    // The side is read before Delete frees the record; removing the last record ends the turn.
    if (record == nullptr) return -1;
    const int side = record->side;
    Delete(creature);
    if (NoneActing()) endTurn();
    return side;
}

bool SMonsterTurns::IsAnyMonsterBusyNear() const {
    constexpr int kBusyReach = 6;
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), kBusyReach);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            for (int slot = 0; slot < 2; ++slot) {
                const SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                // Any creature but a person whose pose has more than one tick left counts as busy.
                if (creature != nullptr && !creature->IsPerson() && creature->displayTimer > 1) return true;
            }
    return false;
}

bool SMonsterTurns::AnyHostileNear() const {
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), SGridWorld::kLiveReach);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            for (int slot = 0; slot < 2; ++slot) {
                const SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                if (creature != nullptr && creature->IsHostile() && m_gridWorld.CreatureShows(x, y, *creature))
                    return true;
            }
    return false;
}

bool SMonsterTurns::SetHostile(int32_t distance, bool hostile) {
    // A negative distance counts as 0, meaning the player's cell alone, and the square is cut to
    // the grid. Calming takes the angry creatures and the provoked ones whose monster turns
    // hostile when provoked; angering takes the calm ones and the provoked ones whose monster does
    // not.
    const int reach = std::max(0, distance);
    int changed = 0;
    for (int y = std::max(0, m_place.Y() - reach); y <= std::min(SGridWorld::kGridSize - 1, m_place.Y() + reach); ++y)
        for (int x = std::max(0, m_place.X() - reach); x <= std::min(SGridWorld::kGridSize - 1, m_place.X() + reach);
             ++x)
            for (int slot = 0; slot < 2; ++slot) {
                SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                if (creature == nullptr || creature->ownerId != 0) continue;
                const bool aggressive = creature->monster != nullptr &&
                                        (creature->monster->m_flags & SMonster::kFlagHostileWhenProvoked) != 0;
                const bool provoked = (creature->state & SCreature::kProvoked) != 0;
                const bool angry = (creature->state & SCreature::kAggressive) != 0;
                if (!hostile && (angry || (provoked && aggressive))) {
                    creature->MakePeaceful();
                    ++changed;
                } else if (hostile && (!angry || (provoked && !aggressive))) {
                    creature->MakeAggressive();
                    ++changed;
                }
            }
    if (changed != 0) m_screen.RedrawView();
    return changed != 0;
}

void SMonsterTurns::RunPass() {
    // The request is cleared first, since StartTurn may ask for another.
    RequestPass(false);
    StartTurn(false, m_place.X(), m_place.Y());
}
