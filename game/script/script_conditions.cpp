// The tests that dialogue conditions and commands make of the conversation's partner and of named
// objects, and the partner's portrait.
#include <cstring>

#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/monster.h"
#include "data/package/module.h"
#include "data/world/global_table.h"
#include "game/script/script_context.h"
#include "game/script/script_play_screen.h"

namespace {

// Answers the yes-or-no questions that scripts ask about creatures and named objects, and picks
// the conversation partner's portrait. Every test reads the context's current creature, type and
// play screen, which one of the set-ups fills in before the run. When any of them, or the name, is
// missing, a test answers false, zero or the unknown face. Creature tests go through
// creaturePasses, which needs the creature's map for its effect lists. Named objects are looked up
// again in the play screen's current world on each call.
constexpr uint8_t kNpcObjectCode = 12;
// The portrait among a base type's pictures: people have ten, the others seven.
constexpr int kPersonPortrait = 9;
constexpr int kCreaturePortrait = 6;

// Aggressive, or provoked while its monster turns hostile when provoked.
bool isAggressive(const SCreature& creature) {
    // Example: a creature with kProvoked but not kAggressive counts as aggressive only if its
    // monster carries kFlagHostileWhenProvoked. Without a monster, it is not aggressive.
    if (creature.state & SCreature::kAggressive) return true;
    if (!(creature.state & SCreature::kProvoked)) return false;
    return creature.monster && (creature.monster->m_flags & SMonster::kFlagHostileWhenProvoked);
}

}  // namespace

bool SScriptContext::creaturePasses(const SMap& map, const SCreature& creature, SCreatureTest test) const {
    const SCreatureEffects& effects = map.Effects();
    // Each case answers one SCreatureTest, and a value outside the enum falls through to false.
    // Poisoned means a non-zero sum of poison effects on the creature's id, so a sum of zero,
    // including no effects at all, is not poisoned.
    switch (test) {
        case SCreatureTest::Aggressive: return isAggressive(creature);
        case SCreatureTest::Paralyzed: return effects.IsParalyzed(creature.id);
        case SCreatureTest::Poisoned: return map.SumEffect(creature.id, kEffectPoison) != 0;
        case SCreatureTest::Cursed: return effects.IsCursed(creature.id);
        case SCreatureTest::Diseased: return effects.HasDisease(creature.id, nullptr);
    }
    return false;
}

bool SScriptContext::CreatureIs(SCreatureTest test) const {
    if (m_creature == nullptr) return false;
    // Aggressiveness is the creature's own; the effects live in its map's lists.
    if (test == SCreatureTest::Aggressive) return isAggressive(*m_creature);
    // The effect tests answer false whenever m_map is null, even for a creature that carries those
    // effects.
    return m_map && creaturePasses(*m_map, *m_creature, test);
}

bool SScriptContext::CreatureIsMonster(const char* name) const {
    return m_creature && m_creature->monster && m_creature->monster->m_name.Text() && name &&
           std::strcmp(m_creature->monster->m_name.Text(), name) == 0;
}

bool SScriptContext::NamedObjectIs(const char* name, SCreatureTest test) const {
    const SModule* world = m_playScreen ? m_playScreen->CurrentWorld() : nullptr;
    // A name that finds an object with no creature belonging to it answers false for every test.
    const SFoundObject found = world && name ? world->FindMapObject(name) : SFoundObject{};
    return found.creature && creaturePasses(*found.map, *found.creature, test);
}

bool SScriptContext::NamedObjectIsDead(const char* name) const {
    const SModule* world = m_playScreen ? m_playScreen->CurrentWorld() : nullptr;
    const SFoundObject found = world && name ? world->FindMapObject(name) : SFoundObject{};
    // A name found with no creature is never dead, whatever its kClosed flag says.
    return found.creature && (found.object->flags & SPlacedObject::kClosed);
}

int32_t SScriptContext::GetNamedObjectState(const char* name) const {
    const SModule* world = m_playScreen ? m_playScreen->CurrentWorld() : nullptr;
    const SFoundObject found = world && name ? world->FindObject(name) : SFoundObject{};
    // The byte is read as signed, so a state byte of 200 comes back as -56 and a byte of 5 as 5.
    return found.object ? int32_t(int8_t(found.object->stateByte)) : 0;
}

bool SScriptContext::IsCurrentMap(const char* name) const {
    const SMap* map = m_playScreen ? m_playScreen->CurrentMap() : nullptr;
    // The map name comparison is exact and case-sensitive, while the world check goes through the
    // identifier's own Equals.
    return map && name && std::strcmp(map->Name(), name) == 0;
}

bool SScriptContext::IsCurrentWorld(const char* name) const {
    const SModule* world = m_playScreen ? m_playScreen->CurrentWorld() : nullptr;
    return world && name && world->Identifier().Equals(name);
}

std::optional<uint32_t> SScriptContext::timeInGlobal(const char* name) const {
    const SGlobalVar* global = m_world.globals && name ? m_world.globals->Find(name) : nullptr;
    if (global == nullptr) return std::nullopt;
    // Read back unsigned, as the clock's minutes were when a script stored them.
    return uint32_t(global->m_value.Number());
}

int32_t SScriptContext::GetHourDiffOfGlobal(const char* name) const {
    const std::optional<uint32_t> then = timeInGlobal(name);
    return then && m_playScreen ? int32_t(m_playScreen->HoursSince(*then)) : 0;
}

int32_t SScriptContext::GetDayDiffOfGlobal(const char* name) const {
    const std::optional<uint32_t> then = timeInGlobal(name);
    return then && m_playScreen ? int32_t(m_playScreen->DaysSince(*then)) : 0;
}

const char* SScriptContext::GetPartnerFace() const {
    if (m_type) {
        // Only character objects have a portrait, using type code 12 as in the context's set-up.
        // Such an object uses picture 1 when its type has at least two pictures, and null
        // otherwise; every other object type shows kUnknownFace.
        if (m_type->m_typeCode != kNpcObjectCode) return kUnknownFace;
        return m_type->PictureNameCount() >= 2 ? m_type->PictureName(1) : nullptr;
    }
    // A base type with fewer pictures than its kind calls for has no portrait of its own.
    const SMonsterBaseType* base = m_creature && m_creature->monster ? m_creature->monster->m_baseType : nullptr;
    // A creature without a monster or base type gets kUnknownFace, and so does a base type lacking
    // the portrait picture.
    if (base == nullptr) return kUnknownFace;
    const char* portrait =
        base->m_pictureNames.At(base->m_kind == SMonsterBaseType::kKindPeople ? kPersonPortrait : kCreaturePortrait);
    return portrait ? portrait : kUnknownFace;
}
