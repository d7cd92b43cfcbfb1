// The choices of character creation: the skill, the class and the race, each over the recording
// parent, which receives 25 or 26 and reads the choice.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "support/item_records.h"
#include "support/sound_log.h"
#include "ui/dialogs/dialog_race_select.h"
#include "ui/dialogs/dialog_select_class.h"
#include "ui/dialogs/dialog_select_skill.h"
#include "ui/dialogs/play_dialog_fixture.h"

namespace creation_choice_test {

namespace {

// A fixture over the play screen for the skill, class and race dialogs. Each test calls StartPlay
// before the helpers, and show may be called again on the same dialog, which runs its Init and
// Open afresh.
class CreationChoiceTest : public PlayDialogTest {
protected:
    template <class Dialog, class... Args>
    void show(Dialog& dialog, Args... args) {
        dialog.Init(&Game());
        dialog.Open(args...);
        // One frame runs before the sound log is cleared. Any sound made while opening is dropped,
        // so later checks see only the sounds of the test's own taps and keys.
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
        m_rig->Sounds().Clear();
    }
    // The tap lands 2 pixels inside the control's top-left corner, so it hits the control without
    // needing its size.
    void tap(const SCtrl& ctrl) { m_rig->Tap(ctrl.m_x + 2, ctrl.m_y + 2); }
    std::vector<uint32_t> checkedSkills(const SDialogSelectSkill& dialog) const {
        std::vector<uint32_t> checked;
        // Entry k - 1 holds skill k for skills 1 to 20, so the result lists skill numbers. For
        // example, only Protection Magic checked gives {kSkillProtectionMagic}.
        for (uint32_t k = 1; k <= 20; ++k)
            if (dialog.m_entries[k - 1].IsChecked()) checked.push_back(k);
        return checked;
    }
    std::vector<std::string> skillNames(const SDialogSelectClass& dialog) const {
        std::vector<std::string> names;
        // Returns the words of each skill-name control, in the order the dialog keeps them. The
        // class tests expect six.
        for (const STextCtrl& name : dialog.m_skillNames) names.emplace_back(name.m_words.Text());
        return names;
    }
    // The race names the ability by its first text; the ability's effects are item effects.
    void giveAbility(uint32_t race, const char* name, int effects) {
        // The ability's name is both the race's first text and the ability's m_name. That shared
        // name is what links the two.
        Game().Tables().races.Entry(int(race))->texts[0].Assign(name);
        auto ability = std::make_unique<SAbility>();
        ability->m_name.Set(name);
        // Effect i gets 5 + i and 1 + i, so three effects come out as (1,5,1), (1,6,2) and (1,7,3)
        // and are distinct.
        for (int i = 0; i < effects; ++i)
            ability->m_effects.Append(ItemEffect(1, int16_t(5 + i), uint8_t(1 + i)).release());
        Game().Tables().abilities.Add(std::move(ability));
    }
};

TEST_F(CreationChoiceTest, theSkillChoiceOpensOnNoSkillOrOnItsSkillAndKeepsItOnASecondTap) {
    StartPlay(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    Game().Tables().skills.Entry(int(kSkillProtectionMagic))->furtherText.Assign("Wards against harm.");
    SDialogSelectSkill dialog;
    // Opening on 0 checks no entry and leaves the description empty.
    show(dialog, 0u);
    EXPECT_TRUE(checkedSkills(dialog).empty());
    EXPECT_STREQ(dialog.m_description.m_words.Text(), "");
    tap(dialog.m_ok);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    // The same OK, given no skill, still sends 25, and the selection stays 0.
    EXPECT_EQ(dialog.m_selected, 0u) << "OK hands back no skill";

    // The same dialog object is opened again. Only the given skill is checked, and its further
    // text, assigned above, becomes the description.
    show(dialog, kSkillProtectionMagic);
    EXPECT_EQ(checkedSkills(dialog), std::vector<uint32_t>{kSkillProtectionMagic});
    EXPECT_STREQ(dialog.m_description.m_words.Text(), "Wards against harm.");
    // Tapping the entry that is already checked keeps it checked and still plays one click.
    tap(dialog.m_entries[kSkillProtectionMagic - 1]);
    EXPECT_EQ(checkedSkills(dialog), std::vector<uint32_t>{kSkillProtectionMagic});
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    // Heavy Weapon has no further text assigned. Moving the check to it leaves the previous
    // description in place.
    tap(dialog.m_entries[kSkillHeavyWeapon - 1]);
    EXPECT_EQ(checkedSkills(dialog), std::vector<uint32_t>{kSkillHeavyWeapon});
    EXPECT_EQ(dialog.m_selected, kSkillHeavyWeapon);
    EXPECT_STREQ(dialog.m_description.m_words.Text(), "Wards against harm.") << "a skill without one keeps it";
    m_rig->Sounds().Clear();
    tap(dialog.m_cancel);
    // m_commands builds up across both openings, so cancel's 26 follows the earlier 25.
    EXPECT_EQ(Play().m_commands, (std::vector<uint32_t>{25, 26}));
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kConfirmSound, 10)});
}

TEST_F(CreationChoiceTest, theSkillChoiceShowsMediumNamesOnSmallScreenTypes) {
    for (auto [mode, name] :
         {std::pair{ScreenMode::k240x320, "Prot. Magic"}, std::pair{ScreenMode::k480x640, "Protection Magic"}}) {
        StartPlay(mode);
        ASSERT_FALSE(HasFailure());
        SDialogSelectSkill dialog;
        show(dialog, kSkillProtectionMagic);
        EXPECT_STREQ(dialog.m_entries[kSkillProtectionMagic - 1].m_topic.Text(), name) << mode;
        const std::string shot = "select_skill_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(m_rig->Shot(shot));
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << shot;
    }
}

TEST_F(CreationChoiceTest, theClassChoicesSkillNamesFollowTheListAndNoSelectionHandsBackZero) {
    StartPlay(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    SDialogSelectClass dialog;
    show(dialog);
    // m_selected counts classes from 1, while the list row counts from 0.
    EXPECT_EQ(dialog.m_selected, 1u);
    EXPECT_EQ(dialog.m_list.m_selected, 0);
    EXPECT_EQ(skillNames(dialog), (std::vector<std::string>{"Heavy Weapon", "Heavy Armor", "Dual Wield", "Repair",
                                                            "Block", "Light Weapon"}))
        << "full names on a small screen too";
    // The back key moves the list down one row, to class 2. Its fifth skill name is Lockpick, and
    // the move plays one click.
    m_rig->Key(kActionBack);
    EXPECT_EQ(dialog.m_selected, 2u);
    EXPECT_EQ(skillNames(dialog)[4], "Lockpick");
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});

    // Clearing the list's selection and sending kList, as the list would, leaves class 0 and six
    // empty names.
    dialog.m_list.Select(-1);
    dialog.OnCommand(SDialogSelectClass::kList);
    EXPECT_EQ(dialog.m_selected, 0u);
    EXPECT_EQ(skillNames(dialog), std::vector<std::string>(6, ""));
    tap(dialog.m_ok);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    EXPECT_EQ(dialog.m_selected, 0u);

    show(dialog);
    EXPECT_EQ(dialog.m_selected, 1u) << "every opening starts on the first class";
}

TEST_F(CreationChoiceTest, theRaceChoiceSelectsItsOwnRowsAndSplitsTheAbility) {
    StartPlay(ScreenMode::k240x320);
    ASSERT_FALSE(HasFailure());
    Game().Tables().races.Entry(3)->name.Assign("Seiry of the coast");
    // Race 3 gets a one-effect ability and race 4 a three-effect one, so the two races split their
    // abilities differently across the columns.
    giveAbility(3, "base_seiryblood", 1);
    giveAbility(4, "base_derthblood", 3);
    SDialogRaceSelect dialog;
    show(dialog, 3u);
    // The list row is the race number minus 1. The row shows a short name, while m_name shows the
    // full name assigned above.
    EXPECT_EQ(dialog.m_list.m_selected, 2);
    EXPECT_STREQ(dialog.m_list.GetSelectedText(), "Seiry");
    EXPECT_STREQ(dialog.m_name.m_words.Text(), "Seiry of the coast");
    // The picture is looked up by race number in the interface's race pictures.
    EXPECT_EQ(dialog.m_picture.m_picture, Game().InterfacePicture(SInterfaceRole::kRacePictures, 3));
    EXPECT_STREQ(dialog.m_abilityFirst.m_words.Text(), "") << "one effect goes to the second column";
    EXPECT_STRNE(dialog.m_abilitySecond.m_words.Text(), "");

    // The back key moves to race 4. Its three effects are split with one line in the first column
    // and two in the second, where '\r' separates the lines.
    m_rig->Key(kActionBack);
    EXPECT_EQ(dialog.m_race, 4u);
    const std::string second = dialog.m_abilitySecond.m_words.Text();
    EXPECT_EQ(std::string(dialog.m_abilityFirst.m_words.Text()).find('\r'), std::string::npos) << "one of three";
    EXPECT_NE(second.find('\r'), std::string::npos) << "two of three";
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    tap(dialog.m_ok);
    EXPECT_EQ(Play().m_commands, std::vector<uint32_t>{25});
    EXPECT_EQ(dialog.m_race, 4u);

    show(dialog, 0u);
    // Opening on race 0 leaves no row selected and no selected text.
    EXPECT_EQ(dialog.m_list.m_selected, -1);
    EXPECT_EQ(dialog.m_race, 0u);
    EXPECT_STREQ(dialog.m_list.GetSelectedText(), "");
}

TEST_F(CreationChoiceTest, theClassAndRaceChoicesLookRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        StartPlay(mode);
        ASSERT_FALSE(HasFailure());
        // Race 2's three effects fill both ability columns, so the race shot shows the split.
        giveAbility(2, "base_etherimblood", 3);
        SDialogSelectClass classes;
        show(classes);
        std::string shot = "select_class_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(m_rig->Shot(shot));
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << shot;
        m_rig->PlayScreen().Reopen();
        SDialogRaceSelect races;
        show(races, 2u);
        shot = "select_race_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(m_rig->Shot(shot));
        EXPECT_TRUE(m_rig->MatchesFullRepaint()) << shot;
    }
}

}  // namespace

}  // namespace creation_choice_test
