/*
 * Builds and holds the world's pending game events, each an owned heap object in a double-ended
 * container. Each Queue method pushes one typed event at the back and fills only the fields that
 * its type uses. Take hands ownership of one event to the caller from either end. QueueTravelFirst
 * sends its event ahead of all others by pushing it and then moving it to the front. Holds scans
 * every queued event by type, which keeps creature-info requests to one at a time.
 */
#include "screens/play/world_event_queue.h"

#include <algorithm>
#include <utility>

#include "data/maps/map.h"
#include "engine/base/message_buttons.h"

namespace {

// A null text becomes an empty string, so no event field is ever built from a null pointer.
std::string textOf(const char* text) { return text ? text : ""; }

}  // namespace

// A new event has only its type set; the returned reference lets the calling Queue method fill in
// the rest.
SGameEvent& SWorldEventQueue::Push(uint32_t type) {
    m_events.push_back(std::make_unique<SGameEvent>());
    m_events.back()->type = type;
    return *m_events.back();
}

// Does nothing on an empty queue; the other events keep their order, so [A, B, C] becomes [C, A,
// B].
void SWorldEventQueue::MoveLastToFront() {
    if (m_events.empty()) return;
    std::unique_ptr<SGameEvent> last = std::move(m_events.back());
    m_events.pop_back();
    m_events.push_front(std::move(last));
}

// Returns null when the queue is empty; otherwise takeLast picks the newest event and false picks
// the oldest.
std::unique_ptr<SGameEvent> SWorldEventQueue::Take(bool takeLast) {
    if (m_events.empty()) return nullptr;
    std::unique_ptr<SGameEvent> event;
    if (takeLast) {
        event = std::move(m_events.back());
        m_events.pop_back();
    } else {
        event = std::move(m_events.front());
        m_events.pop_front();
    }
    return event;
}

bool SWorldEventQueue::Holds(uint32_t type) const {
    return std::any_of(m_events.begin(), m_events.end(), [type](const auto& event) { return event->type == type; });
}

void SWorldEventQueue::QueueTravelTo(const char* position, uint32_t kind) {
    SGameEvent& event = Push(SGameEvent::kTravelTo);
    event.travel.position = textOf(position);
    event.kind = kind;
}

void SWorldEventQueue::QueueQuestion(const char* position, const char* question, uint32_t kind, bool stepBack) {
    SGameEvent& event = Push(SGameEvent::kTravelQuestion);
    event.travel.position = textOf(position);
    event.text = textOf(question);
    event.kind = kind;
    event.stepBack = stepBack;
}

void SWorldEventQueue::QueueTurn(uint32_t quarter) { Push(SGameEvent::kTurn).side = quarter; }

void SWorldEventQueue::QueuePlace(int32_t x, int32_t y) {
    SGameEvent& event = Push(SGameEvent::kPlace);
    event.x = x;
    event.y = y;
}

void SWorldEventQueue::QueueTravelByName(const char* position, uint32_t kind) {
    SGameEvent& event = Push(SGameEvent::kTravel);
    event.travel.position = textOf(position);
    event.kind = kind;
}

void SWorldEventQueue::QueueTravelFirst(const char* position, uint32_t kind) {
    QueueTravelByName(position, kind);
    MoveLastToFront();
}

void SWorldEventQueue::QueuePrison(const char* town) { Push(SGameEvent::kPrison).name = textOf(town); }

void SWorldEventQueue::QueueStepBack() { Push(SGameEvent::kStepBack); }

// Cancel is always offered; for example, disarm and open set with pick clear give Cancel, Disarm
// and Open.
void SWorldEventQueue::QueueDoorChoice(const char* text, const SDoorChoice& door, bool disarm, bool pick, bool open) {
    SGameEvent& event = Push(SGameEvent::kDoorQuestion);
    event.text = textOf(text);
    event.door = door;
    event.buttons = message_buttons::kCancel;
    if (disarm) event.buttons |= message_buttons::kDisarm;
    if (pick) event.buttons |= message_buttons::kPick;
    if (open) event.buttons |= message_buttons::kOpen;
}

void SWorldEventQueue::AskRest() { Push(SGameEvent::kRestQuestion).text = "Do you want to rest here?"; }

// While a creature-info event waits, any later request is dropped rather than merged. The event
// keeps the map and the creature's id, not the creature itself.
void SWorldEventQueue::QueueCreatureInfo(SMap& map, const SCreature& creature, uint8_t knowledge) {
    if (HasPendingCreatureInfo()) return;
    SGameEvent& event = Push(SGameEvent::kCreatureInfo);
    event.creature = {&map, creature.id};
    event.flag = knowledge;
}

// Only types from kMark through kEnchant, both ends included, are queued; any other type is
// ignored without notice.
void SWorldEventQueue::QueueSimpleEvent(uint32_t type, uint8_t flag) {
    // The other types need more than a flag: a message without its text would have nothing to show.
    if (type < SGameEvent::kMark || type > SGameEvent::kEnchant) return;
    Push(type).flag = flag;
}

void SWorldEventQueue::QueueShipTravel(const char* destination, const char* text) {
    SGameEvent& event = Push(SGameEvent::kShipTravel);
    event.name = textOf(destination);
    event.text = textOf(text);
}

bool SWorldEventQueue::HasPendingMessage() const { return Holds(SGameEvent::kMessage); }

bool SWorldEventQueue::HasPendingCreatureInfo() const { return Holds(SGameEvent::kCreatureInfo); }
