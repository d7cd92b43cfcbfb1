/*
 * Drives the play screen's event queue frame by frame through the test driver and checks what each
 * queued event leaves behind: the play sub-mode, the dialog or screen it opened, the events still
 * waiting and the sounds played. Events go in through the play screen's Events, PlayEvents and
 * ScriptScreen helpers, frames are run, and answers arrive as key presses or taps through the
 * driver. Most cases restart the driver with tone sounds loaded and the sound log cleared, so only
 * the sounds of the event under test are compared. The later cases cover travel fades, turns,
 * places that do not exist, talk and scenes, world resets, the town portal, and script questions
 * and choice menus whose answer runs their script again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/feldmar2.h"
#include "data/dialogue/dialog_topic_set.h"
#include "data/items/item.h"
#include "data/items/item_classes.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/package/module.h"
#include "data/persons/npc_type.h"
#include "data/player/active_effect.h"
#include "data/player/character_choice.h"
#include "data/player/equipment_slot.h"
#include "data/scenes/scene.h"
#include "data/scripts/named_script.h"
#include "data/world/global_table.h"
#include "engine/audio/sound_names.h"
#include "engine/files/file_layer.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/screen_id.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"
#include "support/item_records.h"
#include "support/play_driver.h"
#include "support/sound_fixtures.h"
#include "support/sound_log.h"
#include "support/text_ctrl_lines.h"
#include "support/world_package.h"
#include "tools/sampledata/game_script_commands.h"
#include "tools/sampledata/script_assembler.h"
#include "ui/dialogs/dialog_list.h"
#include "ui/dialogs/dialog_message.h"
#include "ui/widgets/dialog_list_ctrl.h"

namespace play_events_test {

namespace {

class PlayEventsTest : public PlayDriverTest {
protected:
    // Starts the driver and gives each listed sound name a tone, so a sound an event asks for
    // shows up in the log. It then clears the log, so the start's own sounds never reach a
    // comparison. The table-driven cases call this once per row, which restarts the game so that
    // no row sees what an earlier row left behind.
    PlayDriver& StartWithSounds() {
        PlayDriver& driver = Start();
        AddToneSounds(driver.Game().Tables().soundTable,
                      {kClickSound, "bsnd_door", kTeleportSound, kFallMaleSound, kFallFemaleSound, kLadderDownSound,
                       kLadderUpSound, kStairDownSound, kStairDownBareSound, kStairUpSound, kStairUpBareSound,
                       kShipTravelSound});
        driver.Rig().Sounds().Clear();
        return driver;
    }
    // Both helpers read through m_driver, so they follow the driver that was started last.
    SStateGame& play() { return m_driver->Play(); }
    // Each line is a sound name followed by a number, in the form SoundLog::Line builds, for
    // example "bsnd_door 10".
    std::vector<std::string> sounds() { return m_driver->Rig().Sounds().Lines(); }
    // The player's grid cell and heading.
    std::tuple<int32_t, int32_t, uint32_t> stance() {
        return {play().Place().X(), play().Place().Y(), play().Place().Heading()};
    }
};

// What the queue leaves after some frames: the sub-mode, the dialog open, the events still queued
// and the sounds played.
TEST_F(PlayEventsTest, eachEventIsTakenInTurnAndLeavesItsDialogOrRequest) {
    // frames is how many frames run after queueing (0 checks the queue exactly as queueing left
    // it); dialog is the driver's name for the open dialog, "" for none; queued lists the event
    // types still waiting, in order.
    struct Row {
        const char* name;
        std::function<void(SStateGame&)> queue;
        int frames;
        SPlaySubMode mode;
        const char* dialog;
        std::vector<uint32_t> queued;
        std::vector<std::string> sounds;
    };
    // This creature is built here and never placed on the map, so an information request about it
    // finds nobody to show.
    SCreature rat;
    rat.id = 7;
    const Row rows[] = {
        {"two messages: the first shows, the second waits",
         [](SStateGame& p) {
             // The first frame shows the first message with a click; the second message is not
             // taken in the same frame and stays queued.
             p.PlayEvents().QueueMessage("first", 1, nullptr);
             p.PlayEvents().QueueMessage("second", 1, nullptr);
         },
         1,
         SPlaySubMode::kMessage,
         "message",
         {SGameEvent::kMessage},
         {SoundLog::Line(kClickSound, 10)}},
        {"a message opens with its own sound",
         [](SStateGame& p) { p.PlayEvents().QueueMessage("Creak.", 1, "bsnd_door"); },
         1,
         SPlaySubMode::kMessage,
         "message",
         {},
         {"bsnd_door 10"}},
        {"appended lines join the queued message",
         [](SStateGame& p) {
             // The appended line merges into the message already queued, so a single kMessage
             // event waits instead of two.
             p.PlayEvents().QueueMessage("You hit the rat.", 1, nullptr);
             p.PlayEvents().AppendMessage("The rat dies.", false);
         },
         0,
         SPlaySubMode::kFree,
         "",
         {SGameEvent::kMessage},
         {}},
        {"a line appended after another event opens a message of its own",
         [](SStateGame& p) {
             // The append follows a turn rather than a message, so it cannot merge and queues a
             // message after the turn.
             p.Events().QueueTurn(1);
             p.PlayEvents().AppendMessage("You turn.", true);
         },
         0,
         SPlaySubMode::kFree,
         "",
         {SGameEvent::kTurn, SGameEvent::kMessage},
         {}},
        {"a second creature-information request is dropped",
         [&rat](SStateGame& p) {
             // The second request for the same creature is dropped while the first still waits,
             // even with a message queued between them, so only one kCreatureInfo remains.
             p.Events().QueueCreatureInfo(*p.GridWorld().CurrentMap(), rat, 60);
             p.PlayEvents().QueueMessage("between", 1, nullptr);
             p.Events().QueueCreatureInfo(*p.GridWorld().CurrentMap(), rat, 90);
         },
         0,
         SPlaySubMode::kFree,
         "",
         {SGameEvent::kCreatureInfo, SGameEvent::kMessage},
         {}},
        {"information on a creature that is gone shows nothing",
         [&rat](SStateGame& p) { p.Events().QueueCreatureInfo(*p.GridWorld().CurrentMap(), rat, 60); },
         1,
         SPlaySubMode::kFree,
         "",
         {},
         {}},
        {"a travel question opens at once",
         [](SStateGame& p) {
             // The question is queued first, so the first frame opens it; the older message waits
             // behind it.
             p.Events().QueueQuestion("base_start", "Climb down?", 4, true);
             p.PlayEvents().QueueMessage("older", 1, nullptr);
         },
         1,
         SPlaySubMode::kTravelQuestion,
         "message",
         {SGameEvent::kMessage},
         {SoundLog::Line(kClickSound, 10)}},
        {"a rest question",
         [](SStateGame& p) { p.Events().AskRest(); },
         1,
         SPlaySubMode::kRestQuestion,
         "message",
         {},
         {SoundLog::Line(kClickSound, 10)}},
        {"a door question",
         [](SStateGame& p) { p.Events().QueueDoorChoice("Locked.", SDoorChoice{}, false, true, true); },
         1,
         SPlaySubMode::kDoorQuestion,
         "message",
         {},
         {SoundLog::Line(kClickSound, 10)}},
        {"mark opens the mark dialog",
         [](SStateGame& p) { p.Events().QueueSimpleEvent(SGameEvent::kMark, 0); },
         1,
         SPlaySubMode::kMarkRecall,
         "mark recall",
         {},
         {}},
        {"recall without a marked position is refused",
         [](SStateGame& p) { p.Events().QueueSimpleEvent(SGameEvent::kRecall, 0); },
         1,
         SPlaySubMode::kFree,
         "",
         {SGameEvent::kMessage},
         {}},
        {"enchanting opens its dialog",
         [](SStateGame& p) { p.Events().QueueSimpleEvent(SGameEvent::kEnchant, 2); },
         1,
         SPlaySubMode::kEnchanting,
         "other",
         {},
         {}},
        {"no recharging while a fight may be on",
         [](SStateGame& p) {
             // With fight turns set to a non-zero value, the recharge is refused and leaves a
             // message in its place.
             p.MonsterTurns().SetFightTurns(5);
             p.Events().QueueSimpleEvent(SGameEvent::kRecharge, 0);
         },
         1,
         SPlaySubMode::kFree,
         "",
         {SGameEvent::kMessage},
         {}},
        {"ship travel opens the voyage",
         [](SStateGame& p) { p.Events().QueueShipTravel("base_port", "Off we go."); },
         1,
         SPlaySubMode::kShipTravel,
         "ship travel",
         {},
         {SoundLog::LoopedLine(kShipTravelSound, 10)}},
        {"a simple request of a type that takes more is dropped",
         [](SStateGame& p) {
             // No frame runs, so neither simple request is queued at all: an unknown type and
             // kMessage both need more than a simple request carries.
             p.Events().QueueSimpleEvent(13, 0);
             p.Events().QueueSimpleEvent(SGameEvent::kMessage, 0);
         },
         0,
         SPlaySubMode::kFree,
         "",
         {},
         {}},
    };
    for (const Row& row : rows) {
        PlayDriver& driver = StartWithSounds();
        row.queue(play());
        // A frame count of 0 checks the queue exactly as the queueing left it.
        driver.Frames(row.frames);
        EXPECT_EQ(play().SubMode(), row.mode) << row.name;
        EXPECT_EQ(driver.OpenDialogKind(), row.dialog) << row.name;
        EXPECT_EQ(driver.QueuedEventTypes(), row.queued) << row.name;
        EXPECT_EQ(sounds(), row.sounds) << row.name;
    }
}

TEST_F(PlayEventsTest, messagesShowOneAfterTheOtherEachInABoxOfItsOwn) {
    PlayDriver& driver = StartWithSounds();
    // The first message and its append fill one box. The scene queued between them keeps "second"
    // out of that box, so "second" becomes a message of its own.
    play().PlayEvents().QueueMessage("first", 0, nullptr);
    play().PlayEvents().AppendMessage("more of the first", false);
    play().ScriptScreen().QueueScene("base_none");
    play().PlayEvents().AppendMessage("second", true);
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "first more of the first");
    // The box is the play screen's child dialog; it is kept so the test can check that the same
    // object is still open later.
    const auto* box = dynamic_cast<const SDialogMessage*>(play().Child());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_buttonSet, SDialogMessage::kOk) << "no buttons show Ok";
    // Frames without an answer neither close the box nor move the queue on.
    driver.Frames(3);
    EXPECT_EQ(play().Child(), box) << "the box waits for its answer";
    // The answer's own frame takes the scene, which does not exist; the next the second message.
    driver.Press(kActionUse);
    // After the answer only the second message waits. The scene was taken and dropped on the
    // answer's own frame.
    EXPECT_EQ(play().Child(), nullptr);
    EXPECT_EQ(driver.QueuedEventTypes(), std::vector<uint32_t>{SGameEvent::kMessage});
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "second");
}

// A box that tells one happening starts with its text; one that gathers several (a script's "You have
// a new quest", "The quest has been solved", "You have received 500 xp") marks each with a bullet.
TEST_F(PlayEventsTest, aMessageBoxOfOneHappeningHasNoBulletAndOneOfSeveralMarksEach) {
    // The flag passed to AppendMessage and the scenes between the messages decide how the lines
    // group into boxes; the table below gives each box's first words and how many bullets it has.
    PlayDriver& driver = StartWithSounds();
    play().PlayEvents().QueueMessage("You hit the rat.", 0, nullptr);
    play().PlayEvents().AppendMessage("The rat dies.", false);
    play().ScriptScreen().QueueScene("base_none");
    play().PlayEvents().AppendMessage("You have disarmed the door.", false);
    play().ScriptScreen().QueueScene("base_none");
    play().PlayEvents().AppendMessage("You have a new quest: Cellar Escape.", true);
    play().ScriptScreen().QueueScene("base_none");
    play().PlayEvents().AppendMessage("You have a new quest: Cellar Escape.", true);
    play().PlayEvents().AppendMessage("The Cellar Escape quest has been solved.", true);
    play().PlayEvents().AppendMessage("You have received 500 xp.", true);
    struct Box {
        const char* starts;
        int bullets;
    };
    // Boxes in the order they open. The last box gathers three appended lines, so each of them
    // carries a bullet.
    const Box boxes[] = {
        {"You hit the rat.", 0}, {"You have disarmed", 0}, {"You have a new quest", 0}, {"You have a new quest", 3}};
    const SDialogMessage* previous = nullptr;
    for (const Box& expected : boxes) {
        // The frame an answer closes a box in takes the scene between, which does not exist.
        for (int frame = 0; frame < 4 && (play().Child() == nullptr || play().Child() == previous); ++frame)
            driver.Frame();
        const auto* message = dynamic_cast<const SDialogMessage*>(play().Child());
        ASSERT_NE(message, nullptr) << expected.starts;
        // rfind with a start position of 0 returns 0 only when the text begins with the expected
        // words.
        ASSERT_EQ(driver.OpenMessageText().rfind(expected.starts, 0), 0u) << driver.OpenMessageText();
        const SDialogTextCtrl& text = *message->m_textCtrl;
        int marked = 0;
        // Counts bullets over both the shown lines and the pending ones, because a long box may
        // not show all of its lines yet.
        for (const STextLineArray* lines : {&text.m_shown, &text.m_pending})
            for (int i = 0; i < lines->Count(); ++i) marked += (*lines)[i].bullet != 0 ? 1 : 0;
        EXPECT_EQ(marked, expected.bullets) << driver.OpenMessageText();
        // The first line carries a bullet only in a box that gathers several happenings.
        EXPECT_EQ(text.m_shown[0].bullet != 0, expected.bullets > 0) << "the first line";
        previous = message;
        // One frame runs before the answer so the press reaches the open box.
        driver.Frame();
        driver.Press(kActionUse);
    }
}

TEST_F(PlayEventsTest, aTravelQuestionAnsweredYesTravelsBeforeTheEventsQueuedMeanwhile) {
    PlayDriver& driver = StartWithSounds();
    play().Events().QueueQuestion("base_start", "Climb down?", 4, true);
    play().PlayEvents().QueueMessage("older", 1, nullptr);
    driver.Frames(2);
    ASSERT_EQ(play().SubMode(), SPlaySubMode::kTravelQuestion);
    EXPECT_EQ(driver.OpenMessageText(), "Climb down?");
    // Clearing the log leaves only the sounds of the answer: first the button's click, then the
    // ladder, which must come last.
    driver.Rig().Sounds().Clear();
    // The answer's own frame takes the travel, ahead of the older message.
    driver.Press(kActionUse);
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kTravelFade);
    ASSERT_FALSE(sounds().empty());
    EXPECT_EQ(sounds().back(), SoundLog::Line(kLadderDownSound, 10)) << "after the button's click";
    // The older message is still queued behind the travel.
    EXPECT_EQ(driver.QueuedEventTypes(), std::vector<uint32_t>{SGameEvent::kMessage});

    // No leaves the queue as it was; a question of no transition travels at once on Yes.
    PlayDriver& again = StartWithSounds();
    // The same question is asked again on a fresh start and answered No this time.
    play().Events().QueueQuestion("base_start", "Climb down?", 4, false);
    play().PlayEvents().QueueMessage("older", 1, nullptr);
    again.Frames(2);
    // No closes the question without travelling; the older message opens at once and the queue is
    // left empty.
    again.Press(kActionRefuse);
    EXPECT_EQ(again.OpenMessageText(), "older");
    EXPECT_TRUE(again.QueuedEventTypes().empty());
    again.Frame();
    // Dismisses the older message so that the "Go?" question opens on a free screen.
    again.Press(kActionUse);
    play().Events().QueueQuestion("base_start", "Go?", 0, false);
    again.Frames(2);
    again.Press(kActionUse);
    // PositionTravels records each arrival; exactly one travel to base_start proves that Yes
    // travelled once.
    EXPECT_EQ(play().Travel().PositionTravels(), std::vector<std::string>{"base_start"});
    EXPECT_TRUE(again.QueuedEventTypes().empty());
}

// Each transition takes its frames after the frame that took the event, opens with its sound and
// ends in free play with the frame after them, which arrives; the teleport's last frame shows the
// view white, the others black it out.
TEST_F(PlayEventsTest, eachTravelFadeTakesItsFramesAndPlaysItsSound) {
    // kind is the transition number passed to QueueTravelByName; female and booted set up the
    // player before travelling; frames is the expected length of the fade; lastView is the pixel
    // expected at the view's centre on the fade's last frame.
    struct Row {
        uint32_t kind;
        bool female, booted;
        int frames;
        std::vector<std::string> sounds;
        uint16_t lastView;
    };
    const Row rows[] = {
        {1, false, false, 10, {SoundLog::Line(kTeleportSound, 10)}, 0xFFFF},
        {2, false, false, 20, {}, 0x0000},
        {3, false, false, 20, {SoundLog::Line(kFallMaleSound, 10)}, 0x0000},
        {3, true, false, 20, {SoundLog::Line(kFallFemaleSound, 10)}, 0x0000},
        {4, false, false, 50, {SoundLog::Line(kLadderDownSound, 10)}, 0x0000},
        {5, false, false, 50, {SoundLog::Line(kLadderUpSound, 10)}, 0x0000},
        {6, false, true, 40, {SoundLog::Line(kStairDownSound, 10)}, 0x0000},
        {6, false, false, 40, {SoundLog::Line(kStairDownBareSound, 10)}, 0x0000},
        {7, false, true, 40, {SoundLog::Line(kStairUpSound, 10)}, 0x0000},
        {7, false, false, 40, {SoundLog::Line(kStairUpBareSound, 10)}, 0x0000},
    };
    for (const Row& row : rows) {
        PlayDriver& driver = StartWithSounds();
        SPlayer& player = driver.Game().Player();
        // Gives the starting kit for a female character choice; that row then expects the female
        // fall sound instead of the male one.
        if (row.female) {
            SCharacterChoice choice;
            choice.gender = 0;
            player.GiveStartingKit(choice);
        }
        // Adds and equips boots. The stair rows with boots expect the shod stair sounds, and those
        // without expect the bare ones.
        if (row.booted) {
            driver.Game().Tables().items.AddItemType(
                MakeItemType("base_boots", kItemLightArmour, kArmourBoots, "Boots"));
            player.EquipItem(player.AddItems(*driver.Game().Tables().items.FindItemType("base_boots"), 1), false);
            ASSERT_NE(player.EquippedItem(kSlotBoots), nullptr);
        }
        driver.Rig().Sounds().Clear();
        play().Events().QueueTravelByName("base_start", row.kind);
        driver.Frame();
        ASSERT_EQ(play().SubMode(), SPlaySubMode::kTravelFade) << row.kind;
        EXPECT_EQ(sounds(), row.sounds) << row.kind;
        // The view after the fade's last frame, before the travel draws the place arrived at.
        const SViewDescriptor& view = driver.Game().PlayView();
        // This starting value matches neither expected pixel, so a fade that was never sampled
        // fails the comparison.
        uint16_t lastFadeView = 0x1234;
        int frames = 0;
        // The 100-frame cap makes a fade that never ends fail the test instead of hanging it.
        while (play().SubMode() == SPlaySubMode::kTravelFade && frames < 100) {
            driver.Frame();
            ++frames;
            // The pixel is sampled only while the fade is still running. It therefore holds the
            // fade's last frame, not the arrival that the travel draws next.
            if (play().SubMode() == SPlaySubMode::kTravelFade)
                lastFadeView =
                    driver.Rig().Pixel(view.m_viewX + view.m_viewWidth / 2, view.m_viewY + view.m_viewHeight / 2);
        }
        // The count includes the frame that ends the fade. A 10-frame teleport therefore counts
        // 11, and a 50-frame ladder counts 51.
        EXPECT_EQ(frames, row.frames + 1) << row.kind;
        EXPECT_EQ(lastFadeView, row.lastView) << row.kind;
        EXPECT_EQ(play().Travel().PositionTravels(), std::vector<std::string>{"base_start"}) << row.kind;
        EXPECT_FALSE(play().IsBusy()) << row.kind;
    }
}

TEST_F(PlayEventsTest, aTurnEndsOnTheHeadingOfItsQuarterEvenPastAFullTurn) {
    const struct {
        uint32_t start;
        uint32_t quarter;
        uint32_t heading;
        int ticks;
    } rows[] = {
        {0, 1, 90, 6},     // west, to the left
        {0, 7, 270, 6},    // east, counted round once: to the right
        {0, 5, 90, 6},     // west again
        {270, 0, 0, 6},    // from east to north, to the left
        {270, 2, 180, 6},  // to the right
        {90, 3, 270, 12},  // a half turn goes right
        {180, 6, 180, 1},  // already there
    };
    for (const auto& row : rows) {
        PlayDriver& driver = StartWithSounds();
        play().Place().SetHeading(row.start);
        play().Events().QueueTurn(row.quarter);
        // The movement clock's count is read before the turn's first frame so that the ticks the
        // turn uses can be bounded.
        const uint32_t before = play().Clocks().Count(SPlayClock::kMovement);
        driver.Frame();
        // RunUntilIdle returns true once the screen settles, which must happen within 40 frames.
        ASSERT_TRUE(driver.RunUntilIdle(40)) << row.quarter << " from " << row.start;
        EXPECT_EQ(play().Place().Heading(), row.heading) << row.quarter << " from " << row.start;
        // Allows up to two movement ticks beyond the turn's own: at most 8 for a quarter turn and
        // 14 for the 12-tick half turn.
        EXPECT_LE(play().Clocks().Count(SPlayClock::kMovement) - before, uint32_t(row.ticks + 2));
    }
}

// Scripts and marks that ask for what cannot be leave the player where they were and the screen
// free.
TEST_F(PlayEventsTest, placesAndTravelsThatDoNotExistChangeNothing) {
    const struct {
        const char* name;
        std::function<void(SStateGame&)> queue;
    } rows[] = {
        {"a place far outside the map", [](SStateGame& p) { p.Events().QueuePlace(50, 50); }},
        {"a place left of the map", [](SStateGame& p) { p.Events().QueuePlace(-1, 2); }},
        {"an unknown position", [](SStateGame& p) { p.Events().QueueTravelTo("base_nowhere", 0); }},
        {"an unknown map",
         [](SStateGame& p) { p.PlayEvents().QueueTravelToCoords("base", "base_nowhere", 2, 2, 0, 1); }},
        {"an unknown world",
         [](SStateGame& p) { p.PlayEvents().QueueTravelToCoords("isle", "base_room", 2, 2, 0, 0); }},
        {"a cell outside the map",
         [](SStateGame& p) { p.PlayEvents().QueueTravelToCoords("base", "base_room", 35, 2, 0, 0); }},
        {"a heading quarter past west",
         [](SStateGame& p) { p.PlayEvents().QueueTravelToCoords("base", "base_room", 2, 2, 4, 0); }},
        {"a transition that does not exist", [](SStateGame& p) { p.Events().QueueTravelByName("base_start", 9); }},
        {"a scene that does not exist", [](SStateGame& p) { p.ScriptScreen().QueueScene("base_none"); }},
    };
    for (const auto& row : rows) {
        PlayDriver& driver = StartWithSounds();
        // The stance and map are recorded before queueing; a request that is refused must leave
        // both unchanged.
        const auto before = stance();
        SMap* map = play().GridWorld().CurrentMap();
        row.queue(play());
        // Each refused request has to settle within 30 frames and leave no dialog behind, not even
        // a message.
        ASSERT_TRUE(driver.RunUntilIdle(30)) << row.name;
        EXPECT_EQ(stance(), before) << row.name;
        EXPECT_EQ(play().GridWorld().CurrentMap(), map) << row.name;
        EXPECT_EQ(driver.Game().CurrentScreen(), &play()) << row.name;
        EXPECT_EQ(play().Child(), nullptr) << row.name;
    }
}

TEST_F(PlayEventsTest, placingAndTravellingToCoordinatesMoveThePlayer) {
    PlayDriver& driver = StartWithSounds();
    // Gives the player a previous cell so the test can check that placing clears it.
    play().Place().SetPrevious(2, 2);
    play().Events().QueuePlace(1, 5);
    driver.Frame();
    // A place event moves the player to the cell in one frame, and the heading then reads 270.
    EXPECT_EQ(stance(), std::make_tuple(1, 5, 270u));
    EXPECT_EQ(play().Place().PreviousX(), -1) << "no step is left behind";

    // Heading quarter 1 gives heading 90, the same value quarter 1 gives in the turn test.
    play().PlayEvents().QueueTravelToCoords("base", "base_room", 4, 2, 1, 0);
    driver.Frame();
    EXPECT_EQ(stance(), std::make_tuple(4, 2, 90u));
    // MapX agrees with the cell X that the travel set.
    EXPECT_EQ(play().Place().MapX(), 4);
    EXPECT_FALSE(play().IsBusy());
}

TEST_F(PlayEventsTest, arrivingFreesAParalysedPlayer) {
    PlayDriver& driver = StartWithSounds();
    SPlayer& player = driver.Game().Player();
    // Adds a timed spell effect that, as the assertion checks, leaves the player paralysed.
    player.AddTimedEffect(kFromSpell, nullptr, 1, 30, 28, 0, nullptr);
    ASSERT_TRUE(player.IsParalyzed());
    // Empties the queue so that the place event is the only one taken.
    play().Events().Clear();
    play().Events().QueuePlace(2, 2);
    driver.Frame();
    // The arrival frame frees the player; the message saying so opens on the frame after it.
    EXPECT_FALSE(player.IsParalyzed());
    driver.Frame();
    EXPECT_EQ(driver.OpenMessageText(), "You're no longer paralyzed.");
}

// Talk and scenes keep the play screen aside for the screen they open, which gives it back.
TEST_F(PlayEventsTest, talkAndScenesOpenTheirScreensAndPlayComesBack) {
    PlayDriver& driver = StartWithSounds();
    SGameData& game = driver.Game();
    // The innkeeper gets a topic set and so can be talked to; the mute person below gets none.
    auto person = std::make_unique<SNpcType>();
    person->name.Set("base_innkeeper");
    person->topics = std::make_unique<SDialogTopicSet>();
    SNpcType* innkeeper = person.get();
    game.Tables().npcTypes.Add(std::move(person));
    auto mute = std::make_unique<SNpcType>();
    mute->name.Set("base_mute");
    game.Tables().npcTypes.Add(std::move(mute));
    auto scene = std::make_unique<SScene>();
    scene->name.Set("base_dawn");
    SScene* dawn = scene.get();
    game.Tables().sceneTable.Add(std::move(scene));

    // Talking to a person who does not exist, and to one without topics, each queue a message
    // instead of opening a conversation; the queue is then cleared.
    play().ScriptScreen().QueueTalkNpc("base_nobody");
    play().ScriptScreen().QueueTalkNpc("base_mute");
    EXPECT_EQ(driver.QueuedEventTypes(), (std::vector<uint32_t>{SGameEvent::kMessage, SGameEvent::kMessage}));
    play().Events().Clear();

    const struct {
        std::function<void()> queue;
        ScreenId screen;
        // The four parameter words the opened screen must receive: the talk row passes the person
        // and the current map, and the scene row passes the scene.
        uintptr_t words[4];
    } rows[] = {
        {[&] { play().ScriptScreen().QueueTalkNpc("base_innkeeper"); },
         kConversationScreen,
         {0, reinterpret_cast<uintptr_t>(innkeeper), 0, reinterpret_cast<uintptr_t>(play().GridWorld().CurrentMap())}},
        {[&] { play().ScriptScreen().QueueScene("base_dawn"); },
         kSceneScreen,
         {1, reinterpret_cast<uintptr_t>(dawn), 0, 0}},
    };
    for (const auto& row : rows) {
        row.queue();
        // Frame returns the id of the screen it switched to.
        EXPECT_EQ(driver.Frame(), uint32_t(row.screen));
        EXPECT_EQ(game.CurrentScreen(), game.Screen(row.screen));
        EXPECT_EQ(game.StackDepth(), 1) << "the play screen is kept";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(game.CurrentScreen()->m_param[i], row.words[i]) << i;
        // Going back pops the opened screen and gives play the screen again with an empty stack;
        // the next frame must find play idle.
        game.SwitchState(kGoBack);
        EXPECT_EQ(game.CurrentScreen(), &play());
        EXPECT_EQ(game.StackDepth(), 0);
        driver.Frame();
        EXPECT_FALSE(play().IsBusy());
    }
}

// The queue frees what waits in it, text controls included, when a world reset empties it; the
// sanitizer build finds any control left behind.
TEST_F(PlayEventsTest, aWorldResetEmptiesTheQueueWithTheControlsOfItsMessages) {
    PlayDriver& driver = StartWithSounds();
    play().PlayEvents().QueueMessage("never shown", 1, nullptr);
    play().PlayEvents().AppendMessage("nor this", false);
    // Queues a travel and a rest question behind the message, so the reset has several kinds of
    // event to free.
    play().Events().QueueTravelByName("base_start", 3);
    play().Events().AskRest();
    // One frame opens the first message while everything else still waits, so the reset has to
    // close a shown box as well as free the queued events.
    driver.Frame();
    ASSERT_EQ(play().SubMode(), SPlaySubMode::kMessage);
    play().ResetWorld();
    EXPECT_TRUE(play().Events().All().empty());
    EXPECT_EQ(play().Child(), nullptr);
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kFree);
}

// The town portal leads to the nearest town with a portal position, through the teleport; a
// section that denies teleport magic refuses it.
TEST_F(PlayEventsTest, theTownPortalTeleportsToTheNearestTownUnlessTheMapDeniesIt) {
    PlayDriver& driver = StartWithSounds();
    TestWorldPackage towns;
    towns.identifier = "isle";
    towns.mapPrefix = "isle_s";
    // Each map's flags decide its outcome as the expectations below show: from Fields the portal
    // takes the player to the portal object placed in Harbour, while Tower's section refuses it.
    towns.maps = {{"isle_s0101", "Harbour", "surface\nflags 0x280\nobject 1 isle_s0101townportal\n"},
                  {"isle_s0201", "Fields", "surface\nflags 0x80\n"},
                  {"isle_s0301", "Tower", "surface\nflags 0x480\n"}};
    ASSERT_TRUE(towns.Write(SFileFolder(), "Isle"));
    ASSERT_TRUE(driver.Game().Packages().Open("Isle")) << driver.Game().Packages().Error().Message();
    SModule* isle = driver.Game().Packages().Current();
    for (const char* here : {"isle_s0201", "isle_s0301"}) {
        play().GridWorld().SetPackage(isle);
        play().GridWorld().SetCurrentMap(isle->FindMap(here));
        // Places the player on the map under test before asking for the portal.
        isle->SetPosition(*play().GridWorld().CurrentMap(), 14, 14, 0);
        play().Events().QueueSimpleEvent(SGameEvent::kTownPortal, 0);
        driver.Frame();
        // The portal request is replaced by exactly one event: either a teleport travel or a
        // refusal message.
        ASSERT_EQ(play().Events().All().size(), 1u) << here;
        const SGameEvent& event = *play().Events().All()[0];
        if (here == std::string("isle_s0201")) {
            EXPECT_EQ(event.type, SGameEvent::kTravel);
            EXPECT_EQ(event.kind, 1u);
            EXPECT_EQ(event.travel.position, "isle_s0101townportal");
        } else {
            EXPECT_EQ(event.type, SGameEvent::kMessage);
            EXPECT_EQ(TextCtrlLines(*event.textCtrl), "Teleport magic is denied on this map.");
        }
        play().Events().Clear();
    }
}

// A script's question waits in the queue; its answer, 1 for Yes and 2 for No, runs the script
// again, which reads it.
TEST_F(PlayEventsTest, aQuestionsAnswerRunsTheWaitingScriptAgainWithIt) {
    PlayDriver& driver = StartWithSounds();
    SGameData& game = driver.Game();
    auto out = std::make_unique<SGlobalVar>();
    out->m_name.Set("base_out");
    out->m_value = SScriptValue(int32_t(-1));
    const SGlobalVar& result = *out;
    game.Tables().globals.Add(std::move(out));
    auto script = std::make_unique<SNamedScript>();
    script->name.Set("base_ask");
    // The script's first run finds answer() at 0, asks the question and stores 0. When the answer
    // arrives the script runs again and stores the answer itself.
    script->program = SScriptAssembler::Assemble(
        "if ( answer ( ) == 0 ) questionyesno ( \"Enter?\" ) ; setglobal ( \"base_out\" , answer ( ) ) ;",
        GameScriptCommands());
    game.Tables().scriptTable.Add(std::move(script));
    SPlacedObject* sign = play().GridWorld().CurrentMap()->FindObjectByName(PlayDriver::kStartPosition);
    ASSERT_NE(sign, nullptr);
    sign->scriptName.Assign("base_ask");

    // Use answers Yes, which is 1, and Refuse answers No, which is 2.
    const std::pair<uint32_t, int32_t> answers[] = {{kActionUse, 1}, {kActionRefuse, 2}};
    for (const auto& [key, answer] : answers) {
        // Each pass sets up a fresh run from the sign. Its answer reads 0 again, so the question
        // is asked anew.
        game.Services().scriptContext->SetupForObjectNpc(kEventUse, sign, play().GridWorld().CurrentMap(), nullptr,
                                                         nullptr, {}, SScriptOutputMode::PlayScreen);
        game.Services().scriptContext->RunObjectScript();
        EXPECT_EQ(result.m_value.Number(), 0);
        driver.Frames(2);
        EXPECT_EQ(driver.OpenMessageText(), "Enter?");
        driver.Press(key);
        // The press closes the question and re-runs the script within the same call, so the global
        // already holds the answer.
        EXPECT_EQ(play().Child(), nullptr);
        EXPECT_EQ(result.m_value.Number(), answer);
    }
}

}  // namespace

// A script's choice menu: the list it filled shows as "What do you want?" with nothing chosen; the
// chosen row's key, or nothing on Cancel, reaches the script, which runs again and reads it.
TEST_F(PlayEventsTest, aChoiceMenusKeyRunsTheWaitingScriptAgainWithIt) {
    PlayDriver& driver = StartWithSounds();
    SGameData& game = driver.Game();
    auto out = std::make_unique<SGlobalVar>();
    out->m_name.Set("base_out");
    out->m_value = SScriptValue("unset");
    const SGlobalVar& result = *out;
    game.Tables().globals.Add(std::move(out));
    auto script = std::make_unique<SNamedScript>();
    script->name.Set("base_choose");
    // While no result is set, the script stores "" and builds a two-row list. Once a key is
    // chosen, it stores that key and builds nothing.
    script->program = SScriptAssembler::Assemble(
        "setglobalstr ( \"base_out\" , getobjectlistresult ( ) ) ; if ( getobjectlistresult ( ) == \"\" ) { "
        "createobjectlist ( \"Pick\" ) ; addobjecttolist ( \"base_left\" , \"Left\" ) ; "
        "addobjecttolist ( \"base_right\" , \"Right\" ) ; showobjectlist ( ) ; }",
        GameScriptCommands());
    game.Tables().scriptTable.Add(std::move(script));
    SPlacedObject* sign = play().GridWorld().CurrentMap()->FindObjectByName(PlayDriver::kStartPosition);
    ASSERT_NE(sign, nullptr);
    sign->scriptName.Assign("base_choose");
    game.Services().scriptContext->SetupForObjectNpc(kEventUse, sign, play().GridWorld().CurrentMap(), nullptr, nullptr,
                                                     {}, SScriptOutputMode::PlayScreen);
    game.Services().scriptContext->RunObjectScript();
    // Showing the list queues a single choice-menu event; no dialog is open yet.
    EXPECT_EQ(driver.QueuedEventTypes(), std::vector<uint32_t>{SGameEvent::kChoiceMenu});

    auto openMenu = [&]() -> SDialogList* {
        driver.Frames(2);
        EXPECT_EQ(play().SubMode(), SPlaySubMode::kChoiceList);
        return dynamic_cast<SDialogList*>(play().Child());
    };
    SDialogList* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_list, nullptr);
    EXPECT_EQ(menu->m_list->RowCount(), 2);
    EXPECT_EQ(menu->m_list->m_w, 140) << "340 wide, less the dialog's margins on a 240 wide screen";
    EXPECT_LE(menu->m_x + menu->m_w, 240);
    // The first row is selected when the list opens, even though the script has chosen nothing
    // yet.
    EXPECT_EQ(menu->m_list->GetSelectedKey(), std::string("base_left")) << "the first row is lit at first";
    driver.Rig().Shot("play-choice-menu");
    // Cancel answers nothing...
    driver.Press(kActionRefuse);
    // Cancel runs the script with an empty result, which stores "" and queues the menu once more.
    EXPECT_EQ(result.m_value.Text(), std::string());
    // ...and the script, run again, offers its menu anew.
    menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Picks the second row. The dialog's Ok returns the command, and play's own OnCommand passes
    // the chosen key on to the script.
    menu->m_list->Select(1);
    EXPECT_EQ(menu->OnCommand(SDialogList::kOk), SDialogList::kOk);
    play().OnCommand(SDialogList::kOk);
    EXPECT_EQ(play().Child(), nullptr);
    EXPECT_EQ(play().SubMode(), SPlaySubMode::kFree);
    EXPECT_EQ(result.m_value.Text(), std::string("base_right"));
    // With a key chosen, the re-run builds no new list, so nothing is left queued.
    EXPECT_TRUE(driver.QueuedEventTypes().empty());
}

// A menu never shown is freed with the queue.
TEST_F(PlayEventsTest, aWorldResetFreesAChoiceMenuNeverShown) {
    StartWithSounds();
    // A queued list that was never shown is owned by the queue until the reset frees it.
    play().ScriptScreen().QueueChoiceMenu(std::make_unique<SScriptChoices>(SScriptChoices{{"base_a", "A"}}));
    // A null list is ignored, so only the first call queues an event.
    play().ScriptScreen().QueueChoiceMenu(nullptr);
    EXPECT_EQ(play().Events().All().size(), 1u) << "a missing list queues nothing";
    play().ResetWorld();
    EXPECT_TRUE(play().Events().All().empty());
}

}  // namespace play_events_test
