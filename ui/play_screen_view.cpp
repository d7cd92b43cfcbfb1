/*
 * Returns the play screen from the game's screen table, or null when that screen is not an
 * SPlayScreenView.
 */
#include "ui/play_screen_view.h"

#include "game/game_data.h"
#include "ui/state.h"

SPlayScreenView* PlayScreenView(const SGameData& game) {
    return dynamic_cast<SPlayScreenView*>(game.Screen(kPlayScreen));
}
