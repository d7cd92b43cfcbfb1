#pragma once
// SWorldEventQueue: the world events waiting for the play screen, in the order they came. Whatever
// queues one (scripts, the player's actions, the rules of the world) only fills it in; the screen's
// frame takes them one at a time while the player is free to act.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "screens/play/game_event.h"

class SMap;
struct SCreature;

class SWorldEventQueue {
public:
    // Each call queues one event behind the others unless it says otherwise. Travel kinds are the
    // transitions 1 to 7 (travel_fade.h); 0 travels at once.
    void QueueTravelTo(const char* position, uint32_t kind);
    // Yes travels to the position (ahead of whatever was queued meanwhile); No steps back when
    // asked to.
    void QueueQuestion(const char* position, const char* question, uint32_t kind, bool stepBack);
    // A heading quarter: 0 north, 1 west, 2 south, 3 east; larger ones count round.
    void QueueTurn(uint32_t quarter);
    // A cell of the current map, in its own coordinates.
    void QueuePlace(int32_t x, int32_t y);
    void QueueTravelByName(const char* position, uint32_t kind);
    // Ahead of every queued event.
    void QueueTravelFirst(const char* position, uint32_t kind);
    void QueuePrison(const char* town);
    void QueueStepBack();
    // The door's question, with Disarm, Pick and Open as allowed beside Cancel.
    void QueueDoorChoice(const char* text, const SDoorChoice& door, bool disarm, bool pick, bool open);
    void AskRest();
    // Not queued while another creature-information request waits.
    void QueueCreatureInfo(SMap& map, const SCreature& creature, uint8_t knowledge);
    // Mark, recall, town portal, recharge or enchant, with its argument; any other type is dropped.
    void QueueSimpleEvent(uint32_t type, uint8_t flag);
    void QueueShipTravel(const char* destination, const char* text);
    // Whether a message, or a creature's information, waits in the queue.
    bool HasPendingMessage() const;
    bool HasPendingCreatureInfo() const;

    // A new event of the type behind the others, for the caller to fill.
    SGameEvent& Push(uint32_t type);
    // The event queued last goes ahead of every other.
    void MoveLastToFront();
    // The first event (the last with takeLast), taken off the queue; null when it is empty.
    std::unique_ptr<SGameEvent> Take(bool takeLast);
    // The event queued last; null when the queue is empty.
    SGameEvent* Last() const { return m_events.empty() ? nullptr : m_events.back().get(); }
    // Whether an event of the type waits.
    bool Holds(uint32_t type) const;
    bool Empty() const { return m_events.empty(); }
    void Clear() { m_events.clear(); }
    const std::deque<std::unique_ptr<SGameEvent>>& All() const { return m_events; }

private:
    std::deque<std::unique_ptr<SGameEvent>> m_events;
};
