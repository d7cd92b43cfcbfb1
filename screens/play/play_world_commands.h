#pragma once
// SPlayWorldCommands: the play screen as the player's script commands see it. A command that moves
// the player (to an object, a turn, a cell, the jail and back, a ship's voyage) or asks first waits
// in the world event queue until the script is over; the commands also read where the player
// stands, the current map's flags and the prison sentence.
#include "data/player/player_world.h"

class SStateGame;

class SPlayWorldCommands : public SPlayerWorld {
public:
    explicit SPlayWorldCommands(SStateGame& screen) : m_screen(screen) {}

    void QueueWorldEvent(const SWorldEvent& event) override;
    void QueueMoveQuestion(const char* objectId, const char* question, int32_t moveKind) override;
    int32_t ParseMoveKind(const char* text) const override;
    int32_t PlayerGridX() const override;
    int32_t PlayerGridY() const override;
    uint8_t CurrentMapFlags() const override;
    bool IsInJail() const override;
    void ClearJail() override;

private:
    SStateGame& m_screen;
};
