/*
 * Checks that the game's rule tables start from built-in entries, take entries from a world
 * package written to a fresh folder and opened through `Packages()`, and return to the built-in
 * ones on `ClearTables`. Pictures follow a fixed order: the package is opened, `LoadPictures`
 * reads the picture data into the tables' cache, and `Build` then hands the cache's slots to spell
 * effects, item types, monster base types and portraits. A `StepCounter` started at 8 is at 8 once
 * both calls are done. The worlds are built in memory from the tables' own writers and
 * `TableRecord`, and every table is written at the world's version.
 */
#include "game/world_tables.h"

#include <gtest/gtest.h>

#include "game/game_data.h"
#include "support/fake_dialog_world.h"
#include "support/item_records.h"
#include "support/monster_records.h"
#include "support/picture_record.h"
#include "support/spell_records.h"
#include "support/step_counter.h"
#include "support/temp_folder.h"
#include "support/world_package.h"
#include "tools/sampledata/sample_people.h"

namespace world_tables_test {

namespace {

// Even a table set with no world loaded goes through both loading calls. The counter reaches all 8
// steps, and after two clears the cache still holds exactly one picture.
TEST(WorldTablesTest, clearingTwiceIsHarmless) {
    SGameData game;
    game.ClearTables();
    game.ClearTables();
    EXPECT_EQ(game.Tables().cache.PictureCount(), 1);
    EXPECT_STREQ(game.Tables().skills.Name(1), "Block");
    StepCounter loading;
    loading.Start(8);
    game.Tables().LoadPictures(&loading);
    game.Tables().Build(&loading);
    EXPECT_EQ(loading.Current(), 8u);
}

// The game object's own package list, over a fresh program folder.
class GameTablesTest : public TempFolderTest {
protected:
    // The cache is initialised before the module context is pointed at it. The context gets the
    // fixture's folder and the tables' cache, where the later tests find a world's pictures.
    GameTablesTest() {
        game.Tables().cache.Init();
        game.ModuleContext().folder = &folder;
        game.ModuleContext().cache = &game.Tables().cache;
    }

    // Declared before `game`, so it is built first. The constructor stores its address in the
    // module context.
    SFileFolder folder{Folder()};
    SGameData game;
};

template <typename Record>
void addNamed(SRecordTable<Record>& table, const char* name) {
    auto record = std::make_unique<Record>();
    record->m_name.Set(name);
    table.Add(std::move(record));
}

// A world that brings one record of each table the game reads, and its own skills, attributes and
// races.
TestWorldPackage worldWithEveryTable() {
    TestWorldPackage world;
    SDiseaseTable diseases;
    SAbilityTable abilities;
    SInteriorTable interiors;
    SGlobalTable globals;
    addNamed(diseases, "base_plague");
    addNamed(abilities, "base_nightsight");
    addNamed(interiors, "base_smithy");
    addNamed(globals, "base_bridgeopen");

    // Skills, attributes and races start from their defaults with one entry renamed. A found name
    // then tells the world's entry from the built-in one ("Dual Wield", "Dexterity", "Seiry").
    SSkillTable skills;
    skills.InitDefaults();
    skills.Entry(4)->name.Assign("Two Blades");
    SAttributeTable attributes;
    attributes.InitDefaults();
    attributes.Entry(2)->fullName.Assign("Agility");
    SRaceTable races;
    races.InitDefaults();
    races.Entry(3)->name.Assign("Sea folk");

    SItemDatabase items;
    items.AddItemType(MakeItemType("base_bread", kItemComestible, 1, "Bread"));
    SRecipeTable recipes;
    auto recipe = std::make_unique<SRecipe>();
    recipe->m_name.Set("base_breadcrumbs");
    recipes.Add(std::move(recipe));
    // The item-type name index lists only bread. The package's item-type index is then {nullptr,
    // bread}, with entry 0 left empty.
    world.names[SNameIndex::ItemTypes] = {"base_bread"};

    // Each table is written at the package's own version. Items use `Write`, which yields the
    // records; the other tables are each one `TableRecord`.
    const int v = world.version;
    world.tables = {{SModuleTable::Items, items.Write(v)},
                    {SModuleTable::Recipes, {TableRecord(recipes, v)}},
                    {SModuleTable::Diseases, {TableRecord(diseases, v)}},
                    {SModuleTable::Abilities, {TableRecord(abilities, v)}},
                    {SModuleTable::Interiors, {TableRecord(interiors, v)}},
                    {SModuleTable::Globals, {TableRecord(globals, v)}},
                    {SModuleTable::Skills, {TableRecord(skills, v)}},
                    {SModuleTable::Attributes, {TableRecord(attributes, v)}},
                    {SModuleTable::Races, {TableRecord(races, v)}}};
    return world;
}

TEST_F(GameTablesTest, aWorldFillsTheGamesTablesAndClearingGoesBackToTheBuiltInOnes) {
    // The test starts from the built-in tables, so the renamed entries below can only come from
    // the world.
    game.ClearTables();
    ASSERT_TRUE(worldWithEveryTable().Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
    EXPECT_NE(game.Tables().diseases.Find("base_plague"), nullptr);
    EXPECT_NE(game.Tables().abilities.Find("base_nightsight"), nullptr);
    EXPECT_NE(game.Tables().interiors.Find("base_smithy"), nullptr);
    EXPECT_NE(game.Tables().globals.Find("base_bridgeopen"), nullptr);
    SItemType* bread = game.Tables().items.FindItemType("base_bread");
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(game.Packages().Current()->ItemTypeIndex(), std::vector<SItemType*>({nullptr, bread}));
    EXPECT_NE(game.Tables().recipes.Find("base_breadcrumbs"), nullptr);
    EXPECT_STREQ(game.Tables().skills.Name(4), "Two Blades");
    EXPECT_STREQ(game.Tables().attributes.FullName(2), "Agility");
    EXPECT_STREQ(game.Tables().races.Entry(3)->name.Text(), "Sea folk");

    // Clearing empties each world-only table and puts back the built-in names the world had
    // replaced.
    game.ClearTables();
    EXPECT_EQ(game.Tables().diseases.Count(), 0);
    EXPECT_EQ(game.Tables().abilities.Count(), 0);
    EXPECT_EQ(game.Tables().interiors.Count(), 0);
    EXPECT_EQ(game.Tables().globals.Count(), 0);
    EXPECT_EQ(game.Tables().items.ItemTypeCount(), 0);
    EXPECT_EQ(game.Tables().recipes.Count(), 0);
    EXPECT_STREQ(game.Tables().skills.Name(4), "Dual Wield");
    EXPECT_STREQ(game.Tables().attributes.FullName(2), "Dexterity");
    // A world that keeps the built-in races (flag 0) must not find the last world's in their place.
    EXPECT_STREQ(game.Tables().races.Entry(3)->name.Text(), "Seiry");
}

TEST_F(GameTablesTest, aWorldsMapsNameTheirCellsCreaturesAndLootThroughTheGamesTables) {
    // The map below finds grass, rat and bread only through the tables the same world brings. The
    // rat's record carries 12 hit points, which the placed creature is expected to have.
    TestWorldPackage world = worldWithEveryTable();
    SMapObjectTypeTable types;
    std::unique_ptr<SMapObjectType> grass = types.CreateType(1);
    grass->m_name.Set("base_grass");
    types.Add(std::move(grass));
    world.tables[SModuleTable::MapObjectTypes] = {TableRecord(types, world.version)};
    world.tables[SModuleTable::Monsters] = OneMonsterRecords("base_rat", "base_vermin", 12, world.version);
    // The map text names its floor, its container's loot and its creature by name. The asserts
    // check that opening turns these into the game's own table entries.
    world.maps = {{"base_cave", "Cave", R"(
cell . floor=base_grass
cells 0 0
.
end
container 1 255 255 loot=base_bread
creature base_rat 0 0
)"}};
    ASSERT_TRUE(world.Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
    const SMap* cave = game.Packages().FindMap("base_cave");
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->FloorType(), game.Tables().mapObjectTypes.Find("base_grass"));
    ASSERT_NE(cave->FindContainer(1), nullptr);
    ASSERT_EQ(cave->FindContainer(1)->m_rules.Count(), 1);
    EXPECT_STREQ(cave->FindContainer(1)->m_rules[0]->m_itemType.Text(), "base_bread");
    ASSERT_NE(cave->FindCreature(1), nullptr);
    EXPECT_EQ(cave->FindCreature(1)->monster, game.Tables().monsters.FindMonster("base_rat"));
    EXPECT_EQ(cave->FindCreature(1)->hp, 12);
}

// A spell names its cast effect, and the effect names the picture `bres_spark1`. After `Build` the
// effect's one frame slot is that picture's cache slot, and the slot's width reads 2.
TEST_F(GameTablesTest, aWorldsSpellsAndEffectsArriveWithTheirPicturesAndGoWithTheWorld) {
    TestWorldPackage world;
    world.pictures = {{"bres_spark1", PictureRecord(0, 2, 2, {0, 0, 0, 0}, {0xFFE0})}};
    SSpellEffectTable effects;
    effects.Add(MakeSpellEffect("base_spark", {"bres_spark1"}));
    SSpellTable spells;
    auto bolt = MakeSpell("base_sparkbolt", kSchoolAttack, {{25, 8}});
    bolt->m_castEffect.Assign("base_spark");
    spells.Add(std::move(bolt));
    world.tables[SModuleTable::SpellEffects] = {TableRecord(effects, world.version)};
    world.tables[SModuleTable::Spells] = spells.Write(world.version);
    ASSERT_TRUE(world.Write(folder, "Brimvale"));

    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();
    const SSpellType* spell = game.Tables().spells.FindSpell("base_sparkbolt");
    ASSERT_NE(spell, nullptr);
    SSpellEffect* spark = game.Tables().spellEffects.Find(spell->m_castEffect.Text());
    ASSERT_NE(spark, nullptr);

    StepCounter loading;
    loading.Start(8);
    game.Tables().LoadPictures(&loading);
    const SPictureEntry* picture = game.Tables().cache.FindPicture("bres_spark1");
    // The picture's data is present after `LoadPictures`, before `Build` has run.
    EXPECT_NE(picture->data, nullptr);
    game.Tables().Build(&loading);
    EXPECT_EQ(loading.Current(), 8u);
    ASSERT_EQ(spark->m_frameSlots.size(), 1u);
    EXPECT_EQ(spark->m_frameSlots[0], picture->slot);
    EXPECT_EQ(game.Tables().cache.SlotWidths()[spark->m_frameSlots[0]], 2);

    // Spells and effects go with the world, like the other tables.
    game.ClearTables();
    EXPECT_EQ(game.Tables().spells.Count(), 0);
    EXPECT_EQ(game.Tables().spellEffects.Count(), 0);
}

// The item picture and the equipment picture both name `bres_bread`. After `Build` the item type's
// picture slot is that picture's slot, and the slot's height reads 3.
TEST_F(GameTablesTest, anItemsPicturesLoadWithTheTablePicturesAndItsListsAreBuiltWithTheTables) {
    TestWorldPackage world;
    world.pictures = {{"bres_bread", PictureRecord(0, 2, 3, {0, 0, 0, 0, 0, 0}, {0xFFE0})}};
    SItemDatabase items;
    auto picture = std::make_unique<SItemPicture>();
    picture->m_name.Set("bres_bread");
    items.Pictures().Add(std::move(picture));
    auto equipment = std::make_unique<SEquipPicture>();
    equipment->m_name.Set("base_eqbread");
    equipment->m_pictureName.Assign("bres_bread");
    items.Equipment().Add(std::move(equipment));
    auto bread = MakeItemType("base_bread", kItemComestible, 1, "Bread");
    bread->m_equipName.Assign("base_eqbread");
    bread->m_level = 1;
    items.AddItemType(std::move(bread));
    world.tables[SModuleTable::Items] = items.Write(world.version);
    ASSERT_TRUE(world.Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();

    StepCounter loading;
    loading.Start(8);
    game.Tables().LoadPictures(&loading);
    game.Tables().Build(&loading);
    EXPECT_EQ(loading.Current(), 8u);
    const SItemType* type = game.Tables().items.FindItemType("base_bread");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->m_pictureSlot, game.Tables().cache.FindPicture("bres_bread")->slot);
    EXPECT_EQ(game.Tables().cache.SlotHeights()[type->m_pictureSlot], 3);
    // The lists that `CountOf` reads are made by `Build`. Bread, a comestible with `m_level` set
    // to 1, is counted once.
    EXPECT_EQ(game.Tables().items.CountOf(1, kItemComestible), 1);
}

// A base type ("bear") and a monster made on it ("grizzly") travel through the monster records.
// The monster brings a loot rule naming bread, and the base type brings its pictures and picture
// group 9.
TEST_F(GameTablesTest, aWorldsMonstersArriveWithTheirLootAndPicturesAndFaceControlsFindTheirBaseTypes) {
    TestWorldPackage world;
    world.version = 71;
    const std::vector<std::string> pictures = PictureNames("bres_bear", 1);
    for (const std::string& picture : pictures)
        world.pictures.push_back({picture.c_str(), PictureRecord(0, 1, 1, {0}, {0})});
    SItemDatabase items;
    items.AddItemType(MakeItemType("base_bread", kItemComestible, 1, "Bread"));
    world.tables[SModuleTable::Items] = items.Write(world.version);
    SMonsterTable monsters;
    auto bear = MakeBaseType("base_bear", 2, {});
    for (const std::string& picture : pictures) bear->m_pictureNames.Append(picture.c_str());
    bear->m_pictureGroup = 9;
    auto grizzly = MakeMonster("base_grizzly", bear.get());
    grizzly->m_loot.m_rules.Add(MakeLootRule("base_bread").release(), ListOrder::Appended);
    monsters.Add(std::move(bear));
    monsters.Add(std::move(grizzly));
    TestItemNames itemNames(items);
    // The monster records are written with the item names, so the loot rule is read back naming
    // `base_bread`.
    world.tables[SModuleTable::Monsters] = MonsterRecords(monsters, world.version, itemNames);
    world.names[SNameIndex::ItemTypes] = {"base_bread"};
    world.names[SNameIndex::Monsters] = {"base_grizzly"};
    ASSERT_TRUE(world.Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();

    SMonster* monster = game.Tables().monsters.FindMonster("base_grizzly");
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(game.Packages().Current()->MonsterIndex(), std::vector<SMonster*>({nullptr, monster}));
    ASSERT_EQ(monster->m_loot.m_rules.Count(), 1);
    EXPECT_STREQ(monster->m_loot.m_rules[0]->m_itemType.Text(), "base_bread");

    // There are no portraits before `Build`. `Build` makes them, and `ClearTables` removes them
    // again.
    EXPECT_EQ(game.Tables().portraits, nullptr);
    StepCounter loading;
    loading.Start(8);
    game.Tables().LoadPictures(&loading);
    game.Tables().Build(&loading);
    EXPECT_EQ(loading.Current(), 8u);
    const uint32_t slot = game.Tables().cache.FindPicture("bres_bear3")->slot;
    // Picture index 2 of the base type is the picture named `bres_bear3`, and the base type's
    // picture group 9 becomes that slot's flags.
    EXPECT_EQ(monster->m_baseType->PictureSlot(2), slot);
    EXPECT_EQ(game.Tables().cache.SlotFlags()[slot], 9);
    ASSERT_NE(game.Tables().portraits, nullptr);
    const std::optional<SBaseTypePictures> portraits = game.Tables().portraits->FindBaseType("base_bear");
    ASSERT_TRUE(portraits.has_value());
    EXPECT_EQ(portraits->kind, 2);
    ASSERT_EQ(portraits->pictures.size(), 7u);
    EXPECT_EQ(portraits->pictures[2], game.Tables().cache.FindPicture("bres_bear3"));
    // Portraits are found only by base-type name. The monster's own name finds nothing.
    EXPECT_FALSE(game.Tables().portraits->FindBaseType("base_grizzly").has_value());

    game.ClearTables();
    EXPECT_EQ(game.Tables().monsters.MonsterCount(), 0);
    EXPECT_EQ(game.Tables().monsters.BaseTypeCount(), 0);
    EXPECT_EQ(game.Tables().portraits, nullptr);
}

// The sample world's people: the world's topics read before the persons that name them, the face
// loaded with the tables and found by face controls, and all of it gone with the tables.
TEST_F(GameTablesTest, aWorldsPeopleTalkOfTheWorldsTopicsAndTheirFacesShow) {
    // The tables start from `InitTables` rather than `ClearTables`.
    game.InitTables();
    TestWorldPackage world;
    AddSamplePeople(world);
    ASSERT_TRUE(world.Write(folder, "Brimvale"));
    ASSERT_TRUE(game.Packages().Open("Brimvale")) << game.Packages().Error().Message();

    SNpcType* baker = game.Tables().npcTypes.Find("base_baker");
    ASSERT_NE(baker, nullptr);
    ASSERT_NE(baker->topics, nullptr);
    // Topic 1 of the baker is the world's `base_job` entry. The topics must already be read when
    // the persons that name them are read.
    EXPECT_EQ(baker->topics->Topics()[1], game.Tables().dialogue.FindTopic("base_job"));
    FakeDialogWorld player;
    const std::optional<SDialogTopicEntry> greeting = baker->FindGreeting(player);
    ASSERT_TRUE(greeting.has_value());
    EXPECT_STREQ(greeting->answer->text.Text(), "Welcome, traveller!");
    // Attribute 5 at 9 closes the shop, leaving one topic, and at 10 it opens the shop, giving
    // two. The count changes only after `UpdateShopOpen` is called again.
    player.baseAttributes[5] = 9;
    baker->UpdateShopOpen(player);
    EXPECT_EQ(baker->CollectTopics(player).size(), 1u) << "a closed shop names no prices";
    player.baseAttributes[5] = 10;
    baker->UpdateShopOpen(player);
    EXPECT_EQ(baker->CollectTopics(player).size(), 2u);

    // Both loading calls also accept a null counter.
    game.Tables().LoadPictures(nullptr);
    EXPECT_NE(game.Tables().cache.FindPicture("bres_baker")->data, nullptr);
    game.Tables().Build(nullptr);
    ASSERT_NE(game.Tables().portraits, nullptr);
    EXPECT_STREQ(game.Tables().portraits->FacePictureName("bres_baker"), "bres_baker");
    // Face pictures are found by picture name, not by the person's type name.
    EXPECT_EQ(game.Tables().portraits->FacePictureName("base_baker"), nullptr);

    // People, faces, topics and greetings all go with the tables.
    game.ClearTables();
    EXPECT_EQ(game.Tables().npcTypes.Count(), 0);
    EXPECT_EQ(game.Tables().faces.Count(), 0);
    EXPECT_TRUE(game.Tables().dialogue.Topics().empty());
    EXPECT_TRUE(game.Tables().dialogue.Greetings().empty());
}

}  // namespace

}  // namespace world_tables_test
