/*
 * Tests how SScriptContext routes shown text and fills itself in on each setup. ShowMessage sends
 * text to the screen of the current output mode: the play screen's log, a conversation's text box
 * or the scene text, each a recording double from the base fixture. The setup methods reset the
 * answer and set the event, source, place, grid cell, creature and partner character, which the
 * script commands then read. The player is named so that %PCName% replacement can be checked.
 */
#include <gtest/gtest.h>

#include "game/script/script_context_fixture.h"

namespace script_output_test {

namespace {

using Shown = std::vector<std::pair<std::string, uint32_t>>;

class ScriptOutputTest : public ScriptContextTest {
protected:
    void SetUp() override {
        ScriptContextTest::SetUp();
        player.SetName("Aldric");
    }
};

// On the play screen the second argument picks highlight or plain colour; the conversation's box
// shows highlight even when false is passed; the scene's colour is left unchecked.
TEST_F(ScriptOutputTest, aMessageGoesToTheScreenOfTheOutputMode) {
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    context.ShowMessage("Hello, %PCName%.", true);
    context.ShowMessage("Plain.", false);
    context.SetupForConversation(npcs.Find("base_innkeeper"));
    context.ShowMessage("Spoken.", false);
    context.SetupForScene();
    context.ShowMessage("Told.", true);
    EXPECT_EQ(log.shown, Shown({{"Hello, Aldric.", SScriptTextOutput::kHighlightColour},
                                {"Plain.", SScriptTextOutput::kPlainColour}}));
    EXPECT_EQ(textBox.shown, Shown({{"Spoken.", SScriptTextOutput::kHighlightColour}}));
    ASSERT_EQ(sceneText.shown.size(), 1u);
    EXPECT_EQ(sceneText.shown[0].first, "Told.");
}

TEST_F(ScriptOutputTest, thePlayersMessagesReachTheContextsOutput) {
    // The context serves as the player's text output, so the player's own news passes through the
    // same routing; with no setup yet it lands in the play screen's log.
    SScriptContext& output = context;
    SPlayer reporter;
    reporter.Attach({&attributes, &skills, &races, &modules, &random}, &output, &playerScreen);
    reporter.ReceiveGold(5, true, true);
    ASSERT_EQ(log.shown.size(), 1u);
    EXPECT_EQ(log.shown[0].second, SScriptTextOutput::kHighlightColour);
}

TEST_F(ScriptOutputTest, aModeWithoutAScreenShowsNothing) {
    // Removing the conversation's screen drops the message, rather than sending it to the log or
    // the text box.
    context.SetTextOutput(SScriptOutputMode::Conversation, nullptr);
    context.SetupForConversation(nullptr);
    context.ShowMessage("Lost.", true);
    EXPECT_TRUE(log.shown.empty());
    EXPECT_TRUE(textBox.shown.empty());
}

// The regression: after a talk the mode stayed the conversation's, and the player's news told
// after it (the cellar rot a bite passed on) went to the closed talk.
TEST_F(ScriptOutputTest, aConversationThatClosesGivesTheOutputBackToThePlayScreen) {
    SScriptConversation* talk = nullptr;
    context.SetupForConversation(nullptr);
    // Attaching a null conversation hands the output back to the play screen, so the missing
    // conversation screen set next no longer matters and the message still reaches the log.
    context.AttachConversation(talk);
    context.SetTextOutput(SScriptOutputMode::Conversation, nullptr);
    context.ShowMessage("After the talk.", true);
    EXPECT_EQ(log.shown, Shown({{"After the talk.", SScriptTextOutput::kHighlightColour}}));
    EXPECT_TRUE(textBox.shown.empty());
}

TEST_F(ScriptOutputTest, aSetupStartsAFreshQuestion) {
    context.SetAnswer(2);
    // The door object's setup sets the event, the place given as four numbers and the Conversation
    // mode, and clears the answer set just before.
    context.SetupForObjectNpc(kEventUse, doorObject, map, nullptr, door, {1, 2, 3, 2}, SScriptOutputMode::Conversation);
    EXPECT_EQ(context.Answer(), 0);
    EXPECT_EQ(context.Event(), kEventUse);
    EXPECT_EQ(context.Place(), SGridPlace({1, 2, 3, 2}));
    EXPECT_EQ(context.OutputMode(), SScriptOutputMode::Conversation);
    context.SetAnswer(1);
    // SetupForScene clears the event, source and place as well as the answer, and switches to the
    // Scene mode.
    context.SetupForScene();
    EXPECT_EQ(context.Answer(), 0);
    EXPECT_EQ(context.Event(), 0u);
    EXPECT_EQ(context.Source(), nullptr);
    EXPECT_EQ(context.Place(), SGridPlace{});
    EXPECT_EQ(context.OutputMode(), SScriptOutputMode::Scene);
}

TEST_F(ScriptOutputTest, aCreaturesSetupFindsItsCellThroughTheGridAndItsPartnerByTheObjectsText) {
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    // The place is the grid's origin for the creature's section, 7 in each direction, plus the
    // creature's position 3 and 4; the cell is the grid's cell at that point and the partner is
    // the character the object's text names.
    EXPECT_EQ(context.Place(), SGridPlace({3 + 7, 4 + 7, -1, 1}));
    EXPECT_EQ(context.Cell(), &grid.Cell(3 + 7, 4 + 7));
    EXPECT_EQ(context.Npc(), npcs.Find("base_innkeeper"));
    EXPECT_EQ(context.Creature(), guard);
    // A creature whose section is not on the grid stands nowhere.
    grid.origins.clear();
    context.SetupForCreature(kEventUse, guardObject, map, guard, SScriptOutputMode::PlayScreen);
    EXPECT_EQ(context.Place(), SGridPlace{});
    EXPECT_EQ(context.Cell(), nullptr);
}

TEST_F(ScriptOutputTest, onlyACharacterObjectHasAPartner) {
    // Only the object passed fifth decides the partner: with house the innkeeper is found, with
    // door none is.
    context.SetupForObjectNpc(kEventUse, guardObject, map, nullptr, house, {}, SScriptOutputMode::PlayScreen);
    EXPECT_EQ(context.Npc(), npcs.Find("base_innkeeper"));
    context.SetupForObjectNpc(kEventUse, guardObject, map, nullptr, door, {}, SScriptOutputMode::PlayScreen);
    EXPECT_EQ(context.Npc(), nullptr);
}

TEST_F(ScriptOutputTest, aBlowsWeaponsAndASpellAreKeptForTheEventScript) {
    items.AddItemType(MakeItemType("base_sword", 1));
    SItem blade(*items.FindItemType("base_sword"));
    // A missing second weapon reads back as an empty name; the spell keeps both its name and its
    // value.
    context.SetHitWeapons(&blade, nullptr);
    EXPECT_STREQ(context.WeaponName(0).Text(), "base_sword");
    EXPECT_STREQ(context.WeaponName(1).Text(), "");
    context.SetSpell("base_fireball", 4);
    EXPECT_STREQ(context.SpellName().Text(), "base_fireball");
    EXPECT_EQ(context.SpellValue(), 4);
}

}  // namespace

}  // namespace script_output_test
