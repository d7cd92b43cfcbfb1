// The game's tables over the sample packages: music by name from the start, sounds by name once the
// sound package is open, every table reading its chunk of a world package, and all of them gone
// with the tables.
#include <gtest/gtest.h>

#include "app/start_game.h"
#include "engine/audio/sound_names.h"
#include "framework/drivers/video_detect.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "platform/headless/headless.h"
#include "support/audio_level.h"
#include "support/named_record.h"
#include "support/temp_folder.h"
#include "support/test_window.h"
#include "support/world_package.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/interface_package.h"

namespace sound_and_story_tables_test {

namespace {

using platform::headless::PullAudio;

// Each test starts a full game at 240 by 320 over sample interface, music and sound packages
// written into a fresh temporary folder.
class GameSoundAndStoryTablesTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // What video detection remembers is cleared before and after each test, so no earlier
        // test's result carries into this one.
        HAL::VideoDetect::Forget();
        SFileFolder folder(Folder());
        std::string error;
        ASSERT_TRUE(WriteInterfacePackage(folder, error)) << error;
        ASSERT_TRUE(WriteMusicPackage(folder, error)) << error;
        ASSERT_TRUE(WriteSoundPackage(folder, error)) << error;
        game = std::make_unique<SGameData>();
        SReadError fault;
        ASSERT_TRUE(StartGame(*game, ScreenMode::k240x320, OpenTestWindow(240, 320), 240, 320, fault)) << fault.Told();
    }
    void TearDown() override {
        // The game is released before the folder goes, so the packages it has open are closed
        // first.
        game.reset();
        HAL::VideoDetect::Forget();
        TempFolderTest::TearDown();
    }

    std::unique_ptr<SGameData> game;
};

TEST_F(GameSoundAndStoryTablesTest, aSongFoundByNameInTheMusicPackageIsHeard) {
    const SMusicSong* song = game->Tables().soundTable.FindSong("bmus_main");
    ASSERT_NE(song, nullptr) << "the music package opens at start-up";
    // PlayMusic gives a positive result once the song has started.
    ASSERT_GT(game->Services().sound->PlayMusic(*song), 0);
    // Every half second of the first eight holds a note of the lead, which sounds on both sides.
    for (int half = 0; half < 16; ++half) {
        // At 44100 frames a second, 44100 / 2 pulls half a second, and each side's peak must pass
        // 1000.
        StereoPeak heard = PeakPerSide(PullAudio(44100 / 2));
        EXPECT_GT(heard.left, 1000) << "half second " << half;
        EXPECT_GT(heard.right, 1000) << "half second " << half;
    }
}

TEST_F(GameSoundAndStoryTablesTest, everySampleSongPlaysOnItsBank) {
    for (const char* name : {"bmus_main", "bmus_surfaceday"}) {
        const SMusicSong* song = game->Tables().soundTable.FindSong(name);
        ASSERT_NE(song, nullptr) << name;
        EXPECT_GT(game->Services().sound->PlayMusic(*song), 0) << name;
        EXPECT_GT(Peak(PullAudio(44100)), 2000) << name;
    }
}

TEST_F(GameSoundAndStoryTablesTest, theInterfaceClicksPlayByNameFromTheSoundPackage) {
    // A new game has not opened the sound package yet, so the click finds no sound and PlaySound
    // gives 0.
    EXPECT_EQ(game->Tables().soundTable.PlaySound(kClickSound, 10), 0) << "the sound package opens with a new game";
    ASSERT_TRUE(game->Packages().Open("BrimvaleSound")) << game->Packages().Error().Message();
    for (const char* name : {kClickSound, kConfirmSound, kKeyClickSound}) {
        EXPECT_GT(game->Tables().soundTable.PlaySound(name, 10), 0) << name;
        // Only 200 frames are pulled straight after each play, enough to catch the start of a
        // short click.
        EXPECT_GT(Peak(PullAudio(200)), 1000) << name;
        // Stopping all sounds after each click keeps the next name's peak from being the last
        // one's.
        game->Services().sound->StopAllSounds();
    }
}

TEST_F(GameSoundAndStoryTablesTest, clearingTheTablesStopsTheSoundsAndForgetsTheRecords) {
    ASSERT_TRUE(game->Packages().Open("BrimvaleSound"));
    game->Services().sound->PlayLooped(*game->Tables().soundTable.FindSound(kThunderCloseSound), 10);
    // Clearing the tables silences the looped sound at once and forgets every sound, song and bank
    // record.
    game->ClearTables();
    EXPECT_EQ(Peak(PullAudio(200)), 0);
    EXPECT_EQ(game->Tables().soundTable.FindSound(kThunderCloseSound), nullptr);
    EXPECT_EQ(game->Tables().soundTable.FindSong("bmus_main"), nullptr);
    EXPECT_EQ(game->Tables().soundTable.FindBank("bmus_instruments"), nullptr);
}

TEST_F(GameSoundAndStoryTablesTest, aWorldPackagesChunksReachEveryTable) {
    SQuestTable quests;
    quests.Add(NamedRecord<SQuest>("base_ring"));
    SSceneTable scenes;
    scenes.Add(NamedRecord<SScene>("bres_intro"));
    SSkyTable skies;
    skies.Add(NamedRecord<SSkyType>("base_sky"));
    SScriptTable scripts;
    scripts.Add(NamedRecord<SNamedScript>("base_start"));
    TestWorldPackage world;
    // Each table is written in the world's version and stored under its own module table kind, so
    // opening the package hands each chunk to the matching table.
    world.tables = {{SModuleTable::Quests, quests.Write(world.version)},
                    {SModuleTable::Scenes, scenes.Write(world.version)},
                    {SModuleTable::Skies, skies.Write(world.version)},
                    {SModuleTable::Scripts, scripts.Write(world.version)}};
    ASSERT_TRUE(world.Write(SFileFolder(Folder()), "Brimvale"));
    ASSERT_TRUE(game->Packages().Open("Brimvale")) << game->Packages().Error().Message();
    EXPECT_NE(game->Tables().questTable.Find("base_ring"), nullptr);
    EXPECT_NE(game->Tables().sceneTable.Find("bres_intro"), nullptr);
    EXPECT_NE(game->Tables().skyTable.Find("base_sky"), nullptr);
    // Run gives 0 for a script it finds, even with no program, and -1 once the tables are cleared
    // and the name is unknown.
    EXPECT_EQ(game->Tables().scriptTable.Run("base_start"), 0) << "found, without a program";

    game->ClearTables();
    EXPECT_EQ(game->Tables().questTable.Find("base_ring"), nullptr);
    EXPECT_EQ(game->Tables().sceneTable.Find("bres_intro"), nullptr);
    EXPECT_EQ(game->Tables().skyTable.Find("base_sky"), nullptr);
    EXPECT_EQ(game->Tables().scriptTable.Run("base_start"), -1);
}

}  // namespace

}  // namespace sound_and_story_tables_test
