#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/feldmar2.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/layout_record.h"
#include "game/play_screen_controls.h"
#include "platform/headless/headless.h"
#include "screens/play/state_game.h"
#include "support/play_driver.h"

namespace play_frame_test {

namespace {

// 240x320 runs 40 ms frames; 800x600 30 ms frames, with the fast flag.

class PlayFrameTest : public PlayDriverTest {
protected:
    SStateGame& play() { return m_driver->Play(); }
    uint32_t movementTicks() { return play().Clocks().Count(SPlayClock::kMovement); }
};

TEST_F(PlayFrameTest, aNewPlayScreenStandsOnTheAfternoonOfDayOneFacingEast) {
    Start();
    SString time;
    play().ClockWeather().FormatTime(time);
    EXPECT_STREQ(time.Text(), "2:40 pm");
    EXPECT_EQ(play().ClockWeather().Minutes() / 1440 + 1, 1u);
    EXPECT_EQ(play().Place().Heading(), 270u);
    EXPECT_EQ(play().Place().FacingSide(), 1u) << "east";
    EXPECT_EQ(play().Place().FractionX(), kCellMidPosition);
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kFree);
}

// The frame fires each clock by its period on the frames of the screen mode, at most once a frame,
// also across the wrap of the tick counter.
TEST_F(PlayFrameTest, theFramesFireTheClocksByTheirPeriods) {
    struct Row {
        const char* name;
        ScreenMode mode;
        uint32_t start;
        int frames;
        uint32_t expected[SPlayClocks::kCount];  // A, B, C, S, D, E, F, M, G
    };
    const Row rows[] = {
        {"40 ms frames", ScreenMode::k240x320, 5000, 10, {1, 1, 2, 0, 10, 0, 10, 10, 10}},
        {"30 ms frames", ScreenMode::k800x600, 5000, 40, {5, 5, 6, 1, 20, 0, 20, 40, 20}},
        {"40 ms frames over the wrap", ScreenMode::k240x320, 0xFFFFFFFFu - 100, 10, {1, 1, 2, 0, 10, 0, 10, 10, 10}},
        {"30 ms frames over the wrap", ScreenMode::k800x600, 0xFFFFFFFFu - 10, 40, {5, 5, 6, 1, 20, 0, 20, 40, 20}},
    };
    for (const Row& row : rows) {
        PlayDriver& driver = Start(row.mode);
        platform::headless::SetTickCount(row.start);
        driver.Game().SwitchState(kPlayScreen);
        uint32_t before[SPlayClocks::kCount];
        for (int c = 0; c < SPlayClocks::kCount; ++c) before[c] = play().Clocks().Count(SPlayClock(c));
        driver.Frames(row.frames);
        for (int c = 0; c < SPlayClocks::kCount; ++c)
            EXPECT_EQ(play().Clocks().Count(SPlayClock(c)) - before[c], row.expected[c]) << row.name << ", clock " << c;
    }
}

// A quarter turn takes six movement ticks of 15 degrees, five of 18 on the fast screens, and ends
// exactly on the quarter.
TEST_F(PlayFrameTest, aQuarterTurnEndsExactlyOnItsHeading) {
    struct Row {
        ScreenMode mode;
        uint32_t action;
        uint32_t from, to;
        uint32_t ticks;
    };
    const Row rows[] = {{ScreenMode::k240x320, kActionTurnLeft, 0, 90, 6},
                        {ScreenMode::k240x320, kActionTurnRight, 0, 270, 6},
                        {ScreenMode::k240x320, kActionTurnLeft, 270, 0, 6},
                        {ScreenMode::k800x600, kActionTurnLeft, 0, 90, 5},
                        {ScreenMode::k800x600, kActionTurnRight, 90, 0, 5}};
    for (const Row& row : rows) {
        PlayDriver& driver = Start(row.mode);
        play().Place().SetHeading(row.from);
        const uint32_t before = movementTicks();
        driver.Press(row.action);
        for (int frame = 0; frame < 20 && play().Place().IsTurning(); ++frame) driver.Frame();
        EXPECT_EQ(play().Place().Heading(), row.to) << row.mode << " from " << row.from;
        EXPECT_EQ(movementTicks() - before, row.ticks) << row.mode << " from " << row.from;
    }
}

TEST_F(PlayFrameTest, aKeyInTheEntryFrameAndKeysWhileBusyDoNothing) {
    PlayDriver& driver = Start();
    driver.Game().SwitchState(kPlayScreen);  // entered again: this is the entry frame
    driver.Press(kActionTurnLeft);
    EXPECT_FALSE(play().Place().IsTurning());
    EXPECT_EQ(play().Place().Heading(), 270u);
    ASSERT_TRUE(driver.RunUntilIdle(10));

    driver.Press(kActionTurnLeft);
    ASSERT_TRUE(play().Place().IsTurning());
    EXPECT_TRUE(play().IsBusy());
    driver.Press(kActionTurnRight);
    driver.Press(kActionTurnLeft);
    ASSERT_TRUE(driver.RunUntilIdle(20));
    EXPECT_EQ(play().Place().Heading(), 0u) << "one quarter turn left of east, the other keys dropped";
}

// A held key repeats once the screen is free again: two quarter turns from one long press.
TEST_F(PlayFrameTest, aHeldTurnRepeatsWhenTheScreenIsFree) {
    PlayDriver& driver = Start();
    driver.Hold(kActionTurnLeft);
    driver.Frames(7);
    driver.Release();
    ASSERT_TRUE(driver.RunUntilIdle(20));
    EXPECT_EQ(play().Place().Heading(), 90u);
}

TEST_F(PlayFrameTest, withAMessageBoxOpenTheKeysGoToTheBox) {
    PlayDriver& driver = Start();
    play().PlayEvents().QueueMessage("The door is locked.", 1, nullptr);
    EXPECT_EQ(driver.QueuedEventTypes(), std::vector<uint32_t>{SGameEvent::kMessage});
    driver.Frame();
    ASSERT_EQ(driver.OpenDialogKind(), "message");
    EXPECT_EQ(driver.OpenMessageText(), "The door is locked.");
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kMessage);
    EXPECT_TRUE(driver.QueuedEventTypes().empty());
    driver.Frame();

    // A key that is no answer stays with the box, and so does a move key in the box's first half
    // second: a player walking on would lose the words unread. Later a move key puts away a box
    // that only tells something, as Ok does, and moves nothing.
    driver.Press(kActionSpellBook);
    driver.Frames(3);
    EXPECT_EQ(driver.OpenDialogKind(), "message");
    driver.Press(kActionForward);
    driver.Frame();
    EXPECT_EQ(driver.OpenDialogKind(), "message") << "put away before it could be read";
    driver.Frames(8);
    driver.Press(kActionTurnLeft);
    driver.Frame();
    EXPECT_EQ(driver.OpenDialogKind(), "");
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kFree);
    EXPECT_FALSE(play().Place().IsTurning());
    EXPECT_EQ(play().Place().Heading(), 270u);
}

// The messages are shown one after the other, each once the one before it was answered.
TEST_F(PlayFrameTest, queuedMessagesShowInTurn) {
    PlayDriver& driver = Start();
    play().PlayEvents().QueueMessage("first", 0, nullptr);
    play().PlayEvents().QueueMessage("second", 0, nullptr);
    driver.Frames(3);
    EXPECT_EQ(driver.OpenMessageText(), "first");
    EXPECT_EQ(driver.QueuedEventTypes().size(), 1u);
    driver.Press(kActionUse);
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "second");
}

// The lines of one happening share a box: appended paragraphs join the last queued message.
TEST_F(PlayFrameTest, appendedParagraphsJoinTheLastQueuedMessage) {
    PlayDriver& driver = Start();
    play().PlayEvents().AppendMessage("You hit the rat.", true);
    play().PlayEvents().AppendMessage("The rat dies.", false);
    EXPECT_EQ(driver.QueuedEventTypes(), std::vector<uint32_t>{SGameEvent::kMessage});
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "You hit the rat. The rat dies.");
}

TEST_F(PlayFrameTest, fullScreenDialogsHoldTheWorldStill) {
    PlayDriver& driver = Start();
    driver.Frames(2);
    play().OnCommand(SStateGame::kAutomap);
    ASSERT_EQ(play().SubMode(), SPlaySubMode::kMap);
    EXPECT_EQ(driver.OpenDialogKind(), "map");
    const uint32_t ticks = movementTicks();
    play().RedrawView();
    driver.Frames(5);
    EXPECT_EQ(movementTicks(), ticks) << "the movement clock is not consumed";
    EXPECT_TRUE(play().RedrawRequested()) << "no view work";
    driver.Press(kActionTurnLeft);
    EXPECT_FALSE(play().Place().IsTurning());

    play().OnCommand(SDialogGameMap::kClose);
    play().PlayEvents().OpenShipTravel("Off to the islands.", "base_port_north");
    ASSERT_EQ(play().SubMode(), SPlaySubMode::kShipTravel);
    driver.Frames(5);
    EXPECT_EQ(movementTicks(), ticks);
}

TEST_F(PlayFrameTest, atZeroHitPointsTheNextFrameGoesToTheDeathScreenEvenOverADialog) {
    PlayDriver& driver = Start();
    play().OnCommand(SStateGame::kSpellBook);
    ASSERT_EQ(driver.OpenDialogKind(), "spellbook");
    driver.Game().Player().SetHp(0, false);
    play().Sounds().UpdateMusic();
    EXPECT_EQ(driver.Frame(), kDeathScreen);
    EXPECT_TRUE(driver.Game().Services().music.Paused());
    EXPECT_EQ(driver.Game().CurrentScreen(), driver.Game().Screen(kDeathScreen));
}

// Each embedded dialog closes with its own command straight into free play, and the commands of
// the dialogs that are not built yet do the same.
TEST_F(PlayFrameTest, everyEmbeddedDialogsClosingCommandLandsInFreePlay) {
    struct Row {
        const char* name;
        std::function<void(SStateGame&)> open;
        uint32_t close;
    };
    const Row rows[] = {
        {"map", [](SStateGame& p) { p.OnCommand(SStateGame::kAutomap); }, SStateGame::kMapClosed},
        {"spellbook", [](SStateGame& p) { p.OnCommand(SStateGame::kSpellBook); }, SStateGame::kSpellBookClosed},
        {"spellbook", [](SStateGame& p) { p.OnCommand(SStateGame::kSpellBook); }, SStateGame::kCast},
        // Without potions the list never opens (the actions' tests open it with potions).
        {"", [](SStateGame& p) { p.OnCommand(SStateGame::kPotions); }, SStateGame::kPotionsClosed},
        {"", [](SStateGame&) {}, SStateGame::kDrink},
        {"rest", [](SStateGame& p) { p.PlayEvents().OpenRestDialog(); }, SStateGame::kRestOver},
        {"ship travel", [](SStateGame& p) { p.PlayEvents().OpenShipTravel("Away.", "nowhere"); },
         SStateGame::kShipArrived},
        {"mark recall", [](SStateGame& p) { p.PlayEvents().OpenMarkRecall(1); }, SStateGame::kMarkRecallClosed},
        {"", [](SStateGame&) {}, SStateGame::kTrapSprung},
        {"", [](SStateGame&) {}, SStateGame::kLockPickingClosed},
        {"", [](SStateGame&) {}, SStateGame::kEnchantingClosed},
        {"", [](SStateGame&) {}, SStateGame::kEnchantChooserClosed},
    };
    PlayDriver& driver = Start();
    for (const Row& row : rows) {
        row.open(play());
        EXPECT_EQ(driver.OpenDialogKind(), row.name) << row.close;
        driver.Frame();
        EXPECT_EQ(play().OnCommand(row.close), 0u) << row.close;
        EXPECT_EQ(driver.OpenDialogKind(), "") << row.close;
        EXPECT_EQ(play().SubMode(), SPlaySubMode::kFree) << row.close;
        EXPECT_TRUE(driver.RunUntilIdle(5)) << row.close;
    }
}

TEST_F(PlayFrameTest, theMovementButtonsShowPressedWhileHeld) {
    PlayDriver& driver = Start();
    const SButtonCtrl& forward = play().View().MoveButton(1);
    ASSERT_TRUE(forward.IsShown());
    const int x = forward.m_x + 2, y = forward.m_y + 2;
    driver.Game().OnStylus(x, y, 1, 0);
    EXPECT_TRUE(forward.IsPressed());
    for (int i = 0; i < 6; ++i)
        if (i != 1) {
            EXPECT_FALSE(play().View().MoveButton(i).IsPressed()) << i;
        }
    driver.Game().OnStylus(x, y, 0, 0);
    EXPECT_FALSE(forward.IsPressed());
    // The press stepped forward; the next button waits for the step.
    ASSERT_TRUE(driver.RunUntilIdle(20));

    // The turn-left button turns, once a world map is loaded.
    const SButtonCtrl& left = play().View().MoveButton(0);
    SMap* room = play().GridWorld().CurrentMap();
    play().GridWorld().SetCurrentMap(nullptr);
    driver.Tap(left.m_x + 2, left.m_y + 2);
    EXPECT_FALSE(play().Place().IsTurning());
    play().GridWorld().SetCurrentMap(room);
    driver.Tap(left.m_x + 2, left.m_y + 2);
    EXPECT_TRUE(play().Place().IsTurning());
}

// Combat animations without a handler stay queued; the others finish and leave the queue.
// Back from a screen it was kept for, the play screen lays itself out again with every button
// released and draws the whole screen.
TEST_F(PlayFrameTest, comingBackFromAnotherScreenRedrawsEverything) {
    PlayDriver& driver = Start();
    SGameData& game = driver.Game();
    const SButtonCtrl& forward = play().View().MoveButton(1);
    game.OnStylus(forward.m_x + 2, forward.m_y + 2, 1, 0);
    ASSERT_TRUE(forward.IsPressed());
    play().KeepOnStack(true);
    game.SwitchState(kInventoryScreen);
    ASSERT_EQ(game.CurrentScreen(), game.Screen(kInventoryScreen));
    game.SwitchState(kGoBack);
    ASSERT_EQ(game.CurrentScreen(), &play());
    EXPECT_FALSE(forward.IsPressed());
    EXPECT_TRUE(forward.IsShown());
    driver.Frames(2);
    EXPECT_TRUE(driver.Rig().MatchesFullRepaint());
    // The step the press began goes on to its end.
    EXPECT_TRUE(driver.RunUntilIdle(20));
}

TEST_F(PlayFrameTest, theCombatRoundWalksItsQueue) {
    PlayDriver& driver = Start();
    for (uint32_t kind : {1u, 8u, 2u, 11u}) {
        auto anim = std::make_unique<SCombatAnim>();
        anim->kind = kind;
        play().Combat().Queue().Push(std::move(anim));
    }
    EXPECT_TRUE(play().IsBusy());
    driver.Frame();
    EXPECT_EQ(play().Combat().Queue().Count(), 2u);
}

TEST_F(PlayFrameTest, twoRunsWithTheSameSeedLeaveTheSameTrace) {
    auto run = [this](uint32_t seed) {
        PlayDriver& driver = Start(ScreenMode::k240x320, seed);
        std::vector<std::string> trace;
        driver.Hold(kActionTurnLeft);
        for (int i = 0; i < 20; ++i) {
            driver.Frame();
            trace.push_back(driver.TraceLine());
        }
        driver.Release();
        play().PlayEvents().QueueMessage("Hello", 0, nullptr);
        for (int i = 0; i < 5; ++i) {
            driver.Frame();
            trace.push_back(driver.TraceLine());
        }
        return trace;
    };
    const std::vector<std::string> first = run(7);
    m_driver.reset();
    platform::headless::Reset();
    EXPECT_EQ(run(7), first);
}

TEST_F(PlayFrameTest, aFrameMatchesAFullRepaint) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k800x600}) {
        PlayDriver& driver = Start(mode);
        driver.Frames(2);
        EXPECT_TRUE(driver.Rig().MatchesFullRepaint()) << mode;
        driver.Press(kActionTurnLeft);
        driver.Frames(2);
        EXPECT_TRUE(driver.Rig().MatchesFullRepaint()) << mode << " while turning";
        driver.Rig().Shot(mode == ScreenMode::k240x320 ? "play-240x320" : "play-800x600");
    }
}

// A layout that lacks the view's row, or some of the controls' rows, gives a screen without them:
// the frame, keys and taps go on.
TEST_F(PlayFrameTest, aLayoutWithRowsMissingGivesAScreenWithoutThoseControls) {
    struct Row {
        const char* name;
        std::vector<uint16_t> ids;
    };
    const Row rows[] = {
        {"no layout for the play screen", {}},
        {"the controls without the view",
         {play_controls::kPanel, play_controls::kAutomap, play_controls::kPortrait, play_controls::kHpBar,
          play_controls::kManaBar, play_controls::kAttack, play_controls::kSpellBook, play_controls::kTurnLeft,
          play_controls::kForward, play_controls::kTurnRight}},
        {"only the view", {play_controls::kView}},
        {"the view and two buttons", {play_controls::kView, play_controls::kForward, play_controls::kPotions}}};
    std::vector<std::vector<uint8_t>> records;
    for (const Row& row : rows) {
        PlayDriver& driver = Start();
        SLayoutMode mode{ScreenMode::k240x320, 240, 320, {}};
        for (uint16_t id : row.ids) mode.rows.push_back({id, 10, 10, 40, 40});
        records.push_back(SLayoutRecord::Build({SLayoutDialog{play_controls::kLayout, {mode}}}));
        driver.Game().Interface().layout = SLayoutRecord(records.back());
        driver.Game().SwitchState(kPlayScreen);
        driver.Frames(2);

        const bool hasView = std::find(row.ids.begin(), row.ids.end(), play_controls::kView) != row.ids.end();
        EXPECT_EQ(play().Ctrls().Count(),
                  int(row.ids.size()) + (hasView ? -1 : 0) +
                      (std::count(row.ids.begin(), row.ids.end(), play_controls::kPanel) ? 1 : 0))
            << row.name << ": a panel brings its border";
        EXPECT_EQ(play().View().MoveButton(1).IsShown(),
                  std::count(row.ids.begin(), row.ids.end(), play_controls::kForward) == 1)
            << row.name;
        driver.Press(kActionTurnLeft);
        driver.Tap(20, 20);
        driver.Tap(120, 120);
        EXPECT_TRUE(driver.RunUntilIdle(20)) << row.name;
        EXPECT_EQ(play().Place().Heading(), 0u) << row.name;
    }
}

}  // namespace

}  // namespace play_frame_test
