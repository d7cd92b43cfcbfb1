#pragma once
// The play driver on the sample world: its five packages written into the program folder, a new
// game begun (the player in the cellar below ground) and the play screen entered for it, every
// sound that plays written down in the rig's sound log.
#include <gtest/gtest.h>

#include <string>

#include "data/maps/map.h"
#include "data/player/character_choice.h"
#include "engine/files/file_layer.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"
#include "support/route_walker.h"
#include "support/step_counter.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/world_packages.h"

class SampleWorldPlayTest : public PlayDriverTest {
protected:
    static constexpr uint32_t kFacingEast = 270;
    static SCharacterChoice ayla() {
        SCharacterChoice choice;
        choice.name = "Ayla";
        return choice;
    }
    PlayDriver& StartSampleWorld(ScreenMode screenMode = ScreenMode::k240x320, SCharacterChoice choice = ayla()) {
        PlayDriver& driver = Start(screenMode);
        std::string error;
        const bool written = WriteMusicPackage(SFileFolder(), error) && WriteSoundPackage(SFileFolder(), error) &&
                             WriteResourcePackage(SFileFolder(), error) && WriteWorldPackage(SFileFolder(), error);
        EXPECT_TRUE(written) << error;
        // As the menus do before a new game: the piece the room's world could not play is let go.
        driver.Game().Services().music.Stop();
        StepCounter loading;
        SReadError fault;
        EXPECT_TRUE(driver.Game().SaveNames().NewGame(loading, choice, fault)) << fault.Told();
        driver.Play().Enter(1, 0, 0, 0);
        driver.Frame();
        // Waking in the cellar tells the ways out and gives its quest: the messages are put away.
        for (int box = 0; box < 5 && driver.OpenDialogKind() == "message"; ++box) {
            driver.Press(kActionUse);
            driver.RunUntilIdle(40);
        }
        return driver;
    }
    // A new game, then down the stairs in the cellar's east wall; true once the player stands in
    // the dungeon.
    bool GoDownToTheDungeon() {
        PlayDriver& driver = StartSampleWorld();
        Play().Place().SetCell(21, 15);
        Play().Place().SetHeading(kFacingEast);
        driver.Press(kActionForward);
        driver.RunUntilIdle(120);
        driver.Frame();
        return Play().GridWorld().CurrentMap() != nullptr &&
               std::string(Play().GridWorld().CurrentMap()->Name()) == "base_dungeon";
    }
    // The route walker on the play screen, pressing the driver's keys.
    RouteWalker Walker() {
        return RouteWalker(Play(), {[this](uint32_t action) { m_driver->Press(action); }, [this] { return Settle(); }});
    }
    // Frames until the play screen is idle: "" in free play, else what waits in front of it.
    std::string Settle() {
        m_driver->Frame();
        for (int i = 0; i < 400 && Play().IsBusy() && m_driver->OpenMessageText().empty(); ++i) m_driver->Frame();
        if (Play().SubMode() == SPlaySubMode::kFree) return "";
        return "the play screen waits: " + m_driver->OpenMessageText();
    }
    SStateGame& Play() { return m_driver->Play(); }
    SGameData& Game() { return m_driver->Game(); }
    SoundLog& Sounds() { return m_driver->Rig().Sounds(); }
    // The sound log's lines that name the sound, in order.
    std::vector<std::string> LinesOf(const std::string& name) {
        std::vector<std::string> lines;
        for (const std::string& line : Sounds().Lines())
            if (line.rfind(name + " ", 0) == 0) lines.push_back(line);
        return lines;
    }
};
