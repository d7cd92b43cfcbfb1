/*
 * Builds a player over the default attribute, skill and race tables, with a generator seeded at
 * 1234 and with every other table it needs, and connects it to two recording outputs.
 * RecordingMessages keeps the text of each shown message, and RecordingPlayerScreen keeps, in
 * arrival order, each queued message with its sound, the last bar values and every hit, damage,
 * event and missile the player reports, so tests can compare whole sequences. A test opens a world
 * package before it starts a new game, and BaseGamePlayerTest does both in SetUp.
 */
#pragma once
// A player over the built-in rule tables, with a seeded generator and outputs that write down
// what the player reports.
#include <string>
#include <vector>

#include "data/effects/ability.h"
#include "data/effects/disease.h"
#include "data/items/item_database.h"
#include "data/player/player.h"
#include "data/quests/quest_table.h"
#include "data/rules/attribute_table.h"
#include "data/rules/race_table.h"
#include "data/rules/skill_table.h"
#include "data/spells/spell_table.h"
#include "engine/base/random.h"
#include "support/item_records.h"
#include "support/module_fixture.h"

struct RecordingMessages : SMessageOutput {
    void ShowMessage(const char* text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

struct RecordingPlayerScreen : SPlayerScreen {
    struct Queued {
        std::string text;
        std::string sound;
    };
    void QueueMessage(const char* text, uint32_t, const char* sound) override {
        // A null sound is stored as an empty string, because building a std::string from a null
        // pointer is undefined.
        queued.push_back({text, sound ? sound : ""});
    }
    void SetHpBar(int32_t percent) override { hpBar = percent; }
    void SetManaBar(int32_t percent) override { manaBar = percent; }
    void UpdateHands() override { ++handUpdates; }
    void QueuePoisonHurt(int32_t amount) override { poisonHurts.push_back(amount); }
    void QueueHitFromSide(int32_t side, int32_t damage) override { hits.push_back({side, damage}); }
    void QueueDamage(int32_t damage) override { plainDamage.push_back(damage); }
    void CalmMonsters(int32_t cells) override { calmed.push_back(cells); }
    // The event is widened to int32_t so that tests can compare the pairs with plain integer
    // literals.
    void QueueSimpleEvent(SPlayerEvent event, int32_t value) override { events.push_back({int32_t(event), value}); }
    // Keeps the spell's address, so a test can match it by identity against the pointer the spell
    // table returns for that name.
    void QueueSpellMissile(const SSpellType& spell, int32_t value) override { missiles.push_back({&spell, value}); }

    std::vector<Queued> queued;
    // -1 stands until the player first sets a bar, which tells "never set" apart from a real
    // percentage.
    int32_t hpBar = -1;
    int32_t manaBar = -1;
    int handUpdates = 0;
    std::vector<int32_t> poisonHurts;
    std::vector<std::pair<int32_t, int32_t>> hits;
    std::vector<int32_t> plainDamage;
    std::vector<int32_t> calmed;
    std::vector<std::pair<int32_t, int32_t>> events;
    std::vector<std::pair<const SSpellType*, int32_t>> missiles;
};

class PlayerTest : public ModuleTest {
protected:
    PlayerTest() {
        attributes.InitDefaults();
        skills.InitDefaults();
        races.InitDefaults();
        // A fixed seed makes every roll the player makes repeat from run to run, so expected
        // values that depend on chance stay stable.
        random.Seed(1234);
        player.Attach(
            {&attributes, &skills, &races, &modules, &random, &items, &spells, &quests, &abilities, &diseases},
            &messages, &screen);
    }

    // Opens a world package of that identifier, which becomes the current one.
    void OpenWorld(const char* identifier) {
        TestWorldPackage package;
        package.identifier = identifier;
        // A failing ASSERT here leaves only this helper, and the calling test goes on running.
        ASSERT_NE(OpenPackage(package, identifier), nullptr) << modules.Error().Message();
    }

    // A player of the base world's new game: every attribute 15, every skill 10, race 2.
    void StartBaseGame() {
        OpenWorld("base");
        // The reset comes after the world is opened, so the new game takes that world's values.
        player.ResetForNewGame();
    }

    // An item type the database owns.
    SItemType& AddItemType(const char* name, uint8_t itemClass, uint8_t subtype = 1, const char* displayName = "") {
        items.AddItemType(MakeItemType(name, itemClass, subtype, displayName));
        // Looks the type up by name after passing it to the database, so the returned reference
        // points at the database's copy.
        return *items.FindItemType(name);
    }

    SAttributeTable attributes;
    SSkillTable skills;
    SRaceTable races;
    SRandom random;
    SItemDatabase items;
    SSpellTable spells;
    SQuestTable quests;
    SAbilityTable abilities;
    SDiseaseTable diseases;
    RecordingMessages messages;
    RecordingPlayerScreen screen;
    // Declared last, so the player is destroyed before the tables and outputs that it holds
    // pointers to.
    SPlayer player;
};

// A player of the base world's new game in every test.
class BaseGamePlayerTest : public PlayerTest {
protected:
    void SetUp() override { StartBaseGame(); }
};
