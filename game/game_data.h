#pragma once
// SGameData: the one game object. It owns everything that lives for the whole run (generator,
// drawing surface, text, interface package, sound, settings, resource cache, tables, screens) and
// every screen and dialog reaches the rest of the game through it. What belongs together is a
// record of its own: the engine services, the interface resources and the world tables.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/effects/effect_lookups.h"
#include "data/package/module_context.h"
#include "data/package/module_list.h"
#include "data/player/player.h"
#include "engine/base/format_count.h"
#include "engine/base/ptr_array.h"
#include "engine/base/read_error.h"
#include "engine/draw/digit_glyphs.h"
#include "engine/draw/screen_mode.h"
#include "engine/files/settings.h"
#include "game/game_screen.h"
#include "game/game_services.h"
#include "game/interface_resources.h"
#include "game/save_names.h"
#include "game/screen_id.h"
#include "render/view_descriptor.h"

class SRender;
class SPlayScreenView;
class SScriptContext;
class SString;
struct SWorldTables;

class SGameData {
public:
    SGameData();
    ~SGameData();
    SGameData(const SGameData&) = delete;
    SGameData& operator=(const SGameData&) = delete;

    // The world's tables with their built-in entries, and the resource cache they take pictures from,
    // ready for packages to open: the part of Init that needs no window, package or sound.
    void InitTables();
    // The interface pictures of the screen mode's slots and the two interface sounds, from the
    // interface package. False, with the fault naming the record, when one is missing or damaged.
    bool LoadInterfaceRecords(SReadError& error);

    // The layout, pictures, sounds and colours of the interface package for the screen mode.
    SInterfaceResources& Interface() { return m_interface; }
    const SInterfaceResources& Interface() const { return m_interface; }
    // The index-th interface picture of a role (interface_roles.h); null past the role's pictures
    // or for a slot without a picture.
    const SPictureEntry* InterfacePicture(SInterfaceRole role, int index = 0) const {
        return m_interface.Picture(role, index);
    }
    // The pictures of a role in the role's order; places past the role's count stay null.
    template <size_t N>
    std::array<const SPictureEntry*, N> InterfaceSet(SInterfaceRole role) const {
        std::array<const SPictureEntry*, N> set{};
        for (size_t i = 0; i < N; ++i) set[i] = InterfacePicture(role, int(i));
        return set;
    }

    // The frame pieces the screens draw their boxes with: the small set on small screen types, else
    // the large one.
    std::array<const SPictureEntry*, 9> ScreenFrameSet() const;

    // Layout of dialogs and controls for the current screen mode. The first two words of a mode
    // block are the dialog's width and height (dialogs centre themselves from them); they are left
    // as they were when the record has no entry.
    void GetLayoutSize(uint32_t dialogId, uint32_t& width, uint32_t& height) const;
    std::optional<SLayoutRow> GetLayoutCtrl(uint32_t dialogId, uint32_t controlId) const;
    // Reads the layout record of the screen mode from the interface package. False, with the
    // fault naming the record, when it is missing.
    bool LoadLayoutRecord(SReadError& fault);
    // The layout record of the screen mode: 3001, or 3003 on the square and large modes.
    uint16_t LayoutRecordId() const;

    // A registry file that could not be read is reported on the standard error.
    void LoadSettings();
    // Empty when written, else the message naming the settings file and the cause.
    std::string SaveSettings() const { return ::SaveSettings(m_settings); }

    // The screens by id (game/screen_id.h).
    SGameScreen* Screen(ScreenId id) const { return id < kScreenTableSize ? m_screens[id].get() : nullptr; }
    void SetScreen(ScreenId id, std::unique_ptr<SGameScreen> screen);
    // How to find what a play screen lends the game; until it is told, a play screen lends nothing.
    // The links are taken again whenever the play screen is replaced.
    void SetPlayScreenLinksOf(SPlayScreenLinksOf linksOf);
    // Hands the play screen's links to the player, the scripts and the dialogs: whenever the play
    // screen is replaced, and again once the script context is made.
    void LinkPlayScreen();
    // The play screen as the dialogs and widgets over it see it; null while there is none.
    SPlayScreenView* PlayScreenView() const { return m_playScreenView; }
    // Leaves (or sets aside, when its keep flag is set) the current screen and enters the next one:
    // a screen's answer, so kGoBack returns and an id without a screen stays.
    void SwitchState(ScreenId id);
    // The frame tick of the current screen; answers what the screen answered.
    uint32_t OnTimer();
    void OnKey(uint32_t action);
    // Whether the current screen waits for a key as pressed, and the key handed to it (see
    // SGameScreen::WaitsForKeyPress).
    bool WaitsForKeyPress() const { return m_currentScreen != nullptr && m_currentScreen->WaitsForKeyPress(); }
    void OnKeyPress(uint32_t virtualKey);
    // A stylus event in window coordinates, turned here for the display's orientation.
    void OnStylus(int32_t x, int32_t y, uint32_t pressed, uint32_t moved);
    void PopAllStates();
    void PopStatesAboveFirst();
    int StackDepth() const { return m_stateStack.Count(); }
    // The screen that gets the ticks, keys and stylus events; null before the first switch.
    SGameScreen* CurrentScreen() const { return m_currentScreen; }
    // Makes a screen current as it stands, without leaving the old one or entering the new: for a
    // screen that was set up by hand.
    void MakeCurrentWithoutEntering(SGameScreen* screen) { m_currentScreen = screen; }
    // Screens set the flag when they are entered or left and clear it once they settled again.
    bool ScreenChanged() const { return m_screenChanged; }
    void MarkScreenChanged() { m_screenChanged = true; }
    void ClearScreenChanged() { m_screenChanged = false; }

    // Empties the world tables before a new game or a load: the packages close, the resource cache
    // forgets its entries, sounds stop. Harmless when run twice.
    void ClearTables();
    // The world's type tables, the resource cache and what the tables lend the rest of the game.
    // Held apart, so that only the files that read the tables include them (game/world_tables.h).
    SWorldTables& Tables() { return *m_tables; }
    const SWorldTables& Tables() const { return *m_tables; }

    // Plays the sound of that name at volume 0 .. 10 and answers its channel; a name the sound
    // table lacks plays nothing and answers 0.
    int PlaySound(const char* name, int volume);

    // The tables effect texts and enchanting costs read, and the player whose Alchemy they ask.
    SEffectLookups EffectLookups() const;

    // The play screen's view record: where the 3-D view lies on the screen, and the screen's size.
    SViewDescriptor& PlayView() { return m_playView; }
    // Places the 3-D view from the layout's view row, shrunk on large screens by the player's view
    // size for the display orientation.
    void ComputeViewport();
    // Computes the viewport, then gives the display the screen mode (recreating the framework
    // display unless told to keep it), the view record the screen's size and the 3-D view its new
    // projection.
    void SetDisplayMode(bool keepDisplay);

    // The screen mode the game runs in; the settings screen changes it when the display turns.
    ::ScreenMode ScreenMode() const { return m_screenMode; }
    void SetScreenMode(::ScreenMode screenMode) { m_screenMode = screenMode; }
    // The frame ticks counted since start-up.
    uint32_t FrameCounter() const { return m_frameCounter; }
    void SetFrameCounter(uint32_t frames) { m_frameCounter = frames; }
    // Set once the play screen has been entered since the last new game or load: every quit path
    // writes the auto-save only then.
    bool GameRunning() const { return m_gameRunning; }
    void SetGameRunning(bool running) { m_gameRunning = running; }
    // The named position a new game begins at: the play screen takes the player there when a new
    // game enters it.
    const std::string& StartPosition() const { return m_startPosition; }
    void SetStartPosition(std::string position) { m_startPosition = std::move(position); }

    SSettings& Settings() { return m_settings; }
    const SSettings& Settings() const { return m_settings; }
    // What opening a package needs of the game, and the open packages.
    SModuleContext& ModuleContext() { return m_moduleContext; }
    SModuleList& Packages() { return m_packages; }
    const SModuleList& Packages() const { return m_packages; }
    // Reports to the script context and the play screen once they take its messages.
    SPlayer& Player() { return m_player; }
    const SPlayer& Player() const { return m_player; }
    // New games, saved games and their name tables.
    SSaveNames& SaveNames() { return m_saveNames; }
    const SSaveNames& SaveNames() const { return m_saveNames; }

    // The engine services, made by Init.
    SGameServices& Services() { return m_services; }
    const SGameServices& Services() const { return m_services; }

private:
    // Made first and destroyed last: the screens, tables and player hold on to the services.
    SGameServices m_services;
    SPtrArray<SGameScreen> m_stateStack{4, false};
    std::array<std::unique_ptr<SGameScreen>, kScreenTableSize> m_screens;
    SGameScreen* m_currentScreen = nullptr;
    SPlayScreenLinksOf m_playScreenLinksOf = nullptr;
    bool m_screenChanged = false;  // set when a screen was entered or left, cleared on resume
    bool m_gameRunning = false;
    std::string m_startPosition;
    ::ScreenMode m_screenMode{};
    uint32_t m_frameCounter = 0;
    SSettings m_settings;
    SModuleContext m_moduleContext;
    SModuleList m_packages{m_moduleContext};
    SInterfaceResources m_interface;
    std::unique_ptr<SWorldTables> m_tables;
    SPlayer m_player;
    SSaveNames m_saveNames;
    SViewDescriptor m_playView;
    SPlayScreenView* m_playScreenView = nullptr;
};
