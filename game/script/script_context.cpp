#include "game/script/script_context.h"

#include "data/items/item.h"
#include "data/items/item_type.h"
#include "data/map_objects/map_object_type.h"
#include "data/map_objects/map_object_type_table.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/map_grid.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_context.h"
#include "data/monsters/monster_table.h"
#include "data/persons/npc_table.h"
#include "data/scripts/script_table.h"
#include "game/script/script_play_screen.h"
#include "game/script/script_text_output.h"
#include "script/script.h"

namespace {

// The map-object class of the people that live behind character objects.
constexpr uint8_t kContextNpcObjectCode = 12;

// The output's slot; null for a mode outside the three.
SScriptTextOutput** slotOf(std::array<SScriptTextOutput*, 3>& outputs, SScriptOutputMode mode) {
    // Modes start at 1, so PlayScreen takes slot 0, Conversation slot 1 and Scene slot 2. A mode
    // of 0 wraps to a huge unsigned index and is refused, like any mode above 3.
    const uint32_t index = uint32_t(mode) - 1;
    return index < outputs.size() ? &outputs[index] : nullptr;
}

}  // namespace

// Room for four changed cells up front; the vector grows past that as needed.
SScriptContext::SScriptContext() { m_cellEvents.reserve(4); }

SScriptContext::~SScriptContext() = default;

// Must run before any script does, because the interpreter calls back through this context and
// handlerOf relies on m_defaultHandler, which only exists after this call.
void SScriptContext::Init(const SScriptWorld& world, SScript& interpreter) {
    m_world = world;
    m_script = &interpreter;
    interpreter.SetContext(this);
    m_defaultHandler = std::make_unique<SMapObjectType>();
    m_defaultHandler->SetTable(world.mapObjectTypes);
}

void SScriptContext::AttachConversation(SScriptConversation* conversation) {
    m_conversation = conversation;
    if (conversation == nullptr && m_outputMode == SScriptOutputMode::Conversation)
        m_outputMode = SScriptOutputMode::PlayScreen;
}

void SScriptContext::SetTextOutput(SScriptOutputMode mode, SScriptTextOutput* output) {
    if (SScriptTextOutput** slot = slotOf(m_outputs, mode)) *slot = output;
}

void SScriptContext::startScript(uint32_t event, SScriptOutputMode mode) {
    m_answer = 0;
    m_listOpen = false;
    m_list.reset();
    m_listResult.Assign("");
    m_event = event;
    m_outputMode = mode;
    m_source = nullptr;
    m_place = {};
    m_type = nullptr;
    m_creature = nullptr;
    m_npc = nullptr;
    m_map = nullptr;
    m_cell = nullptr;
}

void SScriptContext::SetupForCreature(uint32_t event, SPlacedObject* source, SMap* map, SCreature* creature,
                                      SScriptOutputMode mode) {
    startScript(event, mode);
    m_source = source;
    m_map = map;
    m_creature = creature;
    // The place and cell are set only when the grid places the creature. gridPlaceOf gives nothing
    // without a play screen, so m_playScreen is non-null where it is dereferenced here. A creature
    // off the grid keeps the cleared place and no cell.
    if (const std::optional<SGridPlace> place = map && creature ? gridPlaceOf(*map, *creature) : std::nullopt) {
        m_place = *place;
        m_cell = &m_playScreen->Grid()->Cell(place->x, place->y);
    }
    // The source's use text names the person in the NPC table; a null source or a null table
    // leaves no partner at this step.
    m_npc = source && m_world.npcs ? m_world.npcs->Find(source->useText.Text()) : nullptr;
    // A person met in the street has no placed object naming them: their creature's talk does, so
    // that what the player hands them in conversation is told as given to them.
    if (m_npc == nullptr && creature && creature->monster && m_world.npcs && !creature->monster->m_talkText.IsEmpty())
        m_npc = m_world.npcs->Find(creature->monster->m_talkText.Text());
}

void SScriptContext::SetupForObjectNpc(uint32_t event, SPlacedObject* source, SMap* map, SMapCell* cell,
                                       SMapObjectType* type, const SGridPlace& place, SScriptOutputMode mode) {
    startScript(event, mode);
    m_source = source;
    m_map = map;
    m_cell = cell;
    m_type = type;
    m_place = place;
    // Only character objects get a partner: any other type leaves m_npc null, even when its use
    // text matches a person.
    const bool person = source && type && type->m_typeCode == kContextNpcObjectCode;
    m_npc = person && m_world.npcs ? m_world.npcs->Find(source->useText.Text()) : nullptr;
}

// A scene has event 0, no source and nothing it belongs to, so target-based commands find no
// "(this)".
void SScriptContext::SetupForScene() { startScript(0, SScriptOutputMode::Scene); }

void SScriptContext::SetupForConversation(SNpcType* npc) {
    startScript(kEventUse, SScriptOutputMode::Conversation);
    m_npc = npc;
}

std::optional<SGridPlace> SScriptContext::gridPlaceOf(const SMap& map, const SCreature& creature) const {
    // The grid decides where the creature stands: a creature of a neighbouring surface section lies
    // elsewhere than its own section's offset by the grid's border would say.
    SMapGrid* grid = m_playScreen ? m_playScreen->Grid() : nullptr;
    int column = 0, row = 0;
    // MapToGrid can report a column or row outside the grid, such as -1 or kSize, so both bounds
    // are checked before the place is returned.
    if (!grid || !grid->MapToGrid(map, creature.x, creature.y, column, row)) return std::nullopt;
    if (column < 0 || row < 0 || column >= SMapGrid::kSize || row >= SMapGrid::kSize) return std::nullopt;
    SGridPlace place;
    place.x = column;
    place.y = row;
    return place;
}

void SScriptContext::QueueCellEvent(SMap* map, const SGridPlace& place) {
    const SCellEvent event{map, place};
    // A linear scan compares map and place, so each cell is queued once however many commands
    // change it.
    for (const SCellEvent& queued : m_cellEvents)
        if (queued == event) return;
    m_cellEvents.push_back(event);
}

void SScriptContext::RunDefault() {
    const std::optional<SScriptTarget> self = ResolveTarget("(this)");
    // Nothing happens without a resolved source object or a map, as in a scene.
    if (!self || self->object == nullptr || m_map == nullptr) return;
    bool changed = false;
    if (self->kind == SScriptTarget::Kind::CreatureObject) {
        std::optional<SMonsterContext> context = monsterContext(*m_map);
        // A creature object needs both its monster and a complete monster context. Lacking either,
        // the event is dropped and the code does not fall back to the map object type.
        if (self->creature->monster && context)
            self->creature->monster->OnEvent(m_event, *context, *self->creature, changed);
    } else if (m_type) {
        // Only SetupForObjectNpc sets m_type, so a creature set-up whose source resolves to a map
        // object reacts to nothing here.
        m_type->OnEvent(m_event, m_map, m_source, m_cell, m_place.x, m_place.y, changed);
    }
    // The cell queued is the context's own place, whichever branch reported the change.
    if (changed) QueueCellEvent(m_map, m_place);
}

void SScriptContext::RunObjectScript() {
    if (m_source && !m_source->scriptName.IsEmpty() && m_world.scripts)
        m_world.scripts->Run(m_source->scriptName.Text());
    // Without a play screen the queued cells are dropped, so they cannot carry over into the next
    // run's rebuild.
    if (m_playScreen)
        m_playScreen->ApplyCellChanges(m_cellEvents);
    else
        m_cellEvents.clear();
}

void SScriptContext::ShowMessage(const char* text, bool highlight) {
    SScriptTextOutput** slot = slotOf(m_outputs, m_outputMode);
    if (slot == nullptr || *slot == nullptr) return;
    SString shown(text);
    SubstituteText(shown);
    uint32_t colour = SScriptTextOutput::kHighlightColour;
    // Only the play screen's log tells plain text from highlighted text; conversations and scenes
    // always use the highlight colour.
    if (m_outputMode == SScriptOutputMode::PlayScreen && !highlight) colour = SScriptTextOutput::kPlainColour;
    (*slot)->ShowText(shown.Text(), colour);
}

void SScriptContext::QueueMessage(const char* text, uint32_t buttons) {
    if (m_playScreen) m_playScreen->QueueMessage(text, buttons);
}

void SScriptContext::SetHitWeapons(SItem* first, SItem* second) {
    SItem* items[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        m_weapons[i] = items[i];
        const SItemType* type = items[i] ? items[i]->m_type : nullptr;
        // A missing item, or an item without a type, leaves that slot's name empty.
        m_weaponNames[i].Assign(type ? type->NameKey().Text() : "");
    }
}

void SScriptContext::SetSpell(const char* name, int32_t value) {
    m_spellName.Assign(name ? name : "");
    m_spellValue = value;
}

SMapObjectType& SScriptContext::handlerOf(const SScriptTarget& target) const {
    // The object's type is the one its cell shows it with: an object's name names the object, and
    // looked up as a type it found none, so a gate told to open only had its flag cleared, passable
    // behind bars still drawn shut.
    SMapObjectType* type = m_playScreen != nullptr && target.map != nullptr && target.object != nullptr
                               ? m_playScreen->GetObjectTypeAt(*target.map, *target.object)
                               : nullptr;
    return type ? *type : *m_defaultHandler;
}

SMonster& SScriptContext::monsterOf(const SCreature& creature) {
    if (creature.monster) return *creature.monster;
    if (m_defaultMonster == nullptr) {
        m_defaultMonster = std::make_unique<SMonster>();
        SMonsterBaseType* base = m_world.monsters ? m_world.monsters->FindBaseType(kDefaultMonsterType) : nullptr;
        if (base) m_defaultMonster->InitFromType(*base);
    }
    return *m_defaultMonster;
}

std::optional<SMonsterContext> SScriptContext::monsterContext(SMap& map) {
    const SScriptWorld& w = m_world;
    SMapGrid* grid = m_playScreen ? m_playScreen->Grid() : nullptr;
    SMonsterScreen* screen = m_playScreen ? m_playScreen->MonsterScreen() : nullptr;
    // Each of these is dereferenced into the context, so a single missing one means no context at
    // all.
    if (!grid || !screen || !w.player || !w.random || !w.spells || !w.items || !w.diseases) return std::nullopt;
    SMonsterContext context{map, *grid, *screen, *w.player, *w.random, *w.spells, *w.items, *w.diseases};
    context.event.damage = m_damage;
    context.event.weapons[0] = m_weapons[0];
    context.event.weapons[1] = m_weapons[1];
    // An empty spell name becomes null, so the monster rules see no spell rather than an empty
    // name.
    context.event.spell = m_spellName.IsEmpty() ? nullptr : m_spellName.Text();
    context.event.spellLevel = m_spellValue;
    return context;
}
