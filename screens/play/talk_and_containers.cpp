// Talking: to a creature, to the person behind a building or shop object, and the hand-over to the
// conversation or interior screen.
#include "screens/play/talk_and_containers.h"

#include "data/map_objects/map_object_type.h"
#include "data/maps/creature.h"
#include "data/maps/map.h"
#include "data/maps/placed_object.h"
#include "data/monsters/monster.h"
#include "data/rules/day_hours.h"
#include "engine/base/string.h"
#include "game/game_data.h"
#include "game/script/script_context.h"
#include "game/world_tables.h"
#include "screens/play/game_clock.h"
#include "screens/play/state_game.h"

namespace {

constexpr uint32_t kNoButtons = 0;

bool answersAtAll(const SNpcType& person) { return person.HasDialogue() || person.HasGreeting(); }

// "It's closed in the night-time. It opens at 6:00 am."
void closedUntil(SString& out, const char* closed, uint32_t openingHour) {
    SString time;
    FormatClockTime(time, openingHour * 60);
    out.Format("%s It opens at %s.", closed, time.Text());
}

}  // namespace

STalkAndContainers::STalkAndContainers(SStateGame& screen, const SPlayerPlace& place, const SClockWeather& clockWeather,
                                       SGridWorld& gridWorld, SCellViews& cellViews, SObjectEvents& objectEvents)
    : m_screen(screen),
      m_place(place),
      m_clockWeather(clockWeather),
      m_gridWorld(gridWorld),
      m_cellViews(cellViews),
      m_objectEvents(objectEvents) {}

bool STalkAndContainers::keepsBuilding(const SNpcType& person) const {
    return person.KeepsBuilding() && m_screen.Game().Tables().interiors.Find(person.BuildingName()) != nullptr;
}

void STalkAndContainers::TalkToCreature(SMap& map, SCreature& creature) {
    const SMonster* monster = creature.monster;
    SNpcType* person = monster != nullptr && !monster->m_talkText.IsEmpty()
                           ? m_screen.Game().Tables().npcTypes.Find(monster->m_talkText.Text())
                           : nullptr;
    if (person == nullptr || (!answersAtAll(*person) && !keepsBuilding(*person))) {
        m_screen.PlayEvents().QueueMessage("No answer", kNoButtons, nullptr);
        return;
    }
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get())
        context->SetupForCreature(kEventUse, map.FindObject(creature.ownerId), &map, &creature,
                                  SScriptOutputMode::Conversation);
    m_objectEvents.SetPendingScreen(TalkToPerson(&map, *person, nullptr));
}

void STalkAndContainers::TalkToObjectNpc(SMap* map, SPlacedObject* object, SMapObjectType& type, bool& silent) {
    SNpcType* person = object != nullptr ? m_screen.Game().Tables().npcTypes.Find(object->useText.Text()) : nullptr;
    const auto refuse = [&](const char* text) {
        m_screen.PlayEvents().QueueMessage(text, kNoButtons, silent ? "" : nullptr);
    };
    if (person == nullptr || (!answersAtAll(*person) && !keepsBuilding(*person))) return refuse("No answer");
    if (keepsBuilding(*person)) {
        const bool day = IsDayHour(m_clockWeather.Hour());
        // A closed door says when it opens, so that the player knows how long to wait.
        SString closed;
        if (!day && (person->OpeningHours() & SNpcType::kOpenByNight) == 0)
            closedUntil(closed, "It's closed in the night-time.", kFirstDayHour);
        if (day && (person->OpeningHours() & SNpcType::kOpenByDay) == 0)
            closedUntil(closed, "It's closed in the day-time.", kLastDayHour + 1);
        if (!closed.IsEmpty()) return refuse(closed.Text());
    }
    silent = false;
    // The object's own event made it the script context's target for the play screen; the talk's
    // scripts keep that target and write to the conversation, so that its choice lists, goodbye
    // and gonext reach the screen that asked.
    if (SScriptContext* context = m_screen.Game().Services().scriptContext.get()) {
        const SGridPlace place = context->Place();
        context->SetupForObjectNpc(context->Event(), object, map, context->Cell(), &type, place,
                                   SScriptOutputMode::Conversation);
    }
    m_objectEvents.SetPendingScreen(TalkToPerson(map, *person, object));
}

uint32_t STalkAndContainers::TalkToPerson(SMap* map, SNpcType& person, SPlacedObject* object) {
    m_screen.HandOn(SPersonEntry{&person, object, map}.Words());
    m_screen.KeepOnStack(true);
    return keepsBuilding(person) ? kInteriorScreen : kConversationScreen;
}
