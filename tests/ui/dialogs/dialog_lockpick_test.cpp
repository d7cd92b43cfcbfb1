/*
 * Runs the lockpick dialog against a placed door that the play screen holds as its lock target.
 * open() starts the tool rig, binds the dialog and sets that target. show() then opens the dialog,
 * resets it, hands it to the rig and draws one frame, in that order. lock() stores levels at ten
 * times the given number, and pick() gives the player a lockpick item whose condition is set per
 * call. The tests check the chance word and which rolls succeed, replaying the random draws with a
 * second generator. They also check pick wear, how long the failed text stays up, forwarding at
 * trapped doors, what a success does to the door, and paging through the picks.
 */
#include "ui/dialogs/dialog_lockpick.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/maps/placed_object.h"
#include "engine/audio/sound_names.h"
#include "platform/headless/headless.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "ui/dialogs/tool_dialog_fixture.h"

namespace dialog_lockpick_test {

namespace {

class LockpickTest : public ToolDialogTest {
protected:
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartTools(mode);
        if (HasFailure()) return rig;
        dialog.Init(&Game());
        // The door becomes the lock target before any show(), so the dialog finds it when it
        // opens.
        Play().Doors().SetLockTarget(&door);
        return rig;
    }
    // As the play screen opens it at a locked door.
    void show() {
        dialog.Open();
        dialog.Reset();
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    void lock(int level, int trap = 0) {
        // Level 4 is stored as 40, and the default trap of 0 stores 0.
        door.SetLockLevel(level * 10);
        door.SetTrapLevel(trap * 10);
    }
    SItem& pick(uint32_t condition, uint16_t maxCondition = 2000, const char* name = "Lockpick") {
        const std::string id = std::string("base_") + name;
        // The item type is found by "base_" plus the name. A second call with the same name reuses
        // the existing type, so its maxCondition argument has no effect.
        SItemType* type = Game().Tables().items.FindItemType(id.c_str());
        if (type == nullptr) type = &Tool(id.c_str(), kItemKey, kKeySubtypeLockpick, name, maxCondition, 0xFE60);
        return Give(*type, condition);
    }
    std::string chance() const { return dialog.m_chance.m_words.Text(); }

    SPlacedObject door;
    SDialogLockpick dialog;
};

// Score 52: Lockpicking 50 and a pick whose 1,200 condition stays above 1,000 after any wear. A try succeeds
// when 52 x 4 / 5 + Random(20) = 41 to 60 is above ten times the lock's level.
TEST_F(LockpickTest, score52AgainstLevels4To8GivesTheChanceWordAndTheSuccesses) {
    struct Case {
        int level;
        const char* word;
        // A roll of 0 means every try succeeds, and 20 means no try does, since Random(20) never
        // reaches 20.
        int lowestSuccess;  // of Random(20)
    };
    // Worked from the formula above: level 4 needs more than 40, and 41 always beats it. Level 5
    // needs more than 50, so 41 + 10 is the least that wins. For level 6, even 41 + 19 = 60 is not
    // above 60.
    const Case cases[] = {{4, "very good", 0}, {5, "very good", 10}, {6, "moderate", 20}, {8, "slight", 20}};
    for (const Case& c : cases) {
        open();
        ASSERT_FALSE(HasFailure());
        Player().SetBaseSkill(kSkillLockpick, 50);
        SItem& tool = pick(1200);
        lock(c.level);
        show();
        EXPECT_EQ(chance(), std::string("Chance: ") + c.word) << c.level;
        // The twin is seeded with kSeed, and the test relies on the dialog's generator making the
        // same three draws per try. The first two draws are skipped here, and the third is the
        // roll that decides.
        SRandom twin;
        twin.Seed(kSeed);
        int successes = 0, failures = 0;
        for (int attempt = 0; attempt < 40; ++attempt) {
            // Condition and lock are restored before each try, so neither wear nor an earlier
            // success changes the odds of the next one.
            tool.m_amount = 1200;
            lock(c.level);
            // Commands are cleared each time, so the size afterwards counts only this try's
            // command.
            Play().m_commands.clear();
            twin.Next(20);
            twin.Next(50);
            const bool success = twin.Next(20) >= c.lowestSuccess;
            dialog.OnCommand(SDialogLockpick::kTry);
            ASSERT_EQ(Play().m_commands.size(), success ? 1u : 0u) << c.level << " try " << attempt;
            ASSERT_EQ(door.LockLevel(), success ? 0 : c.level * 10) << c.level << " try " << attempt;
            (success ? successes : failures)++;
        }
        // Over forty tries, level 4 must never fail and levels 6 and 8 must never succeed. Level 5
        // must see both outcomes.
        EXPECT_TRUE(c.lowestSuccess != 0 || failures == 0) << c.level;
        EXPECT_TRUE(c.lowestSuccess != 20 || successes == 0) << c.level;
        EXPECT_TRUE(c.level != 5 || (successes > 0 && failures > 0));
    }
}

TEST_F(LockpickTest, fromSkill100APickWears10To29) {
    open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillLockpick, 100);
    // A condition of 60000 out of 60000 keeps the pick usable through all 200 tries, so every try
    // wears it.
    SItem& tool = pick(60000, 60000);
    lock(15);
    show();
    int least = 1000, most = 0;
    for (int attempt = 0; attempt < 200; ++attempt) {
        const uint32_t before = tool.m_amount;
        dialog.OnCommand(SDialogLockpick::kTry);
        // Wear is the drop in m_amount across one try. Two hundred tries are expected to reach
        // both the least and the greatest amount.
        const int wear = int(before - tool.m_amount);
        least = std::min(least, wear);
        most = std::max(most, wear);
    }
    EXPECT_EQ(least, 10);
    EXPECT_EQ(most, 29);
}

// The second is a difference of ticks: a counter that wraps during it neither ends it at once nor
// holds it for ever.
TEST_F(LockpickTest, aFailedTryShowsFailedForASecondOfTheClock) {
    // 0xFFFFFE00 is 512 ticks before the 32-bit counter wraps, so the one-second span crosses
    // zero.
    for (uint32_t start : {5000u, 0xFFFFFE00u}) {
        UiRig& rig = open();
        ASSERT_FALSE(HasFailure());
        pick(1000);
        lock(15);
        show();
        const std::string before = chance();
        platform::headless::SetTickCount(start);
        rig.Sounds().Clear();
        dialog.OnCommand(SDialogLockpick::kTry);
        EXPECT_EQ(chance(), "Failed");
        EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kLockpickTrySound, 10)});
        EXPECT_TRUE(Play().m_commands.empty());
        // The advance and this frame together leave the clock one millisecond short of
        // kFailedMilliseconds. The next frame passes that point and brings back the earlier chance
        // text.
        rig.AdvanceClock(SDialogLockpick::kFailedMilliseconds - 41);
        rig.Frame();  // 999 ms
        EXPECT_EQ(chance(), "Failed") << start;
        EXPECT_TRUE(rig.Shot("lockpick_failed_mode7"));
        EXPECT_TRUE(rig.MatchesFullRepaint());
        rig.Frame();
        EXPECT_EQ(chance(), before) << start;
        EXPECT_TRUE(rig.MatchesFullRepaint());
    }
}

// With trap level 3, a failed try is forwarded to the play screen as kTry. Nothing is shown as
// failed, and the lock stays at 150.
TEST_F(LockpickTest, aFailedTryAtATrappedDoorGoesToTheParent) {
    open();
    ASSERT_FALSE(HasFailure());
    pick(1000);
    lock(15, 3);
    show();
    dialog.OnCommand(SDialogLockpick::kTry);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogLockpick::kTry});
    EXPECT_EQ(dialog.m_failedShown, 0u);
    EXPECT_EQ(door.LockLevel(), 150);
}

TEST_F(LockpickTest, successClearsTheLockKeepsTheTrapAndTellsThePlayScreen) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillLockpick, 60);
    pick(1000);
    lock(1, 5);
    // Bits outside the lock and trap levels are set, so the masked check after the tap can prove
    // the dialog leaves them alone.
    door.state |= 0x8021;  // the class's own bits stay too
    show();
    rig.Sounds().Clear();
    // The tap lands two pixels inside the Try button.
    rig.Tap(dialog.m_try.m_x + 2, dialog.m_try.m_y + 2);
    EXPECT_EQ(door.LockLevel(), 0);
    EXPECT_EQ(door.TrapLevel(), 50);
    EXPECT_EQ(door.state & 0xC03F, 0x8021);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogLockpick::kClose});
    ASSERT_EQ(Play().Events().All().size(), 1u);
    EXPECT_EQ(Play().Events().All()[0]->type, SGameEvent::kMessage);
    EXPECT_EQ(TextCtrlLines(*Play().Events().All()[0]->textCtrl), "You have successfully picked the lock.");
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kLockOpenSound, 10)});
}

// Lockpicking 0 with a pick at a tenth of its condition scores 0, which no roll can push above 0.
TEST_F(LockpickTest, anUnlockedDoorOpensAtTheFirstTryWhateverTheScore) {
    open();
    ASSERT_FALSE(HasFailure());
    pick(200);
    // Level 0 with trap 2: the try closes the dialog even though the score is 0.
    lock(0, 2);
    show();
    dialog.OnCommand(SDialogLockpick::kTry);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogLockpick::kClose});
}

TEST_F(LockpickTest, withoutAUsablePickTheChanceIsNoneAndTryDoesNothing) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // 199 is just under a tenth of 2000, while 200 of 2000 still counts as usable for the unlocked
    // door. Neither pick here enters m_picks.
    pick(199);
    pick(0, 0, "Ghost pick");  // a maximum of 0 would divide
    lock(2);
    show();
    EXPECT_TRUE(dialog.m_picks.empty());
    EXPECT_EQ(chance(), "Chance: none");
    EXPECT_FALSE(dialog.m_previousPick.IsEnabled());
    EXPECT_FALSE(dialog.m_nextPick.IsEnabled());
    rig.Sounds().Clear();
    // With no usable pick, a try sends no command and plays no sound.
    dialog.OnCommand(SDialogLockpick::kTry);
    EXPECT_TRUE(Play().m_commands.empty());
    EXPECT_TRUE(rig.Sounds().Lines().empty());
}

// The chance is not weighed again on a change of pick; a worn-out pick leaves the choice.
TEST_F(LockpickTest, stepThroughThePicksWhileTheChanceStays) {
    open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillLockpick, 30);
    // The bent pick is shown first. Next steps to the fine pick and then disables itself at the
    // end of the list.
    pick(250, 2000, "Bent pick");
    pick(2000, 2000, "Fine pick");
    lock(3, 1);
    show();
    EXPECT_EQ(chance(), "Chance: good") << "score 30 against level 3";
    dialog.OnCommand(SDialogLockpick::kNextPick);
    EXPECT_STREQ(dialog.m_pickText.m_title.Text(), "Fine pick");
    EXPECT_EQ(chance(), "Chance: good") << "the fine pick's score of 34 is not weighed";
    EXPECT_TRUE(dialog.m_previousPick.IsEnabled());
    EXPECT_FALSE(dialog.m_nextPick.IsEnabled());
    dialog.OnCommand(SDialogLockpick::kPreviousPick);
    EXPECT_STREQ(dialog.m_pickText.m_title.Text(), "Bent pick");
}

// Screenshots in both modes, taken before and after one try, and each frame must match a full
// repaint.
TEST_F(LockpickTest, lockPickingWithAPickLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        Player().SetBaseSkill(kSkillLockpick, 45);
        pick(1500);
        pick(900, 2000, "Bent pick");
        lock(5);
        show();
        const std::string name = "lockpick_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
        dialog.OnCommand(SDialogLockpick::kTry);
        rig.Frame();
        EXPECT_TRUE(rig.Shot(name + "_tried"));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_lockpick_test
