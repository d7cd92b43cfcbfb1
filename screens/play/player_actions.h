#pragma once
// SPlayerActions: the player's own actions in free play: using what lies ahead, the spell book, the
// potions, the map and resting. A refused action says why in a message with Ok and lets no time
// pass. It reads where the player stands, the grid world, the clock and the weather and the fight's
// queue, opens the embedded dialogs, shows the words and bars of the view and asks the world event
// queue for the rest question.
//
// Of the screen it asks what only the screen does: the game data, whether the screen is busy, the
// events told to the things of a cell, the creatures of a cell, the facing cell, the open dialog
// drawn again, the embedded dialog opened over the view, the messages of a refusal, the monsters'
// pass after a potion, whether a hostile creature is near, whether the player is on the surface,
// and the hours of a rest with the rest dialog, the sky and the fog they bring.
#include <cstdint>

class SClockWeather;
class SCombat;
class SEmbeddedDialogs;
class SGameData;
class SGridWorld;
class SItem;
class SPlayerPlace;
class SStateGame;
class SViewAndPanels;
class SWorldEventQueue;

class SPlayerActions {
public:
    SPlayerActions(SStateGame& screen, const SPlayerPlace& place, SGridWorld& gridWorld, SClockWeather& clockWeather,
                   SViewAndPanels& view, SEmbeddedDialogs& dialogs, SCombat& combat, SWorldEventQueue& events);

    // Uses what lies on the side (-1: the side faced) with the hand (0 left, 1 right): a person in
    // the half of the player's own cell ahead, else the neighbouring cell, where the right hand
    // reaches both creatures and the left only the first; things lying there alone are told to be
    // out of reach. Answers the screen to switch to.
    uint32_t Interact(int side, uint32_t hand);
    void OpenSpellBook();
    void OpenPotions();
    // The potion chosen in the potion dialog.
    void DrinkPotion();
    // A potion of the pack: its effects, the words that tell it, and the monsters' turn. False when
    // it was refused (a second permanent potion before the level rises), which is told.
    bool Drink(SItem& potion);
    void OpenMapDialog();
    // Resting (player_actions_rest.cpp). Asks whether to rest here, unless something forbids it;
    // Yes starts the rest.
    void TryRest();
    void StartRest();

private:
    // The play screen's own message for a refusal, with Ok.
    void refuse(const char* text);

    SStateGame& m_screen;
    const SPlayerPlace& m_place;
    SGridWorld& m_gridWorld;
    SClockWeather& m_clockWeather;
    SViewAndPanels& m_view;
    SEmbeddedDialogs& m_dialogs;
    SCombat& m_combat;
    SWorldEventQueue& m_events;
};
