#pragma once
// Makes the screens by id, for the program's start-up.
#include <memory>

#include "game/screen_id.h"

class SState;

// A new, not yet initialised screen of the given id; screens not built yet are the bare base.
std::unique_ptr<SState> MakeScreen(ScreenId id);
