// Filling the world tables from packages, and emptying and refilling them around a new game or a
// load.
#include "game/world_tables.h"

#include "data/package/module_context.h"
#include "data/package/module_list.h"
#include "engine/audio/sound.h"

void SWorldTables::ReceivePackages(SModuleContext& context) {
    auto& loaders = context.tables;
    loaders[int(SModuleTable::Abilities)] = [this](SRecordCursor& cursor) { return abilities.Load(cursor); };
    loaders[int(SModuleTable::Recipes)] = [this](SRecordCursor& cursor) { return recipes.Load(cursor); };
    loaders[int(SModuleTable::Diseases)] = [this](SRecordCursor& cursor) { return diseases.Load(cursor); };
    loaders[int(SModuleTable::Globals)] = [this](SRecordCursor& cursor) { return globals.Load(cursor); };
    loaders[int(SModuleTable::Items)] = [this](SRecordCursor& cursor) { return items.Load(cursor); };
    loaders[int(SModuleTable::SpellEffects)] = [this](SRecordCursor& cursor) { return spellEffects.Load(cursor); };
    loaders[int(SModuleTable::Spells)] = [this](SRecordCursor& cursor) { return spells.Load(cursor); };
    loaders[int(SModuleTable::MapObjectTypes)] = [this](SRecordCursor& cursor) { return mapObjectTypes.Load(cursor); };
    loaders[int(SModuleTable::Monsters)] = [this](SRecordCursor& cursor) { return monsters.Load(cursor); };
    loaders[int(SModuleTable::Interiors)] = [this](SRecordCursor& cursor) { return interiors.Load(cursor); };
    loaders[int(SModuleTable::Races)] = [this](SRecordCursor& cursor) { return races.Load(cursor); };
    loaders[int(SModuleTable::Skills)] = [this](SRecordCursor& cursor) { return skills.Load(cursor); };
    loaders[int(SModuleTable::Attributes)] = [this](SRecordCursor& cursor) { return attributes.Load(cursor); };
    loaders[int(SModuleTable::Quests)] = [this](SRecordCursor& cursor) { return questTable.Load(cursor); };
    loaders[int(SModuleTable::Scenes)] = [this](SRecordCursor& cursor) { return sceneTable.Load(cursor); };
    loaders[int(SModuleTable::Skies)] = [this](SRecordCursor& cursor) { return skyTable.Load(cursor); };
    loaders[int(SModuleTable::Scripts)] = [this](SRecordCursor& cursor) { return scriptTable.Load(cursor); };
    loaders[int(SModuleTable::Sounds)] = [this](SRecordCursor& cursor) { return soundTable.Load(cursor); };
    loaders[int(SModuleTable::Dialogue)] = [this](SRecordCursor& cursor) { return dialogue.Load(cursor); };
    loaders[int(SModuleTable::Faces)] = [this](SRecordCursor& cursor) { return faces.Load(cursor); };
    loaders[int(SModuleTable::NpcTypes)] = [this](SRecordCursor& cursor) { return npcTypes.Load(cursor); };
    // Map data names its map-object types through the packages' name indexes and the maps record.
    context.mapObjectTypes = &mapObjectTypes;
    context.findItemType = [this](const char* name) { return items.FindItemType(name); };
    context.findMonster = [this](const char* name) { return monsters.FindMonster(name); };
    // Monsters' loot names item types through the package's item-type index, which older packages
    // read only after their last table.
    context.afterTables = [this](const SModule& module) { monsters.ResolveLoot(module.ItemTypeIndex()); };
    context.items = &items;
}

void SWorldTables::Init() {
    attributes.InitDefaults();
    skills.InitDefaults();
    races.InitDefaults();
    classes.InitDefaults();
    cache.Init();
    monsters.CreatureClasses().Init();
    mapObjectTypes.Attach(&cache);
    skyTable.Attach(&cache);
    faces.Attach(&cache);
    npcTypes.Attach(&dialogue);
    spells.Schools().Init();
    items.InitCategories();
    effectTypes.Init();
}

void SWorldTables::Clear(SSound* sound) {
    portraits = nullptr;
    cache.Clear();
    recipes.Clear();
    items.Clear();
    spellEffects.Clear();
    spells.Clear();
    mapObjectTypes.Clear();
    monsters.Clear();
    diseases.Clear();
    abilities.Clear();
    interiors.Clear();
    globals.Clear();
    scriptTable.Clear();
    skyTable.Clear();
    questTable.Clear();
    if (sound) sound->StopAllSounds();
    soundTable.Clear();
    sceneTable.Clear();
    // Persons go before the world's topics that their sets point to.
    npcTypes.Clear();
    faces.Clear();
    dialogue.Clear();
    // The rule tables a package may replace go back to the built-in ones, so that a world opened
    // next that keeps them finds them as the game defines them, not as the last world left them.
    attributes.InitDefaults();
    skills.InitDefaults();
    races.InitDefaults();
}

void SWorldTables::LoadPictures(SLoadingSteps* loading) {
    // Spell effects load before the first step, skies after it, faces after the second and the
    // item pictures after the third. Every table loads its pictures by name, before Build resolves
    // the names to the slots that the loaded pictures fill.
    spellEffects.LoadPictures(cache);
    if (loading) loading->Step();
    skyTable.LoadPictures();
    if (loading) loading->Step();
    faces.LoadPictures();
    if (loading) loading->Step();
    items.LoadPictures(cache);
}

void SWorldTables::Build(SLoadingSteps* loading) {
    cache.AssignSlots();
    // The loading dialog steps after the slots and after each table's pictures.
    if (loading) loading->Step();
    mapObjectTypes.ResolvePictures(cache.SlotFlags());
    if (loading) loading->Step();
    monsters.ResolvePictures(cache, cache.SlotFlags());
    portraits = &worldPortraits;
    if (loading) loading->Step();
    items.BuildTables(cache);
    if (loading) loading->Step();
    spellEffects.ResolvePictures(cache);
    if (loading) loading->Step();
}
