#pragma once
// SGameScreen: a screen as the game object's screen table sees it. The table owns one per screen
// id for the whole run and switches between them: the new screen is entered with four words from
// the old one, the old one is left, or set aside on the screen stack and later resumed. A screen's
// answers name the next screen id: 0 stays, 99 goes back to the screen below on the stack. The
// table needs no more of a screen than this, so the game object stays below the dialogs that
// implement it.
#include <array>
#include <cstdint>

class SPlayScreenView;
class SPlayerScreen;
class SScriptPlayScreen;
class SScriptTextOutput;

// The four words a screen is entered with, in order (screens/screen_entries.h names them).
using SScreenWords = std::array<uintptr_t, 4>;

class SGameScreen {
public:
    virtual ~SGameScreen() = default;

    // The four words handed over by Enter. They may carry pointers, so they are pointer-sized.
    uintptr_t m_param[4] = {};
    // Set while another screen is entered: the game object keeps this screen on its stack
    // instead of leaving it.
    uint32_t m_keep = 0;

    virtual void Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) = 0;
    virtual void Leave() = 0;
    // Back from the stack.
    virtual void Resume() = 0;
    // The frame tick, a key action and a stylus event; each answers the next screen id.
    virtual uint32_t OnTick(uint32_t frame) = 0;
    virtual uint32_t OnKey(uint32_t key) = 0;
    virtual uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) = 0;
    // A screen choosing a key by having it pressed (a binding in Settings) waits for the key as the
    // keyboard gives it, before any binding turns it into an action: while this answers true the
    // next key goes to OnKeyPress (a desktop virtual key code) and to nothing else.
    virtual bool WaitsForKeyPress() const { return false; }
    virtual uint32_t OnKeyPress(uint32_t /*virtualKey*/) { return 0; }

    // The words this screen holds: those it was entered with, until it leaves others.
    SScreenWords Words() const { return {m_param[0], m_param[1], m_param[2], m_param[3]}; }
    // Leaves these words for the screen entered next.
    void HandOn(const SScreenWords& words) {
        for (std::size_t i = 0; i < words.size(); ++i) m_param[i] = words[i];
    }
    // Whether the game keeps this screen on its stack when the next one is entered.
    bool KeptOnStack() const { return m_keep != 0; }
    void KeepOnStack(bool keep) { m_keep = keep ? 1 : 0; }
};

// What the play screen lends the rest of the game: the view the dialogs read, where the player's
// blows and bars go, and what the scripts ask of it and write to. All null for a screen that is
// no play screen.
struct SPlayScreenLinks {
    SPlayScreenView* view = nullptr;
    SPlayerScreen* playerOutputs = nullptr;
    SScriptPlayScreen* scripts = nullptr;
    SScriptTextOutput* scriptText = nullptr;
};

// The play screen's links, found by whoever makes the screens: the game object knows no screen's
// class.
using SPlayScreenLinksOf = SPlayScreenLinks (*)(SGameScreen& screen);
