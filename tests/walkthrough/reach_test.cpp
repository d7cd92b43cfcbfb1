// Every screen of the game, every dialog of the play screen and every dialog any screen opens over
// itself, opened at least once on the sample world by a few tours a player could take: the menus
// and the new character, the cellar, the road to Eastbrook and the town, and a fight left
// unanswered. What a tour shows after each step counts as reached; each tour names what it claimed
// and did not reach, and prints what it did, and the tours between them claim everything.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/screen_id.h"
#include "ui/dialogs/dialog_alchemy.h"
#include "ui/dialogs/dialog_card_bet.h"
#include "ui/dialogs/dialog_enchant.h"
#include "ui/dialogs/dialog_enchant_entry_other.h"
#include "ui/dialogs/dialog_enchant_entry_wand_scroll.h"
#include "ui/dialogs/dialog_enchant_item.h"
#include "ui/dialogs/dialog_enchant_recharge_wand.h"
#include "ui/dialogs/dialog_face_select.h"
#include "ui/dialogs/dialog_game_map.h"
#include "ui/dialogs/dialog_item_read.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_loading.h"
#include "ui/dialogs/dialog_lockpick.h"
#include "ui/dialogs/dialog_mark_recall.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/dialogs/dialog_potion.h"
#include "ui/dialogs/dialog_race_select.h"
#include "ui/dialogs/dialog_repair.h"
#include "ui/dialogs/dialog_repair_shop.h"
#include "ui/dialogs/dialog_rest.h"
#include "ui/dialogs/dialog_select_class.h"
#include "ui/dialogs/dialog_select_skill.h"
#include "ui/dialogs/dialog_ship_travel.h"
#include "ui/dialogs/dialog_spellbook.h"
#include "ui/dialogs/dialog_text_edit.h"
#include "ui/dialogs/dialog_training.h"
#include "walkthrough/reach_tours.h"

namespace reach_test {

namespace {

using namespace route;
using namespace reach_tours;

// The play screen's dialogs as the walk-through names its sub-modes.
const char* const kPlayDialogs[] = {
    "message", "travel question", "travel fade",   "choice list",  "spell book",
    "map",     "potions",         "door question", "lock picking", "rest question",
    "resting", "steal question",  "mark recall",   "enchanting",   "ship travel",
};

const ScreenId kScreens[] = {
    kPlayScreen,   kConversationScreen, kInteriorScreen, kInventoryScreen,   kShopScreen,
    kSplashScreen, kDeathScreen,        kLoadSaveScreen, kMainMenuScreen,    kCharacterCreationScreen,
    kSceneScreen,  kCardGameScreen,     kSettingsScreen, kAddOnWorldsScreen,
};

std::string dialogSight(const std::string& dialog) { return "play dialog " + dialog; }

// The dialogs any screen opens over itself, by their class.
struct SDialogKind {
    const char* name;
    bool (*is)(const SDialog&);
};
template <typename Dialog>
bool isA(const SDialog& dialog) {
    return dynamic_cast<const Dialog*>(&dialog) != nullptr;
}
const SDialogKind kDialogs[] = {
    {"alchemy", isA<SDialogAlchemy>},
    {"card bet", isA<SDialogCardBet>},
    {"enchant", isA<SDialogEnchant>},
    {"enchant entry for an item", isA<SDialogEnchantEntryOther>},
    {"enchant entry for a wand or scroll", isA<SDialogEnchantEntryWandScroll>},
    {"enchant item", isA<SDialogEnchantItem>},
    {"recharge wand", isA<SDialogEnchantRechargeWand>},
    {"face select", isA<SDialogFaceSelect>},
    {"game map", isA<SDialogGameMap>},
    {"item read", isA<SDialogItemRead>},
    {"list", isA<SDialogList>},
    {"loading", isA<SDialogLoading>},
    {"lockpick", isA<SDialogLockpick>},
    {"mark recall", isA<SDialogMarkRecall>},
    {"message", isA<SDialogMessage>},
    {"potion", isA<SDialogPotion>},
    {"race select", isA<SDialogRaceSelect>},
    {"repair", isA<SDialogRepair>},
    {"repair shop", isA<SDialogRepairShop>},
    {"rest", isA<SDialogRest>},
    {"select class", isA<SDialogSelectClass>},
    {"select skill", isA<SDialogSelectSkill>},
    {"ship travel", isA<SDialogShipTravel>},
    {"spellbook", isA<SDialogSpellbook>},
    {"text edit", isA<SDialogTextEdit>},
    {"training", isA<SDialogTraining>},
};
std::string dialogKindSight(const char* name) { return std::string("dialog ") + name; }

class ReachTest : public WalkthroughTest {
protected:
    // Plays the tour's steps until one cannot be done or shows something else than its sight; the
    // screen and the dialogs open after every step count as reached.
    void Tour(const std::string& name, const std::vector<RouteStep>& steps) {
        for (const RouteStep& step : steps) {
            const std::string why = step.act(*this);
            look();
            const std::string differs = why.empty() ? differsFrom(step.sight) : why;
            if (!differs.empty()) {
                m_stops.push_back(name + ": could not " + step.action + ": " + differs);
                return;
            }
        }
    }
    // Every screen and dialog there is, as the tours name them.
    std::vector<std::string> Everything() {
        std::vector<std::string> all;
        for (ScreenId id : kScreens) all.push_back(ScreenName(StateOf(Game(), id)));
        for (const char* dialog : kPlayDialogs) all.push_back(dialogSight(dialog));
        for (const SDialogKind& kind : kDialogs) all.push_back(dialogKindSight(kind.name));
        return all;
    }

    std::set<std::string> m_reached;
    std::vector<std::string> m_stops;

private:
    void look() {
        if (!m_app) return;
        m_reached.insert(ScreenName(Current()));
        if (Current() == &Play() && !PlayDialog().empty()) m_reached.insert(dialogSight(PlayDialog()));
        for (const SDialog* open = Current() ? Current()->m_child : nullptr; open != nullptr; open = open->m_child)
            for (const SDialogKind& kind : kDialogs)
                if (kind.is(*open)) m_reached.insert(dialogKindSight(kind.name));
    }
    std::string differsFrom(const RouteSight& sight) {
        if (sight.screen != ScreenId(0) && Current() != Game().Screen(sight.screen))
            return ScreenName(Current()) + " is shown, not " + ScreenName(StateOf(Game(), sight.screen));
        if (!sight.map.empty() &&
            (Play().GridWorld().CurrentMap() == nullptr || Play().GridWorld().CurrentMap()->Name() != sight.map))
            return "the player is not on " + sight.map + " but at " + WhereThePlayerStands();
        if (!sight.dialog.empty() && PlayDialog() != sight.dialog)
            return "the play screen shows " + (PlayDialog().empty() ? "no dialog" : PlayDialog()) + ", not " +
                   sight.dialog;
        return "";
    }
};

// Which tour opens what: between them, everything but kLeftUnreached.
struct STour {
    const char* name;
    std::vector<RouteStep> (*steps)();
    std::vector<std::string> opens;
};

std::string screenSight(const char* name) { return std::string("screen ") + name; }

const std::vector<STour>& Tours() {
    static const std::vector<STour> tours = {
        {"the menus",
         TheMenus,
         {screenSight("splash"), screenSight("main menu"), screenSight("settings"), screenSight("additional worlds"),
          screenSight("scene"), screenSight("character creation"), screenSight("play"), screenSight("load and save"),
          dialogKindSight("text edit"), dialogKindSight("race select"), dialogKindSight("select class"),
          dialogKindSight("select skill")}},
        {"the cellar",
         TheCellar,
         {screenSight("inventory"),
          dialogSight("rest question"),
          dialogSight("resting"),
          dialogSight("map"),
          dialogSight("message"),
          dialogSight("potions"),
          dialogSight("spell book"),
          dialogSight("mark recall"),
          dialogSight("enchanting"),
          dialogKindSight("rest"),
          dialogKindSight("game map"),
          dialogKindSight("message"),
          dialogKindSight("potion"),
          dialogKindSight("spellbook"),
          dialogKindSight("mark recall"),
          dialogKindSight("enchant item"),
          dialogKindSight("enchant"),
          dialogKindSight("enchant entry for an item"),
          dialogKindSight("enchant entry for a wand or scroll"),
          dialogKindSight("item read"),
          dialogKindSight("alchemy"),
          dialogKindSight("repair"),
          dialogKindSight("face select")}},
        {"the road to Eastbrook",
         TheRoadToEastbrook,
         {dialogSight("travel fade"), dialogSight("choice list"), dialogSight("travel question"),
          dialogSight("ship travel"), dialogSight("door question"), dialogSight("lock picking"),
          dialogSight("steal question"), screenSight("conversation"), screenSight("shop"), screenSight("interior"),
          screenSight("card duel"), dialogKindSight("list"), dialogKindSight("ship travel"),
          dialogKindSight("lockpick"), dialogKindSight("recharge wand"), dialogKindSight("training"),
          dialogKindSight("repair shop"), dialogKindSight("card bet")}},
        {"a fight lost", AFightLost, {screenSight("death")}},
    };
    return tours;
}

// The loading dialog stands over the menu or the new character only while a new game or a load
// runs inside one call, drawing itself as the steps go; no frame ever shows it, so no tour can.
const char* const kLeftUnreached[] = {"dialog loading"};

TEST_F(ReachTest, theToursBetweenThemOpenEveryScreenAndDialogButTheLoadingOne) {
    LaunchToMenu();
    std::set<std::string> opened(std::begin(kLeftUnreached), std::end(kLeftUnreached));
    for (const STour& tour : Tours()) opened.insert(tour.opens.begin(), tour.opens.end());
    std::string unclaimed;
    for (const std::string& sight : Everything())
        if (opened.erase(sight) == 0) unclaimed += "  " + sight + "\n";
    EXPECT_EQ(unclaimed, "") << "no tour opens these";
    EXPECT_TRUE(opened.empty()) << "the tours name what the game does not have: " << *opened.begin();
}

class ReachTourTest : public ReachTest, public ::testing::WithParamInterface<STour> {};

TEST_P(ReachTourTest, opensWhatItClaims) {
    const STour& tour = GetParam();
    Tour(tour.name, tour.steps());
    std::string missed, reached;
    for (const std::string& sight : tour.opens)
        if (m_reached.count(sight) == 0) missed += "  " + sight + "\n";
    for (const std::string& sight : m_reached) reached += "  " + sight + "\n";
    std::cout << tour.name << " reached:\n" << reached;
    std::string stops;
    for (const std::string& stop : m_stops) stops += "  " + stop + "\n";
    EXPECT_EQ(missed, "") << "not reached by " << tour.name << "; the tour stopped:\n" << stops;
}

INSTANTIATE_TEST_SUITE_P(Tours, ReachTourTest, ::testing::ValuesIn(Tours()),
                         [](const ::testing::TestParamInfo<STour>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace

}  // namespace reach_test
