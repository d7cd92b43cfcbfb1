#pragma once
// SPlayEvents: what the play screen does with the world events waiting in its queue
// (world_event_queue.h), and the messages it wraps for the queue. The frame takes one event at a
// time while the player is free: a travel starts, a question or a message opens its box, a talk or
// a scene hands the player on to its screen, mark, recall, the town portal and enchanting open
// their dialog or are refused on maps that deny them. The answers of a script's question and of
// its choice menu go back to the waiting script.
//
// It may touch the event queue, the grid world, the dialogs of play, and the rooms an event starts
// or asks: the monsters' turns (whether a fight goes on), the persons, stealing, the player's steps,
// time, travel, the jail, the doors and the talks. Of the screen (play_rooms_screen.h) it asks the
// game data, the sub-mode, the dialog opened over the view and the screen handed on to; the rooms
// reach its messages only through the screen.
#include <cstdint>
#include <string>

#include "screens/play/play_sub_mode.h"

class SDoors;
class SEmbeddedDialogs;
class SGridWorld;
class SMap;
class SMonsterTurns;
class SPersonsInView;
class SPlayRoomsScreen;
class SPlayerMoves;
class SPrison;
class SStealing;
class STalkAndContainers;
class STravel;
class SWorldEventQueue;
class SWorldTime;
struct SCreature;
struct SCreatureRef;
struct SGameEvent;

class SPlayEvents {
public:
    SPlayEvents(SPlayRoomsScreen& screen, SWorldEventQueue& events, SGridWorld& gridWorld, SEmbeddedDialogs& dialogs,
                SMonsterTurns& monsters, SPersonsInView& persons, SStealing& stealing, SPlayerMoves& moves,
                SWorldTime& time, STravel& travel, SPrison& prison, SDoors& doors, STalkAndContainers& talk);

    // A message box; sound may be null, which opens it with a click.
    void QueueMessage(const char* text, uint32_t buttons, const char* sound);
    // A paragraph after the last queued event when that is a message; otherwise a new message.
    // firstLine marks a paragraph that opens a happening's lines.
    void AppendMessage(const char* text, bool firstLine);
    // A cell of a map of a world package, reached through the fade of kind once the queue gets there.
    void QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                             uint32_t kind);
    // Whether to steal from the person, asked only of one the player can see.
    void QueueStealQuestion(SMap& map, SCreature& creature);
    // Shows a message box at once (sub-mode 2), ahead of the queue; its answer comes back through
    // the screen's OnCommand.
    void ShowMessage(const char* text, uint32_t buttons);
    // A message with the buttons shown at once in the sub-mode, as stealing asks it.
    void Ask(const char* text, uint32_t buttons, SPlaySubMode mode);
    // Takes the first event (the last with takeLast) off the queue and handles it; answers the
    // screen to switch to.
    uint32_t HandleEvent(bool takeLast);
    // A script's question was answered: 1 for Ok or Yes, 2 otherwise.
    void ResumeScript(uint32_t answer);
    // The chosen row's key, empty when the menu was cancelled, reaches the waiting script.
    void AnswerChoice(const std::string& key);

    // The embedded dialogs that world events open.
    void OpenMarkRecall(uint32_t markMode);
    void OpenRestDialog();
    void OpenShipTravel(const char* text, const char* destination);

private:
    uint32_t handle(SGameEvent& event);
    void showMessage(SGameEvent& event);
    void showChoiceMenu(SGameEvent& event);
    uint32_t talkTo(const std::string& name);
    uint32_t startScene(const SGameEvent& event);
    void showCreatureInfo(const SCreatureRef& target, uint32_t knowledge);
    void openTownPortal();
    // The play screen's own message for a refusal, with Ok.
    void refuse(const char* text) { QueueMessage(text, 0, nullptr); }

    SPlayRoomsScreen& m_screen;
    SWorldEventQueue& m_events;
    SGridWorld& m_gridWorld;
    SEmbeddedDialogs& m_dialogs;
    SMonsterTurns& m_monsters;
    SPersonsInView& m_persons;
    SStealing& m_stealing;
    SPlayerMoves& m_moves;
    SWorldTime& m_time;
    STravel& m_travel;
    SPrison& m_prison;
    SDoors& m_doors;
    STalkAndContainers& m_talk;
};
