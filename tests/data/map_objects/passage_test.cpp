// Teleports, stairs, holes and blocks sending the player on; traps springing; the records of
// passages, blocks and groups.
#include <gtest/gtest.h>

#include "data/map_objects/map_object_play_fixture.h"
#include "data/map_objects/object_events.h"
#include "data/map_objects/passages/map_object_trap.h"
#include "data/maps/map.h"
#include "engine/audio/sound_names.h"
#include "support/sound_log.h"

namespace passage_test {

namespace {

// Fixture that fires events at one placed object and builds its cell record against a single map
// and cell. The screen and the named types reached through Type come from MapObjectPlayTest, so a
// change to a type's fields stays in force for the rest of that test.
class PassageTest : public MapObjectPlayTest {
protected:
    // Fires the event at position 3, 4 of the shared map and cell. Every passage event here must
    // return 0, and the changed flag the type reports is dropped, so only the screen's logs show
    // what happened.
    void Fire(const char* name, uint32_t event, SPlacedObject& object) {
        bool changed = false;
        EXPECT_EQ(Type(name).OnEvent(event, &map, &object, &cell, 3, 4, changed), 0) << name;
    }
    // Builds into a fresh record on each call. light is passed by reference and starts wherever
    // the caller set it, so a test reads it afterwards to see how much the type added.
    SObjectTypeRecord Build(const char* name, SPlacedObject* object, uint16_t& light) {
        SObjectTypeRecord record;
        Type(name).BuildCellRecord(object, cell, record, light);
        return record;
    }

    SMap map{nullptr};
    SMapCell cell;
};

// Which event sends the player, by which kind, asked or not, from each class.
TEST_F(PassageTest, eachPassageSendsThePlayerByItsKind) {
    // One case: the type flags and the object's flags, state and use text it is fired with, plus
    // the one request the screen should log, or none when request is empty.
    struct Row {
        const char* label;
        const char* name;
        uint32_t event;
        uint16_t typeFlags;
        uint8_t objectFlags;
        uint16_t state;
        const char* text;
        const char* request;  // "" for none
    };
    // off is on plus kClosed, so the object is still visible but switched off.
    const uint8_t on = SPlacedObject::kVisible, off = SPlacedObject::kVisible | SPlacedObject::kClosed;
    const uint16_t leads = SMapObjectType::kLeadsSomewhere;
    // Read down the table. A '#' splits the text into a question and a target, and a leading '#'
    // leaves the target empty, so nothing is sent. An asking teleport or hole passes flag 1; an
    // asking stair or block passes 0. A stair travels with 7 in state 0 and with 6 in state 1. A
    // hole travels with 4 when open and 2 when closed, but asks with 4 and 3. A block in state
    // 0x0F5 travels with 5. Without kLeadsSomewhere, a hole or block sends nothing.
    const Row rows[] = {
        {"teleport queues", "teleport", kSteppedOn, 0, on, 0, "gate2", "queue gate2 1"},
        {"teleport asks", "teleport", kSteppedOn, 0, on, 0, "Enter?#gate2", "ask Enter? / gate2 1 1"},
        {"teleport off", "teleport", kSteppedOn, 0, off, 0, "gate2", ""},
        {"teleport used", "teleport", kUsed, 0, on, 0, "gate2", ""},
        {"teleport, leading #", "teleport", kSteppedOn, 0, on, 0, "#gate2", ""},
        {"teleport, no text", "teleport", kSteppedOn, 0, on, 0, "", ""},
        {"stair up", "stair", kUsed, 0, on, 0, "top", "travel top 7"},
        {"stair down", "stair", kUsed, 0, on, 1, "cellar", "travel cellar 6"},
        {"stair down asks", "stair", kUsed, 0, on, 1, "Down?#cellar", "ask Down? / cellar 6 0"},
        {"stair stepped on", "stair", kSteppedOn, 0, on, 0, "top", ""},
        {"open hole", "hole", kSteppedOn, leads, on, 0, "pit", "travel pit 4"},
        {"closed hole", "hole", kSteppedOn, leads, off, 0, "pit", "travel pit 2"},
        {"open hole asks", "hole", kSteppedOn, leads, on, 0, "Jump?#pit", "ask Jump? / pit 4 1"},
        {"closed hole asks", "hole", kSteppedOn, leads, off, 0, "Jump?#pit", "ask Jump? / pit 3 1"},
        {"hole leading nowhere", "hole", kSteppedOn, 0, on, 0, "pit", ""},
        {"block", "block", kUsed, leads, on, 0x0F5, "altar", "travel altar 5"},
        {"block asks", "block", kUsed, leads, on, 3, "Pray?#altar", "ask Pray? / altar 3 0"},
        {"block leading nowhere", "block", kUsed, 0, on, 3, "altar", ""},
    };
    // The named types are shared across rows, so each row writes its own type flags, and the
    // request log is cleared before firing.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        screen.requests.clear();
        Type(row.name).m_flags = row.typeFlags;
        SPlacedObject object;
        object.flags = row.objectFlags;
        object.state = row.state;
        object.useText.Assign(row.text);
        Fire(row.name, row.event, object);
        // An empty request string means no request is expected at all.
        EXPECT_EQ(screen.requests, row.request[0] ? std::vector<std::string>{row.request} : std::vector<std::string>{});
    }
}

// A stair blocks whether or not a placed object is given; the other passage kinds do not block a
// present object.
TEST_F(PassageTest, aStairIsNeverWalkableAndPassagesNeverBlock) {
    SPlacedObject object;
    EXPECT_TRUE(Type("stair").IsBlocking(&object));
    EXPECT_TRUE(Type("stair").IsBlocking(nullptr));
    for (const char* name : {"teleport", "hole", "trap", "group"}) EXPECT_FALSE(Type(name).IsBlocking(&object)) << name;
}

// Blocking needs kSolid on the type and an object that is shown. A null object blocks once the
// type is solid, while an object whose flags are cleared does not block even when the type is
// solid.
TEST_F(PassageTest, solidBlocksBlockWhereTheyAreThere) {
    SPlacedObject shown, hidden;
    hidden.flags = 0;
    for (const char* name : {"block", "blockanim"}) {
        Type(name).m_flags = 0;
        EXPECT_FALSE(Type(name).IsBlocking(&shown)) << name;
        Type(name).m_flags = SMapObjectType::kSolid;
        EXPECT_TRUE(Type(name).IsBlocking(&shown)) << name;
        EXPECT_TRUE(Type(name).IsBlocking(nullptr)) << name;
        EXPECT_FALSE(Type(name).IsBlocking(&hidden)) << name;
    }
}

// Strength 0 against armour 0: half the steps are escaped, the others graze for Random(5), 0 being
// an escape too; the seeded generator gives the same rolls to the test.
TEST_F(PassageTest, aWeakTrapGrazesAboutHalfTheSteps) {
    // Replays the trap's draws on a second generator seeded like the screen's: each step draws
    // Next(100) and, from 51 up, also Next(5). Any other Random call made by the trap would shift
    // these rolls and break the comparison.
    SRandom roll;
    roll.Seed(RecordingMapObjectScreen::kSeed);
    std::vector<int32_t> expected;
    constexpr int kSteps = 200;
    for (int k = 0; k < kSteps; ++k) {
        // Rolls 0 to 50, which is 51 values out of 100, are escapes and take no second draw.
        if (roll.Next(100) < 51) continue;
        const int32_t graze = roll.Next(5);
        // A graze of 0 uses up a draw but deals no blow, so it logs nothing.
        if (graze > 0) expected.push_back(graze);
    }
    for (int k = 0; k < kSteps; ++k) {
        SPlacedObject trap;
        Fire("trap", kSteppedOn, trap);
        // Whether the player escaped or was grazed, a fresh trap is at stage 1 after each step.
        EXPECT_EQ(SMapObjectTrap::Stage(trap), 1);
    }
    EXPECT_EQ(screen.blows, expected);
    // Between 50 and 100 blows in 200 steps keeps the seed from hiding a trap that always or never
    // strikes.
    EXPECT_GT(expected.size(), kSteps / 4u);
    EXPECT_LT(expected.size(), kSteps / 2u);
    // The trap plays one sound per step whether or not it hurts, the first at volume 10.
    EXPECT_EQ(screen.sounds.size(), size_t(kSteps)) << "the trap sounds every time";
    EXPECT_EQ(screen.sounds.front(), HeardAt(kTrapSound, 10));
}

TEST_F(PassageTest, aStrongTrapStrikesThroughTheArmourAndADisarmedOneNot) {
    // With 3 in the state's upper byte against armour class 10, the single blow is 20.
    screen.armourClass = 10;
    SPlacedObject trap;
    trap.state = 3 << 8;
    Fire("trap", kSteppedOn, trap);
    EXPECT_EQ(screen.blows, std::vector<int32_t>{20});

    SPlacedObject disarmed;
    // kClosed disarms the trap: the second step adds no blow and no sound, so both logs stay at
    // the one entry from the first trap, and its stage stays 0.
    disarmed.flags |= SPlacedObject::kClosed;
    disarmed.state = 3 << 8;
    Fire("trap", kSteppedOn, disarmed);
    EXPECT_EQ(screen.blows.size(), 1u);
    EXPECT_EQ(screen.sounds.size(), 1u);
    EXPECT_EQ(SMapObjectTrap::Stage(disarmed), 0);
}

// Under the player the spikes rise stage by stage (with a sound as they start), and at stage 7 they
// are back at rest; away from the player they drop at once.
TEST_F(PassageTest, theSpikesRiseUnderThePlayerAndRest) {
    SPlacedObject trap;
    // The first step sets stage 1; its sound is then cleared so that only the reset sound is
    // counted below.
    Fire("trap", kSteppedOn, trap);
    screen.sounds.clear();
    // Putting the player on this very cell is what makes each build advance the spikes.
    screen.playerCell = &cell;
    cell.centrePalette = &centrePalette;
    // Heights for stages 1 to 6 are compared as uint16_t, so -8000 is stored as 57536.
    const int16_t heights[] = {-8000, -10000, -15000, -20000, -25000, -30000};
    // Each build draws the current stage and moves it on by one, so stage s is seen with heights[s
    // - 1] and leaves the trap at s + 1. Spike 3 sits at kSpikeX + 3, as the fake's SpikePosition
    // gives.
    for (int stage = 1; stage < SMapObjectTrap::kLastStage; ++stage) {
        SCOPED_TRACE(stage);
        SObjectTypeRecord record;
        uint16_t light = 256;
        Type("trap").BuildAnimatedCellRecord(&trap, cell, record, light);
        EXPECT_EQ(record.m_kind, 13);
        EXPECT_EQ(record.m_height, uint16_t(heights[stage - 1]));
        EXPECT_EQ(record.m_pictures[3], Picture(2));
        EXPECT_EQ(record.m_x[3], RecordingMapObjectScreen::kSpikeX + 3);
        EXPECT_EQ(SMapObjectTrap::Stage(trap), stage + 1);
    }
    // Over the whole rise only one sound is played: the reset sound at volume 10.
    EXPECT_EQ(screen.sounds, std::vector<std::string>{HeardAt(kTrapResetSound, 10)});
    SObjectTypeRecord rest;
    uint16_t light = 256;
    // At kLastStage the build puts the stage back to 0 and draws with code 39.
    Type("trap").BuildAnimatedCellRecord(&trap, cell, rest, light);
    EXPECT_EQ(SMapObjectTrap::Stage(trap), 0);
    EXPECT_EQ(rest.m_drawCode, 39);

    Fire("trap", kSteppedOn, trap);
    // A build for a cell other than the player's drops a stage-1 trap to 0 at once.
    SMapCell elsewhere;
    Type("trap").BuildAnimatedCellRecord(&trap, elsewhere, rest, light);
    EXPECT_EQ(SMapObjectTrap::Stage(trap), 0) << "stepped off before the spikes rose";
}

// Through the frames and back: 3 frames swing 0 1 2 1 0 ...; off, the still picture; without
// pictures nothing shows, but while on it glows and hums as any teleport does.
TEST_F(PassageTest, aTeleportSwingsThroughItsFramesAndLights) {
    SPlacedObject gate;
    // Three frames played forward and back repeat every 4 ticks, so tick 4 shows the same as tick
    // 0 and tick 5 the same as tick 1. Frame pictures start at 2 because Picture(1) is the still
    // picture shown when off.
    const int frames[] = {2, 3, 4, 3, 2, 3};
    for (uint32_t tick = 0; tick < 6; ++tick) {
        screen.tick = tick;
        uint16_t light = 256;
        const SObjectTypeRecord record = Build("teleport", &gate, light);
        EXPECT_EQ(record.m_pictures[0], Picture(frames[tick])) << tick;
        EXPECT_EQ(record.m_drawCode, 37);
        EXPECT_EQ(record.m_x[0], 0x8000);
        // Indoors a running teleport raises light from 256 to at least 528.
        EXPECT_GE(light, 512 + 16);
    }
    // Outdoors at noon, light stays at 256.
    screen.outdoor = true;
    screen.SetTime(12, 0);
    uint16_t light = 256;
    Build("teleport", &gate, light);
    EXPECT_EQ(light, 256) << "the sun outshines it";

    gate.flags |= SPlacedObject::kClosed;
    // Switched off, the teleport shows the still picture.
    EXPECT_EQ(Build("teleport", &gate, light).m_pictures[0], Picture(1));
    // m_param2 names the ambient sound: none while the teleport is off, the sound again once it is
    // back on.
    Type("teleport").m_param2 = "bsnd_hum";
    EXPECT_EQ(Type("teleport").GetAmbientSound(&gate, cell), nullptr);
    gate.flags = SPlacedObject::kVisible;
    EXPECT_STREQ(Type("teleport").GetAmbientSound(&gate, cell), "bsnd_hum");

    Type("bareteleport").m_param2 = "bsnd_hum";
    // A Frames() of 255 goes with a teleport that has no pictures. Its record shows picture 0, yet
    // it still lights to at least 512 indoors and hums while on.
    EXPECT_EQ(Type("bareteleport").Frames(), 255);
    screen.outdoor = false;
    light = 256;
    EXPECT_EQ(Build("bareteleport", &gate, light).m_pictures[0], 0);
    EXPECT_GE(light, 512);
    EXPECT_STREQ(Type("bareteleport").GetAmbientSound(&gate, cell), "bsnd_hum");
    gate.flags |= SPlacedObject::kClosed;
    EXPECT_EQ(Type("bareteleport").GetAmbientSound(&gate, cell), nullptr);
}

// The fire beside a door or stair takes its frames from its own type; one whose code counts no
// frames shows its first picture instead of dividing by 0.
TEST_F(PassageTest, theStairsFireBurnsIndoorsAndByNight) {
    // The linked fire supplies the frames for slots 4 and 5, placed at x 5 and 27 from m_place;
    // slots 0 and 3 come from the stair itself.
    Type("stair").m_linkedType = "fire";
    Type("stair").m_place[0] = 5;
    Type("stair").m_place[1] = 27;
    SPlacedObject stair;
    screen.tick = 4;
    uint16_t light = 256;
    // At tick 4 with the fire's 3 frames, 4 mod 3 gives frame 1, so slot 4 shows the fire's second
    // picture and slot 5 the one after it.
    SObjectTypeRecord record = Build("stair", &stair, light);
    EXPECT_EQ(record.m_kind, 3);
    EXPECT_EQ(record.m_pictures[0], Picture(2));
    EXPECT_EQ(record.m_x[0], 44);
    EXPECT_EQ(record.m_pictures[3], Picture(1)) << "the arch: the renderer draws nothing of a frameless record";
    EXPECT_EQ(record.m_pictures[4], Picture(8)) << "frame 4 mod 3 of p7 p8 p9";
    EXPECT_EQ(record.m_pictures[5], Picture(9));
    EXPECT_EQ(record.m_x[4], 5);
    EXPECT_EQ(record.m_x[5], 27);
    // Lit indoors, the stair adds at least 80 to light and gives the fire's sound as its ambient
    // sound.
    EXPECT_GE(light, 256 + 64 + 16);
    EXPECT_EQ(record.m_drawCode, 34);
    EXPECT_STREQ(Type("stair").GetAmbientSound(&stair, cell), kFireSound);

    // With walls east and west and state 1 together, the stair's own picture moves to 3 and its
    // draw code to 33.
    screen.wallsEastAndWest = true;
    stair.state = 1;
    record = Build("stair", &stair, light);
    EXPECT_EQ(record.m_pictures[0], Picture(3));
    EXPECT_EQ(record.m_drawCode, 33);

    // Outdoors at noon the fire is gone: slot 4 is empty, light is unchanged and the stair is
    // silent.
    screen.outdoor = true;
    screen.SetTime(12, 0);
    light = 256;
    record = Build("stair", &stair, light);
    EXPECT_EQ(record.m_pictures[4], 0);
    EXPECT_EQ(light, 256);
    EXPECT_EQ(Type("stair").GetAmbientSound(&stair, cell), nullptr);

    screen.outdoor = false;
    // Linked to a type that counts no frames, slot 4 takes that type's first picture, Picture(5),
    // with no division.
    Type("stair").m_linkedType = "wall";
    record = Build("stair", &stair, light);
    EXPECT_EQ(record.m_pictures[4], Picture(5)) << "the wall counts no frames";
}

// An open standing hole uses picture 2 and a closed one picture 1. With kHangs the kind becomes 7,
// and even an open hole shows picture 1.
TEST_F(PassageTest, holesHangOrStandShutOrOpen) {
    SPlacedObject hole;
    uint16_t light = 256;
    SObjectTypeRecord record = Build("hole", &hole, light);
    EXPECT_EQ(record.m_kind, 1);
    EXPECT_EQ(record.m_pictures[0], Picture(2));
    EXPECT_EQ(record.m_drawCode, 19);
    hole.flags |= SPlacedObject::kClosed;
    EXPECT_EQ(Build("hole", &hole, light).m_pictures[0], Picture(1));
    Type("hole").m_flags = SMapObjectType::kHangs;
    hole.flags = SPlacedObject::kVisible;
    record = Build("hole", &hole, light);
    EXPECT_EQ(record.m_kind, 7);
    EXPECT_EQ(record.m_pictures[0], Picture(1));
}

// Each flag on its own changes only kind and height; picture and draw code stay the same, and
// kRaised lifts the record to 10000.
TEST_F(PassageTest, blocksAreDrawnByTheirFlags) {
    struct Row {
        uint16_t flags;
        uint16_t kind;
        uint16_t height;
    };
    const Row rows[] = {
        {0, 1, 0},
        {SMapObjectType::kRaised, 1, 10000},
        {SMapObjectType::kHangs, 7, 0},
        {SMapObjectType::kDrawnSolid, 12, 0},
    };
    cell = CentreCell("block");
    for (const Row& row : rows) {
        Type("block").m_flags = row.flags;
        SPlacedObject block;
        uint16_t light = 256;
        const SObjectTypeRecord record = Build("block", &block, light);
        EXPECT_EQ(record.m_kind, row.kind) << row.flags;
        EXPECT_EQ(record.m_height, row.height) << row.flags;
        EXPECT_EQ(record.m_pictures[0], Picture(1));
        EXPECT_EQ(record.m_drawCode, 1);
    }
}

// A block animates by its linked type's frames (codes 7 and 8 count none of their own); an
// animated block by its own. Outdoors by day a night-lit one shows nothing and is silent.
TEST_F(PassageTest, blocksAnimateByTheirLinkedTypeOrTheirOwnFrames) {
    SPlacedObject block;
    // Tick 5 against the fire's 3 frames gives frame 2, the fire's third picture, Picture(9).
    screen.tick = 5;
    Type("block").m_linkedType = "fire";
    SObjectTypeRecord record;
    uint16_t light = 256;
    Type("block").BuildAnimatedCellRecord(&block, cell, record, light);
    EXPECT_EQ(record.m_pictures[2], Picture(9)) << "frame 5 mod 3 of the fire";

    Type("block").m_linkedType = nullptr;
    // The record is cleared so that the still picture seen next comes from this build and not the
    // last one.
    record = {};
    Type("block").BuildAnimatedCellRecord(&block, cell, record, light);
    EXPECT_EQ(record.m_pictures[2], Picture(1)) << "no frames: the still picture, no division by 0";

    Type("blockanim").m_flags = SMapObjectType::kLitAtNight;
    Type("blockanim").m_param2 = "bsnd_crackle";
    record = Build("blockanim", &block, light);
    // blockanim's frames start at Picture(2), so frame 2 is Picture(4).
    EXPECT_EQ(record.m_pictures[0], Picture(4)) << "frame 5 mod 3";
    EXPECT_EQ(record.m_drawCode, 1);
    EXPECT_STREQ(Type("blockanim").GetAmbientSound(&block, cell), "bsnd_crackle");
    // Lit only at night: outdoors at noon it shows picture 0 and is silent, and at 23:00, switched
    // off, it yields kind 0 and stays silent.
    screen.outdoor = true;
    screen.SetTime(12, 0);
    EXPECT_EQ(Build("blockanim", &block, light).m_pictures[0], 0);
    EXPECT_EQ(Type("blockanim").GetAmbientSound(&block, cell), nullptr);
    screen.SetTime(23, 0);
    block.flags |= SPlacedObject::kClosed;
    EXPECT_EQ(Build("blockanim", &block, light).m_kind, 0) << "off, it is not there";
    EXPECT_EQ(Type("blockanim").GetAmbientSound(&block, cell), nullptr);
}

// Four copies at most, at the first four places the mask marks.
TEST_F(PassageTest, aGroupDrawsTheFirstFourMarkedPlaces) {
    cell = CentreCell("rose");
    // Bits 1, 2, 4, 5 and 6 are set. Only the first four are drawn, copy k at SubPosition of its
    // place, so bit 6 is left out and slot 4 stays empty.
    cell.centreExtra = 0b1110110;
    SPlacedObject group;
    uint16_t light = 256;
    SObjectTypeRecord record = Build("group", &group, light);
    EXPECT_EQ(record.m_kind, 5);
    const int places[] = {1, 2, 4, 5};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(record.m_pictures[k], Picture(5));
        EXPECT_EQ(record.m_x[k], RecordingMapObjectScreen::kSubX + places[k]);
        EXPECT_EQ(record.m_y[k], RecordingMapObjectScreen::kSubY + places[k]);
    }
    EXPECT_EQ(record.m_pictures[4], 0);
    group.flags |= SPlacedObject::kClosed;
    EXPECT_EQ(Build("group", &group, light).m_pictures[0], Picture(6)) << "picked flowers";

    cell = CentreCell("blockanim");
    // Bits 0 and 1 at tick 1: copy 0 shows blockanim frame 1, Picture(3), and copy 1 one frame
    // further on, Picture(4).
    cell.centreExtra = 0b11;
    screen.tick = 1;
    record = {};
    Type("group").BuildAnimatedCellRecord(&group, cell, record, light);
    EXPECT_EQ(record.m_pictures[0], Picture(3));
    EXPECT_EQ(record.m_pictures[1], Picture(4)) << "each copy a frame on";
    // A group's ambient sound is its centre type's: blockanim's once set, and none for the rose
    // centre.
    Type("blockanim").m_param2 = "bsnd_crackle";
    EXPECT_STREQ(Type("group").GetAmbientSound(&group, cell), "bsnd_crackle");
    EXPECT_EQ(Type("group").GetAmbientSound(&group, CentreCell("rose")), nullptr);
}

}  // namespace

}  // namespace passage_test
