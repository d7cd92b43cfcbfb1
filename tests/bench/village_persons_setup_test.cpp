// The persons benchmark's set-up walks the townspeople it claims to: the village has people in
// view, a tick moves each of them on in what it does, and the ticks of a few seconds take them
// from cell to cell.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/setups/village_persons.h"

namespace village_persons_setup_test {

namespace {

using namespace village_persons;

using PersonState = std::tuple<int, int32_t, int, int, int>;

std::vector<PersonState> StatesOf(const SStateGame& play) {
    std::vector<PersonState> states;
    for (const auto& person : play.Persons().All())
        states.emplace_back(person->state, person->timer, person->cellX, person->cellY, person->turnCount);
    return states;
}

TEST(VillagePersonsBenchSetupTest, theTicksWalkEveryPersonInView) {
    SSampleWorldSession session;
    std::string error;
    ASSERT_TRUE(StartInTheVillage(session, error)) << error;
    SStateGame& play = session.Driver().Play();
    const size_t persons = play.Persons().All().size();
    ASSERT_GE(persons, 4u);
    std::vector<std::set<std::pair<int, int>>> cells(persons);
    int unchanged = 0;
    for (int tick = 0; tick < 200; ++tick) {
        const std::vector<PersonState> before = StatesOf(play);
        play.Persons().Tick();
        const std::vector<PersonState> after = StatesOf(play);
        ASSERT_EQ(after.size(), persons);
        for (size_t i = 0; i < persons; ++i) {
            unchanged += after[i] == before[i];
            cells[i].insert({std::get<2>(after[i]), std::get<3>(after[i])});
        }
    }
    EXPECT_EQ(unchanged, 0);
    size_t walked = 0;
    for (const auto& visited : cells) walked += visited.size() > 1;
    EXPECT_GE(walked, persons / 2);
}

}  // namespace

}  // namespace village_persons_setup_test
