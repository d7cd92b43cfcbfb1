/*
 * Sound helpers for dialogs. Each one does nothing when the game has no sound service, and a
 * looped sound also plays only if its name is in the sound table.
 */
#include "ui/dialogs/dialog_sounds.h"

#include "game/game_data.h"
#include "game/world_tables.h"

void PlayLoopedSound(SGameData& game, const char* name, int volume) {
    SSoundType* sound = game.Tables().soundTable.FindSound(name);
    if (sound && game.Services().sound) game.Services().sound->PlayLooped(*sound, volume);
}

void StopAllSounds(SGameData& game) {
    if (game.Services().sound) game.Services().sound->StopAllSounds();
}
