/*
 * Answers the conversation rules' questions about the world. It reads the player held in the game
 * data, the play screen's clock and weather, the global variable table and the running script
 * context. Each method is a single read that passes the value on. Where the source is absent (no
 * play screen, no script context, no random service, a null name, an unknown quest or global), it
 * returns zero, false or an empty optional, so a rule tested outside normal play gets a neutral
 * answer. Only Random changes state, by drawing from the shared random service.
 */
#include "screens/conversation/conversation_world.h"

#include <cstring>

#include "data/maps/creature.h"
#include "data/maps/placed_object.h"
#include "data/monsters/monster.h"
#include "data/monsters/monster_base_type.h"
#include "data/player/player.h"
#include "data/player/quest_entry.h"
#include "engine/base/random.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/play_tables.h"
#include "screens/play/state_game.h"

namespace {

// Every player reading below goes through this accessor, so they all look at the same player
// object of the game data.
const SPlayer& playerOf(const SGameData& game) { return game.Player(); }

}  // namespace

int32_t SConversationWorld::Fame() const { return playerOf(m_game).Fame(); }
uint32_t SConversationWorld::Crime() const { return playerOf(m_game).Crime(); }
uint32_t SConversationWorld::Gold() const { return playerOf(m_game).Gold(); }
int32_t SConversationWorld::Race() const { return playerOf(m_game).Race(); }
bool SConversationWorld::IsMale() const { return playerOf(m_game).IsMale(); }
// The level is narrowed to int32_t to match the signed type the other readings return.
int32_t SConversationWorld::Level() const { return int32_t(playerOf(m_game).Level()); }
int32_t SConversationWorld::HpPercent() const { return playerOf(m_game).GetHpPercent(); }
// The index is converted to the unsigned type the player's attribute table takes, so the caller
// must give an index in range.
int32_t SConversationWorld::Attribute(int32_t attribute) const {
    return playerOf(m_game).GetAttribute(uint32_t(attribute));
}
int32_t SConversationWorld::BaseAttribute(int32_t attribute) const {
    return int32_t(playerOf(m_game).BaseAttribute(uint32_t(attribute)));
}
int32_t SConversationWorld::Skill(int32_t skill) const { return playerOf(m_game).GetSkillValue(uint32_t(skill)); }
int32_t SConversationWorld::ArmourClass() const { return playerOf(m_game).GetArmorClass(); }
// GetOutfitRating also reports, through its out flag, whether the rating changed; only the rating
// is wanted here, so the flag goes into a local and is dropped.
int32_t SConversationWorld::OutfitRating() const {
    bool changed = false;
    return playerOf(m_game).GetOutfitRating(changed);
}
int32_t SConversationWorld::PoisonTotal() const { return playerOf(m_game).PoisonTotal(); }
bool SConversationWorld::IsParalyzed() const { return playerOf(m_game).IsParalyzed(); }
bool SConversationWorld::IsCursed() const { return playerOf(m_game).IsCursed(); }
bool SConversationWorld::HasLostXp() const { return playerOf(m_game).HasSavedXp(); }
// A null item type counts as none owned and is not passed on to the player.
int32_t SConversationWorld::CountOwnedItems(const char* itemType) const {
    return itemType ? playerOf(m_game).CountOwnedItemsByName(itemType) : 0;
}
bool SConversationWorld::HasDisease(const char* name) const { return playerOf(m_game).HasDisease(name); }
bool SConversationWorld::KnowsSpell(const char* name) const { return name && playerOf(m_game).KnowsSpellByName(name); }
bool SConversationWorld::HasAbility(const char* name) const { return name && playerOf(m_game).HasAbility(name); }
// The optional tells a quest the player never took (empty) apart from one whose state is 0.
std::optional<uint32_t> SConversationWorld::QuestState(const char* name) const {
    const SQuestEntry* quest = name ? playerOf(m_game).FindQuest(name) : nullptr;
    return quest ? std::optional<uint32_t>(quest->state) : std::nullopt;
}

// The three weather readings come from the play screen's clock and read 0 while no play screen
// exists.
uint32_t SConversationWorld::GameMinutes() const {
    const SStateGame* play = SStateGame::Of(m_game);
    return play ? play->ClockWeather().Minutes() : 0;
}
int32_t SConversationWorld::WeatherRoll() const {
    const SStateGame* play = SStateGame::Of(m_game);
    return play ? int32_t(play->ClockWeather().WeatherRoll()) : 0;
}
int32_t SConversationWorld::RainIntensity() const {
    const SStateGame* play = SStateGame::Of(m_game);
    return play ? play->ClockWeather().RainIntensity() : 0;
}
// A topic names a price by its step on the play screen's amount ladder, which a byte reaches in full.
std::optional<uint32_t> SConversationWorld::PriceEntry(int32_t index) const {
    // Indices outside 0 to kAmountSteps - 1 give an empty optional, so a topic with a bad step
    // names no price instead of reading past the ladder.
    if (index < 0 || index >= play_tables::kAmountSteps) return std::nullopt;
    return play_tables::AmountLadder()[size_t(index)];
}

// The global's stored value is read as a number; an unknown or null name gives an empty optional,
// which is distinct from a global holding 0.
std::optional<int32_t> SConversationWorld::GlobalValue(const char* name) const {
    const SGlobalVar* global = name ? m_game.Tables().globals.Find(name) : nullptr;
    return global ? std::optional<int32_t>(global->m_value.Number()) : std::nullopt;
}
// Without a random service every roll is 0.
int32_t SConversationWorld::Random(int32_t n) {
    return m_game.Services().random ? m_game.Services().random->Next(n) : 0;
}

// The context readings from here on share one rule: with no script context they report 0 or false,
// so no creature, object, world or map test can pass.
int32_t SConversationWorld::ConversationWord() const {
    return m_game.Services().scriptContext ? m_game.Services().scriptContext->Answer() : 0;
}
// Unlike the tests below, a missing context counts as an empty answer text and so gives true.
bool SConversationWorld::AnswerTextIsEmpty() const {
    return !m_game.Services().scriptContext || m_game.Services().scriptContext->ListResult().IsEmpty();
}
// Empty when there is no source object, so a missing object is told apart from a state byte of 0.
std::optional<uint8_t> SConversationWorld::ContextObjectState() const {
    const SPlacedObject* source = m_game.Services().scriptContext ? m_game.Services().scriptContext->Source() : nullptr;
    return source ? std::optional<uint8_t>(source->stateByte) : std::nullopt;
}
bool SConversationWorld::ContextCreatureIs(SCreatureTest test) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->CreatureIs(test);
}
// Walks context, creature, its monster, the monster's base type and that type's name text,
// stopping at the first null; only a full chain with an exact, case-sensitive strcmp match gives
// true.
bool SConversationWorld::ContextCreatureBaseTypeIs(const char* name) const {
    const SCreature* creature = m_game.Services().scriptContext ? m_game.Services().scriptContext->Creature() : nullptr;
    const SMonsterBaseType* base = creature && creature->monster ? creature->monster->m_baseType : nullptr;
    return base && name && base->NameKey().Text() && std::strcmp(base->NameKey().Text(), name) == 0;
}
bool SConversationWorld::ContextCreatureMonsterIs(const char* name) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->CreatureIsMonster(name);
}
bool SConversationWorld::NamedObjectIs(const char* name, SCreatureTest test) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->NamedObjectIs(name, test);
}
bool SConversationWorld::NamedObjectIsDead(const char* name) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->NamedObjectIsDead(name);
}
int32_t SConversationWorld::NamedObjectState(const char* name) const {
    return m_game.Services().scriptContext ? m_game.Services().scriptContext->GetNamedObjectState(name) : 0;
}
bool SConversationWorld::IsCurrentWorld(const char* name) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->IsCurrentWorld(name);
}
bool SConversationWorld::IsCurrentMap(const char* name) const {
    return m_game.Services().scriptContext && m_game.Services().scriptContext->IsCurrentMap(name);
}
// The script context computes the hour and day differences from the named global; without a
// context both read 0.
int32_t SConversationWorld::HoursSinceGlobal(const char* name) const {
    return m_game.Services().scriptContext ? m_game.Services().scriptContext->GetHourDiffOfGlobal(name) : 0;
}
int32_t SConversationWorld::DaysSinceGlobal(const char* name) const {
    return m_game.Services().scriptContext ? m_game.Services().scriptContext->GetDayDiffOfGlobal(name) : 0;
}
