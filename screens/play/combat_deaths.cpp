// A creature's death as the player sees it. The kill takes the creature from its cell and its map
// at once, as the rules want; its picture record stays behind for a moment in the dying pose, then
// sinks to the floor, so that a kill looks like a fall rather than a vanishing.
#include <algorithm>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/creature_pose.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "platform/clock.h"
#include "render/view_descriptor.h"
#include "screens/play/combat.h"
#include "screens/play/combat_anim.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_grid.h"

namespace {

// Steps of the combat queue's effect clock: the dying pose stands, then sinks in the last steps.
constexpr int8_t kDeathSteps = 8;
constexpr int8_t kSinkingSteps = 3;

}  // namespace

std::unique_ptr<SCombatAnim> SCombat::dyingPose(SMap& map, SCreature& creature, int x, int y) {
    SItemPileRecord* sprite = m_gridWorld.Grid() != nullptr ? m_gridWorld.Grid()->CreatureSprite(creature) : nullptr;
    std::optional<SMonsterContext> rules = m_monsters.Context(map);
    if (sprite == nullptr || !rules || creature.monster == nullptr || creature.IsPerson()) return nullptr;
    EnterHitPose(creature);
    creature.monster->SelectSprite(*rules, creature, *sprite);
    auto anim = std::make_unique<SCombatAnim>();
    anim->kind = SCombatAnim::kDeath;
    anim->cellX = uint16_t(x);
    anim->cellY = uint16_t(y);
    anim->display = creature.displaySlot;
    anim->spriteSize = sprite->m_height;
    return anim;
}

void SCombat::showDeath(std::unique_ptr<SCombatAnim> death, const SMap& map, const SCreature* creature, uint8_t id) {
    // A kill the creature's script refused leaves it standing in its own cell.
    if (death == nullptr || map.FindCreature(id) == creature) return;
    // The first step at once, before the cell is drawn without the creature; the next on the clock.
    advanceDeath(*death);
    death->lastStep = std::max(platform::TickCount(), 1u);
    m_queue.Push(std::move(death));
}

bool SCombat::advanceDeath(SCombatAnim& anim) {
    SCellViewRecord* view = spriteCell(anim);
    SWorldGrid* grid = m_gridWorld.OwnGrid();
    if (view == nullptr || grid == nullptr) return true;
    SItemPileRecord* sprite = &grid->CreatureDisplay(anim.display);
    m_view.MarkStale();
    uint16_t* shown = std::find(std::begin(view->m_itemPiles), std::end(view->m_itemPiles), anim.display);
    if (anim.frame >= kDeathSteps) {
        if (shown != std::end(view->m_itemPiles)) *shown = 0;
        *sprite = {};
        return true;
    }
    // The cell is drawn again from what it holds (the loot the creature dropped), which no longer
    // names the dead; a place a living creature has taken since is left to it.
    if (shown == std::end(view->m_itemPiles))
        shown = std::find(std::begin(view->m_itemPiles), std::end(view->m_itemPiles), uint16_t(0));
    if (shown != std::end(view->m_itemPiles)) *shown = anim.display;
    const int sunk = anim.frame - (kDeathSteps - kSinkingSteps) + 1;
    if (sunk > 0) {
        sprite->m_markerPercent = 0;
        sprite->m_height = uint16_t(anim.spriteSize - anim.spriteSize * sunk / (kSinkingSteps + 1));
    }
    ++anim.frame;
    return false;
}
