// The sample world played from the splash to the end of its quests, as a person plays it.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "screens/inventory/character_lists.h"
#include "ui/dialogs/dialog_message.h"
#include "walkthrough/reach_acts.h"
#include "walkthrough/walkthrough.h"

namespace sample_world_walkthrough_test {

namespace {

using namespace route;

// clang-format off
// From the menu of a fresh start, waking in the cellar to its quest, through the cellar to Ilse's
// quest taken in Eastbrook.
std::vector<RouteStep> ToTheQuest() {
    // Each step starts from what the step before it left, and its sight is checked before the next
    // step runs: the chest can only be looked into once the walk has left the player beside it.
    // Closing the solved box leads to the level box. Closing that one ends on base_s0202, because
    // AnswerOk lets whatever the answer set going run its course before the sight is checked.
    return {
        {"start a new game",                 ChooseMenuRow("Start new game"),  {kSceneScreen}},
        {"page through the intro",           ReadTheIntro(),                   {kCharacterCreationScreen}},
        {"accept the character",             AcceptTheCharacter(),             {kPlayScreen, "base_cellar", "You wake"}},
        {"read the ways out and of the quest", ReadTheWaking(),                {kPlayScreen, "base_cellar", "", ""}},
        {"see the cellar's quest active",    CheckQuestActive("base_cellarquest"), {kPlayScreen}},
        {"walk to the chest beside the start", WalkTo("base_cellar", 16, 19),    {kPlayScreen, "base_cellar"}},
        {"look into it",                     OpenTheInventory(),               {kInventoryScreen}},
        {"take the mortar",                  Take("base_alc_mortarbeginner"),  {kInventoryScreen}},
        {"take the power berries",           Take("base_alc_powerberries"),    {kInventoryScreen}},
        {"close the chest",                  TapControl(InventoryCloseButton), {kPlayScreen, "base_cellar"}},
        {"step onto the cellar's plate",     WalkTo("base_cellar", 15, 16),    {kPlayScreen, "base_cellar", "has been solved"}},
        {"read that the quest is solved",    AnswerOk(),                       {kPlayScreen, "base_cellar", "reached level 2"}},
        {"read of the new level",            AnswerOk(),                       {kPlayScreen, "base_s0202"}},
        {"walk to Eastbrook",                WalkTo("base_s0303", 10, 4),      {kPlayScreen, "base_s0303"}},
        {"walk up to Ilse, the widow",       WalkUpTo("base_widow"),           {kPlayScreen, "base_s0303", "", "", PersonDrawnAhead("base_widow")}},
        {"talk to her",                      TalkTo("base_widow"),             {kConversationScreen}},
        {"ask her about the locket",         AskAbout("Locket"),               {kConversationScreen}},
        {"promise to bring it back",         Reply(0),                         {kConversationScreen}},
        {"say goodbye",                      SayGoodbye(),                     {kPlayScreen, "base_s0303"}},
        {"see her quest active",             CheckQuestActive("base_silverlocket"), {kPlayScreen}},
        {"see Tobin's ring she told of",     CheckQuestActive("base_lostring"), {kPlayScreen}},
    };
}

// Eastbrook's errands: Tobin's quest taken and his shop, a night at Hale's inn, a game of cards with
// Wenna, the pedlar's goods, a potion brewed and the guard post, which sends no innocent to jail.
std::vector<RouteStep> TheErrands() {
    // Starts where ToTheQuest ends, on base_s0303 with Tobin's and Ilse's quests taken. UseFrom
    // walks to the first cell, faces the second and presses use, so (12, 13) to (13, 13) faces
    // Tobin's counter. The rest in the street passes through three sub-modes in turn: the rest
    // question, then resting until the continue control shows, then free again once the use key is
    // pressed. The base_phealsmall bought and brewed here is what PastTheDoors drinks before the
    // shaman.
    return {
        {"use Tobin's counter",              UseFrom("base_s0303", 12, 13, 13, 13), {kConversationScreen}},
        {"ask him for work: the ring",       AskAbout("Work"),                 {kConversationScreen}},
        {"ask to trade",                     TapButton("Buy/sell"),            {kShopScreen}},
        {"buy a healing potion",             Buy("base_phealsmall"),           {kShopScreen}},
        {"leave the shop",                   TapControl(ShopBackButton),       {kConversationScreen}},
        {"say goodbye to Tobin",             SayGoodbye(),                     {kPlayScreen, "base_s0303"}},
        {"use Hale's counter",               UseFrom("base_s0303", 12, 15, 13, 15), {kInteriorScreen}},
        {"ask for a bed",                    TapButton("Sleep"),               {kInteriorScreen, "", "rent a room"}},
        {"pay and sleep the night",          SleepFor(8),                      {kInteriorScreen}},
        {"get up",                           TapControl(RestContinueButton),   {kInteriorScreen}},
        {"leave the inn",                    TapControl(InnLeaveButton),       {kPlayScreen, "base_s0303"}},
        // Night has fallen, and the townsfolk have gone home: wait in the street for the morning.
        {"ask to rest",                      TapControl(PlayRestButton),       {kPlayScreen, "", "", "rest question"}},
        {"rest in the street",               AnswerWith(SDialogMessage::kYes), {kPlayScreen, "", "", "resting"}},
        {"rest till the morning",            WaitUntilShown(PlayRestContinueButton), {kPlayScreen, "", "", "resting"}},
        {"get up with the use key",          PressTheUseKey(),                 {kPlayScreen, "base_s0303", "", ""}},
        {"use Wenna's counter",              UseFrom("base_s0303", 12, 17, 13, 17), {kConversationScreen}},
        {"ask for a game of cards",          TapButton("Cards"),               {kConversationScreen}},
        {"accept the stake",                 TapControl(CardBetAcceptButton),  {kCardGameScreen}},
        {"read the rules",                   ReadTheCardRules(),               {kCardGameScreen}},
        {"wait for the cards to be dealt",   WaitForTheDeal(),                 {kCardGameScreen}},
        {"give up the game",                 TapControl(CardGiveUpButton),     {kCardGameScreen}},
        {"say yes, give up",                 TapButton("Yes"),                 {kCardGameScreen}},
        {"read the outcome",                 TapButton("Ok"),                  {kConversationScreen}},
        {"say goodbye to Wenna",             SayGoodbye(),                     {kPlayScreen, "base_s0303"}},
        {"sneak up behind the pedlar",       SneakUpBehind("base_pedlar"),     {kPlayScreen, "", "steal", "steal question"}},
        {"try to steal",                     AnswerWith(SDialogMessage::kYes), {kPlayScreen, "", "You have stolen"}},
        {"put the loot away",                AnswerOk(),                       {kPlayScreen, "base_s0303"}},
        {"open the inventory",               OpenTheInventory(),               {kInventoryScreen}},
        {"choose the mortar",                ChooseInThePack("base_alc_mortarbeginner"), {kInventoryScreen}},
        {"use it",                           TapControl(InventoryUseButton),   {kInventoryScreen}},
        {"brew from the berries",            Brew("base_phealsmall"),          {kInventoryScreen, "", "successfully created"}},
        {"read of the potion",               TapButton("Ok"),                  {kInventoryScreen}},
        {"put the mortar away",              TapControl(AlchemyCloseButton),   {kInventoryScreen}},
        {"close the inventory",              TapControl(InventoryCloseButton), {kPlayScreen, "base_s0303"}},
        {"use the guard post",               UseFrom("base_s0303", 8, 6, 8, 5), {kPlayScreen, "", "done nothing wrong"}},
        {"go about your business",           AnswerOk(),                       {kPlayScreen, "base_s0303"}},
        {"see no jail",                      CheckThePlayerIsFree(),           {kPlayScreen, "base_s0303"}},
    };
}

// Tobin's ring found on the south road and taken back to him.
std::vector<RouteStep> TobinsRing() {
    // Needs base_lostring taken, as ToTheQuest's last step checks, and runs after PastTheDoors in
    // one test and after TheErrands in the other. WalkToThePileWith picks the nearest pile on
    // base_s0203 that holds the ring, and the walk to Tobin's counter then goes back to
    // base_s0303. The quest is checked solved while the conversation is still open.
    return {
        {"see his quest active",             CheckQuestActive("base_lostring"), {kPlayScreen}},
        {"walk to the south road",           WalkTo("base_s0203", 10, 0),      {kPlayScreen, "base_s0203"}},
        {"walk onto the ring on the road",   WalkToThePileWith("base_quest_silverring"), {kPlayScreen, "base_s0203"}},
        {"look at it",                       OpenTheInventory(),               {kInventoryScreen}},
        {"take the ring",                    Take("base_quest_silverring"),    {kInventoryScreen}},
        {"close the pile",                   TapControl(InventoryCloseButton), {kPlayScreen, "base_s0203"}},
        {"use Tobin's counter again",        UseFrom("base_s0303", 12, 13, 13, 13), {kConversationScreen}},
        {"give him the ring",                AskAbout("Ring"),                 {kConversationScreen}},
        {"see his quest solved",             CheckQuestSolved("base_lostring"), {kConversationScreen}},
        {"say goodbye to him",               SayGoodbye(),                     {kPlayScreen, "base_s0303"}},
    };
}

// Down the cellar's stairs into the dungeon, past the brute and through the hall's door to the
// archer.
std::vector<RouteStep> TheDungeon() {
    // GoDownAt succeeds once the walk ends on another map, so the sight of base_cellar is what
    // shows that the stairs at (12, 15) led down. The brute drops the iron key that PastTheDoors
    // needs. The door step walks and faces without using first, so that the open step's
    // DoorDrawnOpenAhead compares against a view kept with the shut door straight ahead.
    return {
        {"walk to the stairs at the crossroads and down", GoDownAt("base_s0202", 12, 15),   {kPlayScreen, "base_cellar"}},
        {"go down the stairs in the east wall", GoDownAt("base_cellar", 22, 15),  {kPlayScreen, "base_dungeon"}},
        {"fight the cave brute",             Defeat("base_dungeonbrute"),      {kPlayScreen, "base_dungeon"}},
        {"walk onto what it dropped",        WalkToThePileWith("base_key_irondoor"), {kPlayScreen, "base_dungeon"}},
        {"look at the loot",                 OpenTheInventory(),               {kInventoryScreen}},
        {"take the iron key",                Take("base_key_irondoor"),        {kInventoryScreen}},
        {"leave the rest",                   TapControl(InventoryCloseButton), {kPlayScreen, "base_dungeon"}},
        {"walk up to the hall's east door",  FaceFrom("base_dungeon", 23, 14, 24, 14), {kPlayScreen, "base_dungeon"}},
        {"open it",                          UseFrom("base_dungeon", 23, 14, 24, 14), {kPlayScreen, "base_dungeon", "", "", DoorDrawnOpenAhead()}},
        {"fight the goblin archer",          Defeat("base_dungeonarcher"),     {kPlayScreen, "base_dungeon"}},
    };
}

// The wounds of those two fights, which the seeded chances of the first screen's frame pace give; the
// archer's poison has worn off by now or soon will, and is looked for after the doors.
std::vector<RouteStep> WhatTheFightsLeft() {
    // Only the first test plays this part. The check opens the character page and its diseases tab
    // and looks for a row that starts with the words, so a row that goes on past "Cave fever"
    // still counts.
    return {
        {"look at what the fights left",     OpenTheInventory(),               {kInventoryScreen}},
        {"the brute's fever is caught",      SeeOnTheCharacterSheet(SCharacterLists::kDiseases, "Cave fever"), {kInventoryScreen}},
        {"back to the dungeon",              TapControl(InventoryCloseButton), {kPlayScreen, "base_dungeon"}},
    };
}

// On through the locked, the trapped and the gated doors to the locket, and back by the plate.
std::vector<RouteStep> PastTheDoors() {
    // Needs the iron key taken in TheDungeon. The trapped door is used twice from the same cell:
    // the first use raises the door question, answered with Disarm, and only the second use opens
    // it. The plate at (29, 24) takes the player from the dungeon to base_s0303, which is why
    // GoDownAt, judging only that the map changed, serves for it. The goodbye to Ilse then brings
    // a level box, which is read before her quest is checked.
    return {
        {"unlock the iron door",             UseFrom("base_dungeon", 27, 15, 27, 16), {kPlayScreen, "", "Iron key"}},
        {"read that the key stays in it",    AnswerOk(),                       {kPlayScreen, "base_dungeon"}},
        {"try the next door",                UseFrom("base_dungeon", 27, 18, 27, 19), {kPlayScreen, "", "trapped", "door question"}},
        {"disarm its trap",                  AnswerWith(SDialogMessage::kDisarm), {kPlayScreen, "", "disarmed"}},
        {"read of the trap",                 AnswerOk(),                       {kPlayScreen, "base_dungeon"}},
        {"open the door",                    UseFrom("base_dungeon", 27, 18, 27, 19), {kPlayScreen, "base_dungeon", "", "", DoorDrawnOpenAhead()}},
        {"pull the lever in the west wall",  UseFrom("base_dungeon", 23, 21, 22, 21), {kPlayScreen, "", "gate grinds open"}},
        {"hear the gate",                    AnswerOk(),                       {kPlayScreen, "base_dungeon"}},
        // The poison of any bite wears off within a few steps, cured or not.
        {"look at the sheet after the doors", OpenTheInventory(),              {kInventoryScreen}},
        {"the poison has worn off",          SeeGoneFromTheCharacterSheet(SCharacterLists::kEffects, "Poison"), {kInventoryScreen}},
        {"back to the lever room",           TapControl(InventoryCloseButton), {kPlayScreen, "base_dungeon"}},
        // With care: a healing potion drunk before the last fight.
        {"open the pack before the fight",   OpenTheInventory(),               {kInventoryScreen}},
        {"drink a healing potion",           UseFromThePack("base_phealsmall"), {kInventoryScreen}},
        {"close the pack",                   TapControl(InventoryCloseButton), {kPlayScreen, "base_dungeon"}},
        {"fight the goblin shaman",          Defeat("base_dungeonshaman"),     {kPlayScreen, "base_dungeon"}},
        {"open the chest of the deepest room", UseFrom("base_dungeon", 28, 26, 28, 27), {kInventoryScreen}},
        {"take Ilse's locket",               Take("base_quest_silverlocket"),  {kInventoryScreen}},
        {"close the chest",                  TapControl(InventoryCloseButton), {kPlayScreen, "base_dungeon"}},
        {"step onto the plate",              GoDownAt("base_dungeon", 29, 24), {kPlayScreen, "base_s0303"}},
        {"walk up to Ilse",                  WalkUpTo("base_widow"),           {kPlayScreen, "base_s0303", "", "", PersonDrawnAhead("base_widow")}},
        {"talk to Ilse",                     TalkTo("base_widow"),             {kConversationScreen}},
        {"give her the locket",              AskAbout("Locket"),               {kConversationScreen}},
        {"say goodbye to her",               SayGoodbye(),                     {kPlayScreen, "base_s0303", "reached level"}},
        {"read of the new level",            AnswerOk(),                       {kPlayScreen, "base_s0303"}},
        {"see her quest solved",             CheckQuestSolved("base_silverlocket"), {kPlayScreen}},
    };
}

// The game saved in the first slot, where the player stands.
std::vector<RouteStep> SaveInTheFirstSlot() {
    // The place noted first is the string of map, cell and heading that BackFromTheSave compares
    // after loading. The main menu is reached through the inventory's menu button. UseSlot(1) taps
    // the first row and then the screen's action button. Closing the saved box leaves the main
    // menu open for the next part.
    return {
        {"note where the game is saved",     NoteWhereThePlayerStands(),       {kPlayScreen}},
        {"open the main menu",               OpenTheMainMenu(),                {kMainMenuScreen}},
        {"choose Save Game",                 ChooseMenuRow("Save Game"),       {kLoadSaveScreen}},
        {"save in the first slot",           UseSlot(1),                       {kLoadSaveScreen, "", "saved"}},
        {"close the saved box",              AnswerOk(),                       {kMainMenuScreen}},
    };
}

// From the menu over a game back into the game saved in the first slot.
std::vector<RouteStep> BackFromTheSave() {
    // Starts on the main menu that the save left open. Choosing Load Game first asks a question on
    // the main menu itself, answered with the key Return gives; only then does the load and save
    // screen open. After the load, the place must match the one noted before saving, and all three
    // quests must read as solved.
    return {
        {"choose Load Game",                 ChooseMenuRow("Load Game"),       {kMainMenuScreen, "", "load a game"}},
        {"say yes, load",                    AnswerYes(),                      {kLoadSaveScreen}},
        {"load the first slot",              UseSlot(1),                       {kPlayScreen}},
        {"see where the player stands",      CheckThePlayerStandsWhereNoted(), {kPlayScreen}},
        {"see the cellar's quest solved",    CheckQuestSolved("base_cellarquest"), {kPlayScreen}},
        {"see Ilse's quest solved",          CheckQuestSolved("base_silverlocket"), {kPlayScreen}},
        {"see Tobin's quest solved",         CheckQuestSolved("base_lostring"), {kPlayScreen}},
    };
}
// clang-format on

// The parts played one after the other, as one route.
std::vector<RouteStep> Joined(std::initializer_list<std::vector<RouteStep>> parts) {
    // Every part is copied in order, so the steps run in the order the parts are listed, and an
    // empty list makes an empty route.
    std::vector<RouteStep> route;
    for (const std::vector<RouteStep>& part : parts) route.insert(route.end(), part.begin(), part.end());
    return route;
}

// One launch plays every part, so each part starts from what the part before it left; the save and
// load at the end check that the place and the three quests come back from the saved game.
TEST_F(WalkthroughTest, fromTheSplashToTheQuestsEndAndBackFromASave) {
    LaunchToMenu();
    // Here Tobin's ring is fetched after the dungeon, and WhatTheFightsLeft comes straight after
    // TheDungeon, on the wounds that the chances of this screen size give.
    PlayRoute(Joined({ToTheQuest(), TheErrands(), TheDungeon(), WhatTheFightsLeft(), PastTheDoors(), TobinsRing(),
                      SaveInTheFirstSlot(), BackFromTheSave()}));
}

// The large screens run their frames at another pace, which deals the fights' chances otherwise:
// the route without the wounds they happen to leave.
TEST_F(WalkthroughTest, theWholeRouteOnTheLargeScreens) {
    // Two screen sizes, each from a fresh launch, with the parts built anew for each.
    for (const auto& [width, height] : {std::pair{480, 640}, std::pair{800, 600}}) {
        // Labels every failure inside the loop with the size it happened at, such as 800x600.
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The first slot's file left by the previous size is removed, so each size saves into a
        // folder without it.
        std::remove((Folder() + "BrimvaleSave1.pdb").c_str());
        LaunchToMenu(width, height);
        // On these sizes TobinsRing is played before the dungeon, and WhatTheFightsLeft is left
        // out.
        PlayRoute(Joined({ToTheQuest(), TheErrands(), TobinsRing(), TheDungeon(), PastTheDoors(), SaveInTheFirstSlot(),
                          BackFromTheSave()}));
        // An ASSERT inside PlayRoute only ends PlayRoute, so without this check the next size
        // would still launch after a failure; the first size that fails ends the test.
        if (HasFailure()) return;
    }
}

// The world's chances come from the generator the start seeds: the same start plays the same
// game, down to the bytes of its saved game.
TEST_F(WalkthroughTest, twoRunsFromTheSameSeedWriteTheSameSavedGame) {
    // The saved game of each run, as raw bytes.
    std::vector<std::vector<char>> saves;
    for (int run = 0; run < 2; ++run) {
        // A fresh launch each run, so both runs start from the same seed.
        LaunchToMenu();
        PlayRoute(Joined({ToTheQuest(), SaveInTheFirstSlot()}));
        // A run that failed part way would have saved a different game or none, so the bytes are
        // only compared after two runs that passed.
        ASSERT_FALSE(HasFailure());
        // Read before the file is removed below.
        saves.push_back(FileBytes("BrimvaleSave1.pdb"));
        // Removed so the second run saves as the first one did, with no file left from the run
        // before.
        std::remove((Folder() + "BrimvaleSave1.pdb").c_str());
    }
    // Two empty reads would compare equal, so an empty first save fails here instead of passing as
    // a match.
    ASSERT_FALSE(saves[0].empty());
    EXPECT_TRUE(saves[0] == saves[1]) << "the two saved games differ";
}

}  // namespace

}  // namespace sample_world_walkthrough_test
