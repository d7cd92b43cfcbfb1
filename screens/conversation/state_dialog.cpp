/*
 * Runs the conversation screen for one person, handed in with a trading object and a map by the
 * previous screen. Enter lays out the portrait, name, text log and topic area and routes script
 * text into this screen, and the first OnTick looks up the greeting. OnCommand turns button ids
 * into actions: a topic finds its answer against the world at that moment, a service opens a child
 * dialog tracked by m_subMode or hands on to the shop or card screen, and Goodbye returns. Topic
 * buttons are rebuilt as a whole whenever the list changes, and refocus then places the focus
 * ring.
 */
#include "screens/conversation/state_dialog.h"

#include <algorithm>

#include "data/dialogue/dialog_topic.h"
#include "data/persons/npc_type.h"
#include "engine/audio/sound_names.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/merchant_level.h"
#include "screens/play/state_game.h"
#include "screens/screen_entries.h"
#include "script/script.h"
#include "ui/colour_word.h"
#include "ui/message_box.h"

namespace {

constexpr uint32_t kNameColour = kNameGrey;
constexpr uint32_t kAnswerColour = 0xE6D2C8;
constexpr uint32_t kPlayerColour = 0xC8F0FA;
constexpr uint32_t kScriptColour = 0x20BABA;
constexpr uint32_t kShadow = kDarkGrey;
constexpr uint32_t kTopicInk = kWhite;
constexpr uint32_t kTopicBlend = kInk;
constexpr uint32_t kLineColour = kDarkGrey;
// Names are centred on one line, as the character page's.
constexpr uint32_t kNameAlign = 18;

// Ties one bit of the person's service mask to the caption of its button and the command id that
// button sends.
struct SService {
    uint8_t bit;
    const char* caption;
    uint32_t command;
};
// The order they stand in, which is not the order of the bits.
constexpr SService kServices[SStateDialog::kServiceCount] = {
    {SNpcType::kTrade, "Buy/sell", SStateDialog::kBuySell}, {SNpcType::kTraining, "Training", SStateDialog::kTraining},
    {SNpcType::kRepair, "Repair", SStateDialog::kRepair},   {SNpcType::kEnchanting, "Enchant", SStateDialog::kEnchant},
    {SNpcType::kCards, "Cards", SStateDialog::kCards},
};

}  // namespace

SStateDialog::SStateDialog() = default;
SStateDialog::~SStateDialog() = default;

// Called before the screen is first entered. It binds every fixed control and child dialog to this
// state; topic buttons made later are attached as they are built.
void SStateDialog::Init(SGameData* game) {
    SState::Init(game);
    m_world = std::make_unique<SConversationWorld>(*game);
    // Runs a chosen answer's script. An empty script or no script service counts as kScriptOk, a
    // non-zero load result is returned as it is, and only a clean load (0) runs the script to its
    // end.
    m_answerScript = [this](const SDialogAnswer& answer) {
        if (answer.script.empty() || !m_game->Services().script) return int(kScriptOk);
        const int loaded = m_game->Services().script->Load(answer.script.data(), uint32_t(answer.script.size()));
        return loaded != 0 ? loaded : m_game->Services().script->RunToEnd();
    };
    for (SCtrl* ctrl :
         std::initializer_list<SCtrl*>{&m_portraitFrame, &m_textFrame, &m_nameFrame, &m_portrait, &m_name, &m_text,
                                       &m_goodbye, &m_serviceLine, &m_goodbyeLine, &m_continue, &m_list, &m_listUp,
                                       &m_listDown, &m_listOk, &m_listCancel, &m_messageText, &m_focus})
        ctrl->Attach(this);
    for (STopicButtonCtrl& button : m_services) button.Attach(this);
    for (STopicButtonCtrl& button : m_answers) button.Attach(this);
    for (SDialog* dialog : std::initializer_list<SDialog*>{&m_repair, &m_training, &m_enchant, &m_cardBet, &m_message})
        dialog->Init(game);
    // Enter only ever sets m_door, so a city-door entry stays marked across trips to the shop or
    // card screen until Goodbye plays the closing sound and clears it.
    m_door = false;
}

void SStateDialog::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    // Per-entry state is reset before placeCtrls, which reads m_person for the face and the name.
    m_subMode = kNone;
    m_greetingPending = false;
    if (SStateGame* play = SStateGame::Of(*m_game)) {
        play->Sounds().StopAll(false);
        if (play->TakeCityDoorEntry()) m_door = true;
    }
    // The previous screen's words carry the person, the trading object and the map; m_person may
    // be null, and each use below checks it.
    const SPersonEntry entry = SPersonEntry::From(Words());
    m_person = entry.person;
    m_trader = entry.object;
    m_map = entry.map;
    m_ended = m_goNext = m_goFirst = false;
    m_listOpen = false;
    m_topic = nullptr;
    m_answer = nullptr;
    m_choiceLines = 0;
    // The shop's open state is refreshed before the greeting or any topic is looked up through the
    // same world view.
    if (m_person) m_person->UpdateShopOpen(*m_world);
    // From here the context knows this conversation and sends conversation text to this screen;
    // Leave undoes both.
    if (SScriptContext* context = m_game->Services().scriptContext.get()) {
        context->AttachConversation(this);
        context->SetTextOutput(SScriptOutputMode::Conversation, this);
    }
    placeCtrls();
    // The greeting is not run here: it waits for the first OnTick, after the screen has been drawn
    // once.
    m_greetingPending = true;
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
    SetDirty();
    Draw();
}

// Topic buttons are removed and freed and the topic and choice lists dropped, so nothing from this
// talk remains at the next Enter.
void SStateDialog::Leave() {
    clearTopics();
    m_topics.clear();
    m_list.ClearRows();
    if (SScriptContext* context = m_game->Services().scriptContext.get()) {
        // Scripts that run after the talk write to the play screen's log again.
        context->AttachConversation(nullptr);
        context->SetTextOutput(SScriptOutputMode::Conversation, nullptr);
    }
    SState::Leave();
}

// Each control is set up only if the layout places it, which PlaceCtrl reports as true. The face
// falls back from the person's own face to the script partner's face, then to the unknown face.
void SStateDialog::placeCtrls() {
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    SetBackgroundColor();
    const ScreenMode type = m_game->ScreenMode();
    const bool small = IsSmallScreen(type);
    const SFrameSet frames = m_game->ScreenFrameSet();
    for (auto [frame, element] : {std::pair{&m_portraitFrame, kPortraitFrame}, std::pair{&m_textFrame, kTextFrame},
                                  std::pair{&m_nameFrame, kNameFrame}})
        if (PlaceCtrl(*frame, element)) frame->Setup(frames, 0, 0, SBorderSides::kAll);
    if (PlaceCtrl(m_portrait, kPortrait)) {
        const char* face = m_person && *m_person->FaceName() ? m_person->FaceName() : nullptr;
        if (face == nullptr && m_game->Services().scriptContext)
            face = m_game->Services().scriptContext->GetPartnerFace();
        m_portrait.SetFace(face ? face : SScriptContext::kUnknownFace);
    }
    if (PlaceCtrl(m_name, kName))
        m_name.SetTextEx(m_person ? m_person->DisplayName() : "", kNameAlign, 1, kNameColour, 0);
    if (PlaceCtrl(m_text, kText)) {
        m_text.Setup(1, kAnswerColour, kPlayerColour, kScriptColour, kShadow,
                     m_game->InterfacePicture(SInterfaceRole::kDialogBackground));
        m_text.Clear();
    }
    // Topic buttons are indented 1 pixel on small screens and 10 on the others.
    m_indent = small ? 1 : 10;
    // Without a topic-area row the area is all zeros, so buttons land at the origin with zero
    // width.
    const std::optional<SLayoutRow> area = m_game->GetLayoutCtrl(kLayout, kTopicArea);
    m_area = area ? STopicArea{area->x, area->y, area->width, area->height} : STopicArea{};
    m_serviceLine.SetColor(kLineColour);
    m_goodbyeLine.SetColor(kLineColour);
}

void SStateDialog::addLogText(const char* text, uint32_t colour) {
    m_text.AddText(text, colour, 1);
    m_text.SetDirty();
}

void SStateDialog::ShowText(const char* text, uint32_t colour) {
    // The script's own lines stand out from the person's answer.
    addLogText(text, colour == kPlainColour ? 0 : 2);
}

uint32_t SStateDialog::OnTick(uint32_t arg) {
    // The flag is cleared first, so the greeting is looked up only once.
    if (m_greetingPending) {
        m_greetingPending = false;
        const std::optional<SDialogTopicEntry> greeting = m_person ? m_person->FindGreeting(*m_world)
                                                                   : std::optional<SDialogTopicEntry>();
        // Without a greeting answer the topics are listed at once and m_goNext and m_goFirst
        // cleared; otherwise the greeting goes through runTopicScript, the same path as a chosen
        // topic.
        if (!greeting || greeting->answer == nullptr) {
            addLogText("(silence)", 0);
            m_text.Draw();
            rebuildTopics();
            updateButtons();
            m_goNext = m_goFirst = false;
        } else {
            m_topic = greeting->topic;
            m_answer = greeting->answer;
            runTopicScript();
        }
        m_text.SetDirty();
    }
    const uint32_t answer = SDialog::OnTick(arg);
    Draw();
    return answer;
}

// Takes the whole column off the screen: services, topics, both separator lines, Goodbye and
// Continue. Only the topic buttons are freed; the others are members kept for reuse.
void SStateDialog::clearTopics() {
    for (SCtrl* ctrl : std::initializer_list<SCtrl*>{&m_goodbye, &m_serviceLine, &m_goodbyeLine, &m_continue})
        RemoveCtrl(ctrl);
    for (STopicButtonCtrl& button : m_services) RemoveCtrl(&button);
    for (const std::unique_ptr<STopicButtonCtrl>& button : m_topicButtons) RemoveCtrl(button.get());
    m_topicButtons.clear();
    SetDirty();
}

// The button sits at the area's left edge plus the indent, with its width clamped at 0, and y
// grows by the height the button ends with, so rows stack by what each caption needs.
void SStateDialog::addTopicButton(STopicButtonCtrl& button, const char* caption, uint32_t command, int32_t& y) {
    button.Setup(caption, command, int16_t(m_area.x + m_indent), int16_t(y), uint16_t(std::max(m_area.w - m_indent, 0)),
                 0, kTopicInk, kTopicBlend, 0);
    AddCtrl(&button);
    y += button.m_h;
}

void SStateDialog::rebuildTopics() {
    clearTopics();
    m_topics = m_person ? m_person->CollectTopics(*m_world) : std::vector<SDialogTopicEntry>();
    int32_t y = m_area.y;
    const ScreenMode type = m_game->ScreenMode();
    const bool large = IsLargeScreen(type);
    // A keeper's services are in the building's menu, not in the talk.
    if (m_person && m_person->ServiceMask() != 0 && !m_person->KeepsBuilding()) {
        // Each service row takes at least step pixels. For example, area y 100 on a large screen
        // with captions 18 high gives rows at 100 and 122 and leaves y at 144.
        const int32_t step = large ? 22 : 16;
        for (int i = 0; i < kServiceCount; ++i) {
            if ((m_person->ServiceMask() & kServices[i].bit) == 0) continue;
            int32_t rowY = y;
            addTopicButton(m_services[size_t(i)], kServices[i].caption, kServices[i].command, rowY);
            // A caption taller than the step (a large font) still keeps its rows apart.
            y = std::max(y + step, rowY);
        }
        // The line starts 3 pixels above the end of the last service's row, in the room its caption
        // leaves, and the topics follow 3 pixels below that end.
        if (large) {
            m_serviceLine.SetRect(int16_t(m_area.x), int16_t(y - 3), uint16_t(std::max(m_area.w - 4, 0)), 4);
            AddCtrl(&m_serviceLine);
            // Continuing the example, the line covers 141 to 144 and the first topic starts at
            // 147.
            y += 3;
        }
    }
    // Topic i sends kFirstTopic + i, which OnCommand turns back into an index of m_topics, so
    // m_topics must stay as built until the buttons are rebuilt.
    for (size_t i = 0; i < m_topics.size(); ++i) {
        auto button = std::make_unique<STopicButtonCtrl>();
        button->Attach(this);
        addTopicButton(*button, m_topics[i].text ? m_topics[i].text : "", kFirstTopic + uint32_t(i), y);
        m_topicButtons.push_back(std::move(button));
    }
    placeGoodbyeButton();
}

// On two-column screens a separator sits lineUp pixels above the bottom of the topic area, with
// Goodbye below it. For example, a medium screen with area y 50 and h 300 puts the line at 324 and
// the button at 328. On one-column screens the button goes under the portrait frame.
void SStateDialog::placeGoodbyeButton() {
    const ScreenMode type = m_game->ScreenMode();
    const bool small = IsSmallScreen(type);
    const bool large = IsLargeScreen(type);
    if (!IsOneColumnScreen(type)) {
        const int32_t lineUp = small ? 20 : large ? 36 : 26;
        m_goodbyeLine.SetRect(int16_t(m_area.x), int16_t(m_area.y + m_area.h - lineUp),
                              uint16_t(std::max(m_area.w - 4, 0)), 4);
        AddCtrl(&m_goodbyeLine);
    }
    // A building's keeper gets "Back" in place of "Goodbye".
    const char* caption = m_person && m_person->KeepsBuilding() ? "Back" : "Goodbye";
    int32_t x = m_area.x + m_indent, y = 0, w = m_area.w - m_indent;
    if (IsOneColumnScreen(type)) {
        // Under the portrait's frame, as wide as that frame.
        const std::optional<SLayoutRow> frame = m_game->GetLayoutCtrl(kLayout, kPortraitFrame);
        if (frame) {
            x = frame->x + m_indent + 10;
            y = frame->y + frame->height + 2;
            w = frame->width;
        }
    } else {
        y = m_area.y + m_area.h - (small ? 16 : large ? 28 : 22);
    }
    m_goodbye.Setup(caption, kGoodbye, int16_t(x), int16_t(y), uint16_t(std::max(w, 0)), 0, kTopicInk, kTopicBlend,
                    uint16_t(kGoodbyeKey));
    AddCtrl(&m_goodbye);
    SetDirty();
    refocus();
}

void SStateDialog::updateButtons() {
    // After the talk has ended, the service and topic buttons are taken away. Otherwise they are
    // enabled again after disableButtons, with services only if active. Goodbye stays enabled in
    // both cases.
    if (m_ended) {
        for (STopicButtonCtrl& button : m_services) RemoveCtrl(&button);
        for (const std::unique_ptr<STopicButtonCtrl>& button : m_topicButtons) RemoveCtrl(button.get());
    } else {
        for (STopicButtonCtrl& button : m_services)
            if (button.IsActive()) button.SetEnabled(true);
        for (const std::unique_ptr<STopicButtonCtrl>& button : m_topicButtons) button->SetEnabled(true);
    }
    m_goodbye.SetEnabled(true);
    SetDirty();
    refocus();
}

void SStateDialog::refocus() {
    // Focus goes to what waits for input, in this order: the first shown answer button, then
    // Continue, then the open choice list.
    const SCtrl* waiting = nullptr;
    for (const STopicButtonCtrl& answer : m_answers)
        if (waiting == nullptr && answer.IsShown()) waiting = &answer;
    if (waiting == nullptr && m_continue.IsShown()) waiting = &m_continue;
    if (waiting == nullptr && m_listOpen && m_list.IsShown()) waiting = &m_list;
    // A topic list built anew keeps the ring on the topic of the same place, a service or Goodbye
    // where it was; on entry and after an answer it lights the first topic, not the services above.
    const uint32_t was = m_focus.LastCommand();
    // The test relies on the order of the ids: topic ids start at kFirstTopic, and the service ids
    // and Goodbye run from kBuySell to kGoodbye.
    const bool onColumn = (was >= kFirstTopic && was < kFirstTopic + m_topicButtons.size()) ||
                          (was >= kBuySell && was <= kGoodbye);
    if (waiting == nullptr && !onColumn && !m_topicButtons.empty()) waiting = m_topicButtons.front().get();
    m_focus.Reinstall(waiting);
}

// Counterpart of updateButtons; Goodbye is not touched, so it stays usable while the rest are off.
void SStateDialog::disableButtons() {
    for (STopicButtonCtrl& button : m_services)
        if (button.IsActive()) button.SetEnabled(false);
    for (const std::unique_ptr<STopicButtonCtrl>& button : m_topicButtons) button->SetEnabled(false);
    SetDirty();
}

// Ends the conversation without leaving the screen: only Goodbye is placed again, and m_ended
// makes updateButtons keep the topics and services off.
void SStateDialog::Goodbye() {
    clearTopics();
    placeGoodbyeButton();
    m_ended = true;
    updateButtons();
}

void SStateDialog::showMessage(const char* text) {
    ShowChildMessageBox(*m_game, text, SDialogMessage::kOk, m_messageText, m_message, *this);
    SetDirty();
}

// Any command while a service dialog is open closes it and reopens this screen; only Accept from
// the card bet goes further. The stake is checked against the player's gold before the stake and
// person are handed on to the card screen.
uint32_t SStateDialog::onServiceDialogCommand(uint32_t id) {
    const bool cardBet = m_subMode == kCardBetOpen;
    m_subMode = kNone;
    Reopen();
    if (!cardBet || id != SDialogCardBet::kAccept) return kStay;
    const uint32_t stake = m_cardBet.Stake();
    if (!m_game->Player().HasGold(stake)) {
        showMessage("You don't have enough money.");
        return kStay;
    }
    HandOn(SCardEntry{stake, m_person}.Words());
    m_keep = 1;
    return kCardGameScreen;
}

uint32_t SStateDialog::OnKey(uint32_t key) {
    // The use key on the choice list takes its lit row, as Ok does.
    const bool choose = key == kActionUse || key == kActionAttack;
    // Only with no child dialog, an open list that holds the focus and a lit row; any other key,
    // or these keys in any other case, take the normal path.
    if (choose && m_child == nullptr && m_listOpen && m_focus.Focused() == &m_list && m_list.m_selected >= 0) {
        const uint32_t answer = onListChoice(true);
        Draw();
        return answer;
    }
    return SState::OnKey(key);
}

uint32_t SStateDialog::OnCommand(uint32_t id) {
    // A command arriving while a service dialog is open belongs to that dialog. After it come, in
    // order, message Ok, Continue, answer buttons and topic ids, and then the fixed commands.
    if (m_subMode != kNone) return onServiceDialogCommand(id);
    if (id == SDialogMessage::kOk) {
        if (m_child == &m_message) Reopen();
        return kStay;
    }
    if (id == kContinue) return onContinue();
    if (id >= kFirstAnswer && id < kFirstAnswer + m_answers.size()) return onAnswer(id - kFirstAnswer);
    if (id >= kFirstTopic && id - kFirstTopic < m_topics.size()) {
        // The answer is found as the world stands now, not as it stood when the topics were listed:
        // the shop, the clock or the pack may have changed what the person says since.
        m_topic = m_topics[id - kFirstTopic].topic;
        // The answer is sought for this person with no second participant, using the world view as
        // it stands now.
        const SDialogPerson person = m_person->Person();
        m_answer = m_topic != nullptr ? m_topic->FindAnswer(&person, nullptr, *m_world) : nullptr;
        if (m_answer == nullptr) {
            // The topic has nothing to say any more: the list is built anew without it.
            endTopic();
            return kStay;
        }
        // The topic's further text is logged in colour slot 1 before its script runs.
        if (!m_topic->further.IsEmpty()) addLogText(m_topic->further.Text(), 1);
        runTopicScript();
        return kStay;
    }
    switch (id) {
        case kBuySell:
            if (m_person == nullptr) return kStay;
            // The shop gets the same person, trading object and map this screen was entered with.
            HandOn(SPersonEntry{m_person, m_trader, m_map}.Words());
            m_keep = 1;
            return kShopScreen;
        case kEnchant:
            if (m_person == nullptr) return kStay;
            m_subMode = kEnchantOpen;
            // The enchant dialog is opened with three times the person's enchanting level, so
            // level 4 gives 12.
            m_enchant.Open(m_person, uint32_t(m_person->EnchantingLevel()) * 3, false);
            SetChild(&m_enchant);
            return kStay;
        case kTraining:
            if (m_person == nullptr) return kStay;
            m_subMode = kTrainingOpen;
            m_training.Open(*m_person);
            SetChild(&m_training);
            return kStay;
        case kRepair:
            if (m_person == nullptr) return kStay;
            m_subMode = kRepairOpen;
            // The repair level comes from the person's merchant level, read together with the
            // global table.
            m_repair.Open(MerchantLevel(*m_person, m_game->Tables().globals));
            SetChild(&m_repair);
            return kStay;
        case kCards:
            if (m_person == nullptr) return kStay;
            m_subMode = kCardBetOpen;
            m_cardBet.Show(*m_person);
            SetChild(&m_cardBet);
            return kStay;
        case kGoodbye: {
            const SStateGame* play = SStateGame::Of(*m_game);
            // The door-closing sound plays if the talk began at a city door. Otherwise the confirm
            // sound plays, unless the play screen has a message pending.
            if (m_door)
                m_game->PlaySound(kCityDoorCloseSound, 10);
            else if (play == nullptr || !play->Events().HasPendingMessage())
                m_game->PlaySound(kConfirmSound, 10);
            m_door = false;
            return kGoBack;
        }
        case kListUp:
        case kListDown:
            // Paging only moves the list's rows; the lit choice is taken by kListOk or the use
            // key.
            if (id == kListUp)
                m_list.PageUp();
            else
                m_list.PageDown();
            m_list.SetDirty();
            return kStay;
        case kListOk: return onListChoice(true);
        case kListCancel: return onListChoice(false);
        default: return kStay;
    }
}
