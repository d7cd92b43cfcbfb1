/*
 * Turns a creature's offset from the player into one of eight compass entries and the steps to try
 * from it, and gives where inside a cell a creature stands. ChooseStep passes Direction's result
 * to Candidate and tries the candidates in order until one fits or a zero step ends the list.
 */
#include "screens/play/monster_steps.h"

#include <array>
#include <cstddef>

#include "render/view_descriptor.h"

namespace monster_steps {

namespace {

// Indexed by (signX + 1) + (signY + 1) * 3 of the creature's offset from the player. For example,
// the signs (1, -1), north-east of it, give index 2 and direction 1.
constexpr std::array<int, 9> kDirections = {7, 0, 1, 6, 0, 2, 5, 4, 3};

constexpr SStepChoice kStop = {0, 0, 0};
constexpr SStepChoice kNorth = {0, 0, -1};  // towards a player north of it: always side 0
constexpr SStepChoice kWest = {1, -1, 0};
constexpr SStepChoice kSouth = {2, 0, 1};
constexpr SStepChoice kEast = {3, 1, 0};

// By direction, then preference, then candidate.
constexpr SStepChoice kSteps[8][2][kCandidates] = {
    {{kSouth, kWest, kEast}, {kSouth, kEast, kWest}},   {{kWest, kSouth, kStop}, {kSouth, kWest, kStop}},
    {{kWest, kNorth, kSouth}, {kWest, kSouth, kNorth}}, {{kWest, kNorth, kStop}, {kNorth, kWest, kStop}},
    {{kNorth, kWest, kEast}, {kNorth, kEast, kWest}},   {{kEast, kNorth, kStop}, {kNorth, kEast, kStop}},
    {{kEast, kNorth, kSouth}, {kEast, kSouth, kNorth}}, {{kEast, kSouth, kStop}, {kSouth, kEast, kStop}},
};

constexpr int32_t kNearEdge = 535;
constexpr int32_t kFarEdge = 65000;

// x then y for sides 0..3, by place.
constexpr int32_t kPlaces[5][2][4] = {
    {{kCellMidPosition, kFarEdge, kCellMidPosition, kNearEdge},
     {kFarEdge, kCellMidPosition, kNearEdge, kCellMidPosition}},
    {{14480, kFarEdge, 51056, kNearEdge}, {kFarEdge, 51056, kNearEdge, 14480}},
    {{51056, 64000, 14480, 1535}, {64000, 14480, 1535, 51056}},
    {{20480, kFarEdge, 45056, kNearEdge}, {kFarEdge, 45056, kNearEdge, 20480}},
    {{45056, 64000, 20480, 1535}, {64000, 20480, 1535, 45056}},
};

}  // namespace

int Direction(int signX, int signY) { return kDirections[std::size_t((signX + 1) + (signY + 1) * 3)]; }

// Direction and preference are masked into range, but index is not, so it must stay below
// kCandidates.
const SStepChoice& Candidate(int direction, int preference, int index) {
    return kSteps[direction & 7][preference & 1][index];
}

SSubCell SlotOffset(SSlotPlace place, int side) {
    const auto p = std::size_t(place);
    // The side wraps into 0..3; place must be a valid row of kPlaces.
    const auto s = std::size_t(side & 3);
    return {kPlaces[p][0][s], kPlaces[p][1][s]};
}

int32_t InsideEdges(int32_t position) {
    // A position at or before the cell's start becomes kFarEdge and one at or past its end becomes
    // kNearEdge, as if carried into the neighbouring cell; positions inside pass unchanged.
    if (position <= 0) return kFarEdge;
    if (position >= kPositionsPerCell) return kNearEdge;
    return position;
}

}  // namespace monster_steps
