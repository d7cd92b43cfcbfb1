#pragma once
// What the scene and character-creation tests share: the interface test rig over the sample world's
// four packages, written into the program folder and opened as "Start new game" opens them.
#include <string>

#include "data/player/character_choice.h"
#include "engine/files/file_layer.h"
#include "engine/files/key_actions.h"
#include "game/screen_id.h"
#include "screens/scene/state_scene.h"
#include "support/step_counter.h"
#include "support/ui_rig.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/world_packages.h"

class NewGameRigTest : public UiRigTest {
protected:
    static void WriteSamplePackages() {
        SFileFolder folder;
        std::string error;
        ASSERT_TRUE(WriteMusicPackage(folder, error)) << error;
        ASSERT_TRUE(WriteSoundPackage(folder, error)) << error;
        ASSERT_TRUE(WriteResourcePackage(folder, error)) << error;
        ASSERT_TRUE(WriteWorldPackage(folder, error)) << error;
    }
    // The rig in the screen mode with the sample world's packages open.
    UiRig& StartWithSampleWorld(ScreenMode screenMode) {
        UiRig& rig = Start(screenMode);
        WriteSamplePackages();
        StepCounter steps;
        EXPECT_TRUE(rig.Game().Packages().OpenAll(steps)) << rig.Game().Packages().Error().Message();
        return rig;
    }
    // The game's own play screen in the mode over the sample world, entered on a new game of a
    // Seiry named Tamsin.
    void StartNewGame(ScreenMode screenMode) {
        m_rig = std::make_unique<UiRig>();
        std::string error;
        ASSERT_TRUE(m_rig->Start(screenMode, error, false)) << error;
        WriteSamplePackages();
        SCharacterChoice choice;
        choice.name = "Tamsin";
        choice.race = 3;
        SReadError fault;
        ASSERT_TRUE(m_rig->Game().SaveNames().NewGame(m_steps, choice, fault)) << fault.Told();
        m_rig->Game().CurrentScreen()->m_param[0] = 1;
        m_rig->Game().SwitchState(kPlayScreen);
        m_rig->Frame();
        ASSERT_EQ(Current(), m_rig->Game().Screen(kPlayScreen));
    }
    // Turns the scene screen's page by keys: a first key brings a text still coming in whole, and
    // only the next turns the page.
    void TurnScenePageByKeys() {
        const auto& scene = static_cast<const SStateScene&>(*m_rig->Game().Screen(kSceneScreen));
        const uint32_t page = scene.PageIndex();
        for (int key = 0; key < 2 && Current() == &scene && scene.PageIndex() == page; ++key)
            m_rig->Key(kActionForward);
    }
    // Taps the middle of a control.
    void TapOn(const SCtrl& ctrl) { m_rig->Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2); }
    SState* Current() { return CurrentState(m_rig->Game()); }

    StepCounter m_steps;
};
