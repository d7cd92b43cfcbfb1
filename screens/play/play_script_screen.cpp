// What a script reads of the play screen and queues on it. The choice menu, the scene and the talk
// wait in the world event queue until the running action is over.
#include "screens/play/play_script_screen.h"

#include "data/persons/npc_type.h"
#include "engine/base/message_buttons.h"
#include "game/game_data.h"
#include "game/world_tables.h"
#include "screens/play/state_game.h"
#include "ui/widgets/dialog_list_ctrl.h"

// The world a script sees is the grid world's current package.
SModule* SPlayScriptScreen::CurrentWorld() const { return m_screen.GridWorld().Package(); }

SMap* SPlayScriptScreen::CurrentMap() const { return m_screen.GridWorld().CurrentMap(); }

uint32_t SPlayScriptScreen::GameMinutes() const { return m_screen.ClockWeather().Minutes(); }

uint32_t SPlayScriptScreen::MinutesSince(uint32_t then) const { return m_screen.ClockWeather().MinutesSince(then); }

uint32_t SPlayScriptScreen::HoursSince(uint32_t then) const { return m_screen.ClockWeather().HoursSince(then); }

uint32_t SPlayScriptScreen::DaysSince(uint32_t then) const { return m_screen.ClockWeather().DaysSince(then); }

// A script passes time only in minutes, and PassTime's first two arguments are given as zero.
void SPlayScriptScreen::PassTime(uint32_t minutes) { m_screen.Time().PassTime(0, 0, minutes); }

void SPlayScriptScreen::FormatDayTime(SString& out) const { m_screen.ClockWeather().FormatDayTime(out); }

bool SPlayScriptScreen::LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const {
    return m_screen.GridWorld().LocateObject(map, object, place);
}

SMapObjectType* SPlayScriptScreen::GetObjectTypeAt(const SMap& map, const SPlacedObject& object) const {
    return m_screen.GridWorld().GetObjectTypeAt(map, object);
}

// Script messages queue behind the world's events with a null sound of their own.
void SPlayScriptScreen::QueueMessage(const char* text, uint32_t buttons) {
    m_screen.PlayEvents().QueueMessage(text, buttons, nullptr);
}

void SPlayScriptScreen::ApplyCellChanges(std::vector<SCellEvent>& changes) {
    m_screen.CellViews().ApplyCellChanges(changes);
}

// A null list queues nothing. Each choice becomes a row of its key and label with 0 as the third
// argument, and the pushed event takes ownership of the list control.
void SPlayScriptScreen::QueueChoiceMenu(std::unique_ptr<SScriptChoices> rows) {
    if (rows == nullptr) return;
    auto list = std::make_unique<SDialogListCtrl>();
    for (const SScriptChoice& row : *rows) list->AddRowLabel(row.key.c_str(), row.label.c_str(), 0);
    m_screen.Events().Push(SGameEvent::kChoiceMenu).list = std::move(list);
}

void SPlayScriptScreen::QueueScene(const char* name) {
    // A null name is stored as an empty name, so the event always holds a string.
    m_screen.Events().Push(SGameEvent::kScene).name = name != nullptr ? name : "";
}

void SPlayScriptScreen::QueueTalkNpc(const char* name) {
    // A person the tables do not know, or one without topics, gets an Ok message instead of a
    // talk. Only a person with topics pushes a talk event, under the name as the script gave it.
    const SNpcType* person = m_screen.Game().Tables().npcTypes.Find(name);
    if (person == nullptr || person->topics == nullptr) {
        QueueMessage("No answer", message_buttons::kOk);
        return;
    }
    m_screen.Events().Push(SGameEvent::kTalk).name = name;
}

bool SPlayScriptScreen::SetMonstersHostile(int32_t distance, bool hostile) {
    return m_screen.MonsterTurns().SetHostile(distance, hostile);
}

// Cloud is read from the clock's weather roll, cast to int32_t. Rain comes from the world time's
// script rain instead, so the two reads have different sources.
int32_t SPlayScriptScreen::WeatherCloud() const { return int32_t(m_screen.ClockWeather().WeatherRoll()); }

int32_t SPlayScriptScreen::WeatherRain() const { return m_screen.Time().ScriptRain(); }

// Setting cloud only records a sky override by name and amount. RefreshFog is the call that runs
// UpdateSkyAndFog.
void SPlayScriptScreen::SetWeatherCloud(const char* sky, int32_t cloud) { m_screen.Time().SetSkyOverride(sky, cloud); }

void SPlayScriptScreen::SetWeatherRain(int32_t rain) { m_screen.Time().SetScriptRain(rain); }

void SPlayScriptScreen::RefreshFog() { m_screen.Time().UpdateSkyAndFog(false); }

SMapGrid* SPlayScriptScreen::Grid() { return m_screen.GridWorld().Grid(); }

SMonsterScreen* SPlayScriptScreen::MonsterScreen() { return m_screen.MonsterScreen(); }

// This is the address of the screen's own player world, so it is never null here.
SPlayerWorld* SPlayScriptScreen::PlayerWorld() { return &m_screen.PlayerWorld(); }

void SPlayScriptScreen::ShowText(const char* text, uint32_t colour) {
    // Only the exact highlight colour marks the text as a first line. Any other colour appends it
    // as a plain line.
    m_screen.PlayEvents().AppendMessage(text, colour == kHighlightColour);
}
