// Starting a step: whether the player may move to the side at all, what stands in the way, a use
// of what the player walks into, and the walk or the bump that follows; the step back, and the
// turns, to a heading quarter or a key's quarter turn, tick by tick.
#include "screens/play/player_moves.h"

#include "data/maps/creature.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_base_type.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/play_tables.h"
#include "screens/play/state_game.h"
#include "screens/play/world_time.h"

using namespace grid_rules;

namespace {

constexpr int32_t kQuarterTurn = 90;
// Degrees a turn moves each movement tick.
constexpr int32_t kTurnStep = 15;
constexpr int32_t kFastTurnStep = 18;
// A trap's top four state bits hold the player while it is sprung.
constexpr uint16_t kTrapHolds = 0xF000;
constexpr uint8_t kTrapCode = 42;
constexpr uint8_t kHoleCode = 15;
// A texture decoration with this flag is a passage the player walks through while it shows.
constexpr uint16_t kPassage = 0x8000;

}  // namespace

SPlayerMoves::SPlayerMoves(SStateGame& screen, SPlayerPlace& place, SGridWorld& gridWorld, SCellViews& cellViews,
                           SViewAndPanels& view, SMonsterTurns& monsters, SPersonsInView& persons, SWorldSounds& sounds,
                           SObjectEvents& objectEvents, SWorldTime& time, STravel& travel)
    : m_screen(screen),
      m_place(place),
      m_gridWorld(gridWorld),
      m_cellViews(cellViews),
      m_view(view),
      m_monsters(monsters),
      m_persons(persons),
      m_sounds(sounds),
      m_objectEvents(objectEvents),
      m_time(time),
      m_travel(travel) {}

uint32_t SPlayerMoves::MoveTo(int side) {
    if (isHeldByTrap() || side < 0 || side > 3) return 0;
    const int32_t dx = play_tables::kSideDx[side], dy = play_tables::kSideDy[side];
    const int tx = m_place.X() + dx, ty = m_place.Y() + dy;
    const SMapCell* target = m_gridWorld.GetCell(tx, ty);
    if (target == nullptr) return 0;

    bool use = false;
    const bool blocked = isStepBlocked(side, tx, ty, use);
    if (use) {
        const uint32_t next = m_screen.Actions().Interact(side, 0);
        if (!HasCode(target->centreType, kHoleCode)) return next;
    }

    const bool fast = m_screen.FastSteps();
    m_place.SetMoving(true);
    if (blocked) {
        m_place.Step().StartBump(dx, dy, fast);
    } else {
        m_view.StartJolt();
        m_place.SetPrevious(m_place.X(), m_place.Y());
        m_place.Step().StartWalk(dx, dy, fast);
        if (!m_screen.OnSurface()) {
            m_monsters.StartTurn(true, tx, ty);
            if (!m_place.IsMoving()) {
                m_place.Step().Stop();
                return 0;
            }
        }
    }
    m_place.SetStepSide(uint32_t(side));
    m_persons.UpdateInView();
    // A step is a minute of the day as it runs: the rain drifts on, it does not start anew. A bump
    // goes nowhere and takes no time, or a player held up by a tree would watch the hours go by.
    if (!blocked) m_time.TickMinute();
    return 0;
}

bool SPlayerMoves::isHeldByTrap() const {
    const SMapCell* cell = m_gridWorld.GetCell(m_place.X(), m_place.Y());
    if (cell == nullptr || !HasCode(cell->centreType, kTrapCode)) return false;
    const SPlacedObject* trap = m_gridWorld.FindObjectAt(m_place.X(), m_place.Y(), cell->centreId);
    return trap != nullptr && (trap->state & kTrapHolds) != 0;
}

// Sets `use` when the step is a use of what stands in the target cell instead.
bool SPlayerMoves::isStepBlocked(int side, int tx, int ty, bool& use) {
    SPlayer& player = m_screen.Game().Player();
    if (player.IsParalyzed()) return true;
    if (int64_t(player.SumItemWeights()) > int64_t(player.GetMaxCarryWeight()) * 3 / 2) {
        m_screen.PlayEvents().QueueMessage("You carry way too much - you can't move.", 0, nullptr);
        return true;
    }
    // A cell that no map fills is the edge of the world.
    SMap* map = m_gridWorld.GetZoneMap(tx, ty);
    if (map == nullptr) return true;
    const SMapCell& target = *m_gridWorld.GetCell(tx, ty);
    if (crowdBlocks(*map, tx, ty)) return true;
    const bool passage = isOpenPassage(tx, ty);
    if (!passage && (walksOntoFlowingGround(side, tx, ty) || m_gridWorld.IsWallAt(tx, ty))) return true;
    if (target.centreType == nullptr) return false;

    const SPlacedObject* object = m_gridWorld.FindObjectAt(tx, ty, target.centreId);
    const bool hidden = object != nullptr && (object->flags & SPlacedObject::kVisible) == 0;
    const bool blocked = !hidden && target.centreType->IsBlocking(object);
    if ((target.centreType->m_flags & SMapObjectType::kLeadsSomewhere) != 0 && object != nullptr &&
        !object->useText.IsEmpty())
        use = true;
    const SMapCellSide& facing = target.sides[(side + 2) % 4];
    if (HasCode(target.centreType, kWallCode) && facing.wallType != nullptr &&
        (facing.wallType->m_flags & SMapObjectType::kLeadsSomewhere) != 0 &&
        m_gridWorld.FindObjectAt(tx, ty, facing.objectId) != nullptr)
        use = true;
    return blocked;
}

// Any creature but a person blocks; persons step aside.
bool SPlayerMoves::crowdBlocks(SMap& map, int x, int y) {
    const SMapCell& cell = *m_gridWorld.GetCell(x, y);
    SCreature* creatures[2] = {};
    for (int slot = 0; slot < 2; ++slot)
        if (cell.creatures[slot] != 0) creatures[slot] = m_gridWorld.FindCreatureAt(x, y, cell.creatures[slot]);
    for (const SCreature* creature : creatures)
        if (creature != nullptr &&
            (creature->monster == nullptr || creature->monster->m_kind != SMonsterBaseType::kKindPeople))
            return true;
    // One who keeps her place (a quest-giver waiting where the world says she stands) turns to the
    // player instead: stepping aside, she walked off from every newcomer who came to talk to her.
    for (SCreature* person : creatures) {
        if (person != nullptr && person->monster->m_baseType != nullptr && person->monster->m_baseType->StandsStill()) {
            m_persons.TurnToPlayer(*person);
            return true;
        }
    }
    for (SCreature* person : creatures)
        if (person != nullptr) m_persons.MoveAside(map, *person);
    return false;
}

bool SPlayerMoves::isOpenPassage(int x, int y) const {
    const SMapCell* cell = m_gridWorld.GetCell(x, y);
    if (cell == nullptr || !HasCode(cell->centreType, kTextureDecorCode) || (cell->centreType->m_flags & kPassage) == 0)
        return false;
    return IsShown(m_gridWorld.FindObjectAt(x, y, cell->centreId));
}

// Flowing ground (animated ground, type code 3) carries the player along: from a cell of it the
// player cannot walk against a stream as wide as three cells, except back to the cell just left.
bool SPlayerMoves::walksOntoFlowingGround(int side, int tx, int ty) const {
    uint16_t ground = 0;
    if (!m_gridWorld.IsAnimatedGround(m_place.X(), m_place.Y(), false, ground)) return false;
    if (tx == m_place.PreviousX() && ty == m_place.PreviousY()) return false;
    // Across the direction of travel: the target and its two neighbours.
    if (m_gridWorld.CountGroundAcross(tx, ty, side, ground) < 3) return false;
    uint16_t own = 0;
    return m_gridWorld.IsAnimatedGround(tx, ty, false, own);
}

void SPlayerMoves::StepBack() { MoveTo(int((m_place.StepSide() + 2) % 4)); }

void SPlayerMoves::StartTurnToSide(uint32_t quarter) {
    // Scripts may count past a full turn; the heading is always within one.
    const int32_t target = int32_t(quarter % 4) * kQuarterTurn;
    StartTurn(target, (int32_t(m_place.Heading()) + kQuarterTurn) % 360 == target ? 1 : -1);
}

void SPlayerMoves::StartTurn(int32_t targetHeading, int32_t sign) {
    m_place.StartTurn(targetHeading, sign * (m_screen.FastSteps() ? kFastTurnStep : kTurnStep));
}

void SPlayerMoves::AdvanceTurn() {
    if (!m_place.IsTurning()) return;
    m_view.RedrawCompass();
    m_place.AdvanceTurn();
}
