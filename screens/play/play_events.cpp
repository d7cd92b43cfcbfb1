// What the frame does with a world event when it takes it off the queue (world_event_queue.h), and
// the messages the screen wraps for the queue. Travel, its fade and the arrival are the travel
// room's (travel.h). A script's choice menu is shown as the "What do you want?" dialog and answered
// with the chosen row's key in the script context's list result, or nothing when the player
// cancels; the script then runs again and reads it.
#include "screens/play/play_events.h"

#include <utility>

#include "data/maps/map.h"
#include "data/persons/npc_type.h"
#include "data/scenes/scene.h"
#include "engine/audio/sound_names.h"
#include "engine/audio/volume.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/script/script_text_output.h"
#include "game/world_tables.h"
#include "screens/play/creature_info.h"
#include "screens/play/doors.h"
#include "screens/play/embedded_dialogs.h"
#include "screens/play/grid_world.h"
#include "screens/play/map_flags.h"
#include "screens/play/monster_turns.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/player_moves.h"
#include "screens/play/prison.h"
#include "screens/play/stealing.h"
#include "screens/play/talk_and_containers.h"
#include "screens/play/town_portal.h"
#include "screens/play/travel.h"
#include "screens/play/world_event_queue.h"
#include "screens/play/world_time.h"
#include "screens/screen_entries.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_list_ctrl.h"

namespace {

// Travel and rest questions always use this mask; a door question brings its own mask in the
// event.
constexpr uint32_t kYesNoButtons = SDialogMessage::kYes | SDialogMessage::kNo;
constexpr uint32_t kOk = SDialogMessage::kOk;
// A voyage moves the clock on by this much as its dialog opens, before the sky and fog are
// refreshed.
constexpr uint32_t kShipVoyageMinutes = 60;
constexpr int kDialogMargins = 100;

// Map flags.

constexpr const char* kTeleportDeniedText = "Teleport magic is denied on this map.";

// A std::string built from a null pointer is undefined, so null package or map names become empty
// strings.
std::string textOf(const char* text) { return text ? text : ""; }

}  // namespace

// Only references are kept, so the screen and every room passed in must outlive this object.
SPlayEvents::SPlayEvents(SPlayRoomsScreen& screen, SWorldEventQueue& events, SGridWorld& gridWorld,
                         SEmbeddedDialogs& dialogs, SMonsterTurns& monsters, SPersonsInView& persons,
                         SStealing& stealing, SPlayerMoves& moves, SWorldTime& time, STravel& travel, SPrison& prison,
                         SDoors& doors, STalkAndContainers& talk)
    : m_screen(screen),
      m_events(events),
      m_gridWorld(gridWorld),
      m_dialogs(dialogs),
      m_monsters(monsters),
      m_persons(persons),
      m_stealing(stealing),
      m_moves(moves),
      m_time(time),
      m_travel(travel),
      m_prison(prison),
      m_doors(doors),
      m_talk(talk) {}

// Only pushes the event at the queue's end. The destination is carried as package, map, cell and
// quarter, and nothing moves until the frame takes the event and the travel room starts its fade.
void SPlayEvents::QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                                      uint32_t kind) {
    SGameEvent& event = m_events.Push(SGameEvent::kTravel);
    event.travel = {"", true, textOf(package), textOf(map), x, y, quarter};
    event.kind = kind;
}

void SPlayEvents::QueueMessage(const char* text, uint32_t buttons, const char* sound) {
    SGameEvent& event = m_events.Push(SGameEvent::kMessage);
    // The event owns the text control until showMessage moves it into the dialog.
    event.textCtrl = std::make_unique<SDialogTextCtrl>();
    // Wrapped now, at the width the box will have, so that later paragraphs join below it. A box
    // holds one happening, not a list, so its text starts without a bullet.
    event.textCtrl->Attach(&m_screen.ScreenDialog());
    // The box is four fifths of the view's width: a 320-pixel view gives a 256-pixel box.
    event.textCtrl->m_w = uint16_t(m_screen.Game().PlayView().m_viewWidth * 4 / 5);
    event.textCtrl->AddText(text, SScriptTextOutput::kPlainColour, 0);
    event.buttons = buttons;
    event.sound = sound ? sound : kClickSound;
}

void SPlayEvents::AppendMessage(const char* text, bool firstLine) {
    // Text always lands in a message at the queue's end. When the queue is empty or its last event
    // is something else, an empty, buttonless box with a click is queued first. Later calls keep
    // joining that box until another event is pushed.
    if (m_events.Empty() || m_events.Last()->type != SGameEvent::kMessage) QueueMessage("", 0, nullptr);
    // A box that tells one happening starts with its text; once a second happening joins it, the
    // first is marked as well, so that each starts with a bullet.
    STextLineArray& lines = m_events.Last()->textCtrl->m_pending;
    const bool joins = firstLine && lines.Count() > 0;
    if (joins) lines[0].bullet = 1;
    m_events.Last()->textCtrl->AddText(text, SScriptTextOutput::kPlainColour, joins ? 1 : 0);
}

// Only the map and id are stored, not the pointer. The person is found again when the event is
// handled, and one gone by then is asked nothing.
void SPlayEvents::QueueStealQuestion(SMap& map, SCreature& creature) {
    // Only a person the player can see is asked about.
    if (m_persons.Find(creature) != nullptr) m_events.Push(SGameEvent::kStealQuestion).creature = {&map, creature.id};
}

// The box is pushed at the end and the last event is taken at once, so it opens ahead of anything
// queued earlier.
void SPlayEvents::ShowMessage(const char* text, uint32_t buttons) {
    QueueMessage(text, buttons, nullptr);
    HandleEvent(true);
}

void SPlayEvents::Ask(const char* text, uint32_t buttons, SPlaySubMode mode) {
    // Order matters: the box is opened with the message sub-mode, and the caller's mode is set
    // after it, so that mode is the one that stays and receives the answer.
    ShowMessage(text, buttons);
    m_screen.SetSubMode(mode);
}

uint32_t SPlayEvents::HandleEvent(bool takeLast) {
    // An empty queue gives no event and kStay. The event is destroyed after handling, which is why
    // its text control and list are moved out rather than referenced.
    std::unique_ptr<SGameEvent> event = m_events.Take(takeLast);
    return event ? handle(*event) : kStay;
}

uint32_t SPlayEvents::handle(SGameEvent& event) {
    // Flags are read once per event. With no current map they are 0, so mark, recall and the town
    // portal are never refused by map flags.
    const uint16_t mapFlags = m_gridWorld.CurrentMap() != nullptr ? m_gridWorld.CurrentMap()->Flags() : 0;
    switch (event.type) {
        case SGameEvent::kTravelTo: m_travel.TravelToPosition(event.travel.position.c_str(), event.kind); break;
        case SGameEvent::kTravelQuestion:
            // The pending travel is stored in the travel room before the question opens, so the
            // answer can act on it later.
            m_travel.SetQuestion({event.travel.position, event.kind, event.stepBack});
            Ask(event.text.c_str(), kYesNoButtons, SPlaySubMode::kTravelQuestion);
            break;
        case SGameEvent::kTurn: m_moves.StartTurnToSide(event.side); break;
        case SGameEvent::kPlace: m_travel.PlaceOnCell(event.x, event.y); break;
        case SGameEvent::kTravel: m_travel.StartFade(event.travel, event.kind); break;
        case SGameEvent::kPrison: m_prison.SendToPrison(event.name.c_str()); break;
        case SGameEvent::kStepBack: m_moves.StepBack(); break;
        case SGameEvent::kMessage: showMessage(event); break;
        // Talk and scene return the screen to switch to; every other case ends with kStay.
        case SGameEvent::kTalk: return talkTo(event.name);
        case SGameEvent::kDoorQuestion:
            m_doors.SetDoorChoice(event.door);
            Ask(event.text.c_str(), event.buttons, SPlaySubMode::kDoorQuestion);
            break;
        case SGameEvent::kRestQuestion: Ask(event.text.c_str(), kYesNoButtons, SPlaySubMode::kRestQuestion); break;
        case SGameEvent::kMark:
            // The no-mark flag is tested first, so a map that denies both mark and teleport gives
            // the mark message. The dialog opens in mode 1 for mark and 0 for recall.
            if (mapFlags & map_flags::kNoMark)
                refuse("Mark is denied on this map.");
            else if (mapFlags & map_flags::kNoTeleport)
                refuse(kTeleportDeniedText);
            else
                OpenMarkRecall(1);
            break;
        case SGameEvent::kRecall:
            // The teleport flag is tested before any marked position, so a denying map refuses
            // even a player with marks.
            if (mapFlags & map_flags::kNoTeleport)
                refuse(kTeleportDeniedText);
            else if (!m_screen.Game().Player().HasMarkedPosition())
                refuse("You haven't marked any positions to recall.");
            else
                OpenMarkRecall(0);
            break;
        case SGameEvent::kTownPortal:
            if (mapFlags & map_flags::kNoTeleport)
                refuse(kTeleportDeniedText);
            else
                openTownPortal();
            break;
        case SGameEvent::kRecharge:
        case SGameEvent::kEnchant: {
            // Recharge and enchant share one dialog, told apart by the flag. Both are refused
            // while the monsters' fight-turn count is not 0.
            const bool recharge = event.type == SGameEvent::kRecharge;
            if (m_monsters.FightTurns() != 0) {
                refuse(recharge ? "You cannot recharge wands when there might be immediate threat."
                                : "You cannot enchant items when there might be immediate threat.");
                break;
            }
            m_dialogs.Enchanting().Open(nullptr, event.flag, recharge);
            m_screen.OpenEmbedded(m_dialogs.Enchanting(), SPlaySubMode::kEnchanting);
            break;
        }
        case SGameEvent::kStealQuestion:
            // A null map or a creature no longer on it ends the event silently.
            if (SCreature* person = event.creature.map ? event.creature.map->FindCreature(event.creature.id) : nullptr)
                m_stealing.Ask(*event.creature.map, *person);
            break;
        case SGameEvent::kCreatureInfo: showCreatureInfo(event.creature, event.flag); break;
        case SGameEvent::kChoiceMenu: showChoiceMenu(event); break;
        case SGameEvent::kScene: return startScene(event);
        case SGameEvent::kShipTravel:
            // The dialog opens before the time passes, and the sky and fog are refreshed after, so
            // they match the arrival time.
            OpenShipTravel(event.text.c_str(), event.name.c_str());
            m_time.PassTime(0, 0, kShipVoyageMinutes);
            m_time.UpdateSkyAndFog(false);
            break;
        default: break;
    }
    return kStay;
}

void SPlayEvents::showMessage(SGameEvent& event) {
    // The text control is moved into the dialog. An empty sound plays nothing; QueueMessage always
    // sets one, so only events built elsewhere can arrive without one.
    m_screen.OpenEmbedded(m_dialogs.OpenMessage(m_screen.Game(), std::move(event.textCtrl), event.buttons),
                          SPlaySubMode::kMessage);
    if (!event.sound.empty()) m_screen.Game().PlaySound(event.sound.c_str(), kLoudestVolume);
}

uint32_t SPlayEvents::talkTo(const std::string& name) {
    // An unknown name returns kStay with nothing shown. The script context is prepared with the
    // person before the talk starts, so the conversation's scripts see it.
    SNpcType* person = m_screen.Game().Tables().npcTypes.Find(name.c_str());
    if (person == nullptr) return kStay;
    if (m_screen.Game().Services().scriptContext)
        m_screen.Game().Services().scriptContext->SetupForConversation(person);
    return m_talk.TalkToPerson(m_gridWorld.CurrentMap(), *person, nullptr);
}

uint32_t SPlayEvents::startScene(const SGameEvent& event) {
    // An unknown scene stays on play. A found one is packed into words handed on to the scene
    // screen, and kSceneScreen makes the frame switch.
    SScene* scene = m_screen.Game().Tables().sceneTable.Find(event.name.c_str());
    if (scene == nullptr) return kStay;
    m_screen.HandOnKept(SSceneEntry{SSceneEntry::kFromPlay, scene}.Words());
    return kSceneScreen;
}

void SPlayEvents::showCreatureInfo(const SCreatureRef& target, uint32_t knowledge) {
    // The creature is looked up by id again; if it is gone, nothing is shown. Otherwise the text
    // is shown at once with Ok, ahead of the queue.
    const SCreature* creature = target.map != nullptr ? target.map->FindCreature(target.id) : nullptr;
    if (creature == nullptr) return;
    SString text;
    FormatCreatureInfo(
        *target.map, *creature, knowledge,
        {m_screen.Game().Tables().skills, m_screen.Game().Tables().attributes, m_screen.Game().Tables().diseases},
        text);
    ShowMessage(text.Text(), kOk);
}

void SPlayEvents::openTownPortal() {
    // With no package, or no portal position found, the player is told the teleport failed. A
    // found position is queued as travel by name with the teleport fade, not travelled to now.
    const std::string position = m_gridWorld.Package() != nullptr ? FindTownPortal(*m_gridWorld.Package())
                                                                  : std::string();
    if (position.empty())
        refuse("Teleport failed.");
    else
        m_events.QueueTravelByName(position.c_str(), STravelFade::kTeleport);
}

void SPlayEvents::ResumeScript(uint32_t answer) {
    // Without a script context the answer is dropped. The answer is set before the script runs
    // again so the rerun reads it.
    SScriptContext* context = m_screen.Game().Services().scriptContext.get();
    if (context == nullptr) return;
    context->SetAnswer(int32_t(answer));
    context->RunObjectScript();
}

void SPlayEvents::showChoiceMenu(SGameEvent& event) {
    // A null list shows nothing. The list is moved into the dialog; on a 640-pixel display the
    // list may take 540 pixels.
    if (event.list == nullptr) return;
    // The dialog is the list and 100 pixels of margin: on a narrow screen the list gives way.
    const int fitting = int(m_screen.Game().Services().display->m_width) - kDialogMargins;
    m_screen.OpenEmbedded(m_dialogs.OpenChoices(m_screen.Game(), std::move(event.list), fitting),
                          SPlaySubMode::kChoiceList);
    m_screen.RedrawScreen();
}

void SPlayEvents::AnswerChoice(const std::string& key) {
    // As ResumeScript: the key is stored before the rerun, and it is dropped when there is no
    // context.
    SScriptContext* context = m_screen.Game().Services().scriptContext.get();
    if (context == nullptr) return;
    context->SetListResult(key.c_str());
    context->RunObjectScript();
}

void SPlayEvents::OpenMarkRecall(uint32_t markMode) {
    // The dialog is opened in its mode before it is embedded, so it shows the right mode the first
    // time it is drawn.
    m_dialogs.MarkRecall().Open(markMode);
    m_screen.OpenEmbedded(m_dialogs.MarkRecall(), SPlaySubMode::kMarkRecall);
}

void SPlayEvents::OpenRestDialog() {
    m_dialogs.Rest().Open(nullptr);
    m_screen.OpenEmbedded(m_dialogs.Rest(), SPlaySubMode::kResting);
}

void SPlayEvents::OpenShipTravel(const char* text, const char* destination) {
    m_dialogs.ShipTravel().Open(text, destination);
    m_screen.OpenEmbedded(m_dialogs.ShipTravel(), SPlaySubMode::kShipTravel);
}
