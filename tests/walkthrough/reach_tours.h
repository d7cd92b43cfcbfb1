#pragma once
// The tours a player could take through the sample world that between them open every screen and
// every dialog: the menus and the new character, the cellar, the road to Eastbrook and the town,
// and a fight left unanswered. Each is a route of steps, each step what the player does and what
// the player then sees.
#include <vector>

#include "walkthrough/walkthrough.h"

namespace reach_tours {

std::vector<RouteStep> TheMenus();
std::vector<RouteStep> TheCellar();
std::vector<RouteStep> TheRoadToEastbrook();
std::vector<RouteStep> AFightLost();

}  // namespace reach_tours
