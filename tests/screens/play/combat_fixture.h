#pragma once
// The fights on the tests' own grid: a play screen that writes down the sounds it plays and lets the
// tests step its combat records, a cave with a melee monster, an archer and a caster, and seeds
// that make the generator roll what a test needs.
#include <functional>
#include <string>
#include <vector>

#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "engine/base/random.h"
#include "game/script/script_context.h"
#include "platform/headless/headless.h"
#include "screens/play/play_world_fixture.h"
#include "support/sound_log.h"

class CombatPlayScreen : public WorldPlayScreen {
public:
    void PlaySound(const char* name, int volume) override { sounds.push_back(HeardAt(name, volume)); }
    // One step of the record on the combat clock, after the time its clock needs.
    bool Advance(SCombatAnim& anim, uint32_t milliseconds = 40) {
        platform::headless::AdvanceTime(milliseconds);
        return Combat().AdvanceCombatAnim(anim);
    }
    // Steps until the record finishes; the frames it showed before, or -1 when it never finishes.
    int FramesOf(SCombatAnim& anim, uint32_t milliseconds = 40) {
        for (int frames = 0; frames < 200; ++frames)
            if (Advance(anim, milliseconds)) return frames;
        return -1;
    }
    std::vector<std::string> sounds;
};

class CombatTest : public PlayWorldTestOf<CombatPlayScreen> {
protected:
    static constexpr uint8_t kMelee = 1, kArcher = 2, kCaster = 3;

    // With the screen and the font that messages need.
    CombatTest() : PlayWorldTestOf<CombatPlayScreen>(true) {}

    // Creatures 1 melee, 2 archer, 3 caster, all hostile, and ids 4 to 6 more melee ones, every one
    // standing nowhere until a test puts it.
    void SetUp() override {
        AddMonster("base_brute", 20);
        AddMonster("base_archer", 20)->m_attackKind = 2;
        AddMonster("base_caster", 20)->m_attackKind = 3;
        ASSERT_NE(Enter("creature base_brute 0 0\ncreature base_archer 0 0\ncreature base_caster 0 0\n"
                        "creature base_brute 0 0\ncreature base_brute 0 0\ncreature base_brute 0 0\n"),
                  nullptr)
            << error;
        for (uint8_t id = 1; id <= 6; ++id)
            play.GridWorld().CurrentMap()->FindCreature(id)->state = SCreature::kAggressive;
        Stand(10, 10, 0);
        platform::headless::SetTickCount(1000);
    }
    // The creature in the grid cell's place, its map position following.
    SCreature& Put(uint8_t id, int x, int y, int slot = 0) {
        SCreature& creature = PutCreature(x, y, slot, id);
        creature.x = uint8_t(x);
        creature.y = uint8_t(y);
        return creature;
    }
    SActingMonster Record(uint8_t id, int x, int y) {
        SActingMonster record;
        record.creature = &Put(id, x, y);
        record.map = play.GridWorld().CurrentMap();
        record.startX = record.targetX = record.currentX = int8_t(x);
        record.startY = record.targetY = record.currentY = int8_t(y);
        return record;
    }
    // The script context and the player's rules, which blows and spells that land reach.
    void AttachScriptsAndPlayer() {
        game.Services().script = std::make_unique<SScript>();
        game.Services().scriptContext = std::make_unique<SScriptContext>();
        game.Services().script->Init(game.Services().scriptContext.get());
        game.Services().scriptContext->Init(
            {&game.Player(), &game.Tables().npcTypes, &game.Tables().monsters, &game.Tables().mapObjectTypes,
             &game.Tables().globals, &game.Tables().scriptTable, &game.Tables().spells, &game.Tables().items,
             &game.Tables().diseases, game.Services().random.get(), &game.Tables().soundTable, &game.Packages()},
            *game.Services().script);
        SPlayerRules rules;
        rules.random = game.Services().random.get();
        rules.items = &game.Tables().items;
        rules.spells = &game.Tables().spells;
        game.Player().Attach(rules, nullptr, &play.PlayerOutputs());
    }
    // Seeds the generator so that its next rolls of 100 pass the checks, in order.
    void RollsThat(const std::vector<std::function<bool(int)>>& checks) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            SRandom probe;
            probe.Seed(seed);
            bool all = true;
            for (const auto& check : checks) all = all && check(probe.Next(100));
            if (all) {
                game.Services().random->Seed(seed);
                return;
            }
        }
        FAIL() << "no seed rolls that";
    }
};
