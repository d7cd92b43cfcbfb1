// The player's script commands that move the player or ask first: each waits in the event queue
// until the script is over.
#include "screens/play/play_world_commands.h"

#include "data/maps/map.h"
#include "screens/play/state_game.h"
#include "screens/play/travel_words.h"

// Each world event type maps to one event queue call, and a type not listed queues nothing. The
// move kind and the direction are passed as uint32_t.
void SPlayWorldCommands::QueueWorldEvent(const SWorldEvent& event) {
    switch (event.type) {
        case SWorldEventType::MoveToObject:
            m_screen.Events().QueueTravelTo(event.text.c_str(), uint32_t(event.moveKind));
            break;
        case SWorldEventType::Turn: m_screen.Events().QueueTurn(uint32_t(event.direction)); break;
        case SWorldEventType::MoveToPosition: m_screen.Events().QueuePlace(event.x, event.y); break;
        case SWorldEventType::Jail: m_screen.Events().QueuePrison(event.text.c_str()); break;
        case SWorldEventType::BackFromJail: m_screen.Events().QueueStepBack(); break;
        case SWorldEventType::TravelByShip:
            m_screen.Events().QueueShipTravel(event.text.c_str(), event.detail.c_str());
            break;
    }
}

void SPlayWorldCommands::QueueMoveQuestion(const char* objectId, const char* question, int32_t moveKind) {
    // A script's move question is queued with false as its last flag, and the move kind is cast to
    // uint32_t.
    m_screen.Events().QueueQuestion(objectId, question, uint32_t(moveKind), false);
}

// Move kinds are read by the shared transition parser.
int32_t SPlayWorldCommands::ParseMoveKind(const char* text) const { return ParseTransitionKind(text); }

uint8_t SPlayWorldCommands::CurrentMapFlags() const {
    // With no current map the flags read 0, as if none were set. Otherwise only the low eight bits
    // of the map's flags are kept.
    return m_screen.GridWorld().CurrentMap() != nullptr ? uint8_t(m_screen.GridWorld().CurrentMap()->Flags()) : 0;
}

int32_t SPlayWorldCommands::PlayerGridX() const { return m_screen.Place().X(); }
int32_t SPlayWorldCommands::PlayerGridY() const { return m_screen.Place().Y(); }
// Jail state belongs to the prison part. ClearJail only clears it and queues no move.
bool SPlayWorldCommands::IsInJail() const { return m_screen.Prison().IsInPrison(); }
void SPlayWorldCommands::ClearJail() { m_screen.Prison().ClearPrison(); }
