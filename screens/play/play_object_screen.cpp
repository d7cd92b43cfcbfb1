/*
 * Answers the map objects' questions from the parts of the play screen. Time and weather come from
 * the clock, cells and the world package from the grid world, and skills, items, armour and crime
 * from the player. The spell being cast and text substitution come from the script context.
 * Messages join the last queued message box, and questions, door choices and travel by name go
 * onto the event queue, so they take effect when the frame handles them. TravelToPosition, talks
 * and containers act at once through their rooms.
 */
#include "screens/play/play_object_screen.h"

#include "data/items/item_type.h"
#include "data/map_objects/map_object_type.h"
#include "data/maps/placed_object.h"
#include "data/player/item_phrase.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"

namespace {

// Where the four spikes of a sprung trap and the seven places of a group stand in a cell (16.16).
constexpr uint16_t kPlayObjectScreenSpikes[4][2] = {{0x5000, 0x5000},
                                                    {0xB000, 0x5000},
                                                    {0x5000, 0xB000},
                                                    {0xB000, 0xB000}};
// SpikePosition and SubPosition clamp an index outside these tables to entry 0.
constexpr uint16_t kGroupPlaces[7][2] = {{0x8000, 0x8000}, {0x4000, 0x4000}, {0xC000, 0x4000}, {0x4000, 0xC000},
                                         {0xC000, 0xC000}, {0x8000, 0x3000}, {0x8000, 0xD000}};

}  // namespace

uint32_t SPlayObjectScreen::GameTime() const { return m_play.ClockWeather().Minutes(); }

bool SPlayObjectScreen::IsOutdoor() const { return m_play.OnSurface(); }

const SMapCell* SPlayObjectScreen::PlayerCell() const {
    return m_play.GridWorld().GetCell(m_play.Place().X(), m_play.Place().Y());
}

const SModule* SPlayObjectScreen::CurrentWorld() const { return m_play.GridWorld().Package(); }

// With no random service every roll is 0.
int32_t SPlayObjectScreen::Random(int32_t n) {
    SRandom* random = m_play.Game().Services().random.get();
    return random != nullptr ? random->Next(n) : 0;
}

void SPlayObjectScreen::PlaySound(const char* name, int volume) { m_play.Game().PlaySound(name, volume); }

// Appended without firstLine, so an object's messages continue the last queued box as plain
// paragraphs, or open a new box when the last event is not a message.
void SPlayObjectScreen::ShowMessage(const char* text) { m_play.PlayEvents().AppendMessage(text, false); }

void SPlayObjectScreen::SubstituteText(SString& text) {
    if (SScriptContext* context = m_play.Game().Services().scriptContext.get()) context->SubstituteText(text);
}

bool SPlayObjectScreen::TalkToObjectNpc(SMap* map, SPlacedObject* object, SMapObjectType& type) {
    // The objects play their own sounds for a closed door.
    bool silent = true;
    m_play.TalkAndContainers().TalkToObjectNpc(map, object, type, silent);
    return !silent;
}

void SPlayObjectScreen::TravelToPosition(const char* target, int kind) {
    m_play.Travel().TravelToPosition(target, uint32_t(kind));
}

void SPlayObjectScreen::QueueQuestion(const char* question, const char* target, int kind, int flag) {
    m_play.Events().QueueQuestion(target, question, uint32_t(kind), flag != 0);
}

void SPlayObjectScreen::QueueTravelByName(const char* target, int kind) {
    m_play.Events().QueueTravelByName(target, uint32_t(kind));
}

bool SPlayObjectScreen::HasWallsEastAndWest() const { return m_play.GridWorld().CheckWallsEastWest(); }

int SPlayObjectScreen::PlayerColumn() const { return m_play.Place().X(); }

int SPlayObjectScreen::PlayerRow() const { return m_play.Place().Y(); }

// The main door's pictures stand for the handles: its frame picture for the side views.
uint16_t SPlayObjectScreen::HandlePicture(int facing) const {
    // A facing outside 0 to 2 uses picture 2: facing 5 gives the frame picture.
    return m_play.Doors().PictureId(facing >= 0 && facing < 3 ? facing : 2);
}

void SPlayObjectScreen::SpikePosition(int k, uint16_t& x, uint16_t& y) const {
    const auto& place = kPlayObjectScreenSpikes[k >= 0 && k < 4 ? k : 0];
    x = place[0];
    y = place[1];
}

void SPlayObjectScreen::SubPosition(int k, uint16_t& x, uint16_t& y) const {
    const auto& place = kGroupPlaces[k >= 0 && k < 7 ? k : 0];
    x = place[0];
    y = place[1];
}

void SPlayObjectScreen::QueueDoorChoice(const char* text, SMap* map, SPlacedObject* object, SMapObjectType& type,
                                        bool trapped, bool lockpick) {
    SDoorChoice door;
    door.map = map;
    door.object = object;
    door.objectType = &type;
    // The same type is both the object's type and the asking type.
    door.askingType = &type;
    door.kind = type.m_typeCode;
    // A locked door opens only by its key, a pick or a spell.
    const bool open = object != nullptr && object->LockLevel() == 0;
    m_play.Events().QueueDoorChoice(text, door, trapped, lockpick, open);
}

void SPlayObjectScreen::OpenContainer(SMap* map, SPlacedObject* object) {
    if (map != nullptr && object != nullptr) m_play.TalkAndContainers().OpenContainer(*map, *object);
}

const SSpellType* SPlayObjectScreen::SpellBeingCast() const {
    const SScriptContext* context = m_play.Game().Services().scriptContext.get();
    // Null when there is no script context or no spell name is set.
    if (context == nullptr || context->SpellName().IsEmpty()) return nullptr;
    return m_play.Game().Tables().spells.FindSpell(context->SpellName().Text());
}

int32_t SPlayObjectScreen::CasterLevel() const {
    const SScriptContext* context = m_play.Game().Services().scriptContext.get();
    return context != nullptr ? context->SpellValue() : 0;
}

int32_t SPlayObjectScreen::PlayerSkill(uint32_t skill) const { return m_play.Game().Player().GetSkillValue(skill); }

bool SPlayObjectScreen::PlayerOwnsItem(const char* itemType) const {
    return m_play.Game().Player().CountOwnedItemsByName(itemType) > 0;
}

bool SPlayObjectScreen::PlayerHasLockpick() const { return m_play.Game().Player().HasLockpick(); }

void SPlayObjectScreen::PlayerLeaveKeyInLock(const char* keyType) {
    SPlayer& player = m_play.Game().Player();
    const SItemType* type = m_play.Game().Tables().items.FindItemType(keyType);
    // Nothing happens unless the key type is known and the player owns at least one key of that
    // type. Exactly one key is then removed.
    if (type == nullptr || player.CountOwnedItemsByName(keyType) < 1) return;
    player.RemoveOwnedItemsOfType(type, 1);
    // "You have lost a key" read as if it had been dropped: the player is told where it went.
    SString text("You unlock the door with ");
    // The item phrase is spliced between the two fixed parts, and the whole sentence is appended
    // to the last queued message.
    FormatItemPhrase(*type, 1, text);
    text.Append("; it stays in the lock.");
    ShowMessage(text.Text());
}

int32_t SPlayObjectScreen::PlayerArmourClass() const { return m_play.Game().Player().GetArmorClass(); }

void SPlayObjectScreen::HurtPlayer(int32_t damage) { m_play.Game().Player().ApplyTrapDamage(damage, -1); }

void SPlayObjectScreen::AddPlayerCrime(int32_t amount) { m_play.Game().Player().AddCrime(amount); }

void SPlayObjectScreen::GiveItems(SItemType& type, int32_t count) { m_play.Game().Player().AddItems(type, count); }

void SPlayObjectScreen::AppendItemPhrase(const SItemType& type, uint32_t count, SString& text) {
    FormatItemPhrase(type, count, text);
}
