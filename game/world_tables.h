#pragma once
// SWorldTables: the world's type tables that data packages fill, the resource cache they take
// their pictures from, and what the tables lend the rest of the game (map items, portraits). The
// game object owns one for the whole run and empties and refills it around every new game or load.
#include <memory>

#include "cards/card_table.h"
#include "data/alchemy/recipe_table.h"
#include "data/dialogue/dialog_table.h"
#include "data/effects/ability.h"
#include "data/effects/disease.h"
#include "data/effects/effect_types.h"
#include "data/items/item_database.h"
#include "data/map_objects/map_object_type_table.h"
#include "data/maps/map_items.h"
#include "data/monsters/monster_table.h"
#include "data/persons/face_table.h"
#include "data/persons/npc_table.h"
#include "data/quests/quest_table.h"
#include "data/rules/attribute_table.h"
#include "data/rules/class_table.h"
#include "data/rules/race_table.h"
#include "data/rules/skill_table.h"
#include "data/scenes/scene_table.h"
#include "data/scripts/script_table.h"
#include "data/spells/spell_effect.h"
#include "data/spells/spell_table.h"
#include "data/world/global_table.h"
#include "data/world/interior.h"
#include "data/world/sky_table.h"
#include "data/world/sound_table.h"
#include "engine/packages/loading_steps.h"
#include "engine/packages/resource_cache.h"
#include "game/game_portraits.h"

class SSound;
struct SModuleContext;

struct SWorldTables {
    SWorldTables() = default;
    SWorldTables(const SWorldTables&) = delete;
    SWorldTables& operator=(const SWorldTables&) = delete;

    // Hands the packages' chunks straight to the tables, and lets map data and loot name the
    // tables' types.
    void ReceivePackages(SModuleContext& context);
    // The built-in entries and the links between the tables, before any package opens.
    void Init();
    // Empties the tables that packages fill and puts back the built-in rule tables. The sound
    // table's sounds go with it, so the sound library stops them first.
    void Clear(SSound* sound);
    // Loads the pictures the tables draw with, one loading step per table group.
    void LoadPictures(SLoadingSteps* loading);
    // Numbers the resource cache's slots and resolves the tables' pictures after packages opened.
    void Build(SLoadingSteps* loading);

    SResourceCache cache;
    SAttributeTable attributes;
    SSkillTable skills;
    SRaceTable races;
    SClassTable classes;
    SRecipeTable recipes;
    SItemDatabase items;
    SEffectTypes effectTypes;
    SSpellEffectTable spellEffects;
    SSpellTable spells;
    SDiseaseTable diseases;
    SAbilityTable abilities;
    SMapObjectTypeTable mapObjectTypes;
    SMonsterTable monsters;
    // What map objects ask of the items in the maps' containers; made with the generator.
    std::unique_ptr<SMapItems> mapItems;
    SInteriorTable interiors;
    SGlobalTable globals;
    SScriptTable scriptTable;
    SSkyTable skyTable;
    SQuestTable questTable;
    SSoundTable soundTable;
    SSceneTable sceneTable;
    // The world's topics before the persons, whose sets point into them.
    SDialogTable dialogue;
    SFaceTable faces;
    SNpcTable npcTypes;
    // Where face controls find portraits by name: the face and monster tables once they are built;
    // until then every name is unknown.
    const SPortraitSource* portraits = nullptr;
    SGamePortraits worldPortraits{faces, monsters};
    SCardTable cards;
};
