#pragma once
// SPersonsInView: the townspeople within sight of the player, as the play screen walks them about,
// the one within reach of a use, and the person the open steal question is about. The screen scans
// the grid for them and moves them; this keeps their records and finds their creatures again on
// their maps, where they may have gone from since.
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/play/person.h"

class SMap;
struct SCreature;

class SPersonsInView {
public:
    // The person the steal question asks about, while it is open: its creature's number on the map,
    // and the chance the question gave.
    struct SStealTarget {
        SMap* map = nullptr;
        uint8_t id = 0;
        int chance = 0;
    };

    const std::vector<std::unique_ptr<SPerson>>& All() const { return m_persons; }
    // The record's creature, looked up on its map; null once it has left it or is no person.
    static SCreature* CreatureOf(const SPerson& person);
    // The record of the person; null for a creature that is none in view.
    SPerson* Find(const SCreature& creature) const;
    SPerson& Add(std::unique_ptr<SPerson> person);

    // A scan of the grid starts with no person seen and none within reach; those it does not see
    // again are dropped at its end.
    void BeginScan();
    void DropUnseen();
    // Those whose creature left its map (killed, taken by a script).
    void DropGone();
    // Every person and the one within reach forgotten.
    void Forget();

    const SNearbyPerson& Nearby() const { return m_nearby; }
    void SetNearby(const SNearbyPerson& nearby) { m_nearby = nearby; }

    const SStealTarget& StealTarget() const { return m_stealTarget; }
    void SetStealTarget(const SStealTarget& target) { m_stealTarget = target; }
    // Its creature, looked up; null when there is none.
    SCreature* StealTargetCreature() const;

    // Nothing of the old world kept: the maps went with it.
    void Clear();

private:
    std::vector<std::unique_ptr<SPerson>> m_persons;
    SNearbyPerson m_nearby;
    SStealTarget m_stealTarget;
};
