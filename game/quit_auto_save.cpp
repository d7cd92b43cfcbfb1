// The auto-save that every way of leaving the game writes while a game runs.
#include "game/game_data.h"
#include "game/save_names.h"
#include "platform/device.h"

bool SSaveNames::AutoSave(std::string& error) {
    // A dead player's game is over: it is not kept.
    if (m_game == nullptr || !m_game->GameRunning() || m_game->Player().Hp() <= 0) return true;
    return SaveGame(0, error);
}

void SSaveNames::AutoSave() {
    std::string error;
    // The message begins by saying the game could not be saved.
    if (!AutoSave(error)) platform::ShowMessageBox(nullptr, error, "Brim Vale");
}
