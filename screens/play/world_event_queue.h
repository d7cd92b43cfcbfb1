#pragma once
// SWorldEventQueue: the world events waiting for the play screen, in the order they came. Whatever
// queues one (scripts, the player's actions, the rules of the world) only fills it in; the screen's
// frame takes them one at a time while the player is free to act.
#include <cstdint>
#include <deque>
#include <memory>

#include "screens/play/game_event.h"

class SWorldEventQueue {
public:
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
    const std::deque<std::unique_ptr<SGameEvent>>& Events() const { return m_events; }

private:
    std::deque<std::unique_ptr<SGameEvent>> m_events;
};
