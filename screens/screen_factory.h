#pragma once
// Makes the screens by id, for the program's start-up, and tells the game how to find what the
// play screen lends it.
#include <memory>

#include "game/game_screen.h"
#include "game/screen_id.h"

class SState;

// A new, not yet initialised screen of the given id; screens not built yet are the bare base.
std::unique_ptr<SState> MakeScreen(ScreenId id);

// What the play screen lends the game (SGameData::SetPlayScreenLinksOf); nothing for any other
// screen.
SPlayScreenLinks PlayScreenLinksOf(SGameScreen& screen);
