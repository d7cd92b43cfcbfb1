/*
 * Picks the frame set for dialog borders: the small set on small screen types, the large set on
 * the others.
 */
#include "ui/dialogs/scene_frames.h"

#include "engine/draw/screen_mode.h"
#include "game/game_data.h"

SFrameSet SceneFrameSet(const SGameData& game) {
    return game.InterfaceSet<9>(IsSmallScreen(game.ScreenMode()) ? SInterfaceRole::kSmallFrameSet
                                                                 : SInterfaceRole::kLargeFrameSet);
}
