/*
 * Runs the screen inside a keeper's building. Enter unpacks the person entry words into keeper,
 * object and map, finds the building by the keeper's building name, loads its pictures and lays
 * out portrait, name, welcome and menu; Leave releases the pictures. The menu holds Talk, up to
 * four of the keeper's services in table order, and Leave in its own place. m_subMode routes each
 * command to the menu handler in kMenu, else to the open dialog's handler, which closes it and
 * returns to the menu.
 */
#include "screens/interior/state_dialog_interior.h"

#include <algorithm>

#include "data/persons/npc_type.h"
#include "data/player/gold_rules.h"
#include "data/player/item_phrase.h"
#include "data/player/player.h"
#include "data/world/interior.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/conversation/state_dialog.h"
#include "screens/merchant_level.h"
#include "screens/play/state_game.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"
#include "ui/message_box.h"
#include "ui/widgets/interior_animation.h"

namespace {

constexpr uint32_t kInteriorNameColour = kNameGrey;
constexpr uint32_t kWelcomeColour = kLightGrey;
constexpr uint32_t kInteriorButtonInk = kLightGrey;
constexpr uint32_t kInteriorButtonShade = kDarkGrey;
// Names are centred on one line, as the character page's.
constexpr uint32_t kInteriorNameAlign = 18;
// The welcome keeps inside its rectangle the margin the shop's and the pack's descriptions keep.
constexpr int kWelcomeMargin = 2;
// A room costs five times the keeper's level, before the player's trade skill.
constexpr uint64_t kRoomTenths = 50;

// One menu service: the bit the keeper's service mask must have for the button to appear, its
// caption and the command it sends.
struct SMenuService {
    uint8_t bit;
    const char* caption;
    uint32_t command;
};
// The order the services stand in after Talk; Cards comes last, when there is room.
constexpr SMenuService kMenuServices[] = {
    {SNpcType::kTrade, "Buy/sell", SStateDialogInterior::kBuySell},
    {SNpcType::kTraining, "Training", SStateDialogInterior::kTraining},
    {SNpcType::kRepair, "Repair", SStateDialogInterior::kRepair},
    {SNpcType::kEnchanting, "Enchant", SStateDialogInterior::kEnchant},
    {SNpcType::kSleep, "Sleep", SStateDialogInterior::kSleep},
    {SNpcType::kCards, "Cards", SStateDialogInterior::kCards},
};

}  // namespace

// Attaches every control and initialises every dialog once; Enter only lays them out again. The
// door flag starts off until a city door sets it.
void SStateDialogInterior::Init(SGameData* game) {
    SState::Init(game);
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_portraitFrame, &m_welcomeFrame, &m_picture, &m_portrait,
                                                     &m_name, &m_welcome, &m_leave, &m_messageText, &m_focus})
        ctrl->Attach(this);
    for (SButtonCtrl& button : m_menu) button.Attach(this);
    for (SDialog* dialog :
         std::initializer_list<SDialog*>{&m_repair, &m_rest, &m_training, &m_enchant, &m_cardBet, &m_message})
        dialog->Init(game);
    m_door = false;
    m_refuseCommand = kLeave;
}

void SStateDialogInterior::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_subMode = kMenu;
    m_timePassed = false;
    // The play screen may be absent and each use of it is checked. Its city door entry marks this
    // visit as through a door, and the conversation screen's own door flag is then cleared.
    SStateGame* play = SStateGame::Of(*m_game);
    if (play) play->Sounds().StopAll(true);
    if (play && play->TakeCityDoorEntry()) m_door = true;
    if (m_door)
        if (auto* talk = dynamic_cast<SStateDialog*>(m_game->Screen(kConversationScreen))) talk->SetDoor(false);
    const SPersonEntry entry = SPersonEntry::From(Words());
    m_keeper = entry.person;
    m_trader = entry.object;
    m_map = entry.map;
    // No keeper means no building, and a building name the tables lack leaves m_building null too;
    // OnTick turns either case with a keeper into a hand-over to the conversation.
    m_building = m_keeper ? m_game->Tables().interiors.Find(m_keeper->BuildingName()) : nullptr;
    // Pictures the package lacks are drawn as nothing; the building still opens.
    if (m_building) m_building->LoadPictures(m_game->Tables().cache);
    if (play) play->Sounds().UpdateMusic();
    placeCtrls();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
    SetDirty();
    Draw();
}

void SStateDialogInterior::Leave() {
    // The pictures loaded in Enter are released here, so each visit's load is matched by one
    // release.
    releaseBuilding();
    SState::Leave();
}

void SStateDialogInterior::releaseBuilding() {
    if (m_building) m_building->ReleasePictures(m_game->Tables().cache);
    m_building = nullptr;
    m_picture.SetAnimation({});
}

void SStateDialogInterior::placeCtrls() {
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundColor();
    const ScreenMode type = m_game->ScreenMode();
    const SFrameSet frames = m_game->ScreenFrameSet();
    if (PlaceCtrl(m_portraitFrame, kPortraitFrame)) m_portraitFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_welcomeFrame, kWelcomeFrame)) m_welcomeFrame.Setup(frames, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_picture, kPicture) && m_building) {
        const std::vector<SAnimFrame> animation = InteriorAnimation(*m_building, m_game->Tables().cache);
        m_picture.SetAnimation(animation);
    }
    if (PlaceCtrl(m_portrait, kPortrait)) {
        // The portrait falls back from the keeper's own face, when it is not empty, to the script
        // context's partner face, then to the unknown face.
        const char* face = m_keeper && *m_keeper->FaceName() ? m_keeper->FaceName() : nullptr;
        if (face == nullptr && m_game->Services().scriptContext)
            face = m_game->Services().scriptContext->GetPartnerFace();
        m_portrait.SetFace(face ? face : SScriptContext::kUnknownFace);
    }
    if (PlaceCtrl(m_name, kName))
        m_name.SetTextEx(m_keeper ? m_keeper->DisplayName() : "", kInteriorNameAlign, 1, kInteriorNameColour, 0);
    if (PlaceCtrl(m_welcome, kWelcome)) {
        // The welcome is narrowed by the margin on both sides and moved right by one margin: 200
        // wide at x 10 becomes 196 wide at x 12; a width under 4 gives 0.
        const int inner = std::max(int(m_welcome.m_w) - 2 * kWelcomeMargin, 0);
        m_welcome.SetRect(int16_t(m_welcome.m_x + kWelcomeMargin), m_welcome.m_y, uint16_t(inner), m_welcome.m_h);
        const char* welcome = m_keeper && *m_keeper->WelcomeText() ? m_keeper->WelcomeText() : nullptr;
        // The alignment word depends on the screen mode: 18 on the 640x240 mode, 17 otherwise.
        m_welcome.SetTextEx(welcome ? welcome : "- welcome message not found -", type == ScreenMode::k640x240 ? 18 : 17,
                            2, kWelcomeColour, 0);
    }
    placeMenu();
}

void SStateDialogInterior::placeMenuButton(SButtonCtrl& button, uint32_t element, const char* caption,
                                           uint32_t command) {
    if (!PlaceCtrl(button, element)) return;
    const uint32_t font = IsLargeScreen(m_game->ScreenMode()) ? 2 : 1;
    button.SetupBar(m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarDown),
                    m_game->InterfaceSet<3>(SInterfaceRole::kTextButtonBarUp), caption, command, font,
                    kInteriorButtonInk, kInteriorButtonShade, kWhite, kInteriorButtonShade, 0);
}

void SStateDialogInterior::placeMenu() {
    m_menuCommands.fill(0);
    int slot = 0;
    // Places the button in the next slot and records its command, then advances slot, so buttons
    // fill places 0 to 4 in order; slots left over keep command 0.
    auto add = [&](const char* caption, uint32_t command) {
        placeMenuButton(m_menu[size_t(slot)], kFirstMenuElement + uint32_t(slot), caption, command);
        m_menuCommands[size_t(slot++)] = command;
    };
    add("Talk", kTalk);
    const uint8_t services = m_keeper ? m_keeper->ServiceMask() : 0;
    // Five places: a keeper with more services than they hold shows the first of them, and never
    // two buttons in one place.
    for (const SMenuService& service : kMenuServices)
        if ((services & service.bit) && slot < kMenuSlots) add(service.caption, service.command);
    placeMenuButton(m_leave, kLeaveElement, "Leave", kLeave);
    m_focus.Install();
}

uint32_t SStateDialogInterior::RoomPrice() const {
    // The base is level times 50 tenths: level 4 gives 4 * 50 / 10 = 20 gold, passed through
    // ClampGold before the player's adjustment; no keeper gives 0.
    const uint64_t level = m_keeper ? MerchantLevel(*m_keeper, m_game->Tables().globals) : 0;
    return m_game->Player().AdjustPrice(ClampGold(level * kRoomTenths / 10), true);
}

void SStateDialogInterior::showMessage(const char* text, uint32_t buttons) {
    ShowChildMessageBox(*m_game, text, buttons, m_messageText, m_message, *this);
    SetDirty();
}

void SStateDialogInterior::rentRoom() {
    // The sub-mode is set first, so the box's answer reaches the rent question in onDialogCommand;
    // a player short of gold gets only OK, which returns to the menu there.
    m_subMode = kRentQuestion;
    const uint32_t price = RoomPrice();
    SString text;
    if (!m_game->Player().HasGold(price)) {
        text.Format("You don't have enough money to rent a room (%u%c).", price, kCoinSign);
        showMessage(text.Text(), SDialogMessage::kOk);
    } else {
        text.Format("Do you want to rent a room for %u%c?", price, kCoinSign);
        showMessage(text.Text(), SDialogMessage::kYes | SDialogMessage::kNo);
    }
}

void SStateDialogInterior::takeRoom() {
    const uint32_t price = RoomPrice();
    SStateGame* play = SStateGame::Of(*m_game);
    // The inn is quiet while the player sleeps.
    if (play) play->Sounds().StopMusic();
    // The price is taken before the rest dialog opens and the hours pass; m_timePassed makes Leave
    // show the time of day.
    m_game->Player().RemoveGold(price, false);
    m_subMode = kResting;
    m_rest.Open(m_keeper ? m_keeper->DisplayName() : nullptr);
    SetChild(&m_rest);
    if (play) play->Time().PassHours(kSleepHours);
    m_timePassed = true;
}

uint32_t SStateDialogInterior::handOver(uint32_t screen, bool keep) {
    // Keeper, object and map go on as the next screen's parameter words; keep is stored in m_keep
    // and the target screen id is the command's result.
    HandOn(SPersonEntry{m_keeper, m_trader, m_map}.Words());
    m_keep = keep ? 1 : 0;
    return screen;
}

uint32_t SStateDialogInterior::OnTick(uint32_t arg) {
    // A person whose building the world lacks is talked to instead, and the talk goes back to
    // where the player came from.
    if (m_building == nullptr && m_keeper != nullptr && m_subMode == kMenu) return handOver(kConversationScreen, false);
    const uint32_t answer = SDialog::OnTick(arg);
    Draw();
    return answer;
}

uint32_t SStateDialogInterior::OnCommand(uint32_t id) {
    return m_subMode == kMenu ? onMenuCommand(id) : onDialogCommand(id);
}

uint32_t SStateDialogInterior::onMenuCommand(uint32_t id) {
    // In menu mode an OK comes from a message box shown over the menu, such as the enchant or
    // stake refusals; Reopen runs only when that box is the child.
    if (id == SDialogMessage::kOk) {
        if (m_child == &m_message) Reopen();
        return kStay;
    }
    // Command ids kTalk to kCards click, except Leave, which plays its own door or confirm sound
    // below.
    if (id >= kTalk && id <= kCards && id != kLeave) m_game->PlaySound(kClickSound, 10);
    auto* talk = dynamic_cast<SStateDialog*>(m_game->Screen(kConversationScreen));
    switch (id) {
        case kTalk:
            if (m_door && talk) talk->SetDoor(false);
            return handOver(kConversationScreen, true);
        case kBuySell: return handOver(kShopScreen, true);
        case kEnchant:
            if (m_keeper == nullptr) return kStay;
            if (!m_game->Player().HasEnchantableItem()) {
                showMessage("You don't have anything to enchant.", SDialogMessage::kOk);
                return kStay;
            }
            m_subMode = kEnchantOpen;
            m_enchant.Open(m_keeper, 0, false);
            SetChild(&m_enchant);
            return kStay;
        case kRepair:
            if (m_keeper == nullptr) return kStay;
            m_subMode = kRepairOpen;
            m_repair.Open(MerchantLevel(*m_keeper, m_game->Tables().globals));
            SetChild(&m_repair);
            return kStay;
        case kTraining:
            if (m_keeper == nullptr) return kStay;
            m_subMode = kTrainingOpen;
            m_training.Open(*m_keeper);
            SetChild(&m_training);
            return kStay;
        case kSleep: rentRoom(); return kStay;
        case kCards:
            if (m_keeper == nullptr) return kStay;
            m_subMode = kCardBetOpen;
            m_cardBet.Show(*m_keeper);
            SetChild(&m_cardBet);
            return kStay;
        case kLeave: {
            m_game->PlaySound(m_door ? kCityDoorCloseSound : kConfirmSound, 10);
            if (m_door && talk) talk->SetDoor(false);
            m_door = false;
            SStateGame* play = SStateGame::Of(*m_game);
            // After a rest the play screen is asked to show the time of day before the screen goes
            // back.
            if (m_timePassed && play) {
                play->Time().ShowTimeOfDay();
            }
            return kGoBack;
        }
        default: return kStay;
    }
}

uint32_t SStateDialogInterior::onDialogCommand(uint32_t id) {
    // The mode is read before it is reset to kMenu, since the branches below depend on which
    // dialog answered.
    const uint32_t mode = m_subMode;
    if (mode == kRentQuestion) {
        // Yes reopens and then takes the room, which moves on to kResting; OK and No return to the
        // menu; any other id leaves the question standing.
        if (id == SDialogMessage::kYes) {
            Reopen();
            takeRoom();
        } else if (id == SDialogMessage::kOk || id == SDialogMessage::kNo) {
            m_subMode = kMenu;
            Reopen();
        }
        return kStay;
    }
    // Every other dialog's answer closes it and returns to the menu before its result is looked
    // at.
    m_subMode = kMenu;
    Reopen();
    if (mode == kResting) {
        // Music stopped for the rest is brought back.
        if (SStateGame* play = SStateGame::Of(*m_game)) play->Sounds().UpdateMusic();
        return kStay;
    }
    if (mode != kCardBetOpen || id != SDialogCardBet::kAccept) return kStay;
    const uint32_t stake = m_cardBet.Stake();
    // The stake is checked here; the refusal box is shown in kMenu, so its OK reaches
    // onMenuCommand.
    if (!m_game->Player().HasGold(stake)) {
        showMessage("You don't have enough money.", SDialogMessage::kOk);
        return kStay;
    }
    HandOn(SCardEntry{stake, m_keeper}.Words());
    m_keep = 1;
    return kCardGameScreen;
}
