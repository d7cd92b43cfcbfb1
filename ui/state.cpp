/*
 * Gives every screen the same enter, leave and resume steps. Entering reopens the dialog and
 * stores its four words, leaving drops the controls, and resuming redraws at once. Each step marks
 * or clears the game object's screen-changed flag.
 */
#include "ui/state.h"

#include "game/game_data.h"

void SState::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    Reopen();
    m_param[0] = p1;
    m_param[1] = p2;
    m_param[2] = p3;
    m_param[3] = p4;
    m_game->MarkScreenChanged();
}

void SState::Leave() {
    m_game->MarkScreenChanged();
    m_keep = 0;
    ClearCtrls();
}

void SState::Resume() {
    m_game->ClearScreenChanged();
    SetDirty();
    Draw();
    ResetPenGate();
}

SState* CurrentState(const SGameData& game) { return dynamic_cast<SState*>(game.CurrentScreen()); }

SState* StateOf(const SGameData& game, ScreenId id) { return dynamic_cast<SState*>(game.Screen(id)); }
