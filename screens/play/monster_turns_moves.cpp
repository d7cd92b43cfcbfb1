// Where the monsters may go and where they stand: the checks of a step, the move from cell to cell
// (and from section to section), the places inside a cell and the sprites of the creatures near
// the player.
#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/maps/map_grid.h"
#include "data/maps/placed_object.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "render/view_descriptor.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_traits.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"

namespace {

// A creature whose pose timer is above this still shows its pose, so PlaceCreaturesInReach leaves
// its sprite as it is; once the timer is at 5 or below, the creature is put back in its slot and
// given a sprite again.
constexpr uint8_t kKeepSpriteTime = 5;

}  // namespace

// Every cell a walk crosses must be one the creature may enter: a diagonal step passes through a
// cell beside its target, and that cell may be a wall.
bool SMonsterTurns::CanStepTo(const SActingMonster& record, int fromX, int fromY, int toX, int toY) const {
    const SMapCell* cell = m_gridWorld.GetCell(toX, toY);
    if (cell == nullptr || m_gridWorld.GetZoneMap(toX, toY) == nullptr) return false;
    // On the surface, a creature with a non-zero ownerId may not cross from one section's map into
    // another's.
    if (m_screen.OnSurface() && record.creature->ownerId != 0 &&
        m_gridWorld.GetZoneMap(fromX, fromY) != m_gridWorld.GetZoneMap(toX, toY))
        return false;
    // The side is the direction of the step: 0 up, 1 right, 2 down, 3 left. Up wins over the other
    // sides, so a diagonal step from (5,5) to (6,4) gives 0. Right wins over down, so (5,5) to
    // (6,6) gives 1.
    const int side = toY < fromY ? 0 : toX > fromX ? 1 : toY > fromY ? 2 : 3;
    // A cell holds at most two creatures, so a filled second slot always blocks the step.
    return cell->creatures[1] == 0 && canCreatureEnter(*record.creature, side, toX, toY);
}

// Takes the creature's id out of its slot in the source cell and puts it in the target cell. When
// the step leaves the section, the creature also moves to the new section's map. Its section-local
// coordinates change by dx, dy.
bool SMonsterTurns::MoveCreature(SActingMonster& record, int x, int y, int dx, int dy) {
    SCreature& creature = *record.creature;
    SMapCell* from = m_gridWorld.GetCell(x, y);
    SMapCell* to = m_gridWorld.GetCell(x + dx, y + dy);
    SMap* fromMap = m_gridWorld.GetZoneMap(x, y);
    SMap* toMap = m_gridWorld.GetZoneMap(x + dx, y + dy);
    // Nothing is changed when a cell or map is missing, or when the target already holds two
    // creatures.
    if (from == nullptr || to == nullptr || fromMap == nullptr || toMap == nullptr || to->creatures[1] != 0)
        return false;
    const uint8_t oldId = creature.id;
    // The creature must be in one of the source cell's slots. Otherwise the slot bookkeeping below
    // would erase someone else.
    if (from->creatures[0] != oldId && from->creatures[1] != oldId) return false;
    const bool crosses = toMap != fromMap;
    // The move between sections is tried before any cell is touched, so a refusal leaves both
    // cells as they were.
    if (crosses && !fromMap->MoveCreatureTo(*toMap, creature)) return false;
    record.map = toMap;

    SCellViewRecord* fromView = m_gridWorld.GetRenderCell(x, y);
    // Leaving the first slot moves the second occupant, and its sprite index, down into it. This
    // keeps slot 0 filled whenever slot 1 is.
    if (from->creatures[0] == oldId) {
        from->creatures[0] = from->creatures[1];
        if (fromView != nullptr) fromView->m_itemPiles[0] = fromView->m_itemPiles[1];
    }
    from->creatures[1] = 0;
    if (fromView != nullptr) fromView->m_itemPiles[1] = 0;
    // The mover takes the first free slot. If it joins a creature already there, it becomes slot
    // 1.
    const int slot = to->creatures[0] == 0 ? 0 : 1;
    to->creatures[slot] = creature.id;
    if (SCellViewRecord* toView = m_gridWorld.GetRenderCell(x + dx, y + dy))
        toView->m_itemPiles[slot] = creature.displaySlot;

    // Creature coordinates are local to their section. After crossing, a step past the last cell
    // wraps to the far edge: x = kSectionCells-1 plus dx 1 becomes 0, and x = 0 plus dx -1 becomes
    // kSectionCells-1.
    auto wrap = [crosses](int value) {
        if (!crosses) return value;
        if (value >= SMap::kSectionCells) return value - SMap::kSectionCells;
        if (value < 0) return value + SMap::kSectionCells;
        return value;
    };
    creature.x = uint8_t(wrap(creature.x + dx));
    creature.y = uint8_t(wrap(creature.y + dy));
    return true;
}

// Returns true when the cell counts as full, or when the cell is missing. Otherwise it fills in
// the slot the given creature would take and whether that slot is shared.
bool SMonsterTurns::cellOccupancy(int x, int y, SOccupancy& occupancy, const SCreature* creature) const {
    occupancy = {};
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    if (cell == nullptr) return true;
    int others = 0;
    for (int slot = 0; slot < 2; ++slot) {
        const SCreature* standing = m_gridWorld.CreatureInSlot(x, y, slot);
        if (standing == nullptr || standing == creature) continue;
        const SActingMonster* record = find(*standing);
        // A walker heading for another cell is treated as already gone, so it does not take up
        // room here.
        const bool leaves = record != nullptr && SActingMonster::Walks(record->action) &&
                            (record->targetX != x || record->targetY != y);
        if (!leaves) ++others;
    }
    // Walkers on their way into this cell count against it, so two creatures cannot both aim at
    // the last free slot.
    for (const auto& record : Acting()) {
        if (record->creature == creature || !SActingMonster::Walks(record->action)) continue;
        if (record->targetX != x || record->targetY != y) continue;
        if (record->currentX == x && record->currentY == y) continue;  // counted in its place
        ++others;
    }
    // Two other claimants fill the cell.
    if (others >= 2) return true;
    // With no others the creature takes slot 0 alone. With one other it takes slot 1 and shares
    // the cell.
    occupancy.slot = uint8_t(others);
    occupancy.shared = others == 1;
    return false;
}

bool SMonsterTurns::canCreatureEnter(const SCreature& creature, int side, int x, int y) const {
    using namespace grid_rules;
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    const SMap* map = m_gridWorld.GetZoneMap(x, y);
    if (cell == nullptr || map == nullptr || cell->creatures[1] != 0) return false;

    // A stream three cells wide across the way holds a walker back.
    uint16_t ground = 0;
    if (m_gridWorld.IsAnimatedGround(x, y, false, ground)) {
        // The check runs across the direction of travel. For a vertical step (side 0 or 2) it
        // looks at x-1, x, x+1 on the same row. For a horizontal step it looks at y-1, y, y+1 in
        // the same column.
        const int acrossX = (side & 1) == 0 ? 1 : 0, acrossY = 1 - acrossX;
        int across = 0;
        for (int k = -1; k <= 1; ++k) {
            uint16_t any = 0;
            if (m_gridWorld.IsAnimatedGround(x + k * acrossX, y + k * acrossY, true, any)) ++across;
        }
        // Open texture decor lets a walker through both the stream and a wall.
        if (across == 3 && !m_gridWorld.IsOpenTextureDecor(x, y)) return false;
    }
    if (m_gridWorld.IsWallAt(x, y) && !m_gridWorld.IsOpenTextureDecor(x, y)) return false;
    if (cell->centreType != nullptr) {
        const SPlacedObject* object = map->FindObject(cell->centreId);
        // A blocking centre type holds the creature back unless its placed object exists and is
        // hidden.
        if ((object == nullptr || (object->flags & SPlacedObject::kVisible) != 0) &&
            cell->centreType->IsBlocking(object))
            return false;
    }
    // Creatures kept to the first layer must also find the shadow cell clear. That means the
    // shadow cell has no centre type, or its centre object is found and hidden.
    if (!monster_traits::KeepsToFirstLayer(creature.monster)) return true;
    const SMapCellShadow* shadow = m_gridWorld.GetShadowCell(x, y);
    if (shadow == nullptr || shadow->centreType == nullptr) return true;
    const SPlacedObject* object = map->FindObject(shadow->centreId);
    return object != nullptr && (object->flags & SPlacedObject::kVisible) == 0;
}

// Gives the position inside a cell where a creature's sprite stands. The position depends on which
// side of the player the cell lies on and how the cell is shared.
monster_steps::SSubCell SMonsterTurns::slotOffset(int x, int y, bool large, bool shared, bool second) const {
    const bool still = !m_place.IsMoving();
    // On the player's own standing cell the creature stands in the middle.
    if (still && x == m_place.X() && y == m_place.Y()) return {kCellMidPosition, kCellMidPosition};
    int side = 0;
    // In the player's column, cells above get side 0 and cells below get side 2. In the player's
    // row, cells to the left get 1 and cells to the right get 3. Every other case uses the
    // heading, rounded to the nearest quarter: heading 100 gives (145 % 360) / 90 = 1, and heading
    // 350 gives (395 % 360) / 90 = 0.
    if (still && x == m_place.X())
        side = y < m_place.Y() ? 0 : 2;
    else if (still && y == m_place.Y())
        side = x < m_place.X() ? 1 : 3;
    else
        side = int(((m_place.Heading() + 45) % 360) / 90);
    using monster_steps::SSlotPlace;
    // A creature alone takes the Alone place. Slot 0 of a shared cell takes a First place and slot
    // 1 takes a Second place, each sized by whether the creature is large.
    SSlotPlace place = SSlotPlace::Alone;
    if (second)
        place = large ? SSlotPlace::SecondLarge : SSlotPlace::SecondSmall;
    else if (shared)
        place = large ? SSlotPlace::FirstLarge : SSlotPlace::FirstSmall;
    return monster_steps::SlotOffset(place, side);
}

void SMonsterTurns::PlaceCreaturesInReach() {
    if (m_gridWorld.Grid() == nullptr) return;
    const auto [left, top, right, bottom] = SGridWorld::SquareAround(m_place.X(), m_place.Y(), SGridWorld::kLiveReach);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            // Both occupants of a cell need to know whether it is shared. The second slot being
            // filled tells them.
            const bool shared = m_gridWorld.CreatureInSlot(x, y, 1) != nullptr;
            for (int slot = 0; slot < 2; ++slot) {
                SCreature* creature = m_gridWorld.CreatureInSlot(x, y, slot);
                // Slot 0 is filled whenever slot 1 is, so an empty slot 0 ends the cell.
                if (creature == nullptr) break;
                if (creature->displayTimer > kKeepSpriteTime && creature->id != 0) continue;
                // A creature on its way between cells keeps the place its walk has reached. Put back
                // in its slot at the cell's edge, it crossed into the next cell at each frame while
                // its walk ran on: a wounded monster backing off raced out of sight and back.
                if (const SActingMonster* record = find(*creature);
                    record != nullptr && (record->stepX != 0 || record->stepY != 0))
                    continue;
                SItemPileRecord* sprite = m_gridWorld.Grid()->CreatureSprite(*creature);
                SMap* map = m_gridWorld.GetZoneMap(x, y);
                if (sprite == nullptr || map == nullptr || creature->monster == nullptr) continue;
                // A person is moved to a slot place only when its monster's traits say it takes
                // one. Other persons keep their sprite position.
                if (!creature->IsPerson() || monster_traits::PersonTakesPlace(creature->monster)) {
                    const monster_steps::SSubCell place =
                        slotOffset(x, y, monster_traits::IsLarge(creature->monster), shared, slot == 1);
                    sprite->m_x = uint16_t(place.x);
                    sprite->m_y = uint16_t(place.y);
                }
                // Without a monster context (no grid, game or random source) the sprite keeps its
                // place but gets no new picture.
                if (std::optional<SMonsterContext> rules = Context(*map))
                    creature->monster->SelectSprite(*rules, *creature, *sprite);
            }
        }
    }
}
