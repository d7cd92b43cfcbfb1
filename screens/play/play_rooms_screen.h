#pragma once
// SPlayRoomsScreen: what only the play screen does for its rooms. A room names the sibling rooms it
// works with in its constructor; everything else it may ask goes through this, and nothing more: the
// game's services, the messages told to the player, the sounds (played through the screen so that
// a screen that records them hears them), a redraw of the view or of the whole screen, the sub-mode
// and the dialogs opened over the view, and the screen handed on to. SStateGame implements it.
#include <array>
#include <cstdint>

#include "screens/play/play_sub_mode.h"

class SDialog;
class SGameData;
class SMonsterScreen;

class SPlayRoomsScreen {
public:
    // The game the screen was started on: its tables, the player, the packages, the play view and
    // the services. HasGame is false until the screen is started on one.
    virtual SGameData& Game() const = 0;
    virtual bool HasGame() const = 0;
    // Whether the play screen is the game's current screen.
    virtual bool IsCurrent() const = 0;
    // Whether the player's map lies on the surface.
    virtual bool OnSurface() const = 0;
    virtual void PlaySound(const char* name, int volume) = 0;
    // The monster rules' view of the play screen; a test's screen may record what they ask instead.
    virtual SMonsterScreen* MonsterScreen() = 0;

    // Messages: a box queued behind the world's events (a null sound opens it with a click), a
    // paragraph joined to the last queued box, or a box with its buttons shown at once in the
    // sub-mode, ahead of the queue.
    virtual void QueueMessage(const char* text, uint32_t buttons, const char* sound) = 0;
    virtual void AppendMessage(const char* text, bool firstLine) = 0;
    virtual void Ask(const char* text, uint32_t buttons, SPlaySubMode mode) = 0;

    // The view drawn again by the next frame; the whole screen marked for drawing, or drawn now.
    virtual void RedrawView() = 0;
    virtual void RedrawScreen() = 0;
    virtual void Draw() = 0;
    // Turns, steps and fight animations in fewer, larger steps.
    virtual bool FastSteps() const = 0;
    // Keys and taps wait: something moves, is drawn, is open or acts.
    virtual bool IsBusy() const = 0;
    // Taps are ignored until a later frame, so that the tap that started something does not act
    // again on what follows.
    virtual void ResetPenGate() = 0;

    // The sub-mode, and a dialog opened over the view in its sub-mode.
    virtual void SetSubMode(SPlaySubMode mode) = 0;
    virtual void OpenEmbedded(SDialog& dialog, SPlaySubMode mode) = 0;
    // The screen the frame switches to is handed these words, and the play screen waits beneath it.
    virtual void HandOnKept(const std::array<uintptr_t, 4>& words) = 0;
    // The play screen as the dialog that the boxes opened over it, and the text wrapped for them,
    // belong to.
    virtual SDialog& ScreenDialog() = 0;

protected:
    ~SPlayRoomsScreen() = default;
};
