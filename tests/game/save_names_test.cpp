/*
 * Checks the save-game name tables that give item-type, monster and spell names small indices.
 * Names are interned during play, written as one record and read back into pointers into the
 * game's tables. Older enchanting item-type and spell names are renamed on reading. A read whose
 * count exceeds its bytes fails. The fixture attaches the manager to a game holding three weapons,
 * a rat and two spells; Record builds older-style records by hand, and Read returns the bytes
 * consumed, or -1.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game_data.h"
#include "game/world_tables.h"
#include "support/item_records.h"
#include "support/monster_records.h"
#include "support/record_bytes.h"
#include "support/spell_records.h"

namespace save_names_test {

namespace {

// A game object whose tables hold a few item types, monsters and spells, and its manager.
class SaveNamesTest : public ::testing::Test {
protected:
    // Attaching lets the manager turn interned names into entries of this game's tables.
    SaveNamesTest() {
        names.Attach(&game);
        for (const char* name : {"base_sword", "base_xenchant", "base_enchant"})
            game.Tables().items.AddItemType(MakeItemType(name, kItemWeapon));
        game.Tables().monsters.Add(MakeMonster("base_rat", nullptr));
        game.Tables().spells.Add(MakeSpell("base_spellenchant", kSchoolMagicItems));
        game.Tables().spells.Add(MakeSpell("base_spellfeather", kSchoolEnvironment));
    }

    // A record of the three tables' names, index 0 first, as an older game wrote it.
    static std::vector<uint8_t> Record(std::vector<const char*> items, std::vector<const char*> spells) {
        // Monsters get only the empty name at index 0, so every record carries all three tables.
        std::vector<const char*> monsters{""};
        return WrittenBytes([&](SArchive& archive) {
            archive.SerializeTag('U');
            for (auto* table : {&items, &monsters, &spells}) {
                uint16_t count = uint16_t(table->size());
                archive.SerializeU16(count);
                for (const char* name : *table) archive.SerializeCStr(name);
            }
        });
    }

    // Reads the record into the manager; the bytes read.
    int Read(const std::vector<uint8_t>& bytes) {
        return ReadBytes(bytes, [&](SArchive& archive) { names.ReadNameTables(archive); });
    }

    SGameData game;
    SSaveNames& names = game.SaveNames();
};

// Reset reserves index 0, so the first name gets 1 and index 0 resolves to null. An unknown name
// still takes the next index. Clear drops even the reserved entry, leaving Next at 0.
TEST_F(SaveNamesTest, internedNamesCountFromOneAfterTheResetAndRepeatTheirIndex) {
    names.Reset();
    const SItemType& sword = *game.Tables().items.FindItemType("base_sword");
    EXPECT_EQ(names.InternItemType("base_sword"), 1);
    EXPECT_EQ(names.InternItemType("base_sword"), 1);
    EXPECT_EQ(names.InternItemType("base_gone"), 2);
    EXPECT_EQ(names.InternMonster(*game.Tables().monsters.FindMonster("base_rat")), 1);
    EXPECT_EQ(names.InternSpell(*game.Tables().spells.FindSpell("base_spellfeather")), 1);
    EXPECT_EQ(names.GetItemType(1), &sword);
    EXPECT_EQ(names.GetItemType(0), nullptr);
    EXPECT_EQ(names.GetItemType(2), nullptr) << "a name the data lacks stands for nothing";
    names.Clear();
    EXPECT_EQ(names.ItemTypes().Next(), 0);
    EXPECT_EQ(names.ItemTypes().Count(), 0);
}

TEST_F(SaveNamesTest, theRecordHoldsEachTablesCountAndNamesAndReadsBack) {
    names.Reset();
    names.InternItemType("base_sword");
    names.InternSpell(*game.Tables().spells.FindSpell("base_spellfeather"));
    // Every count starts at an even offset. After 'U' at offset 0, a pad puts the item count at 2.
    // The names end at 16, so the monster count needs no pad. The spell names start at 22 after a
    // pad at 19, and the 18-byte spell name ends the record at 41.
    const std::vector<uint8_t> bytes = WrittenBytes([&](SArchive& archive) { names.WriteNameTables(archive); });
    // 'U'; item types: pad, count 2, "", "base_sword"; monsters: count 1, ""; spells: pad, count 2,
    // "", "base_spellfeather".
    // Spelled as one string: gcc 12's -O3 takes inserting into a growing vector for an overflow.
    const std::string layout("U\0\2\0\0base_sword\0\1\0\0\0\2\0\0base_spellfeather\0", 41);
    EXPECT_EQ(bytes, std::vector<uint8_t>(layout.begin(), layout.end()));

    names.Clear();
    // A full read consumes every byte. Monsters hold only the empty name, so their next index is
    // 1.
    EXPECT_EQ(Read(bytes), int(bytes.size()));
    EXPECT_EQ(names.GetItemType(1), game.Tables().items.FindItemType("base_sword"));
    EXPECT_EQ(names.GetSpell(1), game.Tables().spells.FindSpell("base_spellfeather"));
    EXPECT_EQ(names.Monsters().Next(), 1);
}

struct Rename {
    const char* stored;
    const char* read;
};

class ItemTypeRenameTest : public SaveNamesTest, public ::testing::WithParamInterface<Rename> {};

// In these cases, a name ending in lowercase "weapon" or "armor" after "enchant" loses that
// ending. Uppercase endings and the bare "armor" stay unchanged.
TEST_P(ItemTypeRenameTest, olderEnchantingItemTypesReadUnderTheirPresentName) {
    const Rename& r = GetParam();
    ASSERT_GT(Read(Record({"", r.stored}, {""})), 0);
    EXPECT_STREQ(names.ItemTypes().NameAt(1), r.read);
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemTypeRenameTest,
                         ::testing::Values(Rename{"base_xenchantweapon", "base_xenchant"},
                                           Rename{"base_xenchantarmor", "base_xenchant"},
                                           Rename{"enchantarmor", "enchant"}, Rename{"enchantweapon", "enchant"},
                                           // Case counts, and short names have nothing to drop.
                                           Rename{"base_ENCHANTARMOR", "base_ENCHANTARMOR"}, Rename{"armor", "armor"},
                                           Rename{"base_sword", "base_sword"}));

class SpellRenameTest : public SaveNamesTest, public ::testing::WithParamInterface<Rename> {};

// Only names with the "base_" prefix fold into "base_spellenchant". That is the only renamed
// result present in the table, so it is the only one checked by lookup.
TEST_P(SpellRenameTest, olderEnchantingSpellsReadAsTheOneEnchantingSpell) {
    const Rename& r = GetParam();
    ASSERT_GT(Read(Record({""}, {"", r.stored})), 0);
    EXPECT_STREQ(names.Spells().NameAt(1), r.read);
    if (std::strcmp(r.read, "base_spellenchant") == 0) {
        EXPECT_EQ(names.GetSpell(1), game.Tables().spells.FindSpell(r.read));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SpellRenameTest,
                         ::testing::Values(Rename{"base_spellenchantweapon", "base_spellenchant"},
                                           Rename{"base_spellenchantarmor", "base_spellenchant"},
                                           Rename{"my_spellenchantarmor", "my_spellenchantarmor"}));

TEST_F(SaveNamesTest, aCountLargerThanTheRecordFailsTheReadInsteadOfGrowingTheTable) {
    // 'U', a pad, then a count of 65535 with one byte left. The single zero byte can at most
    // become the empty name at index 0, hence the bound of 1 below.
    const std::vector<uint8_t> bytes = {'U', 0, 0xFF, 0xFF, 0};
    EXPECT_EQ(Read(bytes), -1);
    EXPECT_LE(names.ItemTypes().Count(), 1);
}

}  // namespace

}  // namespace save_names_test
