/*
 * Checks how reading a book teaches the player, through TeachSkillBook and TeachSpellbook, which
 * both return an SBookLesson and write the message into a text. SetUp opens the inventory with a
 * race that is not undead and Dexterity 10, so a skill governed by Dexterity tops out at 20. Book
 * builds a book type whose single effect raises a skill by an amount, and Read clears the text
 * before each call so silent outcomes show as empty text. The spellbook fixture hides Read with
 * the spellbook call and adds named spells to the table.
 */
#include "screens/inventory/book_lessons.h"

#include <gtest/gtest.h>

#include <string>

#include "data/effects/effect.h"
#include "tests/screens/inventory/inventory_fixture.h"

namespace book_lessons_test {

namespace {

// The race the tests treat as not undead, as the undead-magic message confirms.
constexpr uint8_t kLivingRace = 3;

class BookLessonsTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        StartInventory(ScreenMode::k240x320);
        Player().SetRace(kLivingRace);
        // Dexterity governs Block, so Block can rise no higher than 2 × 10 = 20.
        Player().SetBaseAttribute(kDexterity, 10);
    }
    // A book whose first effect raises the skill by the amount; no effects without a skill.
    const SItemType& Book(const char* name, uint32_t skill, int16_t amount) {
        SItemType& book = Type(name, kItemBook, kBookSubtypeBook);
        std::vector<std::unique_ptr<SEffect>> effects;
        // The skill is narrowed to a byte; the ids passed in the tests are all within 0 to 255.
        effects.push_back(ItemEffect(1, amount, uint8_t(skill)));
        book.m_effects = EffectListOf(std::move(effects));
        return book;
    }
    SBookLesson Read(const SItemType& book) {
        m_text.Assign("");
        return TeachSkillBook(Player(), book, Game().Tables().skills, Game().Tables().attributes, m_text);
    }
    uint16_t Skill(uint32_t skill) {
        int32_t bonus = 0, base = 0;
        // Only the base is kept; bonuses would hide what the book changed.
        Player().GetSkillTotal(skill, bonus, base);
        return uint16_t(base);
    }
    // An empty SString may give a null text, which becomes the empty string here.
    std::string Text() const { return m_text.Text() ? m_text.Text() : ""; }

    SString m_text;
};

TEST_F(BookLessonsTest, aBookRaisesItsSkillOnceAndSaysBy) {
    Player().SetBaseSkill(kSkillBlock, 5);
    const SItemType& book = Book("blockbook", kSkillBlock, 3);
    EXPECT_EQ(Read(book), SBookLesson::kSkillRaised);
    // 5 + 3 = 8.
    EXPECT_EQ(Skill(kSkillBlock), 8);
    EXPECT_EQ(Text(), "Your Block skill has been increased by 3.");
    EXPECT_TRUE(Player().HasReadBook("blockbook"));
    // The book's name is stored as read, so a second reading teaches nothing.
    EXPECT_EQ(Read(book), SBookLesson::kNone) << "read before";
    EXPECT_EQ(Skill(kSkillBlock), 8);
}

TEST_F(BookLessonsTest, aRaiseStopsAtTwiceTheGoverningAttributeAndANegativeAmountKeepsItsSign) {
    Player().SetBaseSkill(kSkillBlock, 19);
    // 19 + 30000 is held at 20, twice Dexterity 10.
    EXPECT_EQ(Read(Book("bigbook", kSkillBlock, 30000)), SBookLesson::kSkillRaised);
    EXPECT_EQ(Skill(kSkillBlock), 20) << "twice Dexterity 10";
    Player().SetBaseSkill(kSkillBlock, 2);
    EXPECT_EQ(Read(Book("cursedbook", kSkillBlock, -5)), SBookLesson::kSkillRaised);
    // 2 − 5 = −3 is held at 0, yet the message still gives the book's amount of −5.
    EXPECT_EQ(Skill(kSkillBlock), 0) << "never below 0";
    EXPECT_EQ(Text(), "Your Block skill has been increased by -5.");
}

TEST_F(BookLessonsTest, atTheLimitTheBookSaysWhyAndTeachesOnceTheAttributeRises) {
    Player().SetBaseSkill(kSkillBlock, 20);
    const SItemType& book = Book("blockbook", kSkillBlock, 2);
    // Block is already at its limit of 20, so nothing is taught and the book is not marked as
    // read.
    EXPECT_EQ(Read(book), SBookLesson::kAtLimit);
    EXPECT_EQ(Text(),
              "You can't learn from this book.\rYour Block skill cannot be higher than the double of its governing "
              "attribute (Dexterity).");
    EXPECT_FALSE(Player().HasReadBook("blockbook"));
    Player().SetBaseAttribute(kDexterity, 11);
    // Dexterity 11 lifts the limit to 22, and 20 + 2 reaches it exactly.
    EXPECT_EQ(Read(book), SBookLesson::kSkillRaised);
    EXPECT_EQ(Skill(kSkillBlock), 22);
}

TEST_F(BookLessonsTest, eachRaceIsBarredFromItsSchoolsSkill) {
    Player().SetRace(kUndeadRace);
    EXPECT_EQ(Read(Book("healbook", kSkillHealMagic, 1)), SBookLesson::kHealBarred);
    EXPECT_EQ(Text(), "You can't learn Heal Magic, because you're undead.");
    Player().SetRace(kLivingRace);
    EXPECT_EQ(Read(Book("undeadbook", kSkillUndeadMagic, 1)), SBookLesson::kUndeadBarred);
    EXPECT_EQ(Text(), "You can't learn Undead Magic, because you aren't undead.");
    // A skill book barred by race is not marked as read, unlike a spellbook.
    EXPECT_FALSE(Player().HasReadBook("healbook"));
    EXPECT_FALSE(Player().HasReadBook("undeadbook"));
}

TEST_F(BookLessonsTest, aSkillOutsideTheTableTeachesNothingAndABookWithoutEffectsIsRead) {
    // 0, 21 and 255 name no skill in the table: no message, and the book is not marked as read.
    for (uint32_t skill : {0u, 21u, 255u}) {
        const std::string name = "badbook" + std::to_string(skill);
        EXPECT_EQ(Read(Book(name.c_str(), skill, 4)), SBookLesson::kNone) << skill;
        EXPECT_TRUE(Text().empty());
        EXPECT_FALSE(Player().HasReadBook(name.c_str()));
    }
    // With no effects at all the book teaches nothing but still counts as read.
    const SItemType& plain = Type("storybook", kItemBook, kBookSubtypeBook);
    EXPECT_EQ(Read(plain), SBookLesson::kNone);
    EXPECT_TRUE(Player().HasReadBook("storybook"));
}

class SpellbookLessonsTest : public BookLessonsTest {
protected:
    const SItemType& Spellbook(const char* name, const char* spell) {
        SItemType& book = Type(name, kItemMagic, kMagicSpellbook);
        std::vector<std::unique_ptr<SEffect>> effects;
        // The spell is named in the effect and looked up by that name in the spell table.
        effects.push_back(ItemEffect(kEffectCastSpell, 0, 0, spell));
        book.m_effects = EffectListOf(std::move(effects));
        return book;
    }
    // Hides the base Read, so every test here goes through TeachSpellbook.
    SBookLesson Read(const SItemType& book) {
        m_text.Assign("");
        return TeachSpellbook(Player(), book, Game().Tables().spells, m_text);
    }
    void AddSpell(const char* name, uint8_t school, const char* displayName) {
        auto spell = MakeSpell(name, school);
        spell->m_displayName.Assign(displayName);
        Game().Tables().spells.Add(std::move(spell));
    }
};

TEST_F(SpellbookLessonsTest, teachesItsSpellOnceAndCountsAsReadEvenWhenBarred) {
    AddSpell("light", kSchoolEnvironment, "Light");
    AddSpell("raise", kSchoolUndead, "Raise Dead");
    EXPECT_EQ(Read(Spellbook("lightbook", "light")), SBookLesson::kSpellLearnt);
    EXPECT_EQ(Text(), "You learn the Light spell.");
    EXPECT_TRUE(Player().KnowsSpellByName("light"));
    // A second book with the same spell reports it as known.
    EXPECT_EQ(Read(Spellbook("lightbook2", "light")), SBookLesson::kSpellKnown);
    EXPECT_EQ(Text(), "You already know this spell.");
    EXPECT_EQ(Read(Spellbook("raisebook", "raise")), SBookLesson::kUndeadBarred);
    EXPECT_EQ(Text(), "You can't learn Undead Magic spells, because you aren't undead.");
    // A spellbook barred by race still counts as read.
    EXPECT_TRUE(Player().HasReadBook("raisebook"));
    EXPECT_FALSE(Player().KnowsSpellByName("raise"));
    // Read before, so it now gives no outcome at all.
    EXPECT_EQ(Read(Spellbook("raisebook", "raise")), SBookLesson::kNone) << "read before";
    // A name missing from the spell table gives its own outcome, and the book still counts as
    // read.
    EXPECT_EQ(Read(Spellbook("lostbook", "nothing")), SBookLesson::kUnknownSpell);
    EXPECT_TRUE(Player().HasReadBook("lostbook"));
}

}  // namespace

}  // namespace book_lessons_test
