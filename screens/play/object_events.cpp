// What the things in a cell hear of the player: stepping off and on, a use, an arrival. A creature
// of the cell hears first when asked; otherwise the centre object, or where the centre is a wall
// the object mounted on the side the player faces. A placed object's own script answers in place
// of its type's reaction.
#include "screens/play/object_events.h"

#include <utility>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "screens/play/cell_views.h"
#include "screens/play/grid_cell_rules.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_place.h"

using namespace grid_rules;

SObjectEvents::SObjectEvents(SPlayRoomsScreen& screen, const SPlayerPlace& place, SGridWorld& gridWorld,
                             SCellViews& cellViews, SMonsterTurns& monsters)
    : m_screen(screen), m_place(place), m_gridWorld(gridWorld), m_cellViews(cellViews), m_monsters(monsters) {}

uint32_t SObjectEvents::SendObjectEvent(uint32_t event, uint32_t where, int x, int y, int side, bool* found) {
    if (found != nullptr) *found = false;
    SMapCell* cell = m_gridWorld.GetCell(x, y);
    SMap* map = m_gridWorld.GetZoneMap(x, y);
    if (cell == nullptr || map == nullptr) return 0;

    SCreature* creature = nullptr;
    if ((where & kWhereSecondCreature) != 0 && cell->creatures[1] != 0)
        creature = m_gridWorld.FindCreatureAt(x, y, cell->creatures[1]);
    else if ((where & kWhereFirstCreature) != 0 && cell->creatures[0] != 0)
        creature = m_gridWorld.FindCreatureAt(x, y, cell->creatures[0]);
    SPlacedObject* owner = creature != nullptr && creature->ownerId != 0 ? map->FindObject(creature->ownerId) : nullptr;
    if (creature != nullptr && creature->monster != nullptr && IsShown(owner)) {
        if (found != nullptr) {
            *found = true;
            return 0;
        }
        return tellCreature(event, *map, *creature, owner);
    }

    if (cell->centreType == nullptr) return 0;
    SPlacedObject* centre = m_gridWorld.FindObjectAt(x, y, cell->centreId);
    if (!IsShown(centre)) return 0;
    SMapObjectType* type = cell->centreType;
    SPlacedObject* object = centre;
    SGridPlace place{x, y};
    const SMapCellSide* mounted = side >= 0 && side < 4 ? &cell->sides[side] : nullptr;
    if (HasCode(type, kWallCode) && mounted != nullptr && mounted->wallType != nullptr &&
        IsShown(m_gridWorld.FindObjectAt(x, y, mounted->objectId))) {
        if ((where & kWhereSide) == 0) return 0;
        type = mounted->wallType;
        object = m_gridWorld.FindObjectAt(x, y, mounted->objectId);
        place.side = side;
    } else if ((where & kWhereCentre) == 0) {
        return 0;
    }
    if (found != nullptr) {
        *found = true;
        return 0;
    }
    return tellObject(event, *map, *cell, *type, object, place);
}

uint32_t SObjectEvents::tellCreature(uint32_t event, SMap& map, SCreature& creature, SPlacedObject* owner) {
    SScriptContext* context = m_screen.Game().Services().scriptContext.get();
    if (context == nullptr) return 0;
    context->SetupForCreature(event, owner, &map, &creature, SScriptOutputMode::PlayScreen);
    m_pendingScreen = 0;
    uint32_t next = 0;
    if (owner == nullptr || owner->scriptName.IsEmpty()) {
        bool changed = false;
        if (std::optional<SMonsterContext> rules = m_monsters.Context(map))
            next = uint32_t(creature.monster->OnEvent(event, *rules, creature, changed));
        if (changed) context->QueueCellEvent(&map, context->Place());
    }
    finishObjectEvent(*context);
    // A conversation or a container that the reaction opened takes over.
    return next != 0 ? next : std::exchange(m_pendingScreen, 0);
}

uint32_t SObjectEvents::tellObject(uint32_t event, SMap& map, SMapCell& cell, SMapObjectType& type,
                                   SPlacedObject* object, const SGridPlace& place) {
    SScriptContext* context = m_screen.Game().Services().scriptContext.get();
    if (context == nullptr) return 0;
    context->SetupForObjectNpc(event, object, &map, &cell, &type, place, SScriptOutputMode::PlayScreen);
    m_pendingScreen = 0;
    uint32_t next = 0;
    if (object == nullptr || object->scriptName.IsEmpty()) {
        bool changed = false;
        next = uint32_t(type.OnEvent(event, &map, object, &cell, place.x, place.y, changed));
        if (changed) context->QueueCellEvent(&map, place);
    }
    finishObjectEvent(*context);
    // A conversation or a container that the reaction opened takes over.
    return next != 0 ? next : std::exchange(m_pendingScreen, 0);
}

// The object's script runs, when it has one, and the cells that changed are built again; the
// view shows the outcome at once while the play screen is the one shown.
void SObjectEvents::finishObjectEvent(SScriptContext& context) {
    context.RunObjectScript();
    m_screen.RedrawView();
    if (!m_screen.IsCurrent()) return;
    m_cellViews.ApplyPendingCellChanges();
    m_screen.Draw();
}

void SObjectEvents::SendStepOffEvent() {
    if (m_place.PreviousX() < 0 || m_place.PreviousY() < 0) return;
    SendObjectEvent(kEventStepOff, kWhereCentre, m_place.PreviousX(), m_place.PreviousY(), -1);
}

void SObjectEvents::SendStepOnEvent() { SendObjectEvent(kEventStepOn, kWhereCentre, m_place.X(), m_place.Y(), -1); }

void SObjectEvents::SendArrivedEvent() { SendObjectEvent(kEventArrive, kWhereCentre, m_place.X(), m_place.Y(), -1); }
