/*
 * Holds the records of the persons in view. Each record keeps a map and a creature id rather than
 * the creature itself, so every lookup goes back through that map. A scan clears the seen flags
 * and the one within reach. Records left unseen, or whose creature has gone, are erased.
 */
#include "screens/play/persons_in_view.h"

#include <utility>

#include "data/maps/creature.h"
#include "data/maps/map.h"

SPersonsInView::SPersonsInView(SPlayRoomsScreen& screen, SPlayMonsterScreen& rules, const SPlayerPlace& place,
                               SGridWorld& gridWorld, SMonsterTurns& monsters)
    : m_screen(screen), m_rules(rules), m_place(place), m_gridWorld(gridWorld), m_monsters(monsters) {}

SCreature* SPersonsInView::CreatureOf(const SPerson& person) {
    SCreature* creature = person.map != nullptr ? person.map->FindCreature(person.id) : nullptr;
    return creature != nullptr && creature->IsPerson() ? creature : nullptr;
}

SPerson* SPersonsInView::Find(const SCreature& creature) const {
    // The id alone may match a creature on another map, so a record counts only when its own map
    // yields this very creature.
    for (const auto& person : m_persons)
        if (person->id == creature.id && CreatureOf(*person) == &creature) return person.get();
    return nullptr;
}

SPerson& SPersonsInView::add(std::unique_ptr<SPerson> person) {
    m_persons.push_back(std::move(person));
    return *m_persons.back();
}

void SPersonsInView::beginScan() {
    for (auto& person : m_persons) person->seen = false;
    m_nearby = {};
}

void SPersonsInView::dropUnseen() {
    std::erase_if(m_persons, [](const std::unique_ptr<SPerson>& person) { return !person->seen; });
}

void SPersonsInView::dropGone() {
    std::erase_if(m_persons, [](const std::unique_ptr<SPerson>& person) { return CreatureOf(*person) == nullptr; });
}

void SPersonsInView::Forget() {
    m_persons.clear();
    m_nearby = {};
}
