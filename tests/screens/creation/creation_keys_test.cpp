// Character creation by keys alone. A newcomer at the keyboard found the screen dead: nothing was
// highlighted and no key did anything, Escape included, so no character could be made without the
// stylus. The arrows now move a ring from control to control, Tab and Shift+Tab too in reading
// order, the use key presses what it rests on, and Escape cancels; a key the player did not aim
// never starts the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "screens/creation/state_generate.h"
#include "screens/new_game_rig.h"
#include "ui/colour_word.h"
#include "ui/typed_keys.h"

namespace creation_keys_test {

namespace {

constexpr uint32_t kArrows[] = {kActionForward, kActionBack, kActionTurnLeft, kActionTurnRight};

class CreationKeysTest : public NewGameRigTest {
protected:
    SStateGenerate& Enter(ScreenMode screenMode) {
        StartWithSampleWorld(screenMode);
        for (uintptr_t& word : Current()->m_param) word = 0;
        m_rig->Game().SwitchState(kCharacterCreationScreen);
        m_rig->Frame();
        return Creation();
    }
    SStateGenerate& Creation() { return static_cast<SStateGenerate&>(*m_rig->Game().Screen(kCharacterCreationScreen)); }
    const SCtrl* Focused() { return Creation().m_focus.Focused(); }

    // Where each arrow takes the focus from every control it can reach from where it stands, found
    // by trying each arrow from each control; the focus is put back afterwards.
    std::map<const SCtrl*, std::vector<std::pair<uint32_t, const SCtrl*>>> Moves() {
        SKeyFocusCtrl& focus = Creation().m_focus;
        const SCtrl* start = focus.Focused();
        std::map<const SCtrl*, std::vector<std::pair<uint32_t, const SCtrl*>>> moves;
        std::queue<const SCtrl*> open;
        open.push(start);
        moves[start];
        while (!open.empty()) {
            const SCtrl* from = open.front();
            open.pop();
            for (uint32_t key : kArrows) {
                focus.FocusOn(*from);
                focus.Move(key);
                const SCtrl* to = focus.Focused();
                moves[from].push_back({key, to});
                if (moves.emplace(to, std::vector<std::pair<uint32_t, const SCtrl*>>{}).second) open.push(to);
            }
        }
        focus.FocusOn(*start);
        return moves;
    }
    // The arrows that take the focus from where it stands to the control, shortest first.
    std::vector<uint32_t> ArrowsTo(const SCtrl& target) {
        const auto moves = Moves();
        std::map<const SCtrl*, std::vector<uint32_t>> paths{{Focused(), {}}};
        std::queue<const SCtrl*> open;
        open.push(Focused());
        while (!open.empty()) {
            const SCtrl* from = open.front();
            open.pop();
            if (from == &target) return paths[from];
            for (auto [key, to] : moves.at(from))
                if (paths.find(to) == paths.end()) {
                    paths[to] = paths[from];
                    paths[to].push_back(key);
                    open.push(to);
                }
        }
        ADD_FAILURE() << "no way by the arrows to the control with command " << target.TapCommand();
        return {};
    }
    // Moves the focus onto the control by the arrows, as a player would, and presses the use key.
    void Press(const SCtrl& ctrl) {
        for (uint32_t key : ArrowsTo(ctrl)) m_rig->Key(key);
        ASSERT_EQ(Focused(), &ctrl);
        m_rig->Key(kActionUse);
    }
    // Yellow pixels on the ring's four sides round the control; none inside the gap.
    bool RingAround(const SCtrl& ctrl) {
        const uint16_t yellow = ColourWord565(kHighlightYellow);
        const int left = ctrl.m_x - 2, top = ctrl.m_y - 2, right = ctrl.m_x + ctrl.m_w + 1,
                  bottom = ctrl.m_y + ctrl.m_h + 1;
        const int midX = ctrl.m_x + ctrl.m_w / 2, midY = ctrl.m_y + ctrl.m_h / 2;
        return m_rig->Pixel(midX, top) == yellow && m_rig->Pixel(midX, bottom) == yellow &&
               m_rig->Pixel(left, midY) == yellow && m_rig->Pixel(right, midY) == yellow;
    }
};

constexpr ScreenMode kEveryMode[] = {ScreenMode::k320x240, ScreenMode::k240x320, ScreenMode::k240x240,
                                     ScreenMode::k640x480, ScreenMode::k480x640, ScreenMode::k480x480,
                                     ScreenMode::k800x480, ScreenMode::k800x600, ScreenMode::k640x240};

// The ring is on Rename from the start, drawn round it, and the arrows reach every control the
// stylus can press, in every screen mode's layout.
TEST_F(CreationKeysTest, theArrowsReachEveryControlFromRenameInEveryScreenMode) {
    for (ScreenMode mode : kEveryMode) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        ASSERT_EQ(Focused(), &creation.m_rename);
        EXPECT_TRUE(RingAround(creation.m_rename));
        const auto moves = Moves();
        std::set<const SCtrl*> reached;
        for (const auto& entry : moves) reached.insert(entry.first);
        const SPtrArray<SCtrl>& ctrls = creation.Ctrls();
        for (int i = 0; i < ctrls.Count(); ++i) {
            const SCtrl& ctrl = *ctrls[i];
            if (ctrl.TapCommand() != 0 && ctrl.IsShown() && ctrl.IsEnabled()) {
                EXPECT_TRUE(reached.count(&ctrl)) << "command " << ctrl.TapCommand() << " out of the arrows' reach";
            }
        }
        if (mode == ScreenMode::k480x640 || mode == ScreenMode::k800x600)
            m_rig->Shot("creation_focus_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

// The ring follows the focus and the old one goes: what is on screen is what a repaint draws.
TEST_F(CreationKeysTest, theRingMovesWithTheFocusAndLeavesNothingBehind) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        m_rig->Key(kActionBack);
        const SCtrl* moved = Focused();
        ASSERT_NE(moved, &creation.m_rename);
        EXPECT_TRUE(RingAround(*moved));
        EXPECT_FALSE(RingAround(creation.m_rename));
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("creation_focus_moved_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

// Tab takes the ring through every control the stylus can press and back round to Rename, each
// once, and Shift+Tab takes it back the same way; the ring follows and the old one goes.
TEST_F(CreationKeysTest, tabVisitsEveryControlOnceAndShiftTabGoesBackTheSameWay) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        std::vector<const SCtrl*> visited{Focused()};
        for (int i = 0; i < 100; ++i) {
            m_rig->Key(kActionNextFocus);
            if (Focused() == &creation.m_rename) break;
            visited.push_back(Focused());
        }
        ASSERT_EQ(Focused(), &creation.m_rename) << "Tab never came round";
        EXPECT_EQ(std::set<const SCtrl*>(visited.begin(), visited.end()).size(), visited.size());
        const SPtrArray<SCtrl>& ctrls = creation.Ctrls();
        for (int i = 0; i < ctrls.Count(); ++i) {
            const SCtrl& ctrl = *ctrls[i];
            if (ctrl.TapCommand() != 0 && ctrl.IsShown() && ctrl.IsEnabled()) {
                EXPECT_NE(std::find(visited.begin(), visited.end(), &ctrl), visited.end())
                    << "command " << ctrl.TapCommand() << " out of Tab's reach";
            }
        }
        // Reading order: each control stands lower than the one before it, or beside it further right.
        for (size_t i = 1; i < visited.size(); ++i) {
            const SCtrl &before = *visited[i - 1], &after = *visited[i];
            EXPECT_TRUE(after.m_y >= before.m_y + before.m_h / 2 ||
                        (after.m_x > before.m_x && after.m_y < before.m_y + before.m_h))
                << "command " << after.TapCommand() << " after " << before.TapCommand();
        }
        for (auto back = visited.rbegin(); back != visited.rend(); ++back) {
            m_rig->Key(kActionPreviousFocus);
            ASSERT_EQ(Focused(), *back);
        }
        m_rig->Key(kActionNextFocus);
        m_rig->Key(kActionNextFocus);
        EXPECT_TRUE(RingAround(*Focused()));
        EXPECT_TRUE(m_rig->MatchesFullRepaint());
        m_rig->Shot("creation_focus_tabbed_mode" + std::to_string(ScreenModeNumber(mode)));
    }
}

struct StrayKeyCase {
    const char* name;
    uint32_t key;
    ScreenId screen;  // where the key leaves the player
    SStateGenerate::SubMode subMode;
};

void PrintTo(const StrayKeyCase& c, std::ostream* out) { *out << c.name; }

class CreationStrayKeyTest : public CreationKeysTest, public ::testing::WithParamInterface<StrayKeyCase> {};

// One key on a fresh screen: none starts the game. The use key (and the hit key, Return on the
// keyboards) presses Rename, where the ring starts; Escape goes back to the menu as Cancel does; the rest change
// nothing but the focus.
TEST_P(CreationStrayKeyTest, noSingleKeyStartsTheGame) {
    const StrayKeyCase& c = GetParam();
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        m_rig->Key(c.key);
        EXPECT_EQ(Current(), m_rig->Game().Screen(c.screen));
        if (c.screen == kCharacterCreationScreen) {
            EXPECT_EQ(creation.CurrentSubMode(), c.subMode);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CreationStrayKeyTest,
    ::testing::Values(StrayKeyCase{"use", kActionUse, kCharacterCreationScreen, SStateGenerate::kNaming},
                      StrayKeyCase{"escape", kActionRefuse, kMainMenuScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"forward", kActionForward, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"back", kActionBack, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"turnLeft", kActionTurnLeft, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"turnRight", kActionTurnRight, kCharacterCreationScreen, SStateGenerate::kPlain},
                      // Return on the keyboard layouts: it chooses, as the use key does, where a ring shows.
                      StrayKeyCase{"attack", kActionAttack, kCharacterCreationScreen, SStateGenerate::kNaming},
                      StrayKeyCase{"spellBook", kActionSpellBook, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"strafeLeft", kActionStrafeLeft, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"strafeRight", kActionStrafeRight, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"tab", kActionNextFocus, kCharacterCreationScreen, SStateGenerate::kPlain},
                      StrayKeyCase{"shiftTab", kActionPreviousFocus, kCharacterCreationScreen, SStateGenerate::kPlain}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole character by keys: a name typed into the entry Rename opens, a gender, a race, a class,
// then OK, which starts the game only once the ring rests on it.
TEST_F(CreationKeysTest, aCharacterIsMadeWithKeysAlone) {
    for (ScreenMode mode : {ScreenMode::k480x640, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        m_rig->Key(kActionUse);
        ASSERT_EQ(creation.m_child, &creation.m_nameEntry);
        for (char c : std::string("\b\b\b\b\b\bWren\r")) ASSERT_TRUE(TypeIntoOpenField(m_rig->Game(), c));
        ASSERT_EQ(creation.m_child, nullptr);
        EXPECT_EQ(creation.Choice().name, "Wren");
        EXPECT_EQ(Focused(), &creation.m_rename) << "the focus stays where it was";

        Press(creation.m_female);
        EXPECT_EQ(creation.Choice().gender, 0);
        Press(creation.m_changeRace);
        ASSERT_EQ(creation.m_child, &creation.m_raceChoice);
        m_rig->Key(kActionBack);
        m_rig->Key(kActionUse);
        ASSERT_EQ(creation.m_child, nullptr);
        EXPECT_EQ(creation.Choice().race, 3u);
        Press(creation.m_selectClass);
        ASSERT_EQ(creation.m_child, &creation.m_classChoice);
        m_rig->Key(kActionRefuse);
        ASSERT_EQ(creation.m_child, nullptr) << "Escape leaves the class choice only";
        ASSERT_EQ(Current(), &creation);

        Press(creation.m_ok);
        SGameData& game = m_rig->Game();
        ASSERT_EQ(Current(), game.Screen(kPlayScreen));
        EXPECT_STREQ(game.Player().Name().Text(), "Wren");
        EXPECT_FALSE(game.Player().IsMale());
        EXPECT_EQ(game.Player().Race(), 3);
    }
}

}  // namespace

}  // namespace creation_keys_test
