#pragma once
// SState: the base of the game's screens, a dialog that fills the screen and that the game
// object's screen table switches to and from (game/game_screen.h).
#include <cstdint>

#include "game/game_screen.h"
#include "game/screen_id.h"
#include "ui/dialog.h"

class SState : public SDialog, public SGameScreen {
public:
    // Starts the screen afresh: no open dialog, the four words kept, stylus ignored until a later
    // frame. Screens build their controls after calling this.
    void Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) override;
    void Leave() override;
    // Back from the stack: drawn at once, since no tick may come before the next input.
    void Resume() override;

    // The table's ticks, keys and taps go to the dialog's handlers, which the screens override.
    uint32_t OnTick(uint32_t frame) override { return SDialog::OnTick(frame); }
    uint32_t OnKey(uint32_t key) override { return SDialog::OnKey(key); }
    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override {
        return SDialog::OnPen(x, y, down, drag);
    }
};

// The screens of the game's table as dialogs: every screen the table holds is an SState. Null
// where the table has none.
SState* CurrentState(const SGameData& game);
SState* StateOf(const SGameData& game, ScreenId id);
