#include "screens/menu/state_main.h"

#include <iterator>
#include <string>

#include "data/package/add_on_world.h"
#include "engine/audio/sound.h"
#include "engine/base/small_services.h"
#include "engine/draw/display.h"
#include "engine/draw/screen_mode.h"
#include "engine/draw/text.h"
#include "engine/files/key_actions.h"
#include "game/game_data.h"
#include "game/save_names.h"
#include "game/save_slot_info.h"
#include "game/world_tables.h"
#include "screens/loadsave/state_load_save.h"
#include "screens/screen_entries.h"
#include "ui/colour_word.h"
#include "ui/message_box.h"
#include "ui/print_refusal.h"

namespace {

constexpr uint32_t kMainYellow = kHighlightYellow;  // colour words: red in the lowest byte

struct SMenuRow {
    SStateMain::Row id;
    const char* text;
    bool onlyInGame;
};

constexpr SMenuRow kMainRows[] = {
    {SStateMain::kContinue, "Continue game", true}, {SStateMain::kNewGame, "Start new game", false},
    {SStateMain::kLoadGame, "Load Game", false},    {SStateMain::kSaveGame, "Save Game", true},
    {SStateMain::kSettings, "Settings", false},     {SStateMain::kAddOnWorlds, "Additional worlds", false},
    {SStateMain::kCredits, "Credits", false},       {SStateMain::kExit, "Exit", false},
};

constexpr uint32_t kMainYesNo = SDialogMessage::kYes | SDialogMessage::kNo;
constexpr const char* kMenuMusic = "bmus_main";

}  // namespace

void SStateMain::Init(SGameData* game) {
    SState::Init(game);
    for (SPicCtrl& picture : m_pictures) picture.Attach(this);
    m_list.Attach(this);
    m_version.Attach(this);
    m_message.Init(game);
    m_loading.Init(game);
}

bool SStateMain::playerInGame() const { return m_game->GameRunning() && m_game->Player().Hp() != 0; }

void SStateMain::Build() {
    ClearCtrls();
    m_x = 0;
    m_y = 0;
    SetLayout(kLayout);
    m_bgColor = 0;
    m_bgOn = 1;
    m_bgBitmap = nullptr;
    PlaceLoadingPictures(*this, m_pictures, true);
    if (PlaceCtrl(m_list, kListElement)) {
        m_list.SetStyle(2, kMainYellow, 0, nullptr);
        m_list.m_bgOn = 0;
        m_list.m_frameOn = 0;
        m_list.SetHighlight();
        m_list.SetShadow();
        // A tap chooses: its press selects the row, its release on that row acts.
        m_list.m_renotify = 1;
        m_text->SelectFont(2, kMainYellow, 0);
        m_list.m_rowHeight = uint32_t(m_text->LineHeight() + (IsSmallScreen(m_game->ScreenMode()) ? 1 : 2));
        m_list.ClearRows();
        const bool inGame = playerInGame();
        for (const SMenuRow& row : kMainRows)
            if (inGame || !row.onlyInGame) m_list.AddRowId(row.id, row.text);
        m_list.Layout(false);
        m_list.Select(-1);
        lightChosenRow();
    }
    if (PlaceCtrl(m_version, kVersionElement))
        m_version.SetTextEx((std::string("v") + kVersion).c_str(), 4, 1, kMainYellow, 0);
}

void SStateMain::lightChosenRow() { m_list.SelectById(m_chosenRow); }

void SStateMain::Enter(uintptr_t p1, uintptr_t p2, uintptr_t p3, uintptr_t p4) {
    SState::Enter(p1, p2, p3, p4);
    m_subMode = kPlain;
    m_chosenRow = 0;
    Build();
    m_game->Services().music.Play(kMenuMusic);
    const std::unique_ptr<SSaveSlotInfo> autoSave = m_game->GameRunning() ? nullptr
                                                                          : m_game->SaveNames().ReadSaveSlotInfo(0);
    if (autoSave && !autoSave->damage.empty()) {
        // Said once, as the menu opens: the damaged file stays until a game's auto-save replaces it.
        PrintRefusal("the auto-saved game is damaged: " + autoSave->damage);
        ask(("The auto-saved game is damaged:\r" + autoSave->damage + ".").c_str(), SDialogMessage::kOk, kLoadFailed);
    } else if (autoSave) {
        m_list.Hide();
        ask("Do you want to load\rthe auto-saved game?", kMainYesNo, kAskAutoSave);
    }
    SetDirty();
    Draw();
    m_game->ClearScreenChanged();
    m_openFrame = m_game->FrameCounter();
}

void SStateMain::Resume() {
    Build();
    m_game->Services().music.Play(kMenuMusic);
    SState::Resume();
    m_openFrame = m_game->FrameCounter();
}

uint32_t SStateMain::OnCommand(uint32_t id) {
    if (m_subMode != kPlain) return answer(id);
    if (id != kListElement) return kStay;
    // The new selection shows before any long work a row starts.
    Draw();
    m_display->Present();
    if (m_list.m_selected < 0) return kStay;
    if (m_list.m_action != 1) {
        if (m_game->Services().sound) m_game->Services().sound->Play(m_game->Interface().sound1, 10);
        return kStay;
    }
    return chooseRow(m_list.GetSelectedId());
}

uint32_t SStateMain::OnKey(uint32_t key) {
    // Return is the keyboard layouts' hit key; the menu has nothing to hit, and a newcomer presses
    // Return first to choose a row.
    if (key == kActionAttack) key = kActionUse;
    // Down lights the first row when none is lit; the use key does the same there, rather than
    // choosing a row the player cannot see.
    if (key == kActionUse && m_child == nullptr && m_list.m_selected < 0) key = kActionBack;
    return SState::OnKey(key);
}

uint32_t SStateMain::chooseRow(uint32_t row) {
    m_chosenRow = row;
    switch (row) {
        case kNewGame:
            if (!playerInGame()) return StartNewGame();
            ask("Are you sure you want to\rstart a new game?", kMainYesNo, kAskNewGame);
            return kStay;
        case kLoadGame:
            if (!playerInGame()) return pushTo(kLoadSaveScreen, {SStateLoadSave::kLoadMode});
            ask("Are you sure you want to\rload a game?", kMainYesNo, kAskLoad);
            return kStay;
        case kExit: return exitGame();
        case kSaveGame: return pushTo(kLoadSaveScreen, {SStateLoadSave::kSaveMode});
        case kContinue:
            // Back to the play screen at the bottom of the stack; the switch leaves this screen.
            m_game->PopStatesAboveFirst();
            return kGoBack;
        case kSettings: return pushTo(kSettingsScreen, {});
        case kAddOnWorlds:
            // The folder is looked at each time, so that a world copied in while the game runs shows.
            if (m_game->Services().fileFolder)
                m_game->Packages().AddOnWorlds() = FindInstalledAddOnWorlds(*m_game->Services().fileFolder);
            return pushTo(kAddOnWorldsScreen, {});
        case kCredits:
            return pushTo(kSceneScreen,
                          SSceneEntry{SSceneEntry::kCredits, m_game->Tables().sceneTable.Find("bmus_credits")}.Words());
        default: return kStay;
    }
}

uint32_t SStateMain::pushTo(ScreenId screen, const SScreenWords& words) {
    HandOn(words);
    m_keep = 1;
    return screen;
}

void SStateMain::ask(const char* text, uint32_t buttons, SubMode subMode) {
    if (m_game->Services().sound) m_game->Services().sound->Play(m_game->Interface().sound2, 10);
    m_subMode = subMode;
    ShowChildMessageBox(*m_game, text, buttons, m_messageText, m_message, *this);
    m_message.m_openFrame = m_game->FrameCounter();
}

uint32_t SStateMain::answer(uint32_t id) {
    const SubMode asked = m_subMode;
    m_subMode = kPlain;
    Reopen();
    m_openFrame = m_game->FrameCounter();
    if (asked == kAskAutoSave) {
        m_list.SetVisible(true);
        lightChosenRow();
    }
    if (id != SDialogMessage::kYes) return kStay;
    switch (asked) {
        case kAskAutoSave: return loadAutoSave();
        case kAskNewGame: return StartNewGame();
        case kAskLoad: return pushTo(kLoadSaveScreen, {SStateLoadSave::kLoadMode});
        case kAskExitUnsaved: QuitWithoutAutoSave(); return kStay;
        default: return kStay;
    }
}

uint32_t SStateMain::exitGame() {
    // The one way out of the game: it writes the auto-save while a living player's game runs. A
    // save that fails (a folder that cannot be written) would lose the game without a word.
    std::string error;
    if (m_game->SaveNames().AutoSave(error)) {
        QuitWithoutAutoSave();
        return kStay;
    }
    PrintRefusal(error);
    ask((error + "\rExit without saving?").c_str(), kMainYesNo, kAskExitUnsaved);
    return kStay;
}

uint32_t SStateMain::loadAutoSave() {
    m_game->Services().music.Stop();
    m_loading.Open();
    SetChild(&m_loading);
    SReadError fault;
    const bool loaded = m_game->SaveNames().LoadGame(0, m_loading, fault);
    ResetOpen();
    if (!loaded) {
        // The running state is untouched by a refused load: the menu stays, with its music, and
        // says so. The box answering now is not the menu, so the menu repaints itself under the
        // new one.
        m_game->Services().music.Play(kMenuMusic);
        const std::string told = fault.Told();
        PrintRefusal(told);
        ask(told.c_str(), SDialogMessage::kOk, kLoadFailed);
        SetDirty();
        Draw();
        return kStay;
    }
    m_game->PopAllStates();
    m_param[0] = kPlayGoesOn;
    return kPlayScreen;
}

uint32_t SStateMain::refuseNewGame(const SReadError& damage) {
    const std::string message = DamagedPackageRefusal(damage).Told();
    PrintRefusal(message);
    // Nothing of the packages read so far stays behind; the menu's music comes back, if its own
    // package is whole.
    m_game->ClearTables();
    m_game->Packages().Open(SModuleList::kMusicPackage);
    m_game->Services().music.Play(kMenuMusic);
    ask(message.c_str(), SDialogMessage::kOk, kNewGameFailed);
    SetDirty();
    Draw();
    return kStay;
}

uint32_t SStateMain::StartNewGame() {
    // A refused load leaves the game's packages it opened; without a game running, a new game
    // checks them afresh all the same, from the menu's music package alone.
    if (const SModule* opened = m_game->Packages().Current();
        !m_game->GameRunning() && opened != nullptr && !opened->Identifier().Equals("bmus")) {
        m_game->ClearTables();
        m_game->Packages().Open(SModuleList::kMusicPackage);
    }
    const SModule* current = m_game->Packages().Current();
    // Only the music package of the start-up is open: no game's packages are.
    if (current == nullptr || current->Identifier().Equals("bmus")) {
        // The game about to start chooses its own music; the menu's does not play on meanwhile.
        m_game->Services().music.Stop();
        m_loading.Open();
        SetChild(&m_loading);
        m_loading.m_caption.SetText("Loading...");
        // A package that does not open stops nothing here: the new game reports what is missing.
        m_loading.Start(uint32_t(std::size(SModuleList::kGamePackages)));
        m_game->Packages().OpenAll(m_loading);
        ResetOpen();
        if (m_game->Packages().Damage().Failed()) return refuseNewGame(m_game->Packages().Damage());
        if (const SReadError missing = m_game->SaveNames().MissingStartPosition(); missing.Failed())
            return refuseNewGame(missing);
        m_game->SaveNames().TellOptionalPackageFaults();
    }
    ResetOpen();
    m_openFrame = m_game->FrameCounter();
    HandOn(SSceneEntry{SSceneEntry::kIntro, m_game->Tables().sceneTable.Find("bres_intro")}.Words());
    return kSceneScreen;
}
