// Where a command call goes: the world's commands whatever the target, the others to the target's
// handler.
#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/package/module.h"
#include "data/persons/npc_type.h"
#include "data/player/player.h"
#include "data/scripts/script_command_ids.h"
#include "engine/base/c_string.h"
#include "game/script/script_command_table.h"
#include "game/script/script_context.h"
#include "game/script/script_play_screen.h"
#include "script/script_errors.h"

namespace {

// The class of walls, which show a script's change on every side.
constexpr uint8_t kDispatchWallCode = 5;
// Walls queue one event for the cell's own place and then one for each side 0 to 3, so setting a
// wall visible queues five events in all.
constexpr int kDispatchSides = 4;

// A placed object found on its map: the creature that belongs to it, when there is one, makes it
// the creature's.
SScriptTarget objectTarget(SPlacedObject* object, SMap* map, SCreature* creature) {
    const auto kind = creature ? SScriptTarget::Kind::CreatureObject : SScriptTarget::Kind::MapObject;
    return {kind, object, creature, map, {}};
}

}  // namespace

// Unknown ids return kScriptOk and leave result unset. World commands run before any lookup, so
// their target name is ignored and may be null. Any other command on a name that resolves to
// nothing gives kScriptNotAnObject.
int SScriptContext::CallCommand(const char* target, uint8_t id, const SScriptValue& arg1, const SScriptValue& arg2,
                                const SScriptValue& arg3, std::optional<SScriptValue>& result) {
    const SScriptCommandDef* command = FindScriptCommand(id);
    if (command == nullptr) return kScriptOk;
    // kinds is a bit set, and the global bit alone decides that the target is never looked up.
    if (command->kinds & kCommandGlobal) return RunGlobalCommand(id, arg1, arg2, arg3, result);
    const std::optional<SScriptTarget> found = ResolveTarget(target);
    if (!found) return kScriptNotAnObject;
    switch (found->kind) {
        case SScriptTarget::Kind::MapObject: return RunObjectCommand(*found, id, arg1, arg2, arg3, result);
        // Creature commands take only arg1; arg2 and arg3 are not passed on.
        case SScriptTarget::Kind::CreatureObject: return RunCreatureCommand(*found, id, arg1, result);
        case SScriptTarget::Kind::Player: {
            SPlayerWorld* world = m_playScreen ? m_playScreen->PlayerWorld() : nullptr;
            // Without the player or the play screen's player world, the command does nothing,
            // still returns kScriptOk and sets no result.
            if (m_world.player == nullptr || world == nullptr) return kScriptOk;
            // An item a conversation's answer takes from the player is handed to the person asked.
            if (id == kRemoveItem && m_npc && m_outputMode == SScriptOutputMode::Conversation) {
                // This hand-over skips ExecuteScriptCommand, so result stays unset. Outside a
                // conversation, or with no person, kRemoveItem goes to the player like any other
                // command.
                m_world.player->HandItemsTo(arg1.Text(), arg2.Number(), m_npc->DisplayName());
                return kScriptOk;
            }
            return int(m_world.player->ExecuteScriptCommand(*world, id, arg1, arg2, arg3, result));
        }
    }
    // Reached only for a kind outside the three handled above.
    return kScriptOk;
}

// Names are compared ignoring case: "(this)" is the context's own source, "player" is the player,
// and any other name is searched in the current world. Gives nothing for a null name, for "(this)"
// with neither creature nor source, or when no object of that name is found.
std::optional<SScriptTarget> SScriptContext::ResolveTarget(const char* name) const {
    if (name == nullptr) return std::nullopt;
    if (StrICmp(name, "(this)") == 0) {
        // The context's own map: the current map may be another surface section than the source's.
        if (m_creature) return SScriptTarget{SScriptTarget::Kind::CreatureObject, m_source, m_creature, m_map, m_place};
        if (m_source == nullptr) return std::nullopt;
        // The creature is looked up on the context's map, so a source that a creature belongs to
        // still resolves as a creature object.
        SScriptTarget self = objectTarget(m_source, m_map, m_map ? m_map->FindCreatureOfObject(*m_source) : nullptr);
        // The context's stored place is used instead of asking the grid.
        self.place = m_place;
        return self;
    }
    if (StrICmp(name, "player") == 0) return SScriptTarget{SScriptTarget::Kind::Player, nullptr, nullptr, nullptr, {}};
    const SModule* world = m_playScreen ? m_playScreen->CurrentWorld() : nullptr;
    // A non-null world implies m_playScreen is set, which the LocateObject call below relies on.
    const SFoundObject found = world ? world->FindMapObject(name) : SFoundObject{};
    if (found.object == nullptr) return std::nullopt;
    SScriptTarget target = objectTarget(found.object, found.map, found.creature);
    if (target.kind == SScriptTarget::Kind::MapObject) {
        // LocateObject's result is not checked: when no grid cell refers to the object, place
        // keeps the empty value objectTarget gave it.
        m_playScreen->LocateObject(*found.map, *found.object, target.place);
    } else if (const std::optional<SGridPlace> place = gridPlaceOf(*found.map, *found.creature)) {
        // A creature with no grid place keeps the empty place too.
        target.place = *place;
    }
    return target;
}

// The handler gets the target's grid x and y and reports through changed whether it altered the
// cell. Only then is a rebuild queued for the cell, and the handler's code is returned either way.
int SScriptContext::RunObjectCommand(const SScriptTarget& target, uint32_t id, const SScriptValue& arg1,
                                     const SScriptValue& arg2, const SScriptValue& arg3,
                                     std::optional<SScriptValue>& result) {
    SMapObjectType& handler = handlerOf(target);
    const SGridPlace& place = target.place;
    bool changed = false;
    const int code =
        handler.ExecuteCommand(target.map, target.object, place.x, place.y, int(id), arg1, arg2, arg3, result, changed);
    if (changed) {
        QueueCellEvent(target.map, place);
        // A wall shows on all four sides of its cell.
        if (handler.m_typeCode == kDispatchWallCode && (id == kSetVisible || id == kSetHidden))
            for (int side = 0; side < kDispatchSides; ++side)
                QueueCellEvent(target.map, {place.x, place.y, side, place.layer});
    }
    return code;
}

// Without a map or a monster context, the command is skipped with kScriptOk and no result.
int SScriptContext::RunCreatureCommand(const SScriptTarget& target, uint32_t id, const SScriptValue& arg1,
                                       std::optional<SScriptValue>& result) {
    if (target.map == nullptr) return kScriptOk;
    std::optional<SMonsterContext> context = monsterContext(*target.map);
    if (!context) return kScriptOk;
    bool changed = false;
    const int code = monsterOf(*target.creature)
                         .ExecuteCommand(*context, target.object, target.creature, int(id), arg1, result, changed);
    // The event uses target.place, which stays empty when the creature had no grid place.
    if (changed) QueueCellEvent(target.map, target.place);
    return code;
}
