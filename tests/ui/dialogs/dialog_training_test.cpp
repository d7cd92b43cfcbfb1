/*
 * Checks skill-training prices and the training dialog. A free test runs SSkillTable::LevelCostOn
 * on a fixed curve. The fixture stores the trainer's name, skill and limit in an NPC type, calls
 * Init on the dialog, and show() opens it with that trainer, draws a frame and clears the sound
 * log. Helpers set skill values and gold exactly; price() builds the expected price the way the
 * dialog does, by adjusting GetLevelCost with the player's AdjustPrice. The tests cover the order
 * of refusals, a barred school, buying at the exact-gold boundary up to the limit, and
 * screenshots.
 */
#include "ui/dialogs/dialog_training.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/digit_glyphs.h"
#include "support/sound_log.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace dialog_training_test {

namespace {

// A price curve with a point every ten levels: 50 at level 0, 150 at level 10, then on in steps of
// 100 up to a steep last point at level 100.
constexpr std::array<uint32_t, 11> kExampleCurve{50, 150, 250, 350, 450, 550, 650, 750, 850, 950, 2000};

TEST(TrainingPriceTest, theCurveInterpolatesAndNeverReadsPastItsLastPoint) {
    // Between points the price is linear per level: level 4 gives 50 + 4 * (150 - 50) / 10 = 90.
    EXPECT_EQ(SSkillTable::LevelCostOn(kExampleCurve, 4), 90u) << "50 + (4 x 100) / 10";
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(SSkillTable::LevelCostOn(kExampleCurve, 10 * t), kExampleCurve[t]) << t;
    // Level 99 is 9 levels past the 90 point: 950 + 9 * (2000 - 950) / 10 = 950 + 945 = 1895.
    EXPECT_EQ(SSkillTable::LevelCostOn(kExampleCurve, 99), 950u + 9 * 1050 / 10);
    // Any level at or above 100 clamps to the last point, 2000, even 65535.
    for (int level : {100, 105, 255, 65535}) EXPECT_EQ(SSkillTable::LevelCostOn(kExampleCurve, level), 2000u) << level;
}

class TrainingTest : public PlayDialogTest {
protected:
    // The trainer fields must be set before show(), because Open reads them from the trainer.
    UiRig& open(ScreenMode mode, uint8_t skill, uint8_t limit) {
        UiRig& rig = StartPlay(mode);
        if (HasFailure()) return rig;
        trainer.texts[0].Assign("Marra");
        trainer.smallValues[0] = skill;
        trainer.smallValues[1] = limit;
        dialog.Init(&Game());
        return rig;
    }
    void show() {
        dialog.Open(trainer);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
        // Clearing the log here means only sounds made after opening are checked.
        m_rig->Sounds().Clear();
    }
    void setSkill(uint32_t skill, int32_t value) {
        // Adds the difference from the current value, so this helper can raise or lower the skill.
        Player().AddSkillValue(skill, value - Player().SkillValue(skill), false);
    }
    void setGold(uint32_t gold) {
        // Removes all the gold first so the player ends with exactly `gold`.
        Player().RemoveGold(Player().Gold(), false);
        Player().ReceiveGold(gold, false, false);
    }
    // The price of the next level from the skill's level, as the player buys.
    uint32_t price(int32_t level) const {
        return m_rig->Game().Player().AdjustPrice(SSkillTable::GetLevelCost(level), true);
    }
    // Passes the text through ToDigitGlyphs so the expectation matches the dialog's digit-glyph
    // text.
    static std::string glyphs(const char* text) {
        SString s;
        s.Assign(text);
        ToDigitGlyphs(s);
        return s.Text();
    }

    SNpcType trainer;
    SDialogTraining dialog;
};

TEST_F(TrainingTest, refusesInOrderBarredLimitAttributeElseNamesThePrice) {
    struct Case {
        const char* what;
        uint32_t race;
        uint8_t skill;
        int32_t value;
        uint8_t limit;
        uint16_t intelligence;
        std::string status;
    };
    open(ScreenMode::k240x320, kSkillAlchemy, 50);
    ASSERT_FALSE(HasFailure());
    // The cases give the order of checks: a barred school before the limit, the limit before the
    // attribute, and price last. With Intelligence 20, skill 40 is refused because it reaches 2 x
    // 20, while 39 shows the price followed by a tab.
    const Case cases[] = {
        {"undead magic is barred to the living, before the limit", 2, kSkillUndeadMagic, 40, 10, 10,
         "You cannot learn Undead Magic."},
        {"the limit before the attribute", 2, kSkillAlchemy, 50, 50, 10, "Marra cannot train you anymore."},
        {"twice the base attribute is not enough", 2, kSkillAlchemy, 40, 50, 20,
         "You need higher Intelligence to learn Alchemy."},
        {"one below twice", 2, kSkillAlchemy, 39, 50, 20,
         "Cost for the next level: " + std::to_string(price(39)) + "\t"},
    };
    for (const Case& c : cases) {
        Player().SetRace(c.race);
        Player().SetBaseAttribute(kIntelligence, c.intelligence);
        setSkill(c.skill, c.value);
        trainer.smallValues[0] = c.skill;
        trainer.smallValues[1] = c.limit;
        // Ample gold means only a refusal can hide Train.
        setGold(1000000);
        show();
        EXPECT_EQ(std::string(dialog.m_status.m_words.Text()), c.status) << c.what;
        // Train is shown only when the status names a price.
        EXPECT_EQ(dialog.m_train.IsShown(), c.status.starts_with("Cost")) << c.what;
    }
}

TEST_F(TrainingTest, aRaceOnePlayerAtAHealMagicTrainerSeesLevelZeroAndCannotLearnIt) {
    open(ScreenMode::k240x320, kSkillHealMagic, 100);
    ASSERT_FALSE(HasFailure());
    Player().SetRace(1);
    show();
    EXPECT_EQ(std::string(dialog.m_level.m_words.Text()), glyphs("Your skill level: 0"));
    EXPECT_STREQ(dialog.m_status.m_words.Text(), "You cannot learn Heal Magic.");
    EXPECT_STREQ(dialog.m_title.m_words.Text(), "Marra trains Heal Magic.");
    EXPECT_FALSE(dialog.m_train.IsShown());
}

TEST_F(TrainingTest, goldEqualToThePriceTrainsAndOneLessHidesTrain) {
    open(ScreenMode::k240x320, kSkillAlchemy, 22);
    ASSERT_FALSE(HasFailure());
    Player().SetRace(2);
    Player().SetBaseAttribute(kIntelligence, 50);
    setSkill(kSkillAlchemy, 20);
    // The limit is 22 and the skill 20. With one gold short of price(20), Train is hidden and a
    // direct kTrain command changes neither the skill nor the gold.
    const uint32_t cost = price(20);
    setGold(cost - 1);
    show();
    EXPECT_FALSE(dialog.m_train.IsShown());
    dialog.OnCommand(SDialogTraining::kTrain);
    EXPECT_EQ(Player().SkillValue(kSkillAlchemy), 20) << "Train does nothing while the player cannot pay";
    EXPECT_EQ(Player().Gold(), cost - 1);

    // Gold of cost + price(21) pays for level 21 and leaves exactly price(21). The second Train
    // then reaches the limit of 22 with 0 gold, and the status turns to the limit message.
    setGold(cost + price(21));
    show();
    EXPECT_EQ(std::string(dialog.m_gold.m_words.Text()),
              glyphs(("Your gold: " + std::to_string(cost + price(21)) + "\t").c_str()));
    ASSERT_TRUE(dialog.m_train.IsShown());
    m_rig->Tap(dialog.m_train.m_x + 2, dialog.m_train.m_y + 2);
    EXPECT_EQ(Player().SkillValue(kSkillAlchemy), 21);
    EXPECT_EQ(Player().Gold(), price(21)) << "exactly the next price left";
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
    EXPECT_TRUE(dialog.m_train.IsShown()) << "gold equal to the price";
    dialog.OnCommand(SDialogTraining::kTrain);
    EXPECT_EQ(Player().SkillValue(kSkillAlchemy), 22);
    EXPECT_EQ(Player().Gold(), 0u);
    EXPECT_STREQ(dialog.m_status.m_words.Text(), "Marra cannot train you anymore.");
    EXPECT_FALSE(dialog.m_train.IsShown());
    EXPECT_TRUE(Play().m_commands.empty()) << "the dialog stays open";
    m_rig->Tap(dialog.m_close.m_x + 2, dialog.m_close.m_y + 2);
    // Closing sends command 18 to the play screen.
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{18});
}

TEST_F(TrainingTest, aTrainerLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode, kSkillAlchemy, 60);
        ASSERT_FALSE(HasFailure());
        Player().SetRace(2);
        // Skill 25 is below 2 x 40 and below the limit of 60, and the gold is ample, so the shot
        // shows a price with Train.
        Player().SetBaseAttribute(kIntelligence, 40);
        setSkill(kSkillAlchemy, 25);
        setGold(5000);
        show();
        const std::string name = "training_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_training_test
