#pragma once
// SStateGame: the play screen (screen 1), where the player walks the world. It keeps where the
// player stands and faces, the game clock, the grid of cells around the player with what the
// automap shows of it, the queues of world events and combat animations, the controls of the
// screen and the dialogs of play. Its frame (OnTick) paces the world by nine clocks; keys, taps and
// the answers of its dialogs arrive through OnKey, OnPen and OnCommand.
//
// The world's own work (movement, events, monsters, persons, weather, sound) is reached through the
// named operations in state_game_world.cpp; where that work is not built yet they do nothing, so
// that it can be filled in without any caller changing.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/monsters/monster_context.h"
#include "data/monsters/monster_screen.h"
#include "data/player/player_outputs.h"
#include "data/player/player_world.h"
#include "game/play_screen_controls.h"
#include "game/saved_screens.h"
#include "game/script/script_play_screen.h"
#include "game/script/script_text_output.h"
#include "screens/play/ambient_sounds.h"
#include "screens/play/clock_weather.h"
#include "screens/play/combat.h"
#include "screens/play/doors.h"
#include "screens/play/embedded_dialogs.h"
#include "screens/play/game_event.h"
#include "screens/play/grid_world.h"
#include "screens/play/monster_steps.h"
#include "screens/play/monster_turns.h"
#include "screens/play/persons_in_view.h"
#include "screens/play/play_clocks.h"
#include "screens/play/play_object_screen.h"
#include "screens/play/play_sub_mode.h"
#include "screens/play/player_actions.h"
#include "screens/play/player_place.h"
#include "screens/play/prison.h"
#include "screens/play/talk_and_containers.h"
#include "screens/play/travel_fade.h"
#include "screens/play/view_and_panels.h"
#include "screens/play/world_event_queue.h"
#include "screens/screen_entries.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/play_screen_view.h"
#include "ui/state.h"

class SItem;
class SItemList;
class SMap;
class SMapGrid;
class SMapObjectType;
class SModule;
class SScriptContext;
class SMonster;
class SString;
class SSpellType;
class SWorldGrid;
struct SSoundType;
struct SCellViewRecord;
struct SSideOverlayRecord;
struct SCreature;
struct SItemPileRecord;
struct SMapCell;
struct SMapCellShadow;
struct SPlacedObject;

class SStateGame : public SState,
                   public SScriptPlayScreen,
                   public SScriptTextOutput,
                   public SSavedPlayScreen,
                   public SMonsterScreen,
                   public SPlayerWorld,
                   public SPlayerScreen,
                   public SPlayScreenView,
                   public SViewWorld {
public:
    static constexpr int32_t kCellCentre = SPlayerPlace::kCellCentre;

    // The screen's own controls and the commands they send.
    using enum SViewAndPanels::Command;
    // The commands the embedded dialogs close with.
    enum DialogCommand : uint32_t {
        kRestOver = 5,
        kEnchantChooserClosed = 26,
        kMapClosed = 48,
        kTrapSprung = 103,
        kLockPickingClosed = 104,
        kCast = 218,
        kSpellBookClosed = 219,
        kDrink = 224,
        kPotionsClosed = 225,
        kShipArrived = 228,
        kMarkRecallClosed = 232,
        kEnchantingClosed = 279,
    };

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
    void FormatDayTime(SString& out) const override;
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
    bool IsBusy() const;

    static bool IsOnGrid(int x, int y) { return x >= 0 && y >= 0 && x < kGridSize && y < kGridSize; }
    // The grid cell, null outside the grid or while there is no grid.
    SMapCell* GetCell(int x, int y) const override;
    SMapCellShadow* GetShadowCell(int x, int y) const;
    // Whether the cell is the player's; with the player off the grid only a null cell is.
    bool IsPlayerCell(const SMapCell* cell) const { return cell == GetCell(m_place.X(), m_place.Y()); }
    // The cell beside the player's on the side (-1: the side faced), its place, the side of it that
    // looks back at the player and the map it shows; null off the grid.
    struct SFacingCell {
        int x = 0, y = 0;
        uint32_t oppositeSide = 0;
        SMap* map = nullptr;
    };
    SMapCell* GetFacingCell(int side, SFacingCell& facing) const;
    // The grid place of the map's cell (x, y): below ground the same place, on the surface where
    // the slot showing that part of the map puts it. False when no slot of the grid shows it.
    bool MapToGrid(const SMap& map, int x, int y, int& gridX, int& gridY) const;
    // The map whose cells the grid cell shows: on the surface the section of its zone, elsewhere the
    // current map. Null outside the grid or where no section is loaded.
    SMap* GetZoneMap(int x, int y) const;
    // The placed object of that id on the map the grid cell shows; null for id 0 or none.
    SPlacedObject* FindObjectAt(int x, int y, uint8_t id) const override;
    // Likewise the creature and the item container of that id; null where no map is.
    SCreature* FindCreatureAt(int x, int y, uint8_t id) const override;
    SItemList* FindItemListAt(int x, int y, uint8_t id) const;
    // Whether the player has seen the grid cell, as the map it shows keeps it; false outside.
    bool IsCellExplored(int x, int y) const override;
    // Marks the player's cell and the cone of cells in front of the player as seen.
    void MarkExplored();

    // The grid and its life (state_game_grid.cpp). The screen's own grid, or null while the screen
    // works on another one (a test's).
    SWorldGrid* OwnGrid() const;
    // Every cell and record of the own grid emptied.
    void ClearGrid();
    // The animated grounds (type code 3) of the game's map-object types, each with its frame.
    void CollectAnimatedGround();
    // Fills the grid from the current map: below ground the whole map, on the surface the nine
    // sections around the current one.
    void FillGrid();
    // The cell's view record; null off the grid or without the own grid.
    SCellViewRecord* GetRenderCell(int x, int y) const;
    // The type at the place on the grid where a cell refers to the object; null where none does.
    SMapObjectType* GetObjectTypeAt(const SMap& map, const SPlacedObject& object) const override;

    // Creatures and piles on the grid (state_game_grid_places.cpp). Positions are the map's own.
    void RemoveCreatureFromCell(SMap& map, SCreature& creature) override;
    // The cell at grid (x, y) when a creature may stand there: not blocked, a place free.
    SMapCell* GetCellForCreature(const SMap& map, int x, int y) const;
    // Into the cell, or when that is the player's or full into a free neighbour of the same map,
    // tried from a random one round the eight. True without placing for a map off the grid.
    bool PlaceCreatureNear(SMap& map, SCreature& creature, int x, int y);
    // False, the list sent nowhere, when the cell is off the grid or has a pile.
    bool PlaceItemPile(SMap& map, SItemList& list, int x, int y);
    // A new pile of the current map at grid (x, y); null in a cell no map shows or when the map
    // has no free container id.
    SItemList* NewItemPileAt(int x, int y);

    // Tests of grid cells (state_game_cell_tests.cpp); false off the grid.
    bool IsWallAt(int x, int y) const;     // the floor is a wall type
    bool IsSolidWall(int x, int y) const;  // a present wall in the centre
    bool IsOpenTextureDecor(int x, int y) const;
    // While a cell is being built: whether walls stand east and west of it.
    bool CheckWallsEastWest() const;
    // Whether the cell's ground is animated ground (type code 3) of the value asked; a value of 0
    // takes the first one found. `goOn` lets an entry that does not match pass to the next.
    bool IsGroundCode3(int x, int y, bool goOn, uint16_t& value) const;
    bool IsCellBlocked(const SMap& map, const SMapCell& cell) const;

    // The view records (state_game_cells.cpp, state_game_cell_sides.cpp).
    void BuildCellView(int x, int y);
    void BuildSecondLayerView(int x, int y);
    void BuildCellSide(int x, int y, int side);
    void BuildSecondLayerSide(int x, int y, int side);
    // The variant of a wall cell by which of its eight neighbours belong to the same wall.
    uint16_t WallVariant(int x, int y, bool secondLayer) const;
    // The floor record of the cell from its two floors and how its neighbours share them.
    void BuildGroundRecord(int x, int y);
    // Which of the eight neighbours show the cell's floor (upper) or floor overlay, corners only
    // beside both their edges.
    uint8_t GroundNeighbourMask(bool upper, int x, int y) const;
    // Numbers the creatures and piles on the grid in row order, for their display records.
    void RenumberGrid();
    // The numbers the next creature and the next pile get, the counter moving on past them.
    uint16_t NextCreatureNumber() { return m_gridWorld.NextCreatureNumber(); }
    uint16_t NextPileNumber() { return m_gridWorld.NextPileNumber(); }
    void RebuildAllCellViews();
    // One changed cell of a script: the whole cell, or the side of the neighbour it shows.
    void ApplyCellChange(const SCellEvent& change);
    // Around the player, further ahead than behind: the animated records built again, the light
    // spread from bright cells.
    void UpdateNearbyCells(bool rebuildAnimated, bool spreadLight);
    // Null outside the grid.
    const SAutomapCell* GetAutomapCell(int x, int y) const override;
    SAutomapCell* GetAutomapCell(int x, int y);
    // The clock and the weather (clock_weather.h); the screen passes time and shows what follows.
    SClockWeather& ClockWeather() { return m_clockWeather; }
    const SClockWeather& ClockWeather() const { return m_clockWeather; }
    uint32_t GetClock() const { return m_clockWeather.Minutes(); }
    // The clock set outright; play moves it on with PassTime.
    void SetClock(uint32_t minutes) { m_clockWeather.SetMinutes(minutes); }
    uint32_t GetDay() const { return m_clockWeather.Day(); }
    uint32_t GetHour() const { return m_clockWeather.Hour(); }
    uint32_t GetMinuteOfHour() const { return m_clockWeather.MinuteOfHour(); }
    bool IsDay() const { return m_clockWeather.IsDay(); }
    bool IsNight() const { return !IsDay(); }
    // The clock on a 12-hour face: "7:05 pm"; hours 0 and 12 show as 12.
    void FormatTime(SString& out) const override;
    // Passing time: one minute after a step, an attack or a cast, with all that depends on it;
    // a span at once (scripts); whole hours (resting, prison, the card game, the inn).
    void TickMinute();
    void PassTime(uint32_t days, uint32_t hours, uint32_t minutes);
    void PassHours(uint32_t hours);
    // The sky, the fog and the townsfolk as the hour has them (home for the night, back by day),
    // every cell's view built again and the persons in view found again.
    void ShowTimeOfDay();
    // The timed effects of the creatures within 7 cells but persons and those hidden with their
    // owner object.
    void PassCreatureTime(uint32_t minutes);
    // What the clock reaching a minute brings: the end of a prison sentence, and at full hours the
    // marks of a new day and the skies of morning and evening.
    void HourlyChecks();

    // The weather (state_game_weather.cpp): a new day's roll (a roll 0..99 of the generator), or
    // one minute's drift of the rain with its thunder.
    void UpdateWeather(bool newRoll);
    void RollWeather(int32_t roll);
    // Hands the rain to the renderer: its count only, or with reset every streak anew.
    void ApplyRain(bool reset);
    // A script's sky by name (null: the hour's sky) with its weather roll, held to 0..100.
    void SetSkyOverride(const char* sky, int32_t roll);
    int32_t GetRainIntensity() const { return m_clockWeather.RainIntensity(); }
    int32_t GetWeatherRoll() const { return int32_t(m_clockWeather.WeatherRoll()); }

    // The sounds of the world (state_game_ambient.cpp, state_game_music.cpp).
    // The looping sounds, the rain and the music chosen again for the player's surroundings.
    void RefreshArea();
    void UpdateRainSound();
    void StopRainSound();
    // The looping sound of a first- or second-layer object in grid cell (x, y), quieter with the
    // distance; one channel serves every object of the same sound and volume.
    void PlayLayerOneAmbient(const char* sound, int x, int y);
    void PlayLayerTwoAmbient(const char* sound, int x, int y);
    // The fight counter: 4 while a hostile creature stands next to the player, then one less a
    // monster turn.
    void UpdateFightState();
    // The play screen's piece: fight, dungeon, or the surface's by day or night.
    void UpdateMusic();
    void StopMusic();
    void PauseMusic();
    using SAmbientLoop = SAmbientSounds::SLoop;
    const std::vector<SAmbientLoop>& AmbientLoops() const { return m_ambientSounds.Loops(); }
    int RainChannel() const { return m_ambientSounds.RainChannel(); }
    bool HeavyRainPlays() const { return m_ambientSounds.HeavyRain(); }
    // The side of a cell the player faces: 0 north, 1 east, 2 south, 3 west.
    uint32_t FacingSide() const { return m_place.FacingSide(); }

    // The game's play screen; null while another kind of screen holds its place.
    static SStateGame* Of(const SGameData& game);

    // Services the rest of the game calls.
    // Stops the rain and the looping ambient sounds; with pauseMusic, the music too.
    void StopAmbientSounds(bool pauseMusic) override;
    // The world event queue (world_event_queue.h) and what the frame does with its events
    // (state_game_events.cpp, state_game_travel.cpp).
    void QueueTravelToCoords(const char* package, const char* map, int32_t x, int32_t y, uint32_t quarter,
                             uint32_t kind) override;
    // A message box; sound may be null, which opens it with a click.
    void QueueMessage(const char* text, uint32_t buttons, const char* sound) override;
    // A paragraph after the last queued event when that is a message; otherwise a new message.
    // firstLine marks a paragraph that opens a happening's lines.
    void AppendMessage(const char* text, bool firstLine) override;
    // Shows a message box at once (sub-mode 2), ahead of the queue; its answer comes back through
    // OnCommand.
    void ShowMessage(const char* text, uint32_t buttons);
    // Takes the first event (the last with takeLast) off the queue and handles it; answers the
    // screen to switch to.
    uint32_t HandleEvent(bool takeLast);
    // Moves the player to the named position object, through a fade for a non-zero kind
    // (state_game_travel.cpp).
    void TravelToPosition(const char* position, uint32_t kind) override;
    // Moves the player to a cell of a map of a world package; nothing changes when the package,
    // the map, the cell or the heading quarter does not exist.
    void TravelToCoords(const STravelTarget& target, uint32_t kind);
    // Movement (state_game_movement.cpp, state_game_walk.cpp, state_game_step_events.cpp,
    // state_game_footsteps.cpp). Sides are 0 north, 1 east, 2 south, 3 west.
    // Starts a step to the side: a walk, or a bump where the way is blocked; a step into what leads
    // somewhere uses it instead. Answers the screen the use switches to, else 0. A side outside
    // 0..3, a place off the grid or a sprung trap underfoot start nothing.
    uint32_t MoveTo(int side);
    // A step against the side of the last step.
    void StepBack();
    // Turns to the heading quarter: 0 north, 1 west, 2 south, 3 east; larger ones count round.
    void StartTurnToSide(uint32_t quarter);
    // Which things of a cell an object event reaches.
    enum EventReach : uint32_t {
        kWhereCentre = 1,
        kWhereSide = 2,  // the object mounted on the given side of a wall
        kWhereFirstCreature = 4,
        kWhereSecondCreature = 8,
        kWhereAll = 15,
    };
    // Tells the thing in grid cell (x, y) of the event (a script event bit); `side` is the side of
    // the cell the player faces, -1 for none. With `found` nothing is told: it says whether
    // anything would hear. Answers the screen the thing's reaction switches to, else 0.
    uint32_t SendObjectEvent(uint32_t event, uint32_t where, int x, int y, int side, bool* found = nullptr);
    // The cell the last step left hears the player step off, the player's cell the step on.
    void SendStepOffEvent();
    void SendStepOnEvent();
    // The first (volume 10) or second (volume 6) footstep in the player's cell.
    void PlayStepSound(bool second);
    // The ground underfoot sounds where a creature at grid (x, y) walks, fainter with distance.
    void PlayFloorSoundFrom(int x, int y);
    // The way the step under way goes, tick by tick.
    const SStepMotion& Step() const { return m_place.Step(); }

    // The embedded dialogs that world events open.
    void OpenMarkRecall(uint32_t markMode);
    void OpenRestDialog();
    void OpenShipTravel(const char* text, const char* destination);

    SPlaySubMode SubMode() const { return m_subMode; }
    const SPlayClocks& Clocks() const { return m_clocks; }
    SWorldEventQueue& Events() { return m_events; }
    const SWorldEventQueue& Events() const { return m_events; }

    // Sky, fog, the pictures the grid needs and the creatures' poses (state_game_sky.cpp,
    // type_pictures.cpp, state_game_creatures.cpp).
    // Sky, fog and view distance: on the surface by the thunder, a script's sky or the hour and the
    // weather; below ground by the map's fog and ceiling. With refresh the persons leave the grid
    // for the night (or go back to their places) and the grid is numbered again.
    void UpdateSkyAndFog(bool refresh);
    // Loads the pictures of the map-object and monster types the grid uses and frees the others.
    void RefreshTypePictures();
    // Before a map is entered: no type is marked as in use but the fire animations.
    void ClearTypeMarks();
    // The creatures within 7 cells: with countDown their poses run out (a wound-up blow strikes),
    // with advance those that walk show their next frame.
    void AnimateCreatures(bool countDown, bool advance);
    // The townspeople within 7 cells (state_game_persons.cpp): found again after every move and on
    // entering a map, and walked about on the persons' clock.
    void UpdatePersonsInView();
    // Takes the persons off the grid; with forget, out of both person lists too.
    void RemovePersons(bool forget);
    void RestorePersonPlaces();
    void TickPersons();
    // The person stops and faces the player for a while.
    void TurnPersonToPlayer(SCreature& creature);
    // The record of the person in view; null for a creature that is none.
    SPerson* FindPerson(const SCreature& creature) const { return m_persons.Find(creature); }
    // The record's creature, looked up on its map; null once it has left it or is no person.
    SCreature* CreatureOf(const SPerson& person) const { return SPersonsInView::CreatureOf(person); }
    const std::vector<std::unique_ptr<SPerson>>& Persons() const { return m_persons.All(); }
    // Stealing from a person (state_game_stealing.cpp). The persons on show within 2 cells of the
    // player on both axes.
    int CountPersonsNear() const;
    // In percent, for the person asked about: 100, or 60 below the person's steal difficulty, less 5
    // for each of the persons around.
    int StealChance(int peopleAround) const;
    // The steal question about the person, with the chance in words.
    void AskSteal(SMap& map, SCreature& creature);
    // The player tries: an item of the person's goods on success, a crime when caught.
    void Steal();
    // The player's own actions (player_actions.h) and what hands the player on to another screen
    // (talk_and_containers.h).
    SPlayerActions& Actions() { return m_actions; }
    STalkAndContainers& TalkAndContainers() { return m_talk; }
    // The door question's answers, the traps and the lock picked (doors.h).
    SDoors& Doors() { return m_doors; }
    const SDoors& Doors() const { return m_doors; }
    // The embedded dialog opened over the view in the sub-mode, for the rooms that open one.
    void OpenEmbedded(SDialog& dialog, SPlaySubMode mode);
    // The town's jail and the sentence served there (prison.h).
    SPrison& Prison() { return m_prison; }
    const SPrison& Prison() const { return m_prison; }
    // The cells of the line across the direction of the side through (x, y) whose ground is the
    // animated ground of that value.
    int CountGroundAcross(int x, int y, int side, uint16_t value) const;
    // The screen an object's or a creature's reaction asked for while an event was told (a talk or
    // a container opened asks for it); taking it leaves none asked for.
    uint32_t PendingScreen() const { return m_pendingScreen; }
    uint32_t TakePendingScreen() { return std::exchange(m_pendingScreen, 0); }
    void AskForScreen(uint32_t screen) { m_pendingScreen = screen; }
    // The monsters' turn from where the player stands, as after a potion or a step.
    void RunMonsterPass();
    // The pictures of a pile or a shelf's goods filled again from what it holds.
    void FillPileDisplay(const SItemList& pile);

    // Turns, steps and fight animations in fewer, larger steps, as the screen modes that show fewer
    // frames have them.
    void SetFastSteps(bool fast) { m_fast = fast ? 1 : 0; }
    bool FastSteps() const { return m_fast != 0; }

    // The view asks the frame to draw it again (RedrawView): a request clears with the nearby-cell
    // scan. A redraw when still waits for the player to stand still and clears with the look target.
    bool RedrawRequested() const { return m_redrawRequest != 0; }
    void RedrawWhenStill() { m_redrawPending = 1; }

    // The positions the player was sent to, in order; the log starts again with a new game, or
    // where the caller forgets it.
    const std::vector<std::string>& PositionTravels() const { return m_positionTravels; }
    void ForgetPositionTravels() { m_positionTravels.clear(); }
    bool IsTurning() const { return m_place.IsTurning(); }
    SPlayerPlace& Place() { return m_place; }
    const SPlayerPlace& Place() const { return m_place; }
    // The play screen as the map objects see it: their animation ticks, the city door's mark.
    SPlayObjectScreen& ObjectScreen() { return m_objectScreen; }
    // Whether the conversation or building about to open was reached through a city door that let
    // the player in; asking forgets it, so the screen entered first takes it.
    bool TakeCityDoorEntry() { return m_objectScreen.TakeCityDoorEntry(); }
    // While the fight music runs, there might be immediate threat.
    bool MayBeUnderThreat() const { return m_monsters.FightTurns() != 0; }

    // What scripts ask of the play screen. The cells a script changed are built again at once;
    // monsters and the player's requests need services the screen does not offer yet.
    SModule* CurrentWorld() const override { return m_gridWorld.Package(); }
    SMap* CurrentMap() const override { return m_gridWorld.CurrentMap(); }
    void SetCurrentWorld(SModule* package) { m_gridWorld.SetPackage(package); }
    // The package, the maps and the grid the screen works on (grid_world.h).
    SGridWorld& GridWorld() { return m_gridWorld; }
    const SGridWorld& GridWorld() const { return m_gridWorld; }
    // The grid the screen works on: its own, or another (a test's), or none.
    void UseGrid(SMapGrid* grid) { m_gridWorld.UseGrid(grid); }
    // The player's place inside the grid cell (16.16), set outright; steps and turns move it.
    void SetCellFraction(int32_t x, int32_t y) { m_place.SetFraction(x, y); }
    // The cell the last step left, which a step back returns to; -1 for none.
    int32_t PreviousX() const { return m_place.PreviousX(); }
    int32_t PreviousY() const { return m_place.PreviousY(); }
    void SetPreviousCell(int32_t x, int32_t y) { m_place.SetPrevious(x, y); }
    // SPlayScreenView
    uint8_t PlayerMapX() const override { return m_place.MapX(); }
    uint8_t PlayerMapY() const override { return m_place.MapY(); }
    int32_t PlayerFractionX() const override { return m_place.FractionX(); }
    int32_t PlayerFractionY() const override { return m_place.FractionY(); }
    bool ShowsSectionBorder() const override { return m_gridWorld.ShowsSectionBorder(); }
    SPlacedObject* LockTarget() const override { return m_doors.LockTarget(); }
    void ShowHpPercent(uint32_t percent) override { m_view.HpBar().SetPercent(percent); }
    uint32_t GameMinutes() const override { return m_clockWeather.Minutes(); }
    void PassTime(uint32_t minutes) override { PassTime(0, 0, minutes); }
    // The cell's centre before its sides, the grid's cells before their second layer.
    bool LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const override;
    void QueueMessage(const char* text, uint32_t buttons) override { QueueMessage(text, buttons, nullptr); }
    void ApplyCellChanges(std::vector<SCellEvent>& changes) override;
    void QueueChoiceMenu(std::unique_ptr<SScriptChoices> rows) override;
    void QueueScene(const char* name) override;
    void QueueTalkNpc(const char* name) override;
    bool SetMonstersHostile(int32_t distance, bool hostile) override;
    int32_t WeatherCloud() const override;
    int32_t WeatherRain() const override;
    void SetWeatherCloud(const char* sky, int32_t cloud) override;
    void SetWeatherRain(int32_t rain) override;
    void RefreshFog() override;
    SMapGrid* Grid() override { return m_gridWorld.Grid(); }
    SMonsterScreen* MonsterScreen() override { return this; }
    SPlayerWorld* PlayerWorld() override { return this; }
    // The player's script commands that move the player (state_game_player_world.cpp).
    void QueueWorldEvent(const SWorldEvent& event) override;
    void QueueMoveQuestion(const char* objectId, const char* question, int32_t moveKind) override;
    int32_t ParseMoveKind(const char* text) const override;
    int32_t PlayerGridX() const override { return m_place.X(); }
    int32_t PlayerGridY() const override { return m_place.Y(); }
    uint8_t CurrentMapFlags() const override;
    bool IsInJail() const override { return m_prison.IsInPrison(); }
    void ClearJail() override { m_prison.ClearPrison(); }
    // What the monster rules ask of the play screen (state_game_monsters.cpp); the parts of their
    // turns that are not built yet answer nothing.
    int PlayerX() const override { return m_place.X(); }
    int PlayerY() const override { return m_place.Y(); }
    int PlayerHeading() const override { return int(m_place.Heading()); }
    int SoundVolumeAt(int x, int y) const override;
    void PlaySound(const char* name, int volume) override;
    void ShowMessageBox(const char* text) override { QueueMessage(text, 0, nullptr); }
    void RedrawView() override { m_redrawRequest = 1; }
    bool WarnsOfPeacefulTargets() const override;
    bool ChoseAreaAttack(const SCreature& creature) const override;
    int RemoveActiveMonster(const SCreature& creature) override;
    const char* PendingAttackSound(int side) const override;
    void TellMonsterBlow(const SCreature& attacker, int32_t damage) override {
        m_combat.TellMonsterBlow(attacker, damage);
    }
    bool OnSurface() const override;
    int RainIntensity() const override { return m_clockWeather.RainIntensity(); }
    void LaunchMissile(SMap& map, SCreature& creature, const SFpsItem& missile, uint16_t paletteSlot) override;
    void CastMonsterSpell(SMap& map, SCreature& creature, const SSpellType& spell, int chance) override;
    void QueueStealQuestion(SMap& map, SCreature& creature) override;
    void TalkToCreature(SMap& map, SCreature& creature) override { m_talk.TalkToCreature(map, creature); }
    void ShowCreatureInfo(SMap& map, SCreature& creature, uint8_t knowledge) override;
    // The option that guards against harming peaceful creatures with spells: on until turned off.
    void SetWarnOfPeaceful(bool warns) { m_warnOfPeaceful = warns; }
    // The monster rules' view of the game for a creature of the map; none while the game lacks a part.
    std::optional<SMonsterContext> monsterContext(SMap& map);

    // Monster turns (state_game_monster_turns.cpp, state_game_creature_moves.cpp). After the
    // player's actions the creatures within 7 cells act: each decides what it does, picks a cell
    // and then walks or attacks frame by frame; the player acts again once none is left. With a
    // step, below ground, the walkers move along with the player's step to (x, y).
    void StartMonsterTurn(bool withStep, int x, int y);
    void MonsterTurnTick();
    void DecideAction(SActingMonster& record, int px, int py);
    void ChooseStep(SActingMonster& record, int px, int py);
    void StartWalk(SActingMonster& record);
    // True when the walk is over.
    bool StepMonster(SActingMonster& record);
    // Inside the grid, a creature bound to an object stays in its section, and the cell is one the
    // creature may enter with a place free.
    bool CanStepTo(const SActingMonster& record, int fromX, int fromY, int toX, int toY) const;
    // From grid (x, y) one cell on, into another section's map when the cell lies there. False,
    // the creature staying where it was, when that map has no free creature id.
    bool MoveCreature(SActingMonster& record, int x, int y, int dx, int dy);
    // Which place of the cell the creature takes and whether it shares it; full when two others
    // hold or will hold it.
    struct SOccupancy {
        uint8_t slot = 0;
        bool shared = false;
    };
    bool CellOccupancy(int x, int y, SOccupancy& occupancy, const SCreature* creature) const;
    // Whether a walker may step into the cell, coming across the side.
    bool CanCreatureEnter(const SCreature& creature, int side, int x, int y) const;
    // Where inside the cell a creature stands, as the player sees it.
    monster_steps::SSubCell GetSlotOffset(int x, int y, bool large, bool shared, bool second) const;
    void ClearActingMonsters() { m_monsters.Clear(true); }
    // A creature but a person within 6 cells winds up or strikes.
    bool IsAnyMonsterBusyNear() const;
    // A hostile creature on show within 7 cells.
    bool AnyHostileNear() const;
    // Every creature within 7 cells takes its place in its cell and the sprite of its pose.
    void ScanRadius7();
    const SMonsterTurns::Records& ActingMonsters() const { return m_monsters.Acting(); }
    SMonsterTurns& MonsterTurns() { return m_monsters; }
    const SMonsterTurns& MonsterTurns() const { return m_monsters; }

    // The fight (combat.h): its queue, the hands, and the blows, missiles and spells that land.
    SCombat& Combat() { return m_combat; }
    // The player's screen as the player's rules see it.
    void QueuePoisonHurt(int32_t amount) override { m_combat.QueuePoisonHurt(amount); }
    void QueueHitFromSide(int32_t side, int32_t damage) override { m_combat.QueueHitFromSide(side, damage); }
    void QueueDamage(int32_t damage) override { m_combat.QueueHitFromSide(-1, damage); }
    void SetHpBar(int32_t percent) override { m_view.SetHpPercent(percent); }
    void SetManaBar(int32_t percent) override { m_view.SetManaPercent(percent); }
    void UpdateHands() override { m_combat.ChooseHandSprites(); }
    void CalmMonsters(int32_t cells) override { SetMonstersHostile(cells, false); }
    void QueueSimpleEvent(SPlayerEvent event, int32_t value) override {
        m_events.QueueSimpleEvent(uint32_t(event), uint8_t(value));
    }
    void QueueSpellMissile(const SSpellType& spell, int32_t value) override {
        m_combat.QueueSpellMissile(spell, value);
    }

    // A script's line joins the message being put together; the highlight colour opens a happening.
    void ShowText(const char* text, uint32_t colour) override { AppendMessage(text, colour == kHighlightColour); }

    // The controls, the view and what is drawn around and over it (view_and_panels.h).
    SViewAndPanels& View() { return m_view; }
    const SViewAndPanels& View() const { return m_view; }

    // The dialogs of play over the view, and the boxes a world event opens for one answer.
    SEmbeddedDialogs& Dialogs() { return m_dialogs; }

protected:
    // The world's work the frame and the input call, in state_game_world.cpp.
    void AllocGrid();
    void TravelToStartPosition();
    // The grid's part of a travel to a named position: the position object found in the current
    // world, its map entered, the player on its cell and facing as the cell says. False, changing
    // nothing, for an unknown name.
    bool PlaceAtPosition(const char* position, bool& mapChanged);
    // Where the player's cell is a travel's arrival (stairs, a ladder), the heading it gives.
    void FaceByCell();
    // The object in the centre of the player's cell hears that the player arrived.
    void SendArrivedEvent();
    // Sets the grid up around the player on the current map: sections, pictures, sky and fog, the
    // numbers of creatures and piles and every cell's view records.
    void EnterMap();
    void ApplyPendingCellChanges();
    // Now and then, while a creature or an object near the player gives off voices, one of them.
    void PlayAmbientVoice();
    // The thunder's flash ends a wall-clock second after it began, with the far thunder's sound.
    void PlayPendingThunder();
    void PlaySecondFootstep();
    void AdvanceWalk();
    void RunMonsterRound();
    void AnimateGround();
    // The doors within 6 cells move on.
    void TickDoors();
    void ScanNearbyCells();
    // A travel fade's frame: before the view is drawn its fog steps on, or, once its last picture
    // has been shown, the travel arrives; after it the picture is covered and the frame counted.
    void StepTravelFade();
    void AdvanceTravelFade();
    void TurnBumpAround();
    // Below ground the monsters see the player step towards grid (x, y); a step stopped holds
    // the player back.
    void ReactToPlayerStep(int x, int y);
    // A person in the cell the player walks into makes room.
    void MovePersonAside(SMap& map, SCreature& person);
    // The cell a step leaves, built again as seen from beside it.
    void RebuildLeftCellView();
    // The hand whose sprite lies at the screen point: 0 the left (off) hand, 1 the right (weapon)
    // hand, -1 where no hand sprite is.
    int HandAt(int32_t x, int32_t y) const;
    void ResumeScript(uint32_t answer);
    void AnswerTravelQuestion(uint32_t answer);
    // The chosen row's key, empty when the menu was cancelled, reaches the waiting script.
    void AnswerChoice(const std::string& key);
    void AnswerStealQuestion(uint32_t answer);

private:
    // The input and the frame, in state_game_input.cpp and state_game_frame.cpp.
    uint32_t handleMovementKey(uint32_t key);
    // The main menu over the play screen, which stays beneath it.
    uint32_t openMainMenu();
    uint32_t handleAnswer(uint32_t answer);
    uint32_t handleDialogClosed(uint32_t id);
    void closeChild();
    uint32_t penInView(int32_t x, int32_t y);
    void advanceTurn();
    void viewWork(bool turnOrStepEnded);
    void advanceSkyDrift();
    void advanceRain(uint32_t now);
    // The world events (state_game_events.cpp and state_game_travel.cpp).
    uint32_t handle(SGameEvent& event);
    void showMessage(SGameEvent& event);
    void showChoiceMenu(SGameEvent& event);
    // A message with the buttons, shown at once in the sub-mode.
    void ask(const char* text, uint32_t buttons, SPlaySubMode mode);
    void startTurn(int32_t targetHeading, int32_t sign);
    uint32_t talkTo(const std::string& name);
    uint32_t StartScene(const SGameEvent& event);
    void showCreatureInfo(const SCreatureRef& target, uint32_t knowledge);
    void openTownPortal();
    // The play screen's own message for a refusal, with Ok.
    void refuse(const char* text) { QueueMessage(text, 0, nullptr); }
    void placePlayer(int32_t x, int32_t y);
    // The player on the grid cell, in the middle of it, with no step behind; on the surface the
    // world package records the world position.
    void standAt(const SMap& map, int32_t gridX, int32_t gridY);
    // A travel of kind 0 arrives at once.
    void startTravelFade(const STravelTarget& target, uint32_t kind);
    void arrive(const STravelTarget& target);
    // What follows every arrival: the automap, the persons, the sound, the monsters and the view.
    void settleAfterTravel(bool mapChanged);
    void freeParalysedPlayer();
    // Movement's parts.
    bool isHeldByTrap() const;
    bool isStepBlocked(int side, int tx, int ty, bool& use);
    bool crowdBlocks(SMap& map, int x, int y);
    bool isOpenPassage(int x, int y) const;
    bool walksOntoFlowingGround(int side, int tx, int ty) const;
    void crossCell(int32_t dx, int32_t dy);
    void shiftSection(int32_t dx, int32_t dy);
    void endStep();
    uint32_t tellCreature(uint32_t event, SMap& map, SCreature& creature, SPlacedObject* owner);
    uint32_t tellObject(uint32_t event, SMap& map, SMapCell& cell, SMapObjectType& type, SPlacedObject* object,
                        const SGridPlace& place);
    void finishObjectEvent(SScriptContext& context);
    const SMapObjectType* groundTypeAt(int x, int y) const;
    // The colour the renderer draws the rain in, by day or by night.
    uint16_t rainColour() const;
    // The creatures of a grid cell (view_and_panels.h) and the creatures' animation.
    SCreature* creatureInSlot(int x, int y, int slot) const { return CreatureInSlot(x, y, slot); }
    bool creatureShows(int x, int y, const SCreature& creature) const { return CreatureShows(x, y, creature); }
    void animateCreature(SMap& map, SCreature& creature, SItemPileRecord& sprite, bool countDown, bool advance);
    // The townspeople's moves (state_game_persons.cpp).
    void choosePersonMove(SPerson& person, SCreature& creature);
    void startPersonWalk(SPerson& person, SCreature& creature);
    void stepPerson(SPerson& person, SCreature& creature);
    // Faces the side, by way of the side between when the turn is a half turn.
    void turnPersonTo(SPerson& person, const SCreature& creature, int side);
    // Whether a person may walk from its cell into the neighbour on the side.
    bool personMayEnter(const SPerson& person, int x, int y) const;
    SItemPileRecord* spriteOf(const SCreature& creature) const;
    void endMonsterTurn();
    void attackNow(SActingMonster& record);
    void pickDrawnMonster();
    // The grid cell of the map's creature; false when its section is not on the grid.
    bool locateCreature(const SMap& map, const SCreature& creature, int& x, int& y) const;
    // The side a creature at grid (x, y) attacks along: towards the player, along the row first.
    int attackSide(const SCreature& creature, int x, int y) const;

    SGridWorld m_gridWorld;
    std::vector<std::string> m_positionTravels;
    SPrison m_prison{*this, m_gridWorld, m_clockWeather};
    SPlayObjectScreen m_objectScreen{*this};
    uint32_t m_forceCreatureFrame = 0;
    // What the open travel question asks about, kept for its answer.
    struct STravelQuestion {
        std::string position;
        uint32_t kind = 0;
        bool stepBack = false;
    };
    STravelQuestion m_travelQuestion;
    // The chosen monster while it still stands on the grid, has a voice and its map is still the
    // one at its place, with where it stands; else null.
    const SMonster* chosenMonsterVoice(int& x, int& y) const;
    // The controls, the view and what is drawn around and over it.
    SViewAndPanels m_view{*this, *this, m_place, m_clockWeather, m_gridWorld};
    SPlaySubMode m_subMode = SPlaySubMode::kUnset;
    SPlayClocks m_clocks;
    SWorldEventQueue m_events;
    // The travel whose fade is under way, and where it goes.
    STravelFade m_fade;
    STravelTarget m_fadeTarget;
    // The fight: its animations, the hands and what a landing blow or spell needs.
    SCombat m_combat{*this, m_place, m_gridWorld, m_clockWeather, m_view, m_monsters, m_dialogs};
    // The embedded dialogs (the lock pick works on the doors' lock target) and the answered boxes.
    SEmbeddedDialogs m_dialogs;
    // Where the player stands and looks, and the turn or step under way.
    SPlayerPlace m_place;
    // The monsters' turns under way, the pass asked for, the creature whose voice plays and the
    // turns of fight music left.
    SMonsterTurns m_monsters;
    // The screen an object's or a creature's reaction asked for while an event was told.
    uint32_t m_pendingScreen = 0;
    uint32_t m_fast = 0;
    uint32_t m_redrawRequest = 0;
    uint32_t m_redrawPending = 0;
    SDoors m_doors{*this, m_place, m_dialogs, m_combat};
    SPlayerActions m_actions{*this, m_place, m_gridWorld, m_clockWeather, m_view, m_dialogs, m_combat, m_events};
    STalkAndContainers m_talk{*this, m_place, m_clockWeather};
    bool m_warnOfPeaceful = true;
    // The townspeople in view, and the one within reach.
    SPersonsInView m_persons;
    // The loops, the rain's loop and the voices of the surroundings.
    SAmbientSounds m_ambientSounds;
    void playAmbient(const char* name, int x, int y, int quieter);
    void scanAmbientCell(int x, int y);
    void thunder(uint32_t now);
    SClockWeather m_clockWeather;
    // The map a grid cell shows and the cell's place on it; false where no map is.
    bool gridToLocal(int x, int y, SMap*& map, int& localX, int& localY) const;
    void setExplored(int x, int y);
    static void clearSideColumn(SSideOverlayRecord& record, int side);
    bool isCentrePresent(int x, int y, const SMapCell& cell) const;
    void nearbyWindow(int& left, int& top, int& right, int& bottom) const;
    void rebuildAnimatedCell(int x, int y);
    void spreadLightIn(int left, int top, int right, int bottom);
    bool lightPasses(int x, int y, int dx, int dy) const;
    void buildSideFrom(int x, int y, int side, bool secondLayer);
    void fillSurface();
};
