/*
 * Fills the plural-name table once and answers a name only for numbers 0 through kUndead.
 */
#include "data/monsters/creature_classes.h"

void SCreatureClasses::Init() { m_pluralNames = {"", "humanoids", "creatures", "undeads"}; }

const char* SCreatureClasses::PluralName(int creatureClass) const {
    return creatureClass >= 0 && creatureClass <= kUndead ? m_pluralNames[creatureClass] : nullptr;
}
