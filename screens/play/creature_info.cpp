/*
 * Builds the text a creature-information spell shows into `out`, adding lines as `knowledge`
 * passes each threshold below. `out` is emptied first, so a creature without a monster yields
 * empty text. A person gets only its name and perception. A monster gets its name, level and hit
 * points, then experience, then attributes worked out by SCreatureStats from the map's effects and
 * the disease table, then the map's effect lines for the creature's id.
 */
#include "screens/play/creature_info.h"

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/monsters/creature_stats.h"
#include "data/monsters/monster.h"
#include "engine/base/string.h"

namespace {

// Knowledge beyond each of these shows one more line.
constexpr uint32_t kFullHp = 20;
// Every threshold is tested with a strict `>`, so knowledge 30 still hides experience and 31 shows
// it; only kFullHp is tested with `<`, so knowledge 20 already shows the maximum.
constexpr uint32_t kExperience = 30;
constexpr uint32_t kAttributes = 40;
constexpr uint32_t kEffects = 50;
constexpr uint32_t kPerception = 20;

// Reads one entry of the monster's stat array, indexed by the enum value.
unsigned stat(const SMonster& monster, SMonsterStat which) { return monster.m_stats[size_t(which)]; }

}  // namespace

void FormatCreatureInfo(const SMap& map, const SCreature& creature, uint32_t knowledge,
                        const SCreatureInfoTables& tables, SString& out) {
    out.Assign("");
    if (creature.monster == nullptr) return;
    const SMonster& monster = *creature.monster;
    // A display name whose text is null prints as an empty name rather than passing null to the
    // format.
    const char* name = monster.m_displayName.Text() ? monster.m_displayName.Text() : "";
    if (creature.IsPerson()) {
        out.Format("%s\r", name);
        if (knowledge > kPerception) out.AppendFormat("Perception: %u", unsigned(monster.m_perception));
        return;
    }
    // Negative hit points are shown as 0, so a creature at -3 reads "Hp: 0" instead of a wrapped
    // unsigned number.
    const unsigned hp = unsigned(creature.hp > 0 ? creature.hp : 0);
    out.Format("%s\rLevel: %u\r", name, unsigned(monster.m_level));
    // Below 20 only the current hit points show, for example "Hp: 7"; from 20 on the maximum joins
    // them, for example "Hp: 7/12".
    if (knowledge < kFullHp)
        out.AppendFormat("Hp: %u\r", hp);
    else
        out.AppendFormat("Hp: %u/%u\r", hp, stat(monster, kStatMaxHitPoints));
    if (knowledge > kExperience) out.AppendFormat("Xp: %u\r", stat(monster, kStatExperience));
    if (knowledge > kAttributes) {
        // The stats are built only once the attribute line is due; attributes 1 to 4 are printed
        // as Str, Dex, End and Int, in that order.
        const SCreatureStats stats(monster, creature, map.Effects(), tables.diseases);
        out.AppendFormat("Str:%d, Dex:%d, End:%d, Int:%d\r", stats.Attribute(1), stats.Attribute(2), stats.Attribute(3),
                         stats.Attribute(4));
    }
    if (knowledge > kEffects) {
        SString effects;
        // The effect lines are formatted by the map's effect list for this creature's id, naming
        // skills and attributes through the given tables.
        map.Effects().Format(creature.id, effects, tables.skills, tables.attributes);
        out.Append("Active effects:");
        out.Append(effects.Text());
    }
}

// Prefers a non-empty display name, then falls back to the plain name, and returns an empty string
// when that text is null.
const char* ShownMonsterName(const SMonster& monster) {
    if (!monster.m_displayName.IsEmpty()) return monster.m_displayName.Text();
    return monster.m_name.Text() ? monster.m_name.Text() : "";
}
