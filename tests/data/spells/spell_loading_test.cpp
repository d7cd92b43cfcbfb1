// The spell and spell-effect tables fed from packages through their loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/picture_record.h"
#include "support/record_bytes.h"
#include "support/spell_records.h"
#include "support/table_fixture.h"

namespace spell_loading_test {

namespace {

// Two of them share a name hash.
const char* const kSpellNames[] = {"base_heallight", "base_curebolt", "base_fireball"};

// Builds three spells in kSpellNames order with schools kSchoolHeal, kSchoolHeal + 1 and
// kSchoolHeal + 2, each with one effect of type 25 and magnitude 10 and a base cost of 20. The
// display name skips the first five characters, so "base_fireball" shows as "fireball". The
// written list starts with the chunk's head, four bytes at version 114, and then holds one record
// per spell in table order, which is why index 1 is the first spell.
std::vector<std::vector<uint8_t>> spellRecords(int version) {
    SSpellTable table;
    uint8_t school = kSchoolHeal;
    for (const char* name : kSpellNames) {
        auto spell = MakeSpell(name, school++, {{25, 10}});
        spell->m_displayName.Assign(name + 5);
        spell->m_baseCost = 20;
        table.Add(std::move(spell));
    }
    return table.Write(version);
}

// One interior, "base_smithy", written as a version 114 record; finding it after a load shows that
// the reading before it stopped at the right byte.
std::vector<uint8_t> interiorChunk() {
    SInteriorTable table;
    auto smithy = std::make_unique<SInterior>();
    smithy->m_name.Set("base_smithy");
    table.Add(std::move(smithy));
    return TableRecord(table, 114);
}

class SpellLoadingTest : public TablesTest {
protected:
    // A package with these spell records, and an interior: the interiors follow the spells, so
    // they are found only when the spell loader took exactly its records.
    SModule* openSpells(const std::vector<std::vector<uint8_t>>& records, const char* fileName = "Brimvale",
                        int version = 114) {
        // The package's own version is set as well as the record version, so a run at version 26
        // reads records written for 26. A null return means the package was refused, and
        // modules.Error() tells why.
        TestWorldPackage package;
        package.version = version;
        package.tables[SModuleTable::Spells] = records;
        package.tables[SModuleTable::Interiors] = {interiorChunk()};
        return OpenPackage(package, fileName);
    }
};

TEST_F(SpellLoadingTest, everySpellRecordJoinsTheTableAndTheTablesAfterFollow) {
    for (int version : {26, 114}) {
        SCOPED_TRACE(version);
        // Loaded spells stay in the table across opens, as the second-package test shows, so both
        // tables are emptied for the count of 3 to hold in the second round.
        spells.Clear();
        interiors.Clear();
        ASSERT_NE(openSpells(spellRecords(version), ("World" + std::to_string(version)).c_str(), version), nullptr)
            << modules.Error().Message();
        ASSERT_EQ(spells.Count(), 3);
        // The table keeps its spells ordered by name hash; equal hashes are allowed side by side,
        // which the colliding pair needs.
        for (int i = 1; i < spells.Count(); ++i)
            EXPECT_LE(spells.At(i - 1)->NameKey().Hash(), spells.At(i)->NameKey().Hash());
        // Checks the premise of the collision: with two names on one hash, each is found by
        // FindSpell only if the lookup tells them apart by more than the hash.
        ASSERT_EQ(HashName("base_heallight"), HashName("base_curebolt"));
        // Schools rise in kSpellNames order as in spellRecords, so each found spell is matched to
        // its own record whatever its place in the table.
        uint8_t school = kSchoolHeal;
        for (const char* name : kSpellNames) {
            const SSpellType* spell = spells.FindSpell(name);
            ASSERT_NE(spell, nullptr) << name;
            EXPECT_STREQ(spell->m_displayName.Text(), name + 5);
            EXPECT_EQ(spell->m_school, school++);
            EXPECT_EQ(spell->m_baseCost, 20);
            ASSERT_EQ(spell->m_effects.Count(), 1);
            EXPECT_EQ(spell->m_effects[0]->m_baseMagnitude, 10);
        }
        // A name that differs only in letter case finds nothing, and a null name gives null.
        EXPECT_EQ(spells.FindSpell("base_Fireball"), nullptr);
        EXPECT_EQ(spells.FindSpell(nullptr), nullptr);
        // The interiors are read after the spells, so this fails if the spell loader took too few
        // or too many bytes.
        EXPECT_NE(interiors.Find("base_smithy"), nullptr);
    }
}

TEST_F(SpellLoadingTest, aChunkWithoutItsTagReadsTheSame) {
    std::vector<std::vector<uint8_t>> records = spellRecords(114);
    // Pins the head's layout: a tag word and then the spell count, both written as 3, 0.
    ASSERT_EQ(records[0], std::vector<uint8_t>({3, 0, 3, 0}));
    // Two spells: an untagged count of 3 would read as the tag.
    records.pop_back();
    // With the last spell dropped and only the count 2 written, the chunk has no tag; the loader
    // must take the first word as the count, read both spells and leave the interiors where they
    // are.
    records[0] = {2, 0};
    ASSERT_NE(openSpells(records), nullptr) << modules.Error().Message();
    EXPECT_EQ(spells.Count(), 2);
    EXPECT_NE(interiors.Find("base_smithy"), nullptr);
}

TEST_F(SpellLoadingTest, aSecondPackageAddsItsSpells) {
    ASSERT_NE(openSpells(spellRecords(114), "First"), nullptr);
    SSpellTable more;
    more.Add(MakeSpell("w_frostbolt", kSchoolAttack));
    ASSERT_NE(openSpells(more.Write(114), "Second"), nullptr) << modules.Error().Message();
    // Spells from the first package stay when the second loads: 3 plus 1 gives 4.
    EXPECT_EQ(spells.Count(), 4);
    EXPECT_NE(spells.FindSpell("w_frostbolt"), nullptr);
    EXPECT_NE(spells.FindSpell("base_fireball"), nullptr);
}

// A world written for a newer game may hold an effect type this one does not know: its spell
// loads, and the unknown effect is kept as it stands.
TEST_F(SpellLoadingTest, aSpellWithAnUnknownEffectTypeLoads) {
    std::vector<std::vector<uint8_t>> records = spellRecords(114);
    // The effect's type lies seven bytes from the end of the third spell's record.
    records[3][records[3].size() - 7] = 77;
    ASSERT_NE(openSpells(records), nullptr) << modules.Error().Message();
    EXPECT_EQ(spells.Count(), 3);
    bool found = false;
    // The third record's spell may sit at any index after the hash sort, so every spell is checked
    // for the one effect of type 77.
    for (int i = 0; i < spells.Count(); ++i)
        found = found || (spells.At(i)->m_effects.Count() == 1 && spells.At(i)->m_effects[0]->m_type == 77);
    EXPECT_TRUE(found);
}

// One way to spoil a record of spellRecords(114), and the text the load error must then contain.
struct SpellDamage {
    const char* name;
    size_t record;  // 1 for the first spell in table order
    // Changes the record's bytes in place.
    void (*damage)(std::vector<uint8_t>&);
    const char* fault;
};

// spellCutShort halves record 2, so the reader runs out of bytes partway through a spell;
// unknownSchool writes 9 where only a school of 0 to 7 is accepted.
const SpellDamage kSpellDamage[] = {
    {"spellCutShort", 2, [](std::vector<uint8_t>& r) { r.resize(r.size() / 2); }, "cut short"},
    // The school follows the effects: five bytes from the end, before the target kind, the two
    // bytes and the empty text 9.
    {"unknownSchool", 2, [](std::vector<uint8_t>& r) { r[r.size() - 5] = 9; }, "spell 2: school 9 is not one of 0..7"},
};

class SpellDamageLoadTest : public SpellLoadingTest, public ::testing::WithParamInterface<SpellDamage> {};

// A good package loads first so the test can show that the damaged one adds nothing. Record 1
// reads cleanly before record 2 fails, yet it must not stay in the table, so a package's spells
// join only when all of its records read.
TEST_P(SpellDamageLoadTest, aDamagedRecordAddsNoSpellOfItsPackage) {
    const SpellDamage& c = GetParam();
    SSpellTable first;
    first.Add(MakeSpell("w_frostbolt", kSchoolAttack));
    ASSERT_NE(openSpells(first.Write(114), "First"), nullptr);

    std::vector<std::vector<uint8_t>> records = spellRecords(114);
    c.damage(records[c.record]);
    EXPECT_EQ(openSpells(records, "Damaged"), nullptr);
    const std::string message = modules.Error().Message();
    // The message names the table that failed as well as the fault.
    EXPECT_NE(message.find("(the spell table)"), std::string::npos) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    ASSERT_EQ(spells.Count(), 1);
    EXPECT_NE(spells.FindSpell("w_frostbolt"), nullptr);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Records, SpellDamageLoadTest, ::testing::ValuesIn(kSpellDamage),
                         [](const auto& info) { return std::string(info.param.name); });

// Further palette names for effects by name, as a chunk's palette part gives them.
using PalettePart = std::vector<std::pair<const char*, std::vector<const char*>>>;

// The chunk of the effects at data version 114, ending in the given palette part.
std::vector<uint8_t> effectChunk(SSpellEffectTable& table, const PalettePart& part) {
    // The bytes follow the loader's layout: the tag, a two-byte effect count, each effect at
    // version 114, a two-byte count of palette entries, and for each entry the effect's name
    // followed by its palette names in the form SPaletteHolder writes them.
    return WrittenBytes([&](SArchive& archive) {
        archive.SerializeTag(SSpellEffect::kChunkTag);
        // Counts are cut to 16 bits; the tests keep them small.
        uint16_t count = uint16_t(table.Count());
        archive.SerializeU16(count);
        for (int i = 0; i < table.Count(); ++i) table.At(i)->Serialize(archive, 114);
        uint16_t entries = uint16_t(part.size());
        archive.SerializeU16(entries);
        for (const auto& [name, palettes] : part) {
            // The structured binding makes name a const pointer, so a modifiable copy is handed to
            // the archive.
            const char* text = name;
            archive.SerializeCStr(text);
            SPaletteHolder names;
            for (const char* palette : palettes) names.m_paletteNames.Append(palette);
            names.SerializePaletteNames(archive, 114);
        }
    });
}

class SpellEffectLoadingTest : public TablesTest {
protected:
    // A package holding only the spell-effect table, at the package's default version.
    SModule* openEffects(const std::vector<uint8_t>& chunk, const char* fileName = "Brimvale") {
        TestWorldPackage package;
        package.tables[SModuleTable::SpellEffects] = {chunk};
        return OpenPackage(package, fileName);
    }
};

// Null names read as "(null)".
std::vector<std::string> names(const SPtrArray<const char>& list) {
    std::vector<std::string> out;
    // A std::string cannot be built from a null pointer, so nulls get a marker that vector
    // comparisons can match.
    for (int i = 0; i < list.Count(); ++i) out.push_back(list[i] ? list[i] : "(null)");
    return out;
}

TEST_F(SpellEffectLoadingTest, thePalettePartAddsNamesAndPassesOverUnknownEffects) {
    SSpellEffectTable written;
    written.Add(MakeSpellEffect("base_burst", {"bres_burst1", "bres_burst2"}, {"bres_burstpal"}));
    written.Add(MakeSpellEffect("base_flight", {"bres_flight1"}));
    // Entries may name effects in any order. The loader looks each one up by name, appends its
    // palettes after those the effect already has, and reads past an entry whose effect is not in
    // the table.
    const std::vector<uint8_t> chunk =
        effectChunk(written, {{"base_flight", {"bres_flightpal"}},
                              {"base_nowhere", {"bres_a", "bres_b"}},  // read past with both names
                              {"base_burst", {"bres_hotpal", ""}}});
    ASSERT_NE(openEffects(chunk), nullptr) << modules.Error().Message();
    // Only the two written effects exist; the entry for base_nowhere creates nothing.
    ASSERT_EQ(spellEffects.Count(), 2);
    const SSpellEffect* burst = spellEffects.Find("base_burst");
    ASSERT_NE(burst, nullptr);
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(burst->m_frameNames), Names({"bres_burst1", "bres_burst2"}));
    // The empty palette name is kept as a null entry after bres_hotpal, so the list grows from one
    // name to three.
    EXPECT_EQ(names(burst->m_paletteNames), Names({"bres_burstpal", "bres_hotpal", "(null)"}));
    const SSpellEffect* flight = spellEffects.Find("base_flight");
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(names(flight->m_paletteNames), Names({"bres_flightpal"}));
}

TEST_F(SpellEffectLoadingTest, aLaterPackageNamesPalettesForAnEarlierOnesEffect) {
    SSpellEffectTable base;
    base.Add(MakeSpellEffect("base_burst", {"bres_burst1"}));
    ASSERT_NE(openEffects(TableRecord(base, 114), "First"), nullptr) << modules.Error().Message();

    SSpellEffectTable addOn;
    addOn.Add(MakeSpellEffect("w_spark", {"w_spark1"}));
    // The palette part names the first package's effect, so loading this chunk gives that effect
    // the palette.
    const std::vector<uint8_t> chunk = effectChunk(addOn, {{"base_burst", {"w_burstpal"}}});
    // The palette list claims more names than the record holds, and the chunk is refused only
    // once the name it has was read: the earlier effect must not keep it.
    std::vector<uint8_t> overrun = chunk;
    const std::string palette = "w_burstpal";
    const auto at = std::search(overrun.begin(), overrun.end(), palette.begin(), palette.end());
    // The byte two before the name must hold 1, the number of names the list claims; raising it to
    // 200 leaves the reader short after the first name.
    ASSERT_EQ(*(at - 2), 1);
    *(at - 2) = 200;
    EXPECT_EQ(openEffects(overrun, "Overrun"), nullptr);
    EXPECT_NE(modules.Error().Message().find("(the spell effect table)"), std::string::npos)
        << modules.Error().Message();
    // base_burst does not keep the name read before the failure, and the add-on's own effect is
    // not added, so a refused chunk changes neither table entry.
    EXPECT_EQ(spellEffects.Find("base_burst")->m_paletteNames.Count(), 0);
    EXPECT_EQ(spellEffects.Find("w_spark"), nullptr);

    // The undamaged chunk then loads and gives base_burst its single palette name.
    ASSERT_NE(openEffects(chunk, "Second"), nullptr) << modules.Error().Message();
    const SSpellEffect* burst = spellEffects.Find("base_burst");
    ASSERT_EQ(burst->m_paletteNames.Count(), 1);
    EXPECT_STREQ(burst->m_paletteNames[0], "w_burstpal");
    EXPECT_NE(spellEffects.Find("w_spark"), nullptr);
}

TEST_F(SpellEffectLoadingTest, framesResolveToSlotsAndTheirPicturesLoad) {
    SSpellEffectTable written;
    written.Add(MakeSpellEffect("base_burst", {"bres_burst1", "bres_gone", "bres_burst2"}, {"bres_burstpal"}));
    // bres_other is in the package but named by no frame, and bres_gone is named by a frame but is
    // not in the package.
    TestWorldPackage package;
    package.pictures = {{"bres_other", PictureRecord(0, 1, 1, {0}, {0x0001})},
                        {"bres_burst2", PictureRecord(0, 2, 1, {0, 0}, {0xF800})},
                        {"bres_burst1", PictureRecord(0, 3, 2, {0, 0, 0, 0, 0, 0}, {0x07E0})}};
    package.palettes = {{"bres_burstpal", std::vector<uint8_t>(8, 1)}};
    package.tables[SModuleTable::SpellEffects] = {TableRecord(written, package.version)};
    ASSERT_NE(OpenPackage(package), nullptr) << modules.Error().Message();
    // Slots are handed out before resolving, since the frame slots below are read from them.
    cache.AssignSlots();
    SSpellEffect* burst = spellEffects.Find("base_burst");
    ASSERT_NE(burst, nullptr);

    spellEffects.ResolvePictures(cache);
    const uint32_t first = cache.FindPicture("bres_burst1")->slot;
    const uint32_t second = cache.FindPicture("bres_burst2")->slot;
    EXPECT_EQ(first, 3u);
    EXPECT_EQ(second, 2u);
    // The frame the index lacks keeps its place with slot 0.
    EXPECT_EQ(burst->m_frameSlots, std::vector<uint32_t>({first, 0, second}));
    // Resolving again rebuilds the list rather than adding to it.
    spellEffects.ResolvePictures(cache);
    EXPECT_EQ(burst->m_frameSlots.size(), 3u);

    // LoadPictures reports false because bres_gone has no picture, yet it still loads the frames
    // and the palette it does have, as the checks below show.
    EXPECT_FALSE(spellEffects.LoadPictures(cache)) << "a frame is missing";
    // The sizes come from the bres_burst1 record, which was built with 3 and 2.
    EXPECT_EQ(cache.SlotWidths()[first], 3);
    EXPECT_EQ(cache.SlotHeights()[first], 2);
    EXPECT_EQ(cache.SlotData()[second], cache.FindPicture("bres_burst2")->data);
    EXPECT_NE(cache.SlotData()[second], nullptr);
    // A picture that no frame names is not loaded.
    EXPECT_EQ(cache.FindPicture("bres_other")->data, nullptr);
    const SPaletteEntry* palette = cache.FindPalette("bres_burstpal");
    EXPECT_NE(palette->data, nullptr);
    // The effect's palette is loaded and placed in its slot's entry.
    EXPECT_EQ(cache.SlotPaletteData()[palette->slot], palette->data);
    const uint32_t loaded = cache.LoadedBytes();
    EXPECT_GT(loaded, 0u);
    // A second call loads nothing more, so LoadedBytes does not change.
    spellEffects.LoadPictures(cache);
    EXPECT_EQ(cache.LoadedBytes(), loaded) << "pictures load once";
}

}  // namespace

}  // namespace spell_loading_test
