// What the play screen answers for itself of what the rooms and the monster rules ask: whether the
// player is on the surface, its sounds and the hostility of the creatures around.
#include "data/maps/map.h"
#include "game/game_data.h"
#include "screens/play/state_game.h"

bool SStateGame::OnSurface() const {
    return m_gridWorld.CurrentMap() != nullptr && m_gridWorld.CurrentMap()->IsSurface();
}

void SStateGame::PlaySound(const char* name, int volume) { m_game->PlaySound(name, volume); }
