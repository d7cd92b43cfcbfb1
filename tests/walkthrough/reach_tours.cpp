/*
 * Builds the four tours that the reach test plays on the sample world, each a list of steps
 * pairing a name, an act from the acts helpers and the sight expected afterwards. The file-local
 * helpers find the controls that TapControl presses: each goes from the test to one of the game's
 * screens, or to the play screen's view or dialogs, and down to a single member. The test plays a
 * tour's steps in order and stops it at the first step that fails or shows the wrong sight. Each
 * step therefore relies on what earlier steps opened, took or walked to.
 */
#include "walkthrough/reach_tours.h"

#include "screens/addons/state_add_worlds.h"
#include "screens/conversation/state_dialog.h"
#include "screens/creation/state_generate.h"
#include "screens/interior/state_dialog_interior.h"
#include "screens/inventory/state_inventory.h"
#include "screens/loadsave/state_load_save.h"
#include "screens/settings/state_settings.h"
#include "screens/shop/state_shop.h"
#include "ui/dialogs/dialog_enchant.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "walkthrough/reach_acts.h"

namespace reach_tours {

using namespace route;

namespace {

// Turns the screen the game keeps under id into its concrete class. The static_cast checks
// nothing, so the id must be one whose screen really is a Screen, as in each pairing below
// (kShopScreen with SStateShop, kInteriorScreen with SStateDialogInterior and so on).
template <typename Screen>
Screen& screen(WalkthroughTest& t, ScreenId id) {
    // The pointer is dereferenced without a test, so this may only run once the game holds its
    // screens; each tour starts the program in its first step, before any of these helpers is
    // reached.
    return static_cast<Screen&>(*t.Game().Screen(id));
}

// The button that cancels the play screen's open choice list, or the Play screen's hidden rest
// report button when no list is open (a hidden control is refused as not shown).
const SCtrl& choiceCancel(WalkthroughTest& t) {
    // Child() is whatever dialog stands over the play screen; dynamic_cast yields null both for a
    // dialog that is not a list and for no dialog at all.
    auto* list = dynamic_cast<SDialogList*>(t.Play().Child());
    // The static_cast gives both branches the type const SCtrl&, so the conditional operator has a
    // single type to return by reference.
    return list != nullptr ? static_cast<const SCtrl&>(list->m_cancel) : t.Play().Dialogs().Rest().m_continue;
}

// Indexes the play view's action buttons. The tours use 1 for the spell book, 2 for the potions
// and 3 for resting, and the sights checked after those taps ('spell book', 'potions', 'rest
// question') confirm which button opened what.
const SCtrl& actionButton(WalkthroughTest& t, int i) { return t.Play().View().ActionButton(i); }

// The controls the tours tap.
const SCtrl& settingsClose(WalkthroughTest& t) { return screen<SStateSettings>(t, kSettingsScreen).m_close; }
// Like settingsClose, each accessor here is handed to TapControl as a function rather than as a
// control, so the lookup happens when the step runs. Tours are built before their first step
// starts the program, when no screen can be looked up yet.
const SCtrl& addOnWorldsBack(WalkthroughTest& t) { return screen<SStateAddWorlds>(t, kAddOnWorldsScreen).m_back; }
const SCtrl& loadSaveBack(WalkthroughTest& t) { return screen<SStateLoadSave>(t, kLoadSaveScreen).m_back; }
const SCtrl& inventoryClose(WalkthroughTest& t) { return screen<SStateInventory>(t, kInventoryScreen).m_close; }
const SCtrl& restButton(WalkthroughTest& t) { return actionButton(t, 3); }
const SCtrl& potionsButton(WalkthroughTest& t) { return actionButton(t, 2); }
const SCtrl& spellBookButton(WalkthroughTest& t) { return actionButton(t, 1); }
// Serves both as the control WaitUntilShown watches while the player rests and as the one tapped
// to get up; it is also the button choiceCancel falls back to when no list is open.
const SCtrl& restReportButton(WalkthroughTest& t) { return t.Play().Dialogs().Rest().m_continue; }
const SCtrl& automap(WalkthroughTest& t) { return t.Play().View().AutomapCtrl(); }
const SCtrl& mapClose(WalkthroughTest& t) { return t.Play().Dialogs().Map().m_closeButton; }
const SCtrl& potionsClose(WalkthroughTest& t) { return t.Play().Dialogs().Potions().m_close; }
// Cancelling marks nothing; the step after it checks only that the play screen is shown.
const SCtrl& markRecallCancel(WalkthroughTest& t) { return t.Play().Dialogs().MarkRecall().m_cancel; }
// Tapping OK sails rather than cancels, so the next step lets the crossing pass and then expects
// the player on map base_s0303.
const SCtrl& shipTravelOk(WalkthroughTest& t) { return t.Play().Dialogs().ShipTravel().m_ok; }
const SCtrl& lockpickClose(WalkthroughTest& t) { return t.Play().Dialogs().Lockpick().m_close; }
const SCtrl& shopBack(WalkthroughTest& t) { return screen<SStateShop>(t, kShopScreen).m_back; }
const SCtrl& interiorLeave(WalkthroughTest& t) { return screen<SStateDialogInterior>(t, kInteriorScreen).m_leave; }
// The card bet dialog is a member of the conversation screen; accepting it is the road tour's last
// step, and that step must show kCardGameScreen.
const SCtrl& cardBetAccept(WalkthroughTest& t) {
    return screen<SStateDialog>(t, kConversationScreen).m_cardBet.m_accept;
}

// The creation screen holds its name entry, race, class and skill choices as members. In TheMenus
// each tap that opens one of them is followed by that choice's cancel, so the generated character
// is accepted unchanged.
SStateGenerate& creation(WalkthroughTest& t) { return screen<SStateGenerate>(t, kCharacterCreationScreen); }
SStateInventory& inventory(WalkthroughTest& t) { return screen<SStateInventory>(t, kInventoryScreen); }
const SCtrl& renameButton(WalkthroughTest& t) { return creation(t).m_rename; }
const SCtrl& nameEntryCancel(WalkthroughTest& t) { return creation(t).m_nameEntry.m_cancel; }
const SCtrl& raceButton(WalkthroughTest& t) { return creation(t).m_changeRace; }
const SCtrl& raceCancel(WalkthroughTest& t) { return creation(t).m_raceChoice.m_cancel; }
const SCtrl& classButton(WalkthroughTest& t) { return creation(t).m_selectClass; }
const SCtrl& classCancel(WalkthroughTest& t) { return creation(t).m_classChoice.m_cancel; }
// Slot 0 must open the skill choice, because the next step taps that choice's cancel, and a
// control that is not shown is refused.
const SCtrl& firstSkillSlot(WalkthroughTest& t) { return creation(t).m_slots[0]; }
const SCtrl& skillCancel(WalkthroughTest& t) { return creation(t).m_skillChoice.m_cancel; }
const SCtrl& creationOk(WalkthroughTest& t) { return creation(t).m_ok; }
// One reader serves both the spell book and the letter; in TheCellar each UseFromThePack of those
// two items is followed by a tap here.
const SCtrl& readerClose(WalkthroughTest& t) { return inventory(t).m_reader.m_close; }
const SCtrl& alchemyClose(WalkthroughTest& t) { return inventory(t).m_alchemy.m_close; }
const SCtrl& repairClose(WalkthroughTest& t) { return inventory(t).m_repair.m_close; }
// Page tab 1 has to bring up the page whose character header carries the rename and portrait
// controls, since the next steps tap those.
const SCtrl& characterTab(WalkthroughTest& t) { return inventory(t).m_pageTabButtons[1]; }
const SCtrl& characterRename(WalkthroughTest& t) { return inventory(t).m_characterHeader.m_rename; }
const SCtrl& characterNameCancel(WalkthroughTest& t) { return inventory(t).m_nameEntry.m_cancel; }
const SCtrl& portraitChoice(WalkthroughTest& t) { return inventory(t).m_characterHeader.m_choosePortrait; }
const SCtrl& portraitCancel(WalkthroughTest& t) { return inventory(t).m_faceSelect.m_cancel; }
// The inn's training, repair shop and rest report are members of the interior screen, reached
// through this helper.
SStateDialogInterior& inn(WalkthroughTest& t) { return screen<SStateDialogInterior>(t, kInteriorScreen); }
// The play screen's enchanting dialog wraps the SDialogEnchant that holds the add and cancel
// buttons and both entry editors. TheCellar taps m_otherEditor's cancel after choosing the ring
// and m_wandScrollEditor's cancel after choosing the blank scroll, so each item must open a
// different entry dialog.
SDialogEnchant& enchant(WalkthroughTest& t) { return t.Play().Dialogs().Enchanting().m_enchant; }
const SCtrl& enchantAdd(WalkthroughTest& t) { return enchant(t).m_add; }
const SCtrl& enchantCancel(WalkthroughTest& t) { return enchant(t).m_cancel; }
const SCtrl& otherEntryCancel(WalkthroughTest& t) { return enchant(t).m_otherEditor.m_cancel; }
const SCtrl& wandScrollEntryCancel(WalkthroughTest& t) { return enchant(t).m_wandScrollEditor.m_cancel; }
// The conversation screen holds its own enchant dialog, apart from the play screen's; Orla's
// recharge and close buttons and Wenna's card bet are all reached through it.
SStateDialog& talk(WalkthroughTest& t) { return screen<SStateDialog>(t, kConversationScreen); }
const SCtrl& rechargeCancel(WalkthroughTest& t) { return talk(t).m_enchant.m_rechargeWand.m_cancel; }
const SCtrl& orlaEnchantClose(WalkthroughTest& t) { return talk(t).m_enchant.m_close; }
const SCtrl& trainingClose(WalkthroughTest& t) { return inn(t).m_training.m_close; }
const SCtrl& repairShopClose(WalkthroughTest& t) { return inn(t).m_repair.m_close; }
// Waited for after taking the room, then tapped to get up; the inn screen stays shown throughout,
// so those steps check only kInteriorScreen.
const SCtrl& innRestReport(WalkthroughTest& t) { return inn(t).m_rest.m_continue; }

}  // namespace

// clang-format off
std::vector<RouteStep> TheMenus() {
    // Visits every menu screen and the creation screen's choices, then saves into slot 1 and
    // continues the game. The step that accepts the character sets no sight, because the game is
    // still starting; the WaitFor step after it demands the play screen on base_cellar. Choosing
    // 'Save Game' a second time must show the load and save screen again, now holding the saved
    // slot's row.
    return {
        {"start the program",               StartTheProgram(),                {kSplashScreen}},
        {"tap the splash",                  TapTheSplash(),                   {kMainMenuScreen}},
        {"open the settings",               ChooseMenuRow("Settings"),        {kSettingsScreen}},
        {"close them",                      TapControl(settingsClose), {kMainMenuScreen}},
        {"open the additional worlds",      ChooseMenuRow("Additional worlds"), {kAddOnWorldsScreen}},
        {"go back",                         TapControl(addOnWorldsBack), {kMainMenuScreen}},
        {"watch the credits",               ChooseMenuRow("Credits"),         {kSceneScreen}},
        {"page through them",               PageThroughTheScene(kMainMenuScreen), {kMainMenuScreen}},
        {"start a new game",                ChooseMenuRow("Start new game"),  {kSceneScreen}},
        {"page through the intro",          ReadTheIntro(),                   {kCharacterCreationScreen}},
        {"choose a name",                   TapControl(renameButton),         {kCharacterCreationScreen}},
        {"keep the one given",              TapControl(nameEntryCancel),      {kCharacterCreationScreen}},
        {"look at the races",               TapControl(raceButton),           {kCharacterCreationScreen}},
        {"keep the race",                   TapControl(raceCancel),           {kCharacterCreationScreen}},
        {"look at the classes",             TapControl(classButton),          {kCharacterCreationScreen}},
        {"keep the class",                  TapControl(classCancel),          {kCharacterCreationScreen}},
        {"look at the first skill",         TapControl(firstSkillSlot),       {kCharacterCreationScreen}},
        {"keep it",                         TapControl(skillCancel),          {kCharacterCreationScreen}},
        {"accept the character",            TapControl(creationOk),           {}},
        {"wait for the game to begin",      WaitFor(kPlayScreen),             {kPlayScreen, "base_cellar"}},
        {"read what waking tells",          ReadTheWaking(),                  {kPlayScreen, "base_cellar", "", ""}},
        {"open the main menu over it",      OpenTheMainMenu(),                {kMainMenuScreen}},
        {"choose Save Game",                ChooseMenuRow("Save Game"),       {kLoadSaveScreen}},
        {"save in the first slot",          UseSlot(1),                       {kLoadSaveScreen}},
        {"close the saved box",             AnswerOk(),                       {kMainMenuScreen}},
        {"see the saved game's row",        ChooseMenuRow("Save Game"),       {kLoadSaveScreen}},
        {"go back",                         TapControl(loadSaveBack), {kMainMenuScreen}},
        {"continue the game",               ChooseMenuRow("Continue game"),   {kPlayScreen, "base_cellar"}},
    };
}

// Works through the cellar's items. Each chest or casket is walked onto, opened into the inventory
// and emptied item by item, by id, before those items are used. WalkTo stands the player next to a
// thing and UseWhatIsAt names the neighbouring tile: for example, the player stands at (20, 15) to
// read the sign at (20, 14).
std::vector<RouteStep> TheCellar() {
    // Two base_screnchant scrolls are taken because the ring and the blank scroll are each
    // enchanted from a separate cast. Each enchantment is cancelled, and the tour reopens the
    // spell book before the next cast.
    return {
        {"start the program at its menu",   StartAtTheMenu(), {kMainMenuScreen}},
        {"begin a new game",                BeginANewGame(),                  {kPlayScreen, "base_cellar"}},
        {"ask to rest",                     TapControl(restButton), {kPlayScreen, "", "", "rest question"}},
        {"say yes",                         AnswerWith(SDialogMessage::kYes), {kPlayScreen, "", "", "resting"}},
        {"rest till the report",            WaitUntilShown(restReportButton), {kPlayScreen, "", "", "resting"}},
        {"get up",                          TapControl(restReportButton), {kPlayScreen, "", "", ""}},
        {"open the map",                    TapControl(automap), {kPlayScreen, "", "", "map"}},
        {"close it",                        TapControl(mapClose), {kPlayScreen, "", "", ""}},
        {"walk before the sign",            WalkTo("base_cellar", 20, 15),    {kPlayScreen, "base_cellar"}},
        {"read it",                         UseWhatIsAt(20, 14),              {kPlayScreen, "", "Mind the goblin", "message"}},
        {"put the message away",            AnswerOk(),                       {kPlayScreen, "", "new quest: Cellar Escape", "message"}},
        {"read of the new quest",           AnswerOk(),                       {kPlayScreen, "", "", ""}},
        {"walk onto the chest",             WalkTo("base_cellar", 16, 19),    {kPlayScreen, "base_cellar"}},
        {"open it",                         OpenThePileUnderfoot(),           {kInventoryScreen}},
        {"take the healing potion",         TakeFromThePile("base_phealsmall"), {kInventoryScreen}},
        {"take the letter",                 TakeFromThePile("base_letter_welcome"), {kInventoryScreen}},
        {"take the mortar",                 TakeFromThePile("base_alc_mortarbeginner"), {kInventoryScreen}},
        {"take the hammer",                 TakeFromThePile("base_repair_hammerapprentice"), {kInventoryScreen}},
        {"take the book of Feather",        TakeFromThePile("base_spbookfeather"), {kInventoryScreen}},
        {"learn Feather from it",           UseFromThePack("base_spbookfeather"), {kInventoryScreen}},
        {"read what it taught",             AnswerOk(),                       {kInventoryScreen}},
        {"close the book",                  TapControl(readerClose),          {kInventoryScreen}},
        {"read the letter",                 UseFromThePack("base_letter_welcome"), {kInventoryScreen}},
        {"fold the letter",                 TapControl(readerClose),          {kInventoryScreen}},
        {"take up the mortar",              UseFromThePack("base_alc_mortarbeginner"), {kInventoryScreen}},
        {"put the mortar away",             TapControl(alchemyClose),         {kInventoryScreen}},
        {"take up the hammer",              UseFromThePack("base_repair_hammerapprentice"), {kInventoryScreen}},
        {"put the hammer away",             TapControl(repairClose),          {kInventoryScreen}},
        {"turn to the character",           TapControl(characterTab),         {kInventoryScreen}},
        {"think of another name",           TapControl(characterRename),      {kInventoryScreen}},
        {"keep the name",                   TapControl(characterNameCancel),  {kInventoryScreen}},
        {"look at the portraits",           TapControl(portraitChoice),       {kInventoryScreen}},
        {"keep the portrait",               TapControl(portraitCancel),       {kInventoryScreen}},
        {"close the inventory",             TapControl(inventoryClose), {kPlayScreen}},
        {"look at the potions",             TapControl(potionsButton), {kPlayScreen, "", "", "potions"}},
        {"close them",                      TapControl(potionsClose), {kPlayScreen, "", "", ""}},
        {"walk onto the casket",            WalkTo("base_cellar", 15, 18),    {kPlayScreen, "base_cellar"}},
        {"open it",                         OpenThePileUnderfoot(),           {kInventoryScreen}},
        {"take the scroll of marking",      TakeFromThePile("base_scrmark"),  {kInventoryScreen}},
        {"take the scroll of enchanting",   TakeFromThePile("base_screnchant"), {kInventoryScreen}},
        {"take the other one",              TakeFromThePile("base_screnchant"), {kInventoryScreen}},
        {"take the blank scroll",           TakeFromThePile("base_scrblank"), {kInventoryScreen}},
        {"take the plain ring",             TakeFromThePile("base_ring_plaingold"), {kInventoryScreen}},
        {"close the inventory",             TapControl(inventoryClose), {kPlayScreen}},
        {"open the spell book",             TapControl(spellBookButton), {kPlayScreen, "", "", "spell book"}},
        {"read the scroll of marking",      CastTheScroll("base_scrmark"),    {kPlayScreen, "", "", "mark recall"}},
        {"mark nothing",                    TapControl(markRecallCancel), {kPlayScreen}},
        {"open the spell book again",       TapControl(spellBookButton), {kPlayScreen, "", "", "spell book"}},
        {"read the scroll of enchanting",   CastTheScroll("base_screnchant"), {kPlayScreen, "", "", "enchanting"}},
        {"choose the plain ring",           ChooseToEnchant("base_ring_plaingold"), {kPlayScreen, "", "", "enchanting"}},
        {"add a spell to it",               TapControl(enchantAdd),           {kPlayScreen, "", "", "enchanting"}},
        {"add none",                        TapControl(otherEntryCancel),     {kPlayScreen, "", "", "enchanting"}},
        {"leave the ring as it is",         TapControl(enchantCancel),        {kPlayScreen}},
        {"open the spell book once more",   TapControl(spellBookButton),      {kPlayScreen, "", "", "spell book"}},
        {"read the other enchanting scroll", CastTheScroll("base_screnchant"), {kPlayScreen, "", "", "enchanting"}},
        {"choose the blank scroll",         ChooseToEnchant("base_scrblank"), {kPlayScreen, "", "", "enchanting"}},
        {"write a spell on it",             TapControl(enchantAdd),           {kPlayScreen, "", "", "enchanting"}},
        {"write none",                      TapControl(wandScrollEntryCancel), {kPlayScreen, "", "", "enchanting"}},
        {"leave the scroll blank",          TapControl(enchantCancel),        {kPlayScreen}},
    };
}

// Takes the lockpick and the wand from the cellar before climbing out, for the locked door and
// Orla's stall later. It then sails to Eastbrook (base_s0303) and visits its door, pedlar, shop,
// inn, enchanter and card table. LetItPass steps let fades and moves finish before the next sight
// is checked.
std::vector<RouteStep> TheRoadToEastbrook() {
    // The tour ends by accepting the card bet, so the card game screen is its last sight and
    // nothing after it has to be undone.
    return {
        {"start the program at its menu",   StartAtTheMenu(), {kMainMenuScreen}},
        {"begin a new game",                BeginANewGame(),                  {kPlayScreen, "base_cellar"}},
        {"walk onto the chest",             WalkTo("base_cellar", 16, 19),    {kPlayScreen, "base_cellar"}},
        {"open it",                         OpenThePileUnderfoot(),           {kInventoryScreen}},
        {"take the lockpick",               TakeFromThePile("base_key_lockpickbeginner"), {kInventoryScreen}},
        {"close the inventory",             TapControl(inventoryClose),       {kPlayScreen}},
        {"walk onto the casket",            WalkTo("base_cellar", 15, 18),    {kPlayScreen, "base_cellar"}},
        {"open it",                         OpenThePileUnderfoot(),           {kInventoryScreen}},
        {"take the wand",                   TakeFromThePile("base_wand_embers"), {kInventoryScreen}},
        {"close the inventory",             TapControl(inventoryClose),       {kPlayScreen}},
        {"open the spell book",             TapControl(spellBookButton),      {kPlayScreen, "", "", "spell book"}},
        {"spend a charge of the wand",      CastTheScroll("base_wand_embers"), {kPlayScreen}},
        {"let the embers fly",              LetItPass(),                      {kPlayScreen}},
        {"walk to the foot of the stairs",  WalkTo("base_cellar", 21, 19),    {kPlayScreen, "base_cellar"}},
        {"climb them",                      StepInto(21, 18),                 {kPlayScreen, "", "has been solved", "message"}},
        {"read that the way up solves the quest", ReadOnUntil("travel fade"), {kPlayScreen, "", "", "travel fade"}},
        {"come up at the crossroads",       LetItPass(),                      {kPlayScreen, "base_s0202"}},
        // Right after the climb the signpost does not answer a use; a step away and back, it does.
        {"step aside",                      WalkTo("base_s0202", 11, 16),     {kPlayScreen}},
        {"step back before the signpost",   WalkTo("base_s0202", 12, 16),     {kPlayScreen}},
        {"ask the signpost the way",        UseWhatIsAt(12, 17),              {kPlayScreen, "", "", "choice list"}},
        {"ask nothing",                     TapControl(choiceCancel),         {kPlayScreen}},
        {"walk to the ferry post",          WalkTo("base_s0302", 14, 10),     {kPlayScreen, "base_s0302"}},
        {"use it",                          UseWhatIsAt(14, 9),               {kPlayScreen, "", "", "travel question"}},
        {"say no",                          AnswerWith(SDialogMessage::kNo),  {kPlayScreen, "", "", ""}},
        {"walk to the boat",                WalkTo("base_s0302", 16, 10),     {kPlayScreen, "base_s0302"}},
        {"board it",                        UseWhatIsAt(16, 9),               {kPlayScreen, "", "", "ship travel"}},
        {"sail",                            TapControl(shipTravelOk), {kPlayScreen}},
        {"land in Eastbrook",               LetItPass(),                      {kPlayScreen, "base_s0303"}},
        {"walk to the locked house",        WalkTo("base_s0303", 3, 14),      {kPlayScreen, "base_s0303"}},
        {"try its door",                    UseWhatIsAt(3, 15),               {kPlayScreen, "", "", "door question"}},
        {"pick the lock",                   AnswerWith(SDialogMessage::kPick), {kPlayScreen, "", "", "lock picking"}},
        {"give it up",                      TapControl(lockpickClose), {kPlayScreen}},
        {"settle",                          LetItPass(),                      {kPlayScreen}},
        {"sneak up on the pedlar",          SneakUpOn("base_pedlar"),         {kPlayScreen, "", "", "steal question"}},
        {"think better of it",              AnswerWith(SDialogMessage::kNo),  {kPlayScreen}},
        {"walk to Tobin's counter",         WalkTo("base_s0303", 12, 13),     {kPlayScreen, "base_s0303"}},
        {"talk to Tobin",                   UseWhatIsAt(13, 13),              {kConversationScreen}},
        {"ask to trade",                    UseTheService(SStateDialog::kBuySell), {kShopScreen}},
        {"leave the shop",                  TapControl(shopBack), {kConversationScreen}},
        {"say goodbye to Tobin",            SayGoodbye(),                     {kPlayScreen}},
        {"walk to Hale's inn",              WalkTo("base_s0303", 12, 15),     {kPlayScreen, "base_s0303"}},
        {"go in",                           UseWhatIsAt(13, 15),              {kInteriorScreen}},
        {"ask for training",                UseTheService(SStateDialogInterior::kTraining), {kInteriorScreen}},
        {"train nothing",                   TapControl(trainingClose),        {kInteriorScreen}},
        {"ask for repairs",                 UseTheService(SStateDialogInterior::kRepair), {kInteriorScreen}},
        {"repair nothing",                  TapControl(repairShopClose),      {kInteriorScreen}},
        {"ask for a bed",                   UseTheService(SStateDialogInterior::kSleep), {kInteriorScreen}},
        {"take the room",                   AnswerWith(SDialogMessage::kYes), {kInteriorScreen}},
        {"sleep till the report",           WaitUntilShown(innRestReport),    {kInteriorScreen}},
        {"get up",                          TapControl(innRestReport),        {kInteriorScreen}},
        {"leave",                           TapControl(interiorLeave), {kPlayScreen}},
        {"walk to Orla's stall",            WalkTo("base_s0303", 16, 3),      {kPlayScreen, "base_s0303"}},
        {"talk to Orla",                    UseWhatIsAt(17, 3),               {kConversationScreen}},
        {"ask for an enchantment",          UseTheService(SStateDialog::kEnchant), {kConversationScreen}},
        {"choose the wand",                 ChooseToEnchant("base_wand_embers"), {kConversationScreen}},
        {"leave it as it is",               TapControl(rechargeCancel),       {kConversationScreen}},
        {"choose nothing",                  TapControl(orlaEnchantClose),     {kConversationScreen}},
        {"say goodbye to Orla",             SayGoodbye(),                     {kPlayScreen}},
        {"walk to Wenna's table",           WalkTo("base_s0303", 12, 17),     {kPlayScreen, "base_s0303"}},
        {"talk to Wenna",                   UseWhatIsAt(13, 17),              {kConversationScreen}},
        {"ask for a game of cards",         UseTheService(SStateDialog::kCards), {kConversationScreen}},
        {"accept the stake",                TapControl(cardBetAccept), {kCardGameScreen}},
    };
}

// The shortest tour: a new game, a walk to (18, 17) beside the goblin's tile (18, 16), and a blow
// struck with no further move. Its sight asks only for the death screen.
std::vector<RouteStep> AFightLost() {
    return {
        {"start the program at its menu",   StartAtTheMenu(), {kMainMenuScreen}},
        {"begin a new game",                BeginANewGame(),                  {kPlayScreen, "base_cellar"}},
        {"walk up to the goblin",           WalkTo("base_cellar", 18, 17),    {kPlayScreen, "base_cellar"}},
        {"strike it and let it fight back", ProvokeAndStandStill(18, 16),     {kDeathScreen}},
    };
}
// clang-format on

}  // namespace reach_tours
