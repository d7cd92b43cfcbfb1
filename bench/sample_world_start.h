#pragma once
// A new game of the sample world on the play driver, for the benchmarks that run the play screen
// or the screens over it on real data, and for the tests that check what those benchmarks draw.
#include <cstdlib>
#include <memory>
#include <string>

#include "data/player/character_choice.h"
#include "engine/files/file_layer.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/headless/headless.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"
#include "support/step_counter.h"
#include "support/temp_folder.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/sample_village.h"
#include "tools/sampledata/world_packages.h"

// The driver started in the screen mode with the sample world's packages written, a new game begun
// and the player at `position`; false, with the reason, when any step fails.
inline bool StartSampleWorld(PlayDriver& driver, ScreenMode screenMode, const char* position, std::string& error) {
    if (!driver.Start(screenMode, error)) return false;
    const SFileFolder folder;
    if (!WriteMusicPackage(folder, error) || !WriteSoundPackage(folder, error) ||
        !WriteResourcePackage(folder, error) || !WriteWorldPackage(folder, error))
        return false;
    StepCounter loading;
    SCharacterChoice choice;
    choice.name = "Ayla";
    if (SReadError fault; !driver.Game().SaveNames().NewGame(loading, choice, fault)) {
        error = fault.Told();
        return false;
    }
    driver.Play().Enter(1, 0, 0, 0);
    driver.Frame();
    // Waking in the cellar tells the ways out and gives its quest: the messages are put away.
    for (int box = 0; box < 5 && driver.OpenDialogKind() == "message"; ++box) {
        driver.Press(kActionUse);
        driver.RunUntilIdle(40);
    }
    driver.Play().Travel().TravelToPosition(position, 0);
    driver.Frames(3);
    return true;
}

// Where the town portal brings the player: the middle of Eastbrook, its townsfolk about.
inline std::string VillagePortalPosition() { return std::string(kVillageTown) + "townportal"; }

// A fresh program folder and headless device for a play driver made after it; both are cleared
// again when it goes, so the next one starts from nothing.
class SBenchHome {
public:
    SBenchHome() {
        setenv("BRIMVALE_HOME", m_folder.Path().c_str(), 1);
        platform::headless::Reset();
    }
    ~SBenchHome() {
        platform::headless::Reset();
        unsetenv("BRIMVALE_HOME");
    }
    SBenchHome(const SBenchHome&) = delete;
    SBenchHome& operator=(const SBenchHome&) = delete;

private:
    STempFolder m_folder;
};

// One play driver on a home of its own (SBenchHome).
class SSampleWorldSession {
public:
    // The sample world started as StartSampleWorld starts it.
    bool Start(ScreenMode screenMode, const char* position, std::string& error) {
        m_driver = std::make_unique<PlayDriver>();
        return StartSampleWorld(*m_driver, screenMode, position, error);
    }
    PlayDriver& Driver() { return *m_driver; }

private:
    SBenchHome m_home;
    std::unique_ptr<PlayDriver> m_driver;  // goes before the home
};
