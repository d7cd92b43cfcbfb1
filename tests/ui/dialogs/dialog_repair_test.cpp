/*
 * Tests the self-repair dialog, where a repair tool from the pack mends damaged armour and weapons
 * by chance. Each Use wears the selected tool, rolls success against the Repair skill and, on
 * success, adds condition to the first row's item, all drawn from the game's random generator; the
 * tests replay those draws with a second generator seeded alike, so the order wear, success, gain
 * matters. Tools under a tenth of their maximum leave the dialog's tool list, the selection moving
 * to the next or the new last one; rows, condition words, sounds and repaints are checked after
 * each step.
 */
#include "ui/dialogs/dialog_repair.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "support/sound_log.h"
#include "ui/dialogs/tool_dialog_fixture.h"

namespace dialog_repair_test {

namespace {

class SelfRepairTest : public ToolDialogTest {
protected:
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartTools(mode);
        if (!HasFailure()) dialog.Init(&Game());
        return rig;
    }
    void show(const SItem* hammer) {
        dialog.Open(hammer);
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    // The tool type is made once per name and later calls add more tools of it; maxCondition
    // counts only when the type is new.
    SItem& hammer(uint32_t condition, uint16_t maxCondition = 1000, const char* name = "Hammer") {
        const std::string id = std::string("base_") + name;
        SItemType* type = Game().Tables().items.FindItemType(id.c_str());
        if (type == nullptr) type = &Tool(id.c_str(), kItemRepair, 1, name, maxCondition, 0xC618);
        return Give(*type, condition);
    }
    // Heavy body armour, made and reused like the tool; maxCondition is ignored once the type
    // exists.
    SItem& armour(uint32_t condition, uint16_t maxCondition = 1000, const char* name = "Mail") {
        const std::string id = std::string("base_") + name;
        SItemType* type = Game().Tables().items.FindItemType(id.c_str());
        if (type == nullptr) type = &Tool(id.c_str(), kItemHeavyArmour, kArmourBody, name, maxCondition);
        return Give(*type, condition);
    }
    // Title of the selected tool, empty when no tool is offered.
    std::string hammerName() const { return dialog.m_hammerText.m_title.Text(); }

    SDialogRepair dialog;
};

// Every try rolls the wear, then the success, then on success the gain, from the game's generator:
// a twin generator with the same seed foretells each of them.
TEST_F(SelfRepairTest, atSkill40TheHammerWears40To79AndASuccessAdds95To189) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillRepair, 40);
    // 60000 points keep the run in bounds: 300 tries wear at most 300 × 79 = 23700, far above the
    // tenth at 6000, and gain at most 300 × 189 = 56700, below the item's 60000, so both stay
    // listed throughout.
    SItem& tool = hammer(60000, 60000);
    SItem& item = armour(0, 60000);
    show(&tool);
    // twin mirrors the game's generator; any extra or missing draw in the dialog puts them out of
    // step and fails an ASSERT on that attempt.
    SRandom twin;
    twin.Seed(kSeed);
    int successes = 0, minWear = 1000, maxWear = 0, minGain = 1000, maxGain = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        const uint32_t toolBefore = tool.m_amount, itemBefore = item.m_amount;
        const int wear = twin.Next(40) + 40;
        // Next(100) gives 0 to 99, so <= 80 is 81 chances in 100 at skill 40.
        const bool success = twin.Next(100) <= 80;
        const int gain = success ? twin.Next(95) + 95 : 0;
        rig.Key(kActionUse);
        ASSERT_EQ(toolBefore - tool.m_amount, uint32_t(wear)) << attempt;
        ASSERT_EQ(item.m_amount - itemBefore, uint32_t(gain)) << attempt;
        successes += success;
        minWear = std::min(minWear, wear), maxWear = std::max(maxWear, wear);
        if (success) minGain = std::min(minGain, gain), maxGain = std::max(maxGain, gain);
    }
    EXPECT_EQ(minWear, 40);
    EXPECT_EQ(maxWear, 79);
    EXPECT_EQ(minGain, 95);
    EXPECT_EQ(maxGain, 189);
    // 81 of the 100 rolls succeed.
    EXPECT_NEAR(successes, 243, 20);
    EXPECT_EQ(Player().UseCount(kSkillRepair), 255u) << "the use counter stops at 255";
}

TEST_F(SelfRepairTest, fromSkill119TheHammerNeverWearsAndARepairStopsAtTheMaximum) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillRepair, 119);
    // At 119 the tool keeps its 500; Mail at 900 gains more than it lacks and stops at 1000, while
    // Plate at 100 is left as the one row.
    SItem& tool = hammer(500);
    SItem& item = armour(900);
    armour(100, 1000, "Plate");
    show(&tool);
    rig.Sounds().Clear();
    // Use mends the first row, Mail, with no Select beforehand.
    rig.Key(kActionUse);
    EXPECT_EQ(tool.m_amount, 500u);
    EXPECT_EQ(item.m_amount, 1000u);
    EXPECT_EQ(Rows(dialog.m_list), std::vector<std::string>{"Plate"}) << "the mended item leaves the list";
    EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kRepairedSound, 10)});
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(SelfRepairTest, aHammerWornBelowATenthVanishesForTheNextOrTheNewLast) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    Player().SetBaseSkill(kSkillRepair, 40);
    hammer(90, 1000, "Worn");  // 9 per cent: never offered
    // Old at exactly 100 of 1000 is a tenth and is offered, so the bar includes the tenth itself.
    SItem& first = hammer(100, 1000, "Old");
    hammer(1000, 1000, "New");
    SItem& last = hammer(110, 1000, "Tired");
    armour(0, 60000);
    // Passing Old to Open selects it; as the first of the three tools it has no previous one.
    show(&first);
    ASSERT_EQ(dialog.m_hammers.size(), 3u);
    EXPECT_EQ(hammerName(), "Old");
    EXPECT_FALSE(dialog.m_previousHammer.IsEnabled());
    EXPECT_TRUE(dialog.m_nextHammer.IsEnabled());

    // At skill 40 a try wears at least 40, taking Old from 100 to 60 or less, under its tenth.
    rig.Key(kActionUse);
    EXPECT_EQ(dialog.m_hammers.size(), 2u);
    EXPECT_EQ(hammerName(), "New") << "the next hammer takes the worn one's place";
    EXPECT_TRUE(rig.MatchesFullRepaint());

    // Tired at 110 is the last tool; one Use also takes it under 100, and with nothing after it
    // the selection falls back to New.
    dialog.OnCommand(SDialogRepair::kNextHammer);
    ASSERT_EQ(dialog.SelectedHammer()->item, &last);
    rig.Frame();
    rig.Key(kActionUse);
    EXPECT_EQ(hammerName(), "New") << "the new last hammer after the last one wore out";
    EXPECT_FALSE(dialog.m_nextHammer.IsEnabled());
    EXPECT_TRUE(rig.MatchesFullRepaint());
    // Four tools and the Mail: worn tools leave the dialog's list but not the player's items.
    EXPECT_EQ(Player().ItemCount(), 5) << "a worn hammer stays in the pack";
}

TEST_F(SelfRepairTest, withoutAUsableHammerTheRepairDoesNothing) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // 99 of 1000 is under a tenth, so even the tool handed to Open is not offered.
    SItem& worn = hammer(99);
    hammer(0, 0, "Ghost");  // a maximum of 0 would divide
    SItem& item = armour(500);
    show(&worn);
    EXPECT_TRUE(dialog.m_hammers.empty());
    EXPECT_EQ(dialog.SelectedHammer(), nullptr);
    EXPECT_EQ(hammerName(), "");
    rig.Sounds().Clear();
    rig.Key(kActionUse);
    // With no tool nothing is rolled or counted: the item, the skill's use count and the sounds
    // stay as they were.
    EXPECT_EQ(item.m_amount, 500u);
    EXPECT_EQ(Player().UseCount(kSkillRepair), 0u);
    EXPECT_TRUE(rig.Sounds().Lines().empty());
}

TEST_F(SelfRepairTest, eachItemShowsItsConditionWord) {
    open();
    ASSERT_FALSE(HasFailure());
    // On a maximum of 1000 the words change at 100, 300 and 700; 1000 itself is whole and not
    // listed, nor is the mace with a maximum of 0.
    for (uint32_t condition : {90u, 100u, 290u, 300u, 690u, 700u, 990u, 1000u}) armour(condition);
    Give(Tool("base_ghost", kItemWeapon, kWeaponMace, "Ghost mace", 0), 0);
    // Listing items needs no tool, so the dialog opens with nullptr.
    show(nullptr);
    std::vector<std::string> words;
    for (int i = 0; i < dialog.m_list.RowCount(); ++i) words.emplace_back(dialog.m_list.Row(i).side.Text());
    EXPECT_EQ(words, (std::vector<std::string>{"broken", "poor", "poor", "average", "average", "good", "good"}));
}

// A failed try changes only the hammer's text; the dialog still shows what a full repaint would.
TEST_F(SelfRepairTest, aFailedTryWearsTheHammerAndLeavesTheItem) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    SItem& tool = hammer(1000);
    SItem& item = armour(500);
    show(&tool);
    SRandom twin;
    twin.Seed(kSeed);
    // Skill 0: the try succeeds only on a roll of 0.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Skill 0 widens the wear to 60 to 119; five tries take at most 595 of 1000, so the tool
        // stays above its tenth.
        const uint32_t wear = uint32_t(twin.Next(60) + 60);
        const bool success = twin.Next(100) == 0;
        // On a rare success the gain is drawn too, keeping twin in step; that try skips the item
        // and sound checks.
        if (success) twin.Next(75);
        const uint32_t before = tool.m_amount;
        rig.Sounds().Clear();
        rig.Key(kActionUse);
        EXPECT_EQ(before - tool.m_amount, wear);
        if (success) continue;
        EXPECT_EQ(item.m_amount, 500u);
        EXPECT_EQ(rig.Sounds().Lines(), std::vector<std::string>{SoundLog::Line(kRepairFailedSound, 10)});
        EXPECT_TRUE(rig.MatchesFullRepaint()) << attempt;
    }
}

TEST_F(SelfRepairTest, selfRepairWithAHammerLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        SItem& tool = hammer(640);
        hammer(1000, 1000, "Smiths hammer");
        armour(300, 1000, "Chain mail");
        Give(Tool("base_sword", kItemWeapon, kWeaponLongSword, "Long sword"), 50);
        show(&tool);
        const std::string name = "self_repair_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

}  // namespace

}  // namespace dialog_repair_test
