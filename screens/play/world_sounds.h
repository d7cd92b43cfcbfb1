#pragma once
// SWorldSounds: what the player hears of the world around the play screen. It owns the looping
// sounds of the objects within 7 cells, the rain's loop and the voices of the surroundings
// (SAmbientSounds), keeps the fight counter that chooses the fight music and picks the screen's
// music piece. It reads the player's place, the grid world, the clock and weather and the monsters'
// turns (the creature whose voice plays, the turns of fight music left), which in turn ask it for the
// fight's state and music after a turn: a cycle the game's rules make, named in both constructors.
//
// Of the screen (play_rooms_screen.h) it asks the game data, whether the player is on the surface,
// whether the play screen is shown and the sounds it plays, through the screen so that a screen that
// records sounds hears them.
#include <vector>

#include "screens/play/ambient_sounds.h"

class SClockWeather;
class SGameData;
class SGridWorld;
class SMonster;
class SMonsterTurns;
class SPlayRoomsScreen;
class SPlayerPlace;

class SWorldSounds {
public:
    SWorldSounds(SPlayRoomsScreen& screen, const SPlayerPlace& place, const SGridWorld& gridWorld,
                 const SClockWeather& clockWeather, SMonsterTurns& monsters);

    // Stops the rain and the looping sounds; with pauseMusic, the music too.
    void StopAll(bool pauseMusic);
    // The looping sounds, the rain and the music chosen again for the player's surroundings.
    void RefreshArea();
    void UpdateRainSound();
    void StopRainSound();
    // The looping sound of a first- or second-layer object in grid cell (x, y), quieter with the
    // distance; one channel serves every object of the same sound and volume.
    void PlayLayerOneAmbient(const char* sound, int x, int y);
    void PlayLayerTwoAmbient(const char* sound, int x, int y);
    // The fight counter: 4 while a hostile creature stands next to the player, then one less a
    // monster turn.
    void UpdateFightState();
    // The play screen's piece: fight, dungeon, or the surface's by day or night.
    void UpdateMusic();
    void StopMusic();
    void PauseMusic();
    // Now and then, while a creature or an object near the player gives off voices, one of them.
    void PlayAmbientVoice();

    // The loops, the rain's loop and the voice chosen, as they are now.
    const SAmbientSounds& Ambient() const { return m_ambient; }
    SAmbientSounds& Ambient() { return m_ambient; }

private:
    void scanAmbientCell(int x, int y);
    void playAmbient(const char* name, int x, int y, int quieter);
    // The chosen monster while it still stands on the grid, has a voice and its map is still the
    // one at its place, with where it stands; else null.
    const SMonster* chosenMonsterVoice(int& x, int& y) const;

    SPlayRoomsScreen& m_screen;
    const SPlayerPlace& m_place;
    const SGridWorld& m_gridWorld;
    const SClockWeather& m_clockWeather;
    SMonsterTurns& m_monsters;
    SAmbientSounds m_ambient;
};
