/*
 * Drives the game the way a player would, with key presses and taps, and checks after each route
 * step what the game shows. PlayRoute runs each RouteStep's Act on the fixture. It then compares
 * the current screen, the map, the play sub-mode, the innermost message and an optional Look
 * against the step's sight, and takes a picture of the step. The Acts in route find controls,
 * creatures and item entries in the live screens, and they walk with a RouteWalker whose moves go
 * through Act and whose checks go through Settle. Each Act returns an empty string when it
 * succeeds and words saying why when it does not. Settle runs frames until the play screen is idle
 * or a message waits, and its words are what walks and chases stop on.
 */
#include "walkthrough/walkthrough.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "app/feldmar2.h"
#include "data/items/item_list.h"
#include "data/items/item_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_cell.h"
#include "data/monsters/monster.h"
#include "render/render.h"
#include "screens/cards/state_card.h"
#include "screens/conversation/state_dialog.h"
#include "screens/creation/state_generate.h"
#include "screens/interior/state_dialog_interior.h"
#include "screens/inventory/state_inventory.h"
#include "screens/loadsave/state_load_save.h"
#include "screens/play/play_tables.h"
#include "screens/scene/state_scene.h"
#include "screens/shop/state_shop.h"
#include "support/text_ctrl_lines.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/button_ctrl.h"
#include "ui/widgets/ctrl_message_button.h"
#include "ui/widgets/items_ctrl.h"
#include "ui/widgets/topic_button_ctrl.h"

namespace {

// Caps the frames that Settle, AnswerOk and WaitForTheDeal run while something is busy; when
// Settle reaches it, it reports the sub-mode still open instead of waiting longer.
constexpr int kBusyFrames = 600;  // a step, a turn, a fade or a fight's blow ends well within these
// Walking up to someone who walks about: the tries, and the steps and turns of one try.
constexpr int kMostApproaches = 20;
// Counts the checks of one chase walker: the 31st check ends the walk with "the chase is long",
// approach then fails, and WalkUpTo, TalkTo or SneakUpBehind tries again, up to kMostApproaches
// times.
constexpr int kLongestChase = 30;
// Each pass of Defeat's loop is one blow or one approach, so this one number bounds both together.
constexpr int kLongestFight = 400;  // blows and approaches
// A person one cell ahead fills hundreds of the view's pixels at the smallest screen.
constexpr int kFewestPersonPixels = 60;
// A door slides open in 64 steps, one a frame.
constexpr int kDoorSlideFrames = 80;

// The words a button shows, of whichever kind it is; empty for a picture alone.
std::string captionOf(const SCtrl& ctrl) {
    // Each of the three widget kinds keeps its words in its own member, so the kinds are tried in
    // turn; any other control gives an empty caption and never matches a named one.
    if (const auto* button = dynamic_cast<const SButtonCtrl*>(&ctrl)) return button->m_caption.Text();
    if (const auto* topic = dynamic_cast<const STopicButtonCtrl*>(&ctrl)) return topic->m_topic.Text();
    if (const auto* answer = dynamic_cast<const SCtrlMessageButton*>(&ctrl)) return answer->m_caption.Text();
    return "";
}

// The shown control of that caption on the dialog, or on the nearest of those beneath it.
const SCtrl* findCaption(const SDialog* dialog, const std::string& caption) {
    if (dialog == nullptr) return nullptr;
    // Recursion goes down the m_child chain first, so the innermost dialog is searched before the
    // one it lies over, and a Yes on a box is found before any Yes on the dialog beneath it.
    if (const SCtrl* inner = findCaption(dialog->m_child, caption)) return inner;
    for (int i = 0; i < dialog->m_ctrls.Count(); ++i)
        if (const SCtrl* ctrl = dialog->m_ctrls[i]; ctrl->IsShown() && captionOf(*ctrl) == caption) return ctrl;
    return nullptr;
}

// Taps the cell of the grid's entry, away from its corner (which asks to equip); false when the
// entry is not on the page shown.
bool tapEntry(WalkthroughTest& t, const SItemsCtrl& grid, int index) {
    // m_first is the index of the entry at the grid's top left, so onPage is the entry's place on
    // the page shown.
    const int onPage = index - grid.m_first;
    if (onPage < 0 || onPage >= int(grid.m_columns * grid.m_rows)) return false;
    // Row by row: with 4 columns, page place 6 is column 2 of row 1.
    const int column = onPage % int(grid.m_columns), row = onPage / int(grid.m_columns);
    // The pitch of a cell is the cell plus the piece beside it; the tap lands three quarters of
    // the way into the cell each way, for example 24 pixels into a 32-pixel cell.
    t.Tap(grid.m_originX + column * int(grid.m_cellW + grid.m_pieceW) + int(grid.m_cellW) * 3 / 4,
          grid.m_originY + row * int(grid.m_cellH + grid.m_pieceH) + int(grid.m_cellH) * 3 / 4);
    // One frame so the game takes the tap before the caller reads the selection.
    t.Frame();
    return true;
}

// The grid's first entry of that item type, or -1.
int entryOfType(const SItemsCtrl& grid, const std::string& itemType) {
    // Entries without a type are passed over, and the first match in grid order wins.
    for (int i = 0; i < grid.EntryCount(); ++i)
        if (grid.Entry(i)->type != nullptr && grid.Entry(i)->type->m_name.Text() == itemType) return i;
    return -1;
}

SStateInventory& inventoryOf(WalkthroughTest& t) {
    return static_cast<SStateInventory&>(*t.Game().Screen(kInventoryScreen));
}

// Taps the inventory's entry of that type, paging on until its page shows; false when it has none.
bool tapInventoryEntry(WalkthroughTest& t, const std::string& itemType) {
    SStateInventory& inventory = inventoryOf(t);
    const int entry = entryOfType(inventory.m_grid, itemType);
    if (entry < 0) return false;
    // At most 20 pages: each time the entry is not on the page shown, the next-page button is
    // tapped, and a hidden next-page button means there is no further page.
    for (int page = 0; page < 20 && !tapEntry(t, inventory.m_grid, entry); ++page) {
        if (!inventory.m_nextPage.IsShown()) return false;
        t.TapOn(inventory.m_nextPage);
    }
    // Success is the entry being selected after the tap, not just being tapped.
    return inventory.SelectedEntry() == inventory.m_grid.Entry(entry);
}

// The creature of that monster kind on the current map, or null.
const SCreature* creatureOf(WalkthroughTest& t, const std::string& monster) {
    const SMap* map = t.Play().GridWorld().CurrentMap();
    // The loop stops at once when no map is loaded; creatures without a monster are passed over,
    // and the first of that name is returned.
    for (int i = 0; map != nullptr && i < map->Creatures().Count(); ++i)
        if (map->Creatures()[i]->monster && map->Creatures()[i]->monster->m_name.Text() == monster)
            return map->Creatures()[i];
    return nullptr;
}

// The grid cell the creature stands in; false when it is on none.
bool gridCellOf(WalkthroughTest& t, const SCreature& creature, int& x, int& y) {
    // Scans the whole grid; a cell holds two creature slots, and either slot holding the
    // creature's id is a match, which leaves x and y at that cell.
    for (y = 0; y < SGridWorld::kGridSize; ++y)
        for (x = 0; x < SGridWorld::kGridSize; ++x)
            if (const SMapCell* cell = t.Play().GridWorld().GetCell(x, y);
                cell && (cell->creatures[0] == creature.id || cell->creatures[1] == creature.id))
                return true;
    return false;
}

// The map's own cell of a grid cell.
int mapCell(WalkthroughTest& t, int gridCell) {
    // On a surface map a grid cell is 7 more than its map cell, so grid cell 17 is map cell 10;
    // other maps, and no map, use the same number for both.
    return t.Play().GridWorld().CurrentMap() && t.Play().GridWorld().CurrentMap()->IsSurface() ? gridCell - 7
                                                                                               : gridCell;
}

// A walker that gives up as soon as the creature leaves the cell where it stood when the walk
// began, or when the chase grows long: the way is then planned anew to where the creature stands.
RouteWalker chaseWalker(WalkthroughTest& t, const SCreature& creature) {
    // The place is taken once, when the walker is made; the creature itself is read afresh at each
    // check, so its steps show up as soon as it takes them.
    const int x = creature.x, y = creature.y;
    // Shared, so that every copy of the check adds to the one count.
    auto moves = std::make_shared<int>(0);
    return RouteWalker(t.Play(), {[&t](uint32_t action) { t.Act(action); },
                                  [&t, &creature, x, y, moves] {
                                      // Settle's reasons come first: a message, a change of screen
                                      // or a busy sub-mode ends the chase just as it ends any
                                      // walk.
                                      if (std::string why = t.Settle(); !why.empty()) return why;
                                      if (creature.x != x || creature.y != y) return std::string("it moved on");
                                      // Each check counts one, and the 31st returns the reason
                                      // that stops the walk.
                                      return ++*moves > kLongestChase ? std::string("the chase is long")
                                                                      : std::string();
                                  }});
}

// Walks up to the creature and faces it, from the side of its cell nearest the player, or from the
// given side; false when the creature moved on first.
bool approach(WalkthroughTest& t, const SCreature& creature, int side = -1) {
    SStateGame& play = t.Play();
    const int x = creature.x, y = creature.y;
    if (side < 0) {
        // Walking distance, in map cells, from the player to a cell beside the creature; the
        // player's place is in grid cells and is turned into map cells first.
        const auto distance = [&](int s) {
            return std::abs(x + play_tables::kSideDx[s] - mapCell(t, play.Place().X())) +
                   std::abs(y + play_tables::kSideDy[s] - mapCell(t, play.Place().Y()));
        };
        // The nearest side wins, and on a tie the lowest side number.
        side = 0;
        for (int s = 1; s < 4; ++s)
            if (distance(s) < distance(side)) side = s;
    }
    const std::string map = play.GridWorld().CurrentMap()->Name();
    // The walk's reason is not read; the next line decides from where the creature stands and
    // whether facing it worked.
    chaseWalker(t, creature).WalkTo(map, x + play_tables::kSideDx[side], y + play_tables::kSideDy[side]);
    // True only when the creature has not moved since the approach began and Face gives no reason.
    return creature.x == x && creature.y == y && t.Walker().Face(x, y).empty();
}

}  // namespace

void WalkthroughTest::Act(uint32_t action) {
    // Presses the first key from 1 to 255 that the app maps to the action. When no key maps to it,
    // a failure is recorded and nothing is pressed.
    for (uint32_t key = 1; key < 256; ++key)
        if (m_app->MapKey(key) == action) {
            Press(key);
            return;
        }
    ADD_FAILURE() << "no key for action " << action;
}

void WalkthroughTest::TapOn(const SCtrl& ctrl) {
    // The centre of the control, then a frame so the tap is handled before anything reads the
    // screen.
    Tap(ctrl.m_x + ctrl.m_w / 2, ctrl.m_y + ctrl.m_h / 2);
    Frame();
}

// Taps the middle of the scene's picture; unlike TapOn, it runs no frame.
void WalkthroughTest::TapTheScene() {
    const SCtrl& picture = static_cast<SStateScene&>(*Game().Screen(kSceneScreen)).m_picture;
    Tap(picture.m_x + picture.m_w / 2, picture.m_y + picture.m_h / 2);
}

bool WalkthroughTest::FramesUntil(ScreenId screen, int limit) {
    // At most limit frames. The screen is checked once more after the loop, so a screen reached on
    // the last frame counts, and a limit of 0 only checks.
    for (int i = 0; i < limit && Current() != Game().Screen(screen); ++i) Frame();
    return Current() == Game().Screen(screen);
}

std::string WalkthroughTest::ScreenName(const SState* screen) {
    static const std::pair<ScreenId, const char*> kNames[] = {
        {kPlayScreen, "play"},          {kConversationScreen, "conversation"},
        {kInteriorScreen, "interior"},  {kInventoryScreen, "inventory"},
        {kShopScreen, "shop"},          {kSplashScreen, "splash"},
        {kDeathScreen, "death"},        {kLoadSaveScreen, "load and save"},
        {kMainMenuScreen, "main menu"}, {kCharacterCreationScreen, "character creation"},
        {kSceneScreen, "scene"},        {kCardGameScreen, "card duel"},
        {kSettingsScreen, "settings"},  {kAddOnWorldsScreen, "additional worlds"},
    };
    // A null screen, or one not in the table, gives "no screen"; PlayRoute compares these names,
    // so a failure prints which screen came up.
    for (const auto& [id, name] : kNames)
        if (screen != nullptr && Game().Screen(id) == screen) return std::string("screen ") + name;
    return "no screen";
}

std::string WalkthroughTest::MessageText() {
    // The innermost open dialog: a dialog over the screen may open its own message.
    const SDialog* child = Current() ? Current()->m_child : nullptr;
    while (child != nullptr && child->m_child != nullptr) child = child->m_child;
    // Only a message box as the innermost dialog gives text; any other dialog there, or none at
    // all, gives an empty string.
    const auto* box = dynamic_cast<const SDialogMessage*>(child);
    return box == nullptr || box->m_textCtrl == nullptr ? "" : TextCtrlLines(*box->m_textCtrl);
}

std::string WalkthroughTest::Settle() {
    // A message or a question waits for the player, however long the frames run.
    for (int i = 0; i < kBusyFrames && Current() == &Play() && Play().IsBusy() && MessageText().empty(); ++i) Frame();
    // The results come in this order: leaving the play screen, then a free play screen giving an
    // empty result, then the open message's words or, when there are none, the sub-mode's number.
    if (Current() != &Play()) return "the game went on to " + ScreenName(Current());
    if (Play().SubMode() == SPlaySubMode::kFree) return "";
    const std::string message = MessageText();
    return message.empty() ? "the play screen waits in sub-mode " + std::to_string(uint32_t(Play().SubMode()))
                           : "a message: " + message;
}

std::string WalkthroughTest::WhereThePlayerStands() {
    std::ostringstream place;
    // Map name, cell and heading as one string, which CheckThePlayerStandsWhereNoted compares
    // whole.
    place << (Play().GridWorld().CurrentMap() ? Play().GridWorld().CurrentMap()->Name() : "nowhere") << " ("
          << Play().Place().X() << ", " << Play().Place().Y() << ") heading " << Play().Place().Heading();
    return place.str();
}

std::string WalkthroughTest::PlayDialog() {
    static const std::pair<SPlaySubMode, const char*> kNames[] = {
        {SPlaySubMode::kMessage, "message"},          {SPlaySubMode::kTravelQuestion, "travel question"},
        {SPlaySubMode::kTravelFade, "travel fade"},   {SPlaySubMode::kChoiceList, "choice list"},
        {SPlaySubMode::kSpellBook, "spell book"},     {SPlaySubMode::kMap, "map"},
        {SPlaySubMode::kPotions, "potions"},          {SPlaySubMode::kDoorQuestion, "door question"},
        {SPlaySubMode::kLockPicking, "lock picking"}, {SPlaySubMode::kRestQuestion, "rest question"},
        {SPlaySubMode::kResting, "resting"},          {SPlaySubMode::kStealQuestion, "steal question"},
        {SPlaySubMode::kMarkRecall, "mark recall"},   {SPlaySubMode::kEnchanting, "enchanting"},
        {SPlaySubMode::kShipTravel, "ship travel"},
    };
    // kFree and any sub-mode not in the table give an empty name.
    for (const auto& [mode, name] : kNames)
        if (Play().SubMode() == mode) return name;
    return "";
}

RouteWalker WalkthroughTest::Walker() {
    // A fresh walker each call; its moves are keys through Act and its checks are Settle, so a
    // walk stops on the first message or change of screen.
    return RouteWalker(Play(), {[this](uint32_t action) { Act(action); }, [this] { return Settle(); }});
}

void WalkthroughTest::PlayRoute(const std::vector<RouteStep>& route) {
    for (const RouteStep& step : route) {
        SCOPED_TRACE("step: " + step.action);
        // The view before the act is kept only for steps with a Look, and DoorDrawnOpenAhead
        // compares the opened door against it.
        if (step.sight.seen) m_viewBefore = ShownView();
        const std::string why = step.act(*this);
        // ASSERT returns from PlayRoute, so the first step that fails ends the route there.
        ASSERT_EQ(why, "") << "could not " << step.action;
        const RouteSight& sight = step.sight;
        // A screen id of 0 skips the screen check; the map, dialog and message checks below are
        // skipped when empty.
        if (sight.screen != ScreenId(0)) {
            ASSERT_EQ(ScreenName(Current()), ScreenName(StateOf(Game(), sight.screen)))
                << "after: " << step.action << ", the message reads: " << MessageText();
        }
        if (!sight.map.empty()) {
            ASSERT_NE(Play().GridWorld().CurrentMap(), nullptr);
            ASSERT_EQ(std::string(Play().GridWorld().CurrentMap()->Name()), sight.map) << "after: " << step.action;
        }
        if (!sight.dialog.empty()) {
            ASSERT_EQ(PlayDialog(), sight.dialog) << "after: " << step.action;
        }
        if (!sight.message.empty()) {
            ASSERT_NE(MessageText().find(sight.message), std::string::npos)
                << "after: " << step.action << ", the message reads: " << MessageText();
        }
        if (sight.seen) {
            ASSERT_EQ(sight.seen(*this), "") << "after: " << step.action;
        }
        // Every step that passes is shot.
        ShootTheStep(step.action);
    }
}

void WalkthroughTest::ShootTheStep(const std::string& action) {
    std::string name = std::to_string(m_screenWidth) + "x" + std::to_string(m_screenHeight) + "-";
    const std::string number = std::to_string(++m_stepsShot);
    // Step numbers are padded to three digits, and every character of the action that is not a
    // letter or digit becomes '-'. So step 7, "take the mortar", at 480x640 is shot as
    // route-480x640-007-take-the-mortar. The count runs on across all the routes of one fixture.
    name += std::string(3 - std::min<size_t>(3, number.size()), '0') + number + "-";
    for (char c : action) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
    Shot("route-" + name);
}

ViewShot WalkthroughTest::ShownView() {
    // Cuts the play view's area out of the headless screen, using the fixture's screen width.
    return CutView(Game().PlayView(), platform::headless::Screen(), m_screenWidth);
}

ViewShot WalkthroughTest::RedrawnView() {
    // Forces a full redraw and lets it settle, so the shot is of what the world draws now.
    Play().RedrawView();
    Frame();
    Settle();
    return ShownView();
}

namespace route {

Act ChooseMenuRow(std::string row) {
    return [row](WalkthroughTest& t) {
        // Always succeeds; the step's sight tells whether the row led where it should.
        t.TapRow(row);
        t.Frame();
        return std::string();
    };
}

Act ReadTheIntro() {
    return [](WalkthroughTest& t) {
        // Down turns the intro's pages, as each page says, and its last one leads on to the new character.
        for (int page = 0; page < 40 && t.Current() == t.Game().Screen(kSceneScreen); ++page) {
            t.Press(platform::kVkDown);
            t.Frame();
            t.Frame();
        }
        return std::string(t.FramesUntil(kCharacterCreationScreen, 100) ? "" : "the intro did not end");
    };
}

Act AcceptTheCharacter() {
    return [](WalkthroughTest& t) {
        auto& creation = static_cast<SStateGenerate&>(*t.Game().Screen(kCharacterCreationScreen));
        t.TapOn(creation.m_ok);
        if (!t.FramesUntil(kPlayScreen, 100)) return std::string("no game began");
        // Waking tells the ways out in a message: the step's sight tells whether it was the one
        // expected.
        const std::string why = t.Settle();
        // A prefix test: a message passes, and so does a free play screen, since its reason is
        // empty; a change of screen fails.
        return why.rfind("a message: ", 0) == 0 ? std::string() : why;
    };
}

Act ReadTheWaking() {
    return [](WalkthroughTest& t) {
        // Up to five boxes are answered with Select in turn, and a sixth still open fails.
        for (int box = 0; box < 5 && !t.MessageText().empty(); ++box) AnswerOk()(t);
        return t.MessageText().empty() ? std::string() : "the waking's messages do not end";
    };
}

Act WalkTo(std::string map, int x, int y) {
    return [map, x, y](WalkthroughTest& t) {
        const std::string why = t.Walker().WalkTo(map, x, y);
        // A message on the way is what the place had to say: the step's sight tells whether it was
        // the one expected.
        return why.rfind("a message: ", 0) == 0 ? std::string() : why;
    };
}

Act AnswerOk() {
    return [](WalkthroughTest& t) {
        // The text kept here tells when this box has gone. The wait below ends when the text
        // changes, including to the next box's words, and it is skipped when no box was open.
        const std::string answered = t.MessageText();
        // A box takes no key in the frame it opened in.
        t.Frame();
        // The key the settings give Select: Return, or on the keyboard screens the space bar.
        t.Act(kActionUse);
        t.Frame();
        // The box goes within a few frames, and what the answer set going (a fade, a journey, the
        // next message) runs its course.
        for (int i = 0; i < kBusyFrames && !answered.empty() && t.MessageText() == answered; ++i) t.Frame();
        // Settles only on the play screen. The step's sight judges the outcome, so the answer
        // itself never fails.
        if (t.Current() == &t.Play()) t.Settle();
        return std::string();
    };
}

Act OpenTheMainMenu() {
    return [](WalkthroughTest& t) {
        // The main menu is reached through the inventory's menu button, and the inventory first
        // through the portrait.
        if (std::string why = OpenTheInventory()(t); !why.empty()) return why;
        t.TapOn(inventoryOf(t).m_mainMenu);
        return std::string(t.FramesUntil(kMainMenuScreen, 20) ? "" : "the inventory's menu button led nowhere");
    };
}

Act UseSlot(int slot) {
    return [slot](WalkthroughTest& t) {
        auto& screen = static_cast<SStateLoadSave&>(*t.Game().Screen(kLoadSaveScreen));
        if (t.Current() != &screen) return std::string("the load and save screen is not open");
        // Slots count from 1 and rows from 0; the row is chosen first, then the screen's action
        // button is pressed.
        t.TapOn(screen.m_rows[slot - 1].text);
        t.TapOn(screen.m_action);
        // Up to 50 frames for a message to open or the screen to change; either way, the sight
        // judges what came.
        for (int i = 0; i < 50 && t.MessageText().empty() && t.Current() == &screen; ++i) t.Frame();
        return std::string();
    };
}

Act AnswerWith(uint32_t button) {
    return [button](WalkthroughTest& t) {
        // Only the current screen's own child is looked at, not the innermost dialog that
        // MessageText reads.
        auto* box = dynamic_cast<SDialogMessage*>(t.Current() ? t.Current()->m_child : nullptr);
        if (box == nullptr) return std::string("no question is asked");
        int index = 0;
        while ((1u << index) != button && index < SDialogMessage::kButtonCount) ++index;
        if (index == SDialogMessage::kButtonCount || !box->m_buttons[index].IsShown())
            return std::string("the question offers no such answer");
        t.TapOn(box->m_buttons[index]);
        t.Frame();
        return std::string();
    };
}

// A question's first button, Yes, is the one the Return key gives.
Act AnswerYes() {
    return [](WalkthroughTest& t) {
        // Fails only when no message is open; otherwise it is the same as AnswerOk.
        if (t.MessageText().empty()) return std::string("no question is asked");
        return AnswerOk()(t);
    };
}

Act NoteWhereThePlayerStands() {
    return [](WalkthroughTest& t) {
        // Kept on the fixture, so a later step's CheckThePlayerStandsWhereNoted can read it, even
        // across a save and a load.
        t.m_remembered = t.WhereThePlayerStands();
        return std::string();
    };
}

Act CheckThePlayerStandsWhereNoted() {
    return [](WalkthroughTest& t) {
        const std::string here = t.WhereThePlayerStands();
        return here == t.m_remembered ? "" : "the player stands at " + here + ", not at " + t.m_remembered;
    };
}

Act CheckQuestSolved(std::string quest) {
    return [quest](WalkthroughTest& t) {
        // Reads the player's quest record directly, not anything shown on screen.
        return t.Game().Player().IsQuestSolved(quest.c_str()) ? "" : "the quest " + quest + " is not solved";
    };
}

Act CheckThePlayerIsFree() {
    return [](WalkthroughTest& t) {
        return t.Play().Prison().IsInPrison() ? std::string("the player is in jail") : std::string();
    };
}

Act TapControl(Pick control) {
    return [control](WalkthroughTest& t) {
        // The control is picked when the step runs, from the screens as they are then; a hidden
        // control fails without a tap.
        const SCtrl& ctrl = control(t);
        if (!ctrl.IsShown()) return std::string("the control is not shown");
        t.TapOn(ctrl);
        // A second frame after TapOn's own, so the screen has handled the tap before the sight is
        // checked.
        t.Frame();
        return std::string();
    };
}

Act PressTheUseKey() {
    return [](WalkthroughTest& t) {
        // The same key that AnswerOk presses for Select.
        t.Act(kActionUse);
        t.Frame();
        return std::string();
    };
}

Act WaitUntilShown(Pick control) {
    return [control](WalkthroughTest& t) {
        // Up to 3000 frames, enough for waits as long as resting till the morning.
        for (int i = 0; i < 3000 && !control(t).IsShown(); ++i) t.Frame();
        return control(t).IsShown() ? std::string() : std::string("the control never showed");
    };
}

Act WalkUpTo(std::string monster) {
    return [monster](WalkthroughTest& t) {
        for (int attempt = 0; attempt < kMostApproaches; ++attempt) {
            // The person is looked up afresh on each try, since an approach ends whenever it walks
            // on.
            const SCreature* person = creatureOf(t, monster);
            if (person == nullptr) return "no " + monster + " here";
            if (approach(t, *person)) return std::string();
        }
        return "could not get up to the " + monster;
    };
}

Act TalkTo(std::string monster) {
    return [monster](WalkthroughTest& t) {
        for (int attempt = 0; attempt < kMostApproaches; ++attempt) {
            const SCreature* person = creatureOf(t, monster);
            if (person == nullptr) return "no " + monster + " here";
            // The person walks about: up to the nearest free side of the cell where it stands now.
            if (!approach(t, *person)) continue;
            // Use on the person faced; the conversation screen must come within five frames.
            t.Act(kActionUse);
            t.Frame();
            if (t.FramesUntil(kConversationScreen, 5)) return std::string();
            // Come upon from behind, a person is a mark for a thief: the player says no, and the
            // person turns round to talk.
            if (t.Play().SubMode() == SPlaySubMode::kStealQuestion) AnswerWith(SDialogMessage::kNo)(t);
            // Lets any message or turn finish before the next try.
            t.Settle();
        }
        return "could not get to talk to the " + monster;
    };
}

Act AskAbout(std::string topic) {
    return [topic](WalkthroughTest& t) {
        auto* talk = dynamic_cast<SStateDialog*>(t.Current());
        if (talk == nullptr) return std::string("no conversation is open");
        // Only shown topics count, matched by their exact words, and the first match is tapped.
        for (const auto& button : talk->TopicButtons())
            if (button->IsShown() && button->m_topic.Text() == topic) {
                t.TapOn(*button);
                t.Frame();
                return std::string();
            }
        return "no topic " + topic;
    };
}

Act Reply(int answer) {
    return [answer](WalkthroughTest& t) {
        auto* talk = dynamic_cast<SStateDialog*>(t.Current());
        if (talk == nullptr) return std::string("no conversation is open");
        // The answers wait behind the pages of the question.
        for (int page = 0; page < 10 && talk->m_continue.IsShown(); ++page) t.TapOn(talk->m_continue);
        // Answers count from 0; the chosen one gets 20 frames to show after the last page.
        for (int i = 0; i < 20 && !talk->m_answers[size_t(answer)].IsShown(); ++i) t.Frame();
        if (!talk->m_answers[size_t(answer)].IsShown()) return std::string("no such answer is offered");
        t.TapOn(talk->m_answers[size_t(answer)]);
        t.Frame();
        return std::string();
    };
}

Act SayGoodbye() {
    return [](WalkthroughTest& t) {
        auto* talk = dynamic_cast<SStateDialog*>(t.Current());
        if (talk == nullptr) return std::string("no conversation is open");
        t.TapOn(talk->m_goodbye);
        t.Frame();
        // Settled so the play screen is idle when the sight is checked.
        if (t.Current() == &t.Play()) t.Settle();
        return std::string();
    };
}

Act CheckQuestActive(std::string quest) {
    return [quest](WalkthroughTest& t) {
        SPlayer& player = t.Game().Player();
        // A quest not yet taken, or one already solved, fails.
        return player.HasQuest(quest.c_str()) && !player.IsQuestSolved(quest.c_str())
                   ? std::string()
                   : "the quest " + quest + " is not active";
    };
}

Act FaceFrom(std::string map, int fromX, int fromY, int x, int y) {
    return [map, fromX, fromY, x, y](WalkthroughTest& t) {
        RouteWalker walker = t.Walker();
        // Any reason from the walk fails the step, a message included, unlike WalkTo; after the
        // walk, Face's reason is the result.
        if (std::string why = walker.WalkTo(map, fromX, fromY); !why.empty()) return why;
        return walker.Face(x, y);
    };
}

Act UseFrom(std::string map, int fromX, int fromY, int x, int y) {
    // The facing act is built once and copied into this one.
    return [face = FaceFrom(map, fromX, fromY, x, y)](WalkthroughTest& t) {
        if (std::string why = face(t); !why.empty()) return why;
        t.Act(kActionUse);
        t.Frame();
        // Whatever the use set going (a door swinging, a screen handed over) runs its course.
        if (t.Current() == &t.Play()) t.Settle();
        return std::string();
    };
}

Act TapButton(std::string caption) {
    return [caption](WalkthroughTest& t) {
        // Searched from the current screen down through its dialogs, innermost first.
        const SCtrl* button = findCaption(t.Current(), caption);
        if (button == nullptr) return "no button " + caption + " is shown";
        t.TapOn(*button);
        t.Frame();
        if (t.Current() == &t.Play()) t.Settle();
        return std::string();
    };
}

Act Buy(std::string itemType) {
    return [itemType](WalkthroughTest& t) {
        auto& shop = static_cast<SStateShop&>(*t.Game().Screen(kShopScreen));
        if (t.Current() != &shop) return std::string("the shop is not open");
        const int entry = entryOfType(shop.m_grid, itemType);
        // The entry must be on the page shown: the shop's grid is not paged through the way the
        // inventory's is.
        if (entry < 0 || !tapEntry(t, shop.m_grid, entry)) return "no " + itemType + " is on offer";
        // Gold and count are read after the entry is chosen and before the buy.
        const uint32_t gold = t.Game().Player().Gold();
        const int owned = t.Game().Player().CountOwnedItemsByName(itemType.c_str());
        t.TapOn(shop.m_buy);
        // Exactly one more must be owned, and the gold must also have dropped.
        if (t.Game().Player().CountOwnedItemsByName(itemType.c_str()) != owned + 1)
            return std::string("nothing was bought");
        return t.Game().Player().Gold() < gold ? std::string() : std::string("the gold did not drop");
    };
}

Act SleepFor(int hours) {
    return [hours](WalkthroughTest& t) {
        auto& inn = static_cast<SStateDialogInterior&>(*t.Game().Screen(kInteriorScreen));
        const uint32_t minutes = t.Play().ClockWeather().Minutes();
        // The inn's question is answered Yes, and the rest then runs on its own.
        if (std::string why = AnswerWith(SDialogMessage::kYes)(t); !why.empty()) return why;
        // An hour of the rest's count passes in a second of the clock.
        for (int i = 0; i < 100 * hours && !inn.m_rest.m_continue.IsShown(); ++i) t.Frame();
        if (!inn.m_rest.m_continue.IsShown()) return std::string("the rest never ended");
        // The clock must have moved by exactly the hours slept: 8 hours is 480 minutes.
        const uint32_t passed = t.Play().ClockWeather().Minutes() - minutes;
        return passed == uint32_t(hours) * 60 ? "" : std::to_string(passed) + " minutes passed";
    };
}

// Each of these picks casts the screen that its id names and returns one of its controls, shown or
// not; TapControl and WaitUntilShown check whether it is shown.
const SCtrl& ShopBackButton(WalkthroughTest& t) {
    return static_cast<SStateShop&>(*t.Game().Screen(kShopScreen)).m_back;
}

const SCtrl& RestContinueButton(WalkthroughTest& t) {
    return static_cast<SStateDialogInterior&>(*t.Game().Screen(kInteriorScreen)).m_rest.m_continue;
}

const SCtrl& InnLeaveButton(WalkthroughTest& t) {
    return static_cast<SStateDialogInterior&>(*t.Game().Screen(kInteriorScreen)).m_leave;
}

const SCtrl& PlayRestButton(WalkthroughTest& t) { return t.Play().View().ActionButton(3); }

const SCtrl& PlayRestContinueButton(WalkthroughTest& t) { return t.Play().Dialogs().Rest().m_continue; }

const SCtrl& CardBetAcceptButton(WalkthroughTest& t) {
    return static_cast<SStateDialog&>(*t.Game().Screen(kConversationScreen)).m_cardBet.m_accept;
}

const SCtrl& CardGiveUpButton(WalkthroughTest& t) {
    return static_cast<SStateCard&>(*t.Game().Screen(kCardGameScreen)).m_giveUp;
}

const SCtrl& InventoryUseButton(WalkthroughTest& t) { return inventoryOf(t).m_use; }

const SCtrl& InventoryCloseButton(WalkthroughTest& t) { return inventoryOf(t).m_close; }

const SCtrl& AlchemyCloseButton(WalkthroughTest& t) { return inventoryOf(t).m_alchemy.m_close; }

Act WaitForTheDeal() {
    return [](WalkthroughTest& t) {
        auto& table = static_cast<SStateCard&>(*t.Game().Screen(kCardGameScreen));
        // Ends early if the card screen is left; the player's turn is whatever CanPlay reports.
        for (int i = 0; i < kBusyFrames && t.Current() == &table && !table.CanPlay(); ++i) t.Frame();
        return table.CanPlay() ? std::string() : std::string("the player's turn never came");
    };
}

Act ReadTheCardRules() {
    return [](WalkthroughTest& t) {
        // Up to five Continue pages, then Ok; any failure on the way is the result.
        for (int page = 0; page < 5 && findCaption(t.Current(), "Continue") != nullptr; ++page)
            if (std::string why = TapButton("Continue")(t); !why.empty()) return why;
        return TapButton("Ok")(t);
    };
}

Act SneakUpBehind(std::string monster) {
    return [monster](WalkthroughTest& t) {
        for (int attempt = 0; attempt < kMostApproaches; ++attempt) {
            const SCreature* person = creatureOf(t, monster);
            if (person == nullptr) return "no " + monster + " here";
            // Behind the person is the side it looks away from; the player looks the same way.
            const uint32_t quarter = (person->state & SCreature::kFacing) >> 3;
            const int ahead = int(play_tables::kSideByQuarter[(4 - quarter) % 4]);
            // A try counts only when the person still faces the way it did before the approach,
            // since a turn would leave the player in front of it.
            if (!approach(t, *person, (ahead + 2) % 4) || ((person->state & SCreature::kFacing) >> 3) != quarter)
                continue;
            t.Act(kActionUse);
            t.Frame();
            // Two frames for the steal question to open.
            t.Frame();
            if (t.PlayDialog() == "steal question") return std::string();
            // Lets any other reply finish before the next try.
            t.Settle();
        }
        return "could not get behind the " + monster;
    };
}

Act OpenTheInventory() {
    return [](WalkthroughTest& t) {
        // Up to 20 frames for the inventory to open after the tap on the portrait.
        t.TapOn(t.Play().View().Portrait());
        return std::string(t.FramesUntil(kInventoryScreen, 20) ? "" : "the portrait opened no inventory");
    };
}

namespace {

// The rows of the character page's sheet, opened by its tab.
std::vector<std::string> characterSheetRows(WalkthroughTest& t, int sheet) {
    SStateInventory& inventory = inventoryOf(t);
    // Page tab 1 opens the character page, then the sheet's own tab is tapped; any sheet other
    // than the diseases reads the effects list.
    t.TapOn(inventory.m_pageTabButtons[1]);
    t.TapOn(inventory.m_characterHeader.m_tabs[sheet]);
    SCharacterLists& lists = inventory.m_characterLists;
    const SDialogListCtrl& list = (sheet == SCharacterLists::kDiseases ? lists.m_diseases : lists.m_effects).m_list;
    std::vector<std::string> rows;
    for (int i = 0; i < list.RowCount(); ++i) rows.emplace_back(list.Row(i).text.Text());
    // A shot is kept of each sheet read.
    t.Shot("walkthrough-sheet-" + std::to_string(sheet));
    return rows;
}

// The first of the rows that starts with the text, or nothing; the rows quoted in `all`.
std::optional<std::string> rowStartingWith(const std::vector<std::string>& rows, const std::string& start,
                                           std::string& all) {
    // All rows are quoted into all before the search, so a failure lists them: rows Poison and
    // Blessed add "Poison" "Blessed".
    for (const std::string& text : rows) all += " \"" + text + "\"";
    for (const std::string& text : rows)
        if (text.rfind(start, 0) == 0) return text;
    return std::nullopt;
}

}  // namespace

Act SeeOnTheCharacterSheet(int sheet, std::string row) {
    return [sheet, row](WalkthroughTest& t) {
        std::string all;
        // A row that starts with the words passes, whatever follows them.
        if (rowStartingWith(characterSheetRows(t, sheet), row, all)) return std::string();
        return "no row " + row + " among" + all;
    };
}

Act SeeGoneFromTheCharacterSheet(int sheet, std::string row) {
    return [sheet, row](WalkthroughTest& t) {
        std::string all;
        // Fails, naming the row still there.
        if (const auto found = rowStartingWith(characterSheetRows(t, sheet), row, all)) return "still " + *found;
        return std::string();
    };
}

Act ChooseInThePack(std::string itemType) {
    return [itemType](WalkthroughTest& t) {
        SStateInventory& inventory = inventoryOf(t);
        // The Drop button turns a container's view back to the pack.
        if (inventory.ContainerView()) t.TapOn(inventory.m_drop);
        return tapInventoryEntry(t, itemType) ? std::string() : "the pack holds no " + itemType;
    };
}

Act Take(std::string itemType) {
    return [itemType](WalkthroughTest& t) {
        SStateInventory& inventory = inventoryOf(t);
        // The Take button turns the pack's view to the container's.
        if (!inventory.ContainerView()) t.TapOn(inventory.m_take);
        // The entry is sought in the container's view, and the Take button then moves it into the
        // pack.
        if (!tapInventoryEntry(t, itemType)) return "there is no " + itemType + " to take";
        const int owned = t.Game().Player().CountOwnedItemsByName(itemType.c_str());
        t.TapOn(inventory.m_take);
        // More of the type owned than before the tap is the proof.
        return t.Game().Player().CountOwnedItemsByName(itemType.c_str()) > owned ? std::string()
                                                                                 : "the " + itemType + " was not taken";
    };
}

Act Brew(std::string potion) {
    return [potion](WalkthroughTest& t) {
        SDialogAlchemy& alchemy = inventoryOf(t).m_alchemy;
        // The alchemy dialog must be the inventory's child, as the Use button on the mortar leaves
        // it.
        if (inventoryOf(t).m_child != &alchemy) return std::string("the alchemy dialog is not open");
        // The first slot's next button puts an ingredient in; an empty potion list then means
        // nothing can be brewed.
        t.TapOn(alchemy.m_slots[0].next);
        if (alchemy.m_potions.RowCount() == 0) return std::string("the ingredient makes no potion");
        const int potions = t.Game().Player().CountOwnedItemsByName(potion.c_str());
        t.TapOn(alchemy.m_create);
        // Only the count of the named potion is compared, so success means the create button made
        // one more of it.
        return t.Game().Player().CountOwnedItemsByName(potion.c_str()) > potions ? std::string()
                                                                                 : "no " + potion + " was brewed";
    };
}

Act GoDownAt(std::string map, int x, int y) {
    return [map, x, y](WalkthroughTest& t) {
        const std::string why = t.Walker().WalkTo(map, x, y);
        // Being on another map is success, whatever the walker said; on the same map an empty
        // reason means the cell led nowhere. GoDownAt on base_dungeon at (29, 24) succeeds once
        // the map is base_s0303.
        const bool elsewhere = t.Play().GridWorld().CurrentMap() && map != t.Play().GridWorld().CurrentMap()->Name();
        return elsewhere ? std::string() : why.empty() ? std::string("the way led nowhere") : why;
    };
}

Act Defeat(std::string monster) {
    return [monster](WalkthroughTest& t) {
        for (int blow = 0; blow < kLongestFight; ++blow) {
            if (t.Current() != &t.Play()) return "the game went on to " + t.ScreenName(t.Current());
            // What the fight has to say (a poisoned wound, a level gained) is read and put away.
            if (t.Play().SubMode() == SPlaySubMode::kMessage) AnswerOk()(t);
            const SCreature* foe = creatureOf(t, monster);
            // The creature gone from the map's list is the win.
            if (foe == nullptr) return std::string();
            int x = 0, y = 0;
            // On the map's list but in no grid cell fails.
            if (!gridCellOf(t, *foe, x, y)) return "the " + monster + " is nowhere near";
            // When it is next to the player in grid cells, the player faces it (with the cell
            // turned into map cells), attacks and settles; otherwise the player walks up to it.
            if (std::abs(x - t.Play().Place().X()) + std::abs(y - t.Play().Place().Y()) == 1) {
                t.Walker().Face(mapCell(t, x), mapCell(t, y));
                t.Act(kActionAttack);
                t.Frame();
                t.Settle();
                continue;
            }
            // The approach's result is not read; the next pass looks again.
            approach(t, *foe);
        }
        return "the " + monster + " still stands";
    };
}

Act WalkToThePileWith(std::string itemType) {
    return [itemType](WalkthroughTest& t) {
        SStateGame& play = t.Play();
        int bestX = -1, bestY = -1;
        for (int y = 0; y < SGridWorld::kGridSize; ++y)
            for (int x = 0; x < SGridWorld::kGridSize; ++x) {
                const SMapCell* cell = play.GridWorld().GetCell(x, y);
                // Each cell's container id names its pile, and a cell that does not exist gives no
                // pile.
                const SItemList* pile = cell ? play.GridWorld().FindItemListAt(x, y, uint8_t(cell->containerId))
                                             : nullptr;
                bool holds = false;
                for (int i = 0; pile != nullptr && i < pile->Count(); ++i)
                    holds = holds || pile->At(i)->m_type->m_name.Text() == itemType;
                const auto distance = [&](int cx, int cy) {
                    return std::abs(cx - play.Place().X()) + std::abs(cy - play.Place().Y());
                };
                // The nearest pile by grid distance wins; on a tie, the first one in the scan, row
                // by row.
                if (holds && (bestX < 0 || distance(x, y) < distance(bestX, bestY))) bestX = x, bestY = y;
            }
        if (bestX < 0) return "no pile holds " + itemType;
        // The grid cell is turned into map cells for the walker.
        return t.Walker().WalkTo(play.GridWorld().CurrentMap()->Name(), mapCell(t, bestX), mapCell(t, bestY));
    };
}

namespace {

// The grid cell straight ahead of the player.
void cellAhead(WalkthroughTest& t, int& x, int& y) {
    // In grid cells, from the player's facing side.
    const int side = int(t.Play().Place().FacingSide());
    x = t.Play().Place().X() + play_tables::kSideDx[side];
    y = t.Play().Place().Y() + play_tables::kSideDy[side];
}

}  // namespace

Look PersonDrawnAhead(std::string monster) {
    return [monster](WalkthroughTest& t) -> std::string {
        const SCreature* person = creatureOf(t, monster);
        int x = 0, y = 0, personX = 0, personY = 0;
        cellAhead(t, x, y);
        // The person must stand in the very cell ahead.
        if (person == nullptr || !gridCellOf(t, *person, personX, personY) || personX != x || personY != y)
            return "the " + monster + " does not stand ahead";
        SMapCell& cell = *t.Play().GridWorld().GetCell(x, y);
        // The person's pixels are where the view differs without the person, above the target
        // panel that names the person.
        const size_t slot = cell.creatures[0] == person->id ? 0 : 1;
        const ViewShot with = t.RedrawnView();
        // The person is taken out of its slot, the cell is rebuilt and the view shot again; then
        // the person is put back, and the cell rebuilt and redrawn, so the game goes on as it was
        // drawn.
        const uint8_t standing = std::exchange(cell.creatures[slot], 0);
        t.Play().CellViews().BuildCellView(x, y);
        const ViewShot without = t.RedrawnView();
        cell.creatures[slot] = standing;
        t.Play().CellViews().BuildCellView(x, y);
        t.RedrawnView();
        // The panel's top, in view rows; only the rows above it are compared, so the panel's
        // naming of the person does not count.
        const int panelTop = t.Play().View().TargetPanels().left.twoLines.top - t.Game().PlayView().m_viewY;
        // The pixels that differ with and without the person; at least 60 must.
        const int drawn = Difference(without.Top(panelTop), with.Top(panelTop)).count;
        return drawn >= kFewestPersonPixels ? ""
                                            : "the " + monster + " ahead is not drawn (" + std::to_string(drawn) +
                                                  " pixels of the view are the person's)";
    };
}

Look DoorDrawnOpenAhead() {
    return [](WalkthroughTest& t) -> std::string {
        int x = 0, y = 0;
        cellAhead(t, x, y);
        // The face of the cell ahead that looks back at the player lies on the side opposite the
        // player's facing.
        const int nearSide = int(t.Play().Place().FacingSide() + 2) % 4;
        const ViewArea face =
            FaceArea(*t.Game().Services().render, x, y, nearSide, SRender::kLevels[2], SRender::kLevels[3]);
        // The door slides open over frames in which no key is pressed.
        for (int frame = 0; frame < kDoorSlideFrames; ++frame) t.Frame();
        const ViewShot shown = t.ShownView();
        shown.Keep("walkthrough-door-opened");
        // An empty face, or a kept view of another width, fails.
        if (face.Empty() || shown.width != t.m_viewBefore.width) return "no door face lies ahead in the view";
        int changed = 0;
        // The face is clipped to the view, and its pixels that changed since the view kept before
        // the step are counted; at least a tenth must change, so 200 of a 40 by 50 face.
        for (int row = std::max(face.top, 0); row < std::min(face.bottom, shown.height); ++row)
            for (int column = std::max(face.left, 0); column < std::min(face.right, shown.width); ++column)
                changed += shown.At(column, row) != t.m_viewBefore.At(column, row) ? 1 : 0;
        // The leaf, set back in its frame, covers about a fifth of the face of its cell.
        if (changed < face.Width() * face.Height() / 10)
            return "the door ahead is drawn as before (" + std::to_string(changed) + " of its " +
                   std::to_string(face.Width() * face.Height()) + " pixels changed)";
        // Then the shown view must match a fresh redraw pixel for pixel, so what the slide left on
        // screen is what the world draws.
        const int stale = Difference(t.RedrawnView(), shown).count;
        return stale == 0 ? "" : std::to_string(stale) + " pixels of the view are not what the world draws afresh";
    };
}

}  // namespace route
