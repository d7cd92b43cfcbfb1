/*
 * Builds the two sample packages: the world package, with its items, world types, scripts, quests,
 * rules, recipes, maps, people and a world map picture, and the resource package of pictures. Each
 * builder fills a fresh SSamplePackage through the Add helpers in a fixed order, since several
 * helpers work on maps or tables that earlier ones made. Each package is built once per process in
 * a function-local static. The public functions either hand out a copy of it or write it into a
 * folder under a fixed file name.
 */
#include "tools/sampledata/world_packages.h"

#include <memory>

#include "data/items/item_classes.h"
#include "data/items/item_database.h"
#include "engine/files/file_layer.h"
#include "tools/sampledata/sample_afflictions.h"
#include "tools/sampledata/sample_alchemy.h"
#include "tools/sampledata/sample_ambient_places.h"
#include "tools/sampledata/sample_dungeon.h"
#include "tools/sampledata/sample_ferry.h"
#include "tools/sampledata/sample_first_person.h"
#include "tools/sampledata/sample_item_types.h"
#include "tools/sampledata/sample_kit.h"
#include "tools/sampledata/sample_landmarks.h"
#include "tools/sampledata/sample_merchant_places.h"
#include "tools/sampledata/sample_merchants.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_people.h"
#include "tools/sampledata/sample_quests.h"
#include "tools/sampledata/sample_rite_scrolls.h"
#include "tools/sampledata/sample_rules.h"
#include "tools/sampledata/sample_scenes.h"
#include "tools/sampledata/sample_skies.h"
#include "tools/sampledata/sample_spell_vendor.h"
#include "tools/sampledata/sample_spells.h"
#include "tools/sampledata/sample_start_room.h"
#include "tools/sampledata/sample_surface.h"
#include "tools/sampledata/sample_village.h"
#include "tools/sampledata/sample_village_quest.h"
#include "tools/sampledata/sample_world_art.h"
#include "tools/sampledata/sample_world_rim.h"
#include "tools/sampledata/sample_world_scripts.h"
#include "tools/sampledata/sample_world_types.h"
#include "tools/sampledata/view_marks_art.h"
#include "tools/sampledata/world_map_art.h"

namespace {

// The messages name a thing as "a Short sword" or "3 Short swords", so a name is a countable noun
// with its head word last (or a plural: "Cheap arrows").
// Weights are in hundredths: a sword 3.0, scale mail 15.0, a potion 0.3.
const SSampleItemType kKitItems[] = {
    // Each race's book, which a new character of it carries, tells of the race and its gift.
    {"base_race_rasvim_book", "The Rasvim", kItemBook, kBookSubtypeBook, 0, 0, 100,
     "The Rasvim walked out of the barrows long ago and never grew warm again. Their grave-cold blood "
     "shrugs off half of any poison."},
    {"base_race_etherim_book", "The Etherim", kItemBook, kBookSubtypeBook, 0, 0, 100,
     "The Etherim are born of the ether that hangs over the high lakes. Magic comes easily to them: each "
     "holds more mana than others of their strength."},
    {"base_race_seiry_book", "The Seiry", kItemBook, kBookSubtypeBook, 0, 0, 100,
     "The Seiry keep to the woods and the edges of towns. Their quiet feet make them better at stealth "
     "than any other folk."},
    {"base_race_derth_book", "The Derth", kItemBook, kBookSubtypeBook, 0, 0, 100,
     "The Derth were hewn, the songs say, from the roots of the mountains. Their stone skin turns blows "
     "that would cut another."},
    {"base_race_nogur_book", "The Nogur", kItemBook, kBookSubtypeBook, 0, 0, 100,
     "The Nogur of the marshes are hardy beyond reason. A fifth of any spell cast at them fails to take "
     "hold."},
    {"base_phealsmall", "Healing", kItemPotion, 1, 20, 0, 30},
    {"base_punholysmall", "Unholy power", kItemPotion, 1, 20, 0, 30},
    {"base_pmanasmall", "Mana", kItemPotion, 1, 20, 0, 30},
    {"base_bread", "Bread roll", kItemComestible, kComestibleFood, 2, 0, 50},
    {"base_water", "Water flask", kItemComestible, kComestibleWater, 1, 0, 50},
    {"base_rottenmeat", "Rotten sausage", kItemComestible, kComestibleFood, 1, kItemSpoilt, 50},
    {"base_stalewater", "Stale water flask", kItemComestible, kComestibleWater, 1, kItemSpoilt, 50},
    {"base_boots_fur", "Fur boots", kItemLightArmour, kArmourBoots, 10, 0, 200},
    {"base_shield_smallwooden", "Wicker shield", kItemLightArmour, kArmourShield, 10, 0, 400},
    {"base_shield_woodenround", "Round shield", kItemLightArmour, kArmourShield, 15, 0, 600},
    {"base_weap_shortswordcheap", "Short sword", kItemWeapon, kWeaponShortSword, 20, kItemLightWeapon, 300},
    {"base_weap_greatcudgel2", "Oak cudgel", kItemWeapon, kWeaponClub, 15, 0, 700},
    {"base_weap_dirkcheap", "Dirk", kItemWeapon, kWeaponShortSword, 10, kItemLightWeapon, 100},
    {"base_mail_frayedleather", "Leather jerkin", kItemLightArmour, kArmourBody, 20, 0, 800},
    {"base_mail_scalecheap", "Scale mail shirt", kItemHeavyArmour, kArmourBody, 40, 0, 1500},
    {"base_weap_shortbowcheap", "Short bow", kItemWeapon, kWeaponShortBow, 25, 0, 200},
    {"base_quiver_cheap", "Cheap arrows", kItemWeapon, kWeaponQuiver, 5, 0, 100},
    {"base_spbookcurelightwounds", "Cure light wounds", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookstoneskin", "Stone skin", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookburninghand", "Burning hand", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookcurse", "Curse", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookdrainhealth", "Drain health", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookfeather", "Feather", kItemMagic, kMagicSpellbook, 50, 0, 100},
    {"base_spbookdetectmind", "Detect mind", kItemMagic, kMagicSpellbook, 40, 0, 100},
    {"base_repair_hammerapprentice", "Apprentice's tools", kItemRepair, 1, 10, 0, 150},
    {"base_money_100", "100 gold", kItemMoney, 1, 100},
    {"base_gem_amethyst", "Amethyst", kItemGem, 1, 60, 0, 10},
    {"base_alc_mortarbeginner", "Mortar and pestle", kItemAlchemy, 1, 20, 0, 150},
    {"base_alc_alkieberries", "Alkie berries", kItemIngredient, 1, 2, 0, 10},
    {"base_alc_criminivulgaris", "Criminis vulgaris", kItemIngredient, 1, 2, 0, 10},
    {"base_alc_ladyslipper", "Lady slipper petals", kItemIngredient, 1, 2, 0, 10},
    {"base_alc_moonshinemushies", "Moonshine mushrooms", kItemIngredient, 1, 2, 0, 10},
    {"base_alc_powerberries", "Power berries", kItemIngredient, 1, 2, 0, 10},
    {"base_alc_purplefairyring", "Purple fairy caps", kItemIngredient, 1, 2, 0, 10},
    {"base_key_lockpickbeginner", "Beginner's lockpicks", kItemKey, kKeySubtypeLockpick, 10, 0, 10},
    {"base_scrdisarm", "Disarming", kItemMagic, kMagicScroll, 30, 0, 10},
    {"base_robe_clothcape", "Cloth cape", kItemLightArmour, kArmourCloak, 10, 0, 150},
};

// On failure the error is replaced by a message naming the resolved file with ".pdb" added,
// followed by Write's own text after a colon only when Write set one. For example, a Write that
// reports "disk full" gives "cannot write " plus the resolved path and ": disk full".
bool writePackage(const SSamplePackage& package, const SFileFolder& folder, const char* fileName, std::string& error) {
    if (package.Write(folder, fileName, &error)) return true;
    error = "cannot write " + folder.Resolve((std::string(fileName) + ".pdb").c_str()) +
            (error.empty() ? "" : ": " + error);
    return false;
}

SSamplePackage worldPackage() {
    SSamplePackage package;
    package.identifier = "base";
    package.name = "Brim Vale";
    package.mapPrefix = "base_s";
    // Every item helper below adds into this one database, and its written form goes into the
    // Items table only after the last of them, so a new item helper must come before that write.
    SItemDatabase items;
    AddSampleItemTypes(items, kKitItems);
    AddLocketItem(items);
    AddMerchantQuestItem(items);
    AddBlankScroll(items);
    AddDungeonItems(items);
    AddSampleKitItems(items);
    AddAfflictionItems(items);
    AddRiteScrolls(items);
    AddSampleStock(items);
    AddSpellVendorStock(items);
    AddAlchemyEffects(items);
    AddFirstPersonSprites(items);
    // This is the last helper to add items and the only one here that takes both the package and
    // the database; it must stay before the Items table is written.
    AddSampleSpells(package, items);
    package.tables[SModuleTable::Items] = items.Write(package.version);
    AddSampleWorldTypes(package);
    AddSampleWorldScripts(package);
    AddSampleQuests(package);
    AddSampleAfflictions(package);
    AddSampleRules(package);
    AddAlchemyRecipes(package);
    package.maps = SampleSurfaceSections();
    // These helpers extend the list that starts as the surface sections, so they run after it is
    // assigned and never before.
    AddVillage(package.maps);
    AddFerryLanding(package.maps);
    package.maps.push_back(SampleStartRoom());
    // These three work on package.maps.back(), which is the start room only until the next push.
    // They must stay between its push and the dungeon's.
    AddSampleChest(package.maps.back());
    AddAfflictionLoot(package.maps.back());
    AddRiteCasket(package.maps.back());
    package.maps.push_back(SampleDungeon());
    // This runs after the dungeon is in the list, so both it and the surface sections are present.
    AddDungeonEntrance(package.maps);
    AddAmbientPlaces(package.maps);
    PlaceSampleMerchants(package.maps);
    PlaceSpellVendor(package.maps);
    AddLandmarks(package.maps);
    CloseWorldRim(package.maps);
    // The maps are complete from here on. The world map picture is read off them, with valueA and
    // valueB (both kSurfaceSections) as the world's width and height in sections. Any helper that
    // adds or changes maps therefore belongs above that picture.
    AddSamplePeople(package);
    package.valueA = kSurfaceSections;
    package.valueB = kSurfaceSections;
    package.packagePicture = WorldMapPicture(package.maps, package.mapPrefix, package.valueA, package.valueB);
    return package;
}

// Pictures only, under the identifier "bres", which is the prefix the helpers give their picture
// names (the view marks' "bres_hitflash", for one).
SSamplePackage resourcePackage() {
    SSamplePackage package;
    package.identifier = "bres";
    package.name = "Brim Vale pictures";
    AddSampleIntro(package);
    AddWorldPictures(package);
    AddVillagePictures(package);
    AddSampleKitPictures(package);
    AddFirstPersonPictures(package);
    AddSpellPictures(package);
    AddViewMarkPictures(package);
    AddDungeonPictures(package);
    AddSampleSkies(package);
    AddThicketPicture(package);
    return package;
}

// Both packages come out the same at every call, and the tests write them for nearly every case,
// so each is built once per process.
const SSamplePackage& builtWorldPackage() {
    // The static is built on the first call only. C++ makes any concurrent first call wait for
    // that single build rather than start its own.
    static const SSamplePackage package = worldPackage();
    return package;
}

// This is the same once-only build as the world package. The two statics are independent, so
// either package can be built without the other.
const SSamplePackage& builtResourcePackage() {
    static const SSamplePackage package = resourcePackage();
    return package;
}

}  // namespace

// Returns a copy of the shared package, so a caller may change its own without affecting later
// calls or the package the write functions use.
SSamplePackage SampleWorldPackage() { return builtWorldPackage(); }

bool WriteWorldPackage(const SFileFolder& folder, std::string& error) {
    // The world package is written under the name "Brimvale". On failure, error holds the message
    // writePackage composes, with the resolved ".pdb" path in it.
    return writePackage(builtWorldPackage(), folder, "Brimvale", error);
}

SSamplePackage SampleResourcePackage() { return builtResourcePackage(); }

// The picture package is written under "BrimvaleRes", with the same failure message as the world
// package.
bool WriteResourcePackage(const SFileFolder& folder, std::string& error) {
    return writePackage(builtResourcePackage(), folder, "BrimvaleRes", error);
}
