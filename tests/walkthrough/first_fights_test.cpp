// The first fights of the sample world, read from its packages: a new character, of any class, who
// only ever gets one point of each blow past a monster's armour still outlasts the cellar's goblin
// and the dungeon hall's brute on average, poison included; what is left of the hit points is the
// care a weaker blow or a run of bad luck calls for.
#include <gtest/gtest.h>

#include "data/effects/effect.h"
#include "data/effects/effect_type.h"
#include "data/effects/stored_percent.h"
#include "data/monsters/monster.h"
#include "data/player/poison_minutes.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "support/sample_world_packages.h"

namespace first_fights_test {

namespace {

// Every class starts with 15 in each attribute, and each point of Endurance gives four hit points.
constexpr double kNewCharacterHp = 15 * 4;

// The hit points a monster takes from a character on average, over as many turns as its own hit
// points: its mean blow, and the poison its bites leave working for the poison's minutes and the
// one it struck in.
double meanLossOverTheFight(const SMonster& monster) {
    const double blow = (monster.m_stats[kStatDamageMin] + monster.m_stats[kStatDamageMax]) / 2.0;
    double poison = 0;
    for (int i = 0; i < monster.m_effects.Count(); ++i) {
        const SEffect& effect = *monster.m_effects.Get(i);
        if (effect.m_source != kSourceStrike || effect.m_type != kEffectPoison) continue;
        // A blow below ten poisons by one.
        poison += StoredPercent(effect.m_baseMagnitude) / 100.0 * (1 + int(blow) / 10) * (kPoisonMinutes + 1);
    }
    return monster.m_stats[kStatMaxHitPoints] * (blow + poison);
}

class FirstFightsTest : public SampleWorldPackagesFixture {};

TEST_F(FirstFightsTest, aNewCharacterOutlastsTheCellarGoblinAndTheHallsBrute) {
    for (const char* name : {"base_cavegoblin", "base_dungeonbrute"}) {
        const SMonster* monster = game.Tables().monsters.FindMonster(name);
        ASSERT_NE(monster, nullptr) << name;
        EXPECT_LT(meanLossOverTheFight(*monster), kNewCharacterHp) << name;
    }
}

}  // namespace

}  // namespace first_fights_test
