// A new game: the world rebuilt from the four packages every game opens, and the character
// chosen given the new-game defaults and the starting kit.
#include "data/package/module_list.h"
#include "data/player/character_choice.h"
#include "engine/packages/loading_steps.h"
#include "game/game_data.h"
#include "game/save_names.h"
#include "game/saved_screens.h"
#include "game/world_tables.h"
#include "platform/device.h"

namespace {

// The world every new game is played in.
constexpr const char* kNewGameBaseWorld = "base";
constexpr uint32_t kNewGameSteps = 19;
// The named position of the base world where every new game begins.
constexpr const char* kStartPosition = "base_start";

}  // namespace

bool SSaveNames::prepareWorld(SLoadingSteps& loading, SReadError& fault) {
    SGameData& game = *m_game;
    game.ClearTables();
    loading.Step();
    if (m_playScreen) m_playScreen->ResetWorld();
    loading.Step();
    // The music and sound packages may be missing or damaged (the game plays on without them); the
    // pictures and the base world may not.
    game.Packages().OpenAll(loading);
    const SReadError opened = game.Packages().Error();
    loading.Step();
    if (game.Packages().Damage().Failed()) {
        fault = DamagedPackageRefusal(game.Packages().Damage());
        return false;
    }
    TellOptionalPackageFaults();
    const SModule* world = game.Packages().Current();
    if (world == nullptr || !world->Identifier().Equals(kNewGameBaseWorld)) {
        fault = opened;
        fault.refusal = "The world package cannot be read";
        return false;
    }
    game.Tables().LoadPictures(&loading);
    loading.Step();
    game.Tables().Build(&loading);
    if (m_playScreen) m_playScreen->LoadDoorAndDropResources();
    loading.Step();
    game.Player().ResetForNewGame();
    loading.Step();
    return true;
}

SReadError SSaveNames::MissingStartPosition() const {
    SReadError fault;
    const SModule* world = m_game->Packages().FindById(kNewGameBaseWorld);
    if (world == nullptr || world->FindObject(kStartPosition).object != nullptr) return fault;
    if (world->File() != nullptr) fault.file = world->File()->Path();
    fault.what = std::string("the start position \"") + kStartPosition + "\" is missing";
    return fault;
}

void SSaveNames::TellOptionalPackageFaults() const {
    const std::string untold = m_game->Packages().UntoldOptionalFaults();
    if (!untold.empty()) platform::ShowMessageBox(nullptr, untold, "Brim Vale");
}

bool SSaveNames::NewGame(SLoadingSteps& loading, const SCharacterChoice& choice, SReadError& fault) {
    SGameData& game = *m_game;
    loading.Start(kNewGameSteps);
    game.PopAllStates();
    loading.Step();
    game.SetGameRunning(false);
    game.SetStartPosition(kStartPosition);
    if (!prepareWorld(loading, fault)) return false;
    // A world without the place a new game begins at is as damaged as one that does not read: the
    // play screen would have nowhere to put the player.
    if (const SReadError missing = MissingStartPosition(); missing.Failed()) {
        fault = DamagedPackageRefusal(missing);
        return false;
    }
    if (!game.Player().GiveStartingKit(choice)) {
        fault = {.refusal = "The world offers no food or water to start a game with"};
        return false;
    }
    loading.Step();
    return true;
}
