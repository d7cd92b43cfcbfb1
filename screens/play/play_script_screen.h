#pragma once
// SPlayScriptScreen: the play screen as the scripts see it. A script reads the world, the map and
// the clock, finds where its objects stand on the grid, queues messages, choice menus, scenes and
// talks behind the running action, changes cells, the weather and the creatures' mood, and writes
// its lines into the message being put together. The play screen owns one and the game hands it to
// the script context for as long as the screen lives.
#include "game/script/script_play_screen.h"
#include "game/script/script_text_output.h"

class SStateGame;

class SPlayScriptScreen : public SScriptPlayScreen, public SScriptTextOutput {
public:
    explicit SPlayScriptScreen(SStateGame& screen) : m_screen(screen) {}

    SModule* CurrentWorld() const override;
    SMap* CurrentMap() const override;
    uint32_t GameMinutes() const override;
    uint32_t MinutesSince(uint32_t then) const override;
    uint32_t HoursSince(uint32_t then) const override;
    uint32_t DaysSince(uint32_t then) const override;
    void PassTime(uint32_t minutes) override;
    void FormatDayTime(SString& out) const override;
    bool LocateObject(const SMap& map, const SPlacedObject& object, SGridPlace& place) const override;
    SMapObjectType* GetObjectTypeAt(const SMap& map, const SPlacedObject& object) const override;
    void QueueMessage(const char* text, uint32_t buttons) override;
    void ApplyCellChanges(std::vector<SCellEvent>& changes) override;
    void QueueChoiceMenu(std::unique_ptr<SScriptChoices> rows) override;
    void QueueScene(const char* name) override;
    void QueueTalkNpc(const char* name) override;
    bool SetMonstersHostile(int32_t distance, bool hostile) override;
    int32_t WeatherCloud() const override;
    int32_t WeatherRain() const override;
    void SetWeatherCloud(const char* sky, int32_t cloud) override;
    void SetWeatherRain(int32_t rain) override;
    void RefreshFog() override;
    SMapGrid* Grid() override;
    SMonsterScreen* MonsterScreen() override;
    SPlayerWorld* PlayerWorld() override;
    // A script's line joins the message being put together; the highlight colour opens a happening.
    void ShowText(const char* text, uint32_t colour) override;

private:
    SStateGame& m_screen;
};
