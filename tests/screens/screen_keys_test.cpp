// Every screen at the keys, in a new game of the sample world. A tester at the keyboard found the
// conversation dead to Up, Tab and Return while Down closed it, so that no quest could be taken
// without the stylus; Settings, the skill picker and the pack took no key, and no key opened the
// pack, the map or rest from play. Each screen now lights a control with the ring, the keys move
// it, and the use key chooses.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/items/item_list.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/persons/npc_type.h"
#include "data/player/player.h"
#include "engine/files/key_actions.h"
#include "engine/files/settings.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "screens/conversation/state_dialog.h"
#include "screens/creation/state_generate.h"
#include "screens/interior/state_dialog_interior.h"
#include "screens/inventory/state_inventory.h"
#include "screens/new_game_rig.h"
#include "screens/play/play_sub_mode.h"
#include "screens/play/state_game.h"
#include "screens/screen_entries.h"
#include "screens/settings/key_choices.h"
#include "screens/settings/state_settings.h"
#include "screens/shop/state_shop.h"
#include "support/golden_frame.h"
#include "tools/sampledata/sample_afflictions.h"
#include "tools/sampledata/sample_merchants.h"

namespace screen_keys_test {

namespace {

enum class Screen { kConversation, kSettings, kSkillPicker, kInventory, kQuests, kShop, kInn };

class ScreenKeysTest : public NewGameRigTest {
public:
    using NewGameRigTest::Current;
    SGameData& Game() { return m_rig->Game(); }
    // What the play screen does when the player uses Tobin's counter in Eastbrook (or Hale's,
    // which opens the inn).
    void TalkTo(const char* name, ScreenId screen) {
        SMap* town = Game().Packages().Current()->FindMap("base_s0303");
        ASSERT_NE(town, nullptr);
        SPlacedObject* counter = nullptr;
        for (int i = 0; i < town->Objects().Count(); ++i)
            if (town->Objects()[i]->useText.Equals(name)) counter = town->Objects()[i];
        SNpcType* person = Game().Tables().npcTypes.Find(name);
        ASSERT_NE(person, nullptr);
        Game().Services().scriptContext->SetupForConversation(person);
        SState& play = *Current();
        play.KeepOnStack(true);
        play.HandOn(SPersonEntry{person, counter, town}.Words());
        Game().SwitchState(screen);
        m_rig->Frames(2);
    }
    void TalkToTobin() { TalkTo(kSampleMerchant, kConversationScreen); }
    SStateDialog& Talk() { return static_cast<SStateDialog&>(*Game().Screen(kConversationScreen)); }
    SStateSettings& Settings() { return static_cast<SStateSettings&>(*Game().Screen(kSettingsScreen)); }
    SStateGenerate& Creation() { return static_cast<SStateGenerate&>(*Game().Screen(kCharacterCreationScreen)); }
    SStateInventory& Pack() { return static_cast<SStateInventory&>(*Game().Screen(kInventoryScreen)); }
    SStateShop& Shop() { return static_cast<SStateShop&>(*Game().Screen(kShopScreen)); }
    SStateDialogInterior& Inn() { return static_cast<SStateDialogInterior&>(*Game().Screen(kInteriorScreen)); }

    // A new game with the waking's messages (the ways out, the cellar's quest) put away at the
    // keys, as a player does before anything else.
    void StartPlaying(ScreenMode mode) {
        StartNewGame(mode);
        SStateGame& play = *SStateGame::Of(Game());
        for (int box = 0; box < 5 && play.Child() != nullptr; ++box) m_rig->Key(kActionUse);
        ASSERT_EQ(play.Child(), nullptr) << "the waking's messages stay open";
    }

    void Open(Screen screen, ScreenMode mode = ScreenMode::k480x640) {
        switch (screen) {
            case Screen::kConversation:
                StartPlaying(mode);
                TalkToTobin();
                break;
            case Screen::kSettings:
                StartPlaying(mode);
                Current()->KeepOnStack(true);
                Game().SwitchState(kSettingsScreen);
                m_rig->Frame();
                break;
            case Screen::kSkillPicker:
                StartWithSampleWorld(mode);
                for (uintptr_t& word : Current()->m_param) word = 0;
                Game().SwitchState(kCharacterCreationScreen);
                m_rig->Frame();
                Creation().OnCommand(SStateGenerate::kFirstSlot);
                m_rig->Frame();
                break;
            case Screen::kInventory:
                StartPlaying(mode);
                m_rig->Key(kActionPack);
                break;
            case Screen::kQuests:
                // The pack's Quests tab, chosen at the keys, with the cellar's quest the waking gave.
                Open(Screen::kInventory, mode);
                for (int i = 0; i < 30 && Pack().m_focus.Focused() != &Pack().m_pageTabButtons[2]; ++i)
                    m_rig->Key(kActionNextFocus);
                m_rig->Key(kActionUse);
                break;
            case Screen::kShop:
                // Tobin's Buy/sell, above his topics, at the keys.
                Open(Screen::kConversation, mode);
                Press({kActionForward, kActionUse});
                ASSERT_EQ(Current(), &Shop());
                break;
            case Screen::kInn:
                StartPlaying(mode);
                TalkTo(kSampleInnKeeper, kInteriorScreen);
                ASSERT_EQ(Current(), &Inn());
                break;
        }
    }
    void Press(const std::vector<uint32_t>& keys) {
        for (uint32_t key : keys) m_rig->Key(key);
    }
};

// A screen, the keys pressed on it, and the control the ring then lights.
struct FocusCase {
    const char* name;
    Screen screen;
    std::vector<uint32_t> keys;
    std::function<const SCtrl*(ScreenKeysTest&)> lit;
};

class ScreenFocusTest : public ScreenKeysTest, public ::testing::WithParamInterface<FocusCase> {
public:
    // The control each screen's ring rests on.
    const SCtrl* Lit(Screen screen) {
        switch (screen) {
            case Screen::kConversation: return Talk().m_focus.Focused();
            case Screen::kSettings: return Settings().m_focus.Focused();
            case Screen::kSkillPicker: return Creation().m_skillChoice.m_focus.Focused();
            case Screen::kInventory:
            case Screen::kQuests: return Pack().m_focus.Focused();
            case Screen::kShop: return Shop().m_focus.Focused();
            case Screen::kInn: return Inn().m_focus.Focused();
        }
        return nullptr;
    }
};

const SCtrl* topic(ScreenKeysTest& t, size_t i);

// The control the ring lights when it is any but the grid (null while the grid keeps it).
const SCtrl* litBesides(const SKeyFocusCtrl& focus, const SCtrl& grid) {
    const SCtrl* lit = focus.Focused();
    return lit != &grid ? lit : nullptr;
}

TEST_P(ScreenFocusTest, theKeysMoveTheRing) {
    const FocusCase& c = GetParam();
    Open(c.screen);
    Press(c.keys);
    const SCtrl* expected = c.lit(*this);
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(Lit(c.screen), expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFocusTest,
                         ::testing::Values(
                             // Tobin: Buy/sell, then the topics Work and Ring, then Goodbye.
                             FocusCase{"conversationLightsTheFirstTopic",
                                       Screen::kConversation,
                                       {},
                                       [](ScreenKeysTest& t) { return topic(t, 0); }},
                             FocusCase{"downGoesToTheNextTopic",
                                       Screen::kConversation,
                                       {kActionBack},
                                       [](ScreenKeysTest& t) { return topic(t, 1); }},
                             FocusCase{"upGoesToTheService",
                                       Screen::kConversation,
                                       {kActionForward},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Talk().m_services[0]; }},
                             FocusCase{"tabTwiceReachesGoodbye",
                                       Screen::kConversation,
                                       {kActionNextFocus, kActionNextFocus},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Talk().m_goodbye; }},
                             FocusCase{"aQuestionLightsItsFirstAnswer",
                                       Screen::kConversation,
                                       {kActionUse},
                                       [](ScreenKeysTest& t) -> const SCtrl* {
                                           SStateDialog& talk = t.Talk();
                                           return talk.m_continue.IsShown()
                                                      ? static_cast<const SCtrl*>(&talk.m_continue)
                                                      : &talk.m_answers[0];
                                       }},
                             FocusCase{"settingsLightTheSoundVolume",
                                       Screen::kSettings,
                                       {},
                                       [](ScreenKeysTest& t) -> const SCtrl* {
                                           SStateSettings& s = t.Settings();
                                           return s.m_soundLabel.IsActive() ? static_cast<const SCtrl*>(&s.m_soundLabel)
                                                                            : &s.m_soundCells[0];
                                       }},
                             FocusCase{"settingsDownGoesToTheMusic",
                                       Screen::kSettings,
                                       {kActionBack},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Settings().m_musicLabel; }},
                             FocusCase{"settingsUpGoesRoundToClose",
                                       Screen::kSettings,
                                       {kActionForward},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Settings().m_close; }},
                             FocusCase{"skillPickerLightsTheSlotsSkill",
                                       Screen::kSkillPicker,
                                       {},
                                       [](ScreenKeysTest& t) -> const SCtrl* {
                                           auto& picker = t.Creation().m_skillChoice;
                                           return &picker.m_entries[picker.m_selected - 1];
                                       }},
                             FocusCase{"packLightsTheGrid",
                                       Screen::kInventory,
                                       {},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Pack().m_grid; }},
                             FocusCase{"packTabLeavesTheGrid",
                                       Screen::kInventory,
                                       {kActionNextFocus},
                                       [](ScreenKeysTest& t) { return litBesides(t.Pack().m_focus, t.Pack().m_grid); }},
                             FocusCase{"shopLightsTheGrid",
                                       Screen::kShop,
                                       {},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Shop().m_grid; }},
                             // The arrows choose within the grid; Tab goes on to the buttons.
                             FocusCase{"shopArrowsStayInTheGrid",
                                       Screen::kShop,
                                       {kActionTurnRight, kActionBack},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Shop().m_grid; }},
                             FocusCase{"shopTabLeavesTheGrid",
                                       Screen::kShop,
                                       {kActionNextFocus},
                                       [](ScreenKeysTest& t) { return litBesides(t.Shop().m_focus, t.Shop().m_grid); }},
                             FocusCase{"innLightsTalk",
                                       Screen::kInn,
                                       {},
                                       [](ScreenKeysTest& t) -> const SCtrl* { return &t.Inn().m_menu[0]; }},
                             FocusCase{"innDownGoesToTheNextButton",
                                       Screen::kInn,
                                       {kActionBack},
                                       [](ScreenKeysTest& t) -> const SCtrl* {
                                           const SCtrl* lit = t.Inn().m_focus.Focused();
                                           return lit != &t.Inn().m_menu[0] ? lit : nullptr;
                                       }}),
                         [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

const SCtrl* topic(ScreenKeysTest& t, size_t i) {
    const auto& topics = t.Talk().TopicButtons();
    return i < topics.size() ? topics[i].get() : nullptr;
}

// The quest by keys alone: Work, Continue while the answer runs on, "I will find it."
TEST_F(ScreenKeysTest, tobinsQuestIsTakenAtTheKeys) {
    Open(Screen::kConversation);
    ASSERT_EQ(Talk().m_focus.Focused(), Talk().TopicButtons().front().get());
    m_rig->Key(kActionUse);
    for (int i = 0; i < 5 && Talk().m_continue.IsShown(); ++i) m_rig->Key(kActionUse);
    ASSERT_TRUE(Talk().m_answers[0].IsShown());
    ASSERT_EQ(Talk().m_focus.Focused(), &Talk().m_answers[0]);
    ExpectGolden("keys_tobin_question_mode10", m_rig->Capture(), 480, 640);
    m_rig->Key(kActionUse);
    EXPECT_TRUE(Game().Player().HasQuest(kSampleQuest));
    // Back among the topics, Down moves the ring and never leaves the talk; Escape does.
    for (int i = 0; i < 6; ++i) m_rig->Key(kActionBack);
    EXPECT_EQ(Current(), &Talk());
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Current(), Game().Screen(kPlayScreen));
}

TEST_F(ScreenKeysTest, settingsTurnTheVolumeAndRebindAKey) {
    Open(Screen::kSettings);
    SSettings& settings = Game().Settings();
    const uint32_t sound = settings.soundVolume, music = settings.musicVolume;
    m_rig->Key(kActionTurnLeft);
    EXPECT_EQ(settings.soundVolume, sound - 1);
    m_rig->Key(kActionBack);
    m_rig->Key(kActionTurnRight);
    EXPECT_EQ(settings.musicVolume, music + 1);
    // On to the first key row (Up arrow), and its binding a step on.
    for (int i = 0; i < 30 && Settings().RingRowNow() != SStateSettings::kFirstKeyRow; ++i) m_rig->Key(kActionBack);
    const uint32_t before = Settings().GetKey(0);
    m_rig->Key(kActionTurnRight);
    EXPECT_NE(Settings().GetKey(0), before);
    m_rig->Key(kActionTurnLeft);
    EXPECT_EQ(Settings().GetKey(0), before);
    ASSERT_EQ(FindChoice(RowChoices(0, false), before), 1) << "the first row starts on its first key";
    m_rig->Key(kActionTurnLeft);
    EXPECT_EQ(Settings().GetKey(0), before) << "Left on the first key cleared the binding";
    // The pack's row: the use key waits for a key, and the one pressed is the pack's from then on.
    for (int i = 0; i < 30 && Settings().RingRowNow() != SStateSettings::kFirstKeyRow + kBindingRows; ++i)
        m_rig->Key(kActionBack);
    ASSERT_EQ(Settings().RingRowNow(), SStateSettings::kFirstKeyRow + kBindingRows)
        << Settings().m_rows[kBindingRows].value.IsActive() << " y " << Settings().m_rows[kBindingRows - 1].value.m_y;
    m_rig->Key(kActionUse);
    ASSERT_TRUE(Game().WaitsForKeyPress());
    Game().OnKeyPress('K');
    m_rig->Frame();
    EXPECT_EQ(settings.playKeys[0], uint32_t('k'));
    EXPECT_EQ(PlayKeyAction(settings, 'K'), uint32_t(kActionPack));
    EXPECT_EQ(PlayKeyAction(settings, 'I'), 0u);
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Current(), Game().Screen(kPlayScreen));
}

TEST_F(ScreenKeysTest, theSkillPickerTakesTheLitSkill) {
    Open(Screen::kSkillPicker);
    auto& picker = Creation().m_skillChoice;
    ASSERT_EQ(Creation().Child(), &picker);
    const uint32_t first = picker.m_selected;
    m_rig->Key(kActionBack);
    const SCtrl* lit = picker.m_focus.Focused();
    ASSERT_NE(lit, &picker.m_entries[first - 1]);
    m_rig->Key(kActionUse);
    EXPECT_EQ(Creation().Child(), nullptr);
    EXPECT_NE(picker.m_selected, first);
    EXPECT_EQ(Creation().Choice().majorSkills[0], picker.m_selected);
}

// Creation's form read row by row: Down from the first control reaches every control of the form,
// the Race's Change and the face buttons among them, which Down down a column passed over.
TEST_F(ScreenKeysTest, downWalksEveryControlOfCreation) {
    Open(Screen::kSkillPicker);
    m_rig->Key(kActionRefuse);
    SStateGenerate& creation = Creation();
    ASSERT_EQ(creation.Child(), nullptr);
    std::vector<const SCtrl*> reached;
    for (int i = 0; i < 20; ++i) {
        reached.push_back(creation.m_focus.Focused());
        m_rig->Key(kActionBack);
    }
    for (const SCtrl* ctrl :
         std::initializer_list<const SCtrl*>{&creation.m_rename, &creation.m_female, &creation.m_male,
                                             &creation.m_changeRace, &creation.m_previousFace, &creation.m_nextFace,
                                             &creation.m_selectClass, &creation.m_ok})
        EXPECT_NE(std::find(reached.begin(), reached.end(), ctrl), reached.end()) << "a control Down never reaches";
}

// The class list lit on entry with its first class; Down moves on, the use key takes the lit class.
TEST_F(ScreenKeysTest, theClassListIsLitOnEntryAndTheUseKeyTakesTheLitClass) {
    Open(Screen::kSkillPicker);
    m_rig->Key(kActionRefuse);
    SStateGenerate& creation = Creation();
    creation.OnCommand(SStateGenerate::kSelectClass);
    m_rig->Frame();
    auto& classes = creation.m_classChoice;
    ASSERT_EQ(creation.Child(), &classes);
    EXPECT_EQ(classes.m_focus.Focused(), &classes.m_list);
    EXPECT_EQ(classes.m_list.m_selected, 0);
    ExpectGolden("keys_class_list_mode10", m_rig->Capture(), 480, 640);
    m_rig->Key(kActionBack);
    EXPECT_EQ(classes.m_selected, 2u);
    const std::array<uint32_t, SDialogSelectClass::kPrimarySkills> skills = classes.m_skillIds;
    m_rig->Key(kActionUse);
    EXPECT_EQ(creation.Child(), nullptr);
    EXPECT_EQ(creation.Choice().majorSkills[0], skills[0]);
}

// The pieces of the type in the pack (the amount of a piece is its wear or charges, not a count).
int piecesOf(const SPlayer& player, const SItemType& type) {
    int pieces = 0;
    for (int i = 0; i < player.Pack().Count(); ++i) pieces += player.Pack().At(i)->m_type == &type ? 1 : 0;
    return pieces;
}

// Buying and selling at the keys: the use key on the lit grid asks whether to trade the lit item as
// the button of the mode does, with Yes lit; Escape answers No, and so does the merchant's own
// question when his purse is short. The button of the mode shown stays down.
TEST_F(ScreenKeysTest, theShopBuysAndSellsTheLitItemAtTheKeys) {
    Open(Screen::kShop);
    SStateShop& shop = Shop();
    SPlayer& player = Game().Player();
    player.ReceiveGold(1000, false, false);
    ASSERT_EQ(shop.ShopMode(), SStateShop::kBuyMode);
    EXPECT_TRUE(shop.m_buy.IsChecked() && !shop.m_sell.IsChecked()) << "Buy is not shown down";
    ASSERT_GT(shop.m_grid.EntryCount(), 0);
    const uint32_t gold = player.Gold();
    const SItemType* bought = shop.m_grid.Entry(shop.m_grid.m_selected)->type;
    m_rig->Key(kActionUse);
    ASSERT_TRUE(shop.DealOpen()) << "one press bought without asking";
    EXPECT_EQ(player.Gold(), gold);
    EXPECT_EQ(shop.m_focus.Focused(), &shop.m_yes);
    ASSERT_FALSE(shop.m_info.m_pages.empty());
    const std::string asked = shop.m_info.m_pages[0].Text();
    EXPECT_TRUE(asked.starts_with("Buy ") && asked.find(" gold?") != std::string::npos) << asked;
    ExpectGolden("keys_shop_asks_mode10", m_rig->Capture(), 480, 640);
    m_rig->Key(kActionRefuse);
    EXPECT_FALSE(shop.DealOpen());
    EXPECT_EQ(player.Gold(), gold) << "No bought";
    EXPECT_EQ(shop.m_focus.Focused(), &shop.m_grid);
    m_rig->Key(kActionUse);
    m_rig->Key(kActionUse);
    EXPECT_LT(player.Gold(), gold) << "Yes bought nothing";
    EXPECT_GT(piecesOf(player, *bought), 0);
    ExpectGolden("keys_shop_bought_mode10", m_rig->Capture(), 480, 640);
    // Tab to Sell, which switches the grid to the pack, then back to the grid and sell.
    for (int i = 0; i < 12 && shop.m_focus.Focused() != &shop.m_sell; ++i) m_rig->Key(kActionNextFocus);
    ASSERT_EQ(shop.m_focus.Focused(), &shop.m_sell);
    m_rig->Key(kActionUse);
    ASSERT_EQ(shop.ShopMode(), SStateShop::kSellMode);
    EXPECT_TRUE(shop.m_sell.IsChecked() && !shop.m_buy.IsChecked()) << "Sell is not shown down";
    for (int i = 0; i < 12 && shop.m_focus.Focused() != &shop.m_grid; ++i) m_rig->Key(kActionNextFocus);
    ASSERT_EQ(shop.m_focus.Focused(), &shop.m_grid);
    // The item just bought: Tobin asks first, and pays at most his purse for it.
    for (int i = 0; i < shop.m_grid.EntryCount(); ++i)
        if (shop.m_grid.Entry(i)->type == bought) shop.m_grid.Select(i);
    const uint32_t before = player.Gold();
    m_rig->Key(kActionUse);
    ASSERT_TRUE(shop.DealOpen());
    EXPECT_EQ(shop.m_focus.Focused(), &shop.m_yes);
    m_rig->Key(kActionRefuse);
    EXPECT_FALSE(shop.DealOpen());
    EXPECT_EQ(Current(), &shop) << "Escape on the question leaves the shop";
    EXPECT_EQ(player.Gold(), before);
    m_rig->Key(kActionUse);
    ASSERT_TRUE(shop.DealOpen());
    m_rig->Key(kActionUse);
    EXPECT_GT(player.Gold(), before) << "the use key sold nothing";
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Current(), Game().Screen(kConversationScreen));
}

// The inn's menu at the keys: Down walks it and never leaves, the use key chooses, Escape leaves.
TEST_F(ScreenKeysTest, theInnsMenuIsWalkedAtTheKeys) {
    Open(Screen::kInn);
    SStateDialogInterior& inn = Inn();
    for (int i = 0; i < 8; ++i) m_rig->Key(kActionBack);
    EXPECT_EQ(Current(), &inn) << "Down left the inn";
    ExpectGolden("keys_inn_menu_mode10", m_rig->Capture(), 480, 640);
    // Sleep asks for the room.
    for (int i = 0; i < 8 && inn.m_focus.Command() != SStateDialogInterior::kSleep; ++i) m_rig->Key(kActionForward);
    ASSERT_EQ(inn.m_focus.Command(), uint32_t(SStateDialogInterior::kSleep));
    m_rig->Key(kActionUse);
    EXPECT_EQ(inn.SubModeNow(), uint32_t(SStateDialogInterior::kRentQuestion));
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(inn.SubModeNow(), uint32_t(SStateDialogInterior::kMenu));
    m_rig->Key(kActionRefuse);
    EXPECT_EQ(Current(), Game().Screen(kPlayScreen));
}

// The quest list lit, then Down on its last quest: the list draws its row again, and the ring
// round it must be drawn again over it, or it vanishes while the list keeps the keys.
TEST_F(ScreenKeysTest, theQuestListKeepsItsRingAfterDown) {
    Open(Screen::kQuests);
    for (int i = 0; i < 6 && Pack().m_focus.Focused() != &Pack().m_questsPage.m_list.m_list; ++i)
        m_rig->Key(kActionBack);
    ASSERT_EQ(Pack().m_focus.Focused(), &Pack().m_questsPage.m_list.m_list);
    m_rig->Key(kActionBack);
    ASSERT_EQ(Pack().m_focus.Focused(), &Pack().m_questsPage.m_list.m_list);
    ExpectGolden("keys_quests_down_mode10", m_rig->Capture(), 480, 640);
}

// A potion lit in the pack is drunk by the use key, as a double tap drinks it.
TEST_F(ScreenKeysTest, theUseKeyDrinksTheLitPotion) {
    StartPlaying(ScreenMode::k480x640);
    SPlayer& player = Game().Player();
    const SItemType* potion = Game().Tables().items.FindItemType(kPurityPotion);
    ASSERT_NE(potion, nullptr);
    player.AddItems(*potion, 2);
    m_rig->Key(kActionPack);
    SStateInventory& pack = Pack();
    ASSERT_EQ(pack.m_focus.Focused(), &pack.m_grid);
    for (int i = 0; i < pack.m_grid.EntryCount(); ++i)
        if (pack.m_grid.Entry(i)->type == potion) pack.m_grid.Select(i);
    m_rig->Key(kActionUse);
    EXPECT_EQ(piecesOf(player, *potion), 1) << "the use key drank nothing";
    EXPECT_EQ(Current(), &pack) << "the pack stays open";
    ExpectGolden("keys_pack_potion_drunk_mode10", m_rig->Capture(), 480, 640);
}

struct PlayKeyCase {
    const char* name;
    uint32_t key;
    std::function<bool(ScreenKeysTest&)> opened;
};

class PlayKeysTest : public ScreenKeysTest, public ::testing::WithParamInterface<PlayKeyCase> {};

TEST_P(PlayKeysTest, aPlayKeyOpensWhatItsButtonOpens) {
    StartPlaying(ScreenMode::k480x640);
    m_rig->Key(GetParam().key);
    EXPECT_TRUE(GetParam().opened(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayKeysTest,
    ::testing::Values(
        PlayKeyCase{"pack", kActionPack,
                    [](ScreenKeysTest& t) { return t.Current() == t.Game().Screen(kInventoryScreen); }},
        PlayKeyCase{"map", kActionMap,
                    [](ScreenKeysTest& t) { return SStateGame::Of(t.Game())->SubMode() == SPlaySubMode::kMap; }},
        // Rest asks first, or says why not: either way a box is open.
        PlayKeyCase{"rest", kActionRest, [](ScreenKeysTest& t) { return t.Current()->Child() != nullptr; }},
        // The potion the player wakes with is offered.
        PlayKeyCase{"potions", kActionPotions,
                    [](ScreenKeysTest& t) { return SStateGame::Of(t.Game())->SubMode() == SPlaySubMode::kPotions; }}),
    [](const ::testing::TestParamInfo<PlayKeyCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace screen_keys_test
