#pragma once
// The load and save screen at 800x600 on the sample world, shared by its benchmarks and the test
// that checks they do the work they claim: a new game saved to slots 1 to 4; entering the screen
// (the four summaries read, the rows laid out and the screen drawn) and leaving it again; saving
// the game to a slot; and loading a slot back into the play screen.
#include <string>

#include "bench/sample_world_start.h"
#include "screens/loadsave/state_load_save.h"
#include "support/step_counter.h"

namespace load_save {

constexpr uint32_t kSlot = 2;  // the slot saved to and loaded from

// The sample world's new game with four saved games, in a home folder of its own.
class FourSaves {
public:
    bool Start(std::string& error) {
        if (!m_session.Start(ScreenMode::k800x600, "base_surface", error)) return false;
        for (uint32_t slot = 1; slot <= 4; ++slot)
            if (!Game().SaveNames().SaveGame(slot, error)) return false;
        return true;
    }
    PlayDriver& Driver() { return m_session.Driver(); }
    SGameData& Game() { return m_session.Driver().Game(); }
    SStateLoadSave& Screen() { return static_cast<SStateLoadSave&>(*Game().Screen(kLoadSaveScreen)); }

private:
    SSampleWorldSession m_session;
};

// The screen entered to load; Leave ends the entry.
inline void EnterScreen(SStateLoadSave& screen) { screen.Enter(SStateLoadSave::kLoadMode, 0, 0, 0); }

inline bool SaveSlot(FourSaves& saves, std::string& error) { return saves.Game().SaveNames().SaveGame(kSlot, error); }

// The load as the screen does it, then the play screen entered for the loaded game.
inline bool LoadSlot(FourSaves& saves, std::string& error) {
    StepCounter loading;
    if (SReadError fault; !saves.Game().SaveNames().LoadGame(kSlot, loading, fault)) {
        error = fault.Told();
        return false;
    }
    saves.Driver().Play().Enter(0, 0, 0, 0);
    return true;
}

}  // namespace load_save
