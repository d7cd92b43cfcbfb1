#pragma once
// SWorldTime: time passing in the world and what follows it. It moves the clock on (a minute after
// a step, an attack or a cast; a span at once; whole hours), with the timed effects of the player
// and the creatures nearby, the end of a prison sentence and the marks of a new day; it rolls and
// drifts the weather with its thunder, hands the rain to the renderer, and chooses the sky, the fog
// and the view distance whenever the map, the hour, the weather or a script's sky changes. The
// clock and the weather themselves are SClockWeather's.
//
// It may touch the clock and the weather, the player's place, the grid world, the cell views (built
// again when the time of day changes), the view (marked stale by a new sky), the persons in view
// (found again, home for the night), the sounds (the rain's) and, through SSentenceDue, the jail
// whose sentence runs out; of the screen (play_rooms_screen.h) the game data, whether the player is
// on the surface and the thunder's sounds.
#include <cstdint>

class SCellViews;
class SClockWeather;
class SGridWorld;
class SPersonsInView;
class SPlayRoomsScreen;
class SPlayerPlace;
class SSentenceDue;
class SViewAndPanels;
class SWorldSounds;

class SWorldTime {
public:
    // The jail is built after time, which holds it only to ask whether a sentence is due.
    SWorldTime(SPlayRoomsScreen& screen, SClockWeather& clockWeather, const SPlayerPlace& place, SGridWorld& gridWorld,
               SCellViews& cellViews, SViewAndPanels& view, SPersonsInView& persons, SWorldSounds& sounds,
               SSentenceDue& prison);

    // Passing time: one minute after a step, an attack or a cast, with all that depends on it;
    // a span at once (scripts); whole hours (resting, prison, the card game, the inn).
    void TickMinute();
    void PassTime(uint32_t days, uint32_t hours, uint32_t minutes);
    void PassHours(uint32_t hours);
    // The sky, the fog and the townsfolk as the hour has them (home for the night, back by day),
    // every cell's view built again and the persons in view found again.
    void ShowTimeOfDay();
    // The timed effects of the creatures within 7 cells but persons and those hidden with their
    // owner object.
    void PassCreatureTime(uint32_t minutes);
    // What the clock reaching a minute brings: the end of a prison sentence, and at full hours the
    // skies of morning and evening.
    void HourlyChecks();

    // The weather (world_time_weather.cpp): a new day's roll (a roll 0..99 of the generator), or
    // one minute's drift of the rain with its thunder.
    void UpdateWeather(bool newRoll);
    void RollWeather(int32_t roll);
    // Hands the rain to the renderer: its count only, or with reset every streak anew.
    void ApplyRain(bool reset);
    // A script's sky by name (null: the hour's sky) with its weather roll, held to 0..100.
    void SetSkyOverride(const char* sky, int32_t roll);
    // The rain as scripts speak of it, 0..100; a script's rain holds until its countdown runs out.
    int32_t ScriptRain() const;
    void SetScriptRain(int32_t rain);
    // The thunder's flash ends a wall-clock second after it began, with the far thunder's sound.
    void PlayPendingThunder();

    // Sky, fog and view distance (world_time_sky.cpp): on the surface by the thunder, a script's sky
    // or the hour and the weather; below ground by the map's fog and ceiling. With refresh the
    // persons leave the grid for the night (or go back to their places) and the grid is numbered
    // again.
    void UpdateSkyAndFog(bool refresh);

private:
    // How the time passes: a step's minute (or an attack's, a cast's), a span at once, whole hours.
    enum class SPassing { kStep, kSpan, kHours };
    void pass(uint32_t minutes, SPassing passing);
    void thunder(uint32_t now);
    // The colour the renderer draws the rain in, by day or by night.
    uint16_t rainColour() const;

    SPlayRoomsScreen& m_screen;
    SClockWeather& m_clockWeather;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SCellViews& m_cellViews;
    SViewAndPanels& m_view;
    SPersonsInView& m_persons;
    SWorldSounds& m_sounds;
    SSentenceDue& m_prison;
};
