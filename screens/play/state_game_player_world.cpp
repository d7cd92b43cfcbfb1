// The player's script commands that move the player or ask first: each waits in the event queue
// until the script is over.
#include "data/maps/map.h"
#include "screens/play/state_game.h"
#include "screens/play/travel_words.h"

// Each world event type queues exactly one entry in m_events, and its text fields go in as C
// strings. The switch has no default, so a type outside these six queues nothing.
void SStateGame::QueueWorldEvent(const SWorldEvent& event) {
    switch (event.type) {
        case SWorldEventType::MoveToObject: m_events.QueueTravelTo(event.text.c_str(), uint32_t(event.moveKind)); break;
        case SWorldEventType::Turn: m_events.QueueTurn(uint32_t(event.direction)); break;
        case SWorldEventType::MoveToPosition: m_events.QueuePlace(event.x, event.y); break;
        case SWorldEventType::Jail: m_events.QueuePrison(event.text.c_str()); break;
        case SWorldEventType::BackFromJail: m_events.QueueStepBack(); break;
        case SWorldEventType::TravelByShip: m_events.QueueShipTravel(event.text.c_str(), event.detail.c_str()); break;
    }
}

// The move question waits in the same queue as the other world events, with its move kind widened
// to unsigned.
void SStateGame::QueueMoveQuestion(const char* objectId, const char* question, int32_t moveKind) {
    m_events.QueueQuestion(objectId, question, uint32_t(moveKind), false);
}

// This forwards to ParseTransitionKind, so a move kind parsed here matches the one the travel
// words use.
int32_t SStateGame::ParseMoveKind(const char* text) const { return ParseTransitionKind(text); }

// With no current map this answers 0. Otherwise the map's flags are cut to their low eight bits.
uint8_t SStateGame::CurrentMapFlags() const {
    return m_gridWorld.CurrentMap() != nullptr ? uint8_t(m_gridWorld.CurrentMap()->Flags()) : 0;
}
