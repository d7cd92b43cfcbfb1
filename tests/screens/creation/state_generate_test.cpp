// Character creation on the interface test rig over the sample world: the defaults, the race rule
// for the undead race's skill, the slot swap, classes, the face list's ends, cancel, OK into a new
// game and a new game that fails.
#include "screens/creation/state_generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/player/character_choice.h"
#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/world_tables.h"
#include "screens/new_game_rig.h"
#include "screens/play/state_game.h"
#include "support/golden_frame.h"
#include "support/sound_log.h"

namespace state_generate_test {

namespace {

using Skills = std::array<uint8_t, 6>;
// Slot by slot, these are the six skill ids a fresh visit holds. Slot 3's 8 is the skill the
// undead race turns into 12, and slot 4's 15 is the skill the swap test picks for slot 2.
constexpr Skills kDefaultSkills = {2, 5, 1, 8, 15, 14};

// Each helper looks the creation screen up in the game's screen table, so a reference taken before
// Cancel and EnterAgain still names the same object, which the cancel test relies on.
class CreationScreenTest : public NewGameRigTest {
protected:
    // Creation entered as the intro leaves for it, with no words.
    SStateGenerate& Enter(ScreenMode screenMode = ScreenMode::k240x320) {
        // The sample world is loaded in the given layout first. Tests that change the world's
        // tables between loading and entering call StartWithSampleWorld and EnterAgain themselves.
        StartWithSampleWorld(screenMode);
        return EnterAgain();
    }
    SStateGenerate& EnterAgain() {
        // Zeroing the current screen's words makes the switch arrive as the intro's does, so
        // nothing left over from an earlier screen reaches creation.
        for (uintptr_t& word : Current()->m_param) word = 0;
        m_rig->Game().SwitchState(kCharacterCreationScreen);
        // Screens are entered inside a frame; the stylus counts from the next one on.
        m_rig->Frame();
        return Creation();
    }
    SStateGenerate& Creation() { return static_cast<SStateGenerate&>(*m_rig->Game().Screen(kCharacterCreationScreen)); }
    // The race dialog opened by its button, moved by the keys to the race and closed with OK.
    void ChooseRace(uint32_t race) {
        SStateGenerate& creation = Creation();
        TapOn(creation.m_changeRace);
        // The keys below must drive the race dialog, not creation itself, so the tap has to have
        // opened it as creation's child.
        ASSERT_EQ(creation.m_child, &creation.m_raceChoice);
        while (creation.m_raceChoice.m_race > race) m_rig->Key(kActionForward);
        while (creation.m_raceChoice.m_race < race) m_rig->Key(kActionBack);
        // The keys step m_race by one per press: Forward lowers it and Back raises it, so going
        // from the default 2 to 4 takes two Backs. OK then commits the race and must close the
        // dialog.
        TapOn(creation.m_raceChoice.m_ok);
        ASSERT_EQ(creation.m_child, nullptr);
    }
    void ChooseClass(uint32_t classId) {
        SStateGenerate& creation = Creation();
        TapOn(creation.m_selectClass);
        ASSERT_EQ(creation.m_child, &creation.m_classChoice);
        while (creation.m_classChoice.m_selected < classId) m_rig->Key(kActionBack);
        TapOn(creation.m_classChoice.m_ok);
    }
    // The skill dialog of a slot, the skill's entry tapped, OK.
    void ChooseSkill(int slot, uint8_t skill) {
        SStateGenerate& creation = Creation();
        TapOn(creation.m_slots[size_t(slot)]);
        ASSERT_EQ(creation.m_child, &creation.m_skillChoice);
        // The entries are listed from skill id 1, so skill s sits at entries[s - 1]; for example,
        // skill 15 is at index 14.
        TapOn(creation.m_skillChoice.m_entries[size_t(skill - 1)]);
        ASSERT_EQ(creation.m_skillChoice.m_selected, skill);
        TapOn(creation.m_skillChoice.m_ok);
        ASSERT_EQ(creation.m_child, nullptr);
    }
    // This is the slot button's drawn topic: the skill's short or full name by screen mode, or
    // empty for an id with no skill.
    std::string SlotLabel(int slot) { return Creation().m_slots[size_t(slot)].m_topic.Text(); }
    // The open message box's text, its lines joined by spaces.
    std::string MessageText() {
        // A message may wrap over several shown lines, so they are joined with single spaces to
        // search it as one string.
        const SDialogTextCtrl& text = Creation().m_messageText;
        std::string joined;
        for (int i = 0; i < text.m_shown.Count(); ++i)
            joined += std::string(i ? " " : "") + text.m_shown[i].text.Text();
        return joined;
    }
};

TEST_F(CreationScreenTest, everyVisitStartsFromTheDefaults) {
    SStateGenerate& creation = Enter();
    const SCharacterChoice& choice = creation.Choice();
    // A fresh visit holds the name Player, male, race 2 (whose name is Etherim), the default
    // skills and that race's male face. The face must also sit at FaceIndex in the sorted face
    // list.
    EXPECT_EQ(choice.name, "Player");
    EXPECT_EQ(choice.gender, 1);
    EXPECT_EQ(choice.race, 2u);
    EXPECT_EQ(creation.RaceName(), "Etherim");
    EXPECT_EQ(choice.majorSkills, kDefaultSkills);
    EXPECT_EQ(choice.face, "bres_head00_raceetherim");
    ASSERT_GE(creation.FaceIndex(), 0);
    EXPECT_EQ(creation.Faces()[size_t(creation.FaceIndex())], choice.face);
    EXPECT_TRUE(std::is_sorted(creation.Faces().begin(), creation.Faces().end()));
    EXPECT_TRUE(creation.m_male.IsChecked());
    EXPECT_FALSE(creation.m_female.IsChecked());
    // On this 240x320 layout slot 0's skill 2 shows its short name.
    EXPECT_EQ(SlotLabel(0), m_rig->Game().Tables().skills.ShortName(2));
    m_rig->Shot("creation_240x320");
}

// The small screens show the skills' short names, as the skill choice does there; the others the
// full names.
TEST_F(CreationScreenTest, theSlotsShowTheSkillsNamesForTheScreenType) {
    // 240x320 stands for the small screens and 480x640 for the others, each entered afresh.
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        Enter(mode);
        const SSkillTable& skills = m_rig->Game().Tables().skills;
        for (int slot = 0; slot < SStateGenerate::kSlots; ++slot) {
            const int skill = kDefaultSkills[size_t(slot)];
            EXPECT_EQ(SlotLabel(slot), mode == ScreenMode::k240x320 ? skills.ShortName(skill) : skills.Name(skill))
                << slot;
        }
    }
}

TEST_F(CreationScreenTest, theUndeadRaceTurnsASlotsSkill8Into12AndAnotherRaceTurnsItBack) {
    SStateGenerate& creation = Enter();
    // Race 1 turns slot 3's 8 into 12 and swaps in the undead face. Choosing race 3 afterwards
    // turns the 12 back into 8.
    ChooseRace(1);
    EXPECT_EQ(creation.Choice().race, 1u);
    EXPECT_EQ(creation.Choice().majorSkills, (Skills{2, 5, 1, 12, 15, 14}));
    EXPECT_EQ(SlotLabel(3), m_rig->Game().Tables().skills.ShortName(12));
    EXPECT_EQ(creation.Choice().face, "bres_head00_raceundead");
    EXPECT_EQ(creation.RaceName(), m_rig->Game().Tables().races.Entry(1)->name.Text());
    ChooseRace(3);
    EXPECT_EQ(creation.Choice().majorSkills, kDefaultSkills);
    EXPECT_EQ(creation.Choice().face, "bres_head00_raceseiry");
}

TEST_F(CreationScreenTest, aSkillAnotherSlotHoldsSwapsTheTwoSlots) {
    SStateGenerate& creation = Enter();
    // Slot 2 held 1 and slot 4 held 15. Putting 15 into slot 2 moves the 1 to slot 4, so no skill
    // is held twice.
    ChooseSkill(2, 15);
    EXPECT_EQ(creation.Choice().majorSkills, (Skills{2, 5, 15, 8, 1, 14}));
    EXPECT_EQ(SlotLabel(2), m_rig->Game().Tables().skills.ShortName(15));
    EXPECT_EQ(SlotLabel(4), m_rig->Game().Tables().skills.ShortName(1));
}

TEST_F(CreationScreenTest, forTheUndeadRaceSkill8IsStoredAs12) {
    SStateGenerate& creation = Enter();
    ChooseRace(1);
    // Under race 1, slot 3 already holds 12 and the 8 chosen for slot 0 is stored as 12, so the
    // two slots swap: slot 0 gets 12 and slot 3 gets slot 0's old 2.
    ChooseSkill(0, 8);
    EXPECT_EQ(creation.Choice().majorSkills, (Skills{12, 5, 1, 2, 15, 14})) << "slot 3's 12 took slot 0's 2";
}

TEST_F(CreationScreenTest, aClassReplacesAllSixSlotsAndThenTheRaceRuleApplies) {
    SStateGenerate& creation = Enter();
    ChooseRace(1);
    // The race is chosen first, so the class's six skills replace every slot and only then is any
    // 8 among them turned into 12.
    ChooseClass(3);
    const SClassDef* mage = m_rig->Game().Tables().classes.Entry(3);
    Skills expected = mage->primarySkills;
    std::replace(expected.begin(), expected.end(), uint8_t(8), uint8_t(12));
    // This guards the test's point: if class 3 held no 8, the replace would change nothing and the
    // race rule would go untried.
    ASSERT_NE(expected, mage->primarySkills) << "the class must hold skill 8 for this test";
    EXPECT_EQ(creation.Choice().majorSkills, expected);
}

// The class line names the class whose six skills the slots hold, until a slot is changed by hand.
TEST_F(CreationScreenTest, theClassLineNamesTheClassChosen) {
    SStateGenerate& creation = Enter(ScreenMode::k480x640);
    ChooseClass(3);
    const SClassDef* mage = m_rig->Game().Tables().classes.Entry(3);
    EXPECT_EQ(std::string(creation.m_classHint.m_words.Text()),
              std::string("Class: ") + mage->displayName.Text() + ",");
    // Counting up from 1, this finds the lowest skill id the class lacks. Putting it in slot 0
    // breaks the class's set, so the line falls back to the prompt.
    uint8_t other = 1;
    while (std::find(mage->primarySkills.begin(), mage->primarySkills.end(), other) != mage->primarySkills.end())
        ++other;
    ChooseSkill(0, other);
    EXPECT_STREQ(creation.m_classHint.m_words.Text(), "Pick a class with Select,");
}

// Female shows a woman's face of the race, on the screen and in the race dialog, and male the
// man's again; another race keeps the gender.
TEST_F(CreationScreenTest, theFaceFollowsTheGender) {
    SStateGenerate& creation = Enter();
    EXPECT_EQ(creation.Choice().face, "bres_head00_raceetherim");
    // The man's picture is kept so the test can show that the female face is a different picture,
    // not the same one under a new name.
    const SPictureEntry* male = creation.m_portrait.m_portrait;
    TapOn(creation.m_female);
    EXPECT_EQ(creation.Choice().gender, 0);
    EXPECT_EQ(creation.Choice().face, "bres_head00_raceetherim_female");
    EXPECT_NE(creation.m_portrait.m_portrait, nullptr);
    EXPECT_NE(creation.m_portrait.m_portrait, male);
    EXPECT_EQ(creation.Faces()[size_t(creation.FaceIndex())], creation.Choice().face);
    ChooseRace(4);
    EXPECT_EQ(creation.Choice().face, "bres_head00_racederth_female");
    // The race dialog is opened only to check its picture; Cancel closes it without touching the
    // race.
    TapOn(creation.m_changeRace);
    EXPECT_EQ(creation.m_raceChoice.m_picture.m_picture,
              m_rig->Game().Tables().cache.FindPicture("bres_head00_racederth_female"));
    TapOn(creation.m_raceChoice.m_cancel);
    TapOn(creation.m_male);
    EXPECT_EQ(creation.Choice().face, "bres_head00_racederth");
}

// Every race in both genders: the race dialog and the screen show the face of the chosen gender,
// never a man's in its place, and each is a picture of its own.
TEST_F(CreationScreenTest, everyRaceShowsTheFaceOfTheChosenGender) {
    SStateGenerate& creation = Enter(ScreenMode::k480x640);
    auto& cache = m_rig->Game().Tables().cache;
    std::vector<const SPictureEntry*> seen;
    // The female button is tapped first, then races 1 to 5 are chosen in order; then the same
    // again for male, ten pairs in all.
    for (const uint8_t gender : {uint8_t(0), uint8_t(1)}) {
        TapOn(gender == 0 ? creation.m_female : creation.m_male);
        for (uint32_t race = 1; race <= 5; ++race) {
            SCOPED_TRACE(testing::Message() << "gender " << int(gender) << " race " << race);
            ChooseRace(race);
            // The expected portrait name is built from the race id, race name and gender, and it
            // must exist in the picture cache.
            const std::string name =
                FirstPortraitName(race, m_rig->Game().Tables().races.Entry(int(race))->name.Text(), gender);
            const SPictureEntry* face = cache.FindPicture(name.c_str());
            ASSERT_NE(face, nullptr) << name;
            EXPECT_EQ(creation.Choice().face, name);
            EXPECT_EQ(creation.m_portrait.m_portrait, face);
            TapOn(creation.m_changeRace);
            EXPECT_EQ(creation.m_raceChoice.m_picture.m_picture, face);
            // The race whose men wear beards, in the dialog: the woman's face has none.
            if (gender == 0 && race == 3) ExpectGolden("creation_race_seiry_woman_mode10", m_rig->Capture(), 480, 640);
            TapOn(creation.m_raceChoice.m_cancel);
            // Each of the ten faces must be a picture not seen before, so no race or gender falls
            // back to another's face.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), face), 0);
            seen.push_back(face);
        }
    }
}

TEST_F(CreationScreenTest, aChoiceDialogClosedWithCancelChangesNothing) {
    SStateGenerate& creation = Enter();
    TapOn(creation.m_changeRace);
    // The dialog's race is moved before Cancel, so race 2 afterwards shows that Cancel threw the
    // pending move away.
    m_rig->Key(kActionForward);
    TapOn(creation.m_raceChoice.m_cancel);
    EXPECT_EQ(creation.m_child, nullptr);
    EXPECT_EQ(creation.CurrentSubMode(), SStateGenerate::kPlain);
    EXPECT_EQ(creation.Choice().race, 2u);
}

TEST_F(CreationScreenTest, theFaceButtonsAtTheEndsOnlyClick) {
    SStateGenerate& creation = Enter();
    while (creation.FaceIndex() > 0) TapOn(creation.m_previousFace);
    // At index 0 the previous button is disabled, so the next step sends its command straight to
    // the screen instead of tapping.
    EXPECT_FALSE(creation.m_previousFace.IsEnabled());
    EXPECT_EQ(creation.Choice().face, creation.Faces().front());
    const SCharacterChoice before = creation.Choice();
    m_rig->Sounds().Clear();
    // At the first face the command plays only the click and leaves the index and face as they
    // were.
    creation.OnCommand(SStateGenerate::kPreviousFace);
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    EXPECT_EQ(creation.FaceIndex(), 0);
    EXPECT_EQ(creation.Choice().face, before.face);

    while (creation.m_nextFace.IsEnabled()) TapOn(creation.m_nextFace);
    const int32_t last = int32_t(creation.Faces().size()) - 1;
    EXPECT_EQ(creation.FaceIndex(), last);
    m_rig->Sounds().Clear();
    creation.OnCommand(SStateGenerate::kNextFace);
    EXPECT_EQ(m_rig->Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kClickSound, 10)});
    EXPECT_EQ(creation.FaceIndex(), last);
    EXPECT_EQ(creation.Choice().face, creation.Faces().back());
}

// A world that does not offer the default portrait starts at its first face.
TEST_F(CreationScreenTest, aDefaultFaceTheWorldLacksGivesWayToTheFirstFace) {
    // The world is started but creation is not yet entered, so the face table can be replaced
    // before creation builds its face list.
    StartWithSampleWorld(ScreenMode::k240x320);
    SFaceTable& faces = m_rig->Game().Tables().faces;
    faces.Clear();
    // Two portraits are added in reverse order. The list is sorted, so bres_abel is at index 0 and
    // bres_zed at 1, and neither is the default face.
    for (const char* name : {"bres_zed", "bres_abel"}) {
        auto face = std::make_unique<SFaceType>();
        face->name.Set(name);
        face->playerPortrait = 1;
        faces.Add(std::move(face));
    }
    SStateGenerate& creation = EnterAgain();
    EXPECT_EQ(creation.FaceIndex(), 0);
    EXPECT_EQ(creation.Choice().face, "bres_abel");
    // Previous at index 0 stays put, and next moves on to bres_zed.
    creation.OnCommand(SStateGenerate::kPreviousFace);
    EXPECT_EQ(creation.FaceIndex(), 0);
    creation.OnCommand(SStateGenerate::kNextFace);
    EXPECT_EQ(creation.Choice().face, "bres_zed");
}

TEST_F(CreationScreenTest, aSkillIdWithoutASkillShowsAnEmptyLabel) {
    SStateGenerate& creation = Enter();
    // Class 6 is written with id 40 in slot 3 and applied directly, without the dialog. Only that
    // slot's label goes empty, and the other slots keep their names.
    m_rig->Game().Tables().classes.SetEntry(6, "oddity", "Oddity", "", {2, 5, 1, 40, 15, 14});
    creation.ApplyClass(6);
    EXPECT_EQ(creation.Choice().majorSkills[3], 40);
    EXPECT_EQ(SlotLabel(3), "");
    EXPECT_EQ(SlotLabel(0), m_rig->Game().Tables().skills.ShortName(2));
}

TEST_F(CreationScreenTest, cancelGoesToTheMenuAndTheNextVisitStartsAfresh) {
    SStateGenerate& creation = Enter();
    // Gender, race and a skill are all changed before Cancel, so the next visit has something to
    // undo.
    TapOn(creation.m_female);
    ChooseRace(1);
    ChooseSkill(1, 20);
    TapOn(creation.m_cancel);
    ASSERT_EQ(Current(), m_rig->Game().Screen(kMainMenuScreen));
    // No world reload happens here, so the same creation object is checked for the defaults.
    EnterAgain();
    EXPECT_EQ(creation.Choice().name, "Player");
    EXPECT_EQ(creation.Choice().gender, 1);
    EXPECT_EQ(creation.Choice().race, 2u);
    EXPECT_EQ(creation.Choice().majorSkills, kDefaultSkills);
    EXPECT_EQ(creation.Choice().face, "bres_head00_raceetherim");
    EXPECT_TRUE(creation.m_male.IsChecked());
}

// A name as wide as the entry's field, wider than creation's own name field, was drawn on past
// the field, under the Rename button and beyond it: the name is cut at its field's edge and ends
// in "...", and nothing right of the field changes, on the narrow screen and on the wide one.
TEST_F(CreationScreenTest, aLongNameKeepsToItsField) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k800x600}) {
        SCOPED_TRACE(mode);
        SStateGenerate& creation = Enter(mode);
        // The snapshot covers the name field's rows from its right edge to the screen's, taken
        // before any renaming.
        const SCtrl& field = creation.m_name;
        auto rightOfField = [&] {
            std::vector<uint16_t> pixels;
            for (int y = field.m_y; y < int(field.m_y + field.m_h); ++y)
                for (int x = field.m_x + int(field.m_w); x < m_rig->Width(); ++x) pixels.push_back(m_rig->Pixel(x, y));
            return pixels;
        };
        const std::vector<uint16_t> before = rightOfField();
        TapOn(creation.m_rename);
        ASSERT_EQ(creation.m_child, &creation.m_nameEntry);
        // The entry may keep fewer than 200 characters, so the expected name is read back with
        // GetText rather than assumed.
        creation.m_nameEntry.SetText(std::string(200, 'w').c_str());
        const std::string typed = creation.m_nameEntry.GetText();
        TapOn(creation.m_nameEntry.m_ok);
        // One more frame lets the repaint land before the pixels are compared.
        m_rig->Frame();
        EXPECT_EQ(creation.Choice().name, typed);
        const std::string shown = creation.m_name.m_words.Text();
        EXPECT_TRUE(shown.ends_with("...")) << shown;
        EXPECT_EQ(rightOfField(), before);
    }
}

TEST_F(CreationScreenTest, okStartsTheNewGameOnThePlayScreenWithTheCharacterChosen) {
    SStateGenerate& creation = Enter();
    TapOn(creation.m_rename);
    ASSERT_EQ(creation.m_child, &creation.m_nameEntry);
    creation.m_nameEntry.SetText("Wren");
    TapOn(creation.m_nameEntry.m_ok);
    EXPECT_EQ(creation.m_name.m_words.Text(), std::string("Wren"));
    TapOn(creation.m_female);
    ChooseRace(4);
    ChooseClass(5);
    ChooseSkill(5, 20);
    TapOn(creation.m_nextFace);
    const SCharacterChoice chosen = creation.Choice();

    SGameData& game = m_rig->Game();
    // Music is started so that the log can show OK's "stop" on its channel, which must be a real,
    // positive one.
    game.Services().music.Play("bmus_main");
    const int music = game.Services().music.Channel();
    ASSERT_GT(music, 0);
    TapOn(creation.m_ok);

    ASSERT_EQ(Current(), game.Screen(kPlayScreen));
    // A depth of 0 means no dialog or screen is left stacked on the play screen.
    EXPECT_EQ(game.StackDepth(), 0);
    // Creation leaves 1 in its first word and 0 in the next three.
    EXPECT_EQ(creation.m_param[0], 1u);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(creation.m_param[i], 0u);
    const std::vector<std::string> sounds = m_rig->Sounds().Lines();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop " + std::to_string(music)), sounds.end())
        << "OK stops the music";
    const SPlayer& player = game.Player();
    EXPECT_STREQ(player.Name().Text(), "Wren");
    EXPECT_FALSE(player.IsMale());
    EXPECT_EQ(player.Race(), 4);
    EXPECT_STREQ(player.Face().Text(), chosen.face.c_str());
    for (uint8_t skill : chosen.majorSkills) EXPECT_TRUE(player.IsMajorSkill(skill)) << int(skill);
    EXPECT_EQ(chosen.majorSkills[5], 20);
}

TEST_F(CreationScreenTest, aNewGameWithoutTheBaseWorldKeepsThePlayerHereWithTheReason) {
    SStateGenerate& creation = Enter();
    TapOn(creation.m_female);
    const SCharacterChoice chosen = creation.Choice();
    // Removing the base world file from the test folder makes the new game fail when OK is tapped.
    std::filesystem::remove(Folder() + "Brimvale.pdb");
    TapOn(creation.m_ok);
    SGameData& game = m_rig->Game();
    ASSERT_EQ(Current(), &creation);
    EXPECT_EQ(creation.CurrentSubMode(), SStateGenerate::kNewGameFailed);
    ASSERT_EQ(creation.m_child, &creation.m_message);
    // The path may break anywhere across the box's lines.
    std::string unbroken;
    for (char c : MessageText())
        if (c != ' ') unbroken += c;
    EXPECT_NE(unbroken.find("Brimvale.pdb"), std::string::npos) << MessageText();
    EXPECT_FALSE(game.GameRunning());
    m_rig->Shot("creation_new_game_failed_240x320");
    // The use key dismisses the message, back to the plain sub-mode, with the choice kept.
    m_rig->Key(kActionUse);
    EXPECT_EQ(creation.m_child, nullptr);
    EXPECT_EQ(creation.CurrentSubMode(), SStateGenerate::kPlain);
    EXPECT_EQ(creation.Choice().name, chosen.name);
    EXPECT_EQ(creation.Choice().gender, chosen.gender);
    EXPECT_EQ(creation.Choice().majorSkills, chosen.majorSkills);
    // Still usable: a choice and the faces step on.
    ChooseSkill(0, 20);
    EXPECT_EQ(creation.Choice().majorSkills[0], 20);
    const int32_t face = creation.FaceIndex();
    TapOn(creation.m_nextFace);
    EXPECT_EQ(creation.FaceIndex(), face + 1);
    // After the failure the screen still draws exactly what a full repaint would.
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

}  // namespace

}  // namespace state_generate_test
