/*
 * Tests for the alchemy dialog. First, BrewThreshold is checked against rolls 0 to 99 for a skill
 * of 30. Each fixture test then runs open to build a player with Alchemy 30, two ingredients, two
 * potion types and a mortar. It adds its own recipes and fills the pack with Give. show opens the
 * dialog on the mortar, and next steps each slot through the pack's ingredients. The tests then
 * check the potions the slots can brew, what happens when you answer the brew question, how
 * ingredients are used up and how the skill is trained, mortar stepping, and that a brewed potion
 * shares one pack cell with bought potions of its type.
 */
#include "ui/dialogs/dialog_alchemy.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/items/wand_pricing.h"
#include "engine/audio/sound_names.h"
#include "engine/files/key_actions.h"
#include "support/item_records.h"
#include "ui/dialogs/tool_dialog_fixture.h"
#include "ui/widgets/item_fill.h"

namespace dialog_alchemy_test {

namespace {

// Of the rolls 0 to 99, those above the threshold fail: skill 30 against recipes of these levels.
TEST(AlchemyThresholdTest, theRollsThatFailFollowTheGapToTheRecipesLevel) {
    // One recipe level, and how many of the 100 rolls must fail against it.
    struct Case {
        int32_t level;
        int failing;
    };
    // Failing rolls are those above the threshold, so failing = 99 - threshold while the threshold
    // is between 0 and 99. The expected counts therefore mean thresholds of 99 or more at level
    // 25, 90 at 30, 75 at 35, 0 at 50, and below 0 at 51.
    const Case cases[] = {{25, 0}, {30, 9}, {35, 24}, {50, 99}, {51, 100}};
    for (const Case& c : cases) {
        const int32_t threshold = SDialogAlchemy::BrewThreshold(30, c.level);
        int failing = 0;
        // The bool adds 1 for each roll above the threshold.
        for (int roll = 0; roll < 100; ++roll) failing += roll > threshold;
        EXPECT_EQ(failing, c.failing) << "level " << c.level;
    }
}

class AlchemyTest : public ToolDialogTest {
protected:
    // If StartTools fails, the rig is returned before the dialog is initialised and the pointers
    // below stay null, so callers must check HasFailure first. Root carries Restore hp only. Berry
    // carries Restore hp and Fortify attribute.
    UiRig& open(ScreenMode mode = ScreenMode::k240x320) {
        UiRig& rig = StartTools(mode);
        if (HasFailure()) return rig;
        dialog.Init(&Game());
        Player().SetBaseSkill(kSkillAlchemy, 30);
        root = &ingredient("base_root", "Healroot", 0x07E0, {kEffectRestoreHp});
        berry = &ingredient("base_berry", "Redberry", 0xF800, {kEffectRestoreHp, kEffectFortifyAttribute});
        AddItemType("base_healing", kItemPotion, 1, "Healing");
        AddItemType("base_strong", kItemPotion, 1, "Strong healing");
        mortar = &Tool("base_mortar", kItemAlchemy, 1, "Mortar and pestle", 1000, 0xBDF7);
        return rig;
    }
    SItemType& ingredient(const char* name, const char* shown, uint16_t colour, std::vector<uint8_t> kinds) {
        // Every listed kind becomes one on-use effect of the ingredient, in the order given.
        SItemType& type = Tool(name, kItemIngredient, 1, shown, 0, colour);
        std::vector<std::unique_ptr<SEffect>> effects;
        for (uint8_t kind : kinds) effects.push_back(ItemEffect(kind, 5, 0, "", kSourceOnUse));
        type.m_effects = EffectListOf(std::move(effects));
        return type;
    }
    // A recipe of the level for Healing from one Restore hp effect, or for Strong healing from two.
    void recipe(const char* name, uint8_t level, bool strong = false) {
        auto made = std::make_unique<SRecipe>();
        made->m_name.Set(name);
        made->m_potion.Assign(strong ? "base_strong" : "base_healing");
        made->m_slots[0].effectType = kEffectRestoreHp;
        // Strong healing needs Restore hp in both slots. The first test shows that these must come
        // from two different ingredient types.
        if (strong) made->m_slots[1].effectType = kEffectRestoreHp;
        made->m_level = level;
        Game().Tables().recipes.Add(std::move(made));
    }
    void show() {
        // The mortar is given to the player, and that item is the one handed to Open. The mortar
        // test shows it is the one displayed first.
        dialog.Open(&Give(*mortar, 800));
        m_rig->OpenDialog(dialog);
        m_rig->Frame();
    }
    // Steps the slot's ingredient on by one, as its next button does.
    void next(int slot) {
        // The tap lands 2 pixels inside the button's top-left corner, so it falls within the
        // button whatever its size.
        m_rig->Tap(dialog.m_slots[size_t(slot)].next.m_x + 2, dialog.m_slots[size_t(slot)].next.m_y + 2);
    }
    // Create has no key: the list takes the use key.
    void create() { m_rig->Tap(dialog.m_create.m_x + 2, dialog.m_create.m_y + 2); }
    // Counts the player's pack items of this exact type. A null type, as when FindItemType finds
    // nothing, is passed on unchecked.
    int owned(const SItemType* type) { return Player().Pack().CountOfType(type); }
    // In the recipe table's order, which is its own.
    std::vector<std::string> potions() const {
        std::vector<std::string> rows = Rows(dialog.m_potions);
        // Sorting lets each test compare against a fixed vector whatever order the list uses.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    bool played(const char* name) {
        const std::vector<std::string> lines = m_rig->Sounds().Lines();
        // A log line is the sound's name followed by " 10", the same form SoundLog::Line(name, 10)
        // builds in the other dialog tests.
        return std::find(lines.begin(), lines.end(), std::string(name) + " 10") != lines.end();
    }

    SDialogAlchemy dialog;
    // These point into the game's item tables. They are set by open and stay null until then.
    SItemType* root = nullptr;
    SItemType* berry = nullptr;
    SItemType* mortar = nullptr;
};

// Root in two slots is one ingredient: it cannot fill both of Strong healing's slots.
TEST_F(AlchemyTest, aTypeInTwoSlotsIsOfferedToTheRecipesOnce) {
    open();
    ASSERT_FALSE(HasFailure());
    recipe("heal", 10);
    recipe("strong", 10, true);
    Give(*root);
    Give(*root);
    Give(*berry);
    show();
    // At opening every slot is empty, so no recipe can be made.
    EXPECT_TRUE(potions().empty());
    next(0);
    next(1);
    // Slot 1 steps onto the root as well. Its count of 2 is the root's count in the pack, and the
    // root is still offered to the recipes only once.
    EXPECT_EQ(dialog.m_slots[1].picture.m_count, 2u);
    EXPECT_EQ(potions(), std::vector<std::string>{"Healing"});
    // Slot 1 now holds the berry. Root plus berry give two different Restore hp ingredients, so
    // Strong healing appears.
    next(1);
    EXPECT_EQ(potions(), (std::vector<std::string>{"Healing", "Strong healing"}));
    EXPECT_EQ(dialog.m_slots[0].picture.m_marked, 1u) << "Healing takes the root";
    EXPECT_TRUE(m_rig->MatchesFullRepaint());
}

TEST_F(AlchemyTest, answeringNoConsumesNothingAndTheQuestionComesAgain) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    recipe("heal", 50);
    Give(*root);
    show();
    // A level of 50 is above the skill of 30. By the threshold test, 99 of 100 rolls would fail.
    next(0);
    ASSERT_EQ(potions(), std::vector<std::string>{"Healing"});
    EXPECT_EQ(dialog.m_slots[0].picture.m_marked, 0u) << "a recipe above the skill marks nothing";
    // The loop runs twice to show that refusing does not change the dialog's state: the second
    // create asks the same question again.
    for (int question = 0; question < 2; ++question) {
        create();
        ASSERT_EQ(dialog.m_child, &dialog.m_message);
        EXPECT_EQ(dialog.m_pending, SDialogAlchemy::kQuestion);
        rig.Key(kActionRefuse);
        EXPECT_EQ(dialog.m_child, nullptr);
        EXPECT_EQ(owned(root), 1);
        EXPECT_EQ(Player().UseCount(kSkillAlchemy), 0u);
        EXPECT_TRUE(rig.MatchesFullRepaint());
    }
}

TEST_F(AlchemyTest, everyAttemptConsumesTheIngredientsAndTrainsTheSkill) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // At level 51 the threshold is below 0, so every roll fails and the failure sound is certain.
    recipe("heal", 51);
    Give(*root);
    Give(*root);
    Give(*berry);
    show();
    next(0);
    next(1);
    next(1);
    ASSERT_EQ(potions(), (std::vector<std::string>{"Healing"}));
    create();
    // The log is cleared after the question opens, so only the sounds of answering Yes are
    // searched.
    rig.Sounds().Clear();
    rig.Key(kActionUse);  // Yes
    EXPECT_EQ(dialog.m_pending, SDialogAlchemy::kResult);
    EXPECT_TRUE(played(kBrewFailedSound));
    EXPECT_EQ(owned(root), 1) << "the recipe took one root";
    EXPECT_EQ(owned(berry), 1) << "and left the berry it did not use";
    EXPECT_EQ(Player().UseCount(kSkillAlchemy), 1u);
    // Slot 0 still shows the root, now with the one root left in the pack.
    EXPECT_EQ(dialog.m_slots[0].picture.m_count, 1u);
    rig.Key(kActionUse);  // Ok
    EXPECT_EQ(dialog.m_child, nullptr);
    EXPECT_EQ(dialog.m_pending, SDialogAlchemy::kNothing);
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(AlchemyTest, aSuccessfulBrewGivesThePotionAndTheLastIngredientEmptiesItsSlot) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // At level 25 the threshold is at least 99, so no roll fails. Being at or below the skill,
    // create brews straight away without the question.
    recipe("heal", 25);
    Give(*root);
    show();
    next(0);
    rig.Sounds().Clear();
    create();
    EXPECT_TRUE(played(kFillPotionSound));
    EXPECT_EQ(owned(root), 0);
    EXPECT_EQ(owned(Game().Tables().items.FindItemType("base_healing")), 1);
    // The last root is used up, so its slot is emptied: no index, no picture, and nothing left to
    // brew.
    EXPECT_EQ(dialog.m_slots[0].index, -1);
    EXPECT_EQ(dialog.m_slots[0].picture.m_picture, nullptr);
    EXPECT_TRUE(potions().empty());
    ASSERT_EQ(dialog.m_child, &dialog.m_message);
    EXPECT_TRUE(rig.Shot("alchemy_result_mode7"));
    rig.Key(kActionUse);
    EXPECT_EQ(dialog.m_child, nullptr);
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

// Below Alchemy 30 the berry's second effect is unknown.
TEST_F(AlchemyTest, aSlotDescribesItsIngredientsEffectsOnOneLine) {
    open();
    ASSERT_FALSE(HasFailure());
    // Lowering the skill after open takes effect here, because the slot text is built only when
    // show and next run.
    Player().SetBaseSkill(kSkillAlchemy, 20);
    Give(*berry);
    show();
    next(0);
    std::string body;
    // Joins every page, so the '?' is found wherever the text wraps.
    for (const SString& page : dialog.m_slots[0].text.m_pages) body += page.Text();
    EXPECT_NE(body.find('?'), std::string::npos) << body;
    EXPECT_EQ(body.find("Unknown"), std::string::npos) << body;
    EXPECT_STREQ(dialog.m_slots[0].text.m_title.Text(), "Redberry");
}

// The mortar's text has no background of its own: stepping must not leave the old name showing.
TEST_F(AlchemyTest, steppingTheMortarShowsItsConditionAndRepaints) {
    UiRig& rig = open();
    ASSERT_FALSE(HasFailure());
    // The ghost mortar is made with 0 as its last Tool argument and given at 0, and the list
    // leaves it out. The stone mortar uses Tool's default for that argument.
    Give(Tool("base_ghost", kItemAlchemy, 1, "Ghost mortar", 0), 0);
    Give(Tool("base_stone", kItemAlchemy, 1, "Stone mortar"), 100);
    show();
    ASSERT_EQ(dialog.m_mortars.size(), 2u) << "a mortar without a maximum condition is not offered";
    EXPECT_STREQ(dialog.m_mortarText.m_title.Text(), "Mortar and pestle") << "the used one is shown first";
    // The used mortar sits at the end of the two entries. Next is off on it, and one previous
    // reaches the stone mortar, where previous turns off in turn.
    EXPECT_FALSE(dialog.m_nextMortar.IsEnabled());
    rig.Tap(dialog.m_previousMortar.m_x + 2, dialog.m_previousMortar.m_y + 2);
    EXPECT_STREQ(dialog.m_mortarText.m_title.Text(), "Stone mortar");
    ASSERT_FALSE(dialog.m_mortarText.m_pages.empty());
    // The stone mortar, given at 100, reads as poor. The page text ends with '\r'.
    EXPECT_STREQ(dialog.m_mortarText.m_pages[0].Text(), "Condition: poor\r");
    EXPECT_FALSE(dialog.m_previousMortar.IsEnabled());
    EXPECT_TRUE(rig.MatchesFullRepaint());
    rig.Tap(dialog.m_nextMortar.m_x + 2, dialog.m_nextMortar.m_y + 2);
    EXPECT_STREQ(dialog.m_mortarText.m_title.Text(), "Mortar and pestle");
    EXPECT_TRUE(rig.MatchesFullRepaint());
}

TEST_F(AlchemyTest, alchemyWithTwoIngredientsAndAPotionListLooksRight) {
    for (ScreenMode mode : {ScreenMode::k240x320, ScreenMode::k480x640}) {
        UiRig& rig = open(mode);
        ASSERT_FALSE(HasFailure());
        recipe("heal", 10);
        recipe("strong", 20, true);
        Give(*root);
        Give(*berry);
        Give(*berry);
        show();
        // The slots are stepped so that both slots hold ingredients and the potion list is filled
        // before the shot is taken.
        next(0);
        next(1);
        next(1);
        const std::string name = "alchemy_mode" + std::to_string(ScreenModeNumber(mode));
        EXPECT_TRUE(rig.Shot(name));
        EXPECT_TRUE(rig.MatchesFullRepaint()) << name;
    }
}

// The regression: a brewed Healing potion took a cell of its own in the pack beside the bought
// ones, for it carries its brewer's strength in a list of its own. Potions stack by their type.
TEST_F(AlchemyTest, aBrewedPotionStacksWithTheBoughtOnesOfItsKind) {
    open();
    ASSERT_FALSE(HasFailure());
    SItemType& healing = *Game().Tables().items.FindItemType("base_healing");
    // Healing gets its own on-use Restore hp effect of 15, so bought potions have a type-level
    // effect list.
    healing.m_effects = EffectListOf([] {
        std::vector<std::unique_ptr<SEffect>> effects;
        effects.push_back(ItemEffect(kEffectRestoreHp, 15, 0, "", kSourceOnUse));
        return effects;
    }());
    for (int i = 0; i < 3; ++i) Give(healing);
    // A level-0 recipe against skill 30 cannot fail, so create gives the potion with no question.
    recipe("heal", 0);
    Give(*root);
    show();
    next(0);
    create();
    ASSERT_EQ(owned(&healing), 4);
    const SItem* brewed = nullptr;
    for (int i = 0; i < Player().Pack().Count(); ++i)
        if (Player().Pack().At(i)->m_effects) brewed = Player().Pack().At(i);
    ASSERT_NE(brewed, nullptr) << "the brewed potion keeps the strength its brewer gave it";

    // Every wand is priced at 0, so the cell filling here does not depend on wand pricing.
    struct NoWands : SWandPricing {
        uint32_t WandValue(const SEffectList&, uint32_t) const override { return 0; }
    } wands;
    SItemEntries cells;
    FillItemEntries(cells, Player().Pack(), SItemFillRules{}, Game(), wands);
    int potionCells = 0;
    // All four Healing potions must land in one cell with a count of 4, not split between a brewed
    // cell and a bought one.
    for (const auto& cell : cells)
        if (cell->type == &healing) {
            ++potionCells;
            EXPECT_EQ(cell->count, 4);
        }
    EXPECT_EQ(potionCells, 1);
}

}  // namespace

}  // namespace dialog_alchemy_test
