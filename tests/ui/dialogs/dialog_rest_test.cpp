/*
 * Tests the rest dialog: opening it starts a looping fire sound and pauses the music, then each
 * frame after at least kHourTime of clock adds an hour until kLastHour, where the report and its
 * Continue button appear. The fixture opens the dialog right after the play screen starts, with a
 * host name for an inn or nullptr for a rest in the open; the host decides the report's text and
 * whether hp and mana are raised. Continue, or the Use, Refuse or Attack key once the report
 * shows, sends kContinue to the parent.
 */
#include "ui/dialogs/dialog_rest.h"

#include <gtest/gtest.h>

#include "data/player/active_effect.h"
#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "support/golden_frame.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_rest_test {

namespace {

// Effect kind passed to AddTimedEffect to raise maximum hp; the inn test checks the maximum rises
// by the effect's amount.
constexpr uint32_t kFortifyHpKind = 5;

class RestTest : public PlayDialogTest {
protected:
    // host goes straight to Open: nullptr is a rest in the open, a name an inn.
    UiRig& open(const char* host, ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        // A piece plays on the play screen, for the rest to pause.
        Game().Services().music.Play("bmus_main");
        dialog.Init(&Game());
        dialog.Open(host);
        rig.OpenDialog(dialog);
        rig.Frame();
        return rig;
    }
    // Frames until the counter reaches hour 8, a second apart.
    void sleepThrough() {
        // The count opens at hour 1, so the loop runs kLastHour − 1 frames, one hour each.
        while (dialog.m_hours < SDialogRest::kLastHour) {
            m_rig->AdvanceClock(SDialogRest::kHourTime);
            m_rig->Frame();
        }
    }

    // The report's last line: the hour the sleeper wakes at.
    std::string wakingHour() {
        SString time;
        // Read from the play screen when called, so after sleepThrough it gives the time the
        // report prints.
        Game().PlayScreenView()->FormatTime(time);
        return std::string("It is now ") + time.Text() + ".";
    }

    SDialogRest dialog;
};

TEST_F(RestTest, theCounterTakesAnHourASecondAndNoneForFasterTicks) {
    UiRig& rig = open(nullptr);
    ASSERT_FALSE(HasFailure());
    // Before any clock passes, the count is 1 and the unit is singular.
    EXPECT_EQ(dialog.m_hours, 1u);
    EXPECT_STREQ(dialog.m_counter.m_words.Text(), "1");
    EXPECT_STREQ(dialog.m_unit.m_words.Text(), "hour");
    // 24 frames of 40 ms: 960 ms, not a second.
    rig.Frames(24);
    EXPECT_EQ(dialog.m_hours, 1u);
    for (uint32_t hour = 2; hour <= SDialogRest::kLastHour; ++hour) {
        EXPECT_FALSE(dialog.m_continue.IsShown()) << "Continue before hour " << hour;
        rig.AdvanceClock(SDialogRest::kHourTime);
        rig.Frame();
        EXPECT_EQ(dialog.m_hours, hour);
        EXPECT_STREQ(dialog.m_counter.m_words.Text(), std::to_string(hour).c_str());
        EXPECT_STREQ(dialog.m_unit.m_words.Text(), "hours");
    }
    EXPECT_TRUE(dialog.m_continue.IsShown());
    // The report rings Continue, the one thing the keys can do there.
    EXPECT_EQ(dialog.m_ring.Focused(), &dialog.m_continue);
    // Five more hours of clock in one frame leave the counter at kLastHour; it never runs past it.
    rig.AdvanceClock(5 * SDialogRest::kHourTime);
    rig.Frame();
    EXPECT_EQ(dialog.m_hours, SDialogRest::kLastHour);
    EXPECT_TRUE(rig.MatchesFullRepaint());
    ExpectGolden("rest_report_ring_mode" + std::to_string(ScreenModeNumber(rig.Game().ScreenMode())), rig.Capture(),
                 rig.Width(), rig.Height());
}

// The steps compare tick differences: a tick count that wraps past 0 goes on counting.
TEST_F(RestTest, aWrappingTickCountDoesNotStallTheCounter) {
    UiRig& rig = open(nullptr);
    ASSERT_FALSE(HasFailure());
    // The last step sits near the top of the unsigned range, so the next tick lies past the wrap
    // from it and counts only through the difference.
    dialog.m_lastStep = 0xFFFFFF00u;
    rig.AdvanceClock(SDialogRest::kHourTime);
    rig.Frame();
    EXPECT_EQ(dialog.m_hours, 2u);
}

TEST_F(RestTest, anInnLiftsHpAndManaAFourthAboveTheirMaximaAndCuresPoison) {
    struct Case {
        const char* name;
        int32_t fortifyHp;
        bool poisoned;
        int32_t hp;
    };
    const Case cases[] = {{"maximum40", 0, false, 50}, {"maximum41", 1, false, 51}, {"poisoned", 0, true, 50}};
    for (const Case& c : cases) {
        StartPlay(ScreenMode::k240x320);
        ASSERT_FALSE(HasFailure());
        // This race with Endurance 10 gives a maximum of 40 hp, which the ASSERT below pins.
        Player().SetRace(2);
        Player().SetBaseAttribute(kEndurance, 10);
        // A fortify of 1 lifts the maximum to 41, so the inn's extra fourth gives 41 × 5 / 4 = 51,
        // rounded down.
        if (c.fortifyHp) Player().AddTimedEffect(kFromSpell, nullptr, c.fortifyHp, 60, kFortifyHpKind, 0, nullptr);
        if (c.poisoned) Player().AddTimedEffect(kFromMonster, nullptr, 3, 60, kEffectPoison, 0, nullptr);
        ASSERT_EQ(Player().GetMaxHp(), 40 + c.fortifyHp) << c.name;
        // hp starts below the maximum with the bar at half, so a full bar after the rest is a
        // change the rest made.
        Player().SetHp(20, false);
        SHPSPCtrl& bar = Play().View().HpBar();
        bar.Attach(&Play());
        bar.SetRect(0, 0, 10, 100);
        bar.Setup(1);
        bar.SetPercent(50);

        dialog.Init(&Game());
        dialog.Open("Marta");
        m_rig->OpenDialog(dialog);
        sleepThrough();
        // 40 × 5 / 4 = 50; the poisoned case also ends at 50, with the poison cured.
        EXPECT_EQ(Player().Hp(), c.hp) << c.name;
        EXPECT_EQ(Player().Mana(), Player().GetMaxMana() * 5 / 4) << c.name;
        // The filled length equals the bar's height less its top and bottom parts: hp above the
        // maximum draws full, not past it.
        EXPECT_EQ(bar.m_lengthV, bar.m_h - bar.m_topH - bar.m_bottomH) << c.name << ": above the maximum shows full";
        std::string report =
            "As you wake up, Marta serves delicious food and water.\r"
            "You feel you're fully rested.\r(hp and sp are increased for a while).\r";
        if (c.poisoned) report += "You're no longer poisoned.\r";
        report += wakingHour();
        EXPECT_EQ(std::string(dialog.m_report.m_words.Text()), report) << c.name;
        EXPECT_EQ(Player().PoisonTotal(), 0) << c.name;
    }
}

TEST_F(RestTest, rainChangesOnlyTheLastSentenceOfARestInTheOpen) {
    for (uint32_t rain : {0u, 1u}) {
        open(nullptr);
        ASSERT_FALSE(HasFailure());
        Player().SetHp(7, false);
        // Set after Open but before the count ends, which is early enough for the report to use
        // it.
        dialog.SetRainFlag(rain);
        sleepThrough();
        const std::string last = rain ? "It rained while you slept, so your hp and sp may not have recovered."
                                      : "Your hp and sp have been restored.";
        EXPECT_EQ(std::string(dialog.m_report.m_words.Text()),
                  "You eat and drink as you wake up.\r" + last + "\r" + wakingHour());
        EXPECT_EQ(Player().Hp(), 7) << "the play screen restores the player after a rest in the open";
    }
}

TEST_F(RestTest, theFireCracklesUntilContinueWhichStopsEverySoundButTheMusic) {
    UiRig& rig = open(nullptr);
    ASSERT_FALSE(HasFailure());
    // The fire loops from the first frame and the music is paused under it.
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::LoopedLine(kFireSound, 6)});
    EXPECT_TRUE(Game().Services().music.Paused());
    sleepThrough();
    rig.Frame();
    rig.Sounds().Clear();
    rig.Tap(dialog.m_continue.m_x + 2, dialog.m_continue.m_y + 2);
    // Continue stops all sounds, the fire included, before the confirm sound; the music is not
    // among them.
    EXPECT_EQ(rig.Sounds().Lines(), (std::vector<std::string>{"stop all", SoundLog::Line(kConfirmSound, 10)}));
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogRest::kContinue});
}

// The report had only its Ok, and Escape, which refuses elsewhere, left it standing; so did Return,
// the attack key on the keyboard screens.
TEST_F(RestTest, escapeReturnAndTheUseKeyGetUpOnlyOnceTheReportShows) {
    for (uint32_t key : {kActionUse, kActionRefuse, kActionAttack}) {
        UiRig& rig = open(nullptr);
        ASSERT_FALSE(HasFailure());
        // Cleared so only what the key sends is seen.
        Play().m_commands.clear();
        rig.Key(key);
        EXPECT_TRUE(Play().m_commands.empty()) << key << " while the hours still count";
        sleepThrough();
        rig.Frame();
        rig.Key(key);
        EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{SDialogRest::kContinue}) << key;
    }
}

TEST_F(RestTest, theRestLooksRightCountingAndFinished) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(nullptr, mode);
        ASSERT_FALSE(HasFailure());
        // The counting shot is taken partway, after two hours of clock.
        rig.AdvanceClock(2 * SDialogRest::kHourTime);
        rig.Frames(3);
        const std::string suffix = "_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot("rest_counting" + suffix));
        // Rain is set so the finished shot shows the rain sentence.
        dialog.SetRainFlag(1);
        sleepThrough();
        rig.Frame();
        EXPECT_TRUE(rig.Shot("rest_finished" + suffix));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << suffix;
    }
}

}  // namespace

}  // namespace dialog_rest_test
