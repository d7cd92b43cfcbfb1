// The play screen's music: the fight's while the fight counter runs, else the dungeon's below
// ground and the surface's by day or by night. The game's one music player keeps a piece that is
// asked for again playing, and resumes it where it was paused.
#include "game/game_data.h"
#include "screens/play/state_game.h"

void SStateGame::UpdateMusic() {
    // Another screen on top chooses its own piece.
    if (m_game->CurrentScreen() != nullptr && m_game->CurrentScreen() != this) return;
    const char* piece = m_monsters.FightTurns() != 0 ? "bmus_fight"
                        : !OnSurface()               ? "bmus_dungeon"
                        : m_clockWeather.IsDay()     ? "bmus_surfaceday"
                                                     : "bmus_surfacenight";
    m_game->Services().music.Play(piece);
}

void SStateGame::StopMusic() { m_game->Services().music.Stop(); }
void SStateGame::PauseMusic() { m_game->Services().music.Pause(); }
