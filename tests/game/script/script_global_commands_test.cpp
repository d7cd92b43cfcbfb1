/*
 * Tests the script commands that read and write globals, read and move the game clock, test the
 * context's damage, spell and weapons, look up the map, world, items and random numbers, show
 * messages and questions, and play sounds. Each test runs script text through Run, expects
 * kScriptOk, then checks the globals, the context or the recording doubles the base fixture
 * supplies (play, log, soundLog). Result wraps an expression in a setglobal to base_out and reads
 * the number back, so any command that yields a value can be checked in one line.
 */
#include <gtest/gtest.h>

#include "data/items/item_type.h"
#include "game/script/script_context_fixture.h"

namespace script_global_commands_test {

namespace {

class ScriptGlobalCommandsTest : public ScriptContextTest {
protected:
    void SetUp() override {
        ScriptContextTest::SetUp();
        // base_out starts at -1 so that a write that never happens shows up, since many expected
        // results are 0; out keeps the global so Result can read it after each run.
        out = &AddGlobal("base_out", SScriptValue(int32_t(-1)));
        AddGlobal("base_name", SScriptValue("Mirel"));
    }

    // The number the expression gives, written to the global base_out by the script.
    int32_t Result(const std::string& expression) {
        // EXPECT rather than ASSERT lets the number still be returned after a failed run, and
        // streaming the expression names which case failed.
        EXPECT_EQ(Run("setglobal ( \"base_out\" , " + expression + " ) ;"), kScriptOk) << expression;
        // Number also works once the global holds text, reading it as a decimal, as the text cases
        // below rely on.
        return out->m_value.Number();
    }

    // The raw pointer is taken before the move because the item table then owns the type; moving
    // the unique_ptr leaves the object where it was, so the pointer stays usable while the table
    // keeps it.
    SItemType* AddItemType(const char* name) {
        auto type = std::make_unique<SItemType>();
        type->m_name.Set(name);
        SItemType* added = type.get();
        items.AddItemType(std::move(type));
        return added;
    }

    SGlobalVar* out = nullptr;
};

TEST_F(ScriptGlobalCommandsTest, globalsAreReadAndWrittenByName) {
    // Writing base_none, a name never added, still returns kScriptOk but creates nothing: the read
    // further down gives 0, not 5.
    EXPECT_EQ(Run("setglobal ( \"base_out\" , 41 ) ; setglobal ( \"base_none\" , 5 ) ;"), kScriptOk);
    EXPECT_EQ(out->m_value.Number(), 41);
    // A number written with setglobal keeps the global numeric rather than turning it into text.
    EXPECT_FALSE(out->m_value.IsText());
    EXPECT_EQ(Result("getglobal ( \"base_out\" ) + 1"), 42);
    EXPECT_EQ(Result("getglobal ( \"base_none\" )"), 0);
    // setglobalstr turns base_out, a number until now, into text; + joins texts, so "Mirel" and
    // "12" become "Mirel12".
    EXPECT_EQ(Run("setglobalstr ( \"base_out\" , getglobalstr ( \"base_name\" ) + \"12\" ) ;"), kScriptOk);
    EXPECT_STREQ(out->m_value.Text(), "Mirel12");
    EXPECT_TRUE(out->m_value.IsText());
    // A text global's number is the decimal reading of its text; a missing global reads "".
    EXPECT_EQ(Run("setglobalstr ( \"base_out\" , \"7\" + getglobalstr ( \"base_none\" ) ) ;"), kScriptOk);
    EXPECT_STREQ(out->m_value.Text(), "7");
    EXPECT_EQ(out->m_value.Number(), 7);
}

// The clock counts minutes from the start. For 2 * 1440 + 125 = 3005: getday gives 3005 / 1440 + 1
// = 3 as days count from 1, gethour gives 125 / 60 = 2 and getminute gives 125 % 60 = 5. Daylight
// runs from 6:00 to 21:59 and isnight is its opposite. The diff commands truncate: 3000 - 100 =
// 2900 minutes, 48 whole hours, 2 whole days; an argument at or after the clock gives 0, never a
// negative.
TEST_F(ScriptGlobalCommandsTest, theClockIsReadAsTimeDayHourAndMinute) {
    const struct {
        uint32_t minutes;
        const char* expression;
        int32_t result;
    } cases[] = {
        {2 * 1440 + 125, "gettime ( )", 2 * 1440 + 125},
        {2 * 1440 + 125, "getday ( )", 3},
        {1439, "getday ( )", 1},
        {2 * 1440 + 125, "gethour ( )", 2},
        {2 * 1440 + 125, "getminute ( )", 5},
        {5 * 60 + 59, "isdaylight ( )", 0},
        {6 * 60, "isdaylight ( )", 1},
        {21 * 60 + 59, "isdaylight ( )", 1},
        {22 * 60, "isdaylight ( )", 0},
        {5 * 60 + 59, "isnight ( )", 1},
        {6 * 60, "isnight ( )", 0},
        {21 * 60 + 59, "isnight ( )", 0},
        {1440 + 22 * 60, "isnight ( )", 1},
        {3000, "getdaydiff ( 100 )", 2},
        {3000, "gethourdiff ( 100 )", 48},
        {3000, "getminutediff ( 100 )", 2900},
        {3000, "getminutediff ( 3000 )", 0},
        {3000, "getdaydiff ( 3001 )", 0},
        {3000, "gethourdiff ( 3001 )", 0},
        {3000, "getminutediff ( 3001 )", 0},
        // A negative number is a time past the two billionth minute, far ahead of the clock.
        {3000, "getminutediff ( -1 )", 0},
        {3000, "getdaydiff ( -1 )", 0},
    };
    for (const auto& row : cases) {
        // The commands read play.minutes directly, so each row sets the clock before its
        // expression runs.
        play.minutes = row.minutes;
        EXPECT_EQ(Result(row.expression), row.result) << row.expression << " at minute " << row.minutes;
    }
}

TEST_F(ScriptGlobalCommandsTest, passTimeMovesTheClockOnButNeverBack) {
    play.minutes = 100;
    // The arguments are days, hours and minutes: 1 * 1440 + 2 * 60 + 3 = 1440 + 123. The two calls
    // with a negative total move nothing and are not recorded, so play.passed holds one entry.
    EXPECT_EQ(Run("passtime ( 1 , 2 , 3 ) ; passtime ( 0 , 0 , -5 ) ; passtime ( -1 , 0 , 0 ) ;"), kScriptOk);
    EXPECT_EQ(play.passed, std::vector<uint32_t>({1440 + 123}));
    // The clock stops at its end instead of wrapping round.
    play.minutes = 0xFFFFFFF0u;
    // Starting 15 minutes short of the largest 32-bit value, both the huge pass and the single
    // minute saturate at 0xFFFFFFFF.
    EXPECT_EQ(Run("passtime ( 2000000000 , 0 , 0 ) ; passtime ( 0 , 0 , 1 ) ;"), kScriptOk);
    EXPECT_EQ(play.minutes, 0xFFFFFFFFu);
}

TEST_F(ScriptGlobalCommandsTest, passTimeToWaitsUntilTheTimeOfDayTheTextGives) {
    // Minute 2 * 1440 + 14 * 60 + 10 is 14:10 on day 2.
    const uint32_t tenPastTwo = 1440 + 14 * 60 + 10;
    const struct {
        const char* text;
        uint32_t waited;
    } cases[] = {
        {"5pm", 2 * 60 + 50},
        {"3pm", 50},
        {"930am", 19 * 60 + 20},
        {"2am", 11 * 60 + 50},
        {"12am", 9 * 60 + 50},   // midnight
        {"12pm", 21 * 60 + 50},  // noon
        {"1130pm", 9 * 60 + 20},
        {"0930", 7 * 60 + 20},  // without "am" a time is after noon: 21:30
        {"210PM", 0},           // the very minute waits not at all
        {"1300", 0},
        {"9", 0},
        {"-5pm", 0},
        {"", 0},
    };
    for (const auto& row : cases) {
        play.minutes = tenPastTwo;
        play.passed.clear();
        EXPECT_EQ(Run(std::string("passtimeto ( \"") + row.text + "\" ) ;"), kScriptOk);
        EXPECT_EQ(play.minutes - tenPastTwo, row.waited) << row.text;
        // A pass is recorded exactly when some time went by, so a zero wait records nothing.
        EXPECT_EQ(play.passed.empty(), row.waited == 0) << row.text;
    }
}

// getdamage and setdamage read and write the damage the context holds. isweapon matches either of
// the two hit weapons by exact, case-sensitive name, and only during a hit event; isspell matches
// the spell's name only during a spell event.
TEST_F(ScriptGlobalCommandsTest, theContextsDamageSpellAndWeaponsAreTested) {
    context.SetupForCreature(kEventHit, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    context.SetDamage(9);
    EXPECT_EQ(Result("getdamage ( )"), 9);
    EXPECT_EQ(Run("setdamage ( 4 ) ;"), kScriptOk);
    EXPECT_EQ(context.Damage(), 4);

    SItemType* sword = AddItemType("base_sword");
    SItemType* axe = AddItemType("base_axe");
    SItem first(*sword), second(*axe);
    context.SetHitWeapons(&first, &second);
    context.SetSpell("base_fire", 3);
    const struct {
        uint32_t event;
        const char* expression;
        int32_t result;
    } cases[] = {
        {kEventHit, "isweapon ( \"base_sword\" )", 1}, {kEventHit, "isweapon ( \"base_axe\" )", 1},
        {kEventHit, "isweapon ( \"base_Axe\" )", 0},   {kEventSpell, "isweapon ( \"base_sword\" )", 0},
        {kEventSpell, "isspell ( \"base_fire\" )", 1}, {kEventSpell, "isspell ( \"base_Fire\" )", 0},
        {kEventHit, "isspell ( \"base_fire\" )", 0},
    };
    for (const auto& row : cases) {
        // Setting up again for each row changes the event but keeps the weapons and spell set once
        // above, since the hit rows still find them.
        context.SetupForCreature(row.event, guardObject, map, guard, SScriptOutputMode::PlayScreen);
        EXPECT_EQ(Result(row.expression), row.result) << row.expression << " during event " << row.event;
    }
}

// iscurrentmap and iscurrentworld compare case-sensitively, itemvalue reads an item type's
// m_baseValue and gives 0 for an unknown name, and random ( n ) yields 0 to n - 1, with 0 for any
// n of 1 or below.
TEST_F(ScriptGlobalCommandsTest, theMapWorldItemsAndRandomNumbersAreLookedUp) {
    SItemType* ring = AddItemType("base_ring");
    ring->m_baseValue = 120;
    const std::string world = modules.Current()->Identifier().Text();
    const struct {
        std::string expression;
        int32_t result;
    } cases[] = {
        {"iscurrentmap ( \"base_cave\" )", 1},
        {"iscurrentmap ( \"base_Cave\" )", 0},
        {"iscurrentworld ( \"" + world + "\" )", 1},
        {"iscurrentworld ( \"elsewhere\" )", 0},
        // The world's identifier counts, not its name.
        {"iscurrentworld ( \"" + std::string(modules.Current()->Header().name.Text()) + "\" )", 0},
        {"itemvalue ( \"base_ring\" )", 120},
        {"itemvalue ( \"base_none\" )", 0},
        {"random ( 1 )", 0},
        {"random ( 0 )", 0},
        {"random ( -4 )", 0},
    };
    for (const auto& row : cases) EXPECT_EQ(Result(row.expression), row.result) << row.expression;
    // Fifty rolls of random ( 6 ) check only that each falls in 0 to 5, not how the rolls spread.
    for (int i = 0; i < 50; ++i) {
        const int32_t roll = Result("random ( 6 )");
        EXPECT_GE(roll, 0);
        EXPECT_LT(roll, 6);
    }
}

TEST_F(ScriptGlobalCommandsTest, aMessageShowsPlainAndAQuestionIsAskedOnlyOnThePlayScreen) {
    player.SetName("Aldric");
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    // message replaces %PCName% with the player's name and logs the line in plain colour; each
    // question opens a box and records its own button set.
    EXPECT_EQ(Run("message ( \"Hail, %PCName%.\" ) ; questionyesno ( \"Enter?\" ) ; "
                  "questionokcancel ( \"Pay?\" ) ;"),
              kScriptOk);
    EXPECT_EQ(log.shown,
              (std::vector<std::pair<std::string, uint32_t>>{{"Hail, Aldric.", SScriptTextOutput::kPlainColour}}));
    EXPECT_EQ(play.boxes, std::vector<std::string>({"Enter?", "Pay?"}));
    EXPECT_EQ(play.buttons, std::vector<uint32_t>({12, 3}));

    // In a conversation and in a scene neither question opens a box, so the count stays at the two
    // from the play screen.
    context.SetupForConversation(npcs.Find("base_innkeeper"));
    EXPECT_EQ(Run("questionyesno ( \"Enter?\" ) ; questionokcancel ( \"Pay?\" ) ;"), kScriptOk);
    context.SetupForScene();
    EXPECT_EQ(Run("questionyesno ( \"Enter?\" ) ;"), kScriptOk);
    EXPECT_EQ(play.boxes.size(), 2u);
}

// answer reads 0 before any answer is set, gives the value SetAnswer stored, and drops back to 0
// once SetupForCreature runs again.
TEST_F(ScriptGlobalCommandsTest, theAnswerIsTheLastQuestionsUntilTheNextSetUp) {
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    EXPECT_EQ(Result("answer ( )"), 0);
    context.SetAnswer(2);
    EXPECT_EQ(Result("answer ( )"), 2);
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    EXPECT_EQ(Result("answer ( )"), 0);
}

TEST_F(ScriptGlobalCommandsTest, aSoundPlaysByNameAtAVolumeOfAtMostTen) {
    for (const char* name : {"bsnd_bell", "bsnd_door"}) {
        auto effect = std::make_unique<SSoundType>();
        effect->name = name;
        sounds.AddSound(std::move(effect));
    }
    // Volumes are clamped into 0 to 10, so 40 plays at 10 and -2 at 0; an unknown sound and
    // unknown music log nothing, yet the script still returns kScriptOk.
    EXPECT_EQ(
        Run("playsound ( \"bsnd_bell\" , 7 ) ; playsound ( \"bsnd_door\" , 40 ) ; playsound ( \"bsnd_door\" , -2 ) ; "
            "playsound ( \"bsnd_none\" , 5 ) ; playmusic ( \"bmus_none\" ) ;"),
        kScriptOk);
    EXPECT_EQ(soundLog.Lines(), std::vector<std::string>({"bsnd_bell 7", "bsnd_door 10", "bsnd_door 0"}));
}

}  // namespace

}  // namespace script_global_commands_test
