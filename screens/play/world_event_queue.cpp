#include "screens/play/world_event_queue.h"

#include <algorithm>
#include <utility>

SGameEvent& SWorldEventQueue::Push(uint32_t type) {
    m_events.push_back(std::make_unique<SGameEvent>());
    m_events.back()->type = type;
    return *m_events.back();
}

void SWorldEventQueue::MoveLastToFront() {
    if (m_events.empty()) return;
    std::unique_ptr<SGameEvent> last = std::move(m_events.back());
    m_events.pop_back();
    m_events.push_front(std::move(last));
}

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
