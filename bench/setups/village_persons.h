#pragma once
// The townspeople of Eastbrook at 800x600 on the sample world, shared by the persons' benchmark
// and the test that checks its tick walks them: the player at the town portal in the middle of the
// village, every person in view taken into the walking.
#include <string>

#include "bench/sample_world_start.h"

namespace village_persons {

inline bool StartInTheVillage(SSampleWorldSession& session, std::string& error) {
    if (!session.Start(ScreenMode::k800x600, VillagePortalPosition().c_str(), error)) return false;
    session.Driver().Play().Persons().UpdateInView();
    return true;
}

}  // namespace village_persons
