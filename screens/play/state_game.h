#pragma once
// SStateGame: the play screen (screen 1), where the player walks the world. The world it shows
// lives in rooms, each owning its part and reached by name: the player's place (Place()), the grid
// world and its cells (GridWorld(), CellViews()), the clock and time passing (ClockWeather(),
// Time()), the sounds (Sounds()), the event queue (Events()), travel (Travel()), steps and object
// events (PlayerMoves(), ObjectEvents()), the monsters, persons and stealing (MonsterTurns(),
// Persons(), Stealing()), the fight (Combat()), the player's actions, talks, doors and prison
// (Actions(), TalkAndContainers(), Doors(), Prison()), the view and its panels (View()) and the
// dialogs of play (Dialogs()), and what becomes of the queued events (PlayEvents()). The screen
// itself runs the frame (OnTick, nine clocks), takes keys, taps and the answers of its dialogs
// (OnKey, OnPen, OnCommand) and saves and loads through its rooms. The game's lower layers see it
// through adapters, one per interface: the map objects, the monster rules, the player's rules and
// script commands, the scripts, and the dialogs and widgets over the view. Its rooms see it through
// SPlayRoomsScreen (play_rooms_screen.h).
#include <cstdint>

#include "game/saved_screens.h"
#include "screens/play/cell_views.h"
#include "screens/play/clock_weather.h"
#include "screens/play/combat.h"
#include "screens/play/doors.h"
#include "screens/play/embedded_dialogs.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_turns.h"
#include "screens/play/object_events.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_events.h"
#include "screens/play/play_frame_state.h"
#include "screens/play/play_rooms_screen.h"
#include "screens/play/play_screen_adapters.h"
#include "screens/play/player_actions.h"
#include "screens/play/player_moves.h"
#include "screens/play/player_place.h"
#include "screens/play/prison.h"
#include "screens/play/stealing.h"
#include "screens/play/talk_and_containers.h"
#include "screens/play/travel.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_event_queue.h"
#include "screens/play/world_sounds.h"
#include "screens/play/world_time.h"
#include "ui/state.h"

class SMap;
class SString;
struct SCreature;

class SStateGame : public SState, public SSavedPlayScreen, public SPlayRoomsScreen {
public:
    // The screen's own controls and the commands they send.
    using enum SViewAndPanels::Command;
    // The commands the embedded dialogs close with.
    using enum SEmbeddedDialogs::Command;

    SStateGame();
    ~SStateGame() override;

    void Init(SGameData* game) override;
    void Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) override;
    void Leave() override;
    void Resume() override;
    void Draw() override;
    uint32_t OnCommand(uint32_t id) override;
    uint32_t OnKey(uint32_t key) override;
    uint32_t OnPen(int32_t x, int32_t y, uint32_t down, uint32_t drag) override;
    uint32_t OnTick(uint32_t arg) override;

    // What a saved game keeps of the play screen (state_game_saved.cpp). The reset gives the
    // starting values of a new game: the afternoon of day 1, facing east, in free play, with
    // nothing queued and no map.
    void ResetWorld() override;
    void ViewThumbnail(std::span<uint16_t, kSaveThumbWidth * kSaveThumbHeight> pixels) const override;
    // "Day 3, 7:05 pm"; day 1 is the first.
    void FormatDayTime(SString& out) const override { m_clockWeather.FormatDayTime(out); }
    void SerializeForSave(SArchive& archive, int version) override;
    // A record that is cut short or holds a value out of its range changes nothing.
    bool SerializeForLoad(SArchive& archive, int version, SReadError& fault) override;
    bool CheckSaved(SArchive& archive, int version, SReadError& fault) const override;
    // The door picture, looked up once the world packages are open. The world data keeps no named
    // item lists, so there are no random-drop tables to look up beside it.
    void LoadDoorAndDropResources() override;

    // Keys, taps and held-key repeats wait while this is true: while the player turns or moves, a
    // redraw is pending, a dialog is open, animations or events are queued, monsters act or their
    // pass is pending, a creature within 6 cells winds up or strikes, or the screen is not in free
    // play.
    bool IsBusy() const override;

    void RemoveCreatureFromCell(SMap& map, SCreature& creature);
    // The view records of the grid's cells (cell_views.h).
    SCellViews& CellViews() { return m_cellViews; }
    // The clock and the weather (clock_weather.h); the screen passes time and shows what follows.
    SClockWeather& ClockWeather() { return m_clockWeather; }
    const SClockWeather& ClockWeather() const { return m_clockWeather; }
    // Time passing in the world, with the weather, the sky and the fog that follow it (world_time.h).
    SWorldTime& Time() { return m_time; }

    // What the player hears of the world: the loops, the rain, the voices and the music (world_sounds.h).
    SWorldSounds& Sounds() { return m_sounds; }
    const SWorldSounds& Sounds() const { return m_sounds; }

    // The game's play screen; null while another kind of screen holds its place.
    static SStateGame* Of(const SGameData& game);
    // The game the screen was started on, for the rooms that act on it.
    SGameData& Game() const override { return *m_game; }
    bool HasGame() const override { return m_game != nullptr; }
    bool IsCurrent() const override;

    // What the frame does with the queued world events, and the messages it queues (play_events.h).
    SPlayEvents& PlayEvents() { return m_playEvents; }
    // The player's travels (travel.h).
    STravel& Travel() { return m_travel; }
    const STravel& Travel() const { return m_travel; }
    // The player's steps and turns (player_moves.h).
    SPlayerMoves& PlayerMoves() { return m_moves; }
    // What the things in the grid's cells hear of the player, and the screen their reaction asked
    // for (object_events.h).
    SObjectEvents& ObjectEvents() { return m_objectEvents; }

    SPlaySubMode SubMode() const { return m_frame.subMode; }
    void SetSubMode(SPlaySubMode mode) override { m_frame.subMode = mode; }
    const SPlayClocks& Clocks() const { return m_frame.clocks; }
    SWorldEventQueue& Events() { return m_events; }
    const SWorldEventQueue& Events() const { return m_events; }

    // The townspeople in view (persons_in_view.h) and stealing from them (stealing.h).
    SPersonsInView& Persons() { return m_persons; }
    const SPersonsInView& Persons() const { return m_persons; }
    SStealing& Stealing() { return m_stealing; }
    // The player's own actions (player_actions.h) and what hands the player on to another screen
    // (talk_and_containers.h).
    SPlayerActions& Actions() { return m_actions; }
    STalkAndContainers& TalkAndContainers() { return m_talk; }
    // The door question's answers, the traps and the lock picked (doors.h).
    SDoors& Doors() { return m_doors; }
    const SDoors& Doors() const { return m_doors; }
    // The embedded dialog opened over the view in the sub-mode, for the rooms that open one.
    void OpenEmbedded(SDialog& dialog, SPlaySubMode mode) override;
    void HandOnKept(const SScreenWords& words) override;
    SDialog& ScreenDialog() override { return *this; }
    // The town's jail and the sentence served there (prison.h).
    SPrison& Prison() { return m_prison; }
    const SPrison& Prison() const { return m_prison; }

    // Turns, steps and fight animations in fewer, larger steps (play_frame_state.h).
    void SetFastSteps(bool fast) { m_frame.fastSteps = fast; }
    bool FastSteps() const override { return m_frame.fastSteps; }
    // The view asks the frame to draw it again (RedrawView), or once the player stands still.
    bool RedrawRequested() const { return m_frame.redraw; }
    void RedrawWhenStill() { m_frame.redrawWhenStill = true; }

    SPlayerPlace& Place() { return m_place; }
    const SPlayerPlace& Place() const { return m_place; }
    // The play screen as the map objects see it: their animation ticks, the city door's mark.
    SPlayObjectScreen& ObjectScreen() { return m_adapters.objects; }
    // Whether the conversation or building about to open was reached through a city door that let
    // the player in; asking forgets it, so the screen entered first takes it.
    bool TakeCityDoorEntry() { return m_adapters.objects.TakeCityDoorEntry(); }
    // While the fight music runs, there might be immediate threat.
    bool MayBeUnderThreat() const { return m_monsters.FightTurns() != 0; }

    // The package, the maps and the grid the screen works on (grid_world.h).
    SGridWorld& GridWorld() { return m_gridWorld; }
    const SGridWorld& GridWorld() const { return m_gridWorld; }
    // The play screen as the dialogs and widgets over it see it (play_dialog_view.h).
    SPlayDialogView& DialogView() { return m_adapters.dialogView; }
    // The play screen as the scripts see it (play_script_screen.h), the monster rules as a script's
    // commands reach them (a test's screen may record them instead) and the player's commands.
    SPlayScriptScreen& ScriptScreen() { return m_adapters.scripts; }
    SMonsterScreen* MonsterScreen() override { return &m_adapters.monsterRules; }
    SPlayWorldCommands& PlayerWorld() { return m_adapters.worldCommands; }
    // The screen's own answers to what the rooms and the monster rules ask (state_game_monsters.cpp):
    // whether the player is on the surface, and its sounds, a test's screen writing them down.
    bool OnSurface() const override;
    void PlaySound(const char* name, int volume) override;
    void RedrawView() override { m_frame.redraw = true; }
    void RedrawScreen() override { SetDirty(); }
    void ResetPenGate() override { SDialog::ResetPenGate(); }
    // The messages the rooms tell the player are the play events' (play_events.h).
    void QueueMessage(const char* text, uint32_t buttons, const char* sound) override {
        m_playEvents.QueueMessage(text, buttons, sound);
    }
    void AppendMessage(const char* text, bool firstLine) override { m_playEvents.AppendMessage(text, firstLine); }
    void Ask(const char* text, uint32_t buttons, SPlaySubMode mode) override { m_playEvents.Ask(text, buttons, mode); }
    // The play screen as the monster rules see it (play_monster_screen.h).
    SPlayMonsterScreen& MonsterRules() { return m_adapters.monsterRules; }

    // The monsters' turns, their moves and poses, and what their rules ask (monster_turns.h).
    SMonsterTurns& MonsterTurns() { return m_monsters; }
    const SMonsterTurns& MonsterTurns() const { return m_monsters; }

    // The fight (combat.h): its queue, the hands, and the blows, missiles and spells that land.
    SCombat& Combat() { return m_combat; }
    // The play screen as the player's rules see it (play_player_screen.h).
    SPlayPlayerScreen& PlayerOutputs() { return m_adapters.playerOutputs; }

    // The controls, the view and what is drawn around and over it (view_and_panels.h).
    SViewAndPanels& View() { return m_view; }
    const SViewAndPanels& View() const { return m_view; }

    // The dialogs of play over the view, and the boxes a world event opens for one answer.
    SEmbeddedDialogs& Dialogs() { return m_dialogs; }

protected:
    // The screen's own work that the frame and the input call.
    void AllocGrid();
    // The hand whose sprite lies at the screen point: 0 the left (off) hand, 1 the right (weapon)
    // hand, -1 where no hand sprite is.
    int HandAt(int32_t x, int32_t y) const;

private:
    // The input and the frame, in state_game_input.cpp and state_game_frame.cpp.
    uint32_t handleMovementKey(uint32_t key);
    // The main menu over the play screen, which stays beneath it.
    uint32_t openMainMenu();
    uint32_t handleAnswer(uint32_t answer);
    uint32_t handleDialogClosed(uint32_t id);
    void closeChild();
    uint32_t penInView(int32_t x, int32_t y);
    void viewWork(bool turnOrStepEnded);
    void advanceSkyDrift();

    // The rooms, each declared after the rooms it is given, so that it is built after them. Where
    // two rooms ask each other, the earlier one keeps the later one without using it while it is
    // built: time knows the jail only through SSentenceDue and the monsters' turns the fight only
    // through SMonsterFight; the monsters' turns also name the sounds and the player's steps, which
    // name them back (a fight's music after a turn, a walker's footfall); the player's steps keep
    // travel, which is built after them.
    // Where the player stands and looks, and the turn or step under way.
    SPlayerPlace m_place;
    SClockWeather m_clockWeather;
    // The sub-mode, the clocks, fast steps and the redraw requests.
    SPlayFrameState m_frame;
    SWorldEventQueue m_events;
    // The embedded dialogs (the lock pick works on the doors' lock target) and the answered boxes.
    SEmbeddedDialogs m_dialogs;
    SGridWorld m_gridWorld{*this, m_place, m_clockWeather};
    SCellViews m_cellViews{m_gridWorld, m_clockWeather, m_place, *this};
    // The controls, the view and what is drawn around and over it.
    SViewAndPanels m_view{*this, m_gridWorld, m_place, m_clockWeather, m_gridWorld};
    // The play screen as the game's lower layers see it.
    SPlayScreenAdapters m_adapters{*this};
    // The fight's animations, which the monsters' turns read and add to as well.
    SCombatQueue m_combatQueue;
    // The monsters' turns under way, the pass asked for, the creature whose voice plays and the
    // turns of fight music left.
    SMonsterTurns m_monsters{*this,  m_adapters.monsterRules, m_place,  m_gridWorld, m_cellViews,
                             m_view, m_combatQueue,           m_combat, m_sounds,    m_moves};
    // The townspeople in view, and the one within reach.
    SPersonsInView m_persons{*this, m_adapters.monsterRules, m_place, m_gridWorld, m_monsters};
    SStealing m_stealing{*this, m_place, m_gridWorld, m_persons};
    // The loops, the rain's loop, the voices of the surroundings and the music.
    SWorldSounds m_sounds{*this, m_place, m_gridWorld, m_clockWeather, m_monsters};
    // What the things in the cells hear of the player, and the screen their reaction asked for.
    SObjectEvents m_objectEvents{*this, m_place, m_gridWorld, m_cellViews, m_monsters};
    // Time passing, with the weather, the sky and the fog.
    SWorldTime m_time{*this, m_clockWeather, m_place, m_gridWorld, m_cellViews, m_view, m_persons, m_sounds, m_prison};
    // The player's steps and turns; a step across a section's edge enters the new map as travel
    // does, and travel steps the player back after a "No": the two name each other.
    SPlayerMoves m_moves{*this,     m_place,  m_gridWorld,    m_cellViews, m_view,  m_monsters,
                         m_persons, m_sounds, m_objectEvents, m_time,      m_travel};
    // The fight: its animations, the hands and what a landing blow or spell needs.
    SCombat m_combat{*this,     m_place,       m_gridWorld, m_clockWeather, m_cellViews, m_view,
                     m_dialogs, m_combatQueue, m_monsters,  m_objectEvents, m_sounds,    m_time};
    // The player's travels: the fade under way, the question asked, the positions reached.
    STravel m_travel{*this,     m_place,  m_gridWorld,    m_cellViews, m_view, m_events, m_monsters,
                     m_persons, m_sounds, m_objectEvents, m_moves,     m_time, m_combat};
    SPrison m_prison{*this, m_gridWorld, m_clockWeather, m_travel, m_time};
    SDoors m_doors{*this, m_place, m_gridWorld, m_dialogs, m_combat};
    STalkAndContainers m_talk{*this, m_place, m_clockWeather, m_gridWorld, m_cellViews, m_objectEvents};
    // What the frame does with the queued world events, which start or ask the rooms above.
    SPlayEvents m_playEvents{*this,   m_events, m_gridWorld, m_dialogs, m_monsters, m_persons, m_stealing,
                             m_moves, m_time,   m_travel,    m_prison,  m_doors,    m_talk};
    SPlayerActions m_actions{*this, m_place, m_gridWorld, m_clockWeather, m_view, m_dialogs, m_combat, m_events};
};
